#include "tests/ui/user_settings.h"

#include <QLocale>
#include <QWidget>

namespace pl::test {

TUserDecimalPoint::TUserDecimalPoint(QWidget& window) : m_window(window) {}

TUserDecimalPoint::~TUserDecimalPoint()
{
    m_window.unsetLocale();
}

void TUserDecimalPoint::Set(const QLocale& locale)
{
    m_window.setLocale(locale);
}

} // namespace pl::test
