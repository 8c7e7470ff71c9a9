#pragma once

#include "core/device/address_list_draft.h"
#include "ui/widgets/edit_table.h"

#include <QTimer>

namespace pelmo {

/// The rows of a draft's shown group.
class AddressGridModel : public EditTableModel
{
public:
    enum Column { kNumber, kName, kAddress };

    AddressGridModel(std::vector<ElementGroup> groups, bool editable, QObject* parent = nullptr);

    const AddressListDraft& GetDraft() const { return m_draft; }
    /// The changes that leave the rows as they are.
    void BeginCellEdit() { m_draft.BeginCellEdit(); }
    void ReadBack() { m_draft.ReadBack(); }
    /// For any other. One that throws must not have changed the rows.
    void Change(const std::function<void(AddressListDraft&)>& change);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& cell, int role) const override;

    std::string GetCell(const QModelIndex& cell) const override;
    bool IsEditable(const QModelIndex& cell) const override;
    std::unique_ptr<QValidator> CreateValidator(const QModelIndex& cell) const override;
    void SetCell(const QModelIndex& cell, const std::string& text) override;
    void CommitCell(const QModelIndex& cell, const std::string& textBefore) override;

private:
    AddressListDraft m_draft;
    bool m_editable;
};

/// The grid of the address list editor. Rows are selected by their numbers, and a drag that is
/// held near the top or the bottom scrolls the grid row by row. Keys never move the grid nor
/// select in it; of them, only F2 opens an editor, and Delete asks for the rows to be deleted.
class CAddressListCtrl : public EditTable
{
    Q_OBJECT

public:
    CAddressListCtrl(AddressGridModel* model, bool editable, QWidget* parent = nullptr);

    std::set<std::size_t> GetSelectedRows() const;

signals:
    void DeletePressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& cell,
                                                         const QEvent* event) const override;

private:
    int DragScrollDirection() const;
    void SelectToPointer();
    void OnDragTimer();

    bool m_mouseSelects = false; ///< the last press, and the drag that follows it
    QPersistentModelIndex m_anchor;
    QPoint m_pointer;     ///< where the drag was last seen
    int m_dragScroll = 0; ///< 1 down, -1 up
    QTimer m_dragTimer;
};

} // namespace pelmo
