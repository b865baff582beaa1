/*
 * Shows many animated texts in one graphic, each in a label's look and moved by a clip. Show takes
 * a slot, shares a set text and a motion, and joins the cohort of texts begun since the last
 * Advance, which have one clock in common. Advance moves the clocks and calls listeners for the
 * clip events that are due. Paint sorts the texts, samples their clips and draws each from a print
 * or glyph by glyph. Slots, cohorts and sets are reused through free lists, and an id carries a
 * generation so that an outdated one finds nothing.
 */
#include "engine/canvas/graphics/TextBatch.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/canvas/paint/Painter.h"
#include "engine/canvas/paint/TextPrinter.h"
#include "engine/render/Camera.h"

namespace Engine {

REGISTER_COMPONENT(TextBatch);

namespace {

/// The texts of one look that are kept set. Damage numbers repeat, so a few hundred serve a whole battle.
constexpr std::size_t kKeptTexts = 512;

/// Room for the prints of some five hundred numbers.
constexpr Vec2i kPrintPage{2048, 2048};

// The slot fills the low half and the generation the high one: slot 3 in generation 2 is
// 0x200000003.
TextBatch::Id IdOf(std::uint32_t slot, std::uint32_t generation) {
    return (static_cast<TextBatch::Id>(generation) << 32) | slot;
}

/// The place given back last, or a new one at the end.
template <class T>
std::uint32_t TakePlace(std::vector<T>& places, std::vector<std::uint32_t>& free) {
    if (free.empty()) {
        places.emplace_back();
        return static_cast<std::uint32_t>(places.size() - 1);
    }
    // The place still has its former contents, so the caller must reset whatever it relies on.
    const std::uint32_t place = free.back();
    free.pop_back();
    return place;
}

}  // namespace

TextBatch::TextBatch() : m_Prints(kPrintPage, Texture::Format::Red) {}

void TextBatch::Describe(Fields<TextBatch>& fields) {
    fields.Base<Graphic>();
}

TextBatch::Id TextBatch::Show(const Ref<Label>& look, std::string_view text, const Mat4& place, const Asset<Clip>& clip,
                              Ref<Component> listener, int layer) {
    const std::uint32_t slot = TakePlace(m_Slots, m_FreeSlots);
    if (m_OpenCohort == kNoCohort) m_OpenCohort = OpenCohort();
    Cohort& cohort = m_Cohorts[m_OpenCohort];
    ++cohort.texts;

    const std::uint32_t lookIndex = LookOf(look);
    const std::uint32_t motion = MotionOf(clip);
    Slot& entry = m_Slots[slot];
    // Slots and m_Texts point at each other: the slot keeps its position in the list, and the list
    // keeps the slot's number. Remove relies on both.
    entry.index = static_cast<std::uint32_t>(m_Texts.size());
    entry.cohort = m_OpenCohort;
    entry.motion = motion;
    entry.listener = std::move(listener);
    entry.nextEvent = 0;
    entry.used = true;
    const std::uint32_t set = Set(m_Looks[lookIndex], text);
    // A reused slot still holds the text it last showed, which is let go only now. Holding the new
    // one first matters when both are the same set: its count then can't touch 0 in between.
    Hold(set);
    if (entry.text != kNoText) Drop(entry.text);
    entry.text = set;
    m_Texts.push_back(slot);
    if (slot >= m_Shown.size()) m_Shown.resize(slot + 1);
    m_Shown[slot] = {.place = glm::mat4x3(place), .look = lookIndex, .layer = layer, .serial = m_Serial++};
    const Id id = IdOf(slot, entry.generation);
    // A clip without events has only INFINITY in its cue times, and Wait ignores that.
    Wait(cohort, m_Motions[motion].cueTimes.front(), id);
    return id;
}

void TextBatch::Remove(Id text) {
    if (!SlotOf(text)) return;
    const auto slotIndex = static_cast<std::uint32_t>(text & 0xFFFFFFFFu);
    Slot& slot = m_Slots[slotIndex];
    // The last text moves into the gap, so only one entry has to change: slots 4, 7, 9 without 4
    // become 9, 7. The list therefore has no lasting order, and Paint needs the serial to tell
    // which text is older.
    const std::uint32_t last = m_Texts.back();
    m_Texts[slot.index] = last;
    m_Slots[last].index = slot.index;
    m_Texts.pop_back();
    LeaveCohort(slot.cohort);
    slot.listener = {};
    slot.used = false;
    // Ids handed out for this slot stop matching at once. Generation 0 is skipped after an
    // overflow, so slot 0 doesn't then produce the id 0.
    if (++slot.generation == 0) slot.generation = 1;
    m_FreeSlots.push_back(slotIndex);
}

const TextBatch::Slot* TextBatch::SlotOf(Id text) const {
    const auto slot = static_cast<std::size_t>(text & 0xFFFFFFFFu);
    if (slot >= m_Slots.size()) return nullptr;
    // The pointer holds only until m_Slots next grows, which Show can cause.
    const Slot& found = m_Slots[slot];
    return found.used && found.generation == static_cast<std::uint32_t>(text >> 32) ? &found : nullptr;
}

std::string_view TextBatch::TextOf(Id text) const {
    const Slot* slot = SlotOf(text);
    return slot ? std::string_view(m_Sets[slot->text].text) : std::string_view();
}

std::uint32_t TextBatch::OpenCohort() {
    // A freed cohort keeps its list's room, and starts its clock again.
    const std::uint32_t cohort = TakePlace(m_Cohorts, m_FreeCohorts);
    m_Cohorts[cohort].age = 0;
    return cohort;
}

void TextBatch::LeaveCohort(std::uint32_t index) {
    Cohort& cohort = m_Cohorts[index];
    // Ids of removed texts may stay in the waiting lists until the last text leaves; TakeDue
    // passes over them.
    if (--cohort.texts > 0) return;
    cohort.waiting.clear();
    m_FreeCohorts.push_back(index);
    // Without this, Show would go on filling a cohort that the free list can hand out a second
    // time.
    if (m_OpenCohort == index) m_OpenCohort = kNoCohort;
}

void TextBatch::Wait(Cohort& cohort, float cueAt, Id text) {
    if (cueAt == INFINITY) return;
    // Texts of one cohort that wait for the same moment share an entry, so a single comparison
    // serves them all. Exact equality is enough, as the times are copied from the clip's events.
    const auto same = std::ranges::find(cohort.waiting, cueAt, &Waiting::cueAt);
    (same != cohort.waiting.end() ? *same : cohort.waiting.emplace_back(Waiting{.cueAt = cueAt})).texts.push_back(text);
}

void TextBatch::TakeDue(Cohort& cohort) {
    for (std::size_t i = 0; i < cohort.waiting.size();) {
        Waiting& waiting = cohort.waiting[i];
        if (cohort.age < waiting.cueAt) {
            ++i;
            continue;
        }
        for (const Id text : waiting.texts) {
            if (const Slot* slot = SlotOf(text)) m_Due.push_back({slot->index, text});
        }
        // The last entry fills the gap and is looked at next, since i stays where it is.
        std::swap(waiting, cohort.waiting.back());
        cohort.waiting.pop_back();
    }
}

void TextBatch::Advance(float seconds) {
    m_Due.clear();
    for (Cohort& cohort : m_Cohorts) {
        if (cohort.texts == 0) continue;
        cohort.age += seconds;
        TakeDue(cohort);
    }
    // Texts shown from here on have not aged by this step.
    m_OpenCohort = kNoCohort;

    // Puts the cues in the order of m_Texts, whichever cohort or waiting list they came from.
    std::ranges::sort(m_Due, {}, &Due::index);
    m_Cues.clear();
    for (const Due& due : m_Due) {
        Slot& slot = m_Slots[due.text & 0xFFFFFFFFu];
        Cohort& cohort = m_Cohorts[slot.cohort];
        const Motion& motion = m_Motions[slot.motion];
        const List<ClipEvent>& events = motion.clip->Events();
        // One step can pass several events: at an age of 0.25, those at 0.1 and 0.2 both become
        // cues. This counts on the events being sorted by time. All the cues are gathered before
        // any handler runs, since the references held here would not survive a Show that makes the
        // vectors grow.
        while (slot.nextEvent < events.Count() && events[slot.nextEvent].time <= cohort.age) {
            m_Cues.push_back({due.text, &events[slot.nextEvent++]});
        }
        // The cue times have one entry more than the events, so the index is still valid after the
        // last event, where it finds INFINITY.
        Wait(cohort, motion.cueTimes[slot.nextEvent], due.text);
    }
    // A handler may remove texts, its own or others, and show new ones.
    for (std::size_t i = 0; i < m_Cues.size(); ++i) {
        const Cue cue = m_Cues[i];
        // Looked up for each cue, because an earlier handler may have removed the text. The
        // listener is then copied out of the slot, as its own call may move the slots.
        const Slot* slot = SlotOf(cue.text);
        if (!slot) continue;
        if (const Ref<Component> listener = slot->listener) {
            Faults::Guard(listener.Get(), [&] {
                listener->Type().fields().Call(dynamic_cast<void*>(listener.Get()), cue.event->method,
                                               cue.event->argument);
            });
        }
    }
}

Ref<Camera> TextBatch::WorldCamera() const {
    const Ref<Canvas> canvas = Owner().GetComponentInParent<Canvas>();
    return canvas ? canvas->WorldCamera() : nullptr;
}

void TextBatch::OnLateUpdate() {
    if (const Ref<Camera> camera = WorldCamera()) {
        const SceneObject& eye = camera->Owner();
        // Keeps the object in view, one unit past the near plane. The texts don't depend on this
        // position, since Paint places each by its own matrix.
        Owner().SetPosition(eye.Position() + eye.Forward() * (camera->NearClip() + 1));
        Owner().SetRotation(eye.Rotation());
    }
}

void TextBatch::Paint(Painter& painter) const {
    const Ref<Camera> camera = WorldCamera();
    if (!camera || m_Texts.empty()) return;
    const Mat4 toClip = camera->ViewProjection();
    const Vec2 surface = camera->PixelSize();
    const Vec3 forward = camera->Owner().Forward();

    m_Order.clear();
    for (const std::uint32_t slot : m_Texts) {
        // Negated, so that an ascending sort draws the farthest of a layer first: distances 9 and
        // 5 become -9 and -5. The camera's own position is left out, as it would shift all the
        // values alike.
        m_Order.push_back({m_Shown[slot].layer, -glm::dot(Vec3(m_Shown[slot].place[3]), forward), slot});
    }
    std::ranges::sort(m_Order, [this](const Drawn& a, const Drawn& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        // At equal depth the text shown later is drawn on top, and the order can't flicker between
        // frames.
        return a.depth != b.depth ? a.depth < b.depth : m_Shown[a.slot].serial < m_Shown[b.slot].serial;
    });

    m_Prints.NextFrame();
    const Painter::State base = painter.CurrentState();
    for (const Drawn& drawn : m_Order) {
        const Shown& shown = m_Shown[drawn.slot];
        const Slot& slot = m_Slots[drawn.slot];
        const Motion& motion = m_Motions[slot.motion];
        const Ref<Label>& label = m_Looks[shown.look].label;
        if (!label) continue;

        const float length = motion.clip->Length();
        // Past its end a clip holds its last pose; the text stays on show until it is removed.
        const float time = std::min(m_Cohorts[slot.cohort].age, length);
        // A clip without the track gets the rest value: no movement or turn, and full scale and
        // alpha.
        const auto sample = [&](const Track* track, Vec4 rest) { return track ? track->Sample(time, length) : rest; };
        const float alpha = Math::Clamp01(sample(motion.alpha, Vec4(1)).x) * base.tint.a;
        if (alpha <= 0) continue;

        // The clip's pose is applied within the text's place, so its movement follows that place's
        // rotation and scale.
        const Mat4 pose = Mat4(shown.place) * Math::Compose(Vec3(sample(motion.position, Vec4(0))),
                                                            Math::FromEuler(Vec3(sample(motion.rotation, Vec4(0)))),
                                                            Vec3(sample(motion.scale, Vec4(1))));
        Painter::State state = base;
        state.projection = Projection::Perspective(toClip * pose, surface);
        if (state.projection.IsBehindCamera()) continue;
        state.tint = base.tint.WithAlpha(alpha);
        painter.SetState(state);
        SetText& set = m_Sets[slot.text];
        if (!DrawPrint(painter, *label, set)) {
            label->Paint(painter, set.placed);
        }
    }
    painter.SetState(base);
}

std::uint32_t TextBatch::MotionOf(const Asset<Clip>& clip) {
    for (std::uint32_t i = 0; i < m_Motions.size(); ++i) {
        if (m_Motions[i].clip == clip) return i;
    }
    Motion& motion = m_Motions.emplace_back(Motion{.clip = clip});
    for (const ClipEvent& event : clip->Events()) motion.cueTimes.push_back(event.time);
    motion.cueTimes.push_back(INFINITY);
    // Only pointers into the clip are kept, so its tracks must stay where they are while the
    // motion is in use. If two tracks share a target, the later one counts.
    for (const Track& track : clip->Tracks()) {
        if (track.target == "position") motion.position = &track;
        if (track.target == "rotation") motion.rotation = &track;
        if (track.target == "scale") motion.scale = &track;
        if (track.target == "alpha") motion.alpha = &track;
    }
    return static_cast<std::uint32_t>(m_Motions.size() - 1);
}

std::uint32_t TextBatch::LookOf(const Ref<Label>& look) {
    for (std::uint32_t i = 0; i < m_Looks.size(); ++i) {
        if (m_Looks[i].label == look) return i;
    }
    // Looks are not taken out again, so the index in Shown stays valid; Paint skips those whose
    // label is gone.
    m_Looks.push_back({look, Fonts::CurrentRegion(), {}});
    return static_cast<std::uint32_t>(m_Looks.size() - 1);
}

std::uint32_t TextBatch::Set(Look& look, std::string_view text) {
    if (look.region != Fonts::CurrentRegion()) {
        // Texts set for another region's fonts must not be found again. Those on show keep their
        // old setting until their slots let go.
        Forget(look);
        look.region = Fonts::CurrentRegion();
    }
    // Twice the places that are ever filled, 1024 for 512 texts, so the probe below is sure to
    // meet an empty one. The size must be a power of two for the mask to work as a remainder.
    if (look.texts.empty()) look.texts.resize(2 * kKeptTexts);
    const auto hash = static_cast<std::uint32_t>(std::hash<std::string_view>{}(text));
    const std::size_t mask = look.texts.size() - 1;
    std::size_t place = hash & mask;
    const bool isShort = text.size() <= Kept::kShort;
    for (; look.texts[place].set != kNoText; place = (place + 1) & mask) {
        const Kept& kept = look.texts[place];
        if (kept.hash != hash) continue;
        // A short text is compared within the entry itself; a longer one is marked kLong and
        // compared with the text in its set.
        const bool same =
            isShort ? kept.length == text.size() && std::ranges::equal(text, std::span(kept.text).first(text.size()))
                    : kept.length == Kept::kLong && m_Sets[kept.set].text == text;
        if (same) return kept.set;
    }
    if (look.kept >= kKeptTexts) {
        // The table is emptied as a whole, because a single hole would end the probe early and
        // hide entries behind it. Afterwards the hash's own place is free again.
        Forget(look);
        place = hash & mask;
    }
    const std::uint32_t set = TakePlace(m_Sets, m_FreeSets);
    // The first holder is the table itself. Show adds one for its slot, so the set lasts until
    // both have let go.
    m_Sets[set] = {.text = std::string(text), .placed = look.label->Place(text), .holders = 1};
    Kept& kept = look.texts[place];
    kept = {.hash = hash, .set = set, .length = isShort ? static_cast<std::uint8_t>(text.size()) : Kept::kLong};
    if (isShort) std::ranges::copy(text, kept.text.begin());
    ++look.kept;
    return set;
}

void TextBatch::Forget(Look& look) {
    for (Kept& kept : look.texts) {
        if (kept.set != kNoText) Drop(std::exchange(kept.set, kNoText));
    }
    look.kept = 0;
}

void TextBatch::Drop(std::uint32_t text) {
    if (--m_Sets[text].holders > 0) return;
    // Frees the glyphs at once, and clears the print and the unprintable mark for the next text in
    // this place.
    m_Sets[text] = {};
    m_FreeSets.push_back(text);
}

bool TextBatch::DrawPrint(Painter& painter, const Label& label, SetText& text) const {
    // Remembered, so that a text with coloured glyphs or no ink isn't tried again at each
    // painting.
    if (text.unprintable) return false;
    std::optional<Box2> uv = m_Prints.Find(text.print);
    // Either the text has had no print yet or the page no longer has it, so it is printed and
    // added afresh.
    if (!uv) {
        const std::optional<TextPrint> print = label.Print(text.placed);
        // One without ink draws nothing either way.
        text.unprintable = !print || print->texels.empty();
        if (text.unprintable) return false;
        text.print = m_Prints.Add(print->size, print->texels.data());
        text.box = print->box;
        uv = m_Prints.Find(text.print);
        // The page didn't take it: the text is painted glyph by glyph this time, and tried again
        // at the next painting.
        if (!uv) return false;
    }
    label.Paint(painter, text.placed, m_Prints.Page(), text.box, *uv);
    return true;
}

}  // namespace Engine
