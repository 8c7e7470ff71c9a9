/*
 * Turns a project file into a Project and back. Both directions go through the same sequence:
 * version, header, an optional embedded address list, the screens with their elements, then the
 * panel-wide tables. The stream has no index, so each field must be read in the order and width in
 * which it was written, and the version decides which fields are there at all. Decoding settles
 * the address list before the first screen, because elements and tables store addresses that are
 * turned into names through that list. Checks that span several records, such as the current
 * screen and the password levels, come after the tables.
 */
#include "core/model/project_file.h"

#include "core/device/address_list_format.h"
#include "core/model/element/bitmap_element.h"
#include "core/model/element/chart_element.h"
#include "core/model/element/function_key_element.h"
#include "core/model/element/light_element.h"
#include "core/model/element/register_element.h"
#include "core/model/element/text_element.h"
#include "core/model/table_records.h"
#include "core/support/error.h"
#include "core/support/messages.h"

#include <algorithm>

namespace pelmo {

namespace {

constexpr int kWrittenVersion = 11;
constexpr int kFirstVersionWithElementNumbers = 9;
constexpr int kFirstVersionWithAddressList = 10;
constexpr int kMarkerBit = 0;
constexpr int kDwordIntervalBit = 7;
constexpr int kMaxStoredDescriptionBytes = 999;

/// The rest of what comes before the screens.
struct Header
{
    int screenCount = 0;
    int dwordInterval = 1;
    std::optional<Bytes> embeddedList;
};

int ReadProjectVersion(ByteReader& in)
{
    const std::string text = in.CountedText();
    const auto version = DigitsToInt(text, 10);
    // Text that is no number counts as 0 here, so it is turned away together with a version of 0.
    RequireIntact(version.value_or(0) > 0);
    if (*version > kWrittenVersion)
        throw Error(msg::kVersionTooLow);
    return static_cast<int>(*version);
}

void WriteProjectVersion(ByteWriter& out)
{
    out.CountedText(std::to_string(kWrittenVersion), "version");
}

/// The interval of the last double-word group goes to groups that a reader has to make up.
void WriteOptionByte(ByteWriter& out, const Project& project)
{
    // Each double-word group overwrites the result, so the last one decides. Only evenness is
    // kept: an interval of 4 sets the bit and is read back as 2. With the marker flag set too, the
    // byte is 1 + 128 = 129.
    bool evenInterval = false;
    for (const ElementGroup& group : project.GetAddressList().Groups()) {
        if (group.width == ElementWidth::Dword)
            evenInterval = group.interval % 2 == 0;
    }
    out.Code(int{project.m_markerFlag} << kMarkerBit | int{evenInterval} << kDwordIntervalBit);
}

Header DecodeHeader(ByteReader& in, int version, Project& project)
{
    Header header;
    const int options = in.U8();
    project.m_markerFlag = HasBit(options, kMarkerBit);
    header.dwordInterval = HasBit(options, kDwordIntervalBit) ? 2 : 1;
    header.screenCount = in.U16(ByteOrder::LowFirst);
    RequireIntact(header.screenCount > 0 && header.screenCount <= int{kMaxScreens});
    // The length is stored in tens, so 125 is written as 12 and read as 120.
    project.m_device.m_commBufferLength = in.U8() * 10;

    const auto deviceName = BareName::From(in.CountedText());
    RequireIntact(deviceName.has_value());
    project.m_device.m_deviceName = *deviceName;
    // The version has to be tested first: before version 10 there is no flag byte, and reading one
    // would shift everything after it.
    if (version >= kFirstVersionWithAddressList && in.U8() == 1)
        header.embeddedList = Bytes(in.Take(in.U32(ByteOrder::HighFirst)));
    return header;
}

void EncodeHeader(ByteWriter& out, const Project& project, ByteView addressList)
{
    const Device& device = project.m_device;
    WriteProjectVersion(out);
    WriteOptionByte(out, project);
    out.Check(std::ssize(project.m_screens), 1, kMaxScreens, "number of screens");
    out.U16(std::ssize(project.m_screens), ByteOrder::LowFirst, "number of screens");
    // Only a hint for a reader without the address list, which has the exact length.
    out.Code(device.m_commBufferLength / 10);
    out.CountedText(device.m_deviceName.Text(), "length of the device name");
    out.Flags({device.m_embedAddressList});
    // The list follows its flag only when the flag is set; otherwise `addressList` is ignored.
    if (device.m_embedAddressList) {
        out.Check(std::ssize(addressList), 0, 0xFFFFFFFF, "length of the address list");
        out.U32(static_cast<std::uint32_t>(addressList.size()), ByteOrder::HighFirst);
        out.Append(addressList);
    }
}

std::optional<ElementRef> CreateElement(ElementTypeCode code)
{
    switch (code) {
    case ElementTypeCode::FunctionKey:
        return CFunctionKeyElement();
    case ElementTypeCode::Light:
        return CLightElement();
    case ElementTypeCode::Register:
        return CRegisterElement();
    case ElementTypeCode::Text:
        return CTextElement();
    case ElementTypeCode::Chart:
        return CChartElement();
    case ElementTypeCode::Bitmap:
        return CBitmapElement();
    }
    // A code outside the enumeration can reach this point, since the caller casts a raw byte from
    // the file.
    return std::nullopt;
}

ScreenRecord DecodeScreen(RecordReader& in)
{
    ScreenRecord screen;
    const int descriptionLength = in.U16(ByteOrder::HighFirst);
    // The length is high byte first, unlike the screen numbers after it.
    RequireIntact(descriptionLength <= kMaxStoredDescriptionBytes);
    screen.description = in.TerminatedText(descriptionLength);
    screen.number = in.U16(ByteOrder::LowFirst);
    screen.upScreen = in.U16(ByteOrder::LowFirst);
    screen.downScreen = in.U16(ByteOrder::LowFirst);
    const int elementCount = in.U8();
    screen.port = static_cast<Port>(in.U8());

    for (int i = 0; i < elementCount; ++i) {
        // An entry of an unknown type is its code and nothing else.
        auto created = CreateElement(static_cast<ElementTypeCode>(in.U8()));
        if (!created)
            continue;
        // The element joins the screen before it is decoded, so the reference stays valid for the
        // rest of this pass and is renewed for the next element.
        ElementRef& element = screen.elements.emplace_back(std::move(*created));
        element->Decode(in);
        // The number comes after the element's own data. In files before version 9 it is absent,
        // and the element keeps the number it was created with.
        if (in.GetFileVersion() >= kFirstVersionWithElementNumbers)
            element->m_number = in.U16(ByteOrder::LowFirst);
    }
    return screen;
}

void EncodeScreen(RecordWriter& out, const ScreenRecord& screen)
{
    out.SetPlace("screen " + std::to_string(screen.number));
    const auto descriptionLength = std::ssize(screen.description);
    // The field has room for 65535, but DecodeScreen rejects anything above 999, so the stricter
    // limit is applied before writing.
    out.Check(descriptionLength, 0, kMaxStoredDescriptionBytes, "length of the description");
    out.U16(descriptionLength, ByteOrder::HighFirst, "length of the description");
    out.TerminatedText(screen.description);
    out.ScreenNumber(screen.number);
    out.ScreenNumber(screen.upScreen);
    out.ScreenNumber(screen.downScreen);
    out.U8(std::ssize(screen.elements), "number of elements");
    out.Code(screen.port);

    for (const ElementRef& element : screen.elements) {
        out.Code(element->GetTypeCode());
        element->Encode(out);
        out.U16(element->m_number, ByteOrder::LowFirst, "element number");
    }
}

} // namespace

DecodedProject DecodeProject(ByteView bytes, const InstalledList& installedList,
                             const Progress& progress)
{
    Project project;
    Device& device = project.m_device;
    ByteReader head(bytes);
    const int version = ReadProjectVersion(head);
    Header header = DecodeHeader(head, version, project);

    // The project's own copy wins; the installed list is asked for only without one. This is a
    // copy, so header.embeddedList still holds the bytes that are returned at the end.
    const auto list =
        header.embeddedList ? header.embeddedList : installedList(device.m_deviceName);
    bool listWhole = true;
    if (list) {
        ReadAddressListHeader(*list, device);
        DecodedAddressList decoded = DecodeAddressList(*list);
        device.m_addressGroups = std::move(decoded.groups);
        listWhole = decoded.whole;
    } else {
        // Without a list there is no header to name the protocol, so the Modbus one is taken.
        device.m_protocolDll = BareName::From(kModbusProtocolDll).value();
    }

    // The second argument is true when there is no list at all, and names then have to be made up
    // from the addresses met in the records. The interval from the option byte serves the
    // double-word groups among them.
    AddressNames names(device.m_addressGroups, !list, header.dwordInterval);
    RecordReader in(head, version, names);
    // A new project already has a screen number 1, which would count as a duplicate of the file's
    // own screen 1.
    project.m_screens.clear();
    for (int i = 0; i < header.screenCount; ++i) {
        ScreenRecord screen = DecodeScreen(in);
        // The search covers the screens read so far, so a repeated number is rejected before it is
        // added.
        RequireIntact(!project.FindScreen(screen.number));
        project.m_screens.push_back(std::move(screen));
        if (progress)
            progress(i + 1, header.screenCount);
    }
    DecodeTables(in, project);
    // GetCurScreen relies on this. It can't be checked earlier, because the current screen's
    // number is stored in the settings, after the screens.
    RequireIntact(project.FindScreen(project.m_curScreen).has_value());
    // Needs the passwords and chief buttons, which DecodeTables has just read.
    project.ApplyPasswordLevels();

    // Recorded before a rebuilt list can be put in header.embeddedList below, which would make it
    // look as if the file had brought a copy.
    const bool listEmbedded = header.embeddedList.has_value();
    // Names that were made up, and what could be read of a damaged copy of the project's own,
    // are held by nothing but the project, which therefore keeps its list from now on.
    if (names.IsListRebuilt() || (listEmbedded && !listWhole))
        device.m_embedAddressList = true;
    // Must follow the last name lookup and precede the move of the project, since it encodes the
    // groups as they now stand. When part of the list was passed over, the bytes stay as they were
    // read.
    if (names.IsListRebuilt() && listWhole)
        header.embeddedList = EncodeAddressList(device);
    return {std::move(project), std::move(header.embeddedList), listEmbedded, listWhole};
}

Bytes EncodeProject(const Project& project, ByteView addressList, const Progress& progress)
{
    // The writer is given the project's list because the records hold names, which it turns back
    // into stored addresses.
    RecordWriter out(project.GetAddressList());
    EncodeHeader(out, project, addressList);
    int done = 0;
    for (const ScreenRecord& screen : project.m_screens) {
        EncodeScreen(out, screen);
        // The count goes up before the call, so the last report reads total of total.
        if (progress)
            progress(++done, static_cast<int>(project.m_screens.size()));
    }
    EncodeTables(out, project);
    return out.Finish();
}

} // namespace pelmo
