/*
 * Hurts every foe within kRadius each time the clip fires OnDamage. Init connects that event and
 * OnDisable disconnects it, so Init is needed again for every use from the pool.
 */
#include "battle/spells/rain_arrow.h"

#include "battle/game_manager.h"

namespace tusk {

TUSK_COMPONENT(RainArrow);

void RainArrow::Describe(Fields& fields) {
    CharacterMain::Describe(fields);
    fields("rainArrow", rainArrow);
}

void RainArrow::Init() {
    spine->OnAnimationEvent(this, "OnDamage", [this] { Fall(); });
}

Ref<TrackEntry> RainArrow::PlayAnimation(std::string_view name, bool loop) {
    return name.empty() ? nullptr : spine->skeleton->Play(name, loop);
}

void RainArrow::Fall() {
    // A spell effect of 20 at a level power of 1.5 costs each victim 30, before its own block.
    const float damage = manager->SpellEffect(SpellType::RainArrow) * manager->dataInGame->LevelPower();
    for (CharacterMain* victim : ActorsWithin(Position(), kRadius, layerCheckEnemy))
        victim->TakeDame(damage, this);
}

}  // namespace tusk
