/*
 * Keeps the small displays of a battle screen up to date. The tabs and tower gauges poll their
 * sources every late frame, so whoever changes a board or a tower needn't tell them. Aura icons
 * react to press and release, and a toast hides itself by a routine.
 */
#include "hud/controls/widgets.h"

#include "battle/game_manager.h"
#include "battle/units/home_base.h"
#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/looks.h"
#include "hud/battle_hud.h"
#include "hud/spells/ui_spell_manager.h"
#include "meta/common/menu.h"

namespace tusk {
namespace {

constexpr float kAuraDescriptionDrop = 200;
constexpr float kToastSeconds = 2.5f;

void ShowHealth(const CharacterMain& tower, Bar& bar, const Object& icon) {
    const float health = Clamp01(tower.characterStats->currentHp / tower.characterStats->maxHp);
    // The bar still holds the last health shown, so this must come before SetValue(). A fall from
    // 0.8 to 0.75 bumps the icon; healing doesn't.
    if (health < bar.Value()) Bump(icon);
    bar.SetValue(health);
}

}  // namespace

void Bump(const Object& object) {
    // An object without a PopIn is left as it is, so callers needn't check for one.
    if (PopIn* look = object.Get<PopIn>()) look->Replay();
}

TUSK_COMPONENT(ClassBuffButton);

void ClassBuffButton::Describe(Fields& fields) {
    fields("classType", classType)("iconImg", iconImg);
}

void ClassBuffButton::OnCreate() {
    iconImg->picture = GameManager::Instance().classBuffData.GetClassBuffByType(classType)->image;
    Get<Button>()->onPress.Connect(this, [this] { HoldButton(); });
    // Press and release work as a pair: the description stays up until the button lets go.
    Get<Button>()->onRelease.Connect(this, [] { UiSpellManager::Instance().HideDescription(); });
}

void ClassBuffButton::HoldButton() const {
    UiSpellManager::Instance().ShowDescription(
        GameManager::Instance().classBuffData.GetClassBuffByType(classType)->description,
        GetObject().WorldRect().Centre() - Vec2{0, kAuraDescriptionDrop});
}

TUSK_COMPONENT(BoardTab);

void BoardTab::Describe(Fields& fields) {
    fields("board", board)("raised", raised);
}

void BoardTab::OnLateFrame() {
    raised->SetActive(board->IsActiveSelf());
    // The tab of the board on show keeps its colours even when its button is disabled.
    Get<Button>()->greyWhenDisabled = !board->IsActiveSelf();
}

TUSK_COMPONENT(TowerGauges);

void TowerGauges::Describe(Fields& fields) {
    fields("playerBar", playerBar)("enemyBar", enemyBar);
    fields("playerTower", playerTower)("enemyTower", enemyTower);
    fields("levelTxt", levelTxt)("firstBattleIcon", firstBattleIcon);
}

void TowerGauges::OnStart() {
    const int level = CurrentLevel();
    // Level 0 has no number; the icon takes its place.
    levelTxt->text = level > 0 ? std::to_string(level) : "";
    firstBattleIcon->SetActive(level == 0);
}

void TowerGauges::OnLateFrame() {
    const GameManager& manager = GameManager::Instance();
    // Outside play the towers aren't read, and the bars keep their last values.
    if (!manager.isPlaying) return;
    ShowHealth(*manager.statue, *playerBar, *playerTower);
    ShowHealth(*manager.statueEnemy, *enemyBar, *enemyTower);
}

TUSK_COMPONENT(Toast);

void Toast::Show() {
    Replay(GetObject());
    StartRoutine(Linger());
}

Routine Toast::Linger() {
    // The wait is in real time, so the game's doubled speed doesn't shorten the notice.
    co_await WaitRealSeconds(kToastSeconds);
    SetActive(false);
}

}  // namespace tusk
