#include "framework/common/markers.h"

namespace tusk::framework {

TUSK_COMPONENT(GamePlayControler);
TUSK_COMPONENT(DemoScene);
TUSK_COMPONENT(PatrolWaypoint);

void PatrolWaypoint::Describe(Fields& fields) {
    fields("StopProbability", StopProbability)("StopDuration", StopDuration);
    fields("StopDurationVariation", StopDurationVariation);
}

}  // namespace tusk::framework
