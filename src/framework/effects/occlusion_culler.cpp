#include "framework/effects/occlusion_culler.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "framework/effects/effect_parts.h"

namespace tusk::framework {

TUSK_COMPONENT(OcclusionCulledRenderer);
TUSK_COMPONENT(OcclusionCuller);

void OcclusionCulledRenderer::Describe(Fields& fields) {
    fields("scheme", scheme)("isStatic", isStatic).IfNamed("renderers", renderers);
}

void OcclusionCulledRenderer::CacheRenderers() {
    if (scheme == RendererCachingScheme::Children) {
        if (Renderers all = CollectFrom<Graphic>(GetObject()); !all.empty()) renderers = std::move(all);
    } else if (scheme == RendererCachingScheme::Self && Get<Graphic>()) {
        renderers = {Get<Graphic>()};
    } else if (scheme == RendererCachingScheme::Self) {
        LogWarning(
            "{} has DistanceCulledRenderer component with SELF caching scheme but has no renderer component!",
            GetObject().name);
    }
}

bool OcclusionCulledRenderer::IsVisible() const {
    const Camera* camera = Camera::Main();
    return camera && std::ranges::any_of(renderers, [camera](Ref<Graphic> renderer) {
               return renderer && renderer->IsRunning() &&
                      renderer->WorldBounds().Overlaps(camera->VisibleRect());
           });
}

bool OcclusionCulledRenderer::InSidePlanes(const Rect& planes) const {
    return std::ranges::any_of(renderers, [&planes](Ref<Graphic> renderer) {
        return renderer && renderer->WorldBounds().Overlaps(planes);
    });
}

void OcclusionCulledRenderer::OnCreate() {
    if (renderers.empty()) CacheRenderers();
    OcclusionCuller* culler = OcclusionCuller::Instance();
    if (!culler) return;
    if (!isStatic) culler->Register(*this);
    if (culler->initialized && !InsideCamera(*culler->mainCamera)) MakeInvisible();
}

void OcclusionCulledRenderer::OnDestroy() {
    if (OcclusionCuller* culler = Use<SceneInstance<OcclusionCuller>>().stored.Get())
        culler->UnRegister(*this);
}

void OcclusionCulledRenderer::SetVisible(bool visible) const {
    for (const Ref<Graphic>& renderer : renderers) {
        if (renderer) renderer->SetEnabled(visible);
    }
}

void OcclusionCuller::Describe(Fields& fields) {
    fields.IfNamed("mainCamera", mainCamera);
}

void OcclusionCuller::Register(OcclusionCulledRenderer& pObj) {
    if (std::ranges::count(culledRenderers, Ref(pObj)) == 0) culledRenderers.emplace_back(pObj);
}

void OcclusionCuller::OnDisable() {
    lastView.reset();
    for (const Ref<OcclusionCulledRenderer>& culled : culledRenderers) {
        if (culled) culled->MakeVisible();
    }
}

void OcclusionCuller::OnLateFrame() {
    FindCamera();
    if (!initialized || lastView == mainCamera->VisibleRect()) return;
    lastView = mainCamera->VisibleRect();
    visibleCount = 0;
    std::erase(culledRenderers, Ref<OcclusionCulledRenderer>{});
    for (const Ref<OcclusionCulledRenderer>& culled : culledRenderers) {
        const bool inside = culled->InSidePlanes(*lastView);
        inside ? culled->MakeVisible() : culled->MakeInvisible();
        visibleCount += inside;
    }
}

void OcclusionCuller::FindCamera() {
    if (!mainCamera) mainCamera = Camera::Main();
    initialized = static_cast<bool>(mainCamera);
}

}  // namespace tusk::framework
