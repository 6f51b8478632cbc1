// The half of the content check that looks at the field and the actors' templates.

#include <fmt/core.h>

#include "battle/battle_field.h"
#include "battle/bosses/mage_boss.h"
#include "battle/check/content_check.h"
#include "battle/gold_map.h"
#include "battle/units/home_base.h"
#include "battle/units/mage.h"
#include "battle/units/ranger.h"

namespace tusk {
namespace {

/// At double speed a smaller arrow can slip through a unit between two frames.
constexpr float kLeastArrowRadius = 1;
constexpr float kSmallestArrowScale = 0.7f;

// Follows each row to the actors in its templates, and from a mage or a mage boss on to the
// template of what it summons, then looks at the field.
class TemplateCheck {
public:
    explicit TemplateCheck(const BattleTables& tables) : tables(tables) {}

    std::vector<std::string> Run() && {
        for (const Prefabs& row : tables.unitTemplates.listPrefabs) {
            for (const Army army : {Army::Player, Army::Enemy}) {
                // An empty template is passed over here, since TableCheck already asks for one for
                // each army.
                if (row.For(army)) CheckActor(row.For(army), row.classType, army);
            }
        }
        CheckField(Template("battle/field"));
        return std::move(mistakes);
    }

private:
    bool Require(const Template& where, bool holds, std::string_view problem) {
        if (!holds) mistakes.push_back(fmt::format("content/templates/{}.yaml: {}", where.Path(), problem));
        return holds;
    }

    void CheckActor(const Template& original, ClassType classType, Army army) {
        const auto* actor = original.Original().Get<CharacterMain>();
        const bool fits = actor && actor->classType == classType && actor->army == army;
        // All that follows reads through actor, so a template without the right CharacterMain ends
        // here.
        if (!Require(original, fits, fmt::format("it must be the {}'s {}", NameOf(army), NameOf(classType))))
            return;
        const bool isWhole = actor->characterStats && actor->spine && actor->slider && actor->Get<Collider>();
        Require(original, isWhole, "it needs stats, a figure, a health bar and a collider");
        Require(original, static_cast<bool>(tables.rarities.GetRarityDataByType(actor->rarityType)),
                fmt::format("tables/rarities has no row for {}", NameOf(actor->rarityType)));
        // The order of ClassType matters: the classes after Giant are the bosses and the wolves.
        const bool standsFirm = classType == ClassType::HomeBase || classType > ClassType::Giant;
        Require(original, !(standsFirm && actor->canKnockBack),
                "towers, bosses and wolves cannot be knocked back");

        if (const auto* unit = actor->Get<Unit>()) CheckUnit(original, *unit);
        if (const auto* mage = actor->Get<MageUnit>()) CheckActor(mage->Knife, ClassType::Warrior, army);
        // The wolf must be of its boss's army. It has no row of its own in the unit templates, so
        // the boss is the way to it.
        if (const auto* boss = actor->Get<MageBoss>()) CheckActor(boss->Knife, ClassType::Wolf, army);
    }

    void CheckUnit(const Template& original, const Unit& unit) {
        const bool takesPost = unit.NumberOder >= 0 && unit.NumberOder <= 9;
        if (unit.classType == ClassType::Miner) {
            // Miners stop here: the posts, the sensing and the blows below do not concern them.
            Require(original, !takesPost && unit.attackRange == 0,
                    "a miner needs no group and no attackRange");
            return;
        }
        // Groups run from 0 to 9 and widths from 1 to 5, both ends included.
        Require(original, takesPost && unit.width >= 1 && unit.width <= 5, "it could take no post");
        // Equal is not enough: with an attackRange of 12, a SizeAttack of 12 fails and 13 passes.
        Require(original, static_cast<float>(unit.SizeAttack) > unit.attackRange,
                "it must sense beyond its reach");
        if (const auto* fighter = unit.Get<MeleeFighter>()) {
            CheckBlow(original, unit, *fighter->normalAtkPos, fighter->normalAtkHit);
            CheckBlow(original, unit, *fighter->activeAtkPos, fighter->activeAtkHit);
        }
        if (const auto* wolf = unit.Get<Wolf>())
            CheckBlow(original, unit, *wolf->normalAtkPos, wolf->normalAtkHit);
        if (const auto* bowman = unit.Get<Bowman>()) {
            const auto* collider = bowman->arrow.Original().Get<Collider>();
            // A boss's arrow is measured at full size and another's at its smallest, where a
            // radius of 1.4 gives 0.98 and fails, and 1.5 gives 1.05 and passes.
            const float scale = IsBoss(unit.classType) ? 1 : kSmallestArrowScale;
            Require(bowman->arrow, collider && collider->radius * scale >= kLeastArrowRadius,
                    "it is too thin to hit");
        }
    }

    void CheckBlow(const Template& original, const Unit& unit, const Object& centre, float radius) {
        // The worst case is an enemy at full reach on the side away from the blow's centre. With a
        // reach of 5 and a centre at (3, 4), which is 5 away, the radius must be at least 10.
        Require(original, radius >= unit.attackRange + Length(centre.position),
                "a blow must cover all that is in reach, or two units can miss each other for ever");
    }

    void CheckField(const Template& original) {
        Object& root = original.Original();
        const auto count = [&root](std::string_view tag) {
            int found = 0;
            // The comparison adds 1 for a match and 0 otherwise.
            root.Visit(Among::All, [&](const Object& object) { found += object.tag == tag; });
            return found;
        };
        for (const Side& side : {kPlayerSide, kEnemySide}) {
            Require(original, count(side.finishTag) >= 3,
                    fmt::format("it needs three {} points", side.finishTag));
            Require(original, count(side.houseTag) >= 6,
                    fmt::format("it needs six {} triggers", side.houseTag));
        }

        // Dereferenced without a test, so the field's template must have a BattleField on its
        // root.
        const BattleField& field = *root.Get<BattleField>();
        Require(original, !field.Goldcreate.empty(), "the player needs a mine");
        const GoldMap& mine = *field.goldMap.Original().Get<GoldMap>();
        Require(field.goldMap, mine.GoldLevel.size() == 4, "it needs four pictures");

        // A miner digs when it touches its mine, which it must do from either slot.
        const auto miner = tables.unitTemplates.GetPrefabByType(ClassType::Miner);
        const Collider* body = miner ? miner->prefabPlayer.Original().Get<Collider>() : nullptr;
        // A mine 8 wide and a miner 4 wide give (8 + 4 / 2) / 2 = 5, so slots at -4.5 and 4.5 pass
        // and one at 5 fails. Without a miner's collider only half the mine's width counts, which
        // is 4.
        const float touch = (mine.Get<Collider>()->size.x + (body ? body->size.x / 2 : 0)) / 2;
        Require(field.goldMap, -mine.start->position.x < touch && mine.end->position.x < touch,
                "its slots are out of its trigger's reach");
    }

    const BattleTables& tables;
    std::vector<std::string> mistakes;
};

}  // namespace

std::vector<std::string> FindTemplateMistakes(const BattleTables& tables) {
    return TemplateCheck(tables).Run();
}

}  // namespace tusk
