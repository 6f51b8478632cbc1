/// Marker types, each a singleton with no members of its own.
#pragma once

#include "foundation/singleton.h"

namespace tusk::GameEvent {

class OnResourceChange final : public Singleton<OnResourceChange> {};
class OnSkinArcherChange final : public Singleton<OnSkinArcherChange> {};
class OnSkinSpearmanChange final : public Singleton<OnSkinSpearmanChange> {};
class OnSkinSwordChange final : public Singleton<OnSkinSwordChange> {};
class OnSkinTitanChange final : public Singleton<OnSkinTitanChange> {};
class OnSkinWitchChange final : public Singleton<OnSkinWitchChange> {};

}  // namespace tusk::GameEvent
