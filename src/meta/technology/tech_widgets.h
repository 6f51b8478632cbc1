/// The two ways that the technology screen shows a technology. It makes one of each for every row.
#pragma once

#include "battle/data/shop_tables.h"
#include "engine/draw/image.h"
#include "meta/common/menu.h"

namespace tusk {

class Bar;

/// Whether it has a level left to gain.
bool CanUpgrade(const TechItemData& tech);

/// A card with a technology's level and bonus.
class TechItem final : public Component {
public:
    void Describe(Fields& fields) override;

    /// It goes on showing this moment's level until it is called again.
    void InitData(const TechItemData& tech);
    void SetSelected(bool selected) { selectedImg->SetActive(selected); }

    Ref<Button> btn;

private:
    Ref<Image> iconImg, levelImg;
    Ref<Object> selectedImg, lockImg, maxImg;
    Ref<Text> infoTxt, levelTxt;
    Ref<Bar> levelBar;
    std::vector<Picture> levels;  ///< The badge of each level.
};

/// A button of the popup in which the player chooses what an ad upgrades.
class TechSelectedButton final : public Component {
public:
    void Describe(Fields& fields) override;

    void InitData(const TechItemData& tech);
    void SetSelected(bool selected) { glowImg->SetActive(selected); }

    Ref<Button> techSelectedBtn;

private:
    Ref<Image> iconImg;
    Ref<Object> glowImg;
    Ref<Text> nameTxt, levelTxt;
};

}  // namespace tusk
