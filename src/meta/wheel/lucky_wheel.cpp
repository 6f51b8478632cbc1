/*
 * Runs the lucky wheel's window, from the press of a button to the reward popup. A free spin and a
 * watched ad both lead to StartSpin, which has PickerWheel choose a piece, grants its prize and
 * only then sets the wheel turning. The buttons stay disabled until the wheel stops, when Refresh
 * brings them and the balances up to date and the prize is shown.
 */
#include "meta/wheel/lucky_wheel.h"

#include "foundation/game_save.h"

namespace tusk {
namespace {

/// What a "Spell" piece draws from. The first two come twice as often as the others.
constexpr std::array kSpellDraws{
    SpellType::DoubleExploitSpeed,
    SpellType::DoubleWarriorCriticalRate,
    SpellType::RainArrow,
    SpellType::GiantHealing,
    SpellType::IncreaseKnightBlockDamage,
    SpellType::DoubleExploitSpeed,
    SpellType::DoubleWarriorCriticalRate,
    SpellType::BonusGold,
    SpellType::TeamHealing,
    SpellType::FreezeEnemy,
};

// A "Spell" piece draws afresh on each call, so a caller has to keep the result if it is to show
// the same spell that it granted. Such a piece gives one spell whatever its amount, and an unknown
// type gives an empty prize.
Prize PrizeOf(const WheelPiece& piece) {
    if (piece.type == "Coin") return {.coins = piece.amount};
    if (piece.type == "Gem") return {.gems = piece.amount};
    if (piece.type == "Spell") return {.spells = {Use<Random>().Pick(kSpellDraws)}};
    return {};
}

}  // namespace

TUSK_COMPONENT(UiLuckyWheel);

void UiLuckyWheel::Describe(Fields& fields) {
    fields("exit", exit)("Spin", Spin)("SpinAds", SpinAds)("tut", tut)("txtSpinsLeft", txtSpinsLeft);
    fields("texttt", texttt)("txt", txt)("help", help)("luckyWheel", luckyWheel);
    fields("pickerWheel", pickerWheel)("reward", reward)("coin", coin)("gem", gem);
}

void UiLuckyWheel::OnCreate() {
    Spin->onClick.Connect(this, [this] { OnclickSpin(); });
    SpinAds->onClick.Connect(
        this, [this] { WatchAdFor(*SpinAds, "WinLevel", [this](bool earned) { OnclickSpinAds(earned); }); });
    tut->onClick.Connect(this, [this] {
        PlaySound(&MusicDB::button2);
        ShowMessage(help);
    });
    exit->onClick.Connect(this, [this] {
        PlaySound(&MusicDB::button2);
        luckyWheel->SetActive(false);
    });
}

void UiLuckyWheel::OnEnable() {
    // A wheel reopened in mid-spin is left as it is: Refresh would enable the buttons and show
    // balances that already hold the prize.
    if (!pickerWheel->IsSpinning()) Refresh();
}

void UiLuckyWheel::OnclickSpin() {
    // Spending the spin and granting the prize fall within one call, as StartSpin does its
    // granting before it returns. With no spin left, nothing happens.
    GameSave::Atomically([this] {
        if (GameSave::numberLuckyWheel.Spend(1)) StartSpin();
    });
}

void UiLuckyWheel::OnclickSpinAds(bool earned) {
    earned ? StartSpin() : ShowMessage("Video Is Not Available");
}

void UiLuckyWheel::StartSpin() {
    // The prize is paid before the wheel turns, so that closing the game meanwhile cannot lose it.
    const WheelPiece& piece = pickerWheel->Pick();
    const Prize prize = PrizeOf(piece);
    prize.Grant();

    PlaySound(&MusicDB::button2);
    Spin->interactable = SpinAds->interactable = false;
    // Only the count of spins changes now. Coins and gems keep their old figures until Refresh, so
    // they don't give the outcome away.
    txtSpinsLeft->text = std::to_string(GameSave::numberLuckyWheel.Get());
    pickerWheel->SpinTo(piece, [this, prize] {
        Refresh();
        reward->Show(prize);
    });
}

void UiLuckyWheel::Refresh() const {
    const int spins = GameSave::numberLuckyWheel;
    Spin->interactable = SpinAds->interactable = true;
    // One button takes the other's place: at two spins the free one shows, at zero the one for the
    // ad.
    Spin->SetActive(spins > 0);
    SpinAds->SetActive(spins == 0);
    txtSpinsLeft->text = std::to_string(spins);
    coin->text = std::to_string(GameSave::PlayerCoin.Get());
    gem->text = std::to_string(GameSave::PlayerGem.Get());
}

void UiLuckyWheel::ShowMessage(const std::string& message) const {
    txt->text = message;
    Replay(*texttt);
}

}  // namespace tusk
