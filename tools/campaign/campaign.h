/// Plays the campaign level by level, in one of three styles. The campaign program owns one.
#pragma once

#include "campaign/commander.h"
#include "campaign/steward.h"

namespace tusk {

enum class Style {
    Careful,  ///< Fights as well as it can, and spends what it earns.
    Frugal,   ///< Fights the same way, and buys nothing.
    Idle,     ///< Presses start. Only in the guided battles, which cannot be lost, does it do as it is told.
};

struct CampaignSettings {
    Style style = Style::Careful;
    int from = 0;
    int to = kLastLevel;
    int tries = 5;  ///< This many defeats in a row end the campaign.
    std::optional<ClassType> onlyClass;
};

class Campaign {
public:
    using Report = std::function<void(int level, const Outcome& outcome)>;

    /// The driver's save must have reached `settings.from`.
    Campaign(Driver& driver, const CampaignSettings& settings) : driver(driver), settings(settings) {}

    /// Gives the level that it got stuck on, if any.
    std::optional<int> Play(const Report& report);

private:
    void Prepare(int defeats);
    Plan PlanFor(int defeats) const;

    Driver& driver;
    CampaignSettings settings;
    Steward steward{driver};
};

}  // namespace tusk
