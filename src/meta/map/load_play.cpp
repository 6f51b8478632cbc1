/*
 * Runs the map's two extras, the strolling figure and the spell chest. Enabling the screen picks a
 * figure and the chest's spell, shows the chest's button if enough wins are saved, and starts
 * Wander, which then restarts itself after each walk. The button asks for an ad, and
 * OnChestAdEnded either pays the spell or shows the internet popup.
 */
#include "meta/map/load_play.h"

#include "battle/game_manager.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/tween/tween.h"
#include "foundation/game_save.h"
#include "meta/quests/daily_quests.h"

namespace tusk {

TUSK_COMPONENT(LoadPlay);

namespace {

constexpr std::array kChestSpells{SpellType::GiantHealing, SpellType::IncreaseKnightBlockDamage,
                                  SpellType::RainArrow, SpellType::DoubleWarriorCriticalRate,
                                  SpellType::DoubleExploitSpeed};
constexpr int kWinsForChest = 2;

constexpr int kLevelsInALand = 10;
constexpr float kStrollSeconds = 15;
/// A shorter way than this is not worth a run.
constexpr float kShortestRun = 100;

}  // namespace

void LoadPlay::Describe(Fields& fields) {
    fields("agent", agent)("tfmove", tfmove)("coast", coast)("landWidth", landWidth);
    fields("closeChestBtn", closeChestBtn)("closeRewardPopupBtn", closeRewardPopupBtn);
    fields("rewardPopup", rewardPopup)("openChest", openChest)("internetPopup", internetPopup);
    fields("iconSpellImg", iconSpellImg)("spellNameTxt", spellNameTxt);
}

void LoadPlay::OnCreate() {
    // The figure keeps to the land that the map opens on.
    const int land = (std::min<int>(GameSave::PlayerLevel, kLastLevel) - 1) / kLevelsInALand;
    // PlayerLevel 10 gives land 0 and 11 gives land 1, because levels count from 1. The clamp to
    // kLastLevel keeps a player who has won everything on the last land.
    coast->position.x += landWidth * static_cast<float>(land);

    closeChestBtn->onClick.Connect(this, [this] {
        WatchAdFor(*closeChestBtn, "SelectMapChest", [this](bool earned) { OnChestAdEnded(earned); });
    });
    closeRewardPopupBtn->onClick.Connect(this, [this] {
        rewardPopup->SetActive(false);
        openChest->SetActive(false);
    });
}

void LoadPlay::OnEnable() {
    wanderer = Use<Random>().Pick(agent);
    chestSpell = Use<Random>().Int(0, std::ssize(kChestSpells));
    closeChestBtn->SetActive(GameSave::SelectMapChest >= kWinsForChest);
    wanderer->SetActive(true);
    Wander();
}

void LoadPlay::Wander() {
    const int point = Use<Random>().Int(0, std::ssize(tfmove));
    const Vec2 goal = tfmove[point]->position;
    Object& figure = wanderer->GetObject();
    figure.mirrored = point >= 2;
    // Each walk takes the same time whatever its length. Picking the point where the figure
    // already stands gives a distance of 0, so it idles until the next pick.
    wanderer->Play(Distance(figure.position, goal) < kShortestRun ? "idle" : "run", true);
    tween::MoveLocal(figure, goal, kStrollSeconds).Eased(Ease::Linear).OnComplete([this] { Wander(); });
}

void LoadPlay::OnChestAdEnded(bool earned) {
    // An unearned ad leaves the win count and the button as they were, so the chest can be tried
    // again.
    if (!earned) return internetPopup->SetActive(true);

    const SpellData& spell =
        *GameManager::Instance().spellSupport.GetSpellDataByType(kChestSpells[chestSpell]);
    // Emptying the chest and adding the charge belong to one save, so that neither is kept without
    // the other.
    GameSave::Atomically([&] {
        SaveMissionDailyQuest::Instance().upmissionads();
        GameSave::SelectMapChest = 0;
        GameSave::Spell(spell.spellType).Charges += 1;
    });
    iconSpellImg->picture = spell.icon;
    spellNameTxt->text = spell.spellName + " x1";
    closeChestBtn->SetActive(false);
    openChest->SetActive(true);
    rewardPopup->SetActive(true);
    PlaySound(&MusicDB::SoundRewarn);
}

}  // namespace tusk
