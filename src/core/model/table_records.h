#pragma once

#include "core/model/element/record_stream.h"
#include "core/model/project.h"

namespace pelmo {

/// The panel-wide tables and settings, which follow the screens in a project file. What an older
/// version lacks keeps the value of a new project.
void DecodeTables(RecordReader& in, Project& project);
void EncodeTables(RecordWriter& out, const Project& project);

} // namespace pelmo
