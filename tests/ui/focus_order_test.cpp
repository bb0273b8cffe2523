// The focus walk by real Tab and Shift+Tab presses, wrapping at both ends; the checked radio
// button is the group's only stop; Enter presses only a focused button; Escape presses nothing.
#include "tests/ui/test_window.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

namespace pl {
namespace {

const QStringList DesignedOrder{"Edit1",        "ComboBox1",       "Button1",   "Edit4",
                                "ComboBox4",    "Edit2",           "ComboBox2", "Edit3",
                                "RadioButton1", "ComboBox3",       "ComboBox6", "Edit5",
                                "ComboBox5",    "TabbedNotebook1", "Button2"};

} // namespace

class FocusOrderTest : public QObject {
    Q_OBJECT

private:
    TRecordingMessageBoxes m_messageBoxes;
    TTestWindow m_shown{m_messageBoxes};

    // The named control that holds the focus: lists focus their text field, the notebook its tab
    // row.
    QString FocusedControl() const
    {
        for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget())
            if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_"))
                return widget->objectName();
        return {};
    }

    QStringList Walk(Qt::KeyboardModifiers modifiers, int presses)
    {
        QStringList visited;
        for (int i = 0; i < presses; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
            visited << FocusedControl();
        }
        return visited;
    }

private slots:
    void init() { m_shown.Open(); }
    void cleanup() { m_shown.Close(); }

    void TabWalksTheDesignedOrderAndWraps()
    {
        QCOMPARE(FocusedControl(), QStringLiteral("Edit1"));
        const QStringList expected = DesignedOrder.mid(1) + DesignedOrder.mid(0, 2);
        QCOMPARE(Walk(Qt::NoModifier, int(expected.size())), expected);
    }

    void ShiftTabWalksBackwardsAndWraps()
    {
        QStringList expected;
        for (qsizetype i = DesignedOrder.size() - 1; i >= 0; --i)
            expected << DesignedOrder.at(i);
        expected << DesignedOrder.last();
        QCOMPARE(Walk(Qt::ShiftModifier, int(expected.size())), expected);
    }

    void NotebookTabRowIsTheStopBetweenThePressureListAndHelp()
    {
        Walk(Qt::NoModifier, int(DesignedOrder.indexOf("TabbedNotebook1")));
        QVERIFY(qobject_cast<QTabBar*>(QApplication::focusWidget()));
    }

    void CheckedRadioButtonIsTheGroupsOnlyStop()
    {
        QTest::mouseClick(&m_shown->Control("RadioButton2"), Qt::LeftButton);
        QVERIFY(m_shown->Control<QRadioButton>("RadioButton2").isChecked());
        m_shown->Control("Edit3").setFocus();
        QCOMPARE(Walk(Qt::NoModifier, 2), (QStringList{"RadioButton2", "ComboBox3"}));
        QCOMPARE(Walk(Qt::ShiftModifier, 2), (QStringList{"RadioButton2", "Edit3"}));
    }

    void EnterPressesOnlyTheFocusedButton()
    {
        QTest::keyClick(&m_shown->Control("Edit1"), Qt::Key_Return);
        QVERIFY(m_messageBoxes.Shown.empty());
        QWidget& help = m_shown->Control("Button2");
        help.setFocus();
        QTest::keyClick(&help, Qt::Key_Return);
        QCOMPARE(m_messageBoxes.Shown.size(), size_t(1));
        QCOMPARE(m_messageBoxes.Shown.front().Caption, QStringLiteral("关于帮助！"));
    }

    void EscapePressesNothing()
    {
        for (const char* name : {"Edit1", "Button1", "Button2"}) {
            QWidget& control = m_shown->Control(name);
            control.setFocus();
            QTest::keyClick(&control, Qt::Key_Escape);
        }
        QVERIFY(m_messageBoxes.Shown.empty());
        QVERIFY(m_shown->Form.isVisible());
        QCOMPARE(m_shown->Edit("Edit5").text(), QStringLiteral("   0.0"));
    }
};

} // namespace pl

QTEST_MAIN(pl::FocusOrderTest)
#include "focus_order_test.moc"
