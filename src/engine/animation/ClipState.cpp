/*
 * Keeps where one clip stands in time, how much it weighs and, for a blend, how its clips share
 * that weight. A changed parameter recomputes shares and pace at once, so the mixer's step and
 * pose only multiply by them.
 */
#include "engine/animation/ClipState.h"

namespace Engine {

ClipState::ClipState(Asset<Clip> clip, int layer)
    : m_Layer(layer), m_ClipKey(KeyOf(clip.get())), m_Clip(std::move(clip)) {
    for (const Clip::BlendPoint& point : m_Clip->BlendPoints()) m_Sources.push_back({point.clip.get()});
    m_Blend = !m_Sources.empty();
    RefreshShares();
}

void ClipState::SetTime(float time) {
    const List<ClipEvent>& events = m_Clip->Events();
    m_Time = Math::Clamp(time, 0, Length());
    // The first event at or after the new time comes next: with events at 0.2 and 0.5, a jump to
    // 0.5 still raises the second.
    m_NextEvent = static_cast<int>(std::ranges::lower_bound(events, m_Time, {}, &ClipEvent::time) - events.begin());
    m_Ended = false;
    ++m_Jumps;
}

void ClipState::SetWeight(float weight) {
    m_Weight = weight;
    // Drops a fade in, but lets a fade out run on.
    m_FadeRate = std::min(m_FadeRate, 0.0f);
}

void ClipState::SetParameter(std::string_view name, float value) {
    const int axis = m_Clip->BlendParameters().IndexOf(name);
    if (axis != 0 && axis != 1) return;
    if (std::exchange(m_Parameters[axis], value) != value) RefreshShares();
}

void ClipState::Stop() {
    m_Playing = m_Leading = false;
    m_Weight = m_FadeRate = 0;
    onEnd = nullptr;
    SetTime(0);
}

void ClipState::RefreshShares() {
    if (m_Sources.empty()) return;
    float total = 0;
    for (int i = 0; i < m_Sources.Count(); ++i) total += m_Sources[i].share = m_Clip->BlendInfluence(i, m_Parameters);
    for (Source& source : m_Sources) source.share /= total;

    float seconds = 0;
    for (const Source& source : m_Sources) seconds += source.clip->Length() * source.share;
    // Clips of 1 and 2 seconds in equal shares average 1.5; for a blend of length 1 the pace is
    // 0.67, so a pass takes 1.5 seconds.
    m_Pace = Length() / seconds;
}

}  // namespace Engine
