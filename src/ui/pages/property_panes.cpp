/*
 * Keeps one pane for each kind of element in a scroll area and shows the one that fits the active
 * element. A change reported by the document leads to Refresh, which makes the pane if needed,
 * loads it and swaps it in. Panes are kept once made, so choosing the same kind again only reloads
 * them.
 */
#include "ui/pages/property_panes.h"

#include "ui/pages/bitmap_property_dlg.h"
#include "ui/pages/chart_property_dlg.h"
#include "ui/pages/dynamic_text_property_dlg.h"
#include "ui/pages/function_key_property_dlg.h"
#include "ui/pages/light_property_dlg.h"
#include "ui/pages/register_property_dlg.h"
#include "ui/pages/screen_property_pane.h"
#include "ui/pages/text_property_dlg.h"

#include <QApplication>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace pelmo {

// The subscription is the last member, so it is made after the map and m_shown are ready, and
// destroyed before them.
PropertyPanes::PropertyPanes(CRZ42TextDoc& document, QWidget* parent)
    : QScrollArea(parent),
      m_document(document),
      m_subscription(document.Subscribe([this](Change) { Refresh(); }))
{
    setObjectName("propertyPanes");
    setFrameShape(NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    auto* content = new QWidget;
    (new QVBoxLayout(content))->setContentsMargins({});
    setWidget(content);
    // Panes are made late, so the filter goes onto a control when it gets the focus. Doing so
    // repeatedly is harmless, as Qt does not keep the same filter twice. The control is null when
    // the focus leaves the application, and isAncestorOf then gives false.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* control) {
        if (isAncestorOf(control))
            control->installEventFilter(this);
    });
    Refresh();
}

bool PropertyPanes::eventFilter(QObject* watched, QEvent* event)
{
    // With this event Qt asks the focused control whether it wants the key for itself. Stopping it
    // here, without accepting it, keeps a line edit from claiming the key, which then acts as a
    // shortcut.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo))
            return true;
    }
    return QScrollArea::eventFilter(watched, event);
}

void PropertyPanes::Refresh()
{
    const CScreenElement* element = m_document.GetActiveElement();
    const auto kind = element ? std::optional(element->GetKind()) : std::nullopt;
    // The first look at a kind puts a null entry into the map, and the reference lets the new pane
    // be stored right there.
    CPropertyDlg*& pane = m_panes[kind];
    if (!pane) {
        pane = MakePane(kind);
        widget()->layout()->addWidget(pane);
    }
    pane->RefreshFromElement();
    // The pane is already loaded here, so it does not appear with old values. If it was shown
    // before, it is not hidden, and a field being typed in keeps the focus.
    if (CPropertyDlg* previous = std::exchange(m_shown, pane); previous && previous != pane)
        previous->hide();
    pane->show();
}

CPropertyDlg* PropertyPanes::MakePane(std::optional<ElementKind> kind)
{
    if (!kind)
        return new CScreenPropertyPane(m_document, widget());
    switch (*kind) {
    case ElementKind::FunctionKey:
        return new CFunctionKeyPropertyDlg(m_document, widget());
    case ElementKind::Light:
        return new CLightPropertyDlg(m_document, widget());
    case ElementKind::StaticText:
        return new CTextPropertyDlg(m_document, widget());
    case ElementKind::Register:
        return new CRegisterPropertyDlg(m_document, widget());
    case ElementKind::Histogram:
        return new CHistogramPropertyDlg(m_document, widget());
    case ElementKind::Graph:
        return new CGraphPropertyDlg(m_document, widget());
    case ElementKind::DynamicText:
        return new CDynamicTextPropertyDlg(m_document, widget());
    // Bitmap leaves the switch for the last return. A new kind needs a case of its own, or it
    // would get the bitmap pane.
    case ElementKind::Bitmap:
        break;
    }
    return new CBitmapPropertyDlg(m_document, widget());
}

} // namespace pelmo
