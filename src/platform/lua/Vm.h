#pragma once
// The script VM: one Lua 5.4 state, sandboxed, with a memory cap, and the handles that native code
// keeps to script values.
//
// Lua is C code that unwinds with longjmp. The rule of this layer: no lua_error and no memory
// error may cross a C++ frame that owns objects with destructors, and no C++ exception may cross
// a Lua frame. Every native-to-script call goes through lua_pcall with a traceback handler
// (Result carries the text); every bound function runs its C++ body to the end (catching
// exceptions), lets its locals die, and only then raises the script error. The memory cap is
// enforced only while script code runs, never inside a native body, so that pushing a value from
// C++ cannot unwind it.
#include <lua.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace plat::lua {

class Vm;

namespace detail {
struct Core;
struct ClassInfo;
// What inline code needs of the VM's state: the state (null once closed) and whether the memory
// cap applies.
struct CoreHead {
  lua_State* L = nullptr;
  bool enforce = false;
};
// A registry reference, released when the last Handle sharing it dies (and never after the VM
// has been closed).
struct Ref {
  std::shared_ptr<Core> core;
  CoreHead* head = nullptr;
  int ref = LUA_NOREF;
  ~Ref();
};
}  // namespace detail

// A reference to any script value. Empty (nil) by default and after the VM is closed.
class Handle {
 public:
  Handle() = default;
  // The value at idx of L's stack (nil gives an empty handle). L must belong to a Vm.
  static Handle FromStack(lua_State* L, int idx);

  bool IsNil() const;
  int type() const;  // LUA_TNIL, LUA_TTABLE, LUA_TFUNCTION, ...
  bool IsTable() const { return type() == LUA_TTABLE; }
  bool IsFunction() const { return type() == LUA_TFUNCTION; }
  // The state the value lives in; null when empty or closed.
  lua_State* state() const;
  // Pushes the value (nil when empty) onto L.
  void Push(lua_State* L) const;

  // Raw table access (no metamethods); nil when this is not a table.
  Handle Get(std::string_view key) const;
  Handle Get(int64_t index) const;
  template <class V>
  void Set(std::string_view key, const V& value) const;
  template <class V>
  void Set(int64_t index, const V& value) const;
  // Reads the value as T (false and T untouched when it does not convert).
  template <class T>
  bool To(T& out) const;

  // Same script value (raw equality).
  bool operator==(const Handle& o) const;

  // The reference itself (null when empty), for the calling fast path.
  const detail::Ref* ref() const { return ref_.get(); }

 private:
  friend class Vm;
  std::shared_ptr<detail::Ref> ref_;
};

// The outcome of a protected call: success, or the error text (chunk name, line, message and
// traceback). A chunk run also carries the chunk's results.
class Result {
 public:
  Result() = default;
  static Result Failure(std::string error) {
    Result r;
    r.failed_ = true;
    r.error_ = std::move(error);
    return r;
  }
  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  const std::string& error() const { return error_; }
  std::vector<Handle> values;

 private:
  bool failed_ = false;
  std::string error_;
};

// A Result with the converted return value of a call (T{} on failure).
template <class T>
struct ValueResult : Result {
  ValueResult() = default;
  ValueResult(Result r) : Result(std::move(r)) {}
  T value{};
};

struct VmOptions {
  // Bytes the scripts may hold at most (0: no cap). An allocation past it fails as the script
  // error "not enough memory".
  size_t memoryLimit = 0;
};

class Vm {
 public:
  explicit Vm(VmOptions options = {});
  ~Vm();
  Vm(const Vm&) = delete;
  Vm& operator=(const Vm&) = delete;

  // Null once closed.
  lua_State* state() const;
  bool closed() const { return state() == nullptr; }
  // Closes the state: every Handle and Callable reads nil from then on.
  void Close();

  // The global table.
  Handle Global() const;
  Handle NewTable();
  // A private environment: an empty table whose metatable is {__index = the global table}.
  Handle NewEnvironment();

  // Compiles text (precompiled chunks are refused) under chunkName, sets its _ENV to env (the
  // global table when env is nil) and runs it; the Result carries the chunk's results.
  Result Run(std::string_view source, std::string_view chunkName, const Handle& env = {});

  // The periodic step of the collector, a full collection, memory held by scripts in KiB.
  void Tick();
  void FullCollect();
  int64_t MemoryKiB() const;
  size_t MemoryBytes() const;

  // package.preload[name] = open (a module opened when a script first requires name).
  void AddPreload(const std::string& name, lua_CFunction open);
  // Appends one entry to package.searchers.
  void AddSearcher(lua_CFunction searcher);
  void AddSearcher(const Handle& searcher);

  // A script function running f (any C++ callable; its arguments and result are converted as
  // for bound methods).
  template <class F>
  Handle Function(std::string name, F f);

  // The class table of a type registered with ClassBinder under that full name; nil otherwise.
  Handle ResolveType(std::string_view name) const;
  // Publishes the registered types as a global table `globalName`: `T["A.B.C"]` and the dotted
  // path `T.A.B.C` both give the class table of the type registered as "A.B.C"; any other name
  // gives nil.
  void ExposeTypes(const char* globalName);

  // Length of the registry's array part (references in use plus free slots): stays put when
  // references are released.
  int64_t RegistrySize() const;
  // References held by live Handles.
  int64_t LiveReferences() const;

  const std::shared_ptr<detail::Core>& core() const { return core_; }

 private:
  std::shared_ptr<detail::Core> core_;
};

}  // namespace plat::lua

#include "platform/lua/Convert.h"

namespace plat::lua {

template <class V>
void Handle::Set(std::string_view key, const V& value) const {
  lua_State* L = state();
  if (!L) return;
  Push(L);
  if (lua_type(L, -1) == LUA_TTABLE) {
    lua_pushlstring(L, key.data(), key.size());
    Convert<V>::Push(L, value);
    lua_rawset(L, -3);
  }
  lua_pop(L, 1);
}

template <class V>
void Handle::Set(int64_t index, const V& value) const {
  lua_State* L = state();
  if (!L) return;
  Push(L);
  if (lua_type(L, -1) == LUA_TTABLE) {
    Convert<V>::Push(L, value);
    lua_rawseti(L, -2, index);
  }
  lua_pop(L, 1);
}

template <class T>
bool Handle::To(T& out) const {
  lua_State* L = state();
  if (!L) return false;
  Push(L);
  std::string error;
  bool ok = Convert<T>::Get(L, -1, out, error);
  lua_pop(L, 1);
  return ok;
}

template <class F>
Handle Vm::Function(std::string name, F f) {
  lua_State* L = state();
  if (!L) return {};
  detail::PushFunction(L, std::move(name), std::move(f));
  Handle h = Handle::FromStack(L, -1);
  lua_pop(L, 1);
  return h;
}

}  // namespace plat::lua
