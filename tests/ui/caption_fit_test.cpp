// The layout holds in every language: each caption's text fits the control that shows it at the
// form's sizes and fonts, and the English window keeps the size and every control the place of
// the Chinese one.
#include "tests/ui/recording_message_boxes.h"
#include "tests/ui/shown_form.h"

#include "ui/window_language.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>

#include <map>

namespace pl {
namespace {

// Blanks at a caption's end only lay it out; cutting them off clips nothing that shows.
int TextWidth(const QWidget& control, const QString& caption)
{
    return control.fontMetrics().horizontalAdvance(caption.trimmed());
}

// The room the style leaves a button's caption.
int CaptionRoom(const QAbstractButton& button, QStyle::SubElement contents)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(contents, &option, &button).width();
}

QRect GroupLabelRect(const QGroupBox& group)
{
    QStyleOptionGroupBox option;
    option.initFrom(&group);
    option.text = group.title();
    option.textAlignment = group.alignment();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    return group.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                         &group);
}

void AddLanguageRows()
{
    QTest::addColumn<TWindowLanguage>("language");
    QTest::newRow("Chinese") << TWindowLanguage::Chinese;
    QTest::newRow("English") << TWindowLanguage::English;
}

// Every named control's place in the window and its size.
std::map<QString, QRect> Places(const QWidget& window)
{
    std::map<QString, QRect> places;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->objectName().isEmpty() && !control->objectName().startsWith(u"qt_"))
            places[control->objectName()] =
                QRect(control->mapTo(&window, QPoint(0, 0)), control->size());
    }
    return places;
}

} // namespace

class CaptionFitTest : public QObject {
    Q_OBJECT

private:
    TRecordingMessageBoxes m_messageBoxes;

private slots:
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void LabelsFit_data() { AddLanguageRows(); }
    void LabelsFit()
    {
        QFETCH(TWindowLanguage, language);
        const TWindowTranslation translation(language);
        TShownForm shown(m_messageBoxes);
        const QList<QLabel*> labels = shown.Form.findChildren<QLabel*>();
        QVERIFY(!labels.isEmpty());
        for (const QLabel* label : labels) {
            QVERIFY2(TextWidth(*label, label->text()) <= label->contentsRect().width(),
                     qPrintable(label->text()));
            QVERIFY2(label->fontMetrics().height() <= label->contentsRect().height(),
                     qPrintable(label->text()));
        }
    }

    void ButtonsFit_data() { AddLanguageRows(); }
    void ButtonsFit()
    {
        QFETCH(TWindowLanguage, language);
        const TWindowTranslation translation(language);
        TShownForm shown(m_messageBoxes);
        const QList<QPushButton*> buttons = shown.Form.findChildren<QPushButton*>();
        QVERIFY(!buttons.isEmpty());
        for (const QPushButton* button : buttons) {
            QVERIFY2(TextWidth(*button, button->text()) <=
                         CaptionRoom(*button, QStyle::SE_PushButtonContents),
                     qPrintable(button->text()));
        }
        const QList<QRadioButton*> radioButtons = shown.Form.findChildren<QRadioButton*>();
        QVERIFY(!radioButtons.isEmpty());
        for (const QRadioButton* button : radioButtons) {
            QVERIFY2(TextWidth(*button, button->text()) <=
                         CaptionRoom(*button, QStyle::SE_RadioButtonContents),
                     qPrintable(button->text()));
        }
    }

    void GroupTitlesFit_data() { AddLanguageRows(); }
    void GroupTitlesFit()
    {
        QFETCH(TWindowLanguage, language);
        const TWindowTranslation translation(language);
        TShownForm shown(m_messageBoxes);
        for (const QGroupBox* group : shown.Form.findChildren<QGroupBox*>()) {
            const QRect label = GroupLabelRect(*group);
            QVERIFY2(TextWidth(*group, group->title()) <= label.width(),
                     qPrintable(group->title()));
            QVERIFY2(group->rect().contains(label), qPrintable(group->title()));
        }
    }

    void TabsFit_data() { AddLanguageRows(); }
    void TabsFit()
    {
        QFETCH(TWindowLanguage, language);
        const TWindowTranslation translation(language);
        TShownForm shown(m_messageBoxes);
        const auto& notebook = shown.Control<QTabWidget>("TabbedNotebook1");
        const QTabBar& tabs = *notebook.tabBar();
        for (int tab = 0; tab < tabs.count(); ++tab) {
            QVERIFY2(TextWidth(tabs, tabs.tabText(tab)) < tabs.tabRect(tab).width(),
                     qPrintable(tabs.tabText(tab)));
            QVERIFY2(tabs.tabRect(tab).right() < notebook.width(), qPrintable(tabs.tabText(tab)));
        }
    }

    void EnglishWindowKeepsEveryControlInItsPlace()
    {
        std::map<QString, QRect> chinese;
        QSize chineseSize;
        {
            TShownForm shown(m_messageBoxes);
            chinese = Places(shown.Form);
            chineseSize = shown.Form.size();
        }
        const TWindowTranslation translation(TWindowLanguage::English);
        TShownForm shown(m_messageBoxes);
        QCOMPARE(shown.Control<QPushButton>("Button1").text(), QStringLiteral("Calculate"));
        QCOMPARE(shown.Form.size(), chineseSize);
        const std::map<QString, QRect> english = Places(shown.Form);
        QVERIFY(chinese.size() > 20);
        for (const auto& [name, place] : chinese) {
            QVERIFY2(english.count(name) == 1, qPrintable(name));
            QCOMPARE(english.at(name), place);
        }
        QCOMPARE(english.size(), chinese.size());
    }
};

} // namespace pl

QTEST_MAIN(pl::CaptionFitTest)
#include "caption_fit_test.moc"
