/*
 * Turns YAML text into a tree of nodes and reads typed values out of it, with errors that give the
 * file and line. Parse lets yaml-cpp send its events to a DataBuilder, which keeps a stack of the
 * lists and maps still open and adds each node to the innermost one when it is complete. Finished
 * nodes are const, and the With methods build new ones instead of changing them. The accessors
 * check the kind of node first and end in Fail when it does not fit.
 */
#include "engine/content/data.h"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

namespace tusk {

ContentError::ContentError(std::string place, std::string problem, std::string field)
    : runtime_error(place + ": " + (field.empty() ? "" : field + ": ") + problem),
      place(std::move(place)),
      problem(std::move(problem)),
      field(std::move(field)) {}

ContentError ContentError::Within(std::string_view outer) const {
    // Puts the outer name in front: "size" within "panel" gives "panel.size", "[2]" within "items"
    // gives "items[2]", and an empty field gives just the outer name.
    return {place, problem, fmt::format("{}{}{}", outer, field.empty() || field[0] == '[' ? "" : ".", field)};
}

// The kind decides which of text, items and entries is filled. The order of the fields matters,
// since At and the With methods initialize them by position.
struct Data::Node {
    enum Kind { Null, Scalar, List, Map };

    Kind kind = Null;
    std::shared_ptr<const std::string> file{};
    int line = 0;
    std::string text{};
    std::vector<Data> items{};
    std::vector<Entry> entries{};
};

/// Turns the parser's events into nodes.
class DataBuilder final : public YAML::EventHandler {
public:
    explicit DataBuilder(const std::string& fileName) : file(std::make_shared<std::string>(fileName)) {}

    // Stays a null node when the text holds no document.
    Data document;

private:
    using Node = Data::Node;

    struct Open {
        Node node;
        YAML::anchor_t anchor;
        // A key that has been read and still waits for its value; empty when the next node is a
        // key.
        std::optional<Data> key{};
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        Finish(At(mark, Node::Null), anchor);
    }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // An anchor is recorded only once its node is finished, so an alias inside that very node
        // finds nothing here.
        if (!anchors.contains(anchor)) throw YAML::ParserException(mark, "an alias cannot hold itself");
        Append(anchors[anchor]);
    }
    // The tag is dropped, so a quoted "5" can be read as a number just like a bare 5.
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  const std::string& value) override {
        Node node = At(mark, Node::Scalar);
        node.text = value;
        Finish(std::move(node), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open.push_back({At(mark, Node::List), anchor});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open.push_back({At(mark, Node::Map), anchor});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    Node At(const YAML::Mark& mark, Node::Kind kind) const { return {kind, file, mark.line + 1}; }

    void Close() {
        Open closed = std::move(open.back());
        // It has to leave the stack before Finish, which appends to the last open node and should
        // find the enclosing one there.
        open.pop_back();
        Finish(std::move(closed.node), closed.anchor);
    }

    void Finish(Node node, YAML::anchor_t anchor) {
        const Data data(std::move(node));
        if (anchor != YAML::NullAnchor) anchors[anchor] = data;
        Append(data);
    }

    void Append(const Data& data) {
        if (open.empty()) {
            document = data;
        } else if (open.back().node.kind == Node::List) {
            open.back().node.items.push_back(data);
        } else {
            AppendToMap(open.back(), data);
        }
    }

    // Keys and values arrive in turn through the same call. In {a: 1, a: 2} the first "a" is held,
    // 1 completes the entry, and the second "a" is found among the entries and fails at its own
    // line. A key that is a list, a map or null fails in AsString.
    static void AppendToMap(Open& map, const Data& data) {
        auto& entries = map.node.entries;
        if (map.key) {
            entries.push_back({map.key->AsString(), data});
            map.key.reset();
            return;
        }
        if (std::ranges::find(entries, data.AsString(), &Data::Entry::key) != entries.end()) {
            data.Fail(fmt::format("\"{}\" is written twice", data.AsString()));
        }
        map.key = data;
    }

    std::shared_ptr<const std::string> file;
    std::vector<Open> open;
    std::map<YAML::anchor_t, Data> anchors;
};

namespace {

template <class Number>
Number ParseNumber(const Data& data, std::string_view expected) {
    const std::string& text = data.AsString();
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "12px" stops at the p, and "4.5" read as an int stops at the
    // point. The check for finite numbers is there because from_chars accepts "inf" and "nan" for
    // a double.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) {
        data.Fail(fmt::format("expected {}, not \"{}\"", expected, text));
    }
    return number;
}

}  // namespace

Data::Data() : Data(Node{}) {}

Data::Data(Node&& contents) : node(std::make_shared<const Node>(std::move(contents))) {}

Data Data::Parse(const std::string& yaml, const std::string& fileName) {
    std::istringstream stream(yaml);
    DataBuilder builder(fileName);
    try {
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}", fileName, error.mark.line + 1), error.msg);
    }
    return builder.document;
}

bool Data::IsNull() const {
    return node->kind == Node::Null;
}
bool Data::IsScalar() const {
    return node->kind == Node::Scalar;
}
bool Data::IsList() const {
    return node->kind == Node::List;
}
bool Data::IsMap() const {
    return node->kind == Node::Map;
}

// Numbers and booleans come back as they were written. Null is not taken for an empty text, but
// fails.
const std::string& Data::AsString() const {
    if (!IsScalar()) Fail("expected a single value");
    return node->text;
}

bool Data::AsBool() const {
    const std::string& text = AsString();
    if (text != "true" && text != "false") Fail(fmt::format("expected true or false, not \"{}\"", text));
    return text == "true";
}

int Data::AsInt() const {
    return ParseNumber<int>(*this, "a whole number");
}

double Data::AsDouble() const {
    return ParseNumber<double>(*this, "a number");
}

// Null counts as an empty list, so a key with nothing after it reads as no items. Entries treats
// it likewise as having no names.
const std::vector<Data>& Data::Items() const {
    if (!IsList() && !IsNull()) Fail("expected a list");
    return node->items;
}

const std::vector<Data::Entry>& Data::Entries() const {
    if (!IsMap() && !IsNull()) Fail("expected names with values");
    return node->entries;
}

// Returns null for an absent key, but still fails on a scalar or a list. The pointer leads into
// this node's entries, so it must not outlive the node.
const Data* Data::Find(std::string_view key) const {
    const auto found = std::ranges::find(Entries(), key, &Entry::key);
    return found == node->entries.end() ? nullptr : &found->value;
}

const Data& Data::operator[](std::string_view key) const {
    const Data* value = Find(key);
    // An absent key has no line of its own, so the error gives the line of the map. A key that is
    // present with a null value is returned as it is.
    if (!value) Fail(fmt::format("\"{}\" is missing", key));
    return *value;
}

void Data::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : Entries()) {
        if (std::ranges::find(keys, key) == keys.end()) value.Fail(fmt::format("unknown key \"{}\"", key));
    }
}

std::string Data::Place() const {
    // A default Data has no file to name.
    return node->file ? fmt::format("{}:{}", *node->file, node->line) : "(empty)";
}

void Data::Fail(const std::string& problem) const {
    throw ContentError(Place(), problem);
}

// This and the two below keep the file and line of the node they start from, so a later failure in
// the new data still points to where it was written.
Data Data::WithText(std::string text) const {
    return Data({Node::Scalar, node->file, node->line, std::move(text)});
}

Data Data::WithItems(std::vector<Data> items) const {
    return Data({Node::List, node->file, node->line, {}, std::move(items)});
}

Data Data::WithEntries(std::vector<Entry> entries) const {
    return Data({Node::Map, node->file, node->line, {}, {}, std::move(entries)});
}

}  // namespace tusk
