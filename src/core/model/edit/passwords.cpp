/*
 * Converts between the stored password entries, which exist only for used slots, and the editor's
 * full row of slots, and checks and completes typed text.
 */
#include "core/model/edit/passwords.h"

namespace pelmo {

PasswordSlots ToPasswordSlots(const std::vector<PasswordEntry>& entries,
                              const std::string& defaultText)
{
    PasswordSlots passwordSlots;
    passwordSlots.fill({.password = defaultText});
    for (const PasswordEntry& entry : entries) {
        // If two entries name the same slot, the later one wins.
        if (entry.slot >= 0 && entry.slot < std::ssize(passwordSlots))
            passwordSlots[entry.slot] = {true, entry.level, entry.password};
    }
    return passwordSlots;
}

std::vector<PasswordEntry> ToPasswordEntries(const PasswordSlots& passwordSlots)
{
    std::vector<PasswordEntry> entries;
    for (int index = 0; index < std::ssize(passwordSlots); ++index) {
        if (const PasswordSlot& slot = passwordSlots[index]; slot.used)
            entries.push_back({index, slot.level, slot.password});
    }
    return entries;
}

bool IsPasswordText(std::string_view text)
{
    // Empty text passes too.
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string CompletePassword(const std::string& typed, std::size_t caret)
{
    // Deleting the 2 from "1234" leaves "134" with the caret at 1, which becomes "1000". Text that
    // is too long is cut to four digits. The caret must not lie beyond the text, or substr throws.
    std::string password = typed.size() < kPasswordLength ? typed.substr(0, caret) : typed;
    password.resize(kPasswordLength, '0');
    return password;
}

} // namespace pelmo
