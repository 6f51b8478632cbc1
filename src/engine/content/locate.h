/// Finds the content of the running program: beside it in a build folder, or under share/games/ once it
/// is installed.
#pragma once

#include <memory>

namespace tusk {

class Content;

/// Throws a ContentError when it is in neither place.
std::unique_ptr<Content> OpenShippedContent();

}  // namespace tusk
