#include "engine/canvas/graphics/TextBatch.h"

#include <algorithm>
#include <cmath>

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

TextBatch::Id IdOf(std::uint32_t slot, std::uint32_t generation) {
    return (static_cast<TextBatch::Id>(generation) << 32) | slot;
}

}  // namespace

TextBatch::TextBatch() : m_Prints(kPrintPage, Texture::Format::Red) {}

void TextBatch::Describe(Fields<TextBatch>& fields) {
    fields.Base<Graphic>();
}

TextBatch::Id TextBatch::Show(const Ref<Label>& look, std::string_view text, const Mat4& place, const Asset<Clip>& clip,
                              Ref<Component> listener, int layer) {
    std::uint32_t slot = 0;
    if (m_FreeSlots.empty()) {
        slot = static_cast<std::uint32_t>(m_Slots.size());
        m_Slots.emplace_back();
    } else {
        slot = m_FreeSlots.back();
        m_FreeSlots.pop_back();
    }
    Slot& entry = m_Slots[slot];
    entry.index = static_cast<std::uint32_t>(m_Playing.size());
    entry.used = true;

    const std::uint32_t lookIndex = LookOf(look);
    const std::uint32_t motion = MotionOf(clip);
    m_Playing.push_back({.cueAt = m_Motions[motion].cueTimes.front()});
    m_Shown.push_back({.place = place,
                       .text = Set(m_Looks[lookIndex], text),
                       .listener = std::move(listener),
                       .look = lookIndex,
                       .motion = motion,
                       .slot = slot,
                       .layer = layer,
                       .serial = m_Serial++});
    return IdOf(slot, entry.generation);
}

void TextBatch::Remove(Id text) {
    const Slot* found = SlotOf(text);
    if (!found) return;
    Slot& slot = m_Slots[text & 0xFFFFFFFFu];
    const std::uint32_t index = slot.index;
    if (index + 1 != m_Playing.size()) {
        m_Playing[index] = m_Playing.back();
        m_Shown[index] = std::move(m_Shown.back());
        m_Slots[m_Shown[index].slot].index = index;
    }
    m_Playing.pop_back();
    m_Shown.pop_back();
    slot.used = false;
    if (++slot.generation == 0) slot.generation = 1;
    m_FreeSlots.push_back(static_cast<std::uint32_t>(text & 0xFFFFFFFFu));
}

const TextBatch::Slot* TextBatch::SlotOf(Id text) const {
    const auto slot = static_cast<std::size_t>(text & 0xFFFFFFFFu);
    if (slot >= m_Slots.size()) return nullptr;
    const Slot& found = m_Slots[slot];
    return found.used && found.generation == static_cast<std::uint32_t>(text >> 32) ? &found : nullptr;
}

void TextBatch::Advance(float seconds) {
    m_Cues.clear();
    for (auto playing = m_Playing.begin(); playing != m_Playing.end(); ++playing) {
        playing->age += seconds;
        if (playing->age < playing->cueAt) continue;
        Shown& shown = m_Shown[playing - m_Playing.begin()];
        const Motion& motion = m_Motions[shown.motion];
        const List<ClipEvent>& events = motion.clip->Events();
        while (shown.nextEvent < events.Count() && events[shown.nextEvent].time <= playing->age) {
            m_Cues.push_back({IdOf(shown.slot, m_Slots[shown.slot].generation), &events[shown.nextEvent++]});
        }
        playing->cueAt = motion.cueTimes[shown.nextEvent];
    }
    // A handler may remove texts, its own or others, and show new ones.
    for (std::size_t i = 0; i < m_Cues.size(); ++i) {
        const Cue cue = m_Cues[i];
        const Slot* slot = SlotOf(cue.text);
        if (!slot) continue;
        if (const Ref<Component> listener = m_Shown[slot->index].listener) {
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
        Owner().SetPosition(eye.Position() + eye.Forward() * (camera->NearClip() + 1));
        Owner().SetRotation(eye.Rotation());
    }
}

void TextBatch::Paint(Painter& painter) const {
    const Ref<Camera> camera = WorldCamera();
    if (!camera || m_Shown.empty()) return;
    const Mat4 toClip = camera->ViewProjection();
    const Vec2 surface = camera->PixelSize();
    const Vec3 forward = camera->Owner().Forward();

    m_Order.clear();
    for (std::uint32_t i = 0; i < m_Shown.size(); ++i) {
        m_Order.push_back({m_Shown[i].layer, -glm::dot(Vec3(m_Shown[i].place[3]), forward), i});
    }
    std::ranges::sort(m_Order, [this](const Drawn& a, const Drawn& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        return a.depth != b.depth ? a.depth < b.depth : m_Shown[a.index].serial < m_Shown[b.index].serial;
    });

    m_Prints.NextFrame();
    const Painter::State base = painter.CurrentState();
    for (const Drawn& drawn : m_Order) {
        const std::uint32_t index = drawn.index;
        const Shown& shown = m_Shown[index];
        const Motion& motion = m_Motions[shown.motion];
        const Ref<Label>& label = m_Looks[shown.look].label;
        if (!label) continue;

        const float length = motion.clip->Length();
        const float time = std::min(m_Playing[index].age, length);
        const auto sample = [&](const Track* track, Vec4 rest) { return track ? track->Sample(time, length) : rest; };
        const float alpha = Math::Clamp01(sample(motion.alpha, Vec4(1)).x) * base.tint.a;
        if (alpha <= 0) continue;

        const Mat4 pose = shown.place * Math::Compose(Vec3(sample(motion.position, Vec4(0))),
                                                      Math::FromEuler(Vec3(sample(motion.rotation, Vec4(0)))),
                                                      Vec3(sample(motion.scale, Vec4(1))));
        Painter::State state = base;
        state.projection = Projection::Perspective(toClip * pose, surface);
        if (state.projection.IsBehindCamera()) continue;
        state.tint = base.tint.WithAlpha(alpha);
        painter.SetState(state);
        if (!DrawPrint(painter, *label, *shown.text)) {
            label->Paint(painter, shown.text->placed);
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
    m_Looks.push_back({look, Fonts::CurrentRegion(), {}});
    return static_cast<std::uint32_t>(m_Looks.size() - 1);
}

std::shared_ptr<TextBatch::SetText> TextBatch::Set(Look& look, std::string_view text) {
    if (look.region != Fonts::CurrentRegion()) {
        look.texts.clear();
        look.region = Fonts::CurrentRegion();
    }
    const std::string key(text);
    if (const auto found = look.texts.find(key); found != look.texts.end()) return found->second;
    if (look.texts.size() >= kKeptTexts) look.texts.clear();
    auto set = std::make_shared<SetText>(SetText{.placed = look.label->Place(text)});
    look.texts.emplace(key, set);
    return set;
}

bool TextBatch::DrawPrint(Painter& painter, const Label& label, SetText& text) const {
    if (text.unprintable) return false;
    std::optional<Box2> uv = m_Prints.Find(text.print);
    if (!uv) {
        const std::optional<TextPrint> print = label.Print(text.placed);
        // One without ink draws nothing either way.
        text.unprintable = !print || print->texels.empty();
        if (text.unprintable) return false;
        text.print = m_Prints.Add(print->size, print->texels.data());
        text.box = print->box;
        uv = m_Prints.Find(text.print);
        if (!uv) return false;
    }
    label.Paint(painter, text.placed, m_Prints.Page(), text.box, *uv);
    return true;
}

}  // namespace Engine
