#pragma once
// The platform bridge on the scene object "sdk" as far as start-up needs it (the start-up half of
// SdkBridge alone); start-up makes it when no other bridge is given
// (InitManager::Steps::addSdkBridge).
#include "boot/SdkBridge.h"
#include "core/Singleton.h"

class BootSdkBridge : public SingletonBehaviour<BootSdkBridge>, public SdkBridge {
 public:
  static constexpr const char* kObjectName = SdkBridge::kObjectName;
  static constexpr const char* kHostClass = SdkBridge::kHostClass;

  using ConfigLookup = SdkBridge::ConfigLookup;

  // Points the platform hooks of SysDelegate at this bridge, in start-up's order.
  void BindSysDelegate() override;

  // Review-mode flag of the update window; false unless set.
  static bool bInAudit() { return instance() && instance()->flags._binaudit; }
};
