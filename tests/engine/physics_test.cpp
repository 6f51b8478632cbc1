/*
 * Checks contacts as a component hears them, and circle queries against a plain search through the
 * colliders. Feeler turns the contact callbacks into a list of words, which a test takes after the
 * frames that should have caused them. The query test scatters shapes from a fixed seed, so a
 * failure can be repeated.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "support/world_test.h"

namespace tusk {
namespace {

using testing::ElementsAre;

class Feeler final : public Component {
public:
    // Empties the list as it hands it over, so each expectation covers just what was felt since
    // the last one.
    std::vector<std::string> Take() { return std::exchange(felt, {}); }

private:
    void OnContact(Collider& other) override { felt.push_back("+" + other.GetObject().name); }
    void OnContactEnd(Collider& other) override { felt.push_back("-" + other.GetObject().name); }

    std::vector<std::string> felt;
};

using Contacts = WorldTest;

TEST_F(Contacts, BeginOnceAndEndWhenASideLeavesChangesLayerOrIsSwitchedOff) {
    Feeler& zone = Build("{layer: Zone, Collider: [4, 4]}").Add<Feeler>();
    Object& a = Build("{name: a, layer: Player, at: [1, 0], Collider: [2, 2]}");
    Object& b = Build("{name: b, layer: Enemy, at: [-1, 0], Collider: [2, 2]}");
    Object& c = Build("{name: c, layer: Enemy, Collider: {radius: 1}}");
    Build("{name: ghost, layer: Default, Collider: [2, 2]}");
    // Three frames of steady overlap must still give one beginning each. The ghost overlaps too,
    // but its layer is not one that the zone feels.
    RunFrames(3);
    EXPECT_THAT(zone.Take(), ElementsAre("+a", "+b", "+c"));

    a.layer = Layer::Named("Default");
    b.SetActive(false);
    // The zone's corner is at (2, 2), about 1.13 from this centre and so out of reach of radius 1,
    // though the circle's bounding box still overlaps the zone.
    c.position = {2.8f, 2.8f};
    RunFrames(1);
    EXPECT_THAT(zone.Take(), ElementsAre("-a", "-b", "-c"));

    b.SetActive(true);
    RunFrames(1);
    // Off and on again between two frames still counts as an end and a new beginning.
    b.Recycle();
    b.SetActive(true);
    RunFrames(1);
    EXPECT_THAT(zone.Take(), ElementsAre("+b", "-b", "+b"));
}

TEST_F(Contacts, QueriesFindWhatComparingEveryPairWould) {
    Random random(3);
    const Layer enemy = Layer::Named("Enemy");
    std::vector<Collider*> all;
    for (int i = 0; i < 60; ++i) {
        all.push_back(
            Build(i % 2 ? "{layer: Enemy, Collider: [9, 2]}" : "{layer: Enemy, Collider: {radius: 2}}")
                .Get<Collider>());
    }
    for (int round = 0; round < 20; ++round) {
        for (Collider* collider : all)
            collider->GetObject().position = {random.Float(-40, 40), random.Float(-8, 4)};
        RunFrames(1);
        const Vec2 centre{random.Float(-40, 40), 0};
        std::vector<Ref<Collider>> expected;
        for (Collider* collider : all) {
            // The slow but plain answer, from the same shapes in the same places.
            if (collider->WorldShape().Overlaps(Shape::Circle(centre, 7))) expected.emplace_back(collider);
        }
        EXPECT_THAT(Use<Physics>().OverlapCircle(centre, 7, enemy),
                    testing::UnorderedElementsAreArray(expected));
    }
}

}  // namespace
}  // namespace tusk
