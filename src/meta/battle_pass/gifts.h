/// The pass's two tracks of gifts, and how far each has been claimed. The campaign's level opens them.
#pragma once

#include <array>

#include "engine/content/fields.h"
#include "foundation/game_types.h"
#include "foundation/saved.h"

namespace tusk {

inline constexpr int kPassLevels = 60;

enum class SpellRarity { Common, Epic, Legendary };
inline constexpr std::array kSpellRarities{SpellRarity::Common, SpellRarity::Epic, SpellRarity::Legendary};

SpellType DrawSpell(SpellRarity rarity);

struct PassGift {
    void Describe(Fields& fields);

    /// Any number above 0 is one random spell of that rarity.
    bool HasSpell(SpellRarity rarity) const;

    int coin = 0;
    int gem = 0;
    int epicSpell = 0;
    int commonSpell = 0;
    int lengedSpell = 0;
};

/// A row of tables/battle-pass-gifts.
struct GiftLevelBattlePass {
    void Describe(Fields& fields);

    /// None when the table has no such level.
    static const GiftLevelBattlePass* GetLevelSpellRewardDataByLevel(int level);

    int level = 0;
    PassGift giftlevelFree, giftLevelPremium;
};

class PassTrack {
public:
    static PassTrack Free();
    static PassTrack Premium();

    /// The last level whose gifts are open.
    static int Reached();

    const PassGift& GiftAt(int level) const;
    bool IsClaimed(int level) const { return level <= ClaimedThrough(); }
    bool CanClaim(int level) const { return owned && level <= Reached() && !IsClaimed(level); }

    /// Gifts are claimed in order, so this covers every level before it too.
    void MarkClaimed(int level) const;

private:
    PassTrack(PassGift GiftLevelBattlePass::*gift, SavedInt lastClaimed, SavedBool waiting, bool owned)
        : gift(gift), lastClaimed(lastClaimed), waiting(waiting), owned(owned) {}

    int ClaimedThrough() const;

    PassGift GiftLevelBattlePass::*gift;
    SavedInt lastClaimed;
    SavedBool waiting;
    bool owned;
};

/// On either track.
bool HasGiftToClaim(int level);

}  // namespace tusk
