/*
 * Builds the native surface that scripts see: ClassBinder ties C++ types to script-side class
 * names, four helpers add further types, and the set is then published as one global table. Only
 * registration happens here; the bound functions run when a script calls them. The Instance
 * functions look up their singleton at that moment, so a script gets the instance current at the
 * call.
 */
#include "script/ScriptBindings.h"

#include "core/MsgCenter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/lua/ClassBinder.h"
#include "resources/IResTable.h"
#include "resources/LocalizationHelper.h"
#include "resources/ObjectCache.h"
#include "resources/ResManager.h"
#include "resources/ResTableContainer.h"
#include "resources/ResTableFullNameWrapper.h"
#include "script/AppData.h"
#include "script/FuncAdapter.h"
#include "script/HttpAdapter.h"
#include "script/LuaHelper.h"
#include "script/LuaPbInfo.h"
#include "script/LuaViewTypes.h"
#include "script/ProtoManager.h"

namespace Client::Library {

using plat::lua::ClassBinder;
using plat::lua::Self;

// The name strings are the contract with scripts, so renaming one breaks its callers. Methods
// bound by member pointer take their parameters from the native declaration, so a changed
// signature also changes what scripts must pass.
void RegisterScriptBindings(plat::lua::Vm& vm) {
  // New returns a fresh shared_ptr on each call, unlike the singleton classes below. Property
  // Bytes and method GetByteData read the same member.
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

  // The flag is read-only for scripts because the manager sets it itself, from the result of
  // loading its script in AfterAwake.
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

  // This name has no namespace prefix, so a script finds it as Types.ResManager, while AppData
  // sits at Types.Client.Library.AppData.
  ClassBinder<ResManager>(vm, "ResManager")
      .Function("Instance", [] { return ResManager::instance(); })
      .Method("loadLua", &ResManager::loadLua)
      .Method("loadPb", &ResManager::loadPb)
      .Method("pbNames", &ResManager::pbNames);

  // Game-data tables: a table by name, its cells by row key and column.
  ClassBinder<IResTable>(vm, "IResTable")
      .Method("Get", [](Self<IResTable> t, std::optional<std::string> key, std::string column) {
        // An absent key goes on as nullopt, not as an empty string, so the table can tell the two
        // apart. The string_view points into this lambda's own key parameter and is valid only
        // during the call.
        return key ? t->Get(std::string_view(*key), column) : t->Get(std::nullopt, column);
      })
      .Method("HasKey", [](Self<IResTable> t, std::optional<std::string> key) {
        return key ? t->HasKey(std::string_view(*key)) : t->HasKey(std::nullopt);
      });
  ClassBinder<ResTableContainer>(vm, "ResTableContainer").Function("GetTable", [](std::string name) {
    return ResTableContainer::GetTable(name);
  });
  ClassBinder<ResTableFullNameWrapper>(vm, "ResTableFullNameWrapper")
      .Function("GetItem", [](std::string table, std::optional<std::string> key, std::string column) {
        return ResTableFullNameWrapper::GetItem(table, key, column);
      });

  ClassBinder<ObjectCache>(vm, "ObjectCache")
      .Function("Instance", [] { return ObjectCache::instance(); })
      .Method("CreateObject", [](Self<ObjectCache> c, std::string name, bool active) { return c->CreateObject(name, active); })
      .Method("CreateObject", [](Self<ObjectCache> c, std::string name, bool active, plat::SceneObject* parent) {
        // The second binding of the same name differs by its third argument, the parent, and
        // forwards to the matching native overload.
        return c->CreateObject(name, active, parent);
      });

  // The event bus: scripts broadcast to native listeners.
  ClassBinder<MsgCenterT<int>>(vm, "MsgCenter")
      .Function("Instance", [] { return MsgCenterT<int>::instance(); })
      .Method("Broadcast", [](Self<MsgCenterT<int>> bus, int32_t msg, plat::Value info) { bus->Broadcast(msg, info); });

  // The localisation: a text by key (a data-only singleton, reached through the class).
  ClassBinder<LocalizationHelper>(vm, "LocalizationHelper").Function("getStr", [](std::string key) {
    return LocalizationHelper::instance()->getStr(key);
  });

  // The engine: scene objects by name and path, their active flags, and the frame clock.
  ClassBinder<plat::SceneObject>(vm, "Engine.SceneObject")
      .Function("Find", [](std::string nameOrPath) { return plat::Engine::Current().scene().FindObject(nameOrPath); })
      .ReadOnly("name", [](Self<plat::SceneObject> o) { return o->name(); })
      .ReadOnly("activeSelf", [](Self<plat::SceneObject> o) { return o->activeSelf(); })
      .Method("SetActive", [](Self<plat::SceneObject> o, bool on) { o->SetActive(on); })
      .Method("Find", [](Self<plat::SceneObject> o, std::string path) { return o->Find(path); });
  // An empty local type that only gives the binder something to attach the clock functions to; no
  // instance is made. The clock is read on each call, so scripts see current values.
  struct EngineTime {};
  ClassBinder<EngineTime>(vm, "Engine.Time")
      .Function("time", [] { return plat::Engine::Current().clock().time(); })
      .Function("deltaTime", [] { return plat::Engine::Current().clock().deltaTime(); })
      .Function("timeScale", [] { return plat::Engine::Current().clock().timeScale(); })
      .Function("realtimeSinceStartup", [] { return plat::Engine::Current().clock().realtimeSinceStartup(); })
      .Function("frameCount", [] { return plat::Engine::Current().clock().frameCount(); });

  HttpAdapter::RegisterBindings(vm);
  FuncAdapter::RegisterBindings(vm);
  RegisterLuaViewBindings(vm);
  // Binds AddListener and RemoveListener on the same native type and class name, MsgCenter, that
  // received Instance and Broadcast above. The two places together form the script's event bus, so
  // keep the type and name equal in both.
  RegisterSeriesScriptBindings(vm);

  // Runs after the registrations above, including those of the four helpers, so the published
  // table is built from the full set.
  vm.ExposeTypes(kTypesGlobal);
}

}  // namespace Client::Library
