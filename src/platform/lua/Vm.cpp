/*
 * Runs Lua scripts in a state with a counting allocator and a reduced library set, and lets C++
 * hold script values through registry references. The constructor creates a shared Core, opens the
 * state on it and prepares the sandbox before a script can run. Run compiles and executes text,
 * turning errors into Result text and returned values into Handles. A non-empty Handle shares
 * ownership of the Core and reads its L pointer, so once Close nulls it, handles read as nil. The
 * enforce flag, raised around compilation and protected calls and then restored, decides when the
 * allocator applies the limit.
 */
#include "platform/lua/Vm.h"

#include <cstdlib>
#include <cstring>

#include "platform/engine/Log.h"
#include "platform/lua/detail/Core.h"
#include "platform/proto/Record.h"

namespace plat::lua {
namespace detail {
namespace {

void* Allocate(void* ud, void* ptr, size_t osize, size_t nsize) {
  Core* c = static_cast<Core*>(ud);
  // For a new block Lua passes a type tag in osize, not a size, so it must not enter the count.
  size_t old = ptr ? osize : 0;
  if (nsize == 0) {
    std::free(ptr);
    c->used -= old;
    return nullptr;
  }
  // Only growth can be refused, because Lua relies on shrinking to succeed. With limit 1000 and
  // used 900, growing a block from 100 to 250 bytes would give 1050 and fails, while growing it to
  // 200 gives exactly 1000 and passes. On null Lua collects garbage and retries before it raises a
  // memory error.
  if (c->enforce && c->limit && nsize > old && c->used - old + nsize > c->limit) return nullptr;
  void* p = std::realloc(ptr, nsize);
  if (!p) return nullptr;
  c->used = c->used - old + nsize;
  return p;
}

// Lua may deliver one warning in several pieces, so they gather in the string behind ud until
// tocont is 0. Texts starting with '@' are Lua's control messages, such as "@on", and are dropped.
void Warn(void* ud, const char* msg, int tocont) {
  auto* pending = static_cast<std::string*>(ud);
  pending->append(msg);
  if (tocont) return;
  if (!pending->empty() && (*pending)[0] != '@') EngineLog::Warning("Lua warning: " + *pending);
  pending->clear();
}

// The standard load, with the mode forced to text: Lua does not verify precompiled chunks.
int TextOnlyLoad(lua_State* L) {
  int n = lua_gettop(L);
  // Makes index 1 a real nil slot, so that it can be copied below; the return count then subtracts
  // 1 instead of 0.
  if (n < 1) lua_settop(L, 1);
  // Upvalue 1 is the standard load captured by OpenSandbox. For load(s, "c", "b", env) the call
  // becomes load(s, "c", "t", env): the caller's mode is ignored.
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_pushvalue(L, 1);
  if (n >= 2) {
    lua_pushvalue(L, 2);
  } else {
    lua_pushnil(L);
  }
  lua_pushliteral(L, "t");
  int args = 3;
  // The environment is passed on only when the caller gave one, since load treats an explicit nil
  // differently from an absent argument: nil would become the chunk's _ENV.
  if (n >= 4) {
    lua_pushvalue(L, 4);
    args = 4;
  }
  lua_call(L, args, LUA_MULTRET);
  return lua_gettop(L) - (n < 1 ? 1 : n);
}

// Opens the libraries that scripts may use; runs in protected mode.
int OpenSandbox(lua_State* L) {
  static const luaL_Reg libs[] = {{LUA_GNAME, luaopen_base},          {LUA_LOADLIBNAME, luaopen_package},
                                  {LUA_COLIBNAME, luaopen_coroutine}, {LUA_TABLIBNAME, luaopen_table},
                                  {LUA_STRLIBNAME, luaopen_string},   {LUA_MATHLIBNAME, luaopen_math},
                                  {LUA_UTF8LIBNAME, luaopen_utf8}};
  for (const auto& lib : libs) {
    // The last argument also sets the library as a global; the copy left on the stack is popped.
    luaL_requiref(L, lib.name, lib.func, 1);
    lua_pop(L, 1);
  }
  lua_pushglobaltable(L);
  // No file access.
  lua_pushnil(L);
  lua_setfield(L, -2, "dofile");
  lua_pushnil(L);
  lua_setfield(L, -2, "loadfile");
  lua_getfield(L, -1, "load");
  lua_pushcclosure(L, &TextOnlyLoad, 1);
  lua_setfield(L, -2, "load");
  // Modules come only from preloads and the searchers the host adds: no C modules, no files.
  lua_getfield(L, -1, LUA_LOADLIBNAME);
  lua_pushnil(L);
  lua_setfield(L, -2, "loadlib");
  lua_pushnil(L);
  lua_setfield(L, -2, "searchpath");
  lua_pushliteral(L, "");
  lua_setfield(L, -2, "path");
  lua_pushliteral(L, "");
  lua_setfield(L, -2, "cpath");
  lua_getfield(L, -1, "searchers");
  lua_Integer n = static_cast<lua_Integer>(lua_rawlen(L, -1));
  // Clears from the end down to 2, so the list never has a hole and entry 1, the preload searcher,
  // stays. Its length is then 1, and AddSearcher appends from 2 on.
  for (lua_Integer i = n; i >= 2; --i) {
    lua_pushnil(L);
    lua_rawseti(L, -2, i);
  }
  lua_pop(L, 3);
  Core* core = CoreOf(L);
  OpenObjects(L, *core);
  OpenRecords(L, *core);
  return 0;
}

// Copies the text before popping, since Lua may collect the string once it leaves the stack. The
// explicit length keeps embedded zero bytes.
std::string PopMessage(lua_State* L) {
  size_t n = 0;
  const char* s = lua_tolstring(L, -1, &n);
  std::string msg = s ? std::string(s, n) : std::string("(error object is not a string)");
  lua_pop(L, 1);
  return msg;
}

}  // namespace

Ref::~Ref() {
  // A null L means the registry is gone or going, so neither the slot nor the counter is touched.
  if (core && core->L && ref != LUA_NOREF && ref != LUA_REFNIL) {
    luaL_unref(core->L, LUA_REGISTRYINDEX, ref);
    --core->liveRefs;
  }
}

// Message handler for lua_pcall: it runs before the failed call's stack unwinds, which is why the
// trace can still be taken. A non-string error object is described by its __tostring result, or
// else by its type name.
int Traceback(lua_State* L) {
  const char* msg = lua_tostring(L, 1);
  if (!msg) {
    if (luaL_callmeta(L, 1, "__tostring") && lua_type(L, -1) == LUA_TSTRING) {
      msg = lua_tostring(L, -1);
    } else {
      msg = lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
    }
  }
  luaL_traceback(L, L, msg, 1);
  return 1;
}

int ProtectedCall(lua_State* L, int nargs, int nresults, int handler) {
  Core* c = CoreOf(L);
  // Calls nest (script, native body, script again), so the earlier value is restored rather than
  // cleared. lua_pcall returns on errors too, so the restore is reached either way.
  bool prev = c->enforce;
  c->enforce = true;
  int status = lua_pcall(L, nargs, nresults, handler);
  c->enforce = prev;
  return status;
}

std::string PopChunkError(lua_State* L, int status, std::string_view chunk) {
  std::string msg = PopMessage(L);
  if (status == LUA_ERRMEM && msg.empty()) msg = "not enough memory";
  // Adds the chunk name only where it is missing: for chunk "ui", "ui:3: bad" stays as it is and
  // "not enough memory" becomes "ui: not enough memory".
  if (!msg.starts_with(chunk)) msg = std::string(chunk) + ": " + msg;
  return msg;
}

std::string PopCallError(lua_State* L, int status, const Handle& fn) {
  std::string msg = PopMessage(L);
  if (status == LUA_ERRMEM || status == LUA_ERRERR) {
    // These carry no position: name the function's chunk.
    fn.Push(L);
    lua_Debug ar;
    if (lua_type(L, -1) == LUA_TFUNCTION && lua_getinfo(L, ">S", &ar)) {
      msg = std::string(ar.short_src) + ":" + std::to_string(ar.linedefined) + ": " + msg;
    } else {
      lua_pop(L, 1);
    }
  }
  return msg;
}

// Pushes exactly one string. Level 0 is the running function itself, so the search starts at its
// caller; C functions have no current line (-1) and are passed over, up to level 7.
void PushWhere(lua_State* L) {
  lua_Debug ar;
  for (int level = 1; level < 8 && lua_getstack(L, level, &ar); ++level) {
    lua_getinfo(L, "Sl", &ar);
    if (ar.currentline > 0) {
      lua_pushfstring(L, "%s:%d: ", ar.short_src, ar.currentline);
      return;
    }
  }
  lua_pushliteral(L, "");
}

bool Room(lua_State* L, int n) { return lua_checkstack(L, n) != 0; }

std::string KindName(lua_State* L, int idx) {
  if (Box* b = ToBox(L, idx)) {
    if (b->record) return b->record->TypeName();
    return b->cls ? ClassName(b->cls) : std::string("object");
  }
  return luaL_typename(L, idx);
}

std::string TypeError(lua_State* L, int idx, const char* expected) {
  return std::string(expected) + " expected, got " + KindName(L, idx);
}

// Strings are refused even when they look numeric. Floats pass only when they hold a whole number:
// 3.0 gives 3, while 3.5, NaN and 1e300 fail. On failure out keeps its old value.
bool ToInteger(lua_State* L, int idx, int64_t lo, int64_t hi, int64_t& out, std::string& error) {
  if (lua_type(L, idx) != LUA_TNUMBER) {
    error = TypeError(L, idx, "number");
    return false;
  }
  if (lua_isinteger(L, idx)) {
    lua_Integer v = lua_tointeger(L, idx);
    if (v < lo || v > hi) {
      error = "integer " + std::to_string(v) + " out of range [" + std::to_string(lo) + ", " + std::to_string(hi) + "]";
      return false;
    }
    out = v;
    return true;
  }
  lua_Number d = lua_tonumber(L, idx);
  lua_Integer v = 0;
  // The range test inside lua_numbertointeger comes before its cast, because casting a float
  // outside the integer range is undefined in C++.
  if (!lua_numbertointeger(std::floor(d), &v) || std::floor(d) != d) {
    error = "number has no integer representation";
    return false;
  }
  if (v < lo || v > hi) {
    error = "integer " + std::to_string(v) + " out of range [" + std::to_string(lo) + ", " + std::to_string(hi) + "]";
    return false;
  }
  out = v;
  return true;
}

// Positions count from 1 and include self for methods, so there position 3 is reported as argument
// #2, matching what the script author wrote after the colon.
std::string ArgumentError(const Overloads& set, int position, const std::string& message) {
  if (set.method && position == 1) return "bad self for '" + set.name + "' (" + message + ")";
  if (set.method) --position;
  return "bad argument #" + std::to_string(position) + " to '" + set.name + "' (" + message + ")";
}

}  // namespace detail

// ---- Handle ----

Handle Handle::FromStack(lua_State* L, int idx) {
  Handle h;
  if (lua_isnoneornil(L, idx)) return h;
  detail::Core* core = detail::CoreOf(L);
  // luaL_ref pops what it stores, so it gets a copy and the caller's stack stays as it was.
  lua_pushvalue(L, idx);
  auto ref = std::make_shared<detail::Ref>();
  ref->ref = luaL_ref(L, LUA_REGISTRYINDEX);
  ++core->liveRefs;
  // Handles share the core, which outlives the Vm while they live.
  ref->core = core->self.lock();
  ref->head = core;
  h.ref_ = std::move(ref);
  return h;
}

bool Handle::IsNil() const { return state() == nullptr; }

lua_State* Handle::state() const { return ref_ && ref_->core ? ref_->core->L : nullptr; }

int Handle::type() const {
  lua_State* L = state();
  if (!L) return LUA_TNIL;
  lua_rawgeti(L, LUA_REGISTRYINDEX, ref_->ref);
  int t = lua_type(L, -1);
  lua_pop(L, 1);
  return t;
}

// Pushes one value on every path, so callers can pop one without checking. Ownership is tested by
// comparing cores, not lua_State pointers.
void Handle::Push(lua_State* L) const {
  lua_State* own = state();
  // A value of another VM (or of a closed one) is nil here.
  if (!own || static_cast<detail::CoreHead*>(detail::CoreOf(L)) != ref_->head) {
    lua_pushnil(L);
    return;
  }
  lua_rawgeti(L, LUA_REGISTRYINDEX, ref_->ref);
}

Handle Handle::Get(std::string_view key) const {
  lua_State* L = state();
  if (!L) return {};
  Push(L);
  Handle out;
  if (lua_type(L, -1) == LUA_TTABLE) {
    lua_pushlstring(L, key.data(), key.size());
    // Replaces the key with the value found, so one pop removes the value and the last one the
    // table. The new handle keeps the value alive after that.
    lua_rawget(L, -2);
    out = FromStack(L, -1);
    lua_pop(L, 1);
  }
  lua_pop(L, 1);
  return out;
}

Handle Handle::Get(int64_t index) const {
  lua_State* L = state();
  if (!L) return {};
  Push(L);
  Handle out;
  if (lua_type(L, -1) == LUA_TTABLE) {
    lua_rawgeti(L, -1, index);
    out = FromStack(L, -1);
    lua_pop(L, 1);
  }
  lua_pop(L, 1);
  return out;
}

// Two empty or closed handles are equal. Otherwise the values themselves are compared, so handles
// made separately for the same table match although their registry slots differ.
bool Handle::operator==(const Handle& o) const {
  lua_State* L = state();
  lua_State* L2 = o.state();
  if (!L || !L2) return !L && !L2;
  if (L != L2) return false;
  Push(L);
  o.Push(L);
  bool eq = lua_rawequal(L, -1, -2) != 0;
  lua_pop(L, 2);
  return eq;
}

void Convert<Handle>::Push(lua_State* L, const Handle& v) { v.Push(L); }
bool Convert<Handle>::Get(lua_State* L, int idx, Handle& out, std::string&) {
  out = Handle::FromStack(L, idx);
  return true;
}

// ---- Vm ----

Vm::Vm(VmOptions options) : core_(std::make_shared<detail::Core>()) {
  core_->limit = options.memoryLimit;
  // Must be set before any handle is made, because FromStack locks self to get its owning pointer.
  core_->self = core_;
  // Lua keeps this raw pointer for every allocation and free, so the Core has to outlive
  // lua_close.
  lua_State* L = lua_newstate(&detail::Allocate, core_.get());
  if (!L) {
    EngineLog::Error("Lua: the state could not be created");
    return;
  }
  core_->L = L;
  lua_setwarnf(L, &detail::Warn, &core_->warnings);
  lua_pushcfunction(L, &detail::OpenSandbox);
  if (lua_pcall(L, 0, 0, 0) != LUA_OK) {
    EngineLog::Error("Lua: opening the libraries failed: " + std::string(lua_tostring(L, -1)));
    lua_close(L);
    core_->L = nullptr;
  }
}

Vm::~Vm() { Close(); }

lua_State* Vm::state() const { return core_->L; }

void Vm::Close() {
  lua_State* L = core_->L;
  if (!L) return;
  // Handles dying in the finalizers of the closing state leave the registry alone.
  core_->L = nullptr;
  lua_close(L);
  // Handles that outlive the state skip their own decrement, so the count is reset here.
  core_->liveRefs = 0;
}

Handle Vm::Global() const {
  lua_State* L = state();
  if (!L) return {};
  lua_pushglobaltable(L);
  Handle h = Handle::FromStack(L, -1);
  lua_pop(L, 1);
  return h;
}

Handle Vm::NewTable() {
  lua_State* L = state();
  if (!L) return {};
  lua_newtable(L);
  Handle h = Handle::FromStack(L, -1);
  lua_pop(L, 1);
  return h;
}

// Reads of missing names fall through to the globals, while plain assignments stay in the new
// table: x = 1 in such a chunk leaves the global x alone.
Handle Vm::NewEnvironment() {
  lua_State* L = state();
  if (!L) return {};
  lua_newtable(L);
  lua_createtable(L, 0, 1);
  lua_pushglobaltable(L);
  lua_setfield(L, -2, "__index");
  lua_setmetatable(L, -2);
  Handle h = Handle::FromStack(L, -1);
  lua_pop(L, 1);
  return h;
}

Result Vm::Run(std::string_view source, std::string_view chunkName, const Handle& env) {
  lua_State* L = state();
  if (!L) return Result::Failure(std::string(chunkName) + ": the script VM is closed");
  if (!detail::Room(L, 4)) return Result::Failure(std::string(chunkName) + ": stack overflow");
  int top = lua_gettop(L);
  lua_pushcfunction(L, &detail::Traceback);
  // The leading "=" makes Lua show the name as it is in messages, instead of wrapping it as
  // [string "..."].
  std::string name = "=" + std::string(chunkName);
  bool prev = core_->enforce;
  core_->enforce = true;
  int status = luaL_loadbufferx(L, source.data(), source.size(), name.c_str(), "t");
  core_->enforce = prev;
  if (status != LUA_OK) {
    Result r = Result::Failure(detail::PopChunkError(L, status, chunkName));
    lua_settop(L, top);
    return r;
  }
  if (!env.IsNil()) {
    env.Push(L);
    // The first upvalue of a loaded chunk is its _ENV; the call also pops the pushed environment.
    lua_setupvalue(L, -2, 1);
  }
  status = detail::ProtectedCall(L, 0, LUA_MULTRET, top + 1);
  if (status != LUA_OK) {
    Result r = Result::Failure(detail::PopChunkError(L, status, chunkName));
    lua_settop(L, top);
    return r;
  }
  Result r;
  int n = lua_gettop(L);
  // The traceback handler sits at top + 1 and the results replace the function from top + 2. With
  // top 0 and two results, they are at 2 and 3. Handles must be taken before the stack is cut
  // back; a nil result keeps its place as an empty handle.
  for (int i = top + 2; i <= n; ++i) r.values.push_back(Handle::FromStack(L, i));
  lua_settop(L, top);
  return r;
}

void Vm::Tick() {
  if (lua_State* L = state()) lua_gc(L, LUA_GCSTEP, 0);
}

void Vm::FullCollect() {
  if (lua_State* L = state()) lua_gc(L, LUA_GCCOLLECT);
}

int64_t Vm::MemoryKiB() const {
  lua_State* L = state();
  return L ? lua_gc(L, LUA_GCCOUNT) : 0;
}

size_t Vm::MemoryBytes() const { return state() ? core_->used : 0; }

void Vm::AddPreload(const std::string& name, lua_CFunction open) {
  lua_State* L = state();
  if (!L) return;
  // Goes through the registry, so it still works if a script has replaced the global package
  // table.
  luaL_getsubtable(L, LUA_REGISTRYINDEX, LUA_PRELOAD_TABLE);
  lua_pushcfunction(L, open);
  lua_setfield(L, -2, name.c_str());
  lua_pop(L, 1);
}

void Vm::AddSearcher(lua_CFunction searcher) {
  lua_State* L = state();
  if (!L) return;
  lua_pushcfunction(L, searcher);
  AddSearcher(Handle::FromStack(L, -1));
  lua_pop(L, 1);
}

void Vm::AddSearcher(const Handle& searcher) {
  lua_State* L = state();
  if (!L || searcher.IsNil()) return;
  lua_getfield(L, LUA_REGISTRYINDEX, LUA_LOADED_TABLE);
  lua_getfield(L, -1, LUA_LOADLIBNAME);
  if (lua_type(L, -1) == LUA_TTABLE) {
    lua_getfield(L, -1, "searchers");
    if (lua_type(L, -1) == LUA_TTABLE) {
      searcher.Push(L);
      // With the searcher on top, the list is at -2, and length + 1 puts it after the existing
      // ones, which require tries first. A handle of another VM is pushed as nil, which leaves the
      // list unchanged.
      lua_rawseti(L, -2, static_cast<lua_Integer>(lua_rawlen(L, -2)) + 1);
    }
    lua_pop(L, 1);
  }
  lua_pop(L, 2);
}

int64_t Vm::RegistrySize() const {
  lua_State* L = state();
  return L ? static_cast<int64_t>(lua_rawlen(L, LUA_REGISTRYINDEX)) : 0;
}

int64_t Vm::LiveReferences() const { return state() ? core_->liveRefs : 0; }

}  // namespace plat::lua
