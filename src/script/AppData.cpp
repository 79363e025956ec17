/*
 * Holds game data in a native list of named entries and lets a Lua script decode what goes in.
 * updateValue hands encoded bytes to the script and announces the change once the script call has
 * succeeded; addData and addDataItem store decoded values, and the check methods read them back.
 * SetUp has to run first, since it builds the environment in which CallScript looks up its
 * functions. Removals are done natively, without the script and without an event.
 */
#include "script/AppData.h"

#include "core/Debuger.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "platform/engine/Log.h"
#include "script/LuaHelper.h"

namespace Client::Library {
namespace {

// Gives one part more than there are dots, empty parts included: "a.b" gives "a" and "b", while
// "a." gives "a" and an empty text.
std::vector<std::string> SplitAtDots(const std::string& key) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t dot = key.find('.', start);
    if (dot == std::string::npos) {
      parts.push_back(key.substr(start));
      return parts;
    }
    parts.push_back(key.substr(start, dot - start));
    start = dot + 1;
  }
}

void LogError(const std::string& text) { Debuger::Log(text, LogLevel::Error); }

void Broadcast(int32_t msg, const plat::Value& info) {
  if (auto* bus = MsgCenter::instance()) bus->Broadcast(msg, info);
}

}  // namespace

void AppData::SetUp() {
  SingletonBehaviour<AppData>::SetUp();
  plat::Bytes script;
  bool found = false;
  // The callback fills locals by reference and found is tested right below, so this relies on
  // loadFile calling back before it returns.
  LuaHelper::loadFile(kScript, [&](bool f, const plat::Bytes& bytes) {
    found = f;
    if (f) script = bytes;
  });
  if (!found) {
    hasLuaScript = false;
    return;
  }
  scriptEnv = LuaHelper::Env() ? LuaHelper::Env()->NewEnvironment() : plat::lua::Handle();
  // Set before the script is run, so that its top-level code can already reach the store.
  scriptEnv.Set("self", this);
  LuaHelper::doLua(scriptEnv, script, [this](bool ok, const std::vector<plat::lua::Handle>&) { hasLuaScript = ok; }, kScript);
  if (!hasLuaScript) return;
  plat::lua::Handle init = scriptEnv.Get("doInit");
  if (init.IsFunction()) {
    plat::lua::Result r = plat::lua::Callable<void()>(init)();
    if (!r.ok()) plat::EngineLog::Error(std::string("script error in AppData.doInit: ") + r.error());
  }
}

template <class... A>
bool AppData::CallScript(const char* name, const std::string& key, A... args) {
  plat::lua::Handle fn = scriptEnv.Get(name);
  if (!fn.IsFunction()) {
    LogError("the data store cannot file " + key + ": its script has no function " + name);
    return false;
  }
  plat::lua::Result r = plat::lua::Callable<void(A...)>(fn)(std::move(args)...);
  if (!r.ok()) {
    LogError("the data store cannot file " + key + ": " + r.error());
    return false;
  }
  return true;
}

void AppData::updateValue(const std::string& key, const std::optional<plat::Bytes>& val, int32_t opType) {
  // A removal needs a value here too, although its bytes are not read.
  if (!val) return;
  const bool dotted = key.find('.') != std::string::npos;
  if (opType == OpType::opType_Remove) {
    if (dotted) {
      auto parts = SplitAtDots(key);
      if (parts.size() == 2)
        if (Entry* e = Find(parts[0]); e && e->isItemMap)
          for (auto it = e->items.begin(); it != e->items.end(); ++it)
            if (it->first == parts[1]) {
              // Removing the last item leaves the class behind as an empty item map, so
              // isValueLoaded stays true for it.
              e->items.erase(it);
              break;
            }
    } else {
      for (auto it = dataMap.begin(); it != dataMap.end(); ++it)
        if (it->first == key) {
          // An undotted key drops the class whole, item map or single value. The loop must end
          // here because erase invalidates the iterator.
          dataMap.erase(it);
          break;
        }
    }
    return;
  }
  if (dotted) {
    auto parts = SplitAtDots(key);
    if (parts.size() != 2) {
      LogError(key + " is error, only two layers allowed!!!");
      return;
    }
    // For "hero.12" the script gets "hero", "12" and the bytes. The event follows the script call,
    // so listeners that read the store meet what the script has filed.
    if (!CallScript("addItem", key, parts[0], parts[1], *val)) return;
    Broadcast(SysMsgDef::Notify_ItemDataChanged, plat::Value(plat::ValueArray{plat::Value(parts[0]), plat::Value(parts[1])}));
    return;
  }
  if (!CallScript("addSingleData", key, key, *val)) return;
  Broadcast(SysMsgDef::Notify_SingleDataChanged, plat::Value(key));
}

// The pointer goes into the vector, so it must not be kept once dataMap gains or loses an entry.
AppData::Entry* AppData::Find(const std::string& clsName) {
  for (auto& [name, entry] : dataMap)
    if (name == clsName) return &entry;
  return nullptr;
}

const AppData::Entry* AppData::Find(const std::string& clsName) const {
  for (const auto& [name, entry] : dataMap)
    if (name == clsName) return &entry;
  return nullptr;
}

void AppData::addData(const std::string& clsName, const plat::Value& val) {
  Entry* e = Find(clsName);
  if (!e) {
    Entry made;
    made.value = val;
    dataMap.emplace_back(clsName, std::move(made));
    return;
  }
  if (e->isItemMap) {
    LogError(clsName + " is item, but no itemName gived");
    return;
  }
  e->value = val;
}

// The first write fixes the kind of a class: it stays an item map or a single value until it is
// removed or the store is cleared.
void AppData::addDataItem(const std::string& clsName, const std::string& itemName, const plat::Value& val) {
  Entry* e = Find(clsName);
  if (!e) {
    Entry made;
    made.isItemMap = true;
    made.items.emplace_back(itemName, val);
    dataMap.emplace_back(clsName, std::move(made));
    return;
  }
  // A single value cannot take items.
  if (!e->isItemMap) return;
  for (auto& [name, v] : e->items)
    if (name == itemName) {
      v = val;
      return;
    }
  e->items.emplace_back(itemName, val);
}

bool AppData::isValueLoaded(const std::string& clsName) const { return Find(clsName) != nullptr; }

std::optional<plat::Value> AppData::checkData(const std::string& clsName) const {
  const Entry* e = Find(clsName);
  if (!e) return std::nullopt;
  if (e->isItemMap) {
    LogError(clsName + " is item, but no itemName gived");
    return std::nullopt;
  }
  // A stored null reads as absent here, while isValueLoaded still reports the class and checkItem
  // hands a null item back.
  if (e->value.IsNull()) return std::nullopt;
  return e->value;
}

std::optional<plat::ValueArray> AppData::checkAllItems(const std::string& clsName) const {
  const Entry* e = Find(clsName);
  if (!e) return std::nullopt;
  if (!e->isItemMap) {
    LogError(clsName + " is not item, but itemName gived");
    return std::nullopt;
  }
  plat::ValueArray out;
  for (const auto& [name, v] : e->items) out.push_back(v);
  return out;
}

std::optional<plat::Value> AppData::checkItem(const std::string& clsName, const std::string& itemId) const {
  const Entry* e = Find(clsName);
  if (!e) return std::nullopt;
  if (!e->isItemMap) {
    LogError(clsName + " is not item, but itemName gived");
    return std::nullopt;
  }
  for (const auto& [name, v] : e->items)
    if (name == itemId) return v;
  return std::nullopt;
}

}  // namespace Client::Library
