/// Tells what a level holds and pays, and starts it. The level map owns it.
#pragma once

#include <set>

#include "engine/content/template.h"
#include "engine/draw/picture.h"
#include "foundation/game_types.h"
#include "meta/common/menu.h"

namespace tusk {

/// The classes that fight for the enemy on that level, its tower and miners aside.
std::set<ClassType> EnemiesOf(int level);

Picture EnemyPortrait(ClassType type);

/// The coins for a battle on that level, before any doubling. Only its first win pays in full.
int LevelCoinReward(int level, bool isFirstWin);

class InfoMapLevelPopup final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(int level);

private:
    void OnCreate() override;

    void ShowEnemies();
    void Play();

    Ref<Text> lvTxt, coinAmountTxt;
    Ref<Button> backBtn, normalPlayBtn, classs;
    Ref<Object> spellReward, enemyView;
    Template enemyCard, bossCard;

    int id = 0;
};

}  // namespace tusk
