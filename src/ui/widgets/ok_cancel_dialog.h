#pragma once

#include <QDialog>

namespace pelmo {

/// A dialog with OK and Cancel under its contents, as large as those need.
class OkCancelDialog : public QDialog
{
public:
    void accept() override;

protected:
    OkCancelDialog(const QString& caption, QWidget* parent);

    /// Call it once, after the controls are made: the buttons come last in the tab order.
    void SetContents(QLayout* contents);
    /// An Error that this throws is shown, and the dialog stays open.
    virtual void OnOK() {}
};

} // namespace pelmo
