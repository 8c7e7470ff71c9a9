/*
 * Lays out a form of fields with a boxed port control beside it, on one new widget that becomes
 * the parent of them all.
 */
#include "ui/settings/station_rows.h"

#include "ui/widgets/form_rows.h"

#include <QFormLayout>
#include <QWidget>

namespace pelmo {

QWidget* BesidePort(const std::vector<FormRow>& rows, QWidget* port)
{
    auto* all = new QWidget;
    auto* columns = new QHBoxLayout(all);
    columns->setContentsMargins({});
    auto* form = new QFormLayout;
    // The form takes the spare width, as the port box has a stretch of 0.
    columns->addLayout(form, 1);
    for (const auto& [label, field] : rows) {
        if (label.isEmpty())
            form->addRow(field);
        else
            form->addRow(label, field);
    }
    columns->addWidget(Boxed("Port", port), 0, Qt::AlignTop);
    AlignLabels(*all);
    return all;
}

} // namespace pelmo
