#pragma once
#include <png.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

// A PNG read as 8-bit RGB (screenshots of the program, which tests look at by pixel).
struct Picture {
  int w = 0, h = 0;
  std::vector<unsigned char> rgb;
  unsigned At(int x, int y) const {
    const unsigned char* p = &rgb[(static_cast<size_t>(y) * w + x) * 3];
    return (unsigned{p[0]} << 16) | (unsigned{p[1]} << 8) | p[2];
  }
};

inline Picture ReadPng(const std::string& file) {
  Picture pic;
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&img, file.c_str())) return pic;
  img.format = PNG_FORMAT_RGB;
  pic.rgb.resize(PNG_IMAGE_SIZE(img));
  if (!png_image_finish_read(&img, nullptr, pic.rgb.data(), 0, nullptr)) return pic;
  pic.w = static_cast<int>(img.width);
  pic.h = static_cast<int>(img.height);
  return pic;
}

// Relative luminance of an sRGB colour (0xRRGGBB), 0 for black to 1 for white.
inline double Luminance(unsigned rgb) {
  auto channel = [](unsigned v) {
    const double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel((rgb >> 16) & 255) + 0.7152 * channel((rgb >> 8) & 255) + 0.0722 * channel(rgb & 255);
}

// The contrast ratio of two colours, 1 to 21.
inline double Contrast(unsigned a, unsigned b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
