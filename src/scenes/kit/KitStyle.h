#pragma once
#include "platform/Math.h"

// The shared look of every scene: colours and sizes in one table, so a scene changes
// its layout, never its palette. Sizes are canvas units.
namespace Kit {

// Reference canvases of the two orientations.
inline constexpr tn::Vec2 kPortrait{1080, 1920};
inline constexpr tn::Vec2 kLandscape{1920, 1080};

// Texts on light panels, texts on dark or coloured faces, texts on pills.
inline constexpr tn::Color kBrown{0.42f, 0.23f, 0.12f, 1};
inline constexpr tn::Color kWhite{1, 1, 1, 1};
inline constexpr tn::Color kCream{1, 0.97f, 0.9f, 1};
// The dimmer behind popups and tutorial captions.
inline constexpr tn::Color kDim{0.07f, 0.05f, 0.12f, 0.7f};
// Tints of the dark toast pill behind captions and counters.
inline constexpr tn::Color kPill{1, 1, 1, 0.9f};
inline constexpr tn::Color kCaptionPill{1, 1, 1, 0.85f};
inline constexpr tn::Color kQuietPill{1, 1, 1, 0.55f};
// Soft shadows under pictures.
inline constexpr tn::Color kShadow{0.42f, 0.23f, 0.12f, 0.35f};

// Sprites every scene shares.
inline constexpr const char* kPillSprite = "Sprite/ui/toast";
inline constexpr const char* kRoundFace = "Sprite/ui/btn_round";
inline constexpr const char* kCloseFace = "Sprite/ui/close";

// A text button's look: face size, icon and label boxes (x is the offset from the
// face's centre when both icon and label show), font size, and whether it pops in.
struct ButtonStyle {
  tn::Vec2 size;
  float iconSize;
  float iconX;
  float labelX;
  float labelWidth;      // beside an icon
  float labelWideWidth;  // alone
  float labelHeight;
  float y;  // icon and label sit a little above the middle of the face
  float fontSize;
  bool popsIn;
};
// The wide buttons of popups and the menu.
inline constexpr ButtonStyle kPillButton{{500, 170}, 104, -150, 50, 280, 420, 90, 6, 62, true};
// The way out of a popup that lies under its panel ("No, thanks", "Home"): solid, smaller
// than the panel's own buttons.
inline constexpr ButtonStyle kOutsideButton{{400, 130}, 84, -120, 40, 230, 340, 80, 4, 50, true};
// The compact buttons of list rows.
inline constexpr ButtonStyle kRowButton{{280, 120}, 76, -88, 36, 176, 240, 70, 4, 50, false};

// Buttons at the screen's edges keep this far from them (a phone's notch and rounded
// corners), canvas units.
inline constexpr float kSafeMargin = 56;
// No text is drawn smaller than this (canvas units): a label that would shrink further
// gets a wider box instead.
inline constexpr float kMinFont = 28;
// Round buttons: an icon covers this share of the face.
inline constexpr float kRoundIconShare = 0.56f;
// Sizes of the round buttons.
inline constexpr float kRoundButton = 200;
inline constexpr float kCloseButton = 110;

}  // namespace Kit
