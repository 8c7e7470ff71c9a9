#pragma once

#include "core/model/project_file.h"

#include <map>

namespace pelmo::test {

/// Gives the bytes to the readers of projects, address lists and both preset files. Whatever one
/// accepts must survive being written and read again, a project as the document saves and opens
/// it, and a project must be drawable and pollable. Throws std::logic_error when that is not so.
void CheckReaders(ByteView bytes);

/// The project in the bytes, if they are one. Only the sample device has a list installed.
std::optional<DecodedProject> TryDecodeProject(ByteView bytes);

/// The seeds and past findings, by file name; or the files of the folder that PELMO_CORPUS names.
std::map<std::string, Bytes> ReadCorpus();

} // namespace pelmo::test
