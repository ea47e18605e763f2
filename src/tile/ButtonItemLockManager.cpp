/*
 * Switches two object groups in opposite directions, skipping empty references; Start leaves both
 * groups as they are.
 */
#include "tile/ButtonItemLockManager.h"

void ButtonItemLockManager::Start() {
  if (addObj) addObj->SetActive(false);
}

void ButtonItemLockManager::ShowButtonItem_Lock(bool isLock) {
  isLock_ = isLock;
  for (auto& o : listObj_Locks)
    if (o) o->SetActive(isLock);
  for (auto& o : listObj_Opens)
    if (o) o->SetActive(!isLock);
  if (addObj) addObj->SetActive(false);
}
