/*
 * Fills the level popup from the wave table and the player's progress, and starts the battle. The
 * free functions work out a level's enemies, portraits and coins, and the map's buttons use the
 * first two as well. Show stores the level in id, from which ShowEnemies and Play read it, so Show
 * has to run before either.
 */
#include "meta/map/info_map_level_popup.h"

#include "battle/game_manager.h"
#include "engine/ui/layout.h"
#include "foundation/game_save.h"

namespace tusk {

TUSK_COMPONENT(InfoMapLevelPopup);

// The set drops repeats and sorts by ClassType, so its last element is the highest class, which
// MapLevelButton::SetUp relies on to spot a boss level. Waves with nothing above Miner give an
// empty set.
std::set<ClassType> EnemiesOf(int level) {
    std::set<ClassType> enemies;
    for (const WaveInfo& wave : GameManager::Instance().dataLevelContainer.WavesOf(level)) {
        if (wave.ClassID > ClassType::Miner) enemies.insert(wave.ClassID);
    }
    return enemies;
}

Picture EnemyPortrait(ClassType type) {
    return GameManager::Instance().characterPrefabData.GetPrefabByType(type)->icon.Variant("enemy");
}

int LevelCoinReward(int level, bool isFirstWin) {
    const GameManager& manager = GameManager::Instance();
    const EnemyBehaviorData& table = manager.enemyBehaviorData;
    const auto base = static_cast<float>(isFirstWin ? table.baseWinLevelReward : table.baseLoseLevelReward);
    return manager.CoinReward(level, base);
}

void InfoMapLevelPopup::Describe(Fields& fields) {
    fields("lvTxt", lvTxt)("coinAmountTxt", coinAmountTxt)("spellReward", spellReward);
    fields("backBtn", backBtn)("normalPlayBtn", normalPlayBtn)("classs", classs);
    fields("enemyView", enemyView)("enemyCard", enemyCard)("bossCard", bossCard);
}

void InfoMapLevelPopup::OnCreate() {
    backBtn->onClick.Connect(this, [this] { SetActive(false); });
    normalPlayBtn->onClick.Connect(this, [this] { Play(); });
    classs->onClick.Connect(this, [] {
        GameManager::Instance().dataInGame->loadscene = true;
        World::Current().LoadScreen("ClassInformation");
    });
}

void InfoMapLevelPopup::Show(int level) {
    id = level;
    // With PlayerLevel 5, level 5 is a first win and shows the spell, while level 3 is a replay
    // and pays from the other base.
    const bool isFirstWin = id == GameSave::PlayerLevel;
    lvTxt->text = "Level " + std::to_string(id);
    coinAmountTxt->text = std::to_string(LevelCoinReward(id, isFirstWin));
    spellReward->SetActive(isFirstWin);
    ShowEnemies();
    SetActive(true);
}

void InfoMapLevelPopup::ShowEnemies() {
    // The popup is reused from level to level, so the previous cards have to go first.
    enemyView->DestroyChildren();
    for (const ClassType enemy : EnemiesOf(id)) {
        Object& card = Instantiate(IsBoss(enemy) ? bossCard : enemyCard, enemyView.Get());
        card.GetInChildren<Icon>()->picture = EnemyPortrait(enemy);
    }
}

void InfoMapLevelPopup::Play() {
    StartBattle(id, id > kLastGuidedLevel || GameSave::IsDoneTutorial ? "Game" : "Tutorial");
}

}  // namespace tusk
