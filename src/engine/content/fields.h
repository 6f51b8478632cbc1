/// The authored fields of a component or table row. They are listed once, and that one list serves
/// loading, checking, copying an object with its inner references, and the playtest driver:
///
///     void UISetting::Describe(Fields& fields) {
///         fields("toggleSound", toggleSound)("toggleMusic", toggleMusic)("okBtn", okBtn);
///     }
///
/// A field may be of any type that has a ReadValue or a Describe of its own, a named enum, a Ref, or
/// a vector, array or optional of those. docs/content.md says how each is written.
#pragma once

#include <optional>
#include <span>

#include "engine/content/data.h"
#include "engine/content/enum_names.h"
#include "engine/content/registry.h"
#include "engine/core/component.h"

namespace tusk {

// The plain kinds of value. Another is added by declaring such an overload beside its type.
void ReadValue(const Data& data, bool& value);
void ReadValue(const Data& data, int& value);
void ReadValue(const Data& data, float& value);
void ReadValue(const Data& data, double& value);
void ReadValue(const Data& data, std::string& value);
void ReadValue(const Data& data, Vec2& value);
void ReadValue(const Data& data, Color& value);
void ReadValue(const Data& data, Layer& value);
void ReadValue(const Data& data, LayerMask& value);
void ReadValue(const Data& data, Data& value);

/// How one kind of field is read and searched; specialised below. `home` is the object whose
/// component is being read, and none for a table.
template <class T>
struct FieldCodec;

class Fields {
public:
    /// An absent field keeps its default, except that an absent Ref binds to the object of the
    /// field's name, which must exist, and an absent list of Refs to that object's children.
    template <class T>
    Fields& operator()(std::string_view name, T& value) {
        return Add(name, value, true);
    }

    /// For a Ref that may be left unbound.
    template <class T>
    Fields& Optional(std::string_view name, T& value) {
        return Add(name, value, false);
    }

    /// For a Ref that stays unbound unless the file names its target.
    template <class T>
    Fields& IfNamed(std::string_view name, T& value) {
        Optional(name, value).fields.back().bindsByName = false;
        return *this;
    }

    template <class Record>
    static Fields Of(Record& record) {
        Fields fields;
        record.Describe(fields);
        return fields;
    }

    /// Takes the fields by name from a map. Anything else is the value of the first field.
    void Read(const Data& data, Object* home) const;

    std::string_view FirstName() const { return fields.empty() ? "" : fields.front().name; }

    /// `source` lists the fields of another record of the same type.
    void CopyFrom(const Fields& source) const;

    void CollectRefs(std::vector<Handle*>& refs) const;

    struct FieldRefs {
        std::vector<Handle*> refs;
        bool isList;
    };

    /// The references in one field, or nothing when there is no such field.
    std::optional<FieldRefs> RefsOf(std::string_view name) const;

private:
    struct Kind {
        void (*read)(const Data& data, void* value, Object* home);
        void (*bindAbsent)(const Data& name, void* value, Object& home, bool required);
        void (*copy)(const void* from, void* to);
        void (*collectRefs)(void* value, std::vector<Handle*>& refs);
    };

    struct Field {
        std::string_view name;
        void* value;
        const Kind* kind;
        bool required;
        bool isList;
        bool bindsByName = true;
    };

    template <class T>
    static constexpr Kind kKind{
        [](const Data& data, void* value, Object* home) {
            FieldCodec<T>::Read(data, *static_cast<T*>(value), home);
        },
        [](const Data& name, void* value, Object& home, bool required) {
            FieldCodec<T>::BindAbsent(name, *static_cast<T*>(value), home, required);
        },
        [](const void* from, void* to) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
        [](void* value, std::vector<Handle*>& refs) {
            FieldCodec<T>::CollectRefs(*static_cast<T*>(value), refs);
        }};

    template <class T>
    static constexpr bool kIsList = requires(T list) {
        list.begin();
    };

    template <class T>
    Fields& Add(std::string_view name, T& value, bool required) {
        fields.push_back({name, &value, &kKind<T>, required, kIsList<T>});
        return *this;
    }

    std::vector<Field> fields;
};

/// Reads any kind of field from a node.
template <class T>
T Read(const Data& data) {
    T value{};
    FieldCodec<T>::Read(data, value, nullptr);
    return value;
}

namespace field_detail {

/// Gives the object itself, or its component of the wanted type.
using Pick = Entity* (*)(Object& object);

/// The pick of the nearest object of that name: under `home`, then under each of its ancestors.
Entity* Resolve(const Data& name, Object* home, Pick pick, bool required);
Handle ResolveAbsent(const Data& name, Object& home, Pick pick, bool required);
std::vector<Handle> ResolveChildren(const Data& name, Object* home, Pick pick, bool required);
size_t IndexOfName(const Data& data, std::span<const char* const> names);
void ReadItems(const Data& list, const std::function<void(const Data& item, size_t index)>& read);

template <class T>
Entity* PickFrom(Object& object) {
    if constexpr (std::is_same_v<T, Object>) {
        return &object;
    } else {
        return object.Get<T>();
    }
}

/// What a codec does unless it says otherwise.
struct Plain {
    static void BindAbsent(const Data&, auto&, Object&, bool) {}
    static void CollectRefs(auto&, std::vector<Handle*>&) {}
};

template <class List>
struct Sequence : Plain {
    using Item = typename List::value_type;

    static void Read(const Data& data, List& list, Object* home) {
        if constexpr (requires { list.clear(); }) {
            list.clear();
            list.resize(data.Items().size());
        } else if (data.Items().size() != list.size()) {
            data.Fail("expected a list of " + std::to_string(list.size()));
        }
        ReadItems(data,
                  [&](const Data& item, size_t index) { FieldCodec<Item>::Read(item, list[index], home); });
    }

    static void CollectRefs(List& list, std::vector<Handle*>& refs) {
        for (Item& item : list) FieldCodec<Item>::CollectRefs(item, refs);
    }
};

}  // namespace field_detail

template <class T>
struct FieldCodec : field_detail::Plain {
    static constexpr bool kIsRecord = requires(T value, Fields fields) { value.Describe(fields); };

    static void Read(const Data& data, T& value, Object* home) {
        if constexpr (NamedEnum<T>) {
            value = static_cast<T>(field_detail::IndexOfName(data, NamesOf(value)));
        } else if constexpr (kIsRecord) {
            Fields::Of(value).Read(data, home);
        } else {
            ReadValue(data, value);
        }
    }

    static void CollectRefs(T& value, std::vector<Handle*>& refs) {
        if constexpr (kIsRecord) Fields::Of(value).CollectRefs(refs);
    }
};

template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(const Data& data, Ref<T>& ref, Object* home) {
        ref = nullptr;
        if (!data.IsNull())
            ref = static_cast<T*>(field_detail::Resolve(data, home, &field_detail::PickFrom<T>, true));
    }

    static void BindAbsent(const Data& name, Handle& ref, Object& home, bool required) {
        ref = field_detail::ResolveAbsent(name, home, &field_detail::PickFrom<T>, required);
    }

    static void CollectRefs(Handle& ref, std::vector<Handle*>& refs) { refs.push_back(&ref); }
};

template <class T>
struct FieldCodec<std::vector<T>> : field_detail::Sequence<std::vector<T>> {};

template <class T, size_t N>
struct FieldCodec<std::array<T, N>> : field_detail::Sequence<std::array<T, N>> {};

/// Either a list of names, or the one name of an object whose children are meant.
template <class T>
struct FieldCodec<std::vector<Ref<T>>> : field_detail::Sequence<std::vector<Ref<T>>> {
    static void Read(const Data& data, std::vector<Ref<T>>& list, Object* home) {
        if (data.IsScalar()) return TakeChildren(data, list, home, true);
        field_detail::Sequence<std::vector<Ref<T>>>::Read(data, list, home);
    }

    static void BindAbsent(const Data& name, std::vector<Ref<T>>& list, Object& home, bool required) {
        TakeChildren(name, list, &home, required);
    }

private:
    static void TakeChildren(const Data& name, std::vector<Ref<T>>& list, Object* home, bool required) {
        list.clear();
        for (const Handle& child :
             field_detail::ResolveChildren(name, home, &field_detail::PickFrom<T>, required)) {
            list.emplace_back(static_cast<T*>(child.GetEntity()));
        }
    }
};

template <class T>
struct FieldCodec<std::optional<T>> : field_detail::Plain {
    static void Read(const Data& data, std::optional<T>& value, Object* home) {
        if (data.IsNull()) return value.reset();
        FieldCodec<T>::Read(data, value.emplace(), home);
    }

    static void CollectRefs(std::optional<T>& value, std::vector<Handle*>& refs) {
        if (value) FieldCodec<T>::CollectRefs(*value, refs);
    }
};

}  // namespace tusk
