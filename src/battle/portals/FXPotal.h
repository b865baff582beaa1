#pragma once

#include "engine/animation/Clip.h"
#include "framework/Namespaces.h"

namespace BW::GamePlay {

/// A portal that only opens and closes: it fits no enemy, and reports nothing.
class FXPotal : public Component {
public:
    static void Describe(Fields<FXPotal>& fields);

    void Open() { Play(m_OpenAnim, true); }
    void Close() { Play(m_CloseAnim, false); }

    /// From the end of the opening clip to the end of the closing one.
    bool Opening() const { return m_Opening; }

private:
    void Play(const Asset<Clip>& clip, bool opens);

    Asset<Clip> m_OpenAnim;
    Asset<Clip> m_CloseAnim;
    bool m_Opening = false;
};

}  // namespace BW::GamePlay
