/*
 * Turns the clips of a skeleton file into channels of curves. Each clip is first gathered into one
 * flat set of settings and written channels, with the clips it is like folded in underneath its
 * own entries. Only then are curves made, because a channel may follow one that came from a
 * borrowed clip. A mistake in the file is reported through Fail on the piece of data that holds
 * it.
 */
#include <fmt/format.h>

#include <map>

#include "engine/animation/skeleton_reader.h"
#include "engine/content/fields.h"

namespace tusk {
namespace {

using Property = Channel::Property;

// Used when neither the clip, nor one that it is like, nor the file gives a blend.
constexpr float kDefaultBlend = 0.1f;

/// The channels that clips name. A tint is three curves, from its property on.
constexpr std::pair<std::string_view, Property> kProperties[] = {
    {"x", Property::X},         {"y", Property::Y},           {"rotation", Property::Rotation},
    {"scale", Property::Scale}, {"scaleX", Property::ScaleX}, {"scaleY", Property::ScaleY},
    {"alpha", Property::Alpha}, {"tint", Property::Red},      {"picture", Property::Picture}};

/// A channel as it was written, in this clip or in one that it is like.
struct WrittenChannel {
    // Either one value, a map from times to values, a list with a value for each of the clip's
    // times, or a map with `follow` or `wave`.
    Data keys;
    Data times;             ///< Of the clip that it was written in.
    float size = 1;         ///< What its distances are multiplied by.
    bool borrowed = false;  ///< From another file, whose bones this skeleton need not all have.
};

/// A clip with everything that it is like folded in.
struct WrittenClip {
    // Holds `length`, `blend` and `events` as written. Each is replaced whole, so a clip with
    // events of its own keeps none of its model's.
    std::map<std::string, Data> settings;
    std::map<std::string, WrittenChannel> channels;
};

WrittenClip Gather(const Data& file, const Data& description, int depth);

/// Folds in the clip that a `like` names: "run", or "shared/biped/run" for another file's.
void Borrow(WrittenClip& clip, const Data& file, const Data& name, float size, int depth) {
    // A circle is recognised only by its depth, so an honest chain of this length fails as well.
    if (depth == kLongestBorrowing) name.Fail("this clip is like itself");
    const std::string& path = name.AsString();
    // "shared/biped/run" splits at the last slash into the file "shared/biped" and its clip "run".
    const size_t slash = path.rfind('/');
    const bool elsewhere = slash != std::string::npos;
    const Data& home = elsewhere ? SkeletonFile(name.WithText(path.substr(0, slash))) : file;
    const Data* description = home["clips"].Find(elsewhere ? path.substr(slash + 1) : path);
    if (!description) name.Fail(fmt::format("no clip named \"{}\"", path));

    // The model's own `like` names are looked up in the file that it comes from.
    WrittenClip model = Gather(home, *description, depth + 1);
    for (const auto& [key, setting] : model.settings) clip.settings[key] = setting;
    for (auto& [key, channel] : model.channels) {
        if (elsewhere) {
            channel.borrowed = true;
            // Sizes multiply along a chain through several files: 2 and then 1.5 make 3. Within
            // one file the size has no effect, and a channel once borrowed stays marked so.
            channel.size *= size;
        }
        clip.channels[key] = channel;
    }
}

float NumberOr(const Data& map, std::string_view key, float fallback) {
    const Data* number = map.Find(key);
    return number ? number->AsFloat() : fallback;
}

WrittenClip Gather(const Data& file, const Data& description, int depth) {
    WrittenClip clip;
    // Models go in first and in the order written, so a later one overrides an earlier one, and
    // the clip's own entries below override them all.
    if (const Data* like = description.Find("like")) {
        for (const Data& name : like->IsList() ? like->Items() : std::vector{*like})
            Borrow(clip, file, name, NumberOr(description, "size", 1), depth);
    }
    const Data* times = description.Find("times");
    for (const auto& [key, value] : description.Entries()) {
        if (key == "length" || key == "blend" || key == "events") {
            clip.settings[key] = value;
        } else if (key != "like" && key != "size" && key != "times") {
            // The times travel with the channel, since a clip that borrows it may have different
            // ones. Replacing the whole entry also resets its size to 1 and its borrowed mark.
            clip.channels[key] = {value, times ? *times : Data{}};
        }
    }
    return clip;
}

float ReadPercent(const Data& data) {
    const float percent = data.AsFloat();
    if (percent < 0 || percent > 100) data.Fail("a time is a percentage of the clip, from 0 to 100");
    return percent / 100;
}

/// Splits "12 out" into what it says and its ease, which is `otherwise` when it names none.
std::pair<Data, KeyEase> SplitEase(const Data& data, KeyEase otherwise) {
    const std::string& text = data.AsString();
    const size_t space = text.find(' ');
    if (space == std::string::npos) return {data, otherwise};
    return {data.WithText(text.substr(0, space)), Read<KeyEase>(data.WithText(text.substr(space + 1)))};
}

/// Makes the curve of one property from a written channel.
class CurveReader {
public:
    CurveReader(const WrittenClip& clip, Property property, Skeleton& skeleton)
        : clip(clip), property(property), skeleton(skeleton) {}

    // The size is applied after a wave has its centre, so it scales `around` as well as the swing.
    // A follower gets its size through its leader instead.
    Curve Make(const WrittenChannel& channel, int depth = 0) const {
        const Data& keys = channel.keys;
        if (keys.IsMap() && keys.Find("follow")) return Follow(channel, depth);
        Curve curve = keys.IsMap() && keys.Find("wave") ? Wave(keys) : Curve(Keys(channel));
        curve.Remap(SizeOf(channel), 0);
        return curve;
    }

private:
    float SizeOf(const WrittenChannel& channel) const {
        return property == Property::X || property == Property::Y ? channel.size : 1;
    }

    Curve Follow(const WrittenChannel& channel, int depth) const {
        const Data& keys = channel.keys;
        keys.AllowOnly({"follow", "around", "delay"});
        const std::string& name = keys["follow"].AsString();
        const auto leader = clip.channels.find(name);
        if (leader == clip.channels.end()) keys.Fail(fmt::format("this clip has no channel \"{}\"", name));
        if (depth == kLongestBorrowing) keys.Fail("this channel follows itself");

        // The leader is made anew for this reader's property and with its own size; only `around`
        // takes the follower's size.
        Curve curve = Make(leader->second, depth + 1);
        // The delay is a percentage of the clip even if the leader repeats: 10 behind a wave of
        // two cycles shifts the curve by 0.1 * 2 = 0.2 cycles.
        curve.Repeat(1, NumberOr(keys, "delay", 0) / 100);
        curve.Remap(1, NumberOr(keys, "around", 0) * SizeOf(channel));
        return curve;
    }

    Curve Wave(const Data& keys) const {
        // Four parabolas that stand in for a sine: an eighth of the way through, this gives 0.75
        // where the sine is 0.71.
        static constexpr CurveKey kSine[] = {{0, 0},
                                             {0.25f, 1, KeyEase::Out},
                                             {0.5f, 0, KeyEase::In},
                                             {0.75f, -1, KeyEase::Out},
                                             {1, 0, KeyEase::In}};
        keys.AllowOnly({"wave", "around", "cycles", "delay"});
        // This goes by the order of the enum: whatever is declared after Alpha cannot be a wave.
        if (property > Property::Alpha) keys.Fail("only a number can be a wave");

        Curve curve(kSine);
        // Here the delay is part of a cycle: 25 with two cycles starts the wave an eighth of the
        // clip late.
        curve.Repeat(NumberOr(keys, "cycles", 1), NumberOr(keys, "delay", 0) / 100);
        // A wave of 5 around 10 swings between 5 and 15.
        curve.Remap(keys["wave"].AsFloat(), NumberOr(keys, "around", 0));
        return curve;
    }

    std::vector<CurveKey> Keys(const WrittenChannel& channel) const {
        const Data& written = channel.keys;
        std::vector<CurveKey> keys;
        if (written.IsScalar()) {
            // A single key makes a curve without spans, which holds its value throughout.
            AddKey(keys, written.WithText("0"), written);
        } else if (written.IsMap()) {
            for (const auto& [time, value] : written.Entries()) AddKey(keys, value.WithText(time), value);
        } else {
            const std::vector<Data>& times = channel.times.Items();
            const std::vector<Data>& values = written.Items();
            if (values.size() != times.size())
                written.Fail(fmt::format("{} values for the clip's {} times", values.size(), times.size()));
            for (size_t column = 0; column < times.size(); ++column) {
                // An empty place makes no key, so the curve runs straight on to the next one: 0,
                // nothing, 10 at times 0, 50, 100 gives keys at 0 and 100 only.
                if (!values[column].IsNull()) AddKey(keys, times[column], values[column]);
            }
        }
        // Curve reads the last key when it is made, so an empty list must not reach it.
        if (keys.empty()) written.Fail("a channel needs a key");
        return keys;
    }

    void AddKey(std::vector<CurveKey>& keys, const Data& writtenTime, const Data& writtenValue) const {
        // An ease on the value wins over one on its time, which wins over Flow: "50 in" with "3
        // out" arrives by Out.
        const auto [percent, columnEase] = SplitEase(writtenTime, KeyEase::Flow);
        const auto [value, ease] = SplitEase(writtenValue, columnEase);
        const float time = ReadPercent(percent);
        // Equal times are refused too, as Curve divides by the time between neighbouring keys.
        if (!keys.empty() && time <= keys.back().time) writtenTime.Fail("keys must be in order of time");
        // A picture steps whatever ease is written, because a number between two pictures would
        // name some other one.
        keys.push_back({time, ValueOf(value), property == Property::Picture ? KeyEase::Step : ease});
    }

    float ValueOf(const Data& value) const {
        switch (property) {
            case Property::Red: return Read<Color>(value).r;
            case Property::Green: return Read<Color>(value).g;
            case Property::Blue: return Read<Color>(value).b;
            case Property::Picture: return static_cast<float>(PictureNamed(value, skeleton));
            default: return value.AsFloat();
        }
    }

    const WrittenClip& clip;
    const Property property;
    Skeleton& skeleton;
};

void AddChannel(Clip& clip, const WrittenClip& written, const std::string& key, Skeleton& skeleton) {
    const WrittenChannel& channel = written.channels.at(key);
    // The last dot counts, so a bone's name may have dots in it. Without a dot the search covers
    // the whole key, and a bare "x" would match, hence the separate test for it below.
    const size_t dot = key.rfind('.');
    const auto* named =
        std::ranges::find(kProperties, key.substr(dot + 1), [](const auto& row) { return row.first; });
    if (dot == std::string::npos || named == std::end(kProperties))
        channel.keys.Fail(fmt::format("\"{}\" is not a channel, such as \"head.rotation\"", key));

    const std::string boneName = key.substr(0, dot);
    // A borrowed clip may move bones that this skeleton lacks; those channels are dropped.
    if (channel.borrowed && !skeleton.FindBone(boneName)) return;
    const size_t bone = BoneNamed(channel.keys.WithText(boneName), skeleton);

    const auto add = [&](Property property) {
        clip.channels.push_back({bone, property, CurveReader(written, property, skeleton).Make(channel)});
    };
    // A tint is read three times, once for each part of its colour.
    add(named->second);
    if (named->second == Property::Red) {
        add(Property::Green);
        add(Property::Blue);
    }
}

Clip ReadClip(const Data& file, const Data::Entry& description, Skeleton& skeleton) {
    WrittenClip written = Gather(file, description.value, 0);
    // A missing setting is created as null here. The references outlast the later lookups, since a
    // map does not move its entries when it grows.
    const Data& length = written.settings["length"];
    const Data& blend = written.settings["blend"];
    if (length.IsNull() || length.AsFloat() <= 0) description.value.Fail("a clip needs a length above 0");

    Clip clip{.name = description.key,
              .length = length.AsFloat(),
              .blend = blend.IsNull() ? NumberOr(file, "blend", kDefaultBlend) : blend.AsFloat()};
    // Event times are stored on the scale of the length: 50 in a clip of 0.8 becomes 0.4.
    for (const auto& [time, name] : written.settings["events"].Entries())
        clip.events.push_back({ReadPercent(name.WithText(time)) * clip.length, name.AsString()});
    // Events at the same time keep the order in which they were written.
    std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
    for (const auto& [key, channel] : written.channels) AddChannel(clip, written, key, skeleton);
    return clip;
}

}  // namespace

void ReadClips(const Data& file, Skeleton& skeleton) {
    const Data* clips = file.Find("clips");
    if (!clips) return;
    for (const Data::Entry& description : clips->Entries())
        skeleton.clips.push_back(ReadClip(file, description, skeleton));
}

}  // namespace tusk
