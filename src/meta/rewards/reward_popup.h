/// The popup that shows what was won. The home screen holds one, which the daily quests, the login
/// calendar and the lucky wheel share.
#pragma once

#include "engine/draw/image.h"
#include "meta/common/menu.h"
#include "meta/rewards/prize.h"

namespace tusk {

/// Hides its object at a press anywhere on the screen.
class HideOnPress final : public Component {
private:
    void OnEnable() override { shownInFrame = Time().frame; }
    void OnFrame() override;

    std::int64_t shownInFrame = 0;
};

/// A card that shows a spell's picture and name.
class SpellPrizeCard final : public Component {
public:
    void Describe(Fields& fields) override;
    void Show(SpellType spell) const;

    Ref<Image> icon;
    Ref<Text> caption;
};

class RewardDailyQuest final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows a prize that has been granted, and brings the screen's balances up to date.
    void Show(const Prize& prize) const;

private:
    void OnEnable() override;

    Ref<Object> Coin, Gem;
    std::vector<Ref<SpellPrizeCard>> Spell;
    Ref<Text> cointxt, gemtxt;
    Ref<Balance> txtcoinIngame, txtGemIngame;
};

}  // namespace tusk
