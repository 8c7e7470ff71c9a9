/*
 * Lays out the editing workspace, decides when it can be used and turns keys and commands into
 * edits of the document. CanEdit asks for a chosen device and no simulation; the workspace's
 * visibility and the editing commands both depend on it. Changes to elements go through
 * EditScreen, and the document's notification comes back to ShowWorkspace. Keys arrive through an
 * event filter on the canvas and the Screen Data window's focus proxy.
 */
#include "ui/workspace/view.h"

#include "core/model/edit/z_order.h"
#include "platform/bitmap_file.h"
#include "ui/pages/property_panes.h"
#include "ui/widgets/message_box.h"
#include "ui/workspace/pane_ctrl.h"
#include "ui/workspace/screen_data_dlg.h"

#include <QBoxLayout>
#include <QFileDialog>
#include <QGridLayout>
#include <QKeyEvent>

namespace pelmo {

namespace {

constexpr int kMargin = 6;
constexpr int kScreenDataWidth = 190;
constexpr int kLeastZoom = 2;

/// The largest canvas that fits beside the Screen Data window and above the panes.
int ZoomFor(QSize view)
{
    // Across, the five margins are the grid's two outer ones, the backdrop's two and the gap
    // between the columns; downwards it is the same with the gap between the rows. A view 1000
    // wide leaves 1000 - 190 - 30 = 780 for the canvas. When the layout changes, these sums must
    // follow.
    const QSize room =
        view - QSize(kScreenDataWidth + 5 * kMargin, PropertyPanes::kHeight + 5 * kMargin);
    // The smaller whole quotient fits both ways. In a small view the lower bound wins, and the
    // canvas may then be larger than the room.
    return std::max(kLeastZoom, std::min(room.width() / kPanelWidth, room.height() / kPanelHeight));
}

/// The white panel stands out against it.
QWidget* BackdropFor(QWidget* canvas)
{
    auto* backdrop = new QWidget;
    backdrop->setBackgroundRole(QPalette::Mid);
    backdrop->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(backdrop);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->addWidget(canvas, 0, Qt::AlignCenter);
    return backdrop;
}

std::optional<Point> StepOfArrow(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return Point{-1, 0};
    case Qt::Key_Right:
        return Point{1, 0};
    case Qt::Key_Up:
        return Point{0, -1};
    case Qt::Key_Down:
        return Point{0, 1};
    default:
        return std::nullopt;
    }
}

} // namespace

// Members are initialised in the order of their declaration, so the subscription comes last and
// its callback finds m_workspace and m_simulating ready. The widgets start without a parent and
// get one in LayOutWorkspace.
CRZ42TextView::CRZ42TextView(CRZ42TextDoc& document, QWidget* parent)
    : QWidget(parent),
      m_document(document),
      m_workspace(new QWidget),
      m_canvas(new CPaneCtrl(document)),
      m_screenData(new CScreenDataDlg(document)),
      m_subscription(document.Subscribe([this](Change) { ShowWorkspace(); }))
{
    setObjectName("view");
    setFocusProxy(m_canvas);
    // Said outright, or a large canvas would keep the window from shrinking.
    setMinimumSize(640, 400);
    LayOutWorkspace();
    ShowWorkspace();

    m_canvas->installEventFilter(this);
    m_screenData->focusProxy()->installEventFilter(this);
    connect(m_canvas, &CPaneCtrl::ToolChanged, this, &CRZ42TextView::StateChanged);
    connect(m_canvas, &CPaneCtrl::ContextMenuRequested, this, &CRZ42TextView::ContextMenuRequested);
}

void CRZ42TextView::LayOutWorkspace()
{
    // This is the tab order. The list precedes the panes, which join its end as they are made.
    auto* grid = new QGridLayout(m_workspace);
    grid->addWidget(BackdropFor(m_canvas), 0, 0);
    grid->addWidget(m_screenData, 0, 1, 2, 1);
    grid->addWidget(new PropertyPanes(m_document), 1, 0);
    grid->setRowStretch(1, 1);
    grid->setSpacing(kMargin);
    grid->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    m_screenData->setFixedWidth(kScreenDataWidth);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_workspace);
}

void CRZ42TextView::ShowWorkspace()
{
    m_workspace->setVisible(CanEdit());
}

void CRZ42TextView::resizeEvent(QResizeEvent*)
{
    m_canvas->SetZoom(ZoomFor(size()));
}

bool CRZ42TextView::CanEdit() const
{
    return m_document.IsDeviceChosen() && !m_simulating;
}

void CRZ42TextView::SetSimulating(bool simulating)
{
    // Set first, since ShowWorkspace and CanEdit below read it.
    m_simulating = simulating;
    m_canvas->SetTool(std::nullopt);
    ShowWorkspace();
    if (CanEdit())
        m_canvas->setFocus();
    emit StateChanged();
}

std::optional<ElementKind> CRZ42TextView::GetTool() const
{
    const std::optional<ElementTool>& tool = m_canvas->GetTool();
    return tool ? std::optional(tool->kind) : std::nullopt;
}

bool CRZ42TextView::CanUseTool(ElementKind kind) const
{
    return CanEdit() && HasRoomFor(kind, m_document.GetCurElements());
}

void CRZ42TextView::SetTool(std::optional<ElementKind> tool)
{
    // A kind that has no room left on the screen falls back to the select tool, as does any kind
    // while editing is off.
    if (!tool || !CanUseTool(*tool))
        m_canvas->SetTool(std::nullopt);
    else if (tool == ElementKind::Bitmap)
        m_canvas->SetTool(ChooseBitmap());
    else
        m_canvas->SetTool(ElementTool{*tool});
}

std::optional<ElementTool> CRZ42TextView::ChooseBitmap()
{
    QFileDialog dialog(this, {}, {}, "bitmap file(*.bmp)");
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix("bmp");

    std::optional<ElementTool> tool;
    if (dialog.exec() == QDialog::Accepted) {
        // If loading throws, the assignment is not reached and tool stays empty, as after Cancel.
        Attempt(this, [&] {
            tool = {ElementKind::Bitmap, LoadBitmapFile(dialog.selectedFiles().constFirst())};
        });
    }
    return tool;
}

bool CRZ42TextView::CanEditSelection() const
{
    return CanEdit() && CountSelectedElements(m_document.GetCurElements()) > 0;
}

bool CRZ42TextView::CanPaste() const
{
    return CanEdit() && !m_clipboard.IsEmpty();
}

void CRZ42TextView::OnDeleteElem()
{
    EditSelection(DeleteSelectedElements);
}

void CRZ42TextView::OnCopyElem()
{
    // Only CanEdit is tested, so CopyElements has to cope with an empty selection.
    if (CanEdit())
        m_clipboard.CopyElements(m_document.GetCurScreen());
    emit StateChanged();
}

void CRZ42TextView::OnCutElem()
{
    if (CanEdit())
        m_document.EditScreen([this](ScreenRecord& screen) { m_clipboard.CutElements(screen); });
    emit StateChanged();
}

void CRZ42TextView::OnPasteElem()
{
    if (!CanPaste())
        return;
    m_document.EditScreen([this](ScreenRecord& screen) {
        m_clipboard.PasteElements(screen, m_document.GetProject());
    });
    m_canvas->setFocus();
}

void CRZ42TextView::OnSendToBack()
{
    EditSelection(SendToBack);
}

void CRZ42TextView::OnBringToFront()
{
    EditSelection(BringToFront);
}

void CRZ42TextView::OnDownOneFloor()
{
    EditSelection(MoveDownOneFloor);
}

void CRZ42TextView::OnUpOneFloor()
{
    EditSelection(MoveUpOneFloor);
}

// The common path of Delete, the drawing order and the arrows. Without a selection no EditScreen
// is started, so an idle key press does not count as an edit.
void CRZ42TextView::EditSelection(const std::function<void(ElementList&)>& edit)
{
    if (CanEditSelection())
        m_document.EditScreen([&](ScreenRecord& screen) { edit(screen.elements); });
}

bool CRZ42TextView::IsShowingGrids() const
{
    return m_canvas->IsShowingGrids();
}

void CRZ42TextView::OnShowGrids()
{
    if (!CanEdit())
        return;
    m_canvas->ShowGrids(!IsShowingGrids());
    // Switching the grids marks the document as modified, which switching the Screen Data window
    // does not.
    m_document.SetModified();
    emit StateChanged();
}

bool CRZ42TextView::IsShowingScreenData() const
{
    // isHidden looks at the window's own flag. isVisible would also be false while the whole
    // workspace is hidden, and the toggle would then go the wrong way.
    return !m_screenData->isHidden();
}

void CRZ42TextView::OnShowScreenData()
{
    m_screenData->setVisible(!IsShowingScreenData());
    emit StateChanged();
}

void CRZ42TextView::GoToScreen(std::size_t screenIndex, std::size_t elementIndex)
{
    // The order counts: the element index applies to the current screen, so the screen must be
    // switched first. An index past the end makes at() throw.
    m_document.SelectScreen(m_document.GetScreens().at(screenIndex).number);
    m_document.SelectElements({elementIndex}, elementIndex);
}

bool CRZ42TextView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // True keeps the key from the widget. The arrows are tested for the canvas alone; in the list
    // they go on to its own handler.
    return OnCommandKey(key) || (watched == m_canvas && OnArrowKey(key));
}

bool CRZ42TextView::OnCommandKey(const QKeyEvent& event)
{
    if (event.matches(QKeySequence::Copy))
        OnCopyElem();
    else if (event.matches(QKeySequence::Cut))
        OnCutElem();
    else if (event.matches(QKeySequence::Paste))
        OnPasteElem();
    else if (event.key() == Qt::Key_Delete)
        OnDeleteElem();
    else
        return false;
    // Also for a command that found nothing to do, so the widget does not handle the key itself.
    return true;
}

bool CRZ42TextView::OnArrowKey(const QKeyEvent& event)
{
    const std::optional<Point> step = StepOfArrow(event.key());
    if (step)
        EditSelection([&](ElementList& elements) { MoveSelection(elements, *step); });
    return step.has_value();
}

} // namespace pelmo
