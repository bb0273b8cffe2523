#include "tests/ui/user_settings.h"

#include <QLocale>
#include <QWidget>

namespace pl::test {

void SetUserDecimalPoint(QWidget& window, const QLocale& locale)
{
    window.setLocale(locale);
}

} // namespace pl::test
