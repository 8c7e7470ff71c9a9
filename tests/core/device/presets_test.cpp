/*
 * Pins the byte layout of a device's two preset files and checks that reading gives back what was
 * written. Encoding and decoding are also tried without a store, on long, cut and overstated data.
 */
#include "core/device/device_files.h"
#include "core/support/messages.h"
#include "support/core/memory_files.h"
#include "support/core/samples.h"

#include <gtest/gtest.h>

namespace pelmo::test {

TEST(PresetFiles, AreWrittenAndReadByteForByte)
{
    Device device = SampleDevice();
    device.m_presetRegisters = {
        {PresetMode::Digits, "D", 0x0102, 1, NumberFormat::Unsigned, 4, 1},
        {PresetMode::Limits, "D", 3, 2, NumberFormat::Signed, 5, 0, {1, 0xFFFFFFFB, 3, 4}},
        {PresetMode::DigitsAndLimits, "DD", 4, 1, NumberFormat::Hex, 8, 0, {5, 6, 7, 8}}};
    device.m_presetDynamicTexts = {
        {"B", 0x0164, 3, NumberFormat::Signed, {{0xFFFB, "on"}, {1, ""}}}};

    MemoryFiles files;
    WritePresetRegisterFile(files, device.m_deviceName, device.m_presetRegisters);
    WritePresetDynamicTextFile(files, device.m_deviceName, device.m_presetDynamicTexts);
    // A count of records comes first, then per record the mode, the length and text of the group
    // name, the address, register count and number format. Digits follow unless the mode is
    // Limits, and four 32-bit limits unless it is Digits.
    EXPECT_EQ(files.contents["PreSetReg/PlcPreSetReg.psd"],
              Hex("0003  00 01 'D' 0102 01 01 04 01"
                  "01 01 'D' 0003 02 02 00000001 FFFFFFFB 00000003 00000004"
                  "02 02 'DD' 0004 01 00 08 00 00000005 00000006 00000007 00000008"));
    EXPECT_EQ(files.contents["PreSetDText/PlcPreSetDText.psd"],
              Hex("0001  01 'B' 0164 03 02 02  FFFB 02 'on'  0001 00"));

    Device read = SampleDevice();
    ReadPresetFiles(files, read);
    EXPECT_EQ(read, device);

    // The presets read above are still in the device, so this also shows that reading clears them
    // when there are no files.
    ReadPresetFiles(MemoryFiles(), read);
    EXPECT_EQ(read, SampleDevice()) << "a device without files has no presets";
    EXPECT_EQ(EncodePresetRegisters({}), "");

    files.readOnly = true;
    EXPECT_EQ(ErrorOf([&] { WritePresetRegisterFile(files, device.m_deviceName, {}); }),
              msg::kSaveOrOpenFileError);
}

TEST(PresetFiles, AreReadToAnyLengthButNeverPastTheirEndOrFiftyPairs)
{
    const std::vector many(2000, PresetRegister{.groupName = "D"});
    Bytes bytes = EncodePresetRegisters(many);
    EXPECT_EQ(DecodePresetRegisters(bytes), many);
    // The count still says 2000, but the last record has lost a byte and is dropped whole.
    bytes.pop_back();
    EXPECT_EQ(DecodePresetRegisters(bytes).size(), 1999U);

    // FFFF promises far more records than follow, so reading has to stop at the end of the data.
    // 3C announces 60 pairs: 50 are kept, and the other ten must still be stepped over or the
    // record E would not be found.
    bytes = Hex("FFFF  01 'D' 0000 00 3C 01");
    for (int pair = 0; pair < 60; ++pair)
        bytes += Hex("0001 01 'x'");
    const auto texts = DecodePresetDynamicTexts(bytes + Hex("01 'E' 0000 00 00 01"));
    ASSERT_EQ(texts.size(), 2U);
    EXPECT_EQ(texts[0].pairs.size(), 50U);
    EXPECT_EQ(texts[1].groupName, "E");
}

} // namespace pelmo::test
