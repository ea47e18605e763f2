#pragma once
#include <vector>

class ExitPopUp;
class SettingScript;
namespace tn {
class Camera;
class GameObject;
class Scene;
}  // namespace tn

// The menu pieces every landscape room scene shares. A room scene adds each with one
// call; the buttons the pieces hide are the scene's own.
namespace RoomMenus {

// Sprites of the settings switches: on, then off (vibration: off, then on).
inline constexpr const char* kSoundOn = "Sprite/ui/sound_on";
inline constexpr const char* kSoundOff = "Sprite/ui/sound_off";
inline constexpr const char* kMusicOn = "Sprite/ui/music_on";
inline constexpr const char* kMusicOff = "Sprite/ui/music_off";
inline constexpr const char* kVibrationOn = "Sprite/room/ui/vibration_on";
inline constexpr const char* kVibrationOff = "Sprite/room/ui/vibration_off";

// The settings panel ("SettingPopUp": Sound, Music, Vibration, Home, Close) on a
// landscape canvas, opened and closed by settingButton. Home leaves for the room
// selection, or from the selection for the tile game's menu. The quit pop-up's object,
// when given, is switched off while the panel is open. Put the canvas above the
// scene's buttons; the panel hides itself on its first frame.
SettingScript* BuildSettingPanel(tn::GameObject* canvas, tn::GameObject* settingButton, tn::GameObject* exitPopUp);

// The quit pop-up ("ExitPopUp" with "blackTexture" and "ExitPopBg": Yes, No) on a
// landscape canvas; Escape opens it, and buttonsToHide go while it shows.
ExitPopUp* BuildExitPopUp(tn::GameObject* canvas, const std::vector<tn::GameObject*>& buttonsToHide);

// The hand cursor in place of the system pointer, over every canvas.
void BuildCursor(tn::Scene& scene);

// "Main Camera", sized once per installation by CameraPropertiesCheck so the screen
// spans the room's 19.2 world units.
tn::Camera* BuildFittedCamera(tn::Scene& scene);

}  // namespace RoomMenus
