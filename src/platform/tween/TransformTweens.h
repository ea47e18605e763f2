#pragma once

#include "platform/Math.h"
#include "platform/Transform.h"
#include "platform/tween/Tween.h"

namespace tn {

// Tweens of a transform. Each is keyed by the transform (DOKill stops them) and dies
// quietly when the transform's object is destroyed.

// World position.
Tween DOMove(Transform& t, Vec3 to, float duration);
Tween DOMoveX(Transform& t, float to, float duration);
Tween DOMoveY(Transform& t, float to, float duration);
// Position relative to the parent.
Tween DOLocalMove(Transform& t, Vec3 to, float duration);
Tween DOLocalMoveX(Transform& t, float to, float duration);
Tween DOLocalMoveY(Transform& t, float to, float duration);
Tween DOLocalMoveZ(Transform& t, float to, float duration);
// Local scale.
Tween DOScale(Transform& t, float to, float duration);
Tween DOScale(Transform& t, Vec3 to, float duration);
// Rotation about z in degrees; an absolute angle is reached the short way round.
Tween DORotate(Transform& t, float zDegrees, float duration);
Tween DORotate(Transform& t, Vec3 euler, float duration);
Tween DOLocalRotate(Transform& t, float zDegrees, float duration);
Tween DOLocalRotate(Transform& t, Vec3 euler, float duration);
// Punches of local scale, local position and rotation (z of the punch), ending where
// they started.
Tween DOPunchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DOPunchPosition(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DOPunchRotation(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
// UI rect layout: anchored position and size delta, in canvas units.
Tween DOAnchorPos(Transform& t, Vec2 to, float duration);
Tween DOAnchorPosX(Transform& t, float to, float duration);
Tween DOAnchorPosY(Transform& t, float to, float duration);
Tween DOSizeDelta(Transform& t, Vec2 to, float duration);
// Stops every tween of the transform (and the sequences animating it); returns how many.
int DOKill(Transform& t, bool complete = false);

}  // namespace tn
