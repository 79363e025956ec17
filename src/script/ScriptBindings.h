#pragma once
// The host's binding configuration: the native types scripts reach, registered with the binding
// layer and published as the global table "Types" (Types["Client.Library.AppData"], or the dotted
// path Types.Client.Library.AppData). Only the members that scripts call are bound.
namespace plat::lua {
class Vm;
}

namespace Client::Library {

inline constexpr const char* kTypesGlobal = "Types";

void RegisterScriptBindings(plat::lua::Vm& vm);

}  // namespace Client::Library
