#pragma once
#include <string>
#include <vector>

#include "shell/ConfigItemShopData.h"

namespace tn {
class GameObject;
}

// Builds reward labels from their templates: one label per reward under a parent.
namespace RewardLabels {

// The template of a reward type among the four given.
const std::string& TemplateOf(Config::SHOPITEM type, const std::string& coin, const std::string& undo,
                              const std::string& suggest, const std::string& shuffle);
// Destroys the parent's labels and makes one RewardItem per reward, each hidden, in
// a centred row.
void Rebuild(tn::GameObject* parent, const std::vector<ConfigItemShopData>& datas, const std::string& coin,
             const std::string& undo, const std::string& suggest, const std::string& shuffle);
// Credits every reward once (coins to the balance, boosters to their counts).
void Credit(const std::vector<ConfigItemShopData>& datas);
// Turns a light forever, a quarter turn a second.
void TurnLight(tn::GameObject* light);

}  // namespace RewardLabels
