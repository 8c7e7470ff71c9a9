#pragma once

#include "core/model/document.h"
#include "core/model/edit/element_clipboard.h"
#include "core/model/edit/placement.h"

#include <QWidget>

namespace pelmo {

class CPaneCtrl;
class CScreenDataDlg;

/// The editing workspace: the canvas, the property panes under it and the Screen Data window
/// beside them. It is blank until the document holds a project.
///
/// Delete, the arrows and Ctrl+C, X and V work while the canvas or the Screen Data list has the
/// keyboard. They are not shortcuts of the window, so the panes' fields keep them for themselves.
class CRZ42TextView : public QWidget
{
    Q_OBJECT

public:
    explicit CRZ42TextView(CRZ42TextDoc& document, QWidget* parent = nullptr);

    /// There is a project and it is not being simulated. Otherwise the commands do nothing.
    bool CanEdit() const;
    bool IsSimulating() const { return m_simulating; }
    /// Clears the view for the simulated panel, or brings the workspace back.
    void SetSimulating(bool simulating);

    /// The kind that the next click places; nothing for the select tool.
    std::optional<ElementKind> GetTool() const;
    bool CanUseTool(ElementKind kind) const;
    /// The Bitmap tool first asks for its file, and gives way to the select tool without one.
    void SetTool(std::optional<ElementKind> tool);

    /// Enables Delete, Copy, Cut and the four commands of the drawing order.
    bool CanEditSelection() const;
    bool CanPaste() const;
    void OnDeleteElem();
    void OnCopyElem();
    void OnCutElem();
    void OnPasteElem();
    void OnSendToBack();
    void OnBringToFront();
    void OnDownOneFloor();
    void OnUpOneFloor();

    bool IsShowingGrids() const;
    void OnShowGrids();
    /// Whether the Screen Data window is part of the workspace.
    bool IsShowingScreenData() const;
    void OnShowScreenData();

    /// Shows a screen with one of its elements selected.
    void GoToScreen(std::size_t screenIndex, std::size_t elementIndex);

signals:
    /// The tool, the clipboard or another of the view's own states may have changed. What changes
    /// in the project is announced by the document.
    void StateChanged();
    /// The user asks for the menu of the element commands, at this place on the desktop.
    void ContextMenuRequested(QPoint position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayOutWorkspace();
    void ShowWorkspace();
    std::optional<ElementTool> ChooseBitmap();
    /// Each is true when the key was one of its own.
    bool OnCommandKey(const QKeyEvent& event);
    bool OnArrowKey(const QKeyEvent& event);
    void EditSelection(const std::function<void(ElementList&)>& edit);

    CRZ42TextDoc& m_document;
    QWidget* m_workspace;
    CPaneCtrl* m_canvas;
    CScreenDataDlg* m_screenData;
    ElementClipboard m_clipboard;
    bool m_simulating = false;
    CRZ42TextDoc::Subscription m_subscription;
};

} // namespace pelmo
