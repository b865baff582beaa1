#include "engine/render/Drawable.h"

#include "engine/render/Camera.h"
#include "engine/render/Roster.h"

namespace Engine {
namespace {

/// What the cameras see at this moment.
class Sight {
public:
    Sight() {
        for (const Ref<Camera>& camera : Camera::All())
            m_Views.emplace_back(camera->CullingMask(), camera->GetFrustum());
    }

    bool Includes(const Drawable& drawable) const {
        const Bounds bounds = drawable.WorldBounds();
        return std::ranges::any_of(m_Views, [&](const auto& view) {
            return view.first.Contains(drawable.Owner().Layer()) && view.second.Touches(bounds);
        });
    }

private:
    List<std::pair<LayerMask, Frustum>> m_Views;
};

/// For each place in the roster, whether StepAll visits the drawable there. Most drawables neither step nor are
/// watched, and each visit of one that lies elsewhere in the heap is a miss of the caches.
struct Visits {
    std::vector<std::uint8_t> due;
};

}  // namespace

void Drawable::Describe(Fields<Drawable>& fields) {
    fields.Add("material", &Drawable::m_Material);
    fields.Add("castShadows", &Drawable::m_CastsShadows);
    fields.Add("receiveShadows", &Drawable::m_ReceivesShadows);
    fields.Add("sortingOrder", &Drawable::m_SortingOrder);
}

const List<Ref<Drawable>>& Drawable::All() {
    return Roster<Drawable>();
}

void Drawable::StepAll() {
    const Sight sight;
    const List<Ref<Drawable>>& all = All();
    std::vector<std::uint8_t>& due = PerRun<Visits>().due;
    List<Ref<Drawable>> changed;
    for (int i = 0; i < all.Count(); ++i) {
        if (!due[i]) continue;
        Drawable& drawable = *all[i];
        Faults::Guard(&drawable, [&] { drawable.Step(); });
        if (drawable.m_IsWatched && sight.Includes(drawable) != drawable.m_WasVisible) changed.push_back(all[i]);
        // A step that switched drawables off has moved others into its place.
        if (drawable.m_Slot == i) due[i] = drawable.NeedsVisit();
    }
    // Afterwards, as a watcher may switch objects on and off.
    for (const Ref<Drawable>& drawable : changed) {
        if (!drawable || !drawable->IsActiveAndEnabled()) continue;
        drawable->m_WasVisible = !drawable->m_WasVisible;
        Faults::Guard(drawable.Get(), [&] { drawable->m_OnVisibilityChanged.Raise(drawable->m_WasVisible); });
    }
}

Color Drawable::GetColor(const std::string& name, Color fallback) const {
    return m_ColorOverrides.ValueOr(name, m_Material ? m_Material->GetColor(name, fallback) : fallback);
}

float Drawable::GetFloat(const std::string& name, float fallback) const {
    return m_FloatOverrides.ValueOr(name, m_Material ? m_Material->GetFloat(name, fallback) : fallback);
}

bool Drawable::IsVisible() const {
    return IsActiveAndEnabled() && Sight().Includes(*this);
}

void Drawable::WatchVisibility(Action<bool> watcher) {
    m_OnVisibilityChanged.Add(std::move(watcher));
    m_IsWatched = true;
    if (m_Slot >= 0) PerRun<Visits>().due[m_Slot] = true;
}

void Drawable::OnEnable() {
    m_Slot = All().Count();
    Roster<Drawable>().push_back(this);
    PerRun<Visits>().due.push_back(NeedsVisit());
}

void Drawable::OnDisable() {
    List<Ref<Drawable>>& all = Roster<Drawable>();
    std::vector<std::uint8_t>& due = PerRun<Visits>().due;
    all.back()->m_Slot = m_Slot;
    all[m_Slot] = all.back();
    due[m_Slot] = due.back();
    all.pop_back();
    due.pop_back();
    m_Slot = -1;
}

Color Drawable::Tint() const {
    static const std::string kName = "_Color";
    return GetColor(kName, Color::White());
}

}  // namespace Engine
