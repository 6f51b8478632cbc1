/// The place where a battle is fought, templates/battle/field, which both battle screens hold.
#pragma once

#include "engine/content/template.h"
#include "engine/ui/pointer.h"

namespace tusk {

class HomeBase;
class Unit;

/// Names the field's landmarks for the GameManager, and hangs the level's backdrop behind them.
class BattleField final : public Component {
public:
    /// The backdrops that one is drawn from, up to a level.
    struct Region {
        void Describe(Fields& fields);

        int lastLevel = 0;
        std::vector<Template> backdrops;
    };

    void Describe(Fields& fields) override;

    Ref<HomeBase> statue, statueEnemy;
    Ref<Object> TranFormTarget, TranFormTargetEnemy;       ///< The formation pivots.
    std::vector<Ref<Object>> Goldcreate, GoldEnemyCreate;  ///< Where the mines open, nearest first.
    Ref<Object> tranFormRainArrow;                         ///< Where the rain of arrows falls.
    Template goldMap, textHpInGame;
    std::vector<Region> regions;

private:
    void OnStart() override;
    void OnDestroy() override;
};

/// Lets the player look along the field by dragging it. It covers the screen, behind the interface.
class FieldDrag final : public PointerTarget {
public:
    /// One of the player's fighters as the follow saw it.
    struct Fighter {
        const Unit* unit;  ///< Only to know it again.
        float x;
    };

    void Describe(Fields& fields) override;
    bool IsInteractable() const override { return false; }

    /// Has the camera glide there, as far as the field allows, and stop following the army.
    void LookAt(float x);
    /// Has the camera glide after the player's army until the player drags or scrolls the field, or the
    /// view is sent elsewhere: after the front of its body, or on the way home after its middle.
    void FollowArmy();
    /// Where the camera is, or is gliding to.
    float Focus() const { return cameraTarget->position.x; }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnPointerDown(const PointerEvent& event) override;
    bool TakesDrag(Vec2 /*direction*/) const override { return true; }
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    bool TakesWheel() const override { return true; }
    void OnWheel(const PointerEvent& event) override;

    /// Moves the view as far as the field allows, and leaves a follow as it is.
    void Aim(float x);
    /// Where the view heads while it follows the army: on with the army's body the way the order sends
    /// it, back only as far as the body itself moves back, and never so far on that the army's middle
    /// leaves the view.
    std::optional<float> TrackArmy();

    Ref<Object> cameraTarget;
    float edge = 0;  ///< The view never shows anything farther from the middle.

    bool isDragged = false;
    float lastX = 0;
    float glide = 0;  ///< Units a frame.
    bool isFollowingArmy = false;
    /// What the follow has seen of the army, measured along the way that the order sends it.
    struct Track {
        float way;                      ///< 1 towards the enemy, -1 towards home.
        std::vector<Fighter> fighters;  ///< As they stood the last frame.
        float mark;                     ///< Where the view heads.
    };
    std::optional<Track> track;
};

}  // namespace tusk
