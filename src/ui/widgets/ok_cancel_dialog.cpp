/*
 * Lays out a dialog above OK and Cancel, and closes it on OK only if OnOK throws no Error.
 */
#include "ui/widgets/ok_cancel_dialog.h"

#include "ui/widgets/message_box.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace pelmo {

OkCancelDialog::OkCancelDialog(const QString& caption, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(caption);
}

void OkCancelDialog::accept()
{
    // Attempt catches Error alone; another exception leaves accept and the dialog is not closed by
    // it.
    if (Attempt(this, [this] { OnOK(); }))
        QDialog::accept();
}

void OkCancelDialog::SetContents(QLayout* contents)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    // The window follows its contents' size hint and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(contents);
    layout->addSpacing(layout->spacing());
    layout->addWidget(buttons);
}

} // namespace pelmo
