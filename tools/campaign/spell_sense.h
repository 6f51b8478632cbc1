/// When each spell is worth a charge, as the bot sees it.
#pragma once

#include "campaign/situation.h"

namespace tusk {

bool IsGoodMomentFor(SpellType spell, const Situation& view);

}  // namespace tusk
