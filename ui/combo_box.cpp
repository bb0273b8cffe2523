#include "combo_box.h"

namespace pl {

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setMaxVisibleItems(8);
}

int ComboBox::ItemIndex() const {
    return currentIndex();
}

void ComboBox::SetItemIndex(int index) {
    if (index == currentIndex())
        return;
    const QSignalBlocker blocker(this);
    setCurrentIndex(index);
    if (index < 0)
        clearEditText();
}

} // namespace pl
