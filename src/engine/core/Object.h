#pragma once

#include <cstdint>
#include <string>

namespace Engine {

class Object;

/// Names an object without keeping it alive. Slot 0 is nobody's.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    /// Null once the object is destroyed.
    Object* Resolve() const;

    bool operator==(const Handle&) const = default;
};

/// Anything that a Ref can point to. Scene objects and components are Objects; a plain class derives from it
/// so that its listeners, tweens and routines end when it does.
class Object {
public:
    Object();
    virtual ~Object() { Retire(); }

    /// A copy is a new object with an identity of its own.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }

    /// Positive, and never reused.
    int InstanceId() const { return m_InstanceId; }
    Handle GetHandle() const { return m_Handle; }

    /// Memory outlives destruction until the end of the frame, so a running method may still ask this.
    bool IsDestroyed() const { return !m_Handle.Resolve(); }

    /// Where the object is, for reports.
    virtual std::string Path() const;

protected:
    /// Empties every Ref to this object.
    void Retire();

private:
    Handle m_Handle;
    int m_InstanceId;
};

namespace Detail {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
};

extern Slot* g_Slots;

}  // namespace Detail

inline Object* Handle::Resolve() const {
    const Detail::Slot& entry = Detail::g_Slots[slot];
    return entry.generation == generation ? entry.object : nullptr;
}

}  // namespace Engine
