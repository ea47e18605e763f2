#include "backend/sdl/RasterWorkers.h"

#include <algorithm>
#include <vector>

#include "SoftwareTarget.h"

namespace {

using tn::RasterWorkers;

class RasterWorkersTest : public SoftwareTarget {};

// Past the waiting limit a big picture starts only once the one before was taken, so
// finished pixels never pile up beside their textures; the frame thread's own help
// is not held back, so waiting for a job never stalls.
TEST_F(RasterWorkersTest, BigPicturesWaitForTheLastOneToBeTaken) {
  Asset("big.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
        "<rect width='100' height='60' fill='#804020'/></svg>");
  std::string file = assets / "big.svg";
  RasterWorkers workers(3);
  workers.SetWaitingLimit(100 * 1024);  // less than one picture
  std::vector<RasterWorkers::JobPtr> jobs;
  for (int i = 0; i < 6; ++i) jobs.push_back(workers.Submit(file, 300, 200 + i, 0xffffffff, true));
  std::vector<bool> taken(jobs.size(), false);
  while (std::find(taken.begin(), taken.end(), false) != taken.end()) {
    uint64_t seen = workers.finished();
    std::vector<size_t> done;
    for (size_t i = 0; i < jobs.size(); ++i)
      if (!taken[i] && jobs[i]->done.load()) done.push_back(i);
    EXPECT_LE(done.size(), 1u);
    for (size_t i : done) {
      ASSERT_NE(jobs[i]->out, nullptr);
      EXPECT_LT(jobs[i]->part.h, jobs[i]->h);  // the filled rows only
      SDL_FreeSurface(jobs[i]->out);
      jobs[i]->out = nullptr;
      workers.Taken(*jobs[i]);
      taken[i] = true;
    }
    if (done.empty()) workers.WaitFinished(seen, RasterWorkers::Clock::now() + std::chrono::seconds(5));
  }
  // A frame that waits for a job runs it itself, limit or not.
  RasterWorkers none(0);
  none.SetWaitingLimit(1);
  RasterWorkers::JobPtr a = none.Submit(file, 300, 200, 0xffffffff, true);
  RasterWorkers::JobPtr b = none.Submit(file, 300, 200, 0xffffffff, true);
  EXPECT_TRUE(none.Wait({a, b}, RasterWorkers::Clock::time_point::max(), true));
}

}  // namespace
