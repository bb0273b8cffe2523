#include "form_design.h"

#include "system_colors.h"

#include <QFont>
#include <QMetaEnum>
#include <QVariant>
#include <QWidget>

#include <stdexcept>

namespace pl {
namespace {

void ApplyColor(QWidget& control) {
    const QVariant name = control.property("Color");
    if (!name.isValid())
        return;
    bool known = false;
    const int value =
        QMetaEnum::fromType<TColor>().keyToValue(name.toString().toLatin1().constData(), &known);
    if (!known)
        throw std::logic_error("unknown system colour in the form description");
    SetColor(control, static_cast<TColor>(value));
}

void ApplyFontHeight(QWidget& control) {
    const QVariant height = control.property("FontHeight");
    if (!height.isValid())
        return;
    QFont font = control.font();
    font.setPixelSize(height.toInt());
    control.setFont(font);
}

void ApplyTo(QWidget& control) {
    ApplyFontHeight(control);
    ApplyColor(control);
}

} // namespace

void ApplyFormDesign(QWidget& form) {
    ApplyTo(form);
    // findChildren lists a parent before its children, so inherited fonts are already final.
    for (QWidget* control : form.findChildren<QWidget*>())
        ApplyTo(*control);
}

} // namespace pl
