/*
 * Checks a tree of components that finds the one nearest to a point. Its answers are compared with
 * a plain scan of the same items, then its edges are tried: an empty tree, a radius, a destroyed
 * item, a repeated item and a bad index. Items may move after they were added, so the tests also
 * pin down when the tree takes note of that.
 */
#include "framework/spatial/kd_tree.h"

#include <gmock/gmock.h>

#include <glm/geometric.hpp>

#include "engine/core/random.h"
#include "support/world_test.h"

namespace tusk::framework {
namespace {

using testing::ElementsAre;

// The tree must read the place from Position() here, as the object of a bird is never moved. Stone
// has no such method and is found by its object's position.
struct Bird : Component {
    Vec3 Position() const { return place; }

    Vec3 place{};
};

struct Stone : Component {};

class KdTreeTest : public WorldTest {
protected:
    Stone& StoneAt(float x) {
        Object& object = world.CreateObject("stone");
        object.position.x = x;
        return object.Add<Stone>();
    }
};

TEST_F(KdTreeTest, FindsWhatLookingAtEveryItemFinds) {
    Random random(3);
    const auto anywhere = [&] { return Vec3(random.Float(0, 99), random.Float(0, 99), random.Float(0, 99)); };
    std::vector<Bird*> birds;
    for (int i = 0; i < 300; ++i)
        birds.emplace_back(&world.CreateObject("bird").Add<Bird>())->place = anywhere();

    for (const bool just2D : {false, true}) {
        KdTree<Bird> all(just2D);
        all.AddAll(birds);
        // Searching the filtered copy shows that it keeps the 2D setting of its source; without
        // it, the flat distances below would pick other birds.
        KdTree<Bird> tree = all.FindAll([](Bird&) { return true; });
        for (int i = 0; i < 200; ++i) {
            const Vec3 point = anywhere();
            const auto distance = [&](const Bird* bird) {
                return glm::length((bird->place - point) * Vec3(1, just2D ? 0 : 1, 1));
            };
            Bird* nearest = std::ranges::min(birds, {}, distance);
            ASSERT_EQ(tree.FindClosest(point), nearest);
            ASSERT_THAT(tree.FindClose(point, 0.01f), testing::Contains(nearest));
        }
        EXPECT_GT(tree.AverageSearchDeep, 1);
        EXPECT_LT(tree.AverageSearchLength, 100);
    }
}

TEST_F(KdTreeTest, TheRadiusIsExclusiveAndAMissLeavesTheAveragesAlone) {
    KdTree<Stone> tree;
    EXPECT_EQ(tree.FindClosest({0, 0, 0}), nullptr);
    Stone& stone = StoneAt(2);
    tree.Add(stone);
    EXPECT_EQ(tree.FindClosest({0, 0, 0}, 2), nullptr);
    // No distance to a NaN point compares as smaller, so the search ends with nothing and counts
    // as a miss.
    EXPECT_EQ(tree.FindClosest(Vec3(std::nanf(""))), nullptr);
    EXPECT_EQ(tree.AverageSearchLength, 0);
    EXPECT_EQ(tree.FindClosest({0, 0, 0}, 2.1f), &stone);
    EXPECT_FLOAT_EQ(tree.AverageSearchLength, 0.01f);
}

TEST_F(KdTreeTest, NoticesMovesOnlyWhenRebuiltAndNeverGivesTheDestroyed) {
    Stone &near = StoneAt(1), &far = StoneAt(9);
    KdTree<Stone> tree;
    tree.AddAll(std::array{&near, &far});
    // The argument is a rate: 2 per second allows a rebuild each 0.5 seconds. After 0.4 seconds
    // the old places still hold, and after 0.6 the move is seen.
    tree.UpdatePositions(2);

    far.GetObject().position.x = 0;
    RunSeconds(0.4f);
    tree.UpdatePositions(2);
    EXPECT_EQ(tree.FindClosest({0, 0, 0}), &near);
    RunSeconds(0.2f);
    tree.UpdatePositions(2);
    EXPECT_EQ(tree.FindClosest({0, 0, 0}), &far);

    far.GetObject().Destroy();
    RunFrames(1);
    EXPECT_EQ(tree.FindClosest({0, 0, 0}), &near);
}

TEST_F(KdTreeTest, RemovesAndKeepsTheOrderOfTheRest) {
    Stone &a = StoneAt(1), &b = StoneAt(2), &c = StoneAt(3);
    KdTree<Stone> tree;
    tree.AddAll(std::array{&a, &b, &a, &c});
    // This stone was never added, so the call changes nothing. The next one takes out just the
    // first of the two entries for a, leaving b, a, c.
    tree.RemoveEle(StoneAt(1));
    tree.RemoveEle(a);
    EXPECT_THAT(tree.ToList(), ElementsAre(&b, &a, &c));
    EXPECT_THROW(tree.RemoveAt(3), std::out_of_range);
    EXPECT_THROW(tree[-1], std::out_of_range);

    const auto isFar = [](Stone& stone) { return stone.GetObject().position.x > 1; };
    EXPECT_EQ(tree.Find(isFar), &b);
    EXPECT_EQ(tree.CountAll(isFar), 2);
    tree.RemoveAll(isFar);
    EXPECT_EQ(tree.FindClosest({3, 0, 0}), &a);
}

}  // namespace
}  // namespace tusk::framework
