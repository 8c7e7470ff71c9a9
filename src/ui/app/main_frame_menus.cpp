/*
 * Fills the menus and the toolbar with commands. Each entry goes through m_commands.Add with a
 * name, a text, the function to run and, where needed, a rule that enables it and a test that
 * checks it; the frame's UpdateCommands later brings them up to date together. Most functions only
 * pass the call on to the view, the tree, the document or the file commands. The File menu must be
 * built before the toolbar, as it places the first buttons there.
 */
#include "ui/app/main_frame.h"

#include "ui/app/icons.h"
#include "ui/app/recent_files.h"
#include "ui/app/status_bar.h"
#include "ui/device/preset_dynamic_text_dialog.h"
#include "ui/device/preset_register_dialog.h"
#include "ui/settings/chief_button_dialog.h"
#include "ui/settings/copy_register_dialog.h"
#include "ui/settings/password_level_set_dialog.h"
#include "ui/settings/serial_setting_dialog.h"
#include "ui/workspace/project_tree.h"
#include "ui/workspace/view.h"

#include <QDir>
#include <QMenuBar>
#include <QShortcut>
#include <QToolBar>

namespace pelmo {

namespace {

struct Tool
{
    ElementKind kind;
    const char* name;
    const char* text;
};

// The toolbar shows the tools in this order. The text is both the button's label and, in lower
// case, part of its status tip.
constexpr Tool kTools[] = {
    {ElementKind::Light, "toolLight", "Light"},
    {ElementKind::FunctionKey, "toolFunctionKey", "Function Key"},
    {ElementKind::StaticText, "toolStaticText", "Static Text"},
    {ElementKind::DynamicText, "toolDynamicText", "Dynamic Text"},
    {ElementKind::Register, "toolRegister", "Register"},
    {ElementKind::Histogram, "toolHistogram", "Histogram"},
    {ElementKind::Graph, "toolGraph", "Graph"},
    {ElementKind::Bitmap, "toolBitmap", "Bitmap"},
};

/// Choosing the tool that is in use puts it away.
Command ToolCommand(const Tool& tool, CRZ42TextView* view)
{
    const ElementKind kind = tool.kind;
    // Serves twice: as the check mark of the button, and to decide whether choosing it sets the
    // tool or clears it. With Light in use, Light gives no tool, while Register replaces it.
    const auto inUse = [=] { return view->GetTool() == kind; };
    return {tool.name, tool.text,
            [=] { view->SetTool(inUse() ? std::nullopt : std::optional(kind)); },
            [=](const FrameState&) { return view->CanUseTool(kind); }, inUse};
}

Command BarCommand(const QString& name, const QString& text, QWidget* bar)
{
    // Asks whether the bar itself has been hidden. Plain isVisible() would also be false while the
    // whole window is not shown, and the command would then show a bar instead of hiding it.
    const auto shown = [bar] { return bar->isVisibleTo(bar->window()); };
    return {name, text, [=] { bar->setVisible(!shown()); }, OnUpdateAlwaysEnabled, shown};
}

} // namespace

QMenu* CMainFrame::AddMenu(const QString& name, const QString& text)
{
    QMenu* menu = menuBar()->addMenu(text);
    menu->setObjectName(name);
    return menu;
}

void CMainFrame::BuildFileMenu()
{
    QMenu* menu = AddMenu("fileMenu", "&File");
    // Menu and toolbar share one action, so its shortcut, icon and enabled state are the same in
    // both.
    const auto addToBoth = [&](Command command, const QKeySequence& shortcut, Icon icon) {
        m_toolBar->addAction(m_commands.Add(menu, std::move(command), shortcut, MakeIcon(icon)));
    };
    addToBoth({"new", "&New", [this] { m_files.OnFileNew(); }, OnUpdateOtherProject},
              QKeySequence::New, Icon::New);
    addToBoth({"open", "&Open...", [this] { m_files.OnFileOpen(); }, OnUpdateOtherProject},
              QKeySequence::Open, Icon::Open);
    addToBoth({"save", "&Save", [this] { m_files.OnFileSave(); }}, QKeySequence::Save, Icon::Save);
    m_commands.Add(menu, {"saveAs", "Save &as...", [this] { m_files.OnFileSaveAs(); }});
    menu->addSeparator();
    m_commands.Add(menu,
                   {"device", "&Device...", [this] { OnSelectDevice(); }, OnUpdateDeviceCommand});
    m_commands.Add(menu, {"port", "&Port...", [this] { OnSelectPort(); }, OnUpdateAlwaysEnabled});
    menu->addSeparator();
    BuildRecentFiles(menu);
    // With no recent file to show, this separator and the one before the list are drawn as one,
    // since QMenu collapses neighbouring separators by default.
    menu->addSeparator();
    // Goes through close(), so that closeEvent can ask about unsaved work and refuse.
    m_commands.Add(menu, {"exit", "E&xit", [this] { close(); }, OnUpdateAlwaysEnabled});
}

void CMainFrame::BuildRecentFiles(QMenu* menu)
{
    // The number of entries is fixed. They are made once, and each is given its text anew whenever
    // the menu is about to show.
    for (int index = 0; index < kRecentFileCount; ++index) {
        const QString name = QString("recentFile%1").arg(index + 1);
        // The path is looked up when the entry is chosen, so the function holds only the position
        // in the list.
        const auto open = [this, index] { OpenProject(RecentFiles().value(index)); };
        QAction* action = m_commands.Add(menu, {name, {}, open, OnUpdateOtherProject});
        connect(menu, &QMenu::aboutToShow, action, [=] {
            const QString path = RecentFiles().value(index);
            const QString file = QFileInfo(path).fileName().replace('&', "&&");
            // For the first entry and a file called "a&b" this gives "&1 a&&b": the key is 1, and
            // the doubled sign shows as a plain "&". The file name is filled in last, so that a
            // "%1" within it is not taken for a place to fill.
            action->setText(QString("&%1 %2").arg(index + 1).arg(file));
            action->setStatusTip(QDir::toNativeSeparators(path));
            // Past the end of the list value() gives an empty path, and the entry is hidden.
            action->setVisible(!path.isEmpty());
        });
    }
}

void CMainFrame::BuildEditMenu()
{
    AddElementCommands(AddMenu("editMenu", "&Edit"), "&Paste Elem");

    // No menu bar holds this one, so the frame is made its parent and deletes it.
    auto* popup = new QMenu(this);
    popup->setObjectName("canvasMenu");
    AddElementCommands(popup, "&Pasel Elem");
    connect(m_view, &CRZ42TextView::ContextMenuRequested, popup,
            [popup](QPoint position) { popup->popup(position); });

    // Choosing the screen to paste into leaves the keyboard with the tree.
    new QShortcut(QKeySequence::Paste, m_tree, m_view, &CRZ42TextView::OnPasteElem,
                  Qt::WidgetShortcut);
}

void CMainFrame::AddElementCommands(QMenu* menu, const QString& pasteText)
{
    // Paste is the one command here that names its own rule; the others fall back on the rule for
    // a selection. The handler is a member of the view and is called on m_view when the command
    // runs.
    const auto add = [&](const QString& name, const QString& text, void (CRZ42TextView::*handler)(),
                         bool (*rule)(const FrameState&) = OnUpdateSelectionCommand) {
        m_commands.Add(menu, {name, text, [this, handler] { std::invoke(handler, m_view); }, rule});
    };
    // The keys are only named here. As shortcuts they would be taken from the panes' lists.
    add("deleteElem", "&Delete Elem\tDel", &CRZ42TextView::OnDeleteElem);
    // QMenu draws what follows the tab in its shortcut column.
    add("copyElem", "&Copy Elem\tCtrl+C", &CRZ42TextView::OnCopyElem);
    add("pasteElem", pasteText + "\tCtrl+V", &CRZ42TextView::OnPasteElem, OnUpdatePasteElem);
    add("cutElem", "Cu&t Elem\tCtrl+X", &CRZ42TextView::OnCutElem);
    menu->addSeparator();
    add("sendToBack", "Send To &Back", &CRZ42TextView::OnSendToBack);
    add("bringToFront", "Bring To &Front", &CRZ42TextView::OnBringToFront);
    add("downOneFloor", "Do&wn One Floor", &CRZ42TextView::OnDownOneFloor);
    add("upOneFloor", "&Up One Floor", &CRZ42TextView::OnUpOneFloor);
}

void CMainFrame::BuildOptionMenu()
{
    QMenu* menu = AddMenu("optionMenu", "&Option");
    m_commands.Add(menu, {"write", "&Write", [this] { OnWrite(); }});
    m_commands.Add(menu, {"read", "&Read", [this] { OnRead(); }, OnUpdateRead});
    // The same entry starts and stops. Its check mark follows the view, which the frame's
    // constructor connects to SimulatingChanged.
    m_commands.Add(menu, {"simulate", "&Simulate", [this] { OnSimulate(); }, OnUpdateSimulate,
                          [this] { return m_view->IsSimulating(); }});
}

void CMainFrame::BuildViewMenu()
{
    QMenu* menu = AddMenu("viewMenu", "&View");
    m_commands.Add(menu, BarCommand("showToolbar", "&Toolbar", m_toolBar));
    m_commands.Add(menu, BarCommand("showStatusBar", "&Status Bar", m_statusBar));
    m_commands.Add(menu, {"showGrids", "Show &Grids", [this] { m_view->OnShowGrids(); },
                          OnUpdateWorkspaceCommand, [this] { return m_view->IsShowingGrids(); }});
    m_commands.Add(menu,
                   {"showScreenData", "Screen &Data", [this] { m_view->OnShowScreenData(); },
                    OnUpdateWorkspaceCommand, [this] { return m_view->IsShowingScreenData(); }});
}

void CMainFrame::BuildToolMenu()
{
    QMenu* menu = AddMenu("toolMenu", "&Tool");
    m_commands.Add(menu, {"newScreen", "&New Screen", [this] { m_tree->OnNewScreen(); }});
    m_commands.Add(menu, {"copyScreen", "&Copy Screen", [this] { m_tree->OnCopyScreen(); }});
    m_commands.Add(menu, {"deleteScreen", "&Delete Screen", [this] { m_tree->OnDeleteScreen(); }});
    m_commands.Add(
        menu, {"screenProperty", "Screen &Property", [this] { m_tree->OnScreenDescription(); }});
    // The screen commands are also the tree's context menu.
    m_tree->addActions(menu->actions());
    // Everything from here on stays out of the tree's context menu, because addActions has taken
    // only the actions that were in the menu at that moment.
    menu->addSeparator();
    m_commands.Add(menu,
                   {"alarmList", "&Alarm List", [this] { OnAlarmList(); }, OnUpdateAlarmList});
    // Opens only makes a function. The dialog is built each time the command runs and is gone when
    // exec() returns, unlike the Alarm List, which stays open beside the frame.
    m_commands.Add(menu, {"serialSet", "Pelmo &Serial Set", Opens<CSerialSettingDlg>()});
    m_commands.Add(menu, {"chiefButton", "Chief &Button", Opens<CChiefButtonDlg>()});
    m_commands.Add(
        menu, {"copyRegister", "C&opy Register", Opens<CCopyRegisterDlg>(), OnUpdateCopyRegister});
    m_commands.Add(menu,
                   {"encryptionLevelSet", "&Encryption Level Set", Opens<CPasswordLevelSetDlg>()});
    menu->addSeparator();
    m_commands.Add(menu, {"presetDynamicText", "Preset Dynamic &Text",
                          Opens<CPresetDynamicTextDlg>(), OnUpdatePresetCommand});
    m_commands.Add(menu, {"presetRegister", "Preset &Register", Opens<CPresetRegisterDlg>(),
                          OnUpdatePresetCommand});
}

void CMainFrame::BuildHelpMenu()
{
    m_commands.Add(AddMenu("helpMenu", "&Help"),
                   {"about", "&About...", [this] { OnAppAbout(); }, OnUpdateAlwaysEnabled});
}

void CMainFrame::BuildToolBar()
{
    m_toolBar->setObjectName("toolBar");
    m_toolBar->setMovable(false);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Parts the buttons that BuildFileMenu has already added from undo and redo.
    m_toolBar->addSeparator();

    // The keyboard leaves the panes first, so that no field keeps a half-typed text.
    const auto step = [this](void (CRZ42TextDoc::*handler)()) {
        // Returns a function for the command to keep; the document is touched only when that runs.
        return [this, handler] {
            m_view->setFocus();
            std::invoke(handler, m_document);
        };
    };
    // These belong to the frame as well, so that their keys work while the toolbar is hidden.
    addActions({
        m_commands.Add(m_toolBar, {"undo", "Undo", step(&CRZ42TextDoc::OnUndo), OnUpdateUndo},
                       Qt::CTRL | Qt::Key_Z, MakeIcon(Icon::Undo)),
        m_commands.Add(m_toolBar, {"redo", "Redo", step(&CRZ42TextDoc::OnRedo), OnUpdateRedo},
                       Qt::CTRL | Qt::Key_Y, MakeIcon(Icon::Redo)),
    });
    // Only the element tools show their names.
    for (QAction* action : m_toolBar->actions())
        action->setPriority(QAction::LowPriority);

    // The tools have to come after the loop above. With text beside the icon, Qt leaves out the
    // text of a low priority action, so those added from here on keep theirs.
    m_toolBar->addSeparator();
    for (const Tool& tool : kTools) {
        // The empty key sequence means that a tool has no shortcut. The status tip for "Function
        // Key" ends in "place a function key".
        m_commands.Add(m_toolBar, ToolCommand(tool, m_view), {}, MakeToolIcon(tool.kind))
            ->setStatusTip(QString("Choose this, then click on the screen to place a %1")
                               .arg(QString(tool.text).toLower()));
    }
}

} // namespace pelmo
