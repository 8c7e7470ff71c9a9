#pragma once

#include "core/model/tables.h"

#include <array>

namespace pelmo {

inline constexpr std::size_t kPasswordLength = 4;

/// One row of the password editor.
struct PasswordSlot
{
    bool used = false;
    int level = 1;
    std::string password;

    bool operator==(const PasswordSlot&) const = default;
};

using PasswordSlots = std::array<PasswordSlot, PasswordEntry::kSlotCount>;

/// A slot without an entry gets the default text. An entry for a slot that does not exist is left
/// out.
PasswordSlots ToPasswordSlots(const std::vector<PasswordEntry>& entries,
                              const std::string& defaultText);
std::vector<PasswordEntry> ToPasswordEntries(const PasswordSlots& passwordSlots);

/// Whether the text holds nothing but the digits 0 to 9.
bool IsPasswordText(std::string_view text);

/// What a password becomes when an edit leaves `typed` with the caret at `caret`. One that has
/// become too short keeps what stands before the caret and is filled up with zeros.
std::string CompletePassword(const std::string& typed, std::size_t caret);

} // namespace pelmo
