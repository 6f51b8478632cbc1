/// One card of the spell bar, which owns it.
#pragma once

#include "battle/data/shop_tables.h"
#include "engine/draw/text.h"
#include "engine/ui/bar.h"
#include "engine/ui/button.h"

namespace tusk {

class GuideHand;

class SpellButton final : public Component {
public:
    void Describe(Fields& fields) override;
    void Restyle(Painter& painter) const override;

    /// A spell that is free shows no charges.
    void InitData(const SpellData& data, bool isFree);
    void UpdateAmountSpell();

    bool IsCoolingDown() const { return sliderCountdown->Value() > 0; }

    SpellType spellType{};
    Ref<Button> button;
    Ref<Bar> sliderCountdown;
    Ref<GuideHand> poiter;

private:
    void HoldButton() const;

    Ref<Image> iconImg;
    Ref<Object> amountInfo;
    Ref<Text> amountTxt;
    bool isSpent = false;
};

}  // namespace tusk
