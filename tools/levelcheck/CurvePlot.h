#pragma once
#include <string>
#include <vector>

// Draws, for every level, the share of deals a greedy player loses and the share no
// player can win (win rates `winRates` over `deals` deals and `perfect` over
// `perfectDeals`), with
// their moving averages, into a PNG; perfect play again below on a scale of its own.
// Returns false and sets *error when the file cannot be written.
bool WriteDifficultyPlot(const std::vector<double>& winRates, const std::vector<double>& perfect, int deals,
                         int perfectDeals, const std::string& path, std::string* error);
