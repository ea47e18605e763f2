/*
 * Sets logging and the frame rate for the whole process before requesting "LoadScene".
 */
#include "shell/PreLoadScenManager.h"

#include "platform/Debug.h"
#include "platform/Engine.h"

void PreLoadScenManager::Start() {
  tn::Debug::SetLogEnabled(false);
  tn::Engine& engine = tn::Engine::Get();
  engine.time().SetTargetFrameRate(60);
  engine.scenes().LoadSceneAsync("LoadScene");
}
