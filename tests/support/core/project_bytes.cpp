/*
 * Turns a project file written as readable pieces into the bytes that a test feeds to the program
 * or compares with its output. Join strings the pieces together in file order and passes them
 * through Hex, while the address list goes in as raw bytes behind its length. FullProjectBytes
 * starts from the defaults in the header and replaces the pieces that a full project needs.
 */
#include "support/core/project_bytes.h"

namespace pelmo::test {

Bytes ProjectBytes::Join() const
{
    Bytes bytes = Hex(version + options + screenCount + device + embedFlag);
    // Eight hex digits give a four-byte length, high byte first: 300 bytes become 00 00 01 2C.
    // Without a list both length and content are left out, but embedFlag keeps its own value and
    // has to be changed separately.
    if (list)
        bytes += Hex(ZeroPadded(HexText(list->size()), 8)) + *list;
    // The count is taken from the vector, so a test can add elements without adjusting it. It is a
    // single byte, which limits a screen to 255 elements.
    bytes += Hex(screen) + static_cast<char>(elements.size()) + Hex("01");
    for (const std::string& element : elements)
        bytes += Hex(element);
    return bytes + Hex(moreScreens + alarms + chiefButtons + passwords + serial + protection +
                       alternation + screenNumbers + alternationRegister + encrypt + com1 +
                       copyRegisters + timing + trailer);
}

ProjectBytes FullProjectBytes()
{
    ProjectBytes file;
    // A comma ends an element; neighbouring literals without one are the same element. These nine
    // make Join write 09 as the count.
    file.elements = {
        // An Increase key on UP
        "00  01 02 0102 80 01  02 05 01 03 05 04 01 3412 02 78563412 20 10 10 02 05000000 FBFFFFFF"
        "0201",
        // A light on a bit inside a register
        "01  0A 14 10 10 001F 83 02  04 01 00  0100",
        // A signed 16-bit register, then a double word
        "02  01 03 04 30 10 01 0102 01  04 02 3A 09 05 10  0064 FFFB 03E8 FFCE 06 '-23.45' 00 0100",
        "02  01 00 00 10 20 00 0200 03  01 00 05 01 00 20  11223344 00000001 00000003 00000002"
        "01 '1' 00  0200",
        // A static text and a dynamic one
        "03  00 05 06 20 10 02 0004 B0E6 'ab' 00  0100",
        "03  01 07 08 18 10 02 10 0103 01 08 02 80  FFFF 03 'low' 00  0102 00 00  0100",
        // A histogram and a two-register graph
        "04  00 01 01 02 10 30 03 0000 01  02 04 10 FF9C 0064  0501",
        "04  01 02 03 04 38 30 01 0102 01  01 09 2C01 10 00000001 00020000  0100",
        // A picture of 2 x 1 on an element of 4 x 3
        "05  09 0A 04 03 20 01 01 00 02 08 00  00000000 FFFFFF00  0100",
    };
    // Low byte first, so this is two screens. It has to agree with moreScreens, which supplies the
    // second one.
    file.screenCount = "0200";
    file.moreScreens = "0000 00  FFFF 0700 0700 00 00";
    file.alarms = "03 01  1200 03 02 01 01 00 00 03 'Hot' 00"
                  "1F00 03 01 00 00 02 8F 01 'a' 01 'b'"
                  "FF00 01 01 00 02 FF 80";
    file.chiefButtons = "02  4C 04 07 01 0201 01 10 01 02 17 0201 80 01 01  FBFF 0200 6400"
                        "84 00 01 01 0100 00 00 00 01 00 1300 00 00 01  FFFF0000 00000000 00000000";
    file.passwords = "02  00 01 2A00  05 02 0F27";
    file.serial = "80250000 07 02 12";
    file.protection = "02 08";
    file.alternation = "09 03 01 01";
    file.screenNumbers = "0201 0700 FFFF";
    file.alternationRegister = "0201 01";
    file.encrypt = "01";
    file.com1 = "00C20100 08 01 11";
    file.copyRegisters = "01  02 03 02 01 0201 01  01  04 00 0000 01";
    file.timing = "32 03E8";
    file.trailer = "32 03E8 00000000000000";
    return file;
}

} // namespace pelmo::test
