// Real input on the window's two pages: typing over an entry, clicking a tab or a button.
#pragma once

#include "tests/ui/shown_form.h"
#include "tests/ui/user_input.h"

#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace pl {

// Clicks into the entry and types over its text, as a user does.
inline void TypeInto(TShownForm& shown, const char* entry, const QString& text)
{
    QLineEdit& edit = shown.Edit(entry);
    QTest::mouseClick(&edit, Qt::LeftButton);
    edit.selectAll();
    Type(text);
    QCOMPARE(edit.text(), text);
}

inline void ClickTab(TShownForm& shown, int index)
{
    auto& notebook = shown.Control<QTabWidget>("TabbedNotebook1");
    QTabBar* bar = notebook.tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    QCOMPARE(notebook.currentIndex(), index);
}

inline void ClickButton(TShownForm& shown, const char* button)
{
    QTest::mouseClick(&shown.Control<QPushButton>(button), Qt::LeftButton);
}

} // namespace pl
