/*
 * Reads the level-design text into floats, one lookup per index.
 */
#include "foundation/game_constant.h"

#include "engine/core/log.h"
#include "foundation/json_helper.h"

namespace tusk::GameConstant {

FirebaseConfigDelta FirebaseConfigDelta::FromJson(std::string_view text) {
    try {
        const Json fields = JsonHelper::Parse(text);
        FirebaseConfigDelta record;
        for (size_t i = 0; i < record.Delta.size(); ++i) {
            // A field that holds text makes value() throw, so one such entry discards the whole
            // record, also the fields already read.
            record.Delta[i] = fields.value(fmt::format("Delta{}", i), 0.f);
        }
        return record;
    } catch (const Json::exception&) {
        LogWarning("{} is not an object of numbers; its default holds",
                   LevelDesign::LEVEL_DESIGN_DATA_CONFIG);
        return FromJson(LevelDesign::LEVEL_DESIGN_DATA_DEFAULT);
    }
}

}  // namespace tusk::GameConstant
