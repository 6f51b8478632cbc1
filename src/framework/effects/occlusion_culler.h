/// Disables the graphics of objects on the field while they are out of a camera's view.
#pragma once

#include <optional>

#include "engine/content/enum_names.h"
#include "engine/draw/graphic.h"
#include "engine/draw/view.h"
#include "framework/common/scene_instance.h"

namespace tusk::framework {

class OcclusionCulledRenderer final : public Component {
public:
    enum class RendererCachingScheme { Self, Manual, Children };
    friend constexpr auto NamesOf(RendererCachingScheme) { return std::array{"Self", "Manual", "Children"}; }

    void Describe(Fields& fields) override;

    /// Fills `renderers` by the scheme.
    void CacheRenderers();

    void MakeVisible() const { SetVisible(true); }
    void MakeInvisible() const { SetVisible(false); }

    /// Whether the main camera is showing any of them.
    bool IsVisible() const;
    /// Whether any of them, enabled or not, reaches into that part of the field.
    bool InSidePlanes(const Rect& planes) const;
    bool InsideCamera(const Camera& pCamera) const { return InSidePlanes(pCamera.VisibleRect()); }

    bool isStatic = false;  ///< It is tested when it is created, and never again.
    std::vector<Ref<Graphic>> renderers;
    RendererCachingScheme scheme = RendererCachingScheme::Self;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void SetVisible(bool visible) const;
};

/// It looks again only when the camera's view changes, and not when objects move.
class OcclusionCuller final : public Component {
public:
    static OcclusionCuller* Instance() { return Use<SceneInstance<OcclusionCuller>>().Find(); }

    void Describe(Fields& fields) override;

    void Register(OcclusionCulledRenderer& pObj);
    void UnRegister(const OcclusionCulledRenderer& pObj) { std::erase(culledRenderers, &pObj); }

    Ref<Camera> mainCamera;  ///< The main one, as soon as there is one, unless another is named.
    std::vector<Ref<OcclusionCulledRenderer>> culledRenderers;
    int visibleCount = 0;
    bool initialized = false;

private:
    void OnStart() override { FindCamera(); }
    void OnDisable() override;
    void OnLateFrame() override;

    void FindCamera();

    std::optional<Rect> lastView;
};

}  // namespace tusk::framework
