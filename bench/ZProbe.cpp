/*
 * Estimates what each item of a rendered frame costs to draw. The benchmark starts the game
 * headless but with drawing on, runs it to the chosen scene and hands that frame's draw list to
 * the probe. The probe presents the items one at a time, subtracts the time of an empty list and
 * prints the 25 dearest. The benchmark loop is empty, so the printed lines are the result, not its
 * timing.
 */
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <algorithm>
#include "GameBench.h"
#include "backend/sdl/SdlBackend.h"
namespace {
void Probe(tn::SdlBackend& b, const tn::DrawList& full) {
  std::vector<std::pair<double, std::string>> costs;
  tn::DrawList one = full; one.items.clear();
  auto t0 = std::chrono::steady_clock::now();
  for (int k = 0; k < 20; ++k) b.Present(one);
  double base = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / 20;
  for (auto& it : full.items) {
    one.items = {it};
    // Presented once untimed, so one-time work for a new item stays out of the average below.
    b.Present(one);
    t0 = std::chrono::steady_clock::now();
    for (int k = 0; k < 20; ++k) b.Present(one);
    // Average of 20 presents less the empty list's: 3.0 ms with a base of 1.2 gives 1.8. Timing
    // noise can push a cheap item below zero.
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / 20 - base;
    char buf[300];
    snprintf(buf, sizeof buf, "%s%s size %.0fx%.0f a=%.2f rgb=%.2f,%.2f,%.2f rot=%.0f clip=%d fill=%d", it.sprite.c_str(), it.text.c_str(), it.size.x, it.size.y, it.color.a, it.color.r, it.color.g, it.color.b, it.rotation, it.clipped, (int)it.fill);
    costs.push_back({ms, buf});
  }
  std::sort(costs.rbegin(), costs.rend());
  double sum = 0; for (auto& c : costs) sum += c.first;
  printf("base %.3f sum %.3f\n", base, sum);
  for (size_t i = 0; i < std::min<size_t>(25, costs.size()); ++i) printf("%.3f %s\n", costs[i].first, costs[i].second.c_str());
}
void BM_ZProbe(benchmark::State& state) {
  bench::TempFolder folder;
  tn::SdlBackend::Options o; o.headless = true; o.drawHeadless = true;
  tn::SdlBackend backend(o);
  tn::Engine engine(backend);
  bench::StartGame(engine, folder.path(), bench::LargestLevel(engine.resources()));
  engine.scenes().LoadScene(state.range(0) ? "Menu" : "Play");
  engine.RunFrames(120);
  if (state.range(0)) {
    backend.Inject({tn::InputEvent::Type::PointerDown, {540, 1640}}); engine.Frame();
    backend.Inject({tn::InputEvent::Type::PointerUp, {540, 1640}}); engine.Frame();
    engine.RunFrames(90);
  }
  Probe(backend, engine.drawList());
  for (auto _ : state) {}
  Config::ResetState();
}
BENCHMARK(BM_ZProbe)->Arg(0)->Arg(1)->Iterations(1);
}
