/// What the accounts with the outside services assign to this game: content/tables/services.yaml.
#pragma once

#include <string>
#include <vector>

namespace tusk {

class Fields;

/// The tokens by which the attribution service knows each event.
struct AdjustEventConstants {
    struct Milestone {
        void Describe(Fields& fields);

        int level = 0;
        std::string token;
    };

    void Describe(Fields& fields);

    std::string open_app, first_open_app, visit_shop, ad_view, ad_click, level_achieved, level_clear;
    std::vector<Milestone> milestones;
};

struct ServiceSettings {
    static const ServiceSettings& Get();

    void Describe(Fields& fields);

    std::string storeLink;         ///< The game's page, for the rating prompt.
    std::string internetCheckUrl;  ///< Any page that is always up.
    AdjustEventConstants attribution;
};

}  // namespace tusk
