#pragma once

class QPushButton;
class QString;
class QWidget;

namespace pelmo {

/// It reaches the label of the control's row too.
void SetRowEnabled(QWidget* control, bool enabled);

/// A dialog's button that leaves the Enter key to OK.
QPushButton* CreateButton(const QString& name, const QString& text);

/// A group box around one control.
QWidget* Boxed(const QString& title, QWidget* control);

/// The field with its unit behind it, to be the field of a row.
QWidget* WithUnit(QWidget* field, const QString& unit);

/// Gives the labels of all forms in a box one width, so that the fields of a nested form, such as
/// a BindingPicker's, line up with the others.
void AlignLabels(QWidget& box);

} // namespace pelmo
