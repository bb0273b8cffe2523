#include "tests/ui/user_settings.h"

#include <QCoreApplication>
#include <QLocale>
#include <QWidget>

#include <windows.h>

namespace pl::test {

void SetUserDecimalPoint(QWidget&, const QLocale& locale)
{
    const std::wstring point = locale.decimalPoint().toStdWString();
    ::SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, point.c_str());
    ::SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"),
                          SMTO_ABORTIFHUNG, 5000, nullptr);
    QCoreApplication::processEvents();
}

} // namespace pl::test
