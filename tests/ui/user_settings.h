// Changes the user's decimal point the way the platform lets a user do it, with the notice the
// platform then gives, and gives the user's own back when it goes: on Linux the window's locale
// and its QEvent::LocaleChange; on Windows the user's regional settings and the WM_SETTINGCHANGE
// broadcast for "intl" (user_settings_*.cpp).
#pragma once

#include <QString>

class QLocale;
class QWidget;

namespace pl::test {

class TUserDecimalPoint final {
public:
    explicit TUserDecimalPoint(QWidget& window);
    ~TUserDecimalPoint();
    TUserDecimalPoint(const TUserDecimalPoint&) = delete;
    TUserDecimalPoint& operator=(const TUserDecimalPoint&) = delete;

    // The decimal point of locale.
    void Set(const QLocale& locale);

private:
    QWidget& m_window;
    QString m_users; // the user's own point where it is the machine's setting
};

} // namespace pl::test
