// Changes the user's decimal point the way the platform lets a user do it, with the notice the
// platform then gives: on Linux the window's locale and its QEvent::LocaleChange; on Windows the
// user's regional settings and the WM_SETTINGCHANGE broadcast for "intl"
// (user_settings_*.cpp).
#pragma once

class QLocale;
class QWidget;

namespace pl::test {

void SetUserDecimalPoint(QWidget& window, const QLocale& locale);

} // namespace pl::test
