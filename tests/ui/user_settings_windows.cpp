#include "tests/ui/user_settings.h"

#include <QCoreApplication>
#include <QLocale>
#include <QWidget>

#include <windows.h>

namespace pl::test {

namespace {

void setUserDecimalPoint(const QString& point)
{
    ::SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, point.toStdWString().c_str());
    ::SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"),
                          SMTO_ABORTIFHUNG, 5000, nullptr);
    QCoreApplication::processEvents();
}

} // namespace

TUserDecimalPoint::TUserDecimalPoint(QWidget& window) : m_window(window)
{
    wchar_t point[8] = {};
    ::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, point, 8);
    m_users = QString::fromWCharArray(point);
}

TUserDecimalPoint::~TUserDecimalPoint()
{
    setUserDecimalPoint(m_users);
}

void TUserDecimalPoint::Set(const QLocale& locale)
{
    setUserDecimalPoint(locale.decimalPoint());
}

} // namespace pl::test
