/*
 * Restarts the opening or closing clip and changes m_Opening only when that clip ends, so the flag
 * lags behind Open and Close.
 */
#include "battle/portals/FXPotal.h"

#include "engine/animation/Mixer.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(FXPotal);

void FXPotal::Describe(Fields<FXPotal>& fields) {
    fields.Add("m_OpenAnim", &FXPotal::m_OpenAnim);
    fields.Add("m_CloseAnim", &FXPotal::m_CloseAnim);
}

void FXPotal::Play(const Asset<Clip>& clip, bool opens) {
    GetComponent<Mixer>()->Restart(clip)->onEnd = Bind(this, [this, opens] { m_Opening = opens; });
}

}  // namespace BW::GamePlay
