// Coin displays follow the balance, pop on each redraw and stop listening when gone.
#include <gtest/gtest.h>

#include <algorithm>

#include "meta/common/CoinGroup.h"
#include "meta/common/Complete_CoinGroup.h"
#include "meta/result/WinPopup2.h"
#include "platform/ui/Text.h"
#include "shell/ShellFixture.h"

namespace {

class CoinDisplayTest : public ShellFixture {
 protected:
  // T must have a txtCoin member. It is linked before the frame runs, so whatever the component
  // does in its first frame finds its text.
  template <class T>
  T* Display(const std::string& name) {
    tn::GameObject* o = Make(name);
    auto* d = o->AddComponent<T>();
    d->txtCoin = Make("txtCoin", o)->AddComponent<tn::Text>();
    Frames(1);
    return d;
  }
};

TEST_F(CoinDisplayTest, AChangeDuringThePunchRestartsItFromRestWithTheNewNumber) {
  Config::SetCoin(40);
  CoinGroup* coins = Display<CoinGroup>("CoinGroup");
  EXPECT_EQ(CoinGroup::instance, coins);
  EXPECT_EQ(coins->txtCoin->text, "40");
  tn::Transform& t = coins->txtCoin->transform();
  float most = 1;
  // The peak over six frames is kept, because the scale in one given frame depends on how far the
  // punch has got.
  for (int i = 0; i < 6; ++i) {
    Frames(1);
    most = std::max(most, t.localScale().x);
  }
  ASSERT_GT(most, 1.05f) << "the number pops";
  Config::SetCoin(75);
  // No frame runs after SetCoin, so the new text and the return to scale 1 must both happen inside
  // the change call.
  EXPECT_EQ(coins->txtCoin->text, "75");
  EXPECT_EQ(t.localScale().x, 1.0f);
  Seconds(0.7);  // three punches of 0.2 s
  EXPECT_FLOAT_EQ(t.localScale().x, 1.0f);
}

TEST_F(CoinDisplayTest, ADestroyedDisplayNoLongerListens) {
  const int before = Config::OnChangeCoin.Count();
  CoinGroup* coins = Display<CoinGroup>("CoinGroup");
  EXPECT_EQ(Config::OnChangeCoin.Count(), before + 1);
  tn::GameObject::Destroy(coins->gameObject());
  // Destruction completes at the end of a frame, so the listener count is read after one.
  Frames(1);
  EXPECT_EQ(Config::OnChangeCoin.Count(), before);
  EXPECT_EQ(CoinGroup::instance, nullptr);
  Config::SetCoin(5);  // reaches nothing that is gone
}

TEST_F(CoinDisplayTest, TheWinScreenShowsTheDoubledCoinsOnce) {
  auto* win = Make("WinPopup2")->AddComponent<WinPopup2>();
  win->coinValue = 20;
  Complete_CoinGroup* shown = Display<Complete_CoinGroup>("Complete_CoinGroup");
  EXPECT_EQ(shown->txtCoin->text, "20");
  win->isDouble = true;
  // The redraw uses up the flag: 20 doubled shows 40 and isDouble turns false, so the next change
  // shows 20 again.
  Config::SetCoin(Config::currCoin + 20);
  EXPECT_EQ(shown->txtCoin->text, "40");
  EXPECT_FALSE(win->isDouble);
  Config::SetCoin(Config::currCoin + 1);
  EXPECT_EQ(shown->txtCoin->text, "20");
}

}  // namespace
