#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

// A lock marker over a button: the marker's name is the stored key it watches. While
// the key reads 0 the button is greyed and lets the pointer through to the marker,
// whose press plays its "clickAnimation" and opens nothing; once the key is set the
// button's canvas goes to "UI_Layer", over the marker, and takes presses again.
class LockScript : public tn::Component {
 public:
  // The locked button (a button and an image, in its own canvas or under one).
  tn::Ref<tn::GameObject> nextButton;

  void Start() override;
  void Update() override;
  void OnMouseDown() override;
  // Puts the marker back to its rest pose when its click animation ends.
  void AnimationEnd();

  // Whether the watched key is set.
  bool Unlocked() const;
};
