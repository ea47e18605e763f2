/*
 * Turns float samples into a WAV file: fades both ends, measures the peak, then writes a 44-byte
 * header and the scaled samples through two little-endian helpers.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

static void Put16(std::ofstream& out, uint16_t v) {
  char b[2] = {static_cast<char>(v & 255), static_cast<char>(v >> 8)};
  out.write(b, 2);
}

static void Put32(std::ofstream& out, uint32_t v) {
  Put16(out, static_cast<uint16_t>(v & 0xffff));
  Put16(out, static_cast<uint16_t>(v >> 16));
}

bool Wav::Write(const std::string& path, std::vector<float> s, int rate, double peakDb, double fadeIn,
                double fadeOut) {
  // Capping at the clip length keeps both loops in bounds; a zero fade gives a count of 0 and
  // skips its loop.
  size_t in = std::min(s.size(), static_cast<size_t>(fadeIn * rate));
  size_t out = std::min(s.size(), static_cast<size_t>(fadeOut * rate));
  for (size_t i = 0; i < in; ++i) s[i] *= static_cast<float>(i) / in;
  for (size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / out;
  float peak = 0;
  for (float v : s) peak = std::max(peak, std::fabs(v));
  // Silence gets gain 0 instead of a division by zero. At -3 dB the target is about 0.708, so a
  // peak of 0.5 gives a gain near 1.416.
  double gain = peak > 0 ? std::pow(10.0, peakDb / 20.0) / peak : 0;

  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::ofstream f(path, std::ios::binary);
  if (!f) return false;
  uint32_t data = static_cast<uint32_t>(s.size() * 2);
  f.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36.
  Put32(f, 36 + data);
  f.write("WAVEfmt ", 8);
  Put32(f, 16);
  Put16(f, 1);  // PCM
  Put16(f, 1);  // mono
  Put32(f, static_cast<uint32_t>(rate));
  Put32(f, static_cast<uint32_t>(rate * 2));
  Put16(f, 2);
  Put16(f, 16);
  f.write("data", 4);
  Put32(f, data);
  for (float v : s) {
    double x = std::clamp(v * gain, -1.0, 1.0);
    Put16(f, static_cast<uint16_t>(static_cast<int16_t>(std::lround(x * 32767))));
  }
  return static_cast<bool>(f);
}
