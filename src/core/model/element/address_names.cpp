/*
 * Turns stored numeric addresses into bindings by group and element name, adding names to the
 * address list where it has none. Bind and BindRun look for an existing name with Find and fall
 * back on MakeUp, which first has NameGroup provide a group that can be found by name and then
 * reuses or inserts the element. Every change to the list sets m_addressListRebuilt. In rebuild
 * mode, Bind skips the search and goes by the made-up names.
 */
#include "core/model/element/address_names.h"

namespace pelmo {

namespace {

bool IsNamedAsBit(const StoredAddress& stored, ElementWidth width, NameStyle style)
{
    return stored.inRegister || width == ElementWidth::Bit || style == NameStyle::Light;
}

std::string MadeUpElementName(const StoredAddress& stored, ElementWidth width, NameStyle style,
                              bool inNewGroup)
{
    const std::string address = HexText(stored.address);
    if (stored.inRegister)
        return "B" + address + "-" + HexText(stored.bit);
    if (IsNamedAsBit(stored, width, style))
        return "B" + address;
    if (width == ElementWidth::Dword)
        return "DW" + address;
    // Only a function key in a group that already existed gets the D prefix.
    return (style == NameStyle::FunctionKey && !inNewGroup ? "D" : "W") + address;
}

/// The name itself, or else the first of "name_2", "name_3", ... that will do.
template <class Predicate>
std::string FirstUsable(const std::string& name, Predicate isUsable)
{
    // If W10 is refused, W10_2 is tried next, then W10_3.
    std::string candidate = name;
    for (int suffix = 2; !isUsable(candidate); ++suffix)
        candidate = name + "_" + std::to_string(suffix);
    return candidate;
}

StoredAddress BitAfter(StoredAddress stored, int offset)
{
    // In a register, bits carry over into the next address: bit 14 plus 3 gives bit 1 of the
    // following one. Otherwise each bit has an address of its own, and the bit is 0.
    const int bit = stored.bit + offset;
    stored.address += stored.inRegister ? bit / 16 : offset;
    stored.bit = stored.inRegister ? bit % 16 : 0;
    return stored;
}

} // namespace

AddressNames::AddressNames(AddressList& list, bool rebuild, int dwordInterval)
    : m_list(list),
      m_rebuildAddressNames(rebuild),
      m_addressListRebuilt(rebuild),
      m_dwordInterval(dwordInterval)
{
}

DeviceBinding AddressNames::Bind(const StoredAddress& stored, ElementWidth width, NameStyle style)
{
    if (!stored.IsBound())
        return {width};
    const auto found = m_rebuildAddressNames ? std::nullopt : Find(stored, width);
    return found ? *found : MakeUp(stored, width, style);
}

std::optional<DeviceBinding> AddressNames::Find(const StoredAddress& stored,
                                                ElementWidth width) const
{
    const auto position = m_list.FindElementAt(stored.groupIndex, stored.address, stored.bit);
    // CanBeNamed reads the group by its index, so it comes last, once an element has been found
    // there. A binding refers to its group by name, so an element in a group that its name does
    // not lead to counts as not found.
    if (!stored.IsBound() || !position || !CanBeNamed(stored.groupIndex))
        return std::nullopt;
    const ElementGroup& group = m_list.Groups()[stored.groupIndex];
    return DeviceBinding{width, group.name, group.items[*position].name};
}

std::vector<DeviceBinding> AddressNames::BindRun(StoredAddress start, int count)
{
    if (!start.IsBound())
        return std::vector(count, DeviceBinding{ElementWidth::Bit});

    // The rows follow each other as they will be polled and saved, which the group decides.
    const bool inNewGroup = IsPlaceholder(start.groupIndex);
    // An existing group's access code overrides the stored flag; for a new group the flag itself
    // decides.
    if (!inNewGroup)
        start.inRegister = HasBitNumbers(m_list.Groups()[start.groupIndex].accessCode);
    // An offset of 0 still carries an oversized bit into the address, so the check sees the
    // address where the run really starts.
    RequireIntact(BitAfter(start, 0).address <= 0xFFFF);

    // The editor's empty row below the alarms is one of the section's rows, in an old group as
    // in a new one.
    std::vector<DeviceBinding> run;
    std::optional<std::size_t> next;
    // Runs one row past count for the editor's empty row. Its element stays in the list, while its
    // binding is cut off after the loop.
    for (int row = 0; row <= count; ++row) {
        const StoredAddress stored = BitAfter(start, row);
        const auto found = Find(stored, ElementWidth::Bit);
        run.push_back(found ? *found : MakeUp(stored, ElementWidth::Bit, NameStyle::Alarm, next));
        // A name made up for the next row is inserted right behind this row's element, which keeps
        // the run in sequence. The first row has no such place, so a new name for it goes to the
        // end of the group.
        next = m_list.Resolve(run.back()).value().elementIndex + 1;
    }
    run.resize(count);
    return run;
}

/// False for a group without a name, or with that of an earlier one.
bool AddressNames::CanBeNamed(std::size_t groupIndex) const
{
    return m_list.FindAddressGroup(m_list.Groups()[groupIndex].name) == groupIndex;
}

/// Also true beyond the end of the list.
bool AddressNames::IsPlaceholder(std::size_t groupIndex) const
{
    const auto& groups = m_list.Groups();
    return groupIndex >= groups.size() ||
           (groups[groupIndex].width == ElementWidth::Placeholder &&
            groups[groupIndex].name.empty() && groups[groupIndex].items.empty());
}

ElementGroup AddressNames::MadeUpGroup(const StoredAddress& stored, ElementWidth width,
                                       NameStyle style) const
{
    using enum NameStyle;
    const std::string index = std::to_string(stored.groupIndex);
    // Comes before the width tests, because a light is named as a bit whatever its width.
    if (IsNamedAsBit(stored, width, style))
        return {"BIT" + index, width,
                stored.inRegister ? AccessCode::InRegister : AccessCode::Plain,
                style == Alarm ? m_dwordInterval : 1};
    // A register's group number is written in lower-case hex, that of other styles in decimal.
    if (width == ElementWidth::Dword)
        return {"DWORD" + (style == Register ? LowerHexText(stored.groupIndex) : index), width,
                AccessCode::Plain, m_dwordInterval};
    if (style == Register || style == TableWord || style == Chart)
        return {"WORD" + index, width, AccessCode::InRegister, style == Chart ? 1 : 0};
    return {"WORD" + index, width, AccessCode::Plain, 1};
}

/// Sees to it that the stored group exists and can be found by its name.
void AddressNames::NameGroup(const StoredAddress& stored, ElementWidth width, NameStyle style)
{
    const auto index = static_cast<std::size_t>(stored.groupIndex);
    const bool exists = !IsPlaceholder(index);
    if (exists && CanBeNamed(index))
        return;
    // An existing group keeps its items and settings and only gets another name; a placeholder is
    // filled with a made-up group.
    ElementGroup group = exists ? m_list.Groups()[index] : MadeUpGroup(stored, width, style);
    // A second WORD3 becomes WORD3_2. An empty name is refused too, so a nameless group becomes _2
    // if that is free.
    group.name = FirstUsable(group.name, [&](const std::string& name) {
        return !name.empty() && !m_list.FindAddressGroup(name);
    });
    m_list.SetGroup(index, std::move(group));
    m_addressListRebuilt = true;
}

DeviceBinding AddressNames::MakeUp(const StoredAddress& stored, ElementWidth width, NameStyle style,
                                   std::optional<std::size_t> position)
{
    // Has to be read before NameGroup, which fills the placeholder and would make the group look
    // old.
    const bool inNewGroup = IsPlaceholder(stored.groupIndex);
    NameGroup(stored, width, style);
    const ElementGroup& group = m_list.Groups()[stored.groupIndex];

    // A name may be used again for the same address and bit. If it stands for another address, a
    // suffix is added, so existing bindings keep their meaning.
    const auto isFreeOrSame = [&](const std::string& name) {
        const auto found = m_list.FindElement(stored.groupIndex, name);
        return !found || group.items[*found] == AddressElement{name, stored.address, stored.bit};
    };
    const std::string name =
        FirstUsable(MadeUpElementName(stored, width, style, inNewGroup), isFreeOrSame);
    // The name is missing here only if it was free; otherwise it already stands for this very
    // address and nothing is inserted.
    if (!m_list.FindElement(stored.groupIndex, name)) {
        m_list.InsertElement(stored.groupIndex, position.value_or(group.items.size()),
                             {name, stored.address, stored.bit});
        m_addressListRebuilt = true;
    }
    return {width, group.name, name};
}

} // namespace pelmo
