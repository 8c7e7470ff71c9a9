#include "core/model/pc_port.h"

#include "core/support/messages.h"

#include <algorithm>

namespace pelmo {

namespace {

std::filesystem::path PortFile(const FileSystem& files)
{
    return files.PathOf("", "PZ.DAT");
}

} // namespace

int ReadPcPort(const FileSystem& files)
{
    const Bytes bytes = files.Read(PortFile(files)).value_or("");
    if (bytes.size() < sizeof(std::int32_t))
        return 1;
    return std::max(1, static_cast<std::int32_t>(ByteReader(bytes).U32(ByteOrder::LowFirst)));
}

void WritePcPort(FileSystem& files, int port)
{
    ByteWriter out;
    out.U32(static_cast<std::uint32_t>(port), ByteOrder::LowFirst);
    files.Replace(PortFile(files), out.Finish(), msg::kSaveOrOpenFileError);
}

} // namespace pelmo
