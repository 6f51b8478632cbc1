/*
 * Passes each marker component to TUSK_COMPONENT and lists a waypoint's three stop settings as
 * fields under their own names; no code here acts on those settings.
 */
#include "framework/common/markers.h"

namespace tusk::framework {

TUSK_COMPONENT(GamePlayControler);
TUSK_COMPONENT(DemoScene);
TUSK_COMPONENT(PatrolWaypoint);

namespace GameEvent {
TUSK_COMPONENT(OnResourceChange);
TUSK_COMPONENT(OnSkinArcherChange);
TUSK_COMPONENT(OnSkinSpearmanChange);
TUSK_COMPONENT(OnSkinSwordChange);
TUSK_COMPONENT(OnSkinTitanChange);
TUSK_COMPONENT(OnSkinWitchChange);
}  // namespace GameEvent

void PatrolWaypoint::Describe(Fields& fields) {
    fields("StopProbability", StopProbability)("StopDuration", StopDuration);
    fields("StopDurationVariation", StopDurationVariation);
}

}  // namespace tusk::framework
