/*
 * Runs many countdowns in two steps. `Schedule` runs a countdown job on each counter, and
 * `Collect` then calls back those whose output is marked finished, restarting the loops and
 * dropping the others. `Finish` and `FinishAll` only set that mark, so their callbacks wait for
 * `Collect`. Ids of counters that ran out are kept for the `Register` that picks an id itself.
 */
#include "framework/timers/TimeCounterJobSystem.h"

namespace Orvik::Common {

void TimeCounterJobSystem::Register(int id, float timeTarget, bool loop, Callback onFinished) {
    const InputData input{id, timeTarget, loop};
    if (const int index = IndexOf(id); index >= 0) {
        m_Counters[index].input = input;
    } else {
        m_Counters.push_back({input, {}, std::move(onFinished)});
    }
}

int TimeCounterJobSystem::Register(float timeTarget, bool loop, Callback onFinished) {
    int id = 0;
    // Callers may have taken ids of their own choice.
    do {
        // With 3 and 7 given back, 7 is tried first; if a caller has since registered 7 itself,
        // the loop goes on to 3.
        id = m_RemovedIds.empty() ? ++m_AutoIncrementId : m_RemovedIds.back();
        m_RemovedIds.Remove(id);
    } while (IndexOf(id) >= 0);

    Register(id, timeTarget, loop, std::move(onFinished));
    return id;
}

void TimeCounterJobSystem::Stop(int id) {
    if (const int index = IndexOf(id); index >= 0) RemoveAt(index);
}

void TimeCounterJobSystem::Finish(int id) {
    if (const int index = IndexOf(id); index >= 0)
        m_Counters[index].output = {m_Counters[index].input.timeTarget, true};
}

void TimeCounterJobSystem::FinishAll() {
    for (Counter& counter : m_Counters) counter.output = {counter.input.timeTarget, true};
}

void TimeCounterJobSystem::Schedule(float deltaTime) {
    for (Counter& counter : m_Counters) CountdownJob{deltaTime, counter.input.timeTarget, counter.output}.Execute();
}

void TimeCounterJobSystem::Collect() {
    for (int i = m_Counters.Count() - 1; i >= 0; --i) {
        // A callback may have stopped counters.
        if (!m_Counters.HasIndex(i) || !m_Counters[i].output.finished) continue;

        // A copy, since the callback may register or stop counters and so move or free this entry.
        const auto [input, output, onFinished] = m_Counters[i];
        if (input.loop) {
            // Reset before the callback, so that a `Finish` made inside it is not wiped out.
            m_Counters[i].output = {};
        } else {
            RemoveAt(i);
        }
        onFinished(input.id, input.timeTarget, input.loop);
        if (!input.loop) m_RemovedIds.push_back(input.id);
    }
}

void TimeCounterJobSystem::Dispose() {
    m_Counters.clear();
    m_RemovedIds.clear();
    m_AutoIncrementId = 0;
}

int TimeCounterJobSystem::IndexOf(int id) const {
    int index = m_Counters.Count() - 1;
    while (index >= 0 && m_Counters[index].input.id != id) --index;
    return index;
}

void TimeCounterJobSystem::RemoveAt(int index) {
    // The last counter fills the gap, so order is not kept. `Collect` walks backwards, and the
    // counter moved into its current place has already been visited.
    std::swap(m_Counters[index], m_Counters.back());
    m_Counters.pop_back();
}

}  // namespace Orvik::Common
