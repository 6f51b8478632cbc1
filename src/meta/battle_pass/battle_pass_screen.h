/// The "BattlePass" screen: a tab of gifts that the campaign's levels open, and a tab of missions.
#pragma once

#include "engine/content/template.h"
#include "foundation/singleton.h"
#include "meta/battle_pass/rows.h"
#include "meta/rewards/reward_popup.h"
#include "platform/store.h"

namespace tusk {

class Ui_BattlePass final : public Singleton<Ui_BattlePass> {
public:
    void Describe(Fields& fields) override;

    /// Pays every gift that is open and unclaimed, whichever row was tapped.
    void checkLevelreceiveGift();

    /// The bar stays full once it is, and each further payment then raises the mission level.
    void upEXPBattlePass(int valueUp) const;
    Vec2 EndOfMissionBar() const;

private:
    /// The spells of one rarity that were drawn since the tab was opened, and their card in the popup.
    struct SpellHaul {
        void Show() const;

        Ref<SpellPrizeCard> card;
        Ref<Text> countText;
        int count = 0;
        SpellType last{};
        Picture cardBack;
        std::string rarityName;
    };

    void OnStart() override;

    void AddRows();
    void ConnectButtons();
    void ScrollToNextGift() const;
    void Refresh() const;
    void ShowMissionBar() const;

    void mission();
    void battlePassGame();
    void onClickDay() const;
    void onClickWeek() const;
    void ForgetSpells();

    void receiveGift(const PassTrack& track, int level);
    void ShowHaul() const;
    static void buyBattlePass();

    Ref<Button> back, btnBuy;
    Ref<Toggle> btnMissionGame, btnBattlePassGame, btnDays, btnWeek;
    Ref<Object> _Mission, _BattlePass, days, week;

    // The gifts
    Template levelBattlePass;
    Ref<Object> tfPoolObject, premiumOwned, giftBadge;
    Ref<Text> priceTxt;
    Product premiumPass;
    std::vector<Ref<LevelBattlePass>> objLevel;

    // The missions
    Template objMission;
    Ref<Object> tfMissionDay, tfMissionWeek, missionBadge;
    Ref<Bar> ExpMission;
    Ref<Text> txtexpMission, txtlevelMission;

    // The popup, which adds up all that was claimed while the screen is open
    Ref<Object> rewarnPopup, _coin, _gem;
    Ref<Text> coin, gem;
    int CoutCoin = 0;
    int CoutGem = 0;
    std::array<SpellHaul, kSpellRarities.size()> spells;
};

}  // namespace tusk
