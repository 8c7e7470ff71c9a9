/*
 * Carries out New, Open and Save together with their dialogs and messages. New and Open first pass
 * through SaveModified and stop if it returns false. Each save ends in SaveProject, which asks for
 * a path when it has none. A load or save that goes through puts its path in the recent files,
 * from which the next file dialog takes its starting folder.
 */
#include "ui/app/file_commands.h"

#include "platform/text.h"
#include "ui/app/progress_dialog.h"
#include "ui/app/recent_files.h"
#include "ui/app/status_bar.h"
#include "ui/device/new_and_select_device_dialog.h"
#include "ui/widgets/list_notices.h"
#include "ui/widgets/message_box.h"

#include <QFileDialog>

namespace pelmo {

namespace {

/// Starts in the folder of the last project. Empty when cancelled.
QString AskProjectPath(QWidget* parent, QFileDialog::AcceptMode mode)
{
    const bool open = mode == QFileDialog::AcceptOpen;
    QFileDialog dialog(parent, open ? "Open" : "Save As", {}, "Project File(*.opf)");
    if (const QStringList recent = RecentFiles(); !recent.isEmpty())
        dialog.setDirectory(QFileInfo(recent.front()).path());
    dialog.setAcceptMode(mode);
    dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // AskSavePath asks about replacing a file itself; with the dialog's own question the user
    // would be asked twice.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // A name typed as "pump" comes back as "pump.opf", so the check for an existing file sees the
    // final name.
    dialog.setDefaultSuffix("opf");
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

bool MayReplace(QWidget* parent, const QString& path)
{
    return Confirm(parent,
                   QDir::toNativeSeparators(path) + "have existed!\nDo you want to replace it?",
                   QMessageBox::Information);
}

} // namespace

void FileCommands::OnFileNew()
{
    if (!SaveModified())
        return;
    // Only the device is carried over from the current project. The document stays as it is until
    // the dialog is accepted.
    CNewAndSelectDeviceDlg dialog({.m_device = m_document.GetDevice()}, m_document.GetFiles(),
                                  m_window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_document.NewProject(dialog.GetProject());
    m_statusBar->ShowMessage({});
}

void FileCommands::OnFileOpen()
{
    // The path comes first and LoadProject asks about saving, so cancelling here raises no further
    // question.
    if (const QString path = AskProjectPath(m_window, QFileDialog::AcceptOpen); !path.isEmpty())
        LoadProject(path);
}

void FileCommands::LoadProject(const QString& path)
{
    if (!SaveModified(SaveStyle::Quiet))
        return;
    const QFileInfo file(path);
    // The load is still tried after this, and puts the file back in the list if it succeeds.
    if (!file.exists())
        RemoveRecentFile(file.absoluteFilePath());

    Attempt(m_window, [&] {
        // The progress dialog is a temporary that lives until the load returns, so it is gone
        // before any notice below appears.
        const OpeningNotes notes =
            m_document.LoadProject(ToPath(file.absoluteFilePath()),
                                   CProgressDlg("Open", "Opening...", m_window).Reporter());
        AddRecentFile(CurrentPath());
        m_statusBar->ShowMessage(notes.backup ? ListKeptText(*notes.backup) : QString());
        if (notes.left)
            ShowListNotices(m_window, {*notes.left});
        // This failure comes back in the notes instead of being thrown, so the recent files and
        // the status bar are already updated.
        if (notes.failure)
            ShowError(m_window, notes.failure->what());
    });
}

void FileCommands::OnFileSave()
{
    SaveProject(CurrentPath(), SaveStyle::Announced);
}

void FileCommands::OnFileSaveAs()
{
    SaveProject({}, SaveStyle::Announced);
}

bool FileCommands::SaveModified(SaveStyle style)
{
    if (!m_document.IsModified())
        return true;
    const auto answer = Ask(m_window, "The file has been modified, do you want to save it?",
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Yes counts only if the save succeeds, so a failed save or a cancelled path keeps the
    // project. Cancel gives false too.
    return answer == QMessageBox::Yes ? SaveProject(CurrentPath(), style)
                                      : answer == QMessageBox::No;
}

bool FileCommands::SaveProject(QString path, SaveStyle style)
{
    // A project without a file has an empty path, and Save As passes one on purpose.
    if (path.isEmpty())
        path = AskSavePath();
    return !path.isEmpty() && Attempt(m_window, [&] {
        if (style == SaveStyle::Quiet) {
            m_document.SaveProject(ToPath(path));
        } else {
            // The progress dialog ends with this statement, before the closing message opens.
            m_document.SaveProject(ToPath(path),
                                   CProgressDlg("Save", "Saving...", m_window).Reporter());
            ShowInformation(m_window, "Save project finished!");
        }
        AddRecentFile(path);
    });
}

QString FileCommands::AskSavePath() const
{
    QString path;
    // Asks again when replacing is refused. A cancelled dialog gives an empty path, which does not
    // exist and so ends the loop.
    do {
        path = AskProjectPath(m_window, QFileDialog::AcceptSave);
    } while (QFileInfo::exists(path) && !MayReplace(m_window, path));
    return path;
}

QString FileCommands::CurrentPath() const
{
    return FromPath(m_document.GetProjectPath());
}

} // namespace pelmo
