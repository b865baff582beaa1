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

/// What StepAll does for the drawable at a place, a bit each: most drawables neither step nor are watched.
enum Visit : std::uint8_t { kStep = 1, kWatch = 2 };

/// The roster's bookkeeping. A drawable that leaves the roster gives its place to the last one, whose new place is
/// written here, by that one's number, and not into the drawable itself: it lies elsewhere in the heap, and reaching it
/// through its handle costs two misses of the caches, where these few bytes a drawable stay in them.
struct Places {
    /// The drawable at a place and its number, side by side: StepAll reads both, and a Ref would look the drawable up
    /// in the table of handles.
    struct Holder {
        Drawable* drawable;
        std::uint32_t number;
    };

    /// For each place in the roster: the Visit bits of the drawable there, which it keeps up to date itself, so that
    /// StepAll reads of it only what its step does; and who is there.
    std::vector<std::uint8_t> due;
    std::vector<Holder> holders;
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
        const std::uint8_t due = places.due[i];
        if (!due) continue;
        Drawable& drawable = *places.holders[i].drawable;
        const std::uint32_t number = places.holders[i].number;
        if (due & kStep) Faults::Guard(&drawable, [&] { drawable.Step(); });
        // A step that switched drawables off has moved others into its place.
        const bool stays = std::cmp_less(i, places.holders.size()) && places.holders[i].number == number;
        const bool watched = stays ? (places.due[i] & kWatch) != 0 : drawable.m_IsWatched;
        if (watched && sight.Includes(drawable) != drawable.m_WasVisible) changed.push_back(all[i]);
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
    if (const int place = Place(); place >= 0) PerRun<Places>().due[place] |= kWatch;
}

void Drawable::Step() {
    m_Steps = false;
    if (const int place = Place(); place >= 0) PerRun<Places>().due[place] &= static_cast<std::uint8_t>(~kStep);
}

std::uint8_t Drawable::Visits() const {
    return (m_Steps ? kStep : 0) | (m_IsWatched ? kWatch : 0);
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
    places.holders.push_back({this, m_Number});
    places.due.push_back(Visits());
    Roster<Drawable>().push_back(this);
}

void Drawable::OnDisable() {
    LeaveRoster();
}

void Drawable::LeaveRoster() {
    List<Ref<Drawable>>& all = Roster<Drawable>();
    Places& places = PerRun<Places>();
    const int place = places.placeOf[m_Number];
    const Places::Holder last = places.holders.back();
    all[place] = all.back();
    places.due[place] = places.due.back();
    places.holders[place] = last;
    places.placeOf[last.number] = place;
    all.pop_back();
    places.due.pop_back();
    places.holders.pop_back();
    places.placeOf[m_Number] = -1;
}

Color Drawable::Tint() const {
    static const std::string kName = "_Color";
    return GetColor(kName, Color::White());
}

}  // namespace Engine
