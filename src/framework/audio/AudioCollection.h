#pragma once

#include "engine/audio/AudioClip.h"
#include "framework/Namespaces.h"

namespace Orvik::Components {

/// Every clip of the game, in the order of SfxIDs and MusicIDs. A clip that is not found comes back empty.
struct AudioCollection {
    static void Describe(Fields<AudioCollection>& fields);
    static AudioCollection& Instance();

    Asset<AudioClip> GetSFXClip(int index) const;
    Asset<AudioClip> GetMusicClip(int index) const;

    // By exact name. `index` is given the clip's place, or -1.
    Asset<AudioClip> GetSFXClip(std::string_view name, int* index = nullptr) const;
    Asset<AudioClip> GetMusicClip(std::string_view name, int* index = nullptr) const;

    std::string musicsPath;
    std::string sfxsPath;
    std::string configPath;
    List<Asset<AudioClip>> sfxClips;
    List<Asset<AudioClip>> musicClips;
};

}  // namespace Orvik::Components
