#include "script/ScriptBindings.h"

#include "platform/lua/ClassBinder.h"
#include "resources/ResManager.h"
#include "script/AppData.h"
#include "script/LuaHelper.h"
#include "script/LuaPbInfo.h"
#include "script/ProtoManager.h"

namespace Client::Library {

using plat::lua::ClassBinder;
using plat::lua::Self;

void RegisterScriptBindings(plat::lua::Vm& vm) {
  ClassBinder<LuaPbInfo>(vm, "Client.Library.LuaPbInfo")
      .Property("Bytes", &LuaPbInfo::Bytes)
      .Property("ServerError", &LuaPbInfo::ServerError)
      .Method("GetByteData", [](Self<LuaPbInfo> p) { return p->Bytes; })
      .Function("New", [] { return std::make_shared<LuaPbInfo>(); });

  ClassBinder<LuaHelper>(vm, "Client.Library.LuaHelper")
      .Function("readFile", &LuaHelper::readFile)
      .Function("loadPbFile", &LuaHelper::loadPbFile)
      .Function("GetLuaScript", &LuaHelper::GetLuaScript)
      .Function("NewTable", &LuaHelper::NewTable)
      .Function("CallLuaGlobalFunctionStr", &LuaHelper::CallLuaGlobalFunctionStr);

  ClassBinder<ProtoManager>(vm, "Client.Library.ProtoManager")
      .Function("Instance", [] { return ProtoManager::instance(); })
      .Method("checkProtoFile", &ProtoManager::checkProtoFile)
      .Method("checkProtoMessage", &ProtoManager::checkProtoMessage)
      .ReadOnly("hasLuaScript", [](Self<ProtoManager> p) { return p->hasLuaScript; });

  ClassBinder<AppData>(vm, "Client.Library.AppData")
      .Function("Instance", [] { return AppData::instance(); })
      .Method("updateValue", &AppData::updateValue)
      .Method("addData", &AppData::addData)
      .Method("addDataItem", &AppData::addDataItem)
      .Method("isValueLoaded", &AppData::isValueLoaded)
      .Method("checkData", &AppData::checkData)
      .Method("checkAllItems", &AppData::checkAllItems)
      .Method("checkItem", &AppData::checkItem)
      .ReadOnly("hasLuaScript", [](Self<AppData> p) { return p->hasLuaScript; });

  ClassBinder<ResManager>(vm, "ResManager")
      .Function("Instance", [] { return ResManager::instance(); })
      .Method("loadPb", &ResManager::loadPb)
      .Method("pbNames", &ResManager::pbNames);

  vm.ExposeTypes(kTypesGlobal);
}

}  // namespace Client::Library
