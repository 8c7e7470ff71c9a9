#pragma once

#include "core/model/tables.h"
#include "ui/widgets/edit_table.h"

namespace pelmo {

class AlarmModel;

/// One section's alarms, named "alarms", above an empty row into which the next is typed. An
/// element name that no longer stands for its alarm's bit is marked.
class CAlarmListCtrl : public EditTable
{
    Q_OBJECT

public:
    enum Column { kName, kContent };

    /// The list has to outlive the control.
    explicit CAlarmListCtrl(const AddressList& list, QWidget* parent = nullptr);

    /// Closes an open editor.
    void SetValue(const AlarmSection& section);
    /// A new alarm only counts once its edit has ended.
    const AlarmSection& GetValue() const;

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    AlarmModel& GetAlarmModel() const;
};

} // namespace pelmo
