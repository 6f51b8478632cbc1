/*
 * Compares what the content asks of each skeleton with what the skeleton offers, in both
 * directions. CheckFigures expands scenes and templates and hands each object to a FigureCheck,
 * which logs missing clips, events and skins at once and notes the ones that were used. Only after
 * the last visit can ReportUnused tell what nothing needs, so it has to come at the end.
 */
#include "figures.h"

#include <fmt/format.h>

#include "battle/units/character_spine.h"
#include "engine/content/content.h"
#include "engine/content/expand.h"
#include "engine/content/template.h"
#include "engine/core/log.h"

namespace tusk {
namespace {

/// An actor whose clip for one of these roles raises none of its events never lands a blow.
const std::map<std::string, std::vector<std::string_view>> kEventsOfRole = {
    {"normalAttackAnim", {"OnDamage", "SpawnArrow", "SpawnThunder", "SpawnBlackhole"}},
    {"swordBlowAnim", {"OnDamage"}},
    {"strikeAnim", {"OnDamage", "SpawnArrow", "SpawnMonster"}},
    {"summonAnim", {"Summond", "SpawnMonster"}},
    {"effectAnim", {"Explo"}},
    {"rainArrow", {"OnDamage"}}};

/// The texts that a value holds, at any depth, each with the field that it is under.
void CollectTexts(const std::string& field, const Data& value, std::vector<Data::Entry>& texts) {
    // Empty texts name nothing and are left out. List items keep the field of their list, while a
    // map passes on its own keys, so a clip under `strikeAnim` is filed under that role however
    // deep it lies.
    if (value.IsScalar() && !value.AsString().empty()) texts.push_back({field, value});
    if (value.IsList()) {
        for (const Data& item : value.Items()) CollectTexts(field, item, texts);
    } else if (value.IsMap()) {
        for (const auto& [key, inner] : value.Entries()) CollectTexts(key, inner, texts);
    }
}

// Uses are pooled by skeleton name: several objects that share a skeleton may each use a part of
// it, and only what none of them needs is reported.
class FigureCheck {
public:
    /// Takes an expanded description of an object.
    void Visit(const Data& object) {
        const Data* animation = object.Find("SkeletonAnimation");
        // The component may be just the skeleton's name or a map with a `skeleton` field; both end
        // up in `name`, which stays null if there is neither.
        const Data* name = animation && animation->IsMap() ? animation->Find("skeleton") : animation;
        if (name && !name->IsNull()) VisitFigure(object, Skeleton::Load(name->AsString()));
        if (const Data* children = object.Find("children")) {
            for (const Data& child : children->Items()) Visit(child);
        }
    }

    void ReportUnused() const {
        // Covers only skeletons that a visited object wears; one that no object names does not
        // appear here at all.
        for (const auto& [name, uses] : usesBySkeleton) {
            const Skeleton& skeleton = Skeleton::Load(name);
            const auto expect = [&](const std::set<std::string>& used, const char* kind,
                                    const std::string& what) {
                if (!used.contains(what))
                    LogError("content/skeletons/{}.yaml: nothing uses the {} \"{}\"", skeleton.name, kind,
                             what);
            };
            for (const Clip& clip : skeleton.clips) {
                expect(uses.clips, "clip", clip.name);
                // Events are matched by name over the whole skeleton, so one that occurs in two
                // clips counts as used once either clip needs it.
                for (const ClipEvent& event : clip.events) expect(uses.events, "event", event.name);
            }
            // The first skin is exempt from the check. The subspan needs a skeleton with at least
            // one skin.
            for (const std::string& skin : std::span(skeleton.skins).subspan(1))
                expect(uses.skins, "skin", skin);
        }
    }

private:
    struct Uses {
        std::set<std::string> clips, events, skins;
    };

    void VisitFigure(const Data& object, const Skeleton& skeleton) {
        // Creates the entry even if the object names no clip, so that such a skeleton still gets
        // its report.
        Uses& uses = usesBySkeleton[skeleton.name];
        std::vector<Data::Entry> texts;
        for (const auto& [key, fields] : object.Entries()) {
            if (IsComponentKey(key)) CollectTexts(key, fields, texts);
        }
        // A text that matches a clip counts as a use, whatever its field. One that matches none is
        // an error only where the field must hold a clip: "hello" passes under `label`, but not
        // under `walkAnim`. The last test is for roles such as `rainArrow`, which lack the usual
        // ending.
        for (const auto& [field, text] : texts) {
            if (const Clip* clip = skeleton.FindClip(text.AsString())) {
                uses.clips.insert(clip->name);
                CheckEvents(*clip, field, text, uses);
            } else if (field == "clip" || field.ends_with("Anim") || kEventsOfRole.contains(field)) {
                LogError("{}: {} has no clip named \"{}\"", text.Place(), skeleton.name, text.AsString());
            }
        }
        if (const Data* fields = object.Find("MixAndMatchSkin")) CheckSkins(*fields, skeleton);
    }

    static void CheckEvents(const Clip& clip, const std::string& role, const Data& mention, Uses& uses) {
        const auto wanted = kEventsOfRole.find(role);
        if (wanted == kEventsOfRole.end()) return;
        // Any one of the role's events is enough. Only the first match in the table's order is
        // marked as used, even if the clip raises others from the list.
        const auto found =
            std::ranges::find_if(wanted->second, [&](auto event) { return clip.HasEvent(event); });
        if (found != wanted->second.end()) {
            uses.events.emplace(*found);
        } else {
            LogError("{}: the clip \"{}\" needs the event {}", mention.Place(), clip.name,
                     fmt::format("{}", fmt::join(wanted->second, " or ")));
        }
    }

    void CheckSkins(const Data& fields, const Skeleton& skeleton) {
        // A field that the content leaves out falls back to the component's default, so that skin
        // must exist as well and counts as used.
        const MixAndMatchSkin defaults;
        for (auto [field, skin] : {std::pair{"baseSkin", defaults.baseSkin},
                                   {"damage1", defaults.damage1},
                                   {"damage2", defaults.damage2}}) {
            if (const Data* named = fields.IsMap() ? fields.Find(field) : nullptr) skin = named->AsString();
            if (!skeleton.FindSkin(skin))
                LogError("{}: {} has no skin named \"{}\"", fields.Place(), skeleton.name, skin);
            // A missing skin may be added too without effect, because ReportUnused asks only about
            // skins that the skeleton has.
            usesBySkeleton[skeleton.name].skins.insert(skin);
        }
    }

    std::map<std::string, Uses> usesBySkeleton;
};

}  // namespace

void CheckFigures(Content& content) {
    FigureCheck check;
    for (const std::string& scene : content.List("scenes", ".yaml")) {
        const Data roots = ExpandObjects(content.Document(scene), content);
        for (const Data& root : roots.Items()) check.Visit(root);
    }
    // Each template is wrapped in a description that merely uses it, so it is expanded and checked
    // even if no scene contains it.
    for (const Template& known : KnownTemplates())
        check.Visit(ExpandObject(Data().WithEntries({{"use", Data().WithText(known.Path())}}), content));
    check.ReportUnused();
}

}  // namespace tusk
