#pragma once
// The state behind a Vm, shared with every Handle so that references outliving the Vm see it
// closed.
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/lua/Vm.h"

namespace plat::lua::detail {

// A class registered with ClassBinder: its method, getter and setter tables live in the registry.
struct ClassInfo {
  std::string name;
  const std::type_info* type = nullptr;
  bool engine = false;   // an engine object type (userdata over LiveRef)
  int metatable = LUA_NOREF;
  int methods = LUA_NOREF;
  int getters = LUA_NOREF;
  int setters = LUA_NOREF;
  int classTable = LUA_NOREF;
};

struct Core : CoreHead {
  std::weak_ptr<Core> self;
  std::string warnings;  // a warning being assembled
  size_t used = 0;
  size_t limit = 0;
  int64_t liveRefs = 0;
  std::vector<std::unique_ptr<Overloads>> functions;
  std::vector<std::unique_ptr<ClassInfo>> classes;
  std::map<std::pair<int, std::string>, Overloads*> overloadSets;  // (table, name) -> its set
  std::unordered_map<std::type_index, ClassInfo*> byType;
  std::map<std::string, ClassInfo*, std::less<>> byName;
  ClassInfo* engineObject = nullptr;  // the class of engine objects of no registered type
  ClassInfo* object = nullptr;        // the class of other objects of no registered type
  int recordMeta = LUA_NOREF;
  int listMeta = LUA_NOREF;
  int fieldTables = LUA_NOREF;  // RecordInfo (light userdata) -> {field name -> FieldInfo}
};

inline Core* CoreOf(lua_State* L) {
  void* ud = nullptr;
  lua_getallocf(L, &ud);
  return static_cast<Core*>(ud);
}

// Sets the cap aside for a native body; the previous state comes back at the end of the scope.
// Lives only in frames that lua_error does not unwind (a plain bool, no destructor needed).
struct NativeScope {
  explicit NativeScope(Core* c) : core(c), prev(c->enforce) { c->enforce = false; }
  ~NativeScope() { core->enforce = prev; }
  Core* core;
  bool prev;
};

// Object userdata of a class (metatable from the class).
Box* NewBox(lua_State* L, const ClassInfo* cls);
Box* NewBox(lua_State* L, const ClassInfo* cls, int userValues);
int TypeIndex(lua_State* L);
void OpenObjects(lua_State* L, Core& core);
void OpenRecords(lua_State* L, Core& core);

}  // namespace plat::lua::detail
