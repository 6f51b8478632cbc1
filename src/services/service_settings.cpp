/*
 * Ties the service settings and the attribution event tokens to their field names in the content.
 */
#include "services/service_settings.h"

#include "engine/content/content.h"

namespace tusk {

void AdjustEventConstants::Milestone::Describe(Fields& fields) {
    fields("level", level)("token", token);
}

void AdjustEventConstants::Describe(Fields& fields) {
    fields("open_app", open_app)("first_open_app", first_open_app)("visit_shop", visit_shop);
    fields("ad_view", ad_view)("ad_click", ad_click);
    fields("level_achieved", level_achieved)("level_clear", level_clear)("milestones", milestones);
}

// Hands out the content's own table rather than a copy, so callers can read the settings but not
// change them.
const ServiceSettings& ServiceSettings::Get() {
    return GetContent().Table<ServiceSettings>("services");
}

void ServiceSettings::Describe(Fields& fields) {
    fields("storeLink", storeLink)("internetCheckUrl", internetCheckUrl)("attribution", attribution);
}

}  // namespace tusk
