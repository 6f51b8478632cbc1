/// The shapes that design tables are written in, and the one way they are searched. docs/battle.md
/// shows each shape.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/content/fields.h"

namespace tusk {

/// Turns a list whose first row names the columns into a list of records.
Data ExpandSheet(const Data& sheet);

/// Turns records that each cover some `levels` into one record a level, with the level under
/// `levelKey`. A field written as a curve, or as the name of one of `curves`, is read off at that level.
Data ExpandLevels(const Data& bands, std::string_view levelKey, const Data& curves = {});

template <class Row>
std::vector<Row> ReadSheet(const Data& sheet) {
    return Read<std::vector<Row>>(ExpandSheet(sheet));
}

template <class Row>
std::vector<Row> ReadLevels(const Data& bands, std::string_view levelKey, const Data& curves = {}) {
    return Read<std::vector<Row>>(ExpandLevels(bands, levelKey, curves));
}

/// The first row with that key, or none.
template <class Row, class Key>
const Row* FindRow(const std::vector<Row>& rows, Key Row::*field, Key key) {
    const auto found = std::ranges::find(rows, key, field);
    return found == rows.end() ? nullptr : &*found;
}

/// What a lookup gives: a row, or nothing. The content check sees to it that the game's own lookups
/// find theirs; following one that did not is an error rather than a crash.
template <class Row>
class Found {
public:
    Found(const Row* row = nullptr) : row(row) {}

    explicit operator bool() const { return row != nullptr; }
    const Row* operator->() const { return &**this; }
    const Row& operator*() const {
        if (!row) throw std::out_of_range("a design table lacks a row");
        return *row;
    }

private:
    const Row* row;
};

}  // namespace tusk
