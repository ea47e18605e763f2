// The win screen credits stars and coins without overflowing hand-edited stored values.
#include <gtest/gtest.h>

#include <climits>

#include "meta/result/WinPopup2.h"
#include "shell/ShellFixture.h"

namespace {

class WinPopupTest : public ShellFixture {};

TEST_F(WinPopupTest, CreditsHoldAtTheIntLimit) {
  store->SetInt("chest_countStar", INT_MAX);
  store->SetInt("coin", INT_MAX);
  Reload();
  auto* win = Make("WinPopup2")->AddComponent<WinPopup2>();
  Frames(1);
  win->ShowWinPopup(1, 3, 0);
  EXPECT_EQ(Config::GetChestCountStar(), Config::CHEST_STAR_MAX);
  EXPECT_EQ(Config::currCoin, INT_MAX);
}

}  // namespace
