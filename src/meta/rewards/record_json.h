/// Saves a table's record as JSON through the same list of fields that content is read by, for records
/// whose Describe is a template. The JSON library is slow to compile, so only .cpp files include this.
#pragma once

#include "engine/content/enum_names.h"
#include "engine/core/log.h"
#include "engine/draw/picture.h"
#include "foundation/json_helper.h"
#include "foundation/saved.h"

namespace tusk {
namespace record_detail {

/// Enums are saved as numbers, and pictures not at all.
struct Writer {
    template <class T>
    static Json Write(T& value) {
        if constexpr (requires(Writer writer) { value.Describe(writer); }) {
            Writer writer;
            value.Describe(writer);
            return writer.object;
        } else {
            return value;
        }
    }

    template <class T>
    static Json Write(std::vector<T>& items) {
        Json list = Json::array();
        for (T& item : items) list.push_back(Write(item));
        return list;
    }

    Writer& operator()(const char* name, auto& value) {
        object[name] = Write(value);
        return *this;
    }
    Writer& operator()(const char* /*name*/, Picture& /*picture*/) { return *this; }

    Json object = Json::object();
};

/// A field that is absent keeps its default.
struct Reader {
    template <class T>
    static bool Read(const Json& json, T& value) {
        if constexpr (requires(Reader reader) { value.Describe(reader); }) {
            Reader reader{json, json.is_object()};
            value.Describe(reader);
            return reader.sound;
        } else if constexpr (NamedEnum<T>) {
            int index = 0;
            if (!Read(json, index) || index < 0 || index >= std::ssize(NamesOf(value))) return false;
            value = static_cast<T>(index);
            return true;
        } else {
            if (json.is_number() ? !std::is_same_v<T, int> : json.type() != Json(value).type()) return false;
            if (json.is_number_float()) return false;
            json.get_to(value);
            return json == value;  // Not so for a number that is too large.
        }
    }

    template <class T>
    static bool Read(const Json& json, std::vector<T>& items) {
        items.clear();
        return json.is_array() && std::all_of(json.begin(), json.end(), [&](const Json& item) {
                   return Read(item, items.emplace_back());
               });
    }

    Reader& operator()(const char* name, auto& value) {
        if (sound && object.contains(name)) sound = Read(object[name], value);
        return *this;
    }
    Reader& operator()(const char* /*name*/, Picture& /*picture*/) { return *this; }

    const Json& object;
    bool sound;
};

}  // namespace record_detail

/// Throws a Json::type_error for a record with a text that is not UTF-8.
template <class Record>
std::string RecordToJson(Record record) {
    return JsonHelper::Dump(record_detail::Writer::Write(record));
}

/// A record with a text that is not UTF-8 is refused with an error, and what was stored is kept.
template <class Record>
void StoreRecord(const SavedText& saved, const Record& record) {
    try {
        saved = RecordToJson(record);
    } catch (const Json::type_error& error) {
        LogError("can not store key {}: {}", saved.key.Text(), error.what());
    }
}

/// Nothing for text that is not such a record.
template <class Record>
std::optional<Record> RecordFromJson(const std::string& text) {
    try {
        Record record;
        if (record_detail::Reader::Read(JsonHelper::Parse(text), record)) return record;
        return std::nullopt;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

}  // namespace tusk
