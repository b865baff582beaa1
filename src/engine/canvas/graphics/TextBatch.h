#pragma once

#include <array>
#include <glm/mat4x3.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/paint/PictureAtlas.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"

namespace Engine {

class Camera;
class Label;

/// Many short texts that stand in the world, each in a place of its own and moved by a clip of its own, drawn in one
/// go: for numbers that pop up by the thousand, which would cost an object, a canvas and an animator each. Put it on a
/// world canvas. It draws its texts over the scene, in the looks of labels: layer by layer, and in each from the
/// farthest to the nearest. Each text of a look is set and printed once, as one field of all its glyphs, and then drawn
/// as one quad.
class TextBatch final : public Graphic {
public:
    /// Stays unique: one that was removed is never handed out again. 0 is none.
    using Id = std::uint64_t;

    static void Describe(Fields<TextBatch>& fields);

    TextBatch();

    /// `place` takes the label's own space to the world, and is affine: its last row is taken as that. The clip's
    /// tracks "position", "rotation" (angles), "scale" and "alpha" move and fade the text on top of that; a clip that
    /// ends holds its last pose. Its events call the listed methods of that name on `listener`. Texts of a higher
    /// `layer` are drawn over all those of a lower one, wherever they stand.
    Id Show(const Ref<Label>& look, std::string_view text, const Mat4& place, const Asset<Clip>& clip,
            Ref<Component> listener, int layer = 0);

    /// Anything but a shown text is ignored.
    void Remove(Id text);
    bool Contains(Id text) const { return SlotOf(text) != nullptr; }
    /// Empty for one that is not shown.
    std::string_view TextOf(Id text) const;
    int Count() const { return static_cast<int>(m_Texts.size()); }

    /// Moves every clip on, and then sends the events passed, in the order of the texts and of their times. A text
    /// removed meanwhile sends no more.
    void Advance(float seconds);

    void Paint(Painter& painter) const override;

private:
    /// Its canvas stands in front of the camera, so that it is never left out as lying behind it.
    void OnLateUpdate() override;

    /// A clip with its tracks looked up.
    struct Motion {
        Asset<Clip> clip;
        const Track* position = nullptr;
        const Track* rotation = nullptr;
        const Track* scale = nullptr;
        const Track* alpha = nullptr;
        /// The times of its events, and after them one that is never reached.
        std::vector<float> cueTimes;
    };

    /// A text set in a look, and where it is printed.
    struct SetText {
        std::string text;
        PlacedText placed;
        PictureAtlas::Id print = 0;
        Box2 box;
        /// Its glyphs have colours of their own, or it has no ink, and so it is drawn glyph by glyph.
        bool unprintable = false;
        /// The entries of texts that name it, and its look while it keeps it; it is given up at none.
        std::uint32_t holders = 0;
    };

    static constexpr std::uint32_t kNoText = ~0u;

    /// A text that a look keeps, filed by the hash of its string. A short string, as damage numbers are, is kept in
    /// the place as well, so that finding it reads nothing more.
    struct Kept {
        static constexpr std::size_t kShort = 7;
        std::uint32_t hash = 0;
        /// In m_Sets; kNoText for a free place.
        std::uint32_t set = kNoText;
        /// Its length, when it is short; kLong otherwise.
        std::uint8_t length = 0;
        /// The string itself, when it is short.
        std::array<char, kShort> text{};

        static constexpr std::uint8_t kLong = 0xFF;
    };

    /// The texts set in one label's look, kept while they are wanted again and again.
    struct Look {
        Ref<Label> label;
        Fonts::Region region;
        /// A flat table with twice the room of the texts kept, so that finding one reads a few neighbouring places
        /// where a map of nodes read a node anywhere in the heap: a text is found for every number shown.
        std::vector<Kept> texts;
        /// Its places in use.
        std::uint32_t kept = 0;
    };

    /// What drawing reads of a text, kept at its slot, in one block of the caches: thousands are written at random.
    struct alignas(64) Shown {
        glm::mat4x3 place{};
        std::uint32_t look = 0;
        int layer = 0;
        /// Texts at one depth are drawn in the order in which they came.
        std::uint64_t serial = 0;
    };

    /// Texts of one cohort whose next event comes at one age.
    struct Waiting {
        float cueAt = 0;
        std::vector<Id> texts;
    };

    /// The texts shown between the same two advances. Each advance adds the same seconds to each of them, so they
    /// keep one age all along: a frame ages a few dozen cohorts rather than thousands of texts, and visits only the
    /// texts whose next event is due.
    struct Cohort {
        /// Seconds.
        float age = 0;
        /// Its texts still shown. One with none is free, to be opened again for later texts.
        int texts = 0;
        /// Its texts by the age of their next event. A text removed meanwhile is passed over when that age comes.
        std::vector<Waiting> waiting;
    };

    /// An event that a text's playback has passed.
    struct Cue {
        Id text;
        const ClipEvent* event;
    };

    /// A text's name, and what its advance reads once its next event is due, in one place.
    struct Slot {
        /// In m_Texts.
        std::uint32_t index = 0;
        std::uint32_t generation = 1;
        std::uint32_t cohort = 0;
        std::uint32_t motion = 0;
        Ref<Component> listener;
        /// In m_Sets. Held until the slot is taken again, so that removing a text reads nothing more.
        std::uint32_t text = kNoText;
        std::uint16_t nextEvent = 0;
        bool used = false;
    };

    /// A text whose next event is due, with its place among the texts, in which order the events are sent.
    struct Due {
        std::uint32_t index;
        Id text;
    };

    Ref<Camera> WorldCamera() const;
    std::uint32_t MotionOf(const Asset<Clip>& clip);
    std::uint32_t LookOf(const Ref<Label>& look);
    /// The text set in the look, which keeps it.
    std::uint32_t Set(Look& look, std::string_view text);
    /// The look no longer keeps its texts.
    void Forget(Look& look);
    void Hold(std::uint32_t text) { ++m_Sets[text].holders; }
    void Drop(std::uint32_t text);
    /// Draws the text from its print; false when it has none.
    bool DrawPrint(Painter& painter, const Label& label, SetText& text) const;
    const Slot* SlotOf(Id text) const;
    /// The cohort of the texts shown from now until the next advance.
    std::uint32_t OpenCohort();
    void LeaveCohort(std::uint32_t index);
    /// Files the text under the age of its next event; one that has sent its last waits for nothing.
    static void Wait(Cohort& cohort, float cueAt, Id text);
    /// Moves the cohort's texts whose next event has come into m_Due.
    void TakeDue(Cohort& cohort);

    /// The slots of the texts shown, in their order, which is the order of their events. A text removed gives its
    /// place to the last.
    std::vector<std::uint32_t> m_Texts;
    /// By slot. A removed text's entry is left until its slot is taken again, as nothing reads it meanwhile, so that
    /// removing one touches no more than its slot and the last text's.
    std::vector<Shown> m_Shown;

    std::vector<Slot> m_Slots;
    std::vector<std::uint32_t> m_FreeSlots;
    std::vector<Cohort> m_Cohorts;
    std::vector<std::uint32_t> m_FreeCohorts;
    static constexpr std::uint32_t kNoCohort = ~0u;
    std::uint32_t m_OpenCohort = kNoCohort;
    std::vector<Due> m_Due;
    std::vector<Motion> m_Motions;
    std::vector<Look> m_Looks;
    /// The texts set in the looks, counted by hand where a shared pointer would make each entry a block larger. Their
    /// prints are made as they are first drawn.
    mutable std::vector<SetText> m_Sets;
    std::vector<std::uint32_t> m_FreeSets;
    std::vector<Cue> m_Cues;
    std::uint64_t m_Serial = 0;
    /// The texts to draw: layer, depth, and slot.
    struct Drawn {
        int layer;
        float depth;
        std::uint32_t slot;
    };
    mutable std::vector<Drawn> m_Order;
    mutable PictureAtlas m_Prints;
};

}  // namespace Engine
