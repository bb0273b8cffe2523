#include "ui/message_box.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace pl {
namespace {

// Texts such as the help are laid out in columns, a Chinese character two wide: this face's
// Latin characters are exactly half as wide as its Chinese ones, so the columns line up.
constexpr auto ColumnFace = "WenQuanYi Micro Hei Mono";

} // namespace

void TQtMessageBoxes::Show(const TMessage& message)
{
    const QPointer<QWidget> activeBefore = QApplication::activeWindow();
    QMessageBox box(message.Icon, message.Caption, message.Text, message.Buttons, message.Owner);
    box.setWindowModality(message.Modality);
    QFont font = box.font();
    font.setFamilies({QString::fromLatin1(ColumnFace)});
    box.setFont(font);
    if (message.BringToFront) {
        // Raising needs the box on screen, and exec() only returns once it is closed.
        QTimer::singleShot(0, &box, [&box] {
            box.raise();
            box.activateWindow();
        });
    }
    box.exec();
    // Activating the window again gives the focus back to the control that had it.
    if (activeBefore && activeBefore->isVisible())
        activeBefore->activateWindow();
}

} // namespace pl
