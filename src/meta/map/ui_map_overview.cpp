/*
 * Builds the level map and the stories its bosses tell. UIMapOverview::OnCreate numbers the
 * buttons across all backgrounds and has each set itself up from the wave table and PlayerLevel. A
 * click opens the shared level popup, and boss buttons also get a HoldButtonSelectionMap that
 * fills the shared story popup. ShowCurrentLevel comes last, since it needs the finished list and
 * the look that SetUp chose.
 */
#include "meta/map/ui_map_overview.h"

#include "battle/game_manager.h"
#include "engine/ui/scroll_view.h"
#include "foundation/game_save.h"
#include "meta/map/info_map_level_popup.h"

namespace tusk {

TUSK_COMPONENT(MapLevelButton);
TUSK_COMPONENT(BackgroundMapOverview);
TUSK_COMPONENT(HoldButtonSelectionMap);
TUSK_COMPONENT(TextMapSelection);
TUSK_COMPONENT(UIMapOverview);

namespace {

struct Story {
    ClassType boss;
    Vec2 offset;  ///< From the button.
    const char* line;
};

// Entries must follow the order of the boss classes in ClassType, without gaps, because SetUp
// turns a class's distance from SkeletonBoss into the index used here.
const std::array<Story, 3> kStories{{
    {ClassType::SkeletonBoss,
     {323, 90},
     "Behold the fury of my colossal might, for I am the embodiment of destruction and chaos!"},
    {ClassType::RangerBoss,
     {323, 15},
     "From the shadows of my bow, I unleash a storm of arrows, piercing the hearts of my foes with merciless "
     "precision."},
    {ClassType::MageBoss,
     {-223, 227},
     "Witness the arcane forces that bend reality itself, for I am the harbinger of doom, wielding the power "
     "to shatter kingdoms."},
}};

/// A press that lasts this long was for the story, and does not open the level.
constexpr float kStoryHoldSeconds = 0.4f;

}  // namespace

void MapLevelButton::Describe(Fields& fields) {
    fields("mapLvBtn", mapLvBtn);
    fields("normalLevel", normal.whole)("lvTxt", normal.number)("passedLvImg", normal.passed);
    fields("currentLvImg", normal.current)("notPassedLvImg", normal.notPassed);
    fields("bossLevel", boss.whole)("lvBossTxt", boss.number)("passedBossLvImg", boss.passed);
    fields("currentBossLvImg", boss.current)("notPassedBossLvImg", boss.notPassed)("bossImg", bossImg);
}

void MapLevelButton::SetUp(UIMapOverview& map, int level) {
    const std::set<ClassType> enemies = EnemiesOf(level);
    // The set is sorted, so its last element is the highest class, and a boss outranks the
    // ordinary enemies beside it. A level without enemies gets Null instead of a read past an
    // empty set.
    const ClassType strongest = enemies.empty() ? ClassType::Null : *enemies.rbegin();
    (IsBoss(strongest) ? boss : normal).Show(level);
    mapLvBtn->interactable = level <= GameSave::PlayerLevel;
    mapLvBtn->onClick.Connect(this, [popup = map.infoMapPopup, level] { popup->Show(level); });
    if (!IsBoss(strongest)) return;

    bossImg->picture = EnemyPortrait(strongest);
    mapLvBtn->holdSeconds = kStoryHoldSeconds;
    auto& story = GetObject().Add<HoldButtonSelectionMap>();
    // Ids count from 1: SkeletonBoss gives 0 + 1 = 1, which ShowStory reads as kStories[0].
    story.id = static_cast<int>(strongest) - static_cast<int>(ClassType::SkeletonBoss) + 1;
    story.storyPopup = map.storyPopup;
    story.storyTxt = map.storyTxt;
    story.storyImg = map.storyImg;
}

// Exactly one of the three marks shows: with PlayerLevel 5, level 4 is passed, 5 is current and 6
// is not passed. Nothing here switches the other look off, so both must start inactive;
// IsBossLevel reads that state later.
void MapLevelButton::Look::Show(int level) const {
    const int reached = GameSave::PlayerLevel;
    number->text = std::to_string(level);
    passed->SetActive(level < reached);
    current->SetActive(level == reached);
    notPassed->SetActive(level > reached);
    whole->SetActive(true);
}

void BackgroundMapOverview::Describe(Fields& fields) {
    fields("listMapLvBtn", listMapLvBtn);
}

void HoldButtonSelectionMap::Describe(Fields& fields) {
    fields("id", id)("storyPopup", storyPopup)("storyTxt", storyTxt)("storyImg", storyImg);
}

void HoldButtonSelectionMap::OnStart() {
    Button& button = *Ref(Get<Button>());
    button.onPress.Connect(this, [this] { ShowStory(); });
    button.onRelease.Connect(this, [this] { storyPopup->SetActive(false); });
}

void HoldButtonSelectionMap::ShowStory() {
    if (id >= 1 && id <= std::ssize(kStories)) {
        const Story& story = kStories[id - 1];
        storyTxt->text = story.line;
        storyImg->picture = EnemyPortrait(story.boss);
        // The popup is shared by all boss buttons, so it is moved beside this one before it is
        // shown.
        PlaceWithinParent(*storyPopup, GetObject().WorldPosition() + story.offset);
    }
    storyPopup->SetActive(true);
}

void UIMapOverview::Describe(Fields& fields) {
    fields("bgMapOverview", bgMapOverview)("infoMapPopup", infoMapPopup)("backBtn", backBtn)("pin", pin);
    fields("scrollView", scrollView)("storyPopup", storyPopup)("storyTxt", storyTxt)("storyImg", storyImg);
}

void UIMapOverview::OnCreate() {
    // A button's level is its place in the running count, so the order of the backgrounds matters
    // too. If the first holds 10 buttons, the second one's first button is level 11.
    for (const auto& background : bgMapOverview) {
        for (const auto& button : background->listMapLvBtn) {
            mapLevelButtons.push_back(button);
            button->SetUp(*this, static_cast<int>(mapLevelButtons.size()));
        }
    }
    LoadOnClick(*backBtn, "Home");
    MusicManager::Instance().PlayMusic(MusicDB::Instance().Music_BG);
    ShowCurrentLevel();
}

// Once every level is won, PlayerLevel passes the last button: with 30 buttons and level 31, the
// map scrolls to button 30 (index 29) and the pin stays hidden. A map without buttons makes at()
// throw.
void UIMapOverview::ShowCurrentLevel() {
    const size_t reached = GameSave::PlayerLevel;
    const MapLevelButton& button = *mapLevelButtons.at(std::min(reached, mapLevelButtons.size()) - 1);
    // A boss's portrait stands where the pin would.
    pin->SetActive(reached <= mapLevelButtons.size() && !button.IsBossLevel());
    pin->SetWorldPosition(button.GetObject().WorldPosition());
    scrollView->ScrollTo(button.GetObject());
}

}  // namespace tusk
