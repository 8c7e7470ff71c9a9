/*
 * Builds and adjusts the rows of form layouts: controls are boxed, given a unit or switched
 * together with their labels, and label widths are evened out.
 */
#include "ui/widgets/form_rows.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace pelmo {

namespace {

QFormLayout* FormOf(const QWidget* control)
{
    // The search covers the parent's whole subtree, so indexOf picks the form that holds the
    // control itself. The control needs a parent by now.
    for (QFormLayout* form : control->parentWidget()->findChildren<QFormLayout*>()) {
        if (form->indexOf(control) >= 0)
            return form;
    }
    return nullptr;
}

} // namespace

void SetRowEnabled(QWidget* control, bool enabled)
{
    control->setEnabled(enabled);
    const QFormLayout* form = FormOf(control);
    // A control outside a form, or in a row without a label, is switched alone.
    if (QWidget* label = form ? form->labelForField(control) : nullptr)
        label->setEnabled(enabled);
}

QPushButton* CreateButton(const QString& name, const QString& text)
{
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QWidget* Boxed(const QString& title, QWidget* control)
{
    auto* box = new QGroupBox(title);
    (new QVBoxLayout(box))->addWidget(control);
    return box;
}

QWidget* WithUnit(QWidget* field, const QString& unit)
{
    auto* both = new QWidget;
    both->setFocusProxy(field);
    auto* row = new QHBoxLayout(both);
    row->setContentsMargins({});
    row->addWidget(field);
    // The unit's label takes the spare width, so the field is not stretched.
    row->addWidget(new QLabel(unit), 1);
    // The mnemonic of the row's label leads on to the field.
    both->setFocusProxy(field);
    // A plain QWidget has the policy NoFocus, and a label's shortcut passes no focus to such a
    // buddy.
    both->setFocusPolicy(field->focusPolicy());
    return both;
}

void AlignLabels(QWidget& box)
{
    QWidgetList labels;
    int width = 0;
    for (const QFormLayout* form : box.findChildren<QFormLayout*>()) {
        for (int row = 0; row < form->rowCount(); ++row) {
            const QLayoutItem* item = form->itemAt(row, QFormLayout::LabelRole);
            if (QWidget* label = item ? item->widget() : nullptr) {
                labels.append(label);
                width = std::max(width, label->sizeHint().width());
            }
        }
    }
    // Hints of 40 and 65 give both labels a minimum of 65.
    for (QWidget* label : labels)
        label->setMinimumWidth(width);
}

} // namespace pelmo
