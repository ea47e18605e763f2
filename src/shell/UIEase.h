#pragma once

// Easing curves of the UI animations.
enum class UIEase { Linear, InQuad, OutQuad, InOutQuad, InQuart, OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo,
                    InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce };

// The eased value of progress t (clamped to 0..1); back curves overshoot.
float UIEaseValue(UIEase ease, float t);
