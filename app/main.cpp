// pressure-loss: the calculator's window.
#include "Unit1.h"
#include "application.h"
#include "message_box.h"

int main(int argc, char** argv) {
    pl::TQtMessageBoxes messageBoxes;
    pl::TApplication application(argc, argv, messageBoxes);
    return application.Run(
        [&messageBoxes] { return std::make_unique<pl::TForm1>(messageBoxes); });
}
