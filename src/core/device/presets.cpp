/*
 * Converts the two kinds of preset to and from their files: a two-byte count, high byte first,
 * then the records back to back. DecodeRecords and EncodeRecords handle the count and the loop and
 * are given the function for a single record. A record does not store its total size, so each
 * decode function must read the same fields in the same order as its encode counterpart, or all
 * later records would shift.
 */
#include "core/device/presets.h"

#include "core/support/error.h"

namespace pelmo {

namespace {

constexpr ByteOrder kOrder = ByteOrder::HighFirst;
// Limits are stored in the wide unsigned form whatever the register's own format and count.
constexpr NumberType kLimitType{NumberFormat::Unsigned, true};

template <class Record>
std::vector<Record> DecodeRecords(ByteView bytes, Record (*decode)(ByteReader&))
{
    // Declared outside the try block so that the records decoded before an error are still
    // returned.
    std::vector<Record> records;
    try {
        ByteReader in(bytes);
        for (int count = in.U16(kOrder); count > 0; --count)
            records.push_back(decode(in));
    } catch (const Error&) {
        // Presets are a convenience: a damaged file must not keep a project from opening.
    }
    return records;
}

template <class Record>
Bytes EncodeRecords(const std::vector<Record>& records, void (*encode)(ByteWriter&, const Record&))
{
    // An empty list is an empty file, without the count.
    if (records.empty())
        return {};
    ByteWriter out;
    out.U16(std::ssize(records), kOrder, "number of presets");
    for (const Record& record : records) {
        out.SetPlace("preset in " + record.groupName);
        encode(out, record);
    }
    return out.Finish();
}

PresetRegister DecodeRegister(ByteReader& in)
{
    PresetRegister preset;
    // The cast lets unknown modes through. A mode of 7 has neither digits nor limits, so decoding
    // goes on without those fields.
    preset.applyMode = static_cast<PresetMode>(in.U8());
    preset.groupName = in.CountedText();
    preset.address = in.U16(kOrder);
    preset.registerCount = in.U8();
    preset.numberFormat = in.UpTo(NumberFormat::Signed);
    // The mode read above decides which fields follow. Those left out keep the defaults of
    // PresetRegister, such as 5 input digits.
    if (preset.HasDigits()) {
        preset.inputDigits = in.U8();
        preset.pointDigits = in.U8();
    }
    if (preset.HasLimits())
        preset.limits = RegisterLimits::Decode(in, kLimitType);
    return preset;
}

void EncodeRegister(ByteWriter& out, const PresetRegister& preset)
{
    out.Code(preset.applyMode);
    out.CountedText(preset.groupName, "length of the group name");
    out.U16(preset.address, kOrder, "address");
    out.U8(preset.registerCount, "register count");
    out.Code(preset.numberFormat);
    if (preset.HasDigits()) {
        out.U8(preset.inputDigits, "number of input digits");
        out.U8(preset.pointDigits, "number of point digits");
    }
    if (preset.HasLimits())
        preset.limits.Encode(out, kLimitType);
}

PresetDynamicTextRecord DecodeDynamicText(ByteReader& in)
{
    PresetDynamicTextRecord preset;
    preset.groupName = in.CountedText();
    preset.address = in.U16(kOrder);
    preset.bit = in.U8();
    const int pairCount = in.U8();
    preset.mode = in.UpTo(NumberFormat::Signed);
    for (int i = 0; i < pairCount; ++i) {
        // Braces evaluate from left to right, so the value is read before its text, as the file
        // has them.
        PresetTextPair pair{static_cast<std::uint16_t>(in.U16(kOrder)), in.CountedText()};
        // Surplus pairs are read but dropped, so that the next record starts at the right byte: of
        // 60 pairs the first 50 stay.
        if (preset.pairs.size() < PresetDynamicTextRecord::kMaxPairs)
            preset.pairs.push_back(std::move(pair));
    }
    return preset;
}

void EncodeDynamicText(ByteWriter& out, const PresetDynamicTextRecord& preset)
{
    out.CountedText(preset.groupName, "length of the group name");
    out.U16(preset.address, kOrder, "address");
    out.U8(preset.bit, "bit number");
    out.Count(preset.pairs.size(), PresetDynamicTextRecord::kMaxPairs, "number of texts");
    out.Code(preset.mode);
    for (const PresetTextPair& pair : preset.pairs) {
        out.Number(pair.value, 2, kOrder);
        out.CountedText(pair.text, "length of a text");
    }
}

} // namespace

RegisterLimits RegisterLimits::Decode(ByteReader& in, NumberType type)
{
    // The four reads fill the members by position and rely on the left-to-right order of braces.
    // Reordering the members of RegisterLimits would swap limits without a compile error.
    return {in.Value(type, kOrder), in.Value(type, kOrder), in.Value(type, kOrder),
            in.Value(type, kOrder)};
}

void RegisterLimits::Encode(ByteWriter& out, NumberType type) const
{
    for (const std::uint32_t limit : {upper, lower, projectUpper, projectLower})
        out.Value(limit, type, kOrder, "limit");
}

std::vector<PresetRegister> DecodePresetRegisters(ByteView bytes)
{
    return DecodeRecords(bytes, DecodeRegister);
}

std::vector<PresetDynamicTextRecord> DecodePresetDynamicTexts(ByteView bytes)
{
    return DecodeRecords(bytes, DecodeDynamicText);
}

Bytes EncodePresetRegisters(const std::vector<PresetRegister>& presets)
{
    return EncodeRecords(presets, EncodeRegister);
}

Bytes EncodePresetDynamicTexts(const std::vector<PresetDynamicTextRecord>& presets)
{
    return EncodeRecords(presets, EncodeDynamicText);
}

} // namespace pelmo
