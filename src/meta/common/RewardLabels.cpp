/*
 * Turns a reward list into a row of labels, and credits the same list on request. Rebuild picks a
 * prefab through TemplateOf and fills each label; showing them is left to the popup. Credit and
 * TurnLight work independently of the labels.
 */
#include "meta/common/RewardLabels.h"

#include "meta/common/RewardItem.h"
#include "platform/GameObject.h"
#include "platform/PrefabRegistry.h"
#include "platform/tween/TransformTweens.h"
#include "shell/Config.h"

namespace RewardLabels {

// Returns a reference to one of the arguments, so those strings must outlive its use. Types
// without a case of their own get the coin template.
const std::string& TemplateOf(Config::SHOPITEM type, const std::string& coin, const std::string& undo,
                              const std::string& suggest, const std::string& shuffle) {
  switch (type) {
    case Config::SHOPITEM::UNDO: return undo;
    case Config::SHOPITEM::SUGGEST: return suggest;
    case Config::SHOPITEM::SHUFFLE: return shuffle;
    default: return coin;
  }
}

void Rebuild(tn::GameObject* parent, const std::vector<ConfigItemShopData>& datas, const std::string& coin,
             const std::string& undo, const std::string& suggest, const std::string& shuffle) {
  if (!parent) return;
  for (tn::GameObject* old : parent->children()) tn::GameObject::Destroy(old);
  // Only labels made here take a place in the row; a template that fails to instantiate leaves no
  // gap.
  std::vector<tn::GameObject*> made;
  for (const ConfigItemShopData& d : datas) {
    tn::GameObject* label =
        tn::PrefabRegistry::Instantiate(TemplateOf(d.shopItemType, coin, undo, suggest, shuffle), parent);
    if (!label) continue;
    made.push_back(label);
    if (auto* item = label->GetComponent<RewardItem>()) item->InitSpinItem(d);
  }
  // One row, centred, a label's width apart.
  for (size_t i = 0; i < made.size(); ++i) {
    tn::RectLayout& r = made[i]->transform().rect();
    float step = r.sizeDelta.x + 20;
    // Offsets are centred on 0: three labels 100 wide have a step of 120 and sit at -120, 0 and
    // 120; two sit at -60 and 60.
    r.anchoredPosition.x = (static_cast<float>(i) - static_cast<float>(made.size() - 1) / 2) * step;
  }
}

// Nothing here guards against a second call, so the caller must make sure each list is credited
// once.
void Credit(const std::vector<ConfigItemShopData>& datas) {
  for (const ConfigItemShopData& d : datas) Config::BuySucces_ItemShop(d);
}

void TurnLight(tn::GameObject* light) {
  if (!light) return;
  // Stops an earlier turn so speeds don't add up. It also stops other tweens keyed to this
  // transform, so a scale-in must have finished by now.
  tn::DOKill(light->transform());
  tn::DOLocalRotate(light->transform(), -90, 1)
      .SetRelative()
      .SetEase(tn::Ease::Linear)
      .SetLoops(-1, tn::LoopType::Incremental);
}

}  // namespace RewardLabels
