#pragma once

#include "support/core/samples.h"

namespace pelmo::test {

/// A project file spelled out piece by piece in the notation of Hex, independently of the writer.
/// A test changes the pieces that it is about.
struct ProjectBytes
{
    std::string version = "02 '11'";
    std::string options = "81";
    std::string screenCount = "0100";
    std::string device = "03  03 'Plc'";
    /// Embedded when present.
    std::optional<Bytes> list = Hex("B0E6B1BEBAC5") +
                                ":1;\r\nDLLNAME:ModBus Slave.dll;\r\nCANEDIT:1;\r\n"
                                "COMMBUFFLTH:30;\r\nHIGHFRONT:0;\r\n[ADDRESS]\r\n"
                                "LIST:M;0;1;1;\r\nM0=0;M18=12;M19=13;M20=14;\r\nEND:\r\n"
                                "LIST:D;16;2;1;\r\nD0=0;D258=102;D259=103;\r\nEND:\r\n"
                                "LIST:B;0;0;1;\r\nB3=1f.3;B15=1f.f;B16=20.0;B17=20.1;\r\nEND:\r\n"
                                "LIST:DD;32;1;2;\r\nDD0=200;\r\nEND:\r\n";
    std::string embedFlag = "01";
    std::string screen = "0004 'Main' 00  0700 0201 0403";
    std::vector<std::string> elements;
    std::string moreScreens;
    std::string alarms = "00 00";
    std::string chiefButtons = "00";
    std::string passwords = "00";
    std::string serial = "004B0000 08 01 00";
    std::string protection = "00 00";
    std::string alternation = "01 00 00 00";
    std::string screenNumbers = "0100 0100 0700";
    std::string alternationRegister = "FF00 FF";
    std::string encrypt = "00";
    std::string com1 = "004B0000 08 01 00";
    std::string copyRegisters = "00";
    std::string timing = "14 012C";
    std::string trailer = "14 012C 00000000000000";

    Bytes Join() const;
};

/// Version 11, with an element of every kind and an entry in every table.
ProjectBytes FullProjectBytes();

} // namespace pelmo::test
