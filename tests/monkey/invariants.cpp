/*
 * Checks a live document by saving and loading copies of it in memory. Check() compares the
 * project with the one checked last and tests reopening only when they differ. It compares the
 * project with its file when the document also claims to be unmodified. Both tests use a second
 * document over a folder whose writes stay in a map. Differences are worded by FirstDifference(),
 * where an empty string means equal.
 */
#include "monkey/invariants.h"

#include "monkey/saved_form.h"
#include "platform/program_folder.h"

#include <gtest/gtest.h>

namespace pelmo::test {

namespace {

/// The program's folder, with everything that is written kept in memory.
class ScratchFolder : public ProgramFolder
{
public:
    using ProgramFolder::ProgramFolder;

    // What was written hides the file on disk, so the copy reads back its own save; any other path
    // is read from the real folder.
    std::optional<Bytes> Read(const std::filesystem::path& path) const override
    {
        const auto file = m_written.find(path);
        return file == m_written.end() ? ProgramFolder::Read(path) : file->second;
    }

    void Replace(const std::filesystem::path& path, ByteView contents, std::string_view) override
    {
        m_written[path] = contents;
    }

private:
    std::map<std::filesystem::path, Bytes> m_written;
};

} // namespace

void Invariants::Check()
{
    const bool changed = m_document.GetProject() != m_checked;
    // Returning here leaves m_checked as it was, so changes made until a device is chosen still
    // count as new at the first full check.
    if (!m_document.IsDeviceChosen() || testing::Test::HasFailure())
        return;
    try {
        if (changed)
            CheckReopensEqual();
        // Also due when only the modified mark has gone, as after a save that left the project as
        // it was.
        if (!m_document.IsModified() && (changed || m_checkedModified))
            CheckEqualsItsFile();
    } catch (const Error& error) {
        ADD_FAILURE() << "cannot save and reopen: " << error.what();
    }
    if (changed)
        m_checked = m_document.GetProject();
    m_checkedModified = m_document.IsModified();
}

void Invariants::CheckRestored(Project before) const
{
    // Redo shows the screen on which the step was made.
    before.m_curScreen = m_document.GetProject().m_curScreen;
    EXPECT_EQ(FirstDifference(WithoutEditorState(std::move(before)),
                              WithoutEditorState(m_document.GetProject())),
              "")
        << "differs after Undo and Redo";
}

void Invariants::CheckReopensEqual() const
{
    ScratchFolder files(m_programFolder);
    CRZ42TextDoc copy(files);
    copy.NewProject(m_document.GetProject());
    copy.SaveProject("copy.opf");
    copy.LoadProject("copy.opf");
    // Both sides go through SavedForm(), since a file cannot hold everything, such as names
    // without an address.
    EXPECT_EQ(FirstDifference(SavedForm(m_document.GetProject()), SavedForm(copy.GetProject())), "")
        << "differs after saving and reopening";
}

void Invariants::CheckEqualsItsFile() const
{
    const Project& project = m_document.GetProject();
    // Without a path there is no file to load, so the screens have to equal those of a fresh
    // project on the default port.
    if (m_document.GetProjectPath().empty()) {
        Project fresh;
        fresh.GetCurScreen().port = project.m_defaultPort;
        EXPECT_TRUE(project.m_screens == fresh.m_screens) << "changed, but not marked modified";
        return;
    }
    ScratchFolder files(m_programFolder);
    CRZ42TextDoc saved(files);
    saved.LoadProject(m_document.GetProjectPath());

    EXPECT_EQ(
        FirstDifference(SavedForm(project), SavedForm(LookingAsIn(project, saved.GetProject()))),
        "")
        << "differs from the file, but the project is not marked modified";
}

} // namespace pelmo::test
