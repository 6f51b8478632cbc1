/// The content check's look inside the skeletons.
#pragma once

namespace tusk {

class Content;

/// Logs each clip, event or skin that a scene or template needs and its skeleton lacks, and each that
/// nothing needs. The world must already know every template that content names.
void CheckFigures(Content& content);

}  // namespace tusk
