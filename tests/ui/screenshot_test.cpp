// Writes a picture of the main window as it opens, for the README and for looking at.
#include "tests/ui/shown_form.h"

#include <QDir>
#include <QFontMetrics>
#include <QLabel>

namespace pl {

class ScreenshotTest : public QObject {
    Q_OBJECT

private slots:
    void WritesTheMainWindow()
    {
        TRecordingMessageBoxes messageBoxes;
        TShownForm shown(messageBoxes);
        // The captions are Chinese: the face in use must hold their glyphs.
        const QFontMetrics metrics(shown.Control<QLabel>("Label1").font());
        QVERIFY(metrics.inFontUcs4(U'压') && metrics.inFontUcs4(U'介'));

        const QImage picture = shown.Form.grab().toImage();
        QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(689, 449));
        QVERIFY(QDir().mkpath(PL_SCREENSHOT_DIR));
        QVERIFY(picture.save(PL_SCREENSHOT_DIR "/main-window.png"));
    }
};

} // namespace pl

QTEST_MAIN(pl::ScreenshotTest)
#include "screenshot_test.moc"
