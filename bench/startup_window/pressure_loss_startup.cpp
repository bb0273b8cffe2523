// pressure-loss's own start-up, ended by the first-paint probe.
#include "first_paint_probe.h"

#include "Unit1.h"
#include "application.h"
#include "message_box.h"

int main(int argc, char** argv) {
    pl::TQtMessageBoxes messageBoxes;
    pl::TApplication application(argc, argv, messageBoxes);
    TFirstPaintProbe probe(application);
    return application.Run(
        [&messageBoxes] { return std::make_unique<pl::TForm1>(messageBoxes); });
}
