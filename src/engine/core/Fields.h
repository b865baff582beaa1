#pragma once

#include <cstring>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Reader.h"

namespace Engine {

enum class JsonMode {
    Full,          ///< Every field. An absent optional is written as an empty value.
    OmitDefaults,  ///< Leaves out what is absent, zero or false, at every depth.
};

/// The copy of each object that is being cloned.
using CloneMap = std::unordered_map<const Object*, Object*>;

/// What a field list knows of the type of a field.
struct FieldType {
    const std::type_info& type;
    void (*read)(const Reader& reader, void* value);
    Json (*write)(const void* value, JsonMode mode);
    void (*clone)(const void* from, void* to, const CloneMap& copies);
};

template <class T>
inline constexpr FieldType kFieldType = {
    typeid(T),
    [](const Reader& reader, void* value) { reader.Into(*static_cast<T*>(value)); },
    [](const void* value, JsonMode mode) { return Codec<T>::Write(*static_cast<const T*>(value), mode); },
    [](const void* from, void* to, const CloneMap& copies) {
        Codec<T>::Clone(*static_cast<const T*>(from), *static_cast<T*>(to), copies);
    },
};

/// One field of one record, found by its name.
struct FieldAccess {
    void* value = nullptr;
    const FieldType* type = nullptr;

    /// Null when there is no such field, or it has another type.
    template <class T>
    T* As() const {
        return type && type->type == typeid(T) ? static_cast<T*>(value) : nullptr;
    }
};

/// The fields of a type, with the type erased. Types fill one in through Fields<T>.
class FieldList {
public:
    /// Reads the members that are present, in the order of the list, bases first.
    void Read(const Reader& reader, void* record) const;
    Json Write(const void* record, JsonMode mode) const;

    /// Copies the listed fields, and leaves all others as they are.
    void Clone(const void* from, void* to, const CloneMap& copies) const;

    FieldAccess Find(void* record, std::string_view name) const;

    /// False when no method is listed under that name.
    bool Call(void* record, std::string_view name, const std::string& argument) const;
    bool HasMethod(std::string_view name) const { return MethodNames().Contains(name); }
    List<std::string_view> MethodNames() const;

protected:
    /// A field, a shorthand or a method: exactly one of `locate`, `readShorthand` and `call` is set.
    struct Entry {
        std::string_view name;
        const FieldType* type = nullptr;
        void* (*locate)(const Entry&, void* record) = nullptr;
        void (*readShorthand)(const Entry&, void* record, const Reader&) = nullptr;
        void (*call)(const Entry&, void* record, const std::string& argument) = nullptr;
        unsigned char memberBits[2 * sizeof(void*)]{};

        template <class Pointer>
        Pointer Member() const {
            Pointer member;
            std::memcpy(&member, memberBits, sizeof member);
            return member;
        }
    };

    Entry& AddEntry(std::string_view name, const void* member, std::size_t size);

    const FieldList* m_Base = nullptr;
    void* (*m_ToBase)(void* record) = nullptr;

private:
    template <class Visitor>
    void Visit(void* record, Visitor&& visitor) const;

    std::vector<Entry> m_Entries;
};

template <class T>
const FieldList& FieldsOf();

/// A type describes itself once, in `static void Describe(Fields<T>& fields)`. That one list serves loading,
/// cloning, animation and JSON in both directions. Names must be string literals.
template <class T>
class Fields : public FieldList {
public:
    /// Includes the fields of a base class. A class that adds none needs no Describe of its own.
    template <class Parent>
    void Base() {
        m_Base = &FieldsOf<Parent>();
        m_ToBase = [](void* record) -> void* { return static_cast<Parent*>(static_cast<T*>(record)); };
    }

    template <class Value, class Owner>
    void Add(std::string_view name, Value Owner::* member) {
        Entry& entry = AddEntry(name, &member, sizeof member);
        entry.type = &kFieldType<Value>;
        entry.locate = [](const Entry& self, void* record) -> void* {
            return &(static_cast<T*>(record)->*self.template Member<Value Owner::*>());
        };
    }

    /// A key that authors may write to set other fields. It is neither cloned nor written.
    void Shorthand(std::string_view name, void (T::*read)(const Reader&)) {
        AddEntry(name, &read, sizeof read).readShorthand = [](const Entry& self, void* record, const Reader& reader) {
            (static_cast<T*>(record)->*self.template Member<decltype(read)>())(reader);
        };
    }

    /// A method that clip events may call by name. It takes the event's text, or nothing.
    template <class Pointer>
    void Method(std::string_view name, Pointer method) {
        AddEntry(name, &method, sizeof method).call = [](const Entry& self, void* record,
                                                         [[maybe_unused]] const std::string& argument) {
            if constexpr (std::is_invocable_v<Pointer, T&>) {
                (static_cast<T*>(record)->*self.template Member<Pointer>())();
            } else {
                (static_cast<T*>(record)->*self.template Member<Pointer>())(argument);
            }
        };
    }
};

namespace Detail {

template <class Owner>
Owner* OwnerOf(void (*describe)(Fields<Owner>&));

}  // namespace Detail

template <class T>
concept Described = requires { Detail::OwnerOf(&T::Describe); };

template <class T>
const FieldList& FieldsOf() {
    static const Fields<T> fields = [] {
        Fields<T> list;
        if constexpr (Described<T>) {
            using Owner = std::remove_pointer_t<decltype(Detail::OwnerOf(&T::Describe))>;
            if constexpr (std::is_same_v<Owner, T>) {
                T::Describe(list);
            } else {
                list.template Base<Owner>();
            }
        }
        return list;
    }();
    return fields;
}

}  // namespace Engine
