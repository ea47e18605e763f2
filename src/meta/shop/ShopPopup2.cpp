/*
 * Runs the shop panel: OpenPopup resets the list and starts a timed reveal, and TouchClose starts
 * the hiding. The panel's two view callbacks finish each move, one by lifting the input lock and
 * the other by deactivating the object. The coin balance is moved under the shop on opening and
 * goes back to its old parent when the object is disabled.
 */
#include "meta/shop/ShopPopup2.h"

#include "meta/common/Menu_CoinGroup.h"
#include "meta/shop/ShopListLayout.h"
#include "platform/ui/ScrollRect.h"
#include "shell/KwUIView.h"
#include "shell/SoundManager.h"
#include "shell/kit/Widget.h"

void ShopPopup2::Awake() { instance = this; }

void ShopPopup2::Start() {
  if (wired_) return;
  wired_ = true;
  if (popup) {
    showToken_ = popup->ShowBehavior.onCallback_Completed.Subscribe([this] { Block(false); });
    hideToken_ = popup->HideBehavior.onCallback_Completed.Subscribe([this] { gameObject()->SetActive(false); });
  }
}

void ShopPopup2::OnDestroy() {
  if (instance == this) instance = nullptr;
  // The tokens are valid only once Start has subscribed. Both callbacks capture this object, so
  // they must not outlive it.
  if (!wired_) return;
  if (popup) {
    popup->ShowBehavior.onCallback_Completed.Unsubscribe(showToken_);
    popup->HideBehavior.onCallback_Completed.Unsubscribe(hideToken_);
  }
}

void ShopPopup2::Block(bool on) { Widget::SetShown(lockGroup.get(), on); }

bool ShopPopup2::IsShown() const { return gameObject()->activeInHierarchy(); }

void ShopPopup2::OpenPopup() {
  Block(true);
  gameObject()->SetActive(true);
  LiftCoins();
  Widget::SetShown(loadMoreObj.get(), true);
  // Hidden before ScrollToTop, which lays out and measures only the entries that are active.
  for (auto& entry : listLoadMore_ItemShops) Widget::SetShown(entry.get(), false);
  ScrollToTop();
  if (SoundManager::instance) SoundManager::instance->PlaySound_Popup();
  Widget::SetShown(popup ? popup->gameObject() : nullptr, false);
  Widget::SetShown(btnClose.get(), false);
  // A second opening while the first still animates starts the sequence over.
  StopAllRoutines();
  StartRoutine(OpenSequence());
}

void ShopPopup2::ScrollToTop() {
  if (!scrollView) return;
  // The list has just changed length: place its entries before measuring it.
  if (scrollView->content)
    if (auto* layout = scrollView->content->GetComponent<ShopListLayout>()) layout->Relayout();
  scrollView->StopMovement();
  scrollView->SetVerticalNormalizedPosition(1);
}

tn::Routine ShopPopup2::OpenSequence() {
  // The panel appears 0.1 s after opening and the close button 0.1 s later; the lock stays until
  // the panel's show animation completes.
  co_await tn::WaitRealtime(0.1f);
  Widget::ShowView(popup ? popup->gameObject() : nullptr);
  co_await tn::WaitRealtime(0.1f);
  Widget::ShowView(btnClose.get());
}

void ShopPopup2::LiftCoins() {
  // A balance already lifted is left alone: lifting it again would record the shop itself as its
  // home.
  if (liftedCoins_ || !Menu_CoinGroup::instance) return;
  tn::GameObject* coins = Menu_CoinGroup::instance->gameObject();
  if (!coins->parent()) return;
  liftedCoins_ = coins;
  coinsHome_ = coins->parent();
  coinsIndex_ = coins->GetSiblingIndex();
  // Both parents fill the screen: the balance keeps its place.
  coins->SetParent(gameObject(), false);
}

void ShopPopup2::PutBackCoins() {
  tn::GameObject* coins = liftedCoins_.get();
  tn::GameObject* home = coinsHome_.get();
  // Cleared before the checks below, so the next opening can lift the balance even when this
  // return is abandoned.
  liftedCoins_ = nullptr;
  coinsHome_ = nullptr;
  if (!coins || !home || coins->destroyed() || home->destroyed()) return;
  coins->SetParent(home, false);
  // The index counts among the siblings under the old parent, so it is set after the move.
  coins->SetSiblingIndex(coinsIndex_);
}

void ShopPopup2::OnDisable() { PutBackCoins(); }

void ShopPopup2::TouchLoadMore() {
  for (auto& entry : listLoadMore_ItemShops) Widget::SetShown(entry.get(), true);
  Widget::SetShown(loadMoreObj.get(), false);
}

void ShopPopup2::TouchClose() {
  Block(true);
  Widget::HideView(popup ? popup->gameObject() : nullptr);
}
