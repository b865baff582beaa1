#include "engine/render/Drawable.h"

#include <utility>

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

/// The roster's bookkeeping. A drawable that leaves the roster gives its place to the last one, whose new place is
/// written here, by that one's number, and not into the drawable itself: it lies elsewhere in the heap, and reaching it
/// through its handle costs two misses of the caches, where these few bytes a drawable stay in them.
struct Places {
    /// For each place in the roster: whether StepAll visits the drawable there (most neither step nor are watched),
    /// and that drawable's number.
    std::vector<std::uint8_t> due;
    std::vector<std::uint32_t> numbers;
    /// For each number: the place of its drawable, or -1 while it is disabled.
    std::vector<int> placeOf;
    std::vector<std::uint32_t> freeNumbers;

    std::uint32_t TakeNumber() {
        if (freeNumbers.empty()) {
            placeOf.push_back(-1);
            return static_cast<std::uint32_t>(placeOf.size() - 1);
        }
        const std::uint32_t number = freeNumbers.back();
        freeNumbers.pop_back();
        return number;
    }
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
    Places& places = PerRun<Places>();
    List<Ref<Drawable>> changed;
    for (int i = 0; i < all.Count(); ++i) {
        if (!places.due[i]) continue;
        Drawable& drawable = *all[i];
        Faults::Guard(&drawable, [&] { drawable.Step(); });
        if (drawable.m_IsWatched && sight.Includes(drawable) != drawable.m_WasVisible) changed.push_back(all[i]);
        // A step that switched drawables off has moved others into its place.
        if (std::cmp_less(i, places.numbers.size()) && places.numbers[i] == drawable.m_Number)
            places.due[i] = drawable.NeedsVisit();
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
    if (const int place = Place(); place >= 0) PerRun<Places>().due[place] = true;
}

int Drawable::Place() const {
    return m_Number == kNoNumber ? -1 : PerRun<Places>().placeOf[m_Number];
}

Drawable::~Drawable() {
    if (m_Number == kNoNumber) return;
    // Its object switches it off first; but a number still in the roster would be handed to another drawable.
    if (Place() >= 0) LeaveRoster();
    PerRun<Places>().freeNumbers.push_back(m_Number);
}

void Drawable::OnEnable() {
    Places& places = PerRun<Places>();
    if (m_Number == kNoNumber) m_Number = places.TakeNumber();
    places.placeOf[m_Number] = All().Count();
    places.numbers.push_back(m_Number);
    places.due.push_back(NeedsVisit());
    Roster<Drawable>().push_back(this);
}

void Drawable::OnDisable() {
    LeaveRoster();
}

void Drawable::LeaveRoster() {
    List<Ref<Drawable>>& all = Roster<Drawable>();
    Places& places = PerRun<Places>();
    const int place = places.placeOf[m_Number];
    const std::uint32_t last = places.numbers.back();
    all[place] = all.back();
    places.due[place] = places.due.back();
    places.numbers[place] = last;
    places.placeOf[last] = place;
    all.pop_back();
    places.due.pop_back();
    places.numbers.pop_back();
    places.placeOf[m_Number] = -1;
}

Color Drawable::Tint() const {
    static const std::string kName = "_Color";
    return GetColor(kName, Color::White());
}

}  // namespace Engine
