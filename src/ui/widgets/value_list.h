#pragma once

#include "core/model/edit/value_rows.h"
#include "ui/widgets/edit_table.h"

namespace pelmo {

class ValueListModel;

/// The VALUE / CONTENT table, named "valueList". Every keystroke is stored, and Esc takes nothing
/// back. A repeated value is marked, and reported when its edit ends.
class CValueListCtrl : public EditTable
{
    Q_OBJECT

public:
    enum Column { kValue, kContent };

    explicit CValueListCtrl(std::size_t rowCount, QWidget* parent = nullptr);

    /// How the 16-bit values are shown and typed.
    void SetFormat(NumberFormat format);
    void SetMaxContentBytes(std::size_t maxBytes);

    /// Other rows than those shown close an open editor.
    void SetValue(const ValueRows& rows);
    const ValueRows& GetValue() const { return m_rows; }

signals:
    /// The user changed a cell. The owner may take it back with SetValue.
    void Changed();

private:
    friend ValueListModel;

    void Store(const ValueRows& rows);
    void Reload();
    void OnEditEnded();

    ValueListModel* m_model;
    ValueRows m_rows;
    NumberType m_type;
    std::size_t m_maxContentBytes = DynamicTextItem::kMaxContentBytes;
    bool m_storing = false;
    bool m_reportingRepeat = false;
};

} // namespace pelmo
