/*
 * Carries out loading, writing, copying and look-up by name for a record whose type has been
 * erased, from a list of entries and a link to the base class's list. Visit walks the base's
 * entries first and hands over the record already cast to the class that owns the entry. Which
 * function pointer an entry holds tells its sort, so the operations test that pointer and pass
 * over the rest.
 */
#include "engine/core/Fields.h"

namespace Engine {

namespace {

bool IsDefault(const Json& value) {
    return value.IsNull() || (value.IsBool() && !value.AsBool()) || (value.IsNumber() && value.AsNumber() == 0);
}

}  // namespace

/// Calls visitor(entry, record) for every entry, bases first, with the record cast to the entry's class.
template <class Visitor>
// NOLINTNEXTLINE(cppcoreguidelines-missing-std-forward): it is called for every entry, and so stays an lvalue.
void FieldList::Visit(void* record, Visitor&& visitor) const {
    if (m_Base) m_Base->Visit(m_ToBase(record), visitor);
    for (const Entry& entry : m_Entries) visitor(entry, record);
}

FieldList::Entry& FieldList::AddEntry(std::string_view name, const void* member, std::size_t size) {
    Entry& entry = m_Entries.emplace_back(Entry{name});
    // Member<Pointer>() copies these bytes back out, so it must name the same pointer type, and
    // `size` may not exceed the two pointers' room in memberBits.
    std::memcpy(entry.memberBits, member, size);
    return entry;
}

void FieldList::Read(const Reader& reader, void* record) const {
    for (const std::string& key : reader.Keys()) {
        // Outside strict mode every key counts as known from the start. A method's name does not
        // make a key known.
        bool known = !reader.Context().strict;
        Visit(record, [&](const Entry& entry, void*) { known |= !entry.call && entry.name == key; });
        if (!known) reader.Member(key).Fail("unknown field");
    }
    Visit(record, [&](const Entry& entry, void* owner) {
        const Reader member = reader.Member(entry.name);
        // A null member leaves the field at the value it already had.
        if (member.Value().IsNull()) return;
        if (entry.locate) entry.type->read(member, entry.locate(entry, owner));
        if (entry.readShorthand) entry.readShorthand(entry, owner, member);
    });
}

Json FieldList::Write(const void* record, JsonMode mode) const {
    Json object = Json::MakeObject();
    Visit(const_cast<void*>(record), [&](const Entry& entry, void* owner) {
        if (!entry.locate) return;
        Json value = entry.type->write(entry.locate(entry, owner), mode);
        if (mode == JsonMode::Full || !IsDefault(value)) object.Set(entry.name, std::move(value));
    });
    return object;
}

void FieldList::Clone(const void* from, void* to, const CloneMap& copies) const {
    void* source = const_cast<void*>(from);
    // Visit carries one record, while here both must be cast to the same base.
    if (m_Base) m_Base->Clone(m_ToBase(source), m_ToBase(to), copies);
    for (const Entry& entry : m_Entries) {
        if (entry.locate) entry.type->clone(entry.locate(entry, source), entry.locate(entry, to), copies);
    }
}

FieldAccess FieldList::Find(void* record, std::string_view name) const {
    FieldAccess found;
    Visit(record, [&](const Entry& entry, void* owner) {
        // The walk goes on after a match, so a derived field hides a base field of the same name.
        if (entry.locate && entry.name == name) found = {entry.locate(entry, owner), entry.type};
    });
    return found;
}

bool FieldList::Call(void* record, std::string_view name, const std::string& argument) const {
    for (const Entry& entry : m_Entries) {
        if (entry.call && entry.name == name) {
            entry.call(entry, record, argument);
            return true;
        }
    }
    return m_Base && m_Base->Call(m_ToBase(record), name, argument);
}

List<std::string_view> FieldList::MethodNames() const {
    List<std::string_view> names;
    Visit(nullptr, [&](const Entry& entry, void*) {
        if (entry.call) names.push_back(entry.name);
    });
    return names;
}

}  // namespace Engine
