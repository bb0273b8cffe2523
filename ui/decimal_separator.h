// The decimal separator for reading entries and writing results: the decimal point of a
// window's locale when it is one ASCII character, else "."; read again when the locale changes.
#pragma once

#include <QObject>

class QLocale;
class QWidget;

namespace pl {

char DecimalSeparatorOf(const QLocale& locale);

class TDecimalSeparator final : public QObject {
    Q_OBJECT

public:
    // Follows the locale of the window (the system locale unless the window was given another).
    explicit TDecimalSeparator(QWidget& window);

    char Get() const { return m_separator; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    char m_separator;
};

} // namespace pl
