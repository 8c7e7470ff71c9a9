/*
 * Supplies the device, project and helpers that tests start from. SampleProject puts SampleDevice
 * into a new project, Hex turns readable notation into bytes, and ErrorOf turns a thrown Error
 * into text to compare.
 */
#include "support/core/samples.h"

#include "core/support/error.h"

namespace pelmo::test {

Device SampleDevice()
{
    ElementGroup coils{"M", ElementWidth::Bit, AccessCode::Plain};
    ElementGroup words{"D", ElementWidth::Word, AccessCode::SingleWrite};
    ElementGroup bits{"B", ElementWidth::Bit, AccessCode::InRegister};
    ElementGroup dwords{"DD", ElementWidth::Dword, AccessCode::Plain, 2};
    for (int i = 0; i < 64; ++i) {
        coils.items.push_back({"M" + std::to_string(i), i});
        words.items.push_back({"D" + std::to_string(i), i});
    }
    // Sixteen bits for each of the two registers, so the group has 32 items, from B100.0 to
    // B101.15.
    for (int address : {100, 101}) {
        for (int bit = 0; bit < 16; ++bit)
            bits.items.push_back(
                {"B" + std::to_string(address) + "." + std::to_string(bit), address, bit});
    }
    // A double word fills two registers, hence the step of 2: DD3 lies at 206.
    for (int i = 0; i < 8; ++i)
        dwords.items.push_back({"DD" + std::to_string(i), 200 + 2 * i});

    return {.m_deviceName = *BareName::From("Plc"),
            .m_protocolDll = *BareName::From(kModbusProtocolDll),
            .m_addressGroups = AddressList({coils, words, bits, dwords})};
}

Project SampleProject()
{
    Project project;
    project.m_device = SampleDevice();
    return project;
}

Bytes Hex(std::string_view text)
{
    Bytes bytes;
    // Trimming happens between tokens, so spaces inside quotes survive. "02 '11'" gives the bytes
    // 02 31 31.
    while (!(text = Trimmed(text)).empty()) {
        if (text.front() == '\'') {
            const std::size_t end = text.find('\'', 1);
            bytes += text.substr(1, end - 1);
            text.remove_prefix(end + 1);
        } else {
            bytes += static_cast<char>(HexTextToInt(text.substr(0, 2)).value());
            text.remove_prefix(2);
        }
    }
    return bytes;
}

std::string ErrorOf(const std::function<void()>& action)
{
    // Any other exception type passes through to the caller.
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return "no error";
}

} // namespace pelmo::test
