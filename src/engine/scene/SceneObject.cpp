#include "engine/scene/SceneObject.h"

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

Vec3 DivideOrZero(const Vec3& value, const Vec3& scale) {
    return glm::mix(value / scale, Vec3(), glm::equal(scale, Vec3()));
}

/// Asks for the members that a walk reads of each object or component, which lie all over the heap, so that the
/// misses of siblings come in together instead of one after another.
template <class T>
void PrefetchEach(const List<std::unique_ptr<T>>& items, auto... members) {
    for (const auto& item : items) (__builtin_prefetch(&(item.get()->*members)), ...);
}

Routine IEDestroyAfter(Ref<SceneObject> object, float delay) {
    co_await Seconds(delay);
    object->Destroy();
}

}  // namespace

SceneObject::SceneObject(std::string name) : m_Name(std::move(name)) {}

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    SceneObject& object = (parent ? *parent : World::Get().ActiveScene()).AddDormantChild(std::move(name));
    object.RefreshActivity();
    return object;
}

std::string SceneObject::Path() const {
    return Parent() ? m_Parent->Path() + "/" + m_Name : m_Name;
}

void SceneObject::SetActive(bool active) {
    if (m_ActiveSelf == active) return;
    SetActiveSelf(active);
    RefreshActivity();
}

void SceneObject::SetActiveSelf(bool active) {
    m_ActiveSelf = active;
    if (m_Parent) m_Parent->ForgetOffChildren();
}

void SceneObject::RefreshActivity() {
    // Every call shares one list, nested ones too: each works on what it added, by index, and cuts it off again, so
    // that switching an object on or off allocates nothing.
    static std::vector<Component*> affected;
    const std::size_t first = affected.size();
    const struct Cut {
        std::size_t first;
        ~Cut() { affected.resize(first); }
    } cut{first};
    SpreadActivity(affected);
    const std::size_t end = affected.size();

    // Everything is created before anything is enabled, so that enable hooks find their neighbours ready. What was
    // switched off has nothing to create, as no hook has run since.
    if (m_Active) {
        for (std::size_t i = first; i < end; ++i) affected[i]->CreateIfDue();
    }
    for (std::size_t i = first; i < end; ++i) affected[i]->RefreshRunning();
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = m_ActiveSelf && !m_Dying && (!m_Parent || m_Parent->m_Active);
    if (active == m_Active) return;
    m_Active = active;
    // A component's switch reads its first 48 bytes, from its table of virtual functions to its flag of routines.
    for (const auto& component : m_Components) {
        __builtin_prefetch(component.get());
        __builtin_prefetch(&component->m_MayHaveRoutines);
    }
    for (const auto& component : m_Components) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    if (!m_Children.empty()) SpreadToChildren(affected);
}

void SceneObject::SpreadToChildren(std::vector<Component*>& affected) {
    // A child whose own switch is off stays off, and has nothing to spread: once this knows which they are, it passes
    // them by unread. `bit` is the place's among the noted ones, and none past them.
    static_assert(sizeof(m_OffChildren) * 8 == kNotedChildren);
    const std::uint32_t passed = m_OffChildrenKnown ? m_OffChildren : 0;
    std::uint32_t bit = 1;
    for (const auto& child : m_Children) {
        if ((passed & bit) == 0) {
            __builtin_prefetch(&child->m_ActiveSelf);
            __builtin_prefetch(&child->m_Components);
        }
        bit <<= 1;
    }
    std::uint32_t off = 0;
    bit = 1;
    for (const auto& child : m_Children) {
        if ((passed & bit) == 0) {
            if (!child->m_ActiveSelf) off |= bit;
            child->SpreadActivity(affected);
        }
        bit <<= 1;
    }
    if (!m_OffChildrenKnown) {
        m_OffChildren = off;
        m_OffChildrenKnown = true;
    }
}

const SceneObject& SceneObject::Top() const {
    return m_Parent ? m_Parent->Top() : *this;
}

bool SceneObject::IsTemplate() const {
    return &Top() == &World::Get().TemplateShelf();
}

std::string SceneObject::SceneName() const {
    return Top().m_Name;
}

void SceneObject::MakePersistent() {
    MoveUnder(World::Get().PersistentScene(), Keep::WorldPose);
}

void SceneObject::Destroy(float delay) {
    if (delay > 0) {
        Routines::Start(IEDestroyAfter(this, delay), this);
    } else if (!std::exchange(m_Doomed, true)) {
        World::Get().DestroyLater(*this);
    }
}

bool SceneObject::IsDoomed() const {
    return m_Doomed || (m_Parent && m_Parent->IsDoomed());
}

void SceneObject::DestroyImmediately() {
    if (IsDestroyed() || std::exchange(m_Dying, true)) return;

    // Disable hooks may still rescue children by giving them another parent.
    RefreshActivity();
    for (const Ref<Component>& component : GetComponentsInChildren<Component>()) {
        if (component) component->Finish();
    }
    if (IsDestroyed()) return;  // A hook destroyed an ancestor, and this with it.

    RetireTree();
    if (m_Parent) World::Get().Bury(Detach());
}

void SceneObject::RetireTree() {
    m_Dying = true;
    Retire();
    for (const auto& component : m_Components) component->Retire();
    for (const auto& child : m_Children) child->RetireTree();
}

Ref<SceneObject> SceneObject::Root() {
    return Parent() ? m_Parent->Root() : this;
}

SceneObject& SceneObject::AddDormantChild(std::string name) {
    SceneObject& child = *m_Children.emplace_back(new SceneObject(std::move(name)));
    child.m_Parent = this;
    ForgetOffChildren();
    return child;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    const int index = SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(m_Parent->m_Children[index]);
    m_Parent->ForgetOffChildren();
    std::exchange(m_Parent, nullptr)->m_Children.RemoveAt(index);
    return self;
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    if (parent && parent->IsWithin(*this)) throw std::logic_error(Path() + " cannot become its own descendant");
    if (Parent() != parent) MoveUnder(parent ? *parent : const_cast<SceneObject&>(Top()), keep);
}

void SceneObject::MoveUnder(SceneObject& parent, Keep keep) {
    if (m_Dying || m_Parent == &parent) return;
    const Pose pose = WorldPose();
    parent.m_Children.push_back(Detach());
    parent.ForgetOffChildren();
    m_Parent = &parent;
    InvalidatePose();

    if (keep == Keep::WorldPose) {
        SetPosition(Vec3(pose.matrix[3]));
        SetRotation(pose.rotation);
        // Under a parent that is scaled to nothing no scale would do, so that axis stays as it is.
        const Vec3 outer = parent.WorldScale();
        SetLocalScale(glm::mix(pose.scale / outer, m_LocalScale, glm::equal(outer, Vec3())));
    }
    for (int i = 0; i < m_Components.Count(); ++i) m_Components[i]->OnParentChanged(keep);
    RefreshActivity();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

List<Ref<SceneObject>> SceneObject::Children() const {
    List<Ref<SceneObject>> children;
    for (const auto& child : m_Children) children.push_back(*child);
    return children;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const std::string_view name = path.substr(0, path.find('/'));
    for (const auto& child : m_Children) {
        if (child->m_Name == name) return name == path ? *child : child->Find(path.substr(name.size() + 1));
    }
    return nullptr;
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
    std::vector<const SceneObject*> queue = {this};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->m_Children) {
            if (child->m_Name == name) return *child;
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

int SceneObject::SiblingIndex() const {
    if (!m_Parent) return 0;
    const auto& siblings = m_Parent->m_Children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    SceneObject* parent = m_Parent;
    if (!parent) return;
    std::unique_ptr<SceneObject> self = Detach();
    parent->m_Children.InsertAt(Math::Clamp(index, 0, parent->ChildCount()), std::move(self));
    parent->ForgetOffChildren();
    m_Parent = parent;
}

void SceneObject::SetLocalPosition(const Vec3& position) {
    if (std::exchange(m_LocalPosition, position) != position) InvalidatePose();
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
    if (std::exchange(m_LocalRotation, rotation) != rotation) InvalidatePose();
}

void SceneObject::SetLocalScale(const Vec3& scale) {
    if (std::exchange(m_LocalScale, scale) != scale) InvalidatePose();
}

void SceneObject::SetPosition(const Vec3& position) {
    const SceneObject* parent = PlacingParent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(const Quat& rotation) {
    const SceneObject* parent = PlacingParent();
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void SceneObject::LookAt(const Vec3& point, const Vec3& up) {
    const Vec3 direction = point - Position();
    if (!Math::IsZero(direction)) SetRotation(Math::LookRotation(direction, up));
}

Vec3 SceneObject::PositionFromPlacedAncestor() const {
    const SceneObject* at = this;
    while (at->m_LocalPosition == Vec3(0)) {
        const SceneObject* parent = at->PlacingParent();
        if (!parent) break;
        at = parent;
    }
    return at->Position();
}

Vec3 SceneObject::InverseTransformPoint(const Vec3& world) const {
    const SceneObject* parent = PlacingParent();
    const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    return DivideOrZero(glm::conjugate(m_LocalRotation) * (inParent - m_LocalPosition), m_LocalScale);
}

void SceneObject::RecomputePose() const {
    m_WorldPose = {Math::Compose(m_LocalPosition, m_LocalRotation, m_LocalScale), m_LocalRotation, m_LocalScale,
                   m_WorldPose.version + 1};
    if (const SceneObject* parent = PlacingParent()) {
        const Pose& outer = parent->WorldPose();
        m_WorldPose.matrix = outer.matrix * m_WorldPose.matrix;
        m_WorldPose.rotation = outer.rotation * m_LocalRotation;
        m_WorldPose.scale *= outer.scale;
    }
    m_PoseIsStale = false;
    // Read first, so that the parent's memory is written only when the note changes.
    if (m_Parent && !m_Parent->m_ChildMayBeFresh) m_Parent->m_ChildMayBeFresh = true;
}

void SceneObject::InvalidatePose() {
    // Below a stale pose every pose is stale already. The flag is only read then, so that its memory need not be
    // written back.
    if (m_PoseIsStale) return;
    m_PoseIsStale = true;
    NotifyWatchers();
    // Cleared before the children are visited, so that one worked out meanwhile sets it again.
    if (!std::exchange(m_ChildMayBeFresh, false)) return;
    PrefetchEach(m_Children, &SceneObject::m_PoseIsStale, &SceneObject::m_Children);
    for (const auto& child : m_Children) child->InvalidatePose();
}

void SceneObject::SetLayer(int layer) {
    if (std::exchange(m_Layer, layer) != layer) NotifyWatchers();
}

void SceneObject::NotifyWatchers() {
    if (!m_IsWatched) return;
    // The hook only takes a note, so the list stays as it is meanwhile.
    for (std::uint64_t due = m_Listeners[kPlacement]; due != 0; due &= due - 1)
        m_Components[std::countr_zero(due)]->OnPlacementChanged();
    for (int i = kNotedPlaces; i < m_Components.Count(); ++i) m_Components[i]->OnPlacementChanged();
}

Component& SceneObject::AddDormantComponent(const ComponentType& type) {
    Component& component = *m_Components.emplace_back(type.create());
    component.m_Owner = this;
    component.m_Type = &type;
    NoteListener(m_Components.Count() - 1);
    return component;
}

std::unique_ptr<Component> SceneObject::TakeComponent(const Component& component) {
    const auto found = std::ranges::find(m_Components, &component, &std::unique_ptr<Component>::get);
    const int place = static_cast<int>(found - m_Components.begin());
    std::unique_ptr<Component> taken = std::move(*found);
    m_Components.erase(found);

    // Those after it move down a place, and the first beyond the noted places comes into the last of them.
    if (place < kNotedPlaces) {
        for (std::uint64_t& listeners : m_Listeners) {
            const std::uint64_t below = listeners & ((std::uint64_t{1} << place) - 1);
            const std::uint64_t after = place + 1 < kNotedPlaces ? listeners >> (place + 1) << place : 0;
            listeners = below | after;
        }
        NoteListener(kNotedPlaces - 1);
    }
    return taken;
}

void SceneObject::NoteListener(int place) {
    if (place >= kNotedPlaces || place >= m_Components.Count()) return;
    const ComponentType& type = m_Components[place]->Type();
    const std::uint64_t bit = std::uint64_t{1} << place;
    if (type.hearsTouches) m_Listeners[kTouches] |= bit;
    if (type.watchesPlacement) m_Listeners[kPlacement] |= bit;
}

Component& SceneObject::AddComponent(const ComponentType& type) {
    Component& component = AddDormantComponent(type);
    component.OnAssembled();
    component.RefreshRunning();
    return component;
}

int SceneObject::NextCastId() {
    static int next = 0;
    return next++;
}

void* SceneObject::Apply(const Cast& cast, Component& component) {
    std::vector<std::int32_t>& offsets = component.Type().offsets;
    const auto id = static_cast<std::size_t>(cast.id);
    if (id >= offsets.size()) offsets.resize(id + 1, ComponentType::kUnlearnt);
    if (offsets[id] == ComponentType::kUnlearnt) {
        // Every component of a type is of that very class, so the cast of one holds for all of them.
        void* found = cast.cast(&component);
        offsets[id] = found ? static_cast<std::int32_t>(static_cast<char*>(found) - reinterpret_cast<char*>(&component))
                            : ComponentType::kNotOne;
    }
    return offsets[id] == ComponentType::kNotOne ? nullptr : reinterpret_cast<char*>(&component) + offsets[id];
}

void* SceneObject::FindComponent(const Cast& cast, Reach reach, Inactive inactive) const {
    void* found = nullptr;
    const auto take = [&](void* match) {
        found = match;
        return false;
    };
    if (reach == Reach::Self) {
        WalkOwn(cast, take);
    } else {
        Walk(cast, inactive, take);
    }
    return found;
}

List<void*> SceneObject::FindComponents(const Cast& cast, Reach reach, Inactive inactive) const {
    List<void*> found;
    const auto take = [&](void* match) {
        found.push_back(match);
        return true;
    };
    if (reach == Reach::Self) {
        WalkOwn(cast, take);
    } else {
        Walk(cast, inactive, take);
    }
    return found;
}

bool SceneObject::Send(std::string_view method, const std::string& argument) {
    bool heard = false;
    for (const Ref<Component>& component : GetComponents<Component>()) {
        if (!component || !component->Type().fields().HasMethod(method)) continue;
        heard = true;
        Faults::Guard(component.Get(),
                      [&] { component->Type().fields().Call(dynamic_cast<void*>(component.Get()), method, argument); });
    }
    return heard;
}

}  // namespace Engine
