#pragma once

class QWidget;

namespace pelmo {

/// Gives the labels of all forms in a box one width, so that the fields of a nested form, such as
/// a BindingPicker's, line up with the others.
void AlignLabels(QWidget& box);

} // namespace pelmo
