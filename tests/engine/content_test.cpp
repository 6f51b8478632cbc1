/*
 * Builds objects from YAML and checks the results: error messages, references between objects,
 * rectangles and templates. A small component with one field of each kind serves as the subject,
 * since its description drives both reading and the copying of references. Most tests build in the
 * shared test world, while the last writes a project into a temporary folder and opens a world on
 * it.
 */
#include "engine/content/content.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "support/world_test.h"

namespace tusk {
namespace {

class Gadget final : public Component {
public:
    // References left out of the YAML are looked up by the field's own name, as the tests show: an
    // omitted lever is searched for as "lever". If nothing is found that is a mistake, except for
    // the two fields marked optional.
    void Describe(Fields& fields) override {
        fields("label", label)("count", count)("lever", lever)
            .Optional("cogs", cogs)
            .Optional("friend", partner);
    }

    std::string label;
    int count = 0;
    Ref<Object> lever;
    std::vector<Ref<Object>> cogs;
    Ref<Gadget> partner;
};
TUSK_COMPONENT(Gadget);

using Loading = WorldTest;

TEST_F(Loading, AMistakeNamesItsFileLineAndField) {
    const std::pair<const char*, const char*> kCases[] = {
        {"name: a\nGadget: {}", "test.yaml:2: Gadget.lever: no object named \"lever\""},
        {"Gadget:\n  lever: .\n  count: many",
         "test.yaml:3: Gadget.count: expected a whole number, not \"many\""},
        {"Gadget:\n  colour: red", "test.yaml:2: Gadget.colour: no such field"},
        {"Gadget: {lever: ., cogs: [., x]}", "test.yaml:1: Gadget.cogs[1]: no object named \"x\""},
        {"name: a\nname: b", "test.yaml:2: \"name\" is written twice"},
        {"Widget: {}", "test.yaml:1: no component named \"Widget\""},
        {"at: [1, 2, 3]", "test.yaml:1: at: expected a list of 2"},
        {"\nuse: nothing", "test.yaml:2: no template named \"nothing\""},
    };
    for (const auto& [yaml, message] : kCases) {
        EXPECT_THAT([yaml = yaml] { Build(yaml); },
                    testing::ThrowsMessage<ContentError>(testing::StrEq(message)));
    }
    // After one more frame nothing may be left of the objects whose building broke off.
    RunFrames(1);
    EXPECT_TRUE(world.Roots().empty());
}

TEST_F(Loading, ACopyPointsIntoItselfAndKeepsOuterReferences) {
    Object& scene = Build(R"(
        children:
          - { name: friend, Gadget: { lever: . } }
          - name: original
            Gadget: { label: first, count: 3 }
            children: [{ name: lever }, { name: cogs, children: [{ each: [{ name: a }, { name: b }] }] }])");
    Object& copy = Instantiate(*scene.Find("original"));
    const Gadget& gadget = *copy.Get<Gadget>();
    EXPECT_EQ(gadget.count, 3);
    // Lever and cogs lie inside the original, so the copy refers to its own. The friend lies
    // outside it and stays the same object.
    EXPECT_EQ(gadget.lever, copy.Find("lever"));
    EXPECT_THAT(gadget.cogs, testing::ElementsAre(copy.Find("a"), copy.Find("cogs/b")));
    EXPECT_EQ(gadget.partner, scene.Find("friend")->Get<Gadget>());
}

TEST_F(Loading, RectanglesFollowTheirAnchors) {
    Object& panel = Build(R"(
        size: [400, 200]
        children:
          - { name: corner, anchor: top-right, at: [-10, -20], size: [50, 30] }
          - { name: bar, anchor: stretch-bottom, size: [0, 40], margin: [10, 0, 30, 0] })");
    // The panel is centred on the origin, so its top right is 200, 100. Moved by -10, -20 the
    // corner's upper end is 190, 80, and taking off 50 by 30 gives 140, 50.
    EXPECT_EQ(panel.Find("corner")->WorldRect(), (Rect{{140, 50}, {190, 80}}));
    panel.size = {600, 200};
    // The anchor follows the new width without a rebuild: from -300 + 10 to 300 - 30, and 40
    // upwards from the bottom at -100.
    EXPECT_EQ(panel.Find("bar")->WorldRect(), (Rect{{-290, -100}, {270, -60}}));
}

TEST(Templates, TakeParametersAndChangesFromTheirUser) {
    const TempFolder folder;
    std::filesystem::create_directory(folder.path + "/templates");
    // The least a project needs here: empty settings, so that only the two templates matter.
    std::ofstream(folder.path + "/project.yaml") << "{screens: [], layers: {}, contacts: []}";
    std::ofstream(folder.path + "/templates/base.yaml") << R"(
        params: { word: plain }
        Gadget: a $word one for $5
        children: [{ name: lever, at: [1, 2], tag: kept }])";
    std::ofstream(folder.path + "/templates/fancy.yaml") << R"(
        use: base
        word: fancy
        Gadget: { count: 2 }
        children: [{ name: lever, at: [3, 4] }, { name: extra }])";
    Content content(folder.path, folder.path);
    const World world(content);

    const Object& object = Instantiate(Template("fancy"));
    EXPECT_EQ(object.name, "fancy");
    // The word comes from the user's parameter. The $5 names no parameter and is left as written.
    EXPECT_EQ(object.Get<Gadget>()->label, "a fancy one for $5");
    EXPECT_EQ(object.Get<Gadget>()->count, 2);
    // Children are matched by name: the lever takes its new place but keeps its tag from the base,
    // and extra is added, which makes two and not three.
    ASSERT_EQ(object.ChildCount(), 2u);
    EXPECT_EQ(object.Child(0).position, Vec2(3, 4));
    EXPECT_EQ(object.Child(0).tag, "kept");
    EXPECT_EQ(world.FindAll<Gadget>(Among::All).size(), 1u) << "the original is in no search";
}

}  // namespace
}  // namespace tusk
