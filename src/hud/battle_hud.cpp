/*
 * Runs a battle screen from its start to its result. BeginBattle() moves the phase from Waiting to
 * Underway; WatchTowers(), polled every late frame, moves it to Decided and hands over to the
 * derived screen's OnDecided(). The result popups open later, on the WinGame and LoseGame events.
 * Gold goes through AddGold(), which keeps the counter and the cards' colours in step with it.
 */
#include "hud/battle_hud.h"

#include <fmt/core.h>

#include "battle/battle_field.h"
#include "battle/game_manager.h"
#include "battle/units/home_base.h"
#include "engine/tween/tween.h"
#include "foundation/game_save.h"
#include "foundation/music_manager.h"
#include "hud/spells/ui_spell_manager.h"

namespace tusk {
namespace {

constexpr float kCapFlashSeconds = 0.5f;
/// The counter jumps for a miner's load, but not for the trickle of each second.
constexpr int kNotableGold = 20;

}  // namespace

int CurrentLevel() {
    return GameManager::Instance().dataInGame->currentLevelPlaying;
}

FieldDrag& FieldView() {
    // The lookup is repeated on each call, so it follows the current world after a screen is
    // loaded. That world must hold a FieldDrag.
    return *World::Current().Find<FieldDrag>();
}

void BattleHud::Describe(Fields& fields) {
    fields("barracks", barracks)("listBuffBtn", listBuffBtn);
    fields("goldTxt", goldTxt)("aliveUnitTxt", aliveUnitTxt);
    fields("bottomBoard", bottomBoard)("x2off", x2off)("x2on", x2on);
    fields("warning", warning)("internetPopup", internetPopup);
    fields("blackBg", blackBg)("winPopup", winPopup)("losePopup", losePopup)("effWin", effWin);
    fields("coinInfo", coinInfo)("coinTxt", coinTxt);
}

void BattleHud::OnCreate() {
    Singleton::OnCreate();
    GameManager::Instance().screen = *this;
}

void BattleHud::OnStart() {
    orders.Wire(this);
    // These buttons get two handlers: Wire() added the one that gives the order, and this one
    // turns the camera to the army.
    for (const Ref<Button>& order : {orders.attack, orders.defend, orders.retreat})
        order->onClick.Connect(this, [this] { FollowArmy(); });
    classBoardBtn->onClick.Connect(this, [this] { ShowBoard(classBoard); });
    spellBoardBtn->onClick.Connect(this, [this] { ShowBoard(spellBoard); });
    speedBtn->onClick.Connect(this, [this] { SpeedGame(); });
    Get<UiSpellManager>()->LoadSpellButton(IsTutorial());

    Use<EventBus>().Subscribe(GameConstant::WinGame, this, [this] { ShowVictory(); });
    Use<EventBus>().Subscribe(GameConstant::LoseGame, this, [this] { ShowResult(*losePopup); });
    MusicManager::Instance().PlayMusic(MusicDB::Instance().Music_InGame);
    // The speed starts out single, so this sets the scale to 1 whatever it was before.
    ResumeTime();
}

void BattleHud::BeginBattle() {
    phase = Phase::Underway;
    startBtn->SetActive(false);
}

void BattleHud::FollowArmy() const {
    if (IsUnderway()) FieldView().FollowArmy();
}

void BattleHud::WatchTowers() {
    if (!IsUnderway() || !GameManager::Instance().isPlaying) return;
    for (const Army army : {Army::Player, Army::Enemy}) {
        const HomeBase& tower = GameManager::Instance().TowerOf(army);
        if (!tower.isDead) continue;
        // The phase changes before OnDecided() runs, so a call from there or on a later frame
        // stops at the guard above. It also makes FollowArmy() do nothing, which keeps the view on
        // the fallen tower.
        phase = Phase::Decided;
        FieldView().LookAt(tower.Position().x);
        OnDecided();
    }
}

void BattleHud::StopTimedSequences() {
    // This ends the gold income. Training runs as routines of the Barracks, a separate component,
    // so that has to be closed on its own.
    StopAllRoutines();
    barracks->Close();
}

void BattleHud::LeaveFor(std::string_view screen) {
    // A doubled or altered time scale would otherwise carry over to the next screen. Music plays
    // on when the same screen is loaded again.
    Time().scale = 1;
    GameManager::Instance().ReloadMap();
    if (screen != World::Current().ScreenName()) MusicManager::Instance().StopMusic();
    World::Current().LoadScreen(screen);
}

// Counters

void BattleHud::AddGold(int amount) {
    // Payments arrive as negative amounts: with 130 gold, AddGold(-50) leaves 80 and no bump,
    // since -50 is below kNotableGold.
    goldInGame += static_cast<float>(amount);
    goldTxt->text = std::to_string(RoundToInt(goldInGame));
    if (amount >= kNotableGold) Bump(goldTxt->GetObject());
    for (const Ref<ClassButton>& card : barracks->cards) card->UpdateCostColor(goldInGame);
}

Routine BattleHud::GoldBonusPerSecond(int amount) {
    // The loop has no end of its own; StopTimedSequences() stops it. It waits first, so the first
    // gold comes a second after the start.
    while (true) {
        co_await WaitSeconds(1);
        AddGold(amount);
    }
}

void BattleHud::UpdateTotalCurrentValueUnit() {
    aliveUnitTxt->text =
        fmt::format("{}/{}", GameManager::Instance().dataInGame->totalSpawnValuePlayer, kArmyCap);
}

void BattleHud::WarningMaxAliveUnit() {
    aliveUnitTxt->color = kAlarmColor;
    Bump(aliveUnitTxt->GetObject());
    // Without this, an earlier warning would cut a later one short: warned at 0 and 0.3 seconds,
    // the counter would turn white at 0.5 instead of 0.8.
    if (capFlash) capFlash->Kill();
    capFlash = tween::Delay(this, kCapFlashSeconds, [this] { aliveUnitTxt->color = kWhite; });
}

void BattleHud::ShowBuffIcon(ClassType classType, bool shown) const {
    for (const Ref<ClassBuffButton>& icon : listBuffBtn) {
        if (icon->classType == classType) icon->SetActive(shown);
    }
}

void BattleHud::UpdateCoinInfo(int landed) const {
    // The reward is in the saved balance before the popup opens, so it is taken off again here.
    // With 1500 saved, 500 paid and 300 landed, the text reads 1300.
    coinTxt->text = std::to_string(std::int64_t{GameSave::PlayerCoin.Get()} - reward.Paid() + landed);
}

// Controls

void BattleHud::ShowBoard(const Ref<Object>& board) const {
    classBoard->SetActive(board == classBoard);
    spellBoard->SetActive(board == spellBoard);
}

void BattleHud::SpeedGame() {
    isDoubleSpeed = !isDoubleSpeed;
    speedBtn->Get<Image>()->picture = isDoubleSpeed ? x2on : x2off;
    ResumeTime();
}

// The outcome

void BattleHud::ShowVictory() {
    // A repeated win must not run ShowResult() again, as that would set the coin counter back to
    // none landed.
    if (winPopup->IsActiveSelf()) return;
    ShowResult(*winPopup);
    for (const Ref<Object>& effect : effWin) effect->SetActive(true);
}

void BattleHud::ShowResult(Object& popup) const {
    bottomBoard->SetActive(false);
    blackBg->SetActive(true);
    coinInfo->SetActive(true);
    // The counter starts from the balance before the reward, so PayOutcome() has to have filled in
    // the reward by now.
    UpdateCoinInfo();
    popup.SetActive(true);
}

}  // namespace tusk
