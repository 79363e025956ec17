#pragma once
// The UI services for script windows as class-level operations: Types["Client.Library.FuncAdapter"].
// It keeps no state; the operations read and change the session holder and the records given.
#include "platform/lua/Vm.h"

namespace Client::Library {

struct FuncAdapter {
  static constexpr const char* kScriptName = "Client.Library.FuncAdapter";
  static void RegisterBindings(plat::lua::Vm& vm);
};

}  // namespace Client::Library
