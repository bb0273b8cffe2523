// Applies what the form description states but Designer XML cannot hold: a control's system
// colour (the dynamic property "Color", a TColor name) and its font height in pixels
// ("FontHeight").
#pragma once

#include <QObject>

namespace pl {

// Alive while a form is built: applies each of the two properties the moment the form's setupUi
// sets it, so that every control is created under its parent's final font (changing the form's
// font afterwards would redo every control).
class TFormDesignScope final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFormDesignScope)

public:
    TFormDesignScope();
    ~TFormDesignScope() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace pl
