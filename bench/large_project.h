#pragma once

#include "core/model/document.h"
#include "platform/program_folder.h"

#include <QTemporaryDir>

namespace pelmo::test {

inline constexpr int kMostScreens = kMaxScreens;
inline constexpr int kMostNames = 65536;

/// A program folder with a project file and its device, and a document that has that file open.
/// Each screen holds 40 elements of all kinds: a full-size bitmap at the back, a graph in the
/// middle. The words are bound all over the group "D", which has the given number of names.
struct LargeProject
{
    explicit LargeProject(int screens = kMostScreens, int names = kMostNames);

    QTemporaryDir folder;
    ProgramFolder files{folder.path()};
    std::filesystem::path path = files.PathOf({}, "large.opf");
    CRZ42TextDoc document{files};
};

} // namespace pelmo::test
