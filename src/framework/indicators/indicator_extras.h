/// Extras that sit beside an IndicatorTarget and add to its panel once it has one: a distance, a live
/// picture of the target, and a tint.
#pragma once

#include "engine/draw/text.h"
#include "framework/indicators/indicator_target.h"

namespace tusk::framework {

/// Writes the distance by whichever mark is showing.
class IndicatorDistanceTracker final : public Component {
public:
    enum class Decial { None, Tenths, Hundredths, Thousandths, TenThousandths };
    friend constexpr auto NamesOf(Decial) {
        return std::array{"None", "Tenths", "Hundredths", "Thousandths", "TenThousandths"};
    }

    void Describe(Fields& fields) override;
    void CreateDistanceTracker();

    bool showOnScreen = true;
    bool showOffScreen = true;
    Vec2 onScreenPosOffset{0, 65};
    Vec2 offScreenPosOffset{0, -50};
    std::string distanceSuffix = "m";
    Decial decimalPoint = Decial::None;
    float fontSize = 24;

private:
    void OnStart() override;
    void OnDisable() override;
    void OnLateFrame() override;

    Ref<IndicatorTarget> mTarget;
    Ref<Text> mDistanceText;
};

/// Shows the target inside its arrow while it is off screen.
class IndicatorTargetCamera final : public Component {
public:
    void Describe(Fields& fields) override;
    void CreateTargetCamera();

    Vec2 cameraPositionOffset{};
    float cameraRotationOffset = 0;
    float cameraViewSize = 1.5f;  ///< Half the height of what it sees.
    int targetResolution = 128;
    LayerMask targetLayer{Layer{}};

private:
    void OnStart() override;
    void OnEnable() override { SetShown(true); }
    void OnDisable() override { SetShown(false); }
    void OnLateFrame() override;
    void OnDestroy() override;

    void SetShown(bool shown) const;

    Ref<IndicatorTarget> mTarget;
    Ref<Object> mTargetCamGO, mTargetCameraIndicator;
};

class IndicatorColor final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Tints the panel, and if asked the object's own graphic or all those under it.
    void ChangeColor(Color newColor, bool random, bool changeGO, bool changeChildren);

    Color color = kRed;
    bool randomColor = false;
    bool changeObjectColor = false;
    bool changeChildrenColor = false;

private:
    void OnStart() override { ChangeColor(color, randomColor, changeObjectColor, changeChildrenColor); }
};

}  // namespace tusk::framework
