/// The screen that describes the classes, a page for each. It is opened from Home or from the level map,
/// and goes back to the same.
#pragma once

#include "foundation/game_types.h"
#include "meta/common/menu.h"

namespace tusk {

class ScrollView;
class SkeletonAnimation;
class UIClassInformation;

class ClassInformationButton final : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowSelection(int selectedId) { unselectedImg->SetActive(id != selectedId); }

private:
    void OnCreate() override;

    int id = 0;  ///< Of its page.
    Ref<Button> btn;
    Ref<Object> unselectedImg;
    Ref<UIClassInformation> uiClassInformation;
};

/// Takes its numbers from the design tables, and has its figure show off now and then.
class ClassPage final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override { StartRoutine(ShowOff()); }

    Routine ShowOff();

    ClassType classType{};
    Ref<SkeletonAnimation> figure;
    std::vector<std::string> tricks;  ///< Clips, which it plays in turn.
    Ref<Text> healthTxt, attackTxt, speedTxt, costTxt, trainingTxt, valueTxt, auraTxt;
};

class UIClassInformation final : public Component {
public:
    void Describe(Fields& fields) override;

    void Select(int page);

private:
    void OnCreate() override;
    void MarkTab(int page);

    Ref<ScrollView> scrollSnap;
    Ref<Button> backBtn;
    std::vector<Ref<ClassInformationButton>> listBtn;
};

}  // namespace tusk
