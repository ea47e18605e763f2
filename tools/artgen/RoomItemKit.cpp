#include "RoomItemKit.h"

namespace roomitem {

void Bottle(Pen& p, double x, double bottom, double w, double h, const std::string& c, const std::string& cap) {
  p.Part(RR(x - w / 2, bottom - h, w, h, w * 0.3), c, 3);
  p.Part(RR(x - w * 0.22, bottom - h - 14, w * 0.44, 16, 3), cap, 2.5);
  p.Flat(RR(x - w / 2 + 3, bottom - h * 0.6, w - 6, h * 0.3, 2), "#ffffff", 0.6);
  p.Gloss(RR(x - w / 2 + 4, bottom - h + 6, 4, h * 0.5, 2), 0.6);
}

void Plant(Pen& p, double x, double bottom, double r, const std::string& pot) {
  for (int i = 0; i < 5; ++i) {
    double a = (-150 + i * 30) * 3.14159 / 180;
    double tx = x + std::cos(a) * r * 1.3, ty = bottom - r * 0.6 + std::sin(a) * r * 1.3;
    p.Part("M" + P(x, bottom - r * 0.5) + "Q" + P((x + tx) / 2 - 8, (bottom + ty) / 2 - 10) + " " + P(tx, ty) + "Q" +
               P((x + tx) / 2 + 8, (bottom + ty) / 2 + 6) + " " + P(x, bottom - r * 0.5) + "Z",
           "#6dbb73", 2.5);
  }
  p.Part("M" + P(x - r * 0.6, bottom - r * 0.7) + "L" + P(x + r * 0.6, bottom - r * 0.7) + "L" + P(x + r * 0.45, bottom) + "L" +
             P(x - r * 0.45, bottom) + "Z",
         pot, 3);
}

bool WriteItems(const std::string& root, const ItemArt* items, size_t count, const tn::roomlayout::Piece* layout,
                size_t pieces) {
  bool ok = true;
  for (size_t i = 0; i < count; ++i) {
    const ItemArt& item = items[i];
    const tn::roomlayout::Piece* spot = nullptr;
    for (size_t j = 0; j < pieces; ++j)
      if (std::string(layout[j].name) == item.name) spot = &layout[j];
    int w = spot ? static_cast<int>(std::lround(spot->w * 100)) : 0;
    int h = spot ? static_cast<int>(std::lround(spot->h * 100)) : 0;
    if (!spot || std::fabs(w * item.designH - h * item.designW) > item.designW * 2) {
      std::fprintf(stderr, "artgen: the layout of '%s%s' does not fit its %gx%g design\n", root.c_str(), item.name,
                   item.designW, item.designH);
      ok = false;
      continue;
    }
    for (int k = 0; k < 3; ++k) {
      Svg s(w, h, item.designW, item.designH);
      Pen pen{s};
      item.draw(pen, k, item.designW, item.designH);
      ok &= s.Save(root + item.name + "/" + std::to_string(k) + ".svg");
    }
  }
  return ok;
}

}  // namespace roomitem
