#pragma once

#include "framework/audio/AudioManager.h"

namespace Orvik::Components {

/// Plays a widget's sound by name. An empty name, or a scene without an audio manager, is silent.
inline void PlayClickSound(const std::string& name) {
    if (!name.empty() && AudioManager::Instance()) AudioManager::Instance()->PlaySFX(name);
}

}  // namespace Orvik::Components
