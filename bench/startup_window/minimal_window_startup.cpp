// The yardstick: the smallest Qt Widgets window, one label, ended by the first-paint probe.
#include "bench/startup_window/first_paint_probe.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    TFirstPaintProbe probe(application);
    QLabel label(QStringLiteral("pressure-loss"));
    label.show();
    return application.exec();
}
