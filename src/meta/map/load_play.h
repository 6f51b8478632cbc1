/// What there is on the level map besides levels: a figure that strolls along the coastal trail, and a chest
/// that wins fill and an ad opens. The MapSelect screen owns it.
#pragma once

#include "engine/draw/image.h"
#include "meta/common/menu.h"

namespace tusk {

class SkeletonAnimation;

class LoadPlay final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    void Wander();
    void OnChestAdEnded(bool earned);

    std::vector<Ref<SkeletonAnimation>> agent;
    std::array<Ref<Object>, 4> tfmove;  ///< Two points on the right, and then two on the left.
    Ref<Object> coast;                  ///< Holds both, in the first land of the map.
    float landWidth = 0;

    Ref<Button> closeChestBtn, closeRewardPopupBtn;
    Ref<Object> rewardPopup, openChest, internetPopup;
    Ref<Image> iconSpellImg;
    Ref<Text> spellNameTxt;

    Ref<SkeletonAnimation> wanderer;
    int chestSpell = 0;
};

}  // namespace tusk
