/// Things that only mark or describe: components that content can place and code can look for, and hints
/// on how an editor should show a field. None of them does anything by itself.
#pragma once

#include "engine/content/fields.h"
#include "foundation/singleton.h"

namespace tusk::framework {

class GamePlayControler final : public Component {};
class DemoScene final : public Component {};

/// A point on a route, and how a walker should linger there.
class PatrolWaypoint final : public Component {
public:
    void Describe(Fields& fields) override;

    float StopProbability = 0.5f;
    float StopDuration = 3;
    float StopDurationVariation = 2;
};

/// Markers of which one copy lives, for whoever wants to know that resources or a class's skin changed.
namespace GameEvent {
class OnResourceChange final : public Singleton<OnResourceChange> {};
class OnSkinArcherChange final : public Singleton<OnSkinArcherChange> {};
class OnSkinSpearmanChange final : public Singleton<OnSkinSpearmanChange> {};
class OnSkinSwordChange final : public Singleton<OnSkinSwordChange> {};
class OnSkinTitanChange final : public Singleton<OnSkinTitanChange> {};
class OnSkinWitchChange final : public Singleton<OnSkinWitchChange> {};
}  // namespace GameEvent

struct ReadOnlyAttribute {};
struct SingleLayerAttribute {};
struct HighlightAttribute {};

struct TagSelectorAttribute {
    bool UseDefaultTagFieldDrawer = false;
};

struct SeparatorAttribute {
    std::string title;
};

struct CommentAttribute {
    explicit CommentAttribute(const std::string& comment, const std::string& tooltip = {})
        : content(tooltip.empty() ? comment : comment + " [?]"), tooltip(tooltip) {}

    std::string content, tooltip;
};

/// Shows a field only while another has one of these values, or with `inverse` while it has none of them.
struct ConditionalFieldAttribute {
    std::string fieldToCheck;
    bool inverse = false;
    std::vector<std::string> compareValues;
};

/// A map, authored as two lists of the same length.
template <class Key, class Value>
struct SerializableDictionary {
    void Describe(Fields& fields) { fields("mKeys", mKeys)("mValues", mValues); }

    const Value* Find(const Key& key) const {
        const auto index = std::find(mKeys.begin(), mKeys.end(), key) - mKeys.begin();
        return index < std::min(std::ssize(mKeys), std::ssize(mValues)) ? &mValues[index] : nullptr;
    }

    std::vector<Key> mKeys;
    std::vector<Value> mValues;
};

using StringStringDictionary = SerializableDictionary<std::string, std::string>;
using ObjectObjectDictionary = SerializableDictionary<Ref<Object>, Ref<Object>>;
using ObjectColorDictionary = SerializableDictionary<Ref<Object>, Color>;

}  // namespace tusk::framework
