#pragma once

#include "core/model/project.h"

namespace pelmo::test {

/// The project without what only the editor knows: the selection, the row that a dynamic text
/// shows, and whether an old project's elements have been numbered yet.
Project WithoutEditorState(Project project);

/// The project, looking at the same screen and table entries as the model.
Project LookingAsIn(const Project& model, Project project);

/// The project without all that its file does not hold. Every such thing is named there.
Project SavedForm(Project project);

/// Names the first part in which the two differ; empty when they are equal.
std::string FirstDifference(const Project& one, const Project& other);

} // namespace pelmo::test
