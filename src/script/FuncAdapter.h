#pragma once
// The UI services for script windows as class-level operations: Types["Client.Library.FuncAdapter"].
// It keeps no state; the operations read and change the session holder and the records given.
#include "platform/lua/ClassBinder.h"
#include "platform/lua/Vm.h"

namespace Client::Library {

struct FuncAdapter {
  static constexpr const char* kScriptName = "Client.Library.FuncAdapter";
  static void RegisterBindings(plat::lua::Vm& vm);
};

// The operations that forward to a window-framework service or a service slot, and those with
// steps of their own.
void RegisterFuncAdapterRows(plat::lua::ClassBinder<FuncAdapter>& b);

}  // namespace Client::Library
