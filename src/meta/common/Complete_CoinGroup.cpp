/*
 * Gives the base class the win's coins, or 0 without a win popup.
 */
#include "meta/common/Complete_CoinGroup.h"

#include "meta/result/WinPopup2.h"

int Complete_CoinGroup::AmountShown() const {
  WinPopup2* win = WinPopup2::instance;
  if (!win) return 0;
  if (!win->isDouble) return win->coinValue;
  // Clearing the flag makes the doubling last one read: 50 coins give 100 now and 50 on the next
  // redraw.
  win->isDouble = false;
  return win->coinValue * 2;
}
