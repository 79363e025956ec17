#pragma once
// The state behind a Vm, shared with every Handle so that references outliving the Vm see it
// closed.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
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

// An overload set's place: the registry reference of its table and its name there, a view of the
// end of the set's own qualified name (sets live as long as the VM's core, and their names never
// change), so that neither finding nor adding a set copies the name.
struct OverloadKey {
  int table;
  std::string_view name;
  bool operator==(const OverloadKey&) const = default;
};
struct OverloadKeyHash {
  size_t operator()(const OverloadKey& k) const noexcept {
    return std::hash<std::string_view>{}(k.name) ^ (static_cast<size_t>(k.table) * 0x9E3779B97F4A7C15ull);
  }
};

struct Core : CoreHead {
  Core() { overloadSets.reserve(1024); }  // room for the client's bindings from the start
  std::weak_ptr<Core> self;
  std::string warnings;  // a warning being assembled
  size_t used = 0;
  size_t limit = 0;
  int64_t liveRefs = 0;
  std::deque<Overloads> functions;  // never moved once made: the dispatchers and the set keys point at them
  std::vector<std::unique_ptr<ClassInfo>> classes;
  // (table, name) -> its set; lookup only, never walked
  std::unordered_map<OverloadKey, Overloads*, OverloadKeyHash> overloadSets;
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
