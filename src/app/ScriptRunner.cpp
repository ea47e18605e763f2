/*
 * Turns parsed script commands into window input and stepped frames, strictly in order. A pointer
 * command resolves its target to a point, injects one event and steps a frame before the next
 * event is sent, while waits only step frames. Once the frame runner reports the run over, the
 * loops stop and the remaining commands are skipped.
 */
#include "app/ScriptRunner.h"

#include <algorithm>
#include <cstdio>

#include "app/FrameRunner.h"
#include "app/SnapshotWriter.h"
#include "backend/sdl/SdlBackend.h"
#include "platform/Engine.h"
#include "scenes/play/Autoplay.h"

using T = tn::InputEvent::Type;

ScriptRunner::Status ScriptRunner::Run(const ScriptParse& script) {
  name_ = script.name;
  Status status = kOk;
  for (const ScriptCommand& c : script.commands) {
    if (frames_.over()) break;
    Status s = Run(c);
    if (s == kNoObject) return s;
    // Relies on the order of the Status values: with kWriteFailed at 1 and kOk at 0, a later
    // success cannot erase an earlier failed write.
    status = std::max(status, s);
  }
  return status;
}

std::optional<tn::Vec2> ScriptRunner::PointOf(const ScriptTarget& t, const ScriptCommand& c) {
  if (t.path.empty()) return t.pos;
  if (auto p = FindScreenPoint(engine_, t.path)) return p;
  std::fprintf(stderr, "tilenest: %s:%d: no object '%s' that is active and has a screen point\n", name_.c_str(),
               c.line, t.path.c_str());
  return std::nullopt;
}

void ScriptRunner::Pointer(T type, tn::Vec2 at) {
  backend_.InjectFromWindow({type, at});
  frames_.Step();
}

ScriptRunner::Status ScriptRunner::Run(const ScriptCommand& c) {
  using Op = ScriptCommand::Op;
  auto point = [&](Op op) -> std::optional<tn::Vec2> {
    // Commands without a target get a dummy point, so an empty result can only mean a missing
    // object.
    if (op != Op::Tap && op != Op::Press && op != Op::Move && op != Op::Release && op != Op::Drag) return tn::Vec2{};
    return PointOf(c.at, c);
  };
  std::optional<tn::Vec2> at = point(c.op);
  if (!at) return kNoObject;
  switch (c.op) {
    case Op::Wait: {
      // The tiny slack keeps rounding in the clock from costing an extra frame: at 1/60 s a frame,
      // a wait of 0.5 ends after 30 frames even if their sum falls just short. A wait of 0 steps
      // no frame.
      double end = engine_.time().realtimeSinceStartup() + c.seconds - 1e-9;
      while (engine_.time().realtimeSinceStartup() < end && frames_.Step()) {
      }
      return kOk;
    }
    case Op::Frames:
      for (long i = 0; i < c.frames && frames_.Step(); ++i) {
      }
      return kOk;
    case Op::Tap:
      // Down on one frame and up on the next, as a quick finger does.
      Pointer(T::PointerDown, *at);
      Pointer(T::PointerUp, *at);
      return kOk;
    case Op::Press:
      Pointer(T::PointerDown, *at);
      return kOk;
    case Op::Move:
      Pointer(T::PointerMove, *at);
      return kOk;
    case Op::Release:
      Pointer(T::PointerUp, *at);
      return kOk;
    case Op::Drag: {
      // Both ends are looked up before the press, so a dragged object cannot move its
      // own end point.
      std::optional<tn::Vec2> to = PointOf(c.to, c);
      if (!to) return kNoObject;
      Pointer(T::PointerDown, *at);
      // One move a frame along the line, reaching the end when the time is up.
      double start = engine_.time().realtimeSinceStartup();
      for (bool done = false; !done && !frames_.over();) {
        // Time counts from after the press frame, so the first move of a timed drag is at the
        // start point. At 1/60 s a frame, 0.1 seconds gives t = 0, 1/6 and so on up to 1, seven
        // moves. With 0 seconds t is 1 at once and a single move lands on the end.
        double t = c.seconds > 0 ? (engine_.time().realtimeSinceStartup() - start) / c.seconds : 1;
        done = t >= 1 - 1e-9;
        float k = static_cast<float>(std::min(1.0, t));
        Pointer(T::PointerMove, *at + (*to - *at) * k);
      }
      Pointer(T::PointerUp, *to);
      return kOk;
    }
    case Op::Key:
      // Down and up are queued together and share one frame, unlike a tap.
      backend_.InjectFromWindow({T::KeyDown, {}, tn::Key::Escape});
      backend_.InjectFromWindow({T::KeyUp, {}, tn::Key::Escape});
      frames_.Step();
      return kOk;
    case Op::Dump:
      return WriteSnapshot(engine_, c.file) ? kOk : kWriteFailed;
    case Op::Screenshot:
      return backend_.SaveScreenshot(engine_.drawList(), c.file) ? kOk : kWriteFailed;
    case Op::Autoplay: {
      // The level on screen played to its verdict, then the script goes on.
      Autoplay* play = Autoplay::Install([this](const tn::InputEvent& e) { backend_.Inject(e); });
      play->quitWhenDone = false;
      // Testing finished() first avoids stepping a frame past the verdict.
      while (!play->finished() && frames_.Step()) {
      }
      return kOk;
    }
  }
  return kOk;
}
