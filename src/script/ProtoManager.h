#pragma once
// The map from message class names to schema files, on the scene object "ProtoManager": the
// script "protoMap" runs in a private environment (the manager under "self") under the chunk name
// "protoMap" and defines "checkProtoFile"(class name) -> the schema path without ".pb".
#include <string>

#include "core/Singleton.h"
#include "platform/lua/Vm.h"

namespace Client::Library {

class ProtoManager : public SingletonBehaviour<ProtoManager> {
 public:
  static constexpr const char* kObjectName = "ProtoManager";
  static constexpr const char* kScript = "protoMap";

  plat::lua::Handle scriptEnv;
  bool hasLuaScript = false;

  // The schema file declaring clsName: the script's path followed by ".pb". Empty (logged) when the
  // script gives no path.
  std::string checkProtoFile(const std::string& clsName) const;
  // The full message name: the path's part after its last "/", a dot and clsName. Empty (logged)
  // when the script gives no path.
  std::string checkProtoMessage(const std::string& clsName) const;

 protected:
  void AfterAwake() override;
  void OnDestroy() override;

 private:
  bool SchemaPath(const std::string& clsName, std::string& path) const;
};

}  // namespace Client::Library
