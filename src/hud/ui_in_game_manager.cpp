/*
 * Runs the screen of an ordinary battle, which stays unprepared until the start button is tapped.
 * That tap lays out the map, builds the cards, gives the opening gold and units, starts the income
 * and only then sets the enemy going. Card taps go straight to the barracks, and Deploy places a
 * trained unit on the field. Once the battle is decided, pausing and boss warnings are shut off
 * and time is set running.
 */
#include "hud/ui_in_game_manager.h"

#include "battle/ai/enemy_ai_controller.h"
#include "battle/game_manager.h"
#include "battle/placement.h"
#include "foundation/game_save.h"
#include "foundation/music_manager.h"
#include "hud/spells/ui_spell_manager.h"
#include "meta/quests/daily_quests.h"

namespace tusk {
namespace {

constexpr int kStartGold = 500;
constexpr int kStartMiners = 2;
constexpr float kBossWarningSeconds = 5;

bool IsOffered(ClassType type, int level) {
    if (level < 1) return true;
    if (type == ClassType::Knight) return level >= 2;
    if (type == ClassType::Mage) return level >= 4;
    // Miner, Warrior and Ranger pass on the first half at any level. At level 4, for example,
    // everything but the Giant is offered.
    return type != ClassType::Giant || level >= 5;
}

int IncomePerSecond() {
    const GameManager& manager = GameManager::Instance();
    // The cast drops any fraction: a character bonus of 2 and a technology bonus of 1.8 give 1 + 2
    // + 1 = 4. The sum is worked out once, when the battle starts.
    return 1 + manager.dataInGame->BonusGoldFromCharacterUpgrade() +
           static_cast<int>(manager.technologyData.Bonus(TechType::CrystalBonus));
}

}  // namespace

TUSK_COMPONENT(UiInGameManager);

void UiInGameManager::Describe(Fields& fields) {
    BattleHud::Describe(fields);
    fields("startBtn", startBtn)("startHint", startHint)("timeSpeedGame", speedBtn);
    fields("changeAttackBtn", orders.attack)("changeDefendBtn", orders.defend);
    fields("changeGoHomeBtn", orders.retreat);
    fields("classBoardBtn", classBoardBtn)("classBoard", classBoard);
    fields("spellBoardBtn", spellBoardBtn)("spellBoard", spellBoard);
    fields("classButton", classButton)("buttonView", buttonView);
    fields("pauseBtn", pauseBtn)("pausePopup", pausePopup)("warningPopup", warningPopup);
    adBonus.Describe(fields);
}

void UiInGameManager::OnStart() {
    BattleHud::OnStart();
    startBtn->onClick.Connect(this, [this] { OnClickStartBtn(); });
    pauseBtn->onClick.Connect(this, [this] { OnClickPauseBtn(); });
    adBonus.Prepare(*this);
}

void UiInGameManager::OnClickStartBtn() {
    BeginBattle();
    startHint->SetActive(false);
    GameManager::Instance().SetUpMap();
    LoadClassButton();
    AddGold(kStartGold);
    orders.Unlock();
    CreateStartUnits();
    StartIncome(IncomePerSecond());
    adBonus.Offer();
    EnemyAIController::Instance().OnStartLevel();
    SaveMissionDailyQuest::Instance().upmissionPlayGame();
}

void UiInGameManager::LoadClassButton() {
    for (const ClassType type : kTrainableClasses) {
        const Ref<ClassButton> card = Instantiate(classButton, buttonView.Get()).Get<ClassButton>();
        card->classType = type;
        // The discount is worked out here once, so the card keeps this price as its starting cost
        // for the battle.
        card->InitData(DiscountedCost(type),
                       GameManager::Instance().characterBaseData.GetBaseStatsById(type)->timeSpawn);
        card->button->onClick.Connect(this, [this, card] { barracks->Train(*card); });
        // Classes not yet offered are hidden, yet they are still registered with the barracks
        // below.
        card->SetActive(IsOffered(type, CurrentLevel()));
        barracks->cards.push_back(card);
    }
}

// The Mage's talent of the same kind gives summons instead.
void UiInGameManager::CreateStartUnits() {
    for (const ClassType type : kTrainableClasses) {
        if (type == ClassType::Mage) continue;
        const int granted = GameManager::Instance().dataInGame->BonusStartUnitFromCharacterUpgrade(type);
        // Miners come on top of what the upgrades grant: 1 granted makes 3 on the field. Another
        // class with nothing granted gets no units.
        const int count = granted + (type == ClassType::Miner ? kStartMiners : 0);
        for (int i = 0; i < count; ++i) PlacePlayerUnit(type, Recruit::Starting);
    }
}

void UiInGameManager::Deploy(ClassType type) {
    PlacePlayerUnit(type, Recruit::Trained);
}

void UiInGameManager::OnClickPauseBtn() const {
    Time().scale = 0;
    pausePopup->SetActive(true);
    MusicManager::Instance().pauseSoundBoss();
}

// A pause from here on would hold up the outcome's popup, and quitting would throw its reward away.
void UiInGameManager::OnDecided() {
    pauseBtn->interactable = false;
    pausePopup->SetActive(false);
    warningPopup->SetActive(false);
    adBonus.Withdraw();
    // Hiding the pause popup does not undo the zero time scale that OnClickPauseBtn sets, so time
    // has to be resumed as well.
    ResumeTime();
}

void UiInGameManager::ShowWarningPopup() {
    // A second warning gets its full time. If one starts at 0 seconds and another at 3, the first
    // would hide the popup at 5; stopped here, it leaves the popup up until 8.
    if (bossWarning) bossWarning->Stop();
    if (IsUnderway()) bossWarning = StartRoutine(BossWarning());
}

Routine UiInGameManager::BossWarning() {
    warningPopup->SetActive(true);
    co_await WaitSeconds(kBossWarningSeconds);
    warningPopup->SetActive(false);
}

// The development keys.
void UiInGameManager::OnFrame() {
    const Input& input = Use<Input>();
    if (input.WasKeyPressed("Space")) {
        GameSave::Spell(SpellType::BonusGold).Charges += 1;
        // The charge was added directly to the saved data, so the button has to be told to show
        // the new amount.
        Get<UiSpellManager>()->ButtonOf(SpellType::BonusGold).UpdateAmountSpell();
    }
    // The key above works even before the start, but the bosses below need a battle in progress.
    if (!IsUnderway()) return;
    const SpellStage& stage = Get<UiSpellManager>()->stage;
    if (input.WasKeyPressed("R")) stage.Perform(SpellType::RangerBoss, *this);
    if (input.WasKeyPressed("S")) stage.Perform(SpellType::SkeletonBoss, *this);
    if (input.WasKeyPressed("M")) stage.Perform(SpellType::MageBoss, *this);
}

}  // namespace tusk
