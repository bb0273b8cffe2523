// The window and its boxes on a 1280 × 800 screen, run at scale 1 and 1.5: the window opens at its
// designed place where it fits and is moved just enough where it does not.
#include "tests/ui/shown_form.h"

#include "ui/window_placement.h"

#include <QScreen>

namespace pl {

class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void FramePositionFitsTheArea_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("fits") << QRect(0, 0, 1280, 800) << QPoint(189, 111);
        QTest::newRow("exactly") << QRect(0, 0, 886, 594) << QPoint(189, 111);
        QTest::newRow("1280x800 at 1.5") << QRect(0, 0, 853, 533) << QPoint(156, 50);
        QTest::newRow("panel on top") << QRect(0, 140, 1280, 660) << QPoint(189, 140);
        QTest::newRow("second screen") << QRect(-1024, 0, 1024, 768) << QPoint(-697, 111);
        QTest::newRow("larger than the area") << QRect(10, 20, 600, 400) << QPoint(10, 20);
    }
    void FramePositionFitsTheArea()
    {
        QFETCH(QRect, available);
        QFETCH(QPoint, position);
        QCOMPARE(FittedFramePosition({189, 111}, {697, 483}, available), position);
    }

    void WindowOpensInsideTheAvailableArea()
    {
        TRecordingMessageBoxes messageBoxes;
        TShownForm shown(messageBoxes);
        const QRect available = shown.Form.screen()->availableGeometry();
        const QRect frame(shown.Form.pos(), QSize(697, 483));
        if (available.contains(QRect(QPoint(189, 111), frame.size())))
            QCOMPARE(frame.topLeft(), QPoint(189, 111));
        else
            QVERIFY2(available.contains(frame), qPrintable(QString("frame at %1,%2 in %3x%4")
                                                               .arg(frame.x())
                                                               .arg(frame.y())
                                                               .arg(available.width())
                                                               .arg(available.height())));
        QCOMPARE(shown.Form.size(), QSize(689, 449));
    }
};

} // namespace pl

QTEST_MAIN(pl::ScreenFitTest)
#include "screen_fit_test.moc"
