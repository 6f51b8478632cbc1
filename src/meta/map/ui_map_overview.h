/// The level map: a landscape that scrolls sideways, with a button for each level of the campaign. The
/// MapSelect screen owns it, and builds it from the player's level and the wave table.
#pragma once

#include "engine/draw/image.h"
#include "meta/common/menu.h"

namespace tusk {

class InfoMapLevelPopup;
class ScrollView;
class UIMapOverview;

class MapLevelButton final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetUp(UIMapOverview& map, int level);
    bool IsBossLevel() const { return boss.whole->IsActiveSelf(); }

private:
    /// An ordinary level's or a boss level's.
    struct Look {
        void Show(int level) const;

        Ref<Object> whole, passed, current, notPassed;
        Ref<Text> number;
    };

    Ref<Button> mapLvBtn;
    Look normal, boss;
    Ref<Image> bossImg;
};

/// One picture of the landscape.
class BackgroundMapOverview final : public Component {
public:
    void Describe(Fields& fields) override;

    std::vector<Ref<MapLevelButton>> listMapLvBtn;  ///< In the order of their levels.
};

/// Lets a boss speak while the button of its level is held.
class HoldButtonSelectionMap final : public Component {
public:
    void Describe(Fields& fields) override;

    int id = 0;  ///< Which boss, from 1.
    Ref<Object> storyPopup;
    Ref<Text> storyTxt;
    Ref<Image> storyImg;

private:
    void OnStart() override;
    void ShowStory();
};

/// Marks the map's title.
class TextMapSelection final : public Component {};

class UIMapOverview final : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<InfoMapLevelPopup> infoMapPopup;
    Ref<Object> storyPopup;
    Ref<Text> storyTxt;
    Ref<Image> storyImg;

private:
    void OnCreate() override;
    void ShowCurrentLevel();

    std::vector<Ref<BackgroundMapOverview>> bgMapOverview;
    Ref<ScrollView> scrollView;
    Ref<Button> backBtn;
    Ref<Object> pin;  ///< Over the level to be won next, and above all its neighbours.

    std::vector<Ref<MapLevelButton>> mapLevelButtons;
};

}  // namespace tusk
