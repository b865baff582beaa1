#pragma once

namespace Orvik::Common {

/// One step of one countdown. It touches nothing but its own results, so that many can run as a batch.
struct CountdownJob {
    struct Results {
        float elapsedTime = 0;
        bool finished = false;
    };

    void Execute() const {
        const float elapsed = results.elapsedTime + deltaTime;
        results.finished |= elapsed > timeTarget;
        results.elapsedTime = elapsed > timeTarget ? timeTarget : elapsed;
    }

    float deltaTime;
    float timeTarget;
    Results& results;
};

}  // namespace Orvik::Common
