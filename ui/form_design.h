// Applies what the form description states but Designer XML cannot hold: a control's system
// colour (the dynamic property "Color", a TColor name) and its font height in pixels ("FontHeight").
#pragma once

class QWidget;

namespace pl {

// Applies both properties to the form and to every control in it, parents before children.
void ApplyFormDesign(QWidget& form);

} // namespace pl
