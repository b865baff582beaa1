#pragma once

#include "framework/Namespaces.h"

namespace Orvik::Components {
class FX_ParticleComponent;
}

namespace BW::GamePlay {

class CharacterBase;

/// A pooled, looping effect that a character wears while a status lasts.
class StatusEffect {
public:
    /// The pool takes every effect back between areas, and may then lend it to someone else.
    bool IsHeld() const;

    /// Takes a copy of the template unless it holds one, fits it round the character, and plays it.
    void Show(Ref<FX_ParticleComponent> effectTemplate, SceneObject& holder, const CharacterBase& character);
    /// Keeps the copy for the next time.
    void Stop();
    /// Stops the copy, and hands it back once it has faded.
    void Release();

private:
    Ref<FX_ParticleComponent> m_Effect;
    Ref<SceneObject> m_Holder;
};

}  // namespace BW::GamePlay
