/*
 * Draws random spells and works out which gifts are open or claimed on the free and premium
 * tracks. A PassTrack joins one gift column of the table to the saved values that record its
 * claims. Callers test CanClaim, read GiftAt, pay, and then call MarkClaimed, going upwards
 * through the levels.
 */
#include "meta/battle_pass/gifts.h"

#include "battle/data/rows.h"
#include "engine/content/content.h"
#include "engine/core/random.h"
#include "foundation/game_save.h"
#include "platform/preferences.h"

namespace tusk {

SpellType DrawSpell(SpellRarity rarity) {
    using enum SpellType;
    static constexpr std::array kCommon{DoubleExploitSpeed, DoubleWarriorCriticalRate, RainArrow,
                                        IncreaseKnightBlockDamage, GiantHealing};
    static constexpr std::array kEpic{ImmortalHomeBase, TeamHealing, BonusGold, EnemyBleed};
    static constexpr std::array kLegendary{FreezeEnemy, BlackHold, SkeletonBoss, MageBoss, RangerBoss};

    Random& random = Use<Random>();
    if (rarity == SpellRarity::Common) return random.Pick(kCommon);
    return rarity == SpellRarity::Epic ? random.Pick(kEpic) : random.Pick(kLegendary);
}

void PassGift::Describe(Fields& fields) {
    fields("coin", coin)("gem", gem);
    fields("epicSpell", epicSpell)("commonSpell", commonSpell)("lengedSpell", lengedSpell);
}

bool PassGift::HasSpell(SpellRarity rarity) const {
    // The array is in SpellRarity order, which differs from the order of the fields in the struct.
    return std::array{commonSpell, epicSpell, lengedSpell}[static_cast<size_t>(rarity)] > 0;
}

void GiftLevelBattlePass::Describe(Fields& fields) {
    fields("level", level)("free", giftlevelFree)("premium", giftLevelPremium);
}

const GiftLevelBattlePass* GiftLevelBattlePass::GetLevelSpellRewardDataByLevel(int level) {
    const auto& rows = GetContent().Table<std::vector<GiftLevelBattlePass>>("battle-pass-gifts");
    return FindRow(rows, &GiftLevelBattlePass::level, level);
}

PassTrack PassTrack::Free() {
    return {&GiftLevelBattlePass::giftlevelFree, GameSave::LevelBattlePassFree,
            GameSave::checkPassLevelBattlePassFree, true};
}

// Ownership is copied when the track is made, so a track built before the purchase still refuses
// claims. Build a new one for each use.
PassTrack PassTrack::Premium() {
    return {&GiftLevelBattlePass::giftLevelPremium, GameSave::levelBattlePassPremium,
            GameSave::checkPassLevelBattlePassPremium, GameSave::checkBuyBattlePass};
}

int PassTrack::Reached() {
    // The cap keeps levels within the rows of the screen: campaign level 75 counts as 60.
    return std::min(GameSave::LevelBattlePass.Get(), kPassLevels);
}

const PassGift& PassTrack::GiftAt(int level) const {
    return *Found(GiftLevelBattlePass::GetLevelSpellRewardDataByLevel(level)).*gift;
}

// A saved 1 that is still waiting, or was never written, gives 0, so level 1 can be claimed. After
// MarkClaimed(1) the value is still 1, but it is stored and no longer waiting, so the result is 1.
int PassTrack::ClaimedThrough() const {
    // The saved level reads 1 both before the first claim and after it.
    const bool neverClaimed = waiting || !Use<Preferences>().Find(lastClaimed.key.Text());
    return lastClaimed == 1 && neverClaimed ? 0 : lastClaimed.Get();
}

// Const because the assignments go to saved values and leave the track itself as it is. Clearing
// the waiting flag is what makes a claim of level 1 count.
void PassTrack::MarkClaimed(int level) const {
    lastClaimed = level;
    waiting = false;
}

bool HasGiftToClaim(int level) {
    return PassTrack::Free().CanClaim(level) || PassTrack::Premium().CanClaim(level);
}

}  // namespace tusk
