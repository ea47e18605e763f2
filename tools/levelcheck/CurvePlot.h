#pragma once
#include <string>
#include <vector>

// Draws the difficulty (1 - win rate over `deals` deals) of every level with its moving
// average into a PNG, win rates on the right axis. Returns false and sets *error when the
// file cannot be written.
bool WriteDifficultyPlot(const std::vector<double>& winRates, int deals, const std::string& path, std::string* error);
