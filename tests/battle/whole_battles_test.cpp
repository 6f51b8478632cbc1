// Whole battles between random armies under random orders and spells, watched frame by frame.

#include <fmt/core.h>

#include "battle/battle_test.h"
#include "battle/spells/black_hole.h"
#include "engine/core/random.h"
#include "foundation/pool.h"

namespace tusk {
namespace {

// Both limits on the battle are read from Manager().timeGame. Up to 120 the test meddles at
// random, after that it presses home, and until 240 it still reinforces the player.
constexpr float kMeddlingSeconds = 120;
constexpr float kLongestBattleSeconds = 900;
constexpr float kStuckSeconds = 12;

class WholeBattlesTest : public BattleTest {
protected:
    /// Returns a digest of everything that happened.
    std::uint64_t Fight(std::uint64_t seed) {
        // The generator for the test's own choices is kept apart from the one given to the game.
        // Both start from the same seed, but a draw by one does not shift the sequence of the
        // other.
        Random player(seed);
        Use<Random>() = Random(seed);
        Time().scale = 1;
        OpenField(player.Int(0, kLastLevel + 1));
        Commander().OnStartLevel();
        for (const Army army : kArmies) {
            for (int count = player.Int(3, 15); count > 0; --count) Reinforce(army, player);
        }

        digest = 0;
        // The sightings are keyed by address, so those of an earlier battle must not be matched
        // with units of this one.
        lastSeen.clear();
        const auto isDecided = [] { return Manager().statue->isDead || Manager().statueEnemy->isDead; };
        for (int frame = 0; !isDecided() && !HasFailure(); ++frame) {
            if (Manager().timeGame > kLongestBattleSeconds) ADD_FAILURE() << "no outcome";
            // Frame 0 counts too, so the first whim falls before the first step. The interval is
            // counted in steps, not in game time, so whims keep coming while the time scale is 0.
            if (frame % 60 == 0) Manager().timeGame < kMeddlingSeconds ? Meddle(player) : PressHome(player);
            world.Step();
            // A failed ASSERT inside these helpers only returns from the helper. The HasFailure
            // test in the loop condition is what ends the battle.
            CheckBooks();
            if (frame % 10 == 0) CheckActors();
        }

        if (HasFailure()) return 0;
        // Five more seconds let the ending run its course before the status and the remaining
        // units are checked.
        RunSeconds(5);
        EXPECT_EQ(Manager().status, Manager().statue->isDead ? Status::Lose : Status::Win);
        for (const Army army : kArmies) {
            for (const Ref<Unit>& unit : Books().UnitsOf(army)) EXPECT_TRUE(unit->IsOutOfAction());
        }
        return digest;
    }

private:
    // What SecondsIdle remembers of a unit. Here since is the game time at which the unit was
    // first seen in this place and clip.
    struct Sighting {
        ActorRef life;
        Vec2 position{};
        Ref<TrackEntry> clip;
        float since = 0;
    };

    static void Reinforce(Army army, Random& player) {
        const auto type = player.Int(0, 12) == 0 ? player.Pick(kFighters) : player.Pick(kTrainableClasses);
        if (army == Army::Enemy) {
            Commander().CreateEnemy(type);
        } else if (Books().totalSpawnValuePlayer < 50) {
            // The limit is tested before the unit is placed, so at 49 one more is still let in,
            // whatever its spawn value.
            PlacePlayerUnit(type, Recruit::Trained);
        }
    }

    static void Meddle(Random& player) {
        // Attack is written twice so that it fills half of the entries to pick from.
        constexpr std::array kOrders{Status::Attack, Status::Attack, Status::Defender, Status::GoHome};
        // One draw chooses the act by bands. For example 12 reinforces the player, 28 the enemy,
        // 35 freezes the enemy's units and 36 to 44 thaw them. From 45 upwards nothing happens
        // unless time stands still.
        const int whim = player.Int(0, 60);
        if (whim < 10) {
            GiveOrder(player.Pick(kArmies), player.Pick(kOrders));
        } else if (whim < 30) {
            Reinforce(whim < 26 ? Army::Player : Army::Enemy, player);
        } else if (whim < 34) {
            // The scale may become 0. The branch for whims of 45 and more sets it back to 1, so a
            // halt does not last.
            Time().scale = static_cast<float>(player.Int(0, 3));
        } else if (whim == 34) {
            const Template& hole =
                Manager().spellSupport.GetSpellDataByType(SpellType::BlackHold)->prefabEffect;
            SmartPool::Spawn(hole, {})->Get<BlackHold>()->Init();
        } else if (whim < 45) {
            for (const Ref<Unit>& unit : Books().listEnemyUnit) unit->SetFrozen(whim == 35);
        } else if (Time().scale == 0) {
            Time().scale = 1;
        }
    }

    /// From here on both armies only attack, so that one of them must win.
    static void PressHome(Random& player) {
        // This also ends a halt left over from Meddle, and the next line undoes its freezing.
        // Either could otherwise keep the battle from being decided.
        Time().scale = 2;
        for (const Ref<Unit>& unit : Books().listEnemyUnit) unit->SetFrozen(false);
        if (Manager().status != Status::Attack) GiveOrder(Army::Player, Status::Attack);
        GiveOrder(Army::Enemy, Status::Attack);
        if (Manager().timeGame < 2 * kMeddlingSeconds) Reinforce(Army::Player, player);
    }

    // Counts everything afresh from the unit lists and compares it with the running totals, so a
    // total that drifts is caught on the frame it happens.
    void CheckBooks() const {
        std::map<Army, int> totals;
        size_t listed = 0;
        for (const Army army : kArmies) {
            for (const Ref<Unit>& unit : Books().UnitsOf(army)) {
                ASSERT_TRUE(unit->GetObject().IsActive() && unit->state != State::Die) << unit->Path();
                // A summoned unit weighs 1 whatever its stats say.
                totals[army] += unit->isSummonedUnit ? 1 : unit->Stats().spawnValue;
                listed += army == Army::Enemy && !unit->isSummonedUnit;
            }
        }
        // An army without units has no entry yet, and operator[] then makes one of 0, which is the
        // total wanted.
        ASSERT_EQ(Books().totalSpawnValuePlayer, totals[Army::Player]);
        ASSERT_EQ(Books().totalSpawnValueEnemy, totals[Army::Enemy]);
        ASSERT_EQ(screen->shownArmyValue, totals[Army::Player]);
        ASSERT_EQ(Books().listEnemyWithoutSummon.size(), listed);
    }

    void CheckActors() {
        for (Unit* unit : world.FindAll<Unit>()) {
            const Vec2 at = unit->Position();
            const auto where = [&] {
                return fmt::format("{} in {} at {}, {} under {}", unit->Path(), NameOf(unit->state), at.x,
                                   at.y, NameOf(unit->Order()));
            };
            const auto& list = Books().UnitsOf(unit->army);
            const bool isListed = std::ranges::find(list, Ref<Unit>(unit)) != list.end();
            // A unit may be absent from its army's list only if it is dead or a wolf.
            ASSERT_TRUE(isListed || unit->isDead || unit->classType == ClassType::Wolf) << where();
            // Units knocked back or dead may be up to 3 above the back of the lane, the others may
            // not. The 0.01 below allows for rounding.
            const float top = kLaneBack + (unit->isKnockBack || unit->isDead ? 3 : 0);
            ASSERT_TRUE(std::abs(at.x) < 140 && at.y > kLaneFront - 0.01f && at.y < top + 0.01f) << where();
            ASSERT_LT(SecondsIdle(*unit), kStuckSeconds) << where();
            // Multiplying by 31 makes the order of units and frames matter. A unit at 1.5, 2 with
            // 100 health adds 103500, and a negative sum wraps round harmlessly in the unsigned
            // type.
            digest = digest * 31 + static_cast<std::uint64_t>(
                                       std::lrint(1000 * (at.x + at.y + unit->characterStats->currentHp)));
        }
    }

    /// How long it has neither moved nor begun a clip, while it had something to do.
    float SecondsIdle(Unit& unit) {
        const Sighting now{&unit, unit.Position(), unit.spine->skeleton->Current(), Manager().timeGame};
        Sighting& before = lastSeen[&unit];
        // Without a life that still holds, the remembered place and clip count for nothing and the
        // sighting starts anew.
        const bool isAsBefore = before.life && before.position == now.position && before.clip == now.clip;
        // Replacing the sighting makes the result 0. Otherwise the old one stays: first seen so at
        // 40 and unchanged at 47 gives 7.
        if (!isAsBefore || MayRest(unit)) before = now;
        return now.since - before.since;
    }

    // The cases in which standing still is no fault: a disabled unit, one ordered home, a miner
    // with no free slot, and a defender idle at its post with no enemy in its box.
    static bool MayRest(const Unit& unit) {
        if (!unit.IsEnabled() || unit.Order() == Status::GoHome) return true;
        if (unit.classType == ClassType::Miner) return !Manager().HasFreeMineSlot();
        const bool isAtPost =
            unit.state == State::Idle && !unit.move && unit.checkMove && unit.boxCheckEnemy.empty();
        return unit.Order() == Status::Defender && isAtPost;
    }

    std::uint64_t digest = 0;
    std::map<const Unit*, Sighting> lastSeen;
};

TEST_F(WholeBattlesTest, EveryOneReachesAnOutcomeWithItsBooksInOrder) {
    // Stops at the first seed that fails, and the trace below names that seed.
    for (std::uint64_t seed = 1; seed <= 20 && !HasFailure(); ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        Fight(seed);
    }
}

/// A battle in a world of its own.
class Replay : private WholeBattlesTest {
public:
    // The temporary lives until Fight has returned, so each call has a fixture of its own and
    // nothing carries over between battles.
    static std::uint64_t Of(std::uint64_t seed) { return Replay().Fight(seed); }

private:
    // The fixture inherits this as a pure virtual method, so Replay could not be created without
    // it. It is not run.
    void TestBody() override {}
};

TEST(ReplayTest, TheSameSeedGivesTheSameBattle) {
    const std::uint64_t first = Replay::Of(7);
    EXPECT_EQ(Replay::Of(7), first);
    // Guards against a digest that is the same for every battle, which would make the line above
    // pass for nothing.
    EXPECT_NE(Replay::Of(8), first);
}

}  // namespace
}  // namespace tusk
