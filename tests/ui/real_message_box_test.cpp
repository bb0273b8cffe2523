// Real QMessageBox dialogs: the facility's box as the user sees it, and the error box of the
// application giving the focus back to the control that had it.
#include "tests/ui/shown_form.h"

#include "app/application.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QLineEdit>
#include <QTimer>

#include <functional>

namespace pl {
namespace {

// Runs inspect on the modal box once it is up, then presses its OK button.
void WhenTheBoxIsUp(const std::function<void(QMessageBox&)>& inspect)
{
    QTimer::singleShot(0, [inspect] {
        QMessageBox* box = nullptr;
        QTRY_VERIFY((box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())));
        QTRY_VERIFY(box->isVisible());
        inspect(*box);
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
}

} // namespace

class RealMessageBoxTest : public QObject {
    Q_OBJECT

public:
    explicit RealMessageBoxTest(TQtMessageBoxes& messageBoxes) : m_messageBoxes(messageBoxes) {}

private:
    TQtMessageBoxes& m_messageBoxes;

private slots:
    void cleanup()
    {
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void OwnedBoxShowsItsTextCaptionIconAndButton()
    {
        QWidget owner;
        owner.show();
        QVERIFY(QTest::qWaitForWindowActive(&owner));
        bool inspected = false;
        WhenTheBoxIsUp([&](QMessageBox& box) {
            QCOMPARE(box.text(), QStringLiteral("口径选择错误！请从新选择"));
            QCOMPARE(box.windowTitle(), QStringLiteral("信息提示"));
            QCOMPARE(box.icon(), QMessageBox::NoIcon);
            QCOMPARE(box.standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
            QCOMPARE(box.parentWidget(), &owner);
            QCOMPARE(box.windowModality(), Qt::WindowModal);
            QCOMPARE(QFontInfo(box.font()).family(), QStringLiteral("WenQuanYi Micro Hei Mono"));
            inspected = true;
        });
        TMessage message;
        message.Owner = &owner;
        message.Text = QStringLiteral("口径选择错误！请从新选择");
        message.Caption = QStringLiteral("信息提示");
        m_messageBoxes.Show(message);
        QVERIFY(inspected);
    }

    void StandAloneBoxIsRaisedAndApplicationModal()
    {
        bool inspected = false;
        WhenTheBoxIsUp([&](QMessageBox& box) {
            QCOMPARE(box.parentWidget(), nullptr);
            QCOMPARE(box.icon(), QMessageBox::Critical);
            QCOMPARE(box.windowModality(), Qt::ApplicationModal);
            QTRY_VERIFY(box.isActiveWindow());
            inspected = true;
        });
        TMessage message;
        message.Text = QStringLiteral("pow: DOMAIN error");
        message.Caption = QStringLiteral("pressure-loss");
        message.Icon = QMessageBox::Critical;
        message.Modality = Qt::ApplicationModal;
        message.BringToFront = true;
        m_messageBoxes.Show(message);
        QVERIFY(inspected);
    }

    void ErrorBoxGivesTheFocusBackToTheControlThatHadIt()
    {
        TRecordingMessageBoxes windowBoxes; // the window shows none of its own here
        TShownForm shown(windowBoxes);
        QWidget& calculate = shown.Control("Button1");
        calculate.setFocus();
        bool inspected = false;
        WhenTheBoxIsUp([&](QMessageBox& box) {
            QCOMPARE(box.text(), QStringLiteral("'' is not a valid floating point value."));
            QCOMPARE(box.icon(), QMessageBox::Critical);
            inspected = true;
        });
        QTest::keyClick(&calculate, Qt::Key_Space);
        QVERIFY(inspected);
        QTRY_VERIFY(shown.Form.isActiveWindow());
        QTRY_COMPARE(QApplication::focusWidget(), &calculate);
        QCOMPARE(shown.Control<QLineEdit>("Edit5").text(), QStringLiteral("   0.0"));
    }
};

} // namespace pl

int main(int argc, char** argv)
{
    pl::TQtMessageBoxes messageBoxes;
    pl::TProgramNameOnly commandLine(argv);
    pl::TApplication application(commandLine, messageBoxes);
    pl::RealMessageBoxTest test(messageBoxes);
    return QTest::qExec(&test, argc, argv);
}
#include "real_message_box_test.moc"
