/*
 * Binds the platform hooks by handing this bridge to BindBridgeHooks.
 */
#include "boot/BootSdkBridge.h"

#include "boot/SdkHooks.h"

void BootSdkBridge::BindSysDelegate() { BindBridgeHooks(this); }
