// The editable drop-down list the window's handlers rely on: completion as the user types, a
// selected position that drops to -1 when the text is edited away from an item, and the eight
// events OnClick, OnSelect, OnChange, OnDropDown, OnCloseUp, OnDblClick, OnEnter and OnExit.
#pragma once

#include <QComboBox>

namespace pl {

class ComboBox final : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)

public:
    explicit ComboBox(QWidget* parent = nullptr);

    // The selected position, -1 for none.
    int ItemIndex() const;
    // Raises no event; the position it already has changes nothing, not even a typed text.
    void SetItemIndex(int index);

signals:
    void OnClick();
    void OnSelect();
    void OnChange();
    void OnDropDown();
    void OnCloseUp();
    void OnDblClick();
    void OnEnter();
    void OnExit();
};

} // namespace pl
