/*
 * Tests the file commands of the main window: new, open, save, save as, exit, recent files and
 * dropping. Answers to file dialogs and questions are lined up before the command that needs them,
 * in the order in which they will be asked. Files are made and read back through separate
 * documents, and each carries its own name as its screen's description, so a test can tell which
 * file is open or what was written.
 */
#include "support/app/frame_test.h"

#include "core/device/device_files.h"
#include "core/support/messages.h"
#include "platform/text.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>

namespace pelmo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kQuestion[] = "The file has been modified, do you want to save it?";
constexpr char kSaved[] = "Save project finished!";

/// Notes the caption of each progress window that has been shown and filled.
class ProgressWatcher : public QObject
{
public:
    // Watching the application shows the events of windows that exist only while a command runs.
    ProgressWatcher() { qApp->installEventFilter(this); }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        const auto* bar = qobject_cast<QProgressBar*>(object);
        // Only a bar that is full when it is hidden counts, so a progress window that stops
        // halfway is not noted.
        if (bar && event->type() == QEvent::Hide && bar->value() == bar->maximum())
            captions.insert(bar->window()->windowTitle());
        // The event must go on to its receiver.
        return false;
    }

    QSet<QString> captions;
};

class FileCommandsTest : public FrameTest
{
protected:
    // The change goes through the document and so leaves it modified.
    void Describe(const std::string& text)
    {
        document.EditScreen([&](ScreenRecord& screen) { screen.description = text; });
    }

    /// A project file whose one screen has the file's name as its description.
    QString MakeFile(const QString& name)
    {
        Project project = SampleProject();
        project.GetCurScreen().description = name.toStdString();
        // A document of its own keeps the one under test, with its path and its modified state,
        // out of this.
        CRZ42TextDoc other(files);
        other.NewProject(project);
        other.SaveProject(ToPath(folder.filePath(name)));
        return folder.filePath(name);
    }

    std::string DescriptionIn(const QString& path)
    {
        CRZ42TextDoc other(files);
        other.LoadProject(ToPath(path));
        return other.GetCurScreen().description;
    }

    QString Pane(const QString& name) { return Find<QLabel>(frame, name).text(); }

    QStringList RecentEntries()
    {
        auto& menu = Find<QMenu>(frame, "fileMenu");
        // The menu is really opened, so that its entries are up to date when they are read.
        menu.popup({});
        QStringList texts;
        for (const QAction* action : menu.actions()) {
            if (action->isVisible() && action->objectName().startsWith("recentFile"))
                texts.append(action->text());
        }
        menu.close();
        return texts;
    }
};

TEST_F(FileCommandsTest, NewStartsAProjectOnceADeviceIsChosen)
{
    ExpectCancel();
    Press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(document.IsDeviceChosen());
    EXPECT_EQ(Pane("devicePane") + Pane("protocolPane"), "No DeviceNo Protocol");
    EXPECT_THAT(TreeScreens(), IsEmpty());

    // With a file open first, New has to replace the project and also take the path out of the
    // title.
    frame.OpenProject(MakeFile("old.opf"));
    ExpectOk();
    Press(Qt::Key_N, Qt::ControlModifier);

    EXPECT_EQ(document.GetProject(), SampleProject());
    EXPECT_EQ(frame.windowTitle(), "Pelmo Configurator");
    EXPECT_EQ(Pane("devicePane"), "Plc");
    EXPECT_EQ(Pane("protocolPane"), "ModBus Slave");
    EXPECT_THAT(TreeScreens(), ElementsAre("[screen1]"));
}

TEST_F(FileCommandsTest, SaveAsksForAFileOnlyTheFirstTime)
{
    const QString path = folder.filePath("plant.opf");
    Start();
    // The name is given without its ending, and the title below shows that .opf has been added.
    ExpectFile(folder.filePath("plant"));
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(frame.windowTitle(), "Pelmo Configurator-" + path);

    Describe("second");
    // Made after the first save, so it notes only the second, which needs no file dialog.
    ProgressWatcher progress;
    Use("save");

    EXPECT_THAT(progress.captions, ElementsAre("Save"));
    EXPECT_THAT(user.TakeMessages(), ElementsAre(kSaved, kSaved));
    EXPECT_EQ(DescriptionIn(path), "second");
    EXPECT_FALSE(document.IsModified());
}

TEST_F(FileCommandsTest, AFileIsReplacedOnlyAfterAYes)
{
    const QString path = MakeFile("old.opf");
    Start();
    Describe("new");

    ExpectFile(folder.filePath("old"));
    // A No leads back to the file dialog, which is why a cancel is lined up behind it.
    user.ExpectQuestion(QMessageBox::No);
    ExpectCancel();
    Use("saveAs");
    EXPECT_THAT(user.TakeMessages(),
                ElementsAre(path + "have existed!\nDo you want to replace it?"));
    EXPECT_EQ(DescriptionIn(path), "old.opf");
    EXPECT_TRUE(document.IsModified());

    ExpectFile(path);
    user.ExpectQuestion(QMessageBox::Yes);
    Use("saveAs");
    EXPECT_EQ(DescriptionIn(path), "new");
}

TEST_F(FileCommandsTest, UnsavedWorkStopsNewOpenAndClose)
{
    const QString other = MakeFile("other.opf");
    // Runs the three commands with the same answer each time. Open asks for the file before it
    // asks about the unsaved work, so its file is lined up ahead of the answer.
    const auto expectAllStop = [&](const std::function<void()>& answer) {
        answer();
        Use("new");
        ExpectFile(other);
        answer();
        Use("open");
        answer();
        Use("exit");
        EXPECT_TRUE(frame.isVisible());
        EXPECT_TRUE(document.IsModified());
        EXPECT_EQ(document.GetCurScreen().description, "work");
    };

    Start();
    Describe("work");
    expectAllStop([&] { user.ExpectQuestion(QMessageBox::Cancel); });
    // The project has no path yet, so a Yes leads to the file dialog, and cancelling that must
    // stop the command too.
    expectAllStop([&] {
        user.ExpectQuestion(QMessageBox::Yes);
        ExpectCancel();
    });

    // Now the project has a path, but its folder is deleted, so a Yes leads to a save that fails.
    // Saving cleared the modified state, which has to be set again for the question to come.
    files.MakeFolder("gone");
    document.SaveProject(ToPath(folder.filePath("gone/work.opf")));
    QDir(folder.filePath("gone")).removeRecursively();
    document.SetModified();
    expectAllStop([&] { user.ExpectQuestion(QMessageBox::Yes); });
    EXPECT_TRUE(user.TakeMessages().back().startsWith(msg::kSaveOrOpenFileError));
}

TEST_F(FileCommandsTest, OpenSavesQuietlyAndCloseTakesNoForAnAnswer)
{
    const QString first = MakeFile("first.opf");
    const QString second = MakeFile("second.opf");
    frame.OpenProject(first);
    Describe("kept");

    ExpectFile(second);
    user.ExpectQuestion(QMessageBox::Yes);
    ProgressWatcher progress;
    Press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_THAT(progress.captions, ElementsAre("Open"));
    // The question is the only message: a save on the way to another file is not announced.
    EXPECT_THAT(user.TakeMessages(), ElementsAre(kQuestion));
    EXPECT_EQ(DescriptionIn(first), "kept");
    EXPECT_EQ(frame.windowTitle(), "Pelmo Configurator-" + second);

    Describe("dropped");
    user.ExpectQuestion(QMessageBox::No);
    Use("exit");
    EXPECT_FALSE(frame.isVisible());
    EXPECT_EQ(DescriptionIn(second), "second.opf");
}

TEST_F(FileCommandsTest, ARefusedFileGetsOneMessageAndLeavesTheProject)
{
    const QString good = MakeFile("good.opf");
    const QString cut = MakeFile("cut.opf");
    // Only the first 40 bytes are left, too few for a whole project.
    QFile::resize(cut, 40);
    frame.OpenProject(good);
    const Project before = document.GetProject();

    ExpectFile(cut);
    Use("open");

    EXPECT_THAT(user.TakeMessages(), ElementsAre(msg::kProjectDataError));
    EXPECT_EQ(document.GetProject(), before);
    EXPECT_EQ(frame.windowTitle(), "Pelmo Configurator-" + good);
    // The refused file does not get into the list.
    EXPECT_THAT(RecentEntries(), ElementsAre("&1 good.opf"));
}

TEST_F(FileCommandsTest, TheLastFourFilesAreOffered)
{
    EXPECT_THAT(RecentEntries(), IsEmpty());
    for (const char* name : {"a.opf", "b.opf", "c.opf", "d&e.opf", "f.opf"})
        frame.OpenProject(MakeFile(name));

    // Of the five files a.opf has dropped out, which leaves f, d&e, c and b. The third entry is
    // c.opf, and opening it moves it to the top.
    Use("recentFile3");
    EXPECT_THAT(TreeScreens(), ElementsAre("[c.opf]"));
    // An ampersand in a name is doubled, or the menu would take it for the mark of a shortcut key.
    EXPECT_THAT(RecentEntries(), ElementsAre("&1 c.opf", "&2 f.opf", "&3 d&&e.opf", "&4 b.opf"));

    QFile::remove(folder.filePath("f.opf"));
    // A file that is gone costs one message and its entry, and the entries after it move up.
    Use("recentFile2");
    EXPECT_EQ(user.TakeMessages().size(), 1);
    EXPECT_THAT(RecentEntries(), ElementsAre("&1 c.opf", "&2 d&&e.opf", "&3 b.opf"));
}

TEST_F(FileCommandsTest, ADroppedFileIsOpenedAndNeverMoved)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(MakeFile("dropped.opf"))});
    const auto drop = [&] {
        const auto actions = Qt::CopyAction | Qt::MoveAction;
        // The shift key asks for a move, and the source permits it. The window must still answer
        // with a copy, since a source may delete its file after a move.
        QDragEnterEvent entering({}, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
        QDropEvent dropping({}, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
        QCoreApplication::sendEvent(&frame, &entering);
        QCoreApplication::sendEvent(&frame, &dropping);
        // Gives work that the drop has put off a chance to run before the result is read.
        QCoreApplication::processEvents();
        return dropping.isAccepted() ? dropping.dropAction() : Qt::IgnoreAction;
    };

    Start();
    // While this dialog is open a drop must be refused, and once it is closed the same drop is
    // taken.
    Use("alarmList");
    EXPECT_EQ(drop(), Qt::IgnoreAction);
    EXPECT_TRUE(document.GetProjectPath().empty());

    Find<QDialog>(frame, "alarmListDialog").reject();
    EXPECT_EQ(drop(), Qt::CopyAction);
    EXPECT_THAT(TreeScreens(), ElementsAre("[dropped.opf]"));
}

} // namespace
} // namespace pelmo::test
