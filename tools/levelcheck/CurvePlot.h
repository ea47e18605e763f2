#pragma once
#include <string>
#include <vector>

// Draws the difficulty (1 - win rate) of every level with its moving average into a PNG.
// Returns false and sets *error when the file cannot be written.
bool WriteDifficultyPlot(const std::vector<double>& winRates, const std::string& path, std::string* error);
