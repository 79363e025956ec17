#pragma once
// The publisher's Android plug-in: its class on the host, its single instance (the answer of the
// class's static "instance") and its toast, asked as a call of "toast" on the plug-in's class.
// Without a host (no Android) both do nothing.
#include <memory>

#include "platform/engine/Value.h"

namespace plat {
class HostClass;
}

class LumoraSDKPlugin {
 public:
  static constexpr const char* kPluginClass = "com.lumora.sdk.LumoraPlugin";

  struct State {
    std::shared_ptr<plat::HostClass> pluginClass;
    plat::Value plugin;
  };
  static State& state();
  static void Reset() { state() = State{}; }

  static void Init();
  static void toast();
};
