/*
 * Spends the budget of each wave on picks drawn at random, and takes each placed pick out of the
 * caller's list so that it can't be dealt twice.
 */
#include "data/campaign/WavePlanning.h"

#include "engine/math/Random.h"

namespace BW::Data::WavePlanning {

void SortCheapestFirst(List<Candidate>& candidates) {
    for (int i = 0; i < candidates.Count(); ++i) {
        for (int j = i + 1; j < candidates.Count(); ++j) {
            if (candidates[j].spawnPt < candidates[i].spawnPt) std::swap(candidates[i], candidates[j]);
        }
    }
}

void AddToWave(WaveDefinition& wave, const Candidate& pick) {
    wave.AddEnemy(pick.enemyId);
    wave.actualSpawnPt += pick.spawnPt;
}

List<WaveDefinition> Deal(List<Candidate>& picks, const List<float>& budgets) {
    List<WaveDefinition> waves;
    // Only a pick that is too dear replaces the carry; until then every later wave gets it again.
    float carry = 0;
    for (int index = 0; index < budgets.Count(); ++index) {
        WaveDefinition& wave = waves.emplace_back(index);
        const bool isLast = index == budgets.Count() - 1;
        float budget = carry + budgets[index];
        while (budget > 0 && !picks.empty()) {
            const int choice = Random::Range(0, picks.Count());
            // With budgets 5 and 6 and one pick of cost 8, the first wave stays empty and carries
            // 5, and the last has 11 and takes it. The last wave accepts even a pick dearer than
            // its budget, which then ends the loop.
            if (budget < picks[choice].spawnPt && !isLast) {
                carry = budget;
                break;
            }
            AddToWave(wave, picks[choice]);
            budget -= picks[choice].spawnPt;
            picks.RemoveAt(choice);
        }
    }
    return waves;
}

}  // namespace BW::Data::WavePlanning
