#include "app/ScriptRunner.h"

#include "app/FrameRunner.h"
#include "app/SnapshotWriter.h"
#include "backend/sdl/SdlBackend.h"
#include "platform/Engine.h"

bool ScriptRunner::Run(const std::vector<ScriptCommand>& commands) {
  bool ok = true;
  for (const ScriptCommand& c : commands) {
    if (frames_.over()) break;
    ok = Run(c) && ok;
  }
  return ok;
}

bool ScriptRunner::Run(const ScriptCommand& c) {
  using Op = ScriptCommand::Op;
  using T = tn::InputEvent::Type;
  auto pointer = [&](T type) {
    backend_.Inject({type, c.pos});
    frames_.Step();
  };
  switch (c.op) {
    case Op::Wait: {
      double end = engine_.time().realtimeSinceStartup() + c.seconds - 1e-9;
      while (engine_.time().realtimeSinceStartup() < end && frames_.Step()) {
      }
      return true;
    }
    case Op::Frames:
      for (long i = 0; i < c.frames && frames_.Step(); ++i) {
      }
      return true;
    case Op::Tap:
      // Down on one frame and up on the next, as a quick finger does.
      pointer(T::PointerDown);
      pointer(T::PointerUp);
      return true;
    case Op::Press:
      pointer(T::PointerDown);
      return true;
    case Op::Move:
      pointer(T::PointerMove);
      return true;
    case Op::Release:
      pointer(T::PointerUp);
      return true;
    case Op::Key:
      backend_.Inject({T::KeyDown, {}, tn::Key::Escape});
      backend_.Inject({T::KeyUp, {}, tn::Key::Escape});
      frames_.Step();
      return true;
    case Op::Dump:
      return WriteSnapshot(engine_, c.file);
    case Op::Screenshot:
      return backend_.SaveScreenshot(engine_.drawList(), c.file);
  }
  return true;
}
