#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/audio/synth/Sound.h"
#include "engine/core/Shared.h"

namespace Engine {

/// Renders sounds on a thread of its own, one after another.
class SynthesisQueue {
public:
    struct Result {
        Shared<const Sound> sound;
        bool isStereo = false;
        std::vector<std::int16_t> pcm;
    };

    explicit SynthesisQueue(int sampleRate);

    void Add(const Shared<const Sound>& sound);

    /// Moves a sound that still waits to the front.
    void Hurry(const Shared<const Sound>& sound);
    std::vector<Result> TakeFinished();

private:
    void Work(const std::stop_token& stop, int sampleRate);

    std::mutex m_Mutex;
    std::condition_variable_any m_Added;
    std::deque<Shared<const Sound>> m_Waiting;
    std::vector<Result> m_Finished;

    /// Last, so that it has ended before the others go.
    std::jthread m_Worker;
};

}  // namespace Engine
