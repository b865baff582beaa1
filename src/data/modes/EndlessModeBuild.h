#pragma once

#include "data/modes/AreaBuild.h"

namespace BW::Data {

/// The plan of an endless run. All its areas draw on one stock, so early enemies give way to later ones.
class EndlessModeBuild : public SpecialModeBuild {
public:
    /// Draws a new plan.
    void Init(int enemyLevel, int bossLevel);

    /// By enemy id. `reserved` is what the plan has left of each.
    OrderedMap<int, EndlessEnemyDefinition> allEnemiesDict;
    int enemyLevel = 0;

private:
    using Candidates = List<WavePlanning::Candidate>;

    Candidates CandidatesFor(int areaId) const;
    Candidates Draw(Candidates& candidates, int budget);
};

}  // namespace BW::Data
