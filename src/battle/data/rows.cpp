/*
 * Rewrites the short forms of design tables into plain records before they are read into rows.
 * ExpandSheet pairs a header with its cells, and ExpandLevels repeats a band for each level that
 * ReadLevelSet finds, while AtLevel and ReadOff settle what each field is worth there. The results
 * are Data again, so the reader of rows knows nothing of sheets, bands or curves.
 */
#include "battle/data/rows.h"

#include <fmt/core.h>

namespace tusk {
namespace {

/// Reads `7`, `3-60`, a list of those, or the name of a curve, which stands for its keys.
std::vector<int> ReadLevelSet(const Data& data, const Data& curves) {
    std::vector<int> levels;
    // A curve's name is tried before the text is parsed as a number or a range.
    if (const Data* curve = data.IsScalar() ? curves.Find(data.AsString()) : nullptr) {
        for (const auto& [key, value] : curve->Entries()) levels.push_back(value.WithText(key).AsInt());
        return levels;
    }
    // A lone value is treated as a list of one. Overlaps are kept: a list of 3-5 and 4 gives level
    // 4 twice, and FindRow then takes the earlier record.
    for (const Data& item : data.IsList() ? data.Items() : std::vector{data}) {
        const std::string& text = item.AsString();
        const size_t dash = text.find('-');
        const int first = item.WithText(text.substr(0, dash)).AsInt();
        const int last = dash == text.npos ? first : item.WithText(text.substr(dash + 1)).AsInt();
        if (last < first) item.Fail("the levels run backwards");
        for (int level = first; level <= last; ++level) levels.push_back(level);
    }
    return levels;
}

/// A curve runs straight from key to key, and is flat beyond its ends. One that is written in whole
/// numbers gives whole numbers.
Data ReadOff(const Data& curve, int level) {
    std::vector<Vec2> keys;
    bool whole = true;
    for (const auto& [key, value] : curve.Entries()) {
        keys.emplace_back(value.WithText(key).AsFloat(), value.AsFloat());
        // One decimal point among the values makes the whole curve fractional, even if it is
        // written as 10.0.
        whole &= value.AsString().find('.') == std::string::npos;
        if (keys.size() > 1 && keys.back().x <= keys.end()[-2].x) value.Fail("a curve's levels must rise");
    }
    if (keys.empty()) curve.Fail("a curve needs a key");

    // Clamping keeps `to` on a real key. If that is the first key, `at` equals its x, so `to[-1]`
    // is not read. With keys 1: 10 and 10: 20, level 4 lies a third of the way along and gives 13,
    // or 13.3333 for a fractional curve.
    const float at = std::clamp(static_cast<float>(level), keys.front().x, keys.back().x);
    const auto to = std::ranges::find_if(keys, [at](Vec2 key) { return key.x >= at; });
    const float value = to->x == at ? to->y : Lerp(to[-1].y, to->y, (at - to[-1].x) / (to->x - to[-1].x));
    return curve.WithText(whole ? std::to_string(RoundToInt(value)) : fmt::format("{:.4f}", value));
}

// Text that names no curve stays as written. A field that is a map is taken for a curve, with its
// keys as levels.
Data AtLevel(const Data& value, int level, const Data& curves) {
    const Data* named = value.IsScalar() ? curves.Find(value.AsString()) : nullptr;
    const Data& written = named ? *named : value;
    return written.IsMap() ? ReadOff(written, level) : written;
}

}  // namespace

Data ExpandSheet(const Data& sheet) {
    const std::vector<Data>& lines = sheet.Items();
    std::vector<Data> records;
    for (size_t line = 1; line < lines.size(); ++line) {
        const std::vector<Data>& columns = lines.front().Items();
        const std::vector<Data>& cells = lines[line].Items();
        // Cells are matched to columns by position, so the counts must agree before `columns[i]`
        // is read.
        if (cells.size() != columns.size())
            lines[line].Fail(fmt::format("expected {} cells", columns.size()));
        std::vector<Data::Entry> entries;
        for (size_t i = 0; i < cells.size(); ++i) entries.push_back({columns[i].AsString(), cells[i]});
        records.push_back(lines[line].WithEntries(std::move(entries)));
    }
    return sheet.WithItems(std::move(records));
}

Data ExpandLevels(const Data& bands, std::string_view levelKey, const Data& curves) {
    std::vector<Data> records;
    for (const Data& band : bands.Items()) {
        for (const int level : ReadLevelSet(band["levels"], curves)) {
            // The single level replaces the band's `levels`, which is left out below. Records
            // follow the order of the bands, so where two bands cover a level, the earlier one is
            // found first.
            std::vector<Data::Entry> entries{{std::string(levelKey), band.WithText(std::to_string(level))}};
            for (const auto& [key, value] : band.Entries()) {
                if (key != "levels") entries.push_back({key, AtLevel(value, level, curves)});
            }
            records.push_back(band.WithEntries(std::move(entries)));
        }
    }
    return bands.WithItems(std::move(records));
}

}  // namespace tusk
