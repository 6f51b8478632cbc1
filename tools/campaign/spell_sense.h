/// When each spell is worth a charge, as the bot sees it.
#pragma once

#include "campaign/field_view.h"

namespace tusk {

bool IsGoodMomentFor(SpellType spell, const FieldView& view);

}  // namespace tusk
