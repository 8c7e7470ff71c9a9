/*
 * Decodes and encodes project files that are put together from named pieces of hex text.
 * ProjectBytes holds the pieces, Join makes the file of them, and Decode adds the address list
 * that a file may lack; a test replaces the pieces it is about and keeps the rest. The tests cover
 * these rules: an unedited project is written back byte for byte, fields that an older version
 * lacks get defaults, cut or impossible data gives an error, and a value too large for its field
 * is named in the message instead of being shortened.
 */
#include "core/model/element/bitmap_element.h"
#include "core/model/element/chart_element.h"
#include "core/model/element/function_key_element.h"
#include "core/model/element/light_element.h"
#include "core/model/element/register_element.h"
#include "core/model/element/text_element.h"
#include "core/model/project_file.h"
#include "core/support/messages.h"
#include "support/core/project_bytes.h"

#include <gmock/gmock.h>

namespace pelmo::test {

using enum ElementWidth;
using testing::HasSubstr;

namespace {

DecodedProject Decode(ByteView bytes)
{
    // The callback takes the place of the device's list on disk and returns the same list for any
    // device name. Files without a copy of their own, such as those below version 10, get their
    // element names from it.
    return DecodeProject(bytes, [](const BareName&) { return ProjectBytes().list; });
}

Project Read(const ProjectBytes& file)
{
    return Decode(file.Join()).project;
}

// Returns a copy, so the element outlives a project that is a temporary, as in
// ElementOf(Read(file)). If the element has another type, the reference cast throws std::bad_cast;
// an index past the end makes at() throw.
template <class Element>
Element ElementOf(const Project& project, std::size_t index = 0)
{
    return dynamic_cast<const Element&>(*project.m_screens[0].elements.at(index));
}

// Empties the pieces that a file of the given version does not have. The conditions add up:
// version 4 loses the list, its flag and the timing, version 3 also com1 and the copy registers,
// and version 2 also the encrypt piece.
ProjectBytes OfVersion(int version)
{
    ProjectBytes file;
    // The version is a text with its length in front: 01 before '9', 02 before '11'.
    file.version = (version < 10 ? "01 '" : "02 '") + std::to_string(version) + "'";
    file.trailer = "";
    if (version < 10) {
        file.list.reset();
        file.embedFlag = "";
    }
    if (version < 5)
        file.timing = "";
    if (version < 4)
        file.com1 = file.copyRegisters = "";
    if (version < 3)
        file.encrypt = "";
    return file;
}

} // namespace

TEST(ProjectFile, ReadsEveryElementField)
{
    const Project project = Read(FullProjectBytes());
    const ScreenRecord& screen = project.m_screens[0];
    // Numbers such as 0x0102 have two different bytes, so a swapped byte order would show up as
    // 0x0201.
    EXPECT_EQ(std::tie(screen.description, screen.number, screen.upScreen, screen.downScreen),
              std::tuple("Main", 7, 0x0102, 0x0304));
    EXPECT_EQ(screen.port, Port::Com1);

    const auto key = ElementOf<CFunctionKeyElement>(project, 0);
    // At 192 by 64 one view pixel is one panel dot, so the rectangle is the key's position 1, 2
    // plus its size of 32 by 16.
    EXPECT_EQ(key.GetViewRect({192, 64}), (Rect{1, 2, 33, 18}));
    EXPECT_EQ(std::tuple(key.GetKey(), key.GetStationId(), key.m_number),
              std::tuple(PanelKeyCode::Up, 5, 0x0102));
    EXPECT_TRUE(key.IsReverse() && !key.IsDouble() && key.IsHand() && !key.IsHide());
    // The members are compared in the order of their declaration. 0xFFFFFFFB is -5, widened to 32
    // bits with its sign.
    EXPECT_EQ(key.m_function, (KeyFunction{FunctionKind::Increase,
                                           CoilAction::SetOff,
                                           {Word, "D", "D258"},
                                           2,
                                           NumberFormat::Signed,
                                           0x1234,
                                           0x12345678,
                                           5,
                                           0xFFFFFFFB,
                                           {true, 1}}));

    const auto light = ElementOf<CLightElement>(project, 1);
    EXPECT_EQ(light.m_binding, (DeviceBinding{Bit, "B", "B3"}));
    EXPECT_EQ(std::tuple(light.GetShape(), light.GetLogic(), light.IsDouble()),
              std::tuple(LampShape::Square, LampLogic::Positive, false));

    const auto field = ElementOf<CRegisterElement>(project, 2);
    // The field is signed, so its negative limits are widened with their sign: 0xFFFFFFFB is -5
    // and 0xFFFFFFCE is -50.
    EXPECT_EQ(field.m_limits, (RegisterLimits{100, 0xFFFFFFFB, 1000, 0xFFFFFFCE}));
    EXPECT_EQ(std::tuple(field.m_inputDigits, field.m_pointDigits, field.GetText()),
              std::tuple(4, 2, "-23.45"));
    EXPECT_EQ(field.m_access, (AccessLevel{true, 1}));
    EXPECT_EQ(field.GetIndentManner(), IndentManner::Left);
    EXPECT_TRUE(field.IsSigned() && field.IsReverse() && field.HasProjectScaling() &&
                field.IsSettable() && !field.IsDouble());
    const auto wide = ElementOf<CRegisterElement>(project, 3);
    EXPECT_EQ(wide.m_limits, (RegisterLimits{0x11223344, 1, 3, 2}));
    EXPECT_TRUE(wide.IsHex() && wide.IsDouble());

    // The text is compared as raw bytes: reading must not convert B0 E6 to another encoding.
    EXPECT_EQ(ElementOf<CTextElement>(project, 4).GetText(), Hex("B0E6 'ab'"));
    EXPECT_TRUE(ElementOf<CTextElement>(project, 4).IsReverse());
    const auto text = ElementOf<CTextElement>(project, 5);
    EXPECT_EQ(text.m_binding, (DeviceBinding{Word, "D", "D259"}));
    EXPECT_EQ(text.m_items, (std::vector<DynamicTextItem>{{"low", 0xFFFF}, {"", 0x0102}}));
    EXPECT_EQ(text.GetNumberFormat(), NumberFormat::Signed);

    const auto bar = ElementOf<CChartElement>(project, 6);
    // 0xFFFFFF9C is -100, so the bar runs from -100 to 100.
    EXPECT_EQ(std::tuple(bar.GetDirection(), bar.m_zeroValue, bar.m_fullValue, bar.m_number),
              std::tuple(BarDirection::Rightwards, 0xFFFFFF9C, 100U, 261));
    const auto graph = ElementOf<CChartElement>(project, 7);
    EXPECT_EQ(graph.GetNumberType(), (NumberType{NumberFormat::Hex, true}));
    // 0x20000 does not fit into 16 bits, so this also shows that a double-width graph keeps its
    // upper half.
    EXPECT_EQ(std::tuple(graph.m_points, graph.m_timingInterval, graph.m_fullValue),
              std::tuple(9, 300, 0x20000U));
    EXPECT_EQ(ElementOf<CBitmapElement>(project, 8).GetSize(), (Size{4, 3}));
}

TEST(ProjectFile, ReadsEveryTable)
{
    const Project project = Read(FullProjectBytes());
    EXPECT_EQ(project.m_curScreen, 65535);
    EXPECT_EQ(project.m_alarmSections[0],
              (AlarmSection{2, Port::Com1, "M", 1, {{"M18", "Hot"}, {"M19", ""}}}));
    EXPECT_EQ(project.m_alarmSections[1],
              (AlarmSection{1, Port::Rs485, "B", 1, {{"B15", "a"}, {"B16", "b"}}}))
        << "bit 15 is followed by bit 0 of the next register";
    const auto blocks = BuildAlarmBlocks(project.m_alarmSections, project.GetAddressList());
    ASSERT_EQ(blocks.size(), 2U);
    // 0x1F is 31 = 1 * 16 + 15, so the low four bits of the address are the bit number, here 15,
    // and the following alarm falls into the next register.
    EXPECT_EQ(std::tie(blocks[1].startAddress, blocks[1].bit), std::tuple(0x1F, 15));

    EXPECT_EQ(project.m_chiefButtons[0], (ChiefButtonEntry{PanelKeyCode::Up,
                                                           7,
                                                           Port::Com1,
                                                           {FunctionKind::Increase,
                                                            CoilAction::Reverse,
                                                            {Word, "D", "D258"},
                                                            1,
                                                            NumberFormat::Signed,
                                                            0x0102,
                                                            0xFFFFFFFB,
                                                            2,
                                                            100,
                                                            {true, 1}}}));
    EXPECT_EQ(project.m_chiefButtons[1].function.kind, FunctionKind::Coil);
    // A password is a text of digits with its leading zeros kept, so 42 is read as "0042".
    EXPECT_EQ(project.m_passwords, (std::vector<PasswordEntry>{{0, 1, "0042"}, {5, 2, "9999"}}));
    EXPECT_EQ(
        project.m_copyRegisters,
        (std::vector<CopyRegisterSource>{
            {2, 3, Port::Com1, {Word, "D", "D258"}, 2, {{4, Port::Rs485, {Word, "D", "D0"}}}}}));
    EXPECT_EQ(project.m_rs485, (SerialParameters{9600, Parity::Even, 7, 2}));
    EXPECT_EQ(project.m_com1, (SerialParameters{115200, Parity::Odd, 8, 1}));
    EXPECT_EQ(project.m_defaultPort, Port::Com1);
    EXPECT_EQ(project.m_settings, (PanelSystemSettings{8,
                                                       false,
                                                       true,
                                                       0x0102,
                                                       7,
                                                       true,
                                                       50,
                                                       1000,
                                                       true,
                                                       true,
                                                       true,
                                                       9,
                                                       Port::Com1,
                                                       {Word, "D", "D258"}}));
}

TEST(ProjectFile, ComesOutIdenticalWhenUnedited)
{
    ProjectBytes unbound;
    unbound.options = "80";
    // The first two elements carry 00FF 00 FF where a bound one has its address and group. That is
    // how an element without a binding is stored.
    unbound.elements = {
        "01  00 00 10 10 00FF 00 FF  06 01 00  0100",
        "03  01 00 00 18 10 01 00 00FF FF 00 00 80  0100",
        // A screen jump, and below an idle alternation register, whose addresses name nothing
        "00  00 00 7777 00 09  00 01 00 02 00 00 00 0100 01 00000000 10 10 00 01 01000000 00000000"
        "0100"};
    unbound.alternationRegister = "7777 09";
    unbound.copyRegisters = "01  00 01 01 00 FF00 FF 00";
    unbound.alarms = "01 00  FF00 02 01 00 FF FF 00 04 'lost'";

    for (const ProjectBytes& file : {ProjectBytes(), FullProjectBytes(), unbound}) {
        const auto [project, list, embedded, listWhole] = Decode(file.Join());
        // Reading must hand back the embedded list as it stands, even if elements in the file
        // point to addresses that the list does not name.
        EXPECT_EQ(list, file.list) << "nothing is made up";
        EXPECT_TRUE(listWhole);
        // What was just decoded must encode to the same bytes. That holds for addresses without a
        // name too: 7777 has to come out as 7777, so reading cannot simply drop it.
        EXPECT_EQ(EncodeProject(project, *list), file.Join());
    }
    // The light without an address has the width of its kind and empty names, not a name made up
    // from 00FF.
    EXPECT_EQ(ElementOf<CLightElement>(Read(unbound)).m_binding, DeviceBinding{Bit});
}

TEST(ProjectFile, StoresAMissingElementAsUnbound)
{
    ProjectBytes file;
    file.elements = {"01  00 00 10 10 0012 00 00  06 01 00  0100"};
    Project project = Read(file);
    // The list has no element of this name, so no address can be found for it. 0012 00 00 is
    // therefore written as 00FF 00 FF, the form for an unbound light, and the other bytes stay the
    // same.
    project.m_screens[0].elements[0]->GetMutableBinding()->elementName = "gone";

    file.elements = {"01  00 00 10 10 00FF 00 FF  06 01 00  0100"};
    EXPECT_EQ(EncodeProject(project, *file.list), file.Join());
}

TEST(ProjectFile, AnAlarmSectionNamesItsEmptyRowInAGroupOldOrNew)
{
    // Two alarms at 0x30, in a group of the list and in one that it lacks
    const struct
    {
        const char* groupByte;
        std::size_t groupIndex;
        const char* groupName;
        std::size_t startIndex;
    } cases[] = {{"00", 0, "M", 4}, {"09", 9, "BIT9", 0}};
    for (const auto& [groupByte, groupIndex, groupName, startIndex] : cases) {
        ProjectBytes file;
        // 3000 is the address 0x30, low byte first. Group byte 00 selects M, whose four elements
        // put the new names at index 4. Group 09 is not in the list, so BIT9 is added and its
        // names start at index 0.
        file.alarms = std::string("01 00  3000 03 01 00 01") + groupByte + "00 01 'x' 01 'y'";
        const auto [project, list, embedded, listWhole] = Decode(file.Join());

        EXPECT_EQ(
            project.m_alarmSections.at(0),
            (AlarmSection{1, Port::Rs485, groupName, startIndex, {{"B30", "x"}, {"B31", "y"}}}));
        const ElementGroup& group = project.GetAddressList().Groups().at(groupIndex);
        // The range from the start index to the end of the group holds a name for each of the two
        // alarms and one more, B32, for the empty row after them.
        EXPECT_EQ(std::vector(group.items.begin() + static_cast<std::ptrdiff_t>(startIndex),
                              group.items.end()),
                  (std::vector<AddressElement>{{"B30", 0x30}, {"B31", 0x31}, {"B32", 0x32}}))
            << groupName;
        EXPECT_TRUE(list.has_value()) << "the made-up names are saved with the device";
    }
}

TEST(ProjectFile, ReadsWhatEachOlderVersionHolds)
{
    for (int version = 1; version <= 11; ++version) {
        SCOPED_TRACE(version);
        // Gives the bytes of a field from the version that brought it in, and before that nothing
        // or the older form.
        const auto since = [&](int first, const char* present, const char* absent = "") {
            return std::string(version >= first ? present : absent);
        };
        ProjectBytes file = OfVersion(version);
        // The second element is the lone kind byte 09. It yields no element, which is why one is
        // expected below, not two.
        file.elements = {"03  01 00 00 18 10 01 00 0012 00 00 01" + since(6, "00") +
                             "0001 02 'on' 00" + since(9, "0500"),
                         "09"};
        // Version 1 has the jump screen in one byte, 09, and no port. From version 2 on it is
        // 0900, low byte first, with a port byte behind it. Both forms must give screen 9.
        file.chiefButtons = "01  00 00 01 01" + since(2, "0900 00", "09") +
                            "10 00 01 0D FF00 00 FF 00  0100 0200 0300";
        file.serial = "004B0000 08 01 10";
        // These bytes are the same in every round, yet the two settings checked at the end of the
        // loop are expected to be on from version 7 only.
        file.protection = "03 01";
        file.encrypt = since(3, "01");
        file.com1 = since(4, "80250000 08 01 10");
        // The overtime has its high byte first: 0064 is 100, while the other order would give
        // 25600. Versions below 5 lack it and are expected to give 300.
        file.timing = since(5, "0A 0064");

        const Project project = Read(file);
        ASSERT_EQ(project.m_screens[0].elements.size(), 1U);
        const auto text = ElementOf<CTextElement>(project);
        EXPECT_EQ(std::tie(text.m_binding.elementName, text.m_items.at(0).content),
                  std::tuple("M18", "on"));
        EXPECT_EQ(text.m_number, version >= 9 ? 5 : 0);
        const ChiefButtonEntry& button = project.m_chiefButtons.at(0);
        EXPECT_EQ(std::tie(button.key, button.function.jumpScreen, button.function.limitValue),
                  std::tuple(PanelKeyCode::Esc, 9, 3U));
        EXPECT_EQ(button.port, version >= 2 ? Port::Rs485 : Port::Com1);
        EXPECT_EQ(project.m_settings.m_encryptProject, version >= 3);
        // 80250000 is 0x2580 = 9600, low byte first. Versions below 4 do not have this piece, and
        // 19200 is expected for them.
        EXPECT_EQ(project.m_com1.baud, version >= 4 ? 9600U : 19200U);
        EXPECT_EQ(project.m_settings.m_overtimeMs, version >= 5 ? 100 : 300);
        EXPECT_EQ(project.m_settings.m_showScreenOnProtect, version >= 7);
        EXPECT_EQ(project.m_settings.m_backlightOff, version >= 7);
    }
    EXPECT_EQ(ErrorOf([] { Read(OfVersion(12)); }), msg::kVersionTooLow);
}

TEST(ProjectFile, ReadsPicturesAtEveryDepth)
{
    Picture expected({2, 2});
    expected.SetBlack(0, 0, true);
    expected.SetBlack(1, 1, true);
    // At one bit per dot a 0 is black and the highest bit is the leftmost dot: 40 leaves dot 0
    // clear, 80 leaves dot 1 clear, and a row is filled up to two bytes. At 32 bits the fourth
    // byte does not count: 000000FF is black and FFFFFF00 is white.
    const std::pair<std::string, std::string> depths[] = {
        {"01", "40 00  80 00"},
        {"08", "00 FF  FF 00"},
        {"10", "0000 FFFF  FFFF 0000"},
        {"18", "000000 FFFFFF  FFFFFF 000000"},
        {"20", "000000FF FFFFFFFF  FFFFFF00 00000000"}};
    ProjectBytes file;
    for (const auto& [depth, pixels] : depths) {
        file.elements = {"05  00 00 02 02" + depth + "02 01 00 02 00 CD" + pixels + "0100"};
        EXPECT_EQ(ElementOf<CBitmapElement>(Read(file)).m_picture, expected) << depth;
    }

    // These are the stored row lengths at one bit per dot. 0x18 = 24 dots would fit into 3 bytes
    // but take 4, 0x11 = 17 dots take 4 and 9 dots take 2; a width of 0x20 = 32 stands apart with
    // 32 bytes. The number 9 lies behind the pixels, so it is read correctly only if the row
    // length was right.
    for (const auto& [width, rowBytes] : {std::pair("20", 32), {"18", 4}, {"11", 4}, {"09", 2}}) {
        file.elements = {std::string("05  00 00 02 02 01 01 01 00") + width + "00 00" +
                         std::string(2 * rowBytes, 'F') + "0900"};
        EXPECT_EQ(ElementOf<CBitmapElement>(Read(file)).m_number, 9) << width;
    }
}

TEST(ProjectFile, CutAnywhereGivesAnErrorOrTheWholeProject)
{
    const Bytes bytes = FullProjectBytes().Join();
    // The last ten bytes are the trailer, which the reader can do without. A cut at any earlier
    // place must give the data error; a cut right before the trailer or inside it must still give
    // the full project.
    const std::size_t trailer = bytes.size() - 10;
    for (std::size_t size = 0; size < trailer; ++size)
        ASSERT_EQ(ErrorOf([&] { Decode(bytes.substr(0, size)); }), msg::kProjectDataError) << size;
    for (std::size_t size = trailer; size < bytes.size(); ++size)
        EXPECT_EQ(Decode(bytes.substr(0, size)).project, Decode(bytes).project);
}

TEST(ProjectFile, RefusesImpossibleValues)
{
    // Each entry names a piece by member pointer and the text to put in its place. The device name
    // becomes part of a file path, so it is refused with either kind of separator.
    const std::pair<std::string ProjectBytes::*, const char*> pieces[] = {
        {&ProjectBytes::version, "02 'ab'"},
        {&ProjectBytes::device, "03  04 '../x'"},
        {&ProjectBytes::device, "03  04 '..\\x'"},
        {&ProjectBytes::screenCount, "0101"},
        {&ProjectBytes::moreScreens, "0000 00  0700 0700 0700 00 00"},
        {&ProjectBytes::screenNumbers, "0100 0100 0800"},
        {&ProjectBytes::alarms, "01 00  FF00 00 01 00 01 FF 00"},
        {&ProjectBytes::alarms, "01 01  FF00 01 01 00 01 FF 00"},
        {&ProjectBytes::chiefButtons,
         "01 14 00 01 01 0100 00 10 00 01 00 FF00 00 FF 00 000000000000"},
        {&ProjectBytes::chiefButtons,
         "01 00 00 01 01 0100 00 10 00 01 18 FF00 00 FF 00 000000000000"},
        {&ProjectBytes::passwords, "01  00 04 0000"},
        {&ProjectBytes::protection, "00 09"},
        {&ProjectBytes::copyRegisters, "01  03 01 01 00 FF00 FF 00"},
    };
    for (const auto& [piece, text] : pieces) {
        ProjectBytes file = FullProjectBytes();
        // Has to come before the replacement below, which sets this same piece to 0800 in one of
        // the cases.
        file.screenNumbers = "0100 0100 0700";
        file.*piece = text;
        EXPECT_EQ(ErrorOf([&] { Read(file); }), msg::kProjectDataError) << text;
    }

    // The common end of the three key records below. Apart from this tail they differ in where a
    // single byte is changed: 18, 05 and 05 again, each in another place.
    const std::string keyEnd = "00 0100 01 00000000 10 10 00 01 01000000 00000000 0100";
    // The pictures fail for their headers: the first has a width of 0xC1 = 193, and the second has
    // depth 04, which is not among the five depths read above.
    for (const std::string& element : {
             "00  00 00 0000 00 00  00 01 00 00 00 18" + keyEnd,
             "00  00 00 0000 00 00  00 01 00 05 00 00" + keyEnd,
             "00  00 00 0000 00 00  00 01 05 00 00 00" + keyEnd,
             std::string("03  02 00 00 20 10 00 0000 00 0100"),
             "05  00 00 02 02 08 01 01 00 C1 00 00" + std::string(2 * 193, '0') + "0100",
             std::string("05  00 00 02 02 04 01 01 00 02 00 00  00 0100"),
         }) {
        ProjectBytes file;
        file.elements = {element};
        EXPECT_EQ(ErrorOf([&] { Read(file); }), msg::kProjectDataError) << element;
    }
}

TEST(ProjectFile, OpensWithAnOverlongPassword)
{
    ProjectBytes file;
    // FFFF is 65535, a digit longer than the four-digit passwords above. The file must still open
    // and keep all five digits.
    file.passwords = "01  00 01 FFFF";
    EXPECT_EQ(Read(file).m_passwords.at(0).password, "65535");
}

TEST(ProjectFile, NamesAValueThatDoesNotFitInsteadOfCuttingIt)
{
    const auto errorOf = [](const ElementList& elements) {
        Project project = SampleProject();
        // 0x10000 is the first address that does not fit into 16 bits. It is in the list for all
        // the cases, but leads to an error just where an element is bound to it.
        project.m_device.m_addressGroups.InsertElement(0, 0, {"far", 0x10000});
        project.m_screens[0].elements = elements;
        return ErrorOf([&] { EncodeProject(project, ""); });
    };
    CLightElement light;
    // The number of elements has to fit into one byte, so 255 is the highest that passes and 256
    // is reported with its screen.
    EXPECT_EQ(errorOf(ElementList(255, light)), "no error");
    EXPECT_THAT(errorOf(ElementList(256, light)),
                HasSubstr("number of elements (screen 1) is 256"));
    light.m_binding = {Bit, "M", "far"};
    EXPECT_THAT(errorOf({light}), HasSubstr("address of far"));
    // The light is still bound to "far", so two of its values do not fit. The message names the
    // coordinate, which means that the position is checked before the address.
    light.SetPosition({-1, 0});
    EXPECT_THAT(errorOf({light}), HasSubstr("X coordinate"));
    CRegisterElement field;
    // One more than 65535, the highest limit that a field of single width can store.
    field.m_limits.upper = 65536;
    EXPECT_THAT(errorOf({field}), HasSubstr("limit"));
}

} // namespace pelmo::test
