/*
 * Finds a panel template by a caller's test and copies it under this object.
 */
#include "framework/panels/panel_base.h"

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "services/loading.h"

namespace tusk::framework::scene {

TUSK_COMPONENT_AS(PanelController, "ScenePanelController");

Object& PanelController::CopyFirst(bool (*fits)(const Object& panel)) {
    // Templates are tried in the order of Datas, so the first of two that fit wins.
    for (const Template& panel : PanelAssets::Instance().Datas) {
        if (fits(panel.Original())) return Instantiate(panel, &GetObject());
    }
    LogError("Not found ");
    throw std::runtime_error("Not found panel");
}

}  // namespace tusk::framework::scene
