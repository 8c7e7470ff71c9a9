/*
 * Tests the document as a whole: editing with undo and redo, opening and saving, and the address
 * list that travels inside a project or lies beside it on disk. The fixture starts each test with
 * a sample project and keeps files in memory, so a test can set a file's bytes, make writing fail
 * or compare what was saved. Edits go through the document's Edit methods, which record the states
 * that undo returns to. Opening may also write the list file, so several tests check the disk and
 * the document together.
 */
#include "core/device/address_list_format.h"
#include "core/model/document.h"
#include "core/model/element/light_element.h"
#include "core/model/element/register_element.h"
#include "core/model/element/text_element.h"
#include "core/support/messages.h"
#include "support/core/memory_files.h"
#include "support/core/project_bytes.h"

#include <gmock/gmock.h>

namespace pelmo::test {

using testing::HasSubstr;

namespace {

constexpr char kListPath[] = "Device/PlcCommunication.add";

class Document : public testing::Test
{
protected:
    Document() { document.NewProject(SampleProject()); }

    OpeningNotes Open(const ProjectBytes& file)
    {
        // Replaces the whole input file on each call, so a test can change the parts of a
        // ProjectBytes before opening it.
        files.contents["in.opf"] = file.Join();
        return document.LoadProject("in.opf");
    }

    Bytes Saved()
    {
        document.SaveProject("out.opf");
        return files.contents["out.opf"];
    }

    void Add(const ElementRef& element)
    {
        document.EditScreen([&](ScreenRecord& screen) { screen.elements.push_back(element); });
    }

    std::size_t Count() const { return document.GetCurElements().size(); }

    // The document works on these files, so they must be declared before it and outlive it.
    MemoryFiles files;
    CRZ42TextDoc document{files};
};

} // namespace

TEST_F(Document, KeepsThirtyTwoStatesAndForgetsThoseUndoneAtTheNextEdit)
{
    EXPECT_FALSE(document.CanUndo());
    for (int i = 0; i < 40; ++i)
        Add(CLightElement());
    while (document.CanUndo())
        document.OnUndo();
    // The 32 states include the current one, so 31 steps can be undone: 40 - 31 = 9 elements
    // remain.
    EXPECT_EQ(Count(), 9U);

    document.OnRedo();
    document.OnRedo();
    EXPECT_EQ(Count(), 11U);
    // This edit replaces the undone states: nothing is left to redo, and one undo leads back to
    // the 11 elements before it.
    Add(CLightElement());
    EXPECT_FALSE(document.CanRedo());
    document.OnUndo();
    EXPECT_EQ(Count(), 11U);
}

TEST_F(Document, UndoAndRedoRestoreEveryScreenAsScreensComeGoAndChange)
{
    // The steps change the number and order of the screens between edits of their elements, so a
    // history that tracked screens by index alone would restore the wrong one. After the insertion
    // at the front, the screen with the light has moved from index 1 to 2.
    const std::function<void(Project&)> steps[] = {
        [](Project& project) { project.m_screens.push_back({.number = 2}); },
        [](Project& project) { project.m_screens[1].elements.emplace_back(CLightElement()); },
        [](Project& project) {
            project.m_screens.insert(project.m_screens.begin(), {.number = 3});
        },
        [](Project& project) { project.m_screens[2].elements[0]->SetStationId(7); },
        [](Project& project) { project.m_screens.erase(project.m_screens.begin()); }};
    // states[i] is the project after i steps, with the starting project at 0, so it serves both
    // directions.
    std::vector<Project> states{document.GetProject()};
    for (const auto& step : steps) {
        document.EditProject(step);
        states.push_back(document.GetProject());
    }

    for (std::size_t i = states.size() - 1; i > 0; --i) {
        document.OnUndo();
        EXPECT_EQ(document.GetProject(), states[i - 1]) << "undoing step " << i;
    }
    for (std::size_t i = 1; i < states.size(); ++i) {
        document.OnRedo();
        EXPECT_EQ(document.GetProject(), states[i]) << "redoing step " << i;
    }
}

TEST_F(Document, UndoAfterASaveIsAModification)
{
    Add(CLightElement());
    Saved();
    EXPECT_FALSE(document.IsModified());
    // The saved file still has the light, so going back to a project without it must ask for
    // another save.
    document.OnUndo();
    EXPECT_TRUE(document.IsModified());
}

TEST_F(Document, AnEditThatChangesNothingOrIsRefusedLeavesNoTrace)
{
    // The sample already has this value, so the edit makes no difference and must add no undo
    // step.
    document.EditScreen([](ScreenRecord& screen) { screen.upScreen = 1; });
    EXPECT_THROW(document.EditScreen([](ScreenRecord& screen) {
        // The change is made before the exception, so the document has to discard it and not
        // merely stop.
        screen.upScreen = 2;
        throw Error("refused");
    }),
                 Error);
    EXPECT_EQ(document.GetProject(), SampleProject());
    EXPECT_FALSE(document.IsModified() || document.CanUndo());
}

TEST_F(Document, TheActiveElementFollowsReorderingAndEndsWithTheElement)
{
    Add(CLightElement());
    Add(CRegisterElement());
    Add(CLightElement());
    document.SelectElements({0, 1, 2}, 1);
    document.EditScreen([](auto& screen) { std::swap(screen.elements[0], screen.elements[1]); });
    // The register element was active at index 1 and is now at 0; the active element is tied to
    // the element, not to its index.
    EXPECT_EQ(document.GetActiveElement(), &*document.GetCurElements()[0]);
    document.EditScreen([](auto& screen) { screen.elements.erase(screen.elements.begin()); });
    // Once the active element is gone, no neighbour takes its place.
    EXPECT_EQ(document.GetActiveElement(), nullptr);
}

TEST_F(Document, UndoNeverBringsBackALockThatNoPasswordOpens)
{
    // The field is locked at level 1 while the one password has level 2. That password is then
    // lowered to 1, and the undo must not bring the old lock back from the stored state: the field
    // ends with the default access.
    document.EditTables([](Project& project) { project.m_passwords = {{0, 2, "1234"}}; });
    CRegisterElement field;
    field.m_access = {true, 1};
    Add(field);
    Add(CLightElement());
    document.EditTables([](Project& project) { project.m_passwords[0].level = 1; });
    document.OnUndo();
    EXPECT_EQ(document.GetCurElements()[0].As<CRegisterElement>()->m_access, AccessLevel{});
}

TEST_F(Document, OpeningInstallsTheEmbeddedListAndSavingEmbedsItsVeryBytes)
{
    // The remark is no part of the list's data, so it survives only if the bytes are stored as
    // they came and not encoded anew.
    ProjectBytes file = FullProjectBytes();
    *file.list += "a hand-written remark\n";
    // A different list already lies on disk, and opening has to replace it.
    files.contents[kListPath] = "DLLNAME:ModBus Slave.dll;\r\n[ADDRESS]\r\n";
    Open(file);
    EXPECT_EQ(files.contents[kListPath], file.list);
    EXPECT_EQ(Saved(), file.Join());

    files.contents[kListPath] = EncodeAddressList(SampleDevice());
    EXPECT_EQ(Saved(), file.Join()) << "another list on disk would bind other addresses";
}

TEST_F(Document, SavesItsOwnListWhenNoFileHoldsIt)
{
    // The list on disk is not the one the new project uses, so saving encodes the document's own
    // device instead of copying that file.
    files.contents[kListPath] = *ProjectBytes().list;
    EXPECT_THAT(Saved(), HasSubstr(EncodeAddressList(SampleDevice())));
}

TEST_F(Document, RebuildsAMissingListFromTheStoredAddresses)
{
    ProjectBytes file;
    // Without an embedded list, and with none on disk, only the addresses stored in the records
    // are left to build one from.
    file.list.reset();
    file.embedFlag = "00";
    file.elements = {"01  00 00 10 10 001F 83 01  06 01 00  0100"};
    file.alternation = "01 00 00 01";
    file.alternationRegister = "0900 02";
    Open(file);
    // Groups 1 and 2 must keep their indexes, so the unused group 0 becomes an unnamed
    // placeholder. The alternation's register 9 also brings in the one after it, WA.
    EXPECT_THAT(files.contents[kListPath],
                testing::EndsWith("DLLNAME:ModBus Slave.dll;\r\nCANEDIT:1;\r\nCOMMBUFFLTH:30;\r\n"
                                  "HIGHFRONT:0;\r\n[ADDRESS]\r\nLIST:;255;1;1;\r\n\r\nEND:\r\n"
                                  "LIST:BIT1;0;0;1;\r\nB1F-3=1f.3;\r\nEND:\r\n"
                                  "LIST:WORD2;16;0;0;\r\nW9=9;WA=a;\r\nEND:\r\n"));
}

TEST_F(Document, AListThatMayNotBeEditedIsNotEmbedded)
{
    ProjectBytes file;
    // Takes the list out of the project and puts it on disk, marked as not editable.
    files.contents[kListPath] = *std::exchange(file.list, {}) + "CANEDIT:0;";
    file.embedFlag = "00";
    Open(file);
    // The saved file still has no list, although the document used the one on disk.
    EXPECT_EQ(Saved(), file.Join());
}

TEST_F(Document, ARefusedFileChangesNeitherTheDocumentNorAnyFile)
{
    Add(CLightElement());
    const Project before = document.GetProject();
    // The file has a list to install but lacks its last parts, so the failure shows whether
    // anything was written before the file was read to its end.
    ProjectBytes file = FullProjectBytes();
    file.timing = file.trailer = "";

    EXPECT_EQ(ErrorOf([&] { Open(file); }), msg::kProjectDataError);
    EXPECT_EQ(document.GetProject(), before);
    // Even the unsaved state and the undo history of the old project stay.
    EXPECT_TRUE(document.IsModified() && document.CanUndo());
    EXPECT_FALSE(files.contents.contains(kListPath));
}

TEST_F(Document, FailedWritesAreReported)
{
    files.readOnly = true;
    // Opening reports the list it could not write through its notes and does not throw, because
    // the project itself was read.
    EXPECT_STREQ(Open(FullProjectBytes()).failure.value().what(), msg::kSaveAddressListFailed);
    EXPECT_EQ(document.GetScreens().size(), 2U) << "the project is open all the same";

    Add(CLightElement());
    EXPECT_EQ(ErrorOf([&] { Saved(); }), msg::kSaveOrOpenFileError);
    EXPECT_TRUE(document.IsModified());
    // The path changes only after a successful save; the failed one to "out.opf" leaves it alone.
    EXPECT_EQ(document.GetProjectPath(), "in.opf");
}

TEST_F(Document, SavingDropsEmptyStaticTexts)
{
    // Two empty static texts in a row show that removing one does not skip the next. The dynamic
    // text stays, though nothing was entered in it either.
    Add(CTextElement(false));
    Add(CTextElement(false));
    Add(CTextElement(true));
    Saved();
    // The texts vanish from the open document too, not just from the saved file, so indexes held
    // across a save may no longer fit.
    ASSERT_EQ(Count(), 1U);
    EXPECT_EQ(document.GetCurElements()[0]->GetKind(), ElementKind::DynamicText);
}

} // namespace pelmo::test
