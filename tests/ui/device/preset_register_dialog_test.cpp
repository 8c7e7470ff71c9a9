/*
 * Checks the dialog that presets the number format, digits and limits of an address. Leaving an
 * address stores its settings in the document, OK writes them to the file, and Cancel takes them
 * back out. The tests compare the form as one string and the stored presets field by field.
 */
#include "support/ui/window_test.h"
#include "ui/device/preset_register_dialog.h"

#include <QAbstractSpinBox>
#include <QFile>

namespace pelmo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class PresetRegisterDlgTest : public WindowTest
{
protected:
    void Open() { ShowWindow(dialog.emplace(document)); }
    void Pick(const QString& name, const QString& entry)
    {
        Choose(Find<QComboBox>(*dialog, name), entry);
    }
    void Enter(const QString& name, const QString& text) { Type(Find(*dialog, name), text); }

    // The order is mode, registers, digits, digits after the point, lower limit and upper limit.
    QString Shown() const
    {
        QStringList texts{Find<QComboBox>(*dialog, "mode").currentText()};
        for (const char* name :
             {"registerNum", "inputDigit", "pointDigit", "lowerLimit", "upperLimit"})
            texts += Find<QAbstractSpinBox>(*dialog, name).text();
        return texts.join(' ');
    }

    std::vector<PresetRegister> PresetsInFile() const
    {
        Device device = SampleDevice();
        ReadPresetFiles(files, device);
        return device.m_presetRegisters;
    }

    std::optional<CPresetRegisterDlg> dialog;
};

TEST_F(PresetRegisterDlgTest, EachAddressKeepsItsOwnSettingsAndOkWritesThemAll)
{
    Open();
    Pick("mode", "SIGNED");
    Enter("lowerLimit", "-5");
    Pick("element", "D1");
    EXPECT_EQ(Shown(), "UNSIGNED 1 5 0 0 65535");
    // A second register widens the value from 16 to 32 bits, so the digits go from 5 to 10 and the
    // upper limit from 65535 to 4294967295.
    Enter("registerNum", "2");
    Enter("pointDigit", "2");
    EXPECT_EQ(Shown(), "UNSIGNED 2 10 2 0 4294967295");

    Pick("element", "D0");
    EXPECT_EQ(Shown(), "SIGNED 1 5 0 -5 32767") << "not the digits of D1";
    Pick("type", "Dword Element");
    Pick("mode", "HEX");
    Enter("upperLimit", "ff");
    // A double word already fills 32 bits, so the 2 isn't taken and the form stays at 1.
    Enter("registerNum", "2");
    Click(*dialog, QDialogButtonBox::Ok);

    EXPECT_EQ(Shown(), "HEX 1 8 0 0 FF");
    using enum PresetMode;
    // D0 had its limits changed and D1 its digits, and the first field records which. The -5 is
    // stored as 32-bit two's complement: 4294967296 - 5 = 0xFFFFFFFB.
    EXPECT_THAT(
        PresetsInFile(),
        ElementsAre(
            PresetRegister{
                Limits, "D", 0, 1, NumberFormat::Signed, 5, 0, {32767, 0xFFFFFFFB, 32767, 0}},
            PresetRegister{Digits, "D", 1, 2, NumberFormat::Unsigned, 10, 2},
            PresetRegister{
                DigitsAndLimits, "DD", 200, 1, NumberFormat::Hex, 8, 0, {0xFF, 0, 0xFFFFFFFF, 0}}));
    EXPECT_EQ(document.GetDevice().m_presetRegisters, PresetsInFile());
    EXPECT_TRUE(document.IsModified());
}

TEST_F(PresetRegisterDlgTest, AFailedWriteIsReportedAndCancelKeepsNoPreset)
{
    // Opening it creates a plain file under this name, which makes the write fail.
    QFile inTheWay(folder.filePath("PreSetReg"));
    ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
    Open();
    Enter("inputDigit", "3");
    EXPECT_FALSE(document.IsModified());
    // Moving to another address is what stores the settings of the first one.
    Pick("element", "D1");
    EXPECT_TRUE(document.IsModified());
    Click(*dialog, QDialogButtonBox::Ok);
    EXPECT_THAT(user.TakeMessages(), SizeIs(1));

    Click(*dialog, QDialogButtonBox::Cancel);
    EXPECT_THAT(document.GetDevice().m_presetRegisters, IsEmpty());
}

TEST_F(PresetRegisterDlgTest, OkNeedsAnAddress)
{
    // An empty project has no groups: the form still shows its defaults, but there is no address
    // to keep them for.
    document.NewProject({});
    Open();
    EXPECT_EQ(Shown(), "UNSIGNED 1 5 0 0 65535");
    Click(*dialog, QDialogButtonBox::Ok);
    EXPECT_THAT(user.TakeMessages(), ElementsAre("Group Name or Element Name is empty!"));
    EXPECT_TRUE(dialog->isVisible());
}

} // namespace
} // namespace pelmo::test
