/*
 * Init looks up the plug-in class and its instance and keeps both in one process-wide state; toast
 * reads that state, so it does nothing until Init has found both.
 */
#include "login/LumoraSDKPlugin.h"

#include "platform/engine/Engine.h"
#include "platform/host/HostBridge.h"

LumoraSDKPlugin::State& LumoraSDKPlugin::state() {
  static State s;
  return s;
}

void LumoraSDKPlugin::Init() {
  State& s = state();
  s.pluginClass = plat::Host::Of(plat::Engine::Current()).FindClass(kPluginClass);
  s.plugin = s.pluginClass ? s.pluginClass->CallStatic("instance", {}) : plat::Value();
}

void LumoraSDKPlugin::toast() {
  State& s = state();
  if (s.pluginClass && !s.plugin.IsNull()) s.pluginClass->CallStatic("toast", {});
}
