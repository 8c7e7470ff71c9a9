/*
 * Checks the dialog that gives an address texts for its values. Picking another type or element
 * puts aside what was entered for the one before, and after OK the entries are in both the
 * document and the file. The tests also cover Cancel, a missing element and a write that fails.
 */
#include "support/ui/value_list_user.h"
#include "support/ui/window_test.h"
#include "ui/device/preset_dynamic_text_dialog.h"

namespace pelmo::test {
namespace {

using testing::ElementsAre;
using enum CValueListCtrl::Column;

class PresetDynamicTextTest : public WindowTest
{
protected:
    void Open()
    {
        dialog = std::make_unique<CPresetDynamicTextDlg>(document);
        ShowWindow(*dialog);
    }

    void Pick(const QString& name, const QString& entry)
    {
        Choose(Find<QComboBox>(*dialog, name), entry);
    }

    CValueListCtrl& List() { return Find<CValueListCtrl>(*dialog, "valueList"); }

    TextPresets InFile() const
    {
        Device device = SampleDevice();
        ReadPresetFiles(files, device);
        return device.m_presetDynamicTexts;
    }

    std::unique_ptr<CPresetDynamicTextDlg> dialog;
};

TEST_F(PresetDynamicTextTest, EachAddressKeepsItsOwnTextsAndMode)
{
    Open();
    // Row 1 already stands for the value 1, so the text alone is enough.
    TypeInCell(List(), 1, kContent, "on");
    Pick("type", "Word Element");
    Pick("element", "D7");
    Pick("mode", "SIGNED");
    // A value without a text isn't kept: the 9 is gone when D7 comes back, and the third row has
    // moved up to the first.
    TypeInCell(List(), 0, kValue, "9");
    TypeInCell(List(), 2, kValue, "-1");
    TypeInCell(List(), 2, kContent, "fault");
    // The -1 is held in 16 bits, so it reads FFFF in hexadecimal.
    Pick("mode", "HEX");
    Pick("element", "D8");
    EXPECT_EQ(Find<QComboBox>(*dialog, "mode").currentText(), "UNSIGNED");
    EXPECT_EQ(CellText(List(), 2, kContent), "");
    Pick("element", "D7");
    EXPECT_EQ(CellText(List(), 0, kValue), "FFFF");
    Click(*dialog, QDialogButtonBox::Ok);

    // D8 was visited but given no text, so it has no entry.
    const TextPresets expected{{"M", 0, 0, NumberFormat::Unsigned, {{1, "on"}}},
                               {"D", 7, 0, NumberFormat::Hex, {{0xFFFF, "fault"}}}};
    EXPECT_EQ(document.GetDevice().m_presetDynamicTexts, expected);
    EXPECT_EQ(InFile(), expected);
    EXPECT_TRUE(document.IsModified());
}

TEST_F(PresetDynamicTextTest, CancelAndAnUntouchedListKeepNothing)
{
    Open();
    TypeInCell(List(), 0, kContent, "off");
    Click(*dialog, QDialogButtonBox::Cancel);
    Open();
    // A mode by itself is no preset: OK closes without changing the document or making the folder.
    Pick("mode", "HEX");
    Click(*dialog, QDialogButtonBox::Ok);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(document.IsModified());
    EXPECT_FALSE(files.GetFolder().exists("PreSetDText"));
}

TEST_F(PresetDynamicTextTest, StaysOpenWithoutAnElementOrWhenTheFileCannotBeWritten)
{
    Project project = SampleProject();
    project.m_device.m_addressGroups.SetGroup(4, {"Empty", ElementWidth::Bit});
    document.NewProject(project);
    // A plain file takes the name of the folder, so the texts can't be written.
    ASSERT_TRUE(QFile(folder.filePath("PreSetDText")).open(QFile::WriteOnly));
    Open();
    TypeInCell(List(), 0, kContent, "off");
    Click(*dialog, QDialogButtonBox::Ok);
    EXPECT_EQ(user.TakeMessages().size(), 1);

    Pick("group", "Empty");
    Click(*dialog, QDialogButtonBox::Ok);
    EXPECT_THAT(user.TakeMessages(), ElementsAre("Group Name or Element Name is empty!"));
    EXPECT_TRUE(dialog->isVisible());
    // The text that couldn't be written hasn't got into the document either.
    EXPECT_EQ(document.GetDevice(), project.m_device);
}

} // namespace
} // namespace pelmo::test
