/*
 * Joins the document, its view, the project tree and the bars in one window and keeps them in
 * step. The constructor lays out the widgets, fills the menus and the toolbar, connects the
 * signals and then shows the project once. After that, document changes come in through the
 * subscription and view changes through a signal, and both end in UpdateCommands, which applies
 * the rules to the shared m_state. A dropped or recent file is opened through OpenProject, which
 * tests that state again.
 */
#include "ui/app/main_frame.h"

#include "core/model/pc_port.h"
#include "core/model/project_check.h"
#include "platform/device_connection.h"
#include "platform/text.h"
#include "ui/app/icons.h"
#include "ui/app/select_port_dialog.h"
#include "ui/app/side_panel.h"
#include "ui/app/status_bar.h"
#include "ui/device/address_list_dialog.h"
#include "ui/device/new_and_select_device_dialog.h"
#include "ui/settings/alarm_list_dialog.h"
#include "ui/widgets/list_notices.h"
#include "ui/widgets/message_box.h"
#include "ui/workspace/project_tree.h"
#include "ui/workspace/view.h"

#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QMimeData>
#include <QTimer>
#include <QToolBar>

namespace pelmo {

namespace {

constexpr int kSidePanelWidth = 120;
constexpr char kNoTransfer[] = "This program does not transfer projects to or from a panel.";

QString DroppedFile(const QDropEvent& event)
{
    // Only the first of several files counts. No URL, or one that is not a local file, gives an
    // empty string, which dragEnterEvent turns away.
    return event.mimeData()->urls().value(0).toLocalFile();
}

} // namespace

// Members are set up in the order of the header, not of this list: m_view and m_statusBar have to
// be declared before m_state, m_files and m_simulation, which are built from them.
CMainFrame::CMainFrame(CRZ42TextDoc& document)
    : m_document(document),
      m_pcPort(ReadPcPort(document.GetFiles())),
      m_view(new CRZ42TextView(m_document)),
      m_tree(new CProjectTreeCtrl(m_document)),
      m_statusBar(new StatusBar),
      m_toolBar(addToolBar("Toolbar")),
      m_state{m_document, *m_view},
      m_simulation(m_document, *m_view)
{
    setObjectName("mainFrame");
    setWindowIcon(MakeIcon(Icon::Program));
    setAcceptDrops(true);
    // QMainWindow would otherwise offer a menu of its own on a right click, which can hide the
    // toolbar.
    setContextMenuPolicy(Qt::NoContextMenu);
    setStatusBar(m_statusBar);
    LayOutWorkspace();

    // The order of these calls fixes the toolbar: the File menu puts New, Open and Save on it, and
    // BuildToolBar adds the rest behind them.
    BuildFileMenu();
    BuildEditMenu();
    BuildOptionMenu();
    BuildViewMenu();
    BuildToolMenu();
    BuildHelpMenu();
    BuildToolBar();

    connect(m_view, &CRZ42TextView::StateChanged, this, &CMainFrame::UpdateCommands);
    connect(&m_simulation, &SimulationControl::SimulatingChanged, m_view,
            &CRZ42TextView::SetSimulating);
    connect(&m_simulation, &SimulationControl::SimulatingChanged, this, [this](bool simulating) {
        if (!simulating)
            m_statusBar->HidePort();
    });
    connect(m_tree, &CProjectTreeCtrl::AddressListChosen, this, [this] {
        if (const auto backup = EditAddressList(m_document, this))
            m_statusBar->ShowMessage(ListKeptText(*backup));
    });
    m_subscription = m_document.Subscribe([this](Change change) {
        // What the message pane says of the last opening holds until the project is changed.
        if (m_document.IsModified())
            m_statusBar->ShowMessage({});
        if (change == Change::Project)
            ShowProject();
        UpdateCommands();
    });
    ShowProject();
    UpdateCommands();
}

void CMainFrame::OpenProject(const QString& path)
{
    if (OnUpdateOtherProject(m_state))
        m_files.LoadProject(path);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // If the Alarm List refuses, the project is not asked about at all. The list is closed only
    // after both have agreed, so a refused close leaves it open.
    event->setAccepted((!m_alarmList || m_alarmList->SaveModified()) && m_files.SaveModified());
    if (!event->isAccepted())
        return;
    if (m_alarmList)
        m_alarmList->reject();
    m_simulation.Stop();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (OnUpdateOtherProject(m_state) && !DroppedFile(*event).isEmpty()) {
        // Never the move that may be proposed: its source would delete the file.
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    // The drop is a new event, so the action chosen in dragEnterEvent has to be set again.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // Opening may ask questions, for which the program that drags should not have to wait.
    QTimer::singleShot(0, this, [this, path = DroppedFile(*event)] { OpenProject(path); });
}

void CMainFrame::LayOutWorkspace()
{
    setCentralWidget(new QWidget);
    auto* layout = new QHBoxLayout(centralWidget());
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(
        new CSidePanel("Docking Window", kSidePanelWidth, new CSidePanelTabs(m_tree)));
    layout->addWidget(m_view, 1);
}

void CMainFrame::ShowProject()
{
    const QString path = QDir::toNativeSeparators(FromPath(m_document.GetProjectPath()));
    setWindowTitle(path.isEmpty() ? kProgramTitle : kProgramTitle + ("-" + path));
    m_statusBar->ShowDevice(m_document.GetDevice());
}

void CMainFrame::UpdateCommands()
{
    m_commands.Update();
    m_tree->setEnabled(OnUpdateWorkspaceCommand(m_state));
    m_tree->EnableAddressList(OnUpdateDeviceCommand(m_state));
}

void CMainFrame::SetAlarmList(CAlarmListDlg* dialog)
{
    m_alarmList = dialog;
    // The rules take the state and not the frame, so this flag has to change together with the
    // pointer and before UpdateCommands.
    m_state.alarmListOpen = dialog != nullptr;
    UpdateCommands();
}

void CMainFrame::OnSelectDevice()
{
    CNewAndSelectDeviceDlg dialog(m_document.GetProject(), m_document.GetFiles(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_statusBar->ShowMessage({});
    // Accepting the dialog without a change leaves the document unedited.
    if (dialog.GetProject() != m_document.GetProject())
        m_document.EditDevice([&](Project& project) { project = dialog.GetProject(); });
}

void CMainFrame::OnSelectPort()
{
    CSelectPortDlg dialog(m_pcPort, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The port is taken over before it is written, so it holds for this session even if writing
    // fails.
    m_pcPort = dialog.GetPort();
    Attempt(this, [this] { WritePcPort(m_document.GetFiles(), m_pcPort); });
}

void CMainFrame::OnWrite()
{
    try {
        CheckProject(m_document.GetProject());
        ShowInformation(this, std::string("The project has passed the checks.\n") + kNoTransfer);
    } catch (const AddressError& error) {
        ShowError(this, error.what());
        // The message comes first, then the place is shown: the element if one is named, otherwise
        // just its screen. screenIndex is a position in GetScreens(), while SelectScreen takes a
        // number: index 2 is the third screen, whatever its number is.
        if (error.elementIndex)
            m_view->GoToScreen(error.screenIndex, *error.elementIndex);
        else
            m_document.SelectScreen(m_document.GetScreens()[error.screenIndex].number);
    } catch (const Error& error) {
        ShowError(this, error.what());
    }
}

void CMainFrame::OnRead()
{
    ShowInformation(this, kNoTransfer);
}

void CMainFrame::OnSimulate()
{
    if (m_simulation.IsSimulating()) {
        m_simulation.RequestStop();
        return;
    }
    // The keyboard leaves the panes first, so that what was typed last is simulated too.
    m_view->setFocus();
    // Where "COM1" is not the device's own name, the user sees which device it stands for.
    const auto onPortOpened = [this, port = QString("COM%1").arg(m_pcPort)](const QString& device) {
        const auto show = [this, port, device] {
            if (m_simulation.IsSimulating() && device != port)
                m_statusBar->ShowPort(port, device);
        };
        // Queued, so that it runs later on the frame's own thread. The simulation may have ended
        // by then, hence the test in show. With m_pcPort 3, a device called "COM3" shows nothing,
        // while any other name is shown beside "COM3".
        QMetaObject::invokeMethod(this, show, Qt::QueuedConnection);
    };
    m_simulation.Start(MakeDeviceLinkOpener(m_document.GetFiles(), m_document.GetProject(),
                                            m_pcPort, onPortOpened));
}

void CMainFrame::OnAlarmList()
{
    auto* dialog = new CAlarmListDlg(m_document, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog deletes itself once closed, so m_alarmList has to be cleared here or it would
    // dangle.
    connect(dialog, &QDialog::finished, this, [this] { SetAlarmList(nullptr); });
    SetAlarmList(dialog);
    dialog->show();
}

void CMainFrame::OnAppAbout()
{
    QMessageBox::about(this, QString("About ") + kProgramTitle,
                       QString("<h3>%1</h3><p>Version " PELMO_VERSION "</p>"
                               "<p>Designs and simulates the screens of a 192 x 64, 24-key "
                               "operator panel.</p>")
                           .arg(kProgramTitle));
}

} // namespace pelmo
