/*
 * Turns the bones and skins of a skeleton's file into indices, masks and orders that need no
 * names. ReadBones gathers bones from the sheet, then from borrowed files, then from the file
 * itself, so that each can amend what came before. References between bones stay as written until
 * Link, which resolves them and then places every bone at rest by following parents and reaches.
 * ReadSkins looks bones up by name, so it has to come after.
 */
#include "engine/animation/skeleton_reader.h"

#include <fmt/format.h>

#include <numeric>

#include "engine/content/content.h"

namespace tusk {
namespace {

/// Gathers the bones from the sheet and the files, and links them once all are known.
class BoneReader {
public:
    // The root gets index 0, which is also the parent of a bone that names none.
    explicit BoneReader(Skeleton& skeleton) : skeleton(skeleton) { Declare("root"); }

    void AddSheet(const Data& name) {
        const FigureSheet* figure = FigureSheet::Find(name.AsString());
        if (!figure) name.Fail(fmt::format("no figure sheet named \"{}\"", name.AsString()));
        for (const FigureSheet::Limb& limb : figure->limbs) {
            const size_t index = Declare(limb.name);
            skeleton.rest[index].picture =
                PictureNamed(name.WithText(name.AsString() + "/" + limb.name), skeleton);
            links[index].pivot = limb.pivot;
            if (!limb.parent.empty()) links[index].parent = name.WithText(limb.parent);
        }
    }

    void AddFile(const Data& file, int depth = 0) {
        if (const Data* base = file.Find("use")) {
            // Sixteen borrowed files in a row are allowed, and a `use` in the sixteenth fails.
            // Without the limit a circle would recurse without end.
            if (depth == kLongestBorrowing) base->Fail("this file uses itself");
            AddFile(SkeletonFile(*base), depth + 1);
        }
        if (const Data* bones = file.Find("bones")) {
            for (const auto& [name, description] : bones->Entries()) Amend(Declare(name), description);
        }
    }

    void Link() {
        // All names are resolved before any bone is placed, since Place may run ahead to bones
        // with a higher index. The root is skipped: whatever the file says of its parent or reach
        // is not used.
        for (size_t index = 1; index < links.size(); ++index) {
            Bone& bone = skeleton.bones[index];
            if (!links[index].parent.IsNull()) bone.parent = BoneNamed(links[index].parent, skeleton);
            if (!links[index].reach.IsNull()) bone.reach = BoneNamed(links[index].reach, skeleton);
        }
        // Placed by hand, as the root is its own parent and Place would take that for a circle.
        // This also leaves it out of `placeOrder`.
        links[0].state = State::Placed;
        links[0].atRest = TransformOf(0);
        for (size_t index = 1; index < links.size(); ++index) Place(index);
        OrderDrawing();
    }

private:
    enum class State { Loose, Placing, Placed };

    /// What a bone says of others, kept as written until they all exist.
    struct Links {
        Data parent{}, reach{}, behind{};
        std::optional<Vec2> pivot{};  ///< From the feet, for a bone that its sheet places.
        State state = State::Loose;
        Affine atRest{};
    };

    // Grows three lists together, so that one index serves for bones, rest states and links.
    size_t Declare(const std::string& name) {
        if (const std::optional<size_t> known = skeleton.FindBone(name)) return *known;
        skeleton.bones.push_back({.name = name});
        skeleton.rest.emplace_back();
        links.emplace_back();
        return links.size() - 1;
    }

    void Amend(size_t index, const Data& description) {
        BoneState& rest = skeleton.rest[index];
        for (const auto& [key, value] : description.Entries()) {
            if (key == "picture") {
                rest.picture = PictureNamed(value, skeleton);
            } else if (key == "at") {
                rest.position = Read<Vec2>(value);
                // A position given in a file is relative to the parent, so the sheet's pivot must
                // not overwrite it in Place.
                links[index].pivot.reset();
            } else if (key == "rotation") {
                rest.rotation = value.AsFloat();
            } else if (key == "scale") {
                rest.scale = Read<Vec2>(value);
            } else if (key == "alpha") {
                rest.color.a = value.AsFloat();
            } else if (key == "tint") {
                rest.color = Read<Color>(value).WithAlpha(rest.color.a);
            } else if (key == "additive") {
                skeleton.bones[index].blend = value.AsBool() ? Blend::Additive : Blend::Normal;
            } else if (key == "parent") {
                links[index].parent = value;
            } else if (key == "reach") {
                links[index].reach = value;
            } else if (key == "behind") {
                links[index].behind = value;
            } else {
                value.Fail(fmt::format("a bone has no \"{}\"", key));
            }
        }
    }

    Affine TransformOf(size_t index) const {
        const BoneState& rest = skeleton.rest[index];
        return Affine::From(rest.position, rest.rotation, rest.scale);
    }

    /// Where a bone that another depends on is at rest. `mention` is where that was written.
    const Affine& Anchor(size_t index, const Data& mention) {
        // If a hangs from b and b from a, placing a asks for b, b asks for a, and a is found still
        // Placing.
        if (links[index].state == State::Placing)
            mention.Fail(fmt::format("the bone \"{}\" depends on itself", skeleton.bones[index].name));
        Place(index);
        skeleton.bones[index].isLeaf = false;
        return links[index].atRest;
    }

    void Place(size_t index) {
        Links& link = links[index];
        Bone& bone = skeleton.bones[index];
        if (link.state == State::Placed) return;

        link.state = State::Placing;
        const Affine& parent = Anchor(bone.parent, link.parent);
        // The sheet measures from the feet, the rest state from the parent: with an unturned,
        // unscaled parent at (10, 20), a pivot of (15, 50) gives a position of (5, 30).
        if (link.pivot) skeleton.rest[index].position = parent.Inverse() * *link.pivot;
        link.atRest = parent * TransformOf(index);
        if (bone.reach) {
            // The tip is where the other bone's pivot lies in this bone's own space at rest, so
            // the two already touch in the rest pose.
            bone.tip = link.atRest.Inverse() * Anchor(*bone.reach, link.reach).origin;
            if (Length(bone.tip) < 1) link.reach.Fail("a bone cannot reach for its own pivot");
        }
        link.state = State::Placed;
        skeleton.placeOrder.push_back(index);
    }

    void OrderDrawing() {
        std::vector<size_t>& order = skeleton.drawOrder;
        order.resize(links.size());
        std::iota(order.begin(), order.end(), 0);
        for (size_t index = 0; index < links.size(); ++index) {
            if (links[index].behind.IsNull()) continue;
            // With root, body and arm, and the arm behind the body, the arm is taken out and put
            // back just before the body: root, arm, body.
            std::erase(order, index);
            order.insert(std::ranges::find(order, BoneNamed(links[index].behind, skeleton)), index);
        }
    }

    Skeleton& skeleton;
    std::vector<Links> links;  ///< One for each bone.
};

}  // namespace

void ReadBones(const Data& file, Skeleton& skeleton) {
    BoneReader reader(skeleton);
    if (const Data* sheet = file.Find("figure")) reader.AddSheet(*sheet);
    reader.AddFile(file);
    reader.Link();
}

void ReadSkins(const Data& file, Skeleton& skeleton) {
    const Data* skins = file.Find("skins");
    if (!skins) return;
    for (const auto& [name, members] : skins->Entries()) {
        // One bit each makes room for 32 skins, and "skin-base" already takes the first.
        if (skeleton.skins.size() == std::numeric_limits<SkinMask>::digits) members.Fail("too many skins");
        if (!skeleton.FindSkin(name)) skeleton.skins.push_back(name);
        for (const Data& member : members.Items()) {
            const bool hides = member.AsString().starts_with('-');
            // Under a skin, "hat" marks a bone that it shows and "-hat" one that it hides; the
            // dash is cut off before the lookup.
            const Data boneName = member.WithText(member.AsString().substr(hides ? 1 : 0));
            Bone& bone = skeleton.bones[BoneNamed(boneName, skeleton)];
            (hides ? bone.hiddenBy : bone.shownBy) |= *skeleton.FindSkin(name);
        }
    }
}

std::string SkeletonPath(std::string_view name) {
    return fmt::format("skeletons/{}", name);
}

const Data& SkeletonFile(const Data& name) {
    const std::string path = SkeletonPath(name.AsString());
    if (!GetContent().HasDocument(path)) name.Fail(fmt::format("no skeleton named \"{}\"", name.AsString()));
    return GetContent().Document(path);
}

size_t BoneNamed(const Data& name, const Skeleton& skeleton) {
    const std::optional<size_t> bone = skeleton.FindBone(name.AsString());
    if (!bone) name.Fail(fmt::format("no bone named \"{}\"", name.AsString()));
    return *bone;
}

size_t PictureNamed(const Data& name, Skeleton& skeleton) {
    // "none" gives the empty picture that a skeleton's list starts with, so its index is 0.
    return skeleton.AddPicture(name.AsString() == "none" ? Picture{} : Read<Picture>(name));
}

}  // namespace tusk
