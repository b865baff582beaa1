#pragma once

#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Engine {

struct DrawList;

/// A component that shows something: a mesh, a model, a sprite, a line, a trail, a decal or particles.
/// Disabling it hides it.
class Drawable : public Component {
public:
    static void Describe(Fields<Drawable>& fields);

    ~Drawable() override;

    /// Those that are enabled, in no particular order.
    static const List<Ref<Drawable>>& All();

    /// Steps them all, then tells the watchers of those that came into view or left it.
    static void StepAll();

    /// May be empty, which gives the standard look.
    const Asset<Material>& SharedMaterial() const { return m_Material; }
    void SetSharedMaterial(Asset<Material> material) { m_Material = std::move(material); }

    // Only meshes have shadows.
    bool CastsShadows() const { return m_CastsShadows; }
    void SetCastsShadows(bool casts) { m_CastsShadows = casts; }
    bool ReceivesShadows() const { return m_ReceivesShadows; }
    void SetReceivesShadows(bool receives) { m_ReceivesShadows = receives; }

    /// Among effects that blend alike, a higher order is drawn over a lower.
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    // Values of its own in place of the material's. They cost no extra draw.
    void OverrideColor(const std::string& name, const Color& color) { m_ColorOverrides[name] = color; }
    void OverrideFloat(const std::string& name, float value) { m_FloatOverrides[name] = value; }

    // Its own value, else the material's, else the fallback.
    Color GetColor(const std::string& name, Color fallback = Color::Clear()) const;
    float GetFloat(const std::string& name, float fallback = 0) const;

    virtual Bounds WorldBounds() const = 0;

    /// Whether it is enabled and in the view of some camera. Nothing need be drawn for this.
    bool IsVisible() const;

    /// Calls back with true when it comes into view and false when it leaves, late in a frame in which it is
    /// enabled. It counts as out of view at first.
    void WatchVisibility(Action<bool> watcher);

    /// Adds what the list's camera would see of it.
    virtual void Submit(DrawList& list) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Once a frame, after everything has moved. One that does not override it drops out of the pass.
    virtual void Step();

    /// The property "_Color".
    Color Tint() const;

private:
    Asset<Material> m_Material;
    bool m_CastsShadows = true;
    bool m_ReceivesShadows = true;
    int m_SortingOrder = 0;
    OrderedMap<std::string, Color> m_ColorOverrides;
    OrderedMap<std::string, float> m_FloatOverrides;

    Event<bool> m_OnVisibilityChanged;
    bool m_IsWatched = false;
    bool m_WasVisible = false;

    /// Whether its Step does anything: it learns that it does not the first time it is stepped.
    bool m_Steps = true;

    /// Its number in the roster's bookkeeping, which holds its place in All(); taken when it is first enabled, and
    /// kept until it is destroyed.
    std::uint32_t m_Number = kNoNumber;
    static constexpr std::uint32_t kNoNumber = ~0u;

    /// Its place in All(), or -1 while it is disabled.
    int Place() const;
    /// Gives its place to the last drawable of the roster.
    void LeaveRoster();
    /// What StepAll must do for it, as its place in the roster notes it.
    std::uint8_t Visits() const;
};

}  // namespace Engine
