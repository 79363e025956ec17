#include "boot/SdkBridge.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

SdkBridge* SdkBridge::Find() {
  plat::SceneObject* obj = plat::Engine::Current().scene().FindObject(kObjectName);
  return obj ? obj->GetComponent<SdkBridge>() : nullptr;
}
