/// A node of a YAML document that remembers where it was written, so that a mistake in content can
/// name its file and line. Nodes are immutable and cheap to copy.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tusk {

/// Reads `content/scenes/home.yaml:41: UISetting.okBtn: no object named "okBtn"`.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string place, std::string problem, std::string field = {});

    /// The same mistake, seen from the record or list that holds the field.
    ContentError Within(std::string_view outer) const;

private:
    std::string place, problem, field;
};

class Data {
public:
    struct Entry;

    /// An empty node.
    Data();

    /// Rejects bad syntax and a key that is written twice.
    static Data Parse(const std::string& yaml, const std::string& fileName);

    bool IsNull() const;
    bool IsScalar() const;
    bool IsList() const;
    bool IsMap() const;

    // Each of these throws a ContentError for a node of another kind.
    const std::string& AsString() const;
    bool AsBool() const;
    int AsInt() const;
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }

    /// An empty node passes for an empty list or map.
    const std::vector<Data>& Items() const;
    const std::vector<Entry>& Entries() const;

    /// The value under a key: none when absent, or for `[]` an error.
    const Data* Find(std::string_view key) const;
    const Data& operator[](std::string_view key) const;

    /// Rejects any other key, so that a misspelt one is not silently ignored.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    std::string Place() const;
    [[noreturn]] void Fail(const std::string& problem) const;

    // A new node that counts as written in the same place.
    Data WithText(std::string text) const;
    Data WithItems(std::vector<Data> items) const;
    Data WithEntries(std::vector<Entry> entries) const;

private:
    struct Node;
    friend class DataBuilder;

    explicit Data(Node&& contents);

    std::shared_ptr<const Node> node;
};

struct Data::Entry {
    std::string key;
    Data value;
};

}  // namespace tusk
