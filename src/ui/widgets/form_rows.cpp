#include "ui/widgets/form_rows.h"

#include <QFormLayout>
#include <QWidget>

namespace pelmo {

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
    for (QWidget* label : labels)
        label->setMinimumWidth(width);
}

} // namespace pelmo
