#pragma once

class RatePopup;
class SettingPopup;
class NotificationPopup;
namespace tn {
class GameObject;
class Scene;
}  // namespace tn

// The popups every tile-game scene carries: the rating prompt, the settings popup and
// the toast host.
namespace PopupCommon {

// The rating prompt under a popup canvas; inactive until opened.
RatePopup* BuildRatePopup(tn::GameObject* canvas);
// The settings popup under a popup canvas; inactive until opened.
SettingPopup* BuildSettingPopup(tn::GameObject* canvas);
// A canvas over everything that hosts the toasts; registers the toast template.
NotificationPopup* BuildToastHost(tn::Scene& scene);

}  // namespace PopupCommon
