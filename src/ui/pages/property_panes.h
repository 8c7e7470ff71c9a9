#pragma once

#include "core/model/document.h"

#include <QScrollArea>

#include <map>

namespace pelmo {

class CPropertyDlg;

/// Shows the pane of the document's active element, or the screen's pane when there is none. It
/// asks for the same room whichever pane it shows, and scrolls when it gets too little.
class PropertyPanes : public QScrollArea
{
public:
    /// What the tallest pane needs.
    static constexpr int kHeight = 360;

    explicit PropertyPanes(CRZ42TextDoc& document, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {950, kHeight}; }

protected:
    /// Every keystroke is a step of the document, so the fields leave Undo and Redo to the window.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Refresh();
    CPropertyDlg* MakePane(std::optional<ElementKind> kind);

    CRZ42TextDoc& m_document;
    /// Made on first use. The screen's pane has no kind.
    std::map<std::optional<ElementKind>, CPropertyDlg*> m_panes;
    CPropertyDlg* m_shown = nullptr;
    CRZ42TextDoc::Subscription m_subscription;
};

} // namespace pelmo
