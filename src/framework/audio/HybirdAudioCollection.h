#pragma once

#include "engine/audio/AudioClip.h"
#include "framework/Namespaces.h"

namespace Orvik::Components {

/// A collection whose clips carry their own ids and limits. Look-ups give null for a clip that is not there, and give
/// `index` its place, or -1.
struct HybirdAudioCollection {
    struct Clip {
        static void Describe(Fields<Clip>& fields);

        std::string fileName;
        int id = 0;

        /// How many copies may sound at once; 0 is no limit.
        int limitNumber = 0;
        Asset<AudioClip> clip;
    };

    static void Describe(Fields<HybirdAudioCollection>& fields);
    static HybirdAudioCollection& Instance();

    const Clip* GetClipByIndex(int index, bool isMusic = false) const;
    const Clip* GetClipById(int id, bool isMusic = false, int* index = nullptr) const;

    /// Ignores letter case.
    const Clip* GetClip(std::string_view name, bool isMusic = false, int* index = nullptr) const;

    List<Clip> SFXClips;
    List<Clip> musicClips;

private:
    const Clip* Find(bool isMusic, int* index, const Function<bool(const Clip&)>& matches) const;
};

}  // namespace Orvik::Components
