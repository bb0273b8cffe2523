#include "message_box.h"

#include <QTimer>

namespace pl {

void TQtMessageBoxes::Show(const TMessage& message) {
    QMessageBox box(message.Icon, message.Caption, message.Text, message.Buttons, message.Owner);
    box.setWindowModality(message.Modality);
    if (message.BringToFront) {
        // Raising needs the box on screen, and exec() only returns once it is closed.
        QTimer::singleShot(0, &box, [&box] {
            box.raise();
            box.activateWindow();
        });
    }
    box.exec();
}

} // namespace pl
