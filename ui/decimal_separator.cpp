#include "ui/decimal_separator.h"

#include <QEvent>
#include <QLocale>
#include <QWidget>

namespace pl {

char DecimalSeparatorOf(const QLocale& locale)
{
    const QString point = locale.decimalPoint();
    if (point.size() != 1 || point.at(0).unicode() > 0x7f)
        return '.';
    return static_cast<char>(point.at(0).unicode());
}

TDecimalSeparator::TDecimalSeparator(QWidget& window)
    : m_window(window), m_separator(DecimalSeparatorOf(window.locale()))
{
    window.installEventFilter(this);
}

bool TDecimalSeparator::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window && event->type() == QEvent::LocaleChange)
        m_separator = DecimalSeparatorOf(m_window.locale());
    return false;
}

} // namespace pl
