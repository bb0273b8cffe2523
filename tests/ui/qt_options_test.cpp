// Qt's own command-line options given to the program change nothing: the window opens at its
// designed place and size, left to right, in the default style.
#include "tests/ui/shown_form.h"

#include "app/application.h"

#include <QStyle>

#include <array>

namespace pl {

class QtOptionsTest : public QObject {
    Q_OBJECT

public:
    explicit QtOptionsTest(QString program) : m_program(std::move(program)) {}

private:
    QString m_program;

private slots:
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void OnlyTheProgramNameReachesQt()
    {
        QCOMPARE(QCoreApplication::arguments(), QStringList{m_program});
    }

    void WindowIgnoresTheOptions()
    {
        TRecordingMessageBoxes messageBoxes;
        TShownForm shown(messageBoxes);
        QVERIFY(QGuiApplication::isLeftToRight());
        QCOMPARE(shown.Form.layoutDirection(), Qt::LeftToRight);
        QVERIFY(QApplication::style()->name().compare("windows", Qt::CaseInsensitive) != 0);
        QCOMPARE(shown.Form.pos(), QPoint(189, 111));
        QCOMPARE(shown.Form.size(), QSize(689, 449));
    }
};

} // namespace pl

int main(int argc, char** argv)
{
    char reverse[] = "-reverse";
    char style[] = "-style";
    char windows[] = "windows";
    char geometry[] = "-qwindowgeometry";
    char place[] = "300x200+1+1";
    std::array<char*, 7> withQtOptions{argv[0], reverse, style, windows, geometry, place, nullptr};
    pl::TRecordingMessageBoxes messageBoxes;
    pl::TProgramNameOnly commandLine(withQtOptions.data());
    pl::TApplication application(commandLine, messageBoxes);
    pl::QtOptionsTest test(QString::fromLocal8Bit(argv[0]));
    return QTest::qExec(&test, argc, argv);
}
#include "qt_options_test.moc"
