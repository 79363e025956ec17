/*
 * Answers schema questions by running a script once on waking and calling its checkProtoFile
 * function for each lookup. Both public lookups go through SchemaPath, which logs the failure, and
 * they turn that failure into an empty string.
 */
#include "script/ProtoManager.h"

#include "platform/engine/Log.h"
#include "script/LuaHelper.h"

namespace Client::Library {

void ProtoManager::AfterAwake() {
  plat::lua::Vm* vm = LuaHelper::Env();
  scriptEnv = vm ? vm->NewEnvironment() : plat::lua::Handle();
  scriptEnv.Set("self", this);
  LuaHelper::loadFile(scriptEnv, kScript, [this](bool ok, const std::vector<plat::lua::Handle>&) { hasLuaScript = ok; },
                      kScript);
}

void ProtoManager::OnDestroy() { scriptEnv = plat::lua::Handle(); }

// Writes path only on success. A missing function, a script error and a call that returns no value
// each log their own message and give false.
bool ProtoManager::SchemaPath(const std::string& clsName, std::string& path) const {
  plat::lua::Handle fn = scriptEnv.Get("checkProtoFile");
  if (!fn.IsFunction()) {
    plat::EngineLog::Error("protoMap has no checkProtoFile: no schema is known for " + clsName);
    return false;
  }
  auto r = plat::lua::Callable<std::optional<std::string>(std::string)>(fn)(clsName);
  if (!r.ok()) {
    plat::EngineLog::Error("script error in protoMap.checkProtoFile: " + r.error());
    return false;
  }
  if (!r.value) {
    plat::EngineLog::Error("protoMap knows no schema for " + clsName);
    return false;
  }
  path = *r.value;
  return true;
}

std::string ProtoManager::checkProtoFile(const std::string& clsName) const {
  std::string path;
  if (!SchemaPath(clsName, path)) return std::string();
  return path + ".pb";
}

std::string ProtoManager::checkProtoMessage(const std::string& clsName) const {
  std::string path;
  if (!SchemaPath(clsName, path)) return std::string();
  // With path "pb/user" and clsName "Login" the result is "user.Login"; without a slash the whole
  // path becomes the prefix.
  size_t slash = path.rfind('/');
  return (slash == std::string::npos ? path : path.substr(slash + 1)) + "." + clsName;
}

}  // namespace Client::Library
