#pragma once
#include <string>
#include <vector>

// Writes 16-bit PCM mono WAV files, peak-normalised, with short fades at the edges.
class Wav {
 public:
  // Scales the samples so the loudest one is at `peakDb` dBFS (below 0); fades the first
  // `fadeIn` and last `fadeOut` seconds; writes the file. False on failure.
  static bool Write(const std::string& path, std::vector<float> samples, int rate,
                    double peakDb = -3.0, double fadeIn = 0.004, double fadeOut = 0.015);
};
