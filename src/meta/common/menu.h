/// The small things that every screen between battles shares.
#pragma once

#include "engine/draw/text.h"
#include "engine/ui/button.h"
#include "foundation/music_manager.h"

namespace tusk {

/// `PlaySound(&MusicDB::buy)`.
void PlaySound(Sound MusicDB::*clip);

void LoadOnClick(Button& button, const char* screen);
void ShowOnClick(Button& button, Ref<Object> panel);

/// Asks for a rewarded ad, and keeps the button that asked off until the ad has answered.
void WatchAdFor(Button& button, const std::string& placement, std::function<void(bool earned)> onEnded);

/// Starts an effect or a pop-in afresh.
void Replay(Object& effect);

/// Moves a tooltip to that point of the canvas, or as near to it as keeps all of it in its parent, a little
/// way from its edges.
void PlaceWithinParent(Object& object, Vec2 point);

/// A bonus in the green that all screens show one in.
std::string InGreen(std::string_view bonus);

/// 0.15 is "15%".
std::string Percent(float fraction);

/// Takes the gems and grants what they buy as one change of the save, unless there are too few. `place`
/// is where they are reported as spent.
bool PayGems(int price, const std::string& place, const std::function<void()>& grant);

/// Writes a price, in red if it is more than the player has.
void ShowPrice(Text& text, int price, int balance);

/// Leaves the menus for that level, on the screen "Game" or "Tutorial".
void StartBattle(int level, std::string_view screen);

enum class Currency { Coin, Gem };
constexpr auto NamesOf(Currency) {
    return std::array{"Coin", "Gem"};
}

/// Keeps the Text of its object on a saved balance, whoever changes that, and bounces when it does.
class Balance final : public Component {
public:
    void Describe(Fields& fields) override;
    void Restyle(Painter& painter) const override;

    /// It looks by itself once a frame; this is for not waiting until then.
    void Refresh();

private:
    void OnEnable() override;
    void OnLateFrame() override { Refresh(); }

    Currency currency{};
    std::optional<int> shown;
    double changedAt = -1;
};

/// Makes the Button of its object hide a panel.
class ClosePanel final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Ref<Object> panel;
};

/// Holds back the PopIn of a popup that opened together with others, until those have been closed.
class QueuedPopup final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnLateFrame() override;

    std::vector<Ref<Object>> ahead;
};

/// The hand or the glowing frame of a guided first visit. It keeps to its target as the layout moves.
class GuideMark final : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowOn(Object& newTarget);

private:
    void OnLateFrame() override { Follow(); }
    void Follow();

    Vec2 offset{};                ///< From the middle of the target.
    std::optional<float> margin;  ///< A frame takes the target's size, and this much more on each side.
    Ref<Object> target;
};

}  // namespace tusk
