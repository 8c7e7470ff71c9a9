#pragma once

#include "ui/app/command_table.h"
#include "ui/app/file_commands.h"
#include "ui/sim/simulation_control.h"

#include <QMainWindow>

namespace pelmo {

class CAlarmListDlg;
class CProjectTreeCtrl;
class StatusBar;

/// The program's one window. It routes the commands of its menus and its toolbar, which
/// main_frame_menus.cpp lists.
class CMainFrame : public QMainWindow
{
public:
    explicit CMainFrame(CRZ42TextDoc& document);

    /// Opens a project as File/Open would, provided that command is enabled.
    void OpenProject(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void LayOutWorkspace();
    void BuildToolBar();
    void BuildFileMenu();
    void BuildRecentFiles(QMenu* menu);
    void BuildEditMenu();
    void AddElementCommands(QMenu* menu, const QString& pasteText);
    void BuildOptionMenu();
    void BuildViewMenu();
    void BuildToolMenu();
    void BuildHelpMenu();
    QMenu* AddMenu(const QString& name, const QString& text);

    /// The command that runs a modal dialog on the document.
    template <class Dialog>
    std::function<void()> Opens()
    {
        return [this] { Dialog(m_document, this).exec(); };
    }

    void ShowProject();
    void UpdateCommands();
    /// Disables what may not happen beside the modeless Alarm List. Null once that has closed.
    void SetAlarmList(CAlarmListDlg* dialog);

    void OnSelectDevice();
    void OnSelectPort();
    void OnWrite();
    void OnRead();
    void OnSimulate();
    void OnAlarmList();
    void OnAppAbout();

    CRZ42TextDoc& m_document;
    int m_pcPort;
    CRZ42TextView* m_view;
    CProjectTreeCtrl* m_tree;
    StatusBar* m_statusBar;
    QToolBar* m_toolBar;
    CAlarmListDlg* m_alarmList = nullptr;
    FrameState m_state;
    CommandTable m_commands{m_state};
    FileCommands m_files{m_document, this, m_statusBar};
    SimulationControl m_simulation;
    CRZ42TextDoc::Subscription m_subscription;
};

} // namespace pelmo
