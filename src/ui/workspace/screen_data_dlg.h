#pragma once

#include "core/model/document.h"
#include "core/model/edit/selection.h"

#include <QListWidget>
#include <QTimer>

namespace pelmo {

/// A list that is worked with the mouse: the arrows, Enter and Escape do nothing in it. A drag
/// that is held above or below it scrolls it row by row.
class CScreenDataList : public QListWidget
{
public:
    explicit CScreenDataList(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SelectToPointer();
    void OnDragTimer();

    int m_dragAnchor = -1; ///< the row where a plain drag started, -1 outside one
    QPoint m_pointer;      ///< where the drag was last seen
    QTimer m_dragTimer;
};

/// The Screen Data window: the current screen's elements, topmost first, selected as on the canvas.
class CScreenDataDlg : public QWidget
{
public:
    explicit CScreenDataDlg(CRZ42TextDoc& document, QWidget* parent = nullptr);

private:
    void FillElementList();
    void ShowSelection(const ElementIndexes& indexes);
    void SyncSelection();
    ElementIndexes GetListSelection() const;
    QListWidgetItem& ItemOf(std::size_t index) const;

    CRZ42TextDoc& m_document;
    CScreenDataList* m_list;
    CRZ42TextDoc::Subscription m_subscription;
};

} // namespace pelmo
