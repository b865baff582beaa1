#pragma once

#include "data/campaign/WaveDefinition.h"

namespace BW::Data::WavePlanning {

// What the campaign and the endless mode share when they turn a budget of spawn points into waves.

/// An enemy that an area may draw, or has drawn.
struct Candidate {
    int enemyId = 0;
    int spawnPt = 0;
    int weight = 0;
    /// How many of it the area gets for free; 0 when it is drawn by weight.
    int fixedNumber = 0;
};

/// Sorts by exchanges, which is what decides the order of equal costs, and so the outcome of a draw.
void SortCheapestFirst(List<Candidate>& candidates);

void AddToWave(WaveDefinition& wave, const Candidate& pick);

/// Deals picks at random into one wave for each budget. What the waves do not take stays in `picks`.
List<WaveDefinition> Deal(List<Candidate>& picks, const List<float>& budgets);

}  // namespace BW::Data::WavePlanning
