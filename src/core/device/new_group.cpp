/*
 * Checks the options of a new group against the existing groups and turns them into a group
 * without elements.
 */
#include "core/device/new_group.h"

#include "core/support/error.h"
#include "core/support/messages.h"
#include "core/support/number_text.h"

#include <algorithm>

namespace pelmo {

namespace {

AccessCode AccessCodeOf(const GroupOptions& options)
{
    const bool bits = options.width == ElementWidth::Bit;
    // Double words and coils get Plain even when singleWrite is set. Bits inside registers get
    // SingleWrite with that option and InRegister without it.
    if (options.width == ElementWidth::Dword || (bits && options.coilCommands))
        return AccessCode::Plain;
    if (options.singleWrite)
        return AccessCode::SingleWrite;
    return bits ? AccessCode::InRegister : AccessCode::Plain;
}

} // namespace

ElementGroup BuildGroup(const std::vector<ElementGroup>& existing, const GroupOptions& options)
{
    const std::string name(Trimmed(options.name));
    if (name.empty())
        throw Error(msg::kGroupNameEmpty);
    if (std::ranges::any_of(name, [](unsigned char byte) { return byte >= 0x80; }))
        throw Error(msg::kGroupNameFormat);
    if (std::ranges::count(existing, name, &ElementGroup::name) > 0)
        throw Error(msg::kGroupNameExists);
    // With 250 groups one more may join; with 251 none.
    if (existing.size() >= kMaxGroups)
        throw Error(msg::kTooManyGroups);
    // dwordInterval counts for double words only.
    const int interval = options.width == ElementWidth::Dword ? options.dwordInterval : 1;
    return {name, options.width, AccessCodeOf(options), interval};
}

} // namespace pelmo
