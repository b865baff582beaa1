/*
 * Passes sounds from callers to one worker thread and hands back their samples. Add and Hurry
 * arrange the waiting list, Work renders from its front, and TakeFinished empties the list of
 * results. One mutex guards both lists.
 */
#include "engine/audio/synth/SynthesisQueue.h"

namespace Engine {

SynthesisQueue::SynthesisQueue(int sampleRate)
    : m_Worker([this, sampleRate](const std::stop_token& stop) { Work(stop, sampleRate); }) {}

void SynthesisQueue::Add(const Shared<const Sound>& sound) {
    const std::lock_guard lock(m_Mutex);
    m_Waiting.push_back(sound);
    m_Added.notify_one();
}

void SynthesisQueue::Hurry(const Shared<const Sound>& sound) {
    const std::lock_guard lock(m_Mutex);
    // A sound that is being rendered or is finished is no longer in the list, so it is not queued
    // again.
    if (std::erase(m_Waiting, sound) > 0) m_Waiting.push_front(sound);
}

std::vector<SynthesisQueue::Result> SynthesisQueue::TakeFinished() {
    const std::lock_guard lock(m_Mutex);
    return std::exchange(m_Finished, {});
}

void SynthesisQueue::Work(const std::stop_token& stop, int sampleRate) {
    std::unique_lock lock(m_Mutex);
    // A stop ends the loop even while sounds still wait.
    while (m_Added.wait(lock, stop, [this] { return !m_Waiting.empty(); }) && !stop.stop_requested()) {
        const Shared<const Sound> sound = m_Waiting.front();
        m_Waiting.pop_front();

        // Rendering is slow, so callers may use the lists meanwhile.
        lock.unlock();
        const Recording recording = sound->Render(sampleRate);
        Result result{sound, recording.channels.size() == 2, recording.ToPcm()};
        lock.lock();
        m_Finished.push_back(std::move(result));
    }
}

}  // namespace Engine
