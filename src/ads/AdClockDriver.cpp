/*
 * Advances the ad worker by unscaled frame time, so ads progress even at time scale 0.
 */
#include "ads/AdClockDriver.h"

#include "ads/AdWorker.h"
#include "platform/Engine.h"

void AdClockDriver::Update() {
  if (!worker_) return;
  worker_->Advance(tn::Engine::Get().time().unscaledDeltaTime());
  worker_->WaitIdle();
}
