/*
 * Helpers and small components that the menu screens build on. The free functions wire buttons,
 * spend gems, format and place things and lead into a battle, passing each result on to the save,
 * the sound or the world. Three of the components poll once a frame instead of waiting to be told:
 * Balance compares the save with what it last wrote, GuideMark reads its target's place again, and
 * QueuedPopup asks whether the popups ahead of it are open.
 */
#include "meta/common/menu.h"

#include <fmt/core.h>

#include "battle/game_manager.h"
#include "engine/content/fields.h"
#include "engine/tween/ease.h"
#include "engine/ui/looks.h"
#include "foundation/game_save.h"
#include "meta/quests/daily_quests.h"
#include "services/ads/ads_helper.h"
#include "services/game_tracking.h"

namespace tusk {

TUSK_COMPONENT(Balance);
TUSK_COMPONENT(ClosePanel);
TUSK_COMPONENT(QueuedPopup);
TUSK_COMPONENT(GuideMark);

void PlaySound(Sound MusicDB::*clip) {
    MusicManager::Instance().PlayOneShot(MusicDB::Instance().*clip);
}

// Captures the pointer and not the characters, so the name must outlive the button, as a string
// literal does.
void LoadOnClick(Button& button, const char* screen) {
    button.onClick.Connect(&button, [screen] { World::Current().LoadScreen(screen); });
}

void ShowOnClick(Button& button, Ref<Object> panel) {
    button.onClick.Connect(&button, [panel] { panel->SetActive(true); });
}

void WatchAdFor(Button& button, const std::string& placement, std::function<void(bool earned)> onEnded) {
    button.interactable = false;
    AdsHelper::__ShowVideoRewardedAd(&button, placement, [asker = Ref(&button), onEnded](bool earned) {
        // Comes before onEnded, so that a callback which sets the button's state itself has the
        // last word.
        asker->interactable = true;
        onEnded(earned);
    });
}

void Replay(Object& effect) {
    effect.SetActive(false);
    effect.SetActive(true);
}

void PlaceWithinParent(Object& object, Vec2 point) {
    // A tooltip that touches the edge of the screen looks cut off, so it keeps a little way from it.
    constexpr Vec2 kMargin{24, 24};
    const Rect room = object.Parent()->WorldRect();
    const Rect own = object.LocalRect();
    // Where the object's origin may lie. For a room from 0 to 800 and an object from -100 to 100
    // that is 124 to 676. In a room only 240 wide it would be 124 to 116, which is empty, so the
    // margin is given up and 100 to 140 used.
    const Rect spots{room.min - own.min + kMargin, room.max - own.max - kMargin};
    object.SetWorldPosition(
        (spots.IsEmpty() ? Rect{room.min - own.min, room.max - own.max} : spots).Nearest(point));
}

std::string InGreen(std::string_view bonus) {
    return fmt::format("<color=#00ff00ff>{}</color>", bonus);
}

std::string Percent(float fraction) {
    // Five significant digits hide the rounding of a float and drop trailing zeros: 0.125 gives
    // "12.5%".
    return fmt::format("{:.5g}%", fraction * 100);
}

bool PayGems(int price, const std::string& place, const std::function<void()>& grant) {
    // A price equal to the balance can be paid. ShowPrice draws the line at the same place.
    if (GameSave::PlayerGem < price) return false;
    GameSave::Atomically([&] {
        GameSave::PlayerGem -= price;
        SaveMissionDailyQuest::Instance().upmissionBuyGem(price);
        grant();
    });
    GameTracking::Log_Use_Gem(place, price);
    return true;
}

void ShowPrice(Text& text, int price, int balance) {
    constexpr Color kTooDear = Color::FromHex(0xff7a6eff);
    text.text = std::to_string(price);
    text.color = price > balance ? kTooDear : kWhite;
}

void StartBattle(int level, std::string_view screen) {
    GameManager& manager = GameManager::Instance();
    manager.dataInGame->currentLevelPlaying = level;
    World::Current().LoadScreen(screen);
    manager.ReloadMap();
    MusicManager::Instance().StopMusic();
}

void Balance::Describe(Fields& fields) {
    fields("currency", currency);
}

void Balance::Restyle(Painter& painter) const {
    constexpr float kBounceScale = 1.35f;
    constexpr float kBounceSeconds = 0.4f;
    // As changedAt starts at -1, the ratio is at least 1 / 0.4 = 2.5 before any change, which is
    // past the end of the bounce.
    const float settled =
        Apply(Ease::OutBack, static_cast<float>(Time().realNow - changedAt) / kBounceSeconds);
    ScaleAbout(painter, GetObject().LocalRect().Centre(), Lerp(kBounceScale, 1.f, settled));
}

void Balance::Refresh() {
    const int saved = currency == Currency::Coin ? GameSave::PlayerCoin : GameSave::PlayerGem;
    if (shown == saved) return;
    // Tests whether a number has been shown, not whether it is zero. The first one after OnEnable
    // is therefore written without a bounce.
    if (shown) changedAt = Time().realNow;
    shown = saved;
    Ref(Get<Text>())->text = std::to_string(saved);
}

void Balance::OnEnable() {
    shown.reset();
    Refresh();
}

void ClosePanel::Describe(Fields& fields) {
    fields("panel", panel);
}

void ClosePanel::OnCreate() {
    Ref(Get<Button>())->onClick.Connect(this, [this] { panel->SetActive(false); });
}

void QueuedPopup::Describe(Fields& fields) {
    fields("ahead", ahead);
}

void QueuedPopup::OnLateFrame() {
    const auto isOpen = [](const Ref<Object>& popup) { return popup->IsActive(); };
    // Restarting it on each frame holds the PopIn at its beginning. It first runs through once
    // none of those ahead is open.
    if (std::ranges::any_of(ahead, isOpen)) Ref(Get<PopIn>())->Replay();
}

void GuideMark::Describe(Fields& fields) {
    fields("offset", offset)("margin", margin);
}

void GuideMark::ShowOn(Object& newTarget) {
    target = newTarget;
    // Placed before it is shown, or it could appear for a moment at its former target.
    Follow();
    SetActive(true);
}

void GuideMark::Follow() {
    if (!target) return;
    const Rect rect = target->WorldRect();
    // A target 200 wide with a margin of 10 gives 220. Without a margin the mark keeps its own
    // size.
    if (margin) GetObject().SetSize(rect.Size() + 2 * *margin);
    GetObject().SetWorldPosition(rect.Centre() + offset);
}

}  // namespace tusk
