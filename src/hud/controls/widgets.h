/// The small parts of a battle screen that look after themselves.
#pragma once

#include "battle/data/enums.h"
#include "engine/draw/text.h"
#include "engine/ui/bar.h"

namespace tusk {

/// For a price that is too high, and an army that is full.
inline constexpr Color kAlarmColor = Color::FromHex(0xff5a5aff);

/// Plays the object's PopIn again, to greet a change.
void Bump(const Object& object);

/// The icon of a class's aura, which explains it for as long as it is held.
class ClassBuffButton final : public Component {
public:
    void Describe(Fields& fields) override;

    ClassType classType = ClassType::Miner;

private:
    void OnCreate() override;
    void HoldButton() const;

    Ref<Image> iconImg;
};

/// A tab of the bottom board, raised while its board is shown.
class BoardTab final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnLateFrame() override;

    Ref<Object> board, raised;
};

/// Both towers' health, and the level between them.
class TowerGauges final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnLateFrame() override;

    Ref<Bar> playerBar, enemyBar;
    Ref<Object> playerTower, enemyTower, firstBattleIcon;
    Ref<Text> levelTxt;
};

/// A notice that goes away by itself.
class Toast final : public Component {
public:
    /// Shows it afresh, even if it is still there.
    void Show();

private:
    Routine Linger();
};

}  // namespace tusk
