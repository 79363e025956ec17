// Object userdata (engine objects over LiveRef, shared objects), class tables, the dispatcher of
// bound functions, plat::Value conversions and the type resolver.
#include <algorithm>
#include <new>

#include "platform/lua/ClassBinder.h"
#include "platform/lua/Vm.h"
#include "platform/lua/detail/Core.h"
#include "platform/proto/Record.h"

namespace plat::lua {
namespace detail {
namespace {

// The destructor drops the reference the box holds. The cleared magic makes ToBox return null for
// this userdata from then on, so a second finalizer run finds no box to destroy.
int BoxGc(lua_State* L) {
  if (Box* b = ToBox(L, 1)) {
    b->~Box();
    b->magic = 0;
  }
  return 0;
}

// The address two boxes are compared by. For an engine box it is the live pointer, which becomes
// null on destruction, so two boxes of destroyed engine objects compare equal.
const void* Identity(const Box* b) {
  if (b->isEngine) return b->engine.get();
  return b->record ? static_cast<const void*>(b->record) : b->shared.get();
}

// Needed because PushEngine and PushShared make a new userdata on each push, so one object can sit
// in several boxes. Table lookups don't use __eq: two boxes of one object are two different keys.
int BoxEq(lua_State* L) {
  Box* a = ToBox(L, 1);
  Box* b = ToBox(L, 2);
  lua_pushboolean(L, a && b && a->isEngine == b->isEngine && Identity(a) == Identity(b));
  return 1;
}

// Class Door with an object named d1 gives "Door: d1", after destruction "Door (destroyed)"; a
// shared object gives its class name alone. Returns 0 with nothing pushed when the argument is no
// box.
int BoxToStringBody(lua_State* L) {
  Box* b = ToBox(L, 1);
  if (!b) return 0;
  std::string text = b->cls ? b->cls->name : std::string("object");
  if (b->isEngine) {
    EngineObject* o = b->engine.get();
    text += o ? ": " + o->name() : std::string(" (destroyed)");
  }
  lua_pushlstring(L, text.data(), text.size());
  return 1;
}

int BoxToString(lua_State* L) {
  int r;
  {
    NativeScope scope(CoreOf(L));
    r = BoxToStringBody(L);
  }
  if (r == 0) lua_pushliteral(L, "object");
  return 1;
}

// True for nil and for a destroyed engine object.
int IsNullFn(lua_State* L) {
  if (lua_isnoneornil(L, 1)) {
    lua_pushboolean(L, 1);
    return 1;
  }
  Box* b = ToBox(L, 1);
  lua_pushboolean(L, b && b->isEngine && !b->engine.get());
  return 1;
}

int EngineName(lua_State* L) {
  Box* b = ToBox(L, 1);
  EngineObject* o = b && b->isEngine ? b->engine.get() : nullptr;
  if (!o) return luaL_error(L, "attempt to use a destroyed object");
  const std::string& n = o->name();
  lua_pushlstring(L, n.data(), n.size());
  return 1;
}

// __index of objects: upvalue 1 the methods, 2 the getters.
int ObjectIndex(lua_State* L) {
  // lua_rawget replaces the key with the value, so a copy is looked up and the original stays for
  // the getters. Methods come first and hide a getter of the same name; an unknown name reads as
  // nil.
  lua_pushvalue(L, 2);
  if (lua_rawget(L, lua_upvalueindex(1)) != LUA_TNIL) return 1;
  lua_pop(L, 1);
  lua_pushvalue(L, 2);
  if (lua_rawget(L, lua_upvalueindex(2)) != LUA_TNIL) {
    lua_pushvalue(L, 1);
    lua_call(L, 1, 1);
    return 1;
  }
  return 0;
}

// __newindex of objects: upvalue 1 the setters, 2 the class name.
int ObjectNewIndex(lua_State* L) {
  lua_pushvalue(L, 2);
  if (lua_rawget(L, lua_upvalueindex(1)) != LUA_TNIL) {
    lua_pushvalue(L, 1);
    lua_pushvalue(L, 3);
    lua_call(L, 2, 0);
    return 0;
  }
  // Unlike a read, a write to an unknown name is an error. A key that isn't a string is shown by
  // its type name, since lua_tostring gives NULL for a table or a boolean.
  return luaL_error(L, "%s has no writable property '%s'", lua_tostring(L, lua_upvalueindex(2)),
                    lua_type(L, 2) == LUA_TSTRING ? lua_tostring(L, 2) : luaL_typename(L, 2));
}

int NewRef(lua_State* L) { return luaL_ref(L, LUA_REGISTRYINDEX); }

// Chooses an overload for the arguments on the stack and runs it. Returns the number of results,
// or -1 with the finished message on top, which Dispatch raises.
int DispatchBody(lua_State* L, Overloads* o) noexcept {
  int n = lua_gettop(L);
  std::string error;
  // Room for the body's own calls into scripts (Callable counts on LUA_MINSTACK free slots).
  if (!lua_checkstack(L, LUA_MINSTACK)) {
    lua_settop(L, 0);
    lua_pushliteral(L, "stack overflow");
    return -1;
  }
  NativeFunction* pick = nullptr;
  int same = 0;
  // Selects by argument count first. A sole match is called without asking Accepts, so wrong
  // argument types are left to Invoke; among several, the first in list order that accepts the
  // arguments wins.
  for (auto& f : o->functions) {
    if (f->Arity() != n) continue;
    ++same;
    if (!pick) pick = f.get();
  }
  if (same > 1) {
    pick = nullptr;
    for (auto& f : o->functions) {
      if (f->Arity() == n && f->Accepts(L, 1)) {
        pick = f.get();
        break;
      }
    }
  }
  // Arity and n count the object of a method call, but messages must not: Arity 3 called with the
  // object and one argument (n = 2) reads "takes 2 argument(s), got 1".
  int shift = o->method ? 1 : 0;
  if (!pick && same > 1) {
    error = "no overload of '" + o->name + "' takes (";
    for (int i = 1 + shift; i <= n; ++i) error += (i > 1 + shift ? ", " : "") + KindName(L, i);
    error += ")";
  } else if (!pick) {
    std::string counts;
    for (auto& f : o->functions) counts += (counts.empty() ? "" : " or ") + std::to_string(f->Arity() - shift);
    if (o->method && n == 0) {
      error = "'" + o->name + "' is a method: call it with ':'";
    } else {
      error = "'" + o->name + "' takes " + counts + " argument(s), got " + std::to_string(n - shift);
    }
  } else {
    // A C++ exception must not cross Lua's frames and would end the process at this noexcept
    // function, so it becomes message text.
    try {
      int r = pick->Invoke(L, 1, *o, error);
      if (r >= 0) return r;
    } catch (const std::exception& e) {
      error = "'" + o->name + "' failed: " + e.what();
    } catch (...) {
      error = "'" + o->name + "' failed: unknown exception";
    }
  }
  PushWhere(L);
  lua_pushlstring(L, error.data(), error.size());
  lua_concat(L, 2);
  return -1;
}

// Every bound function: the C++ body runs to its end with the memory cap set aside; the error, if
// any, is raised only after every C++ local has died.
int Dispatch(lua_State* L) {
  auto* o = static_cast<Overloads*>(lua_touserdata(L, lua_upvalueindex(1)));
  int r;
  {
    NativeScope scope(CoreOf(L));
    r = DispatchBody(L, o);
  }
  if (r < 0) return lua_error(L);
  return r;
}

// The type resolver: upvalue 1 the dotted prefix ("" at the top).
int TypeIndexBody(lua_State* L) {
  if (lua_type(L, 2) != LUA_TSTRING) return 0;
  Core* core = CoreOf(L);
  size_t plen = 0, klen = 0;
  const char* p = lua_tolstring(L, lua_upvalueindex(1), &plen);
  const char* k = lua_tolstring(L, 2, &klen);
  // Prefix Game and key Door give Game.Door. A class of exactly that name is preferred to a
  // namespace.
  std::string full = plen ? std::string(p, plen) + "." + std::string(k, klen) : std::string(k, klen);
  auto it = core->byName.find(full);
  if (it != core->byName.end()) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, it->second->classTable);
    return 1;
  }
  std::string prefix = full + ".";
  // The names are ordered, so the first one not below "Game." starts with it if a class lies under
  // Game. If none does, the result is nil and isn't stored, so a class bound later can still be
  // found.
  auto next = core->byName.lower_bound(prefix);
  if (next == core->byName.end() || next->first.compare(0, prefix.size(), prefix) != 0) return 0;
  // A namespace: a table resolving the names below it, kept so that it stays the same table.
  lua_newtable(L);
  lua_createtable(L, 0, 1);
  lua_pushlstring(L, full.data(), full.size());
  lua_pushcclosure(L, &TypeIndex, 1);
  lua_setfield(L, -2, "__index");
  lua_setmetatable(L, -2);
  lua_pushvalue(L, 2);
  lua_pushvalue(L, -2);
  lua_rawset(L, 1);
  return 1;
}

}  // namespace

int TypeIndex(lua_State* L) {
  int r;
  {
    NativeScope scope(CoreOf(L));
    r = TypeIndexBody(L);
  }
  return r;
}

// The size is compared before the magic is read, so a smaller foreign userdata isn't read past its
// end; the magic then tells a box from another block of the same size.
Box* ToBox(lua_State* L, int idx) {
  if (lua_type(L, idx) != LUA_TUSERDATA || lua_rawlen(L, idx) != sizeof(Box)) return nullptr;
  auto* b = static_cast<Box*>(lua_touserdata(L, idx));
  return b->magic == kBoxMagic ? b : nullptr;
}

const std::type_info& ClassType(const ClassInfo* cls) { return *cls->type; }
const std::string& ClassName(const ClassInfo* cls) { return cls->name; }

const ClassInfo* FindClass(lua_State* L, const std::type_info& type) {
  Core* core = CoreOf(L);
  auto it = core->byType.find(std::type_index(type));
  return it == core->byType.end() ? nullptr : it->second;
}

Box* NewBox(lua_State* L, const ClassInfo* cls, int userValues) {
  void* mem = lua_newuserdatauv(L, sizeof(Box), userValues);
  // The box is constructed before it gets its metatable: once __gc is attached, BoxGc may run on
  // it and must find a complete Box.
  Box* b = new (mem) Box();
  b->cls = cls;
  lua_rawgeti(L, LUA_REGISTRYINDEX, cls->metatable);
  lua_setmetatable(L, -2);
  return b;
}

Box* NewBox(lua_State* L, const ClassInfo* cls) { return NewBox(L, cls, 0); }

void PushEngine(lua_State* L, EngineObject* obj, const std::type_info& staticType) {
  if (!obj || !obj->alive()) {
    lua_pushnil(L);
    return;
  }
  // The dynamic type comes first, so a base pointer still gets the methods of its real class; then
  // the declared type, then EngineObject. typeid reads the object, hence the null and alive checks
  // before it.
  const ClassInfo* cls = FindClass(L, typeid(*obj));
  if (!cls) cls = FindClass(L, staticType);
  if (!cls || !cls->engine) cls = CoreOf(L)->engineObject;
  Box* b = NewBox(L, cls);
  b->isEngine = true;
  b->engine = LiveRef<EngineObject>(obj);
}

// boxed points to the same object as a Boxed and may be null. ToValueAt needs it to turn the box
// back into a Value; without it, the script value is kept by handle.
void PushShared(lua_State* L, std::shared_ptr<void> obj, Boxed* boxed, const ClassInfo* cls) {
  if (!obj) {
    lua_pushnil(L);
    return;
  }
  if (!cls) cls = CoreOf(L)->object;
  Box* b = NewBox(L, cls);
  b->shared = std::move(obj);
  b->boxed = boxed;
}

void PushBoxed(lua_State* L, const std::shared_ptr<Boxed>& obj) {
  if (!obj) {
    lua_pushnil(L);
    return;
  }
  // A script value that ToValueAt wrapped in a HandleValue comes back as itself, not as a box.
  if (auto* h = dynamic_cast<HandleValue*>(obj.get())) {
    h->handle.Push(L);
    return;
  }
  if (auto r = std::dynamic_pointer_cast<proto::Record>(obj)) {
    PushRecord(L, std::move(r));
    return;
  }
  Boxed& ref = *obj;
  PushShared(L, obj, obj.get(), FindClass(L, typeid(ref)));
}

void PushValue(lua_State* L, const Value& v) {
  switch (v.kind()) {
    case Value::Kind::Null:
      lua_pushnil(L);
      return;
    case Value::Kind::Bool:
      lua_pushboolean(L, v.AsBool());
      return;
    case Value::Kind::Int32:
    case Value::Kind::Int64:
    case Value::Kind::Enum:
      lua_pushinteger(L, v.ToInt64());
      return;
    case Value::Kind::Float:
      lua_pushnumber(L, v.AsFloat());
      return;
    case Value::Kind::Double:
      lua_pushnumber(L, v.AsDouble());
      return;
    case Value::Kind::Text:
      Convert<std::string>::Push(L, v.AsText());
      return;
    case Value::Kind::Bytes:
      Convert<Bytes>::Push(L, v.AsBytes());
      return;
    case Value::Kind::EngineRef:
      PushEngine(L, v.AsEngine<EngineObject>(), typeid(EngineObject));
      return;
    case Value::Kind::Object:
      PushBoxed(L, v.AsObject());
      return;
    case Value::Kind::Array: {
      const ValueArray& a = v.AsArray();
      if (!Room(L, 4)) {
        lua_pushnil(L);
        return;
      }
      lua_createtable(L, static_cast<int>(a.size()), 0);
      lua_Integer i = 0;
      // A Null element is stored as nil, so the script finds nothing at its index.
      for (const Value& e : a) {
        PushValue(L, e);
        lua_rawseti(L, -2, ++i);
      }
      return;
    }
  }
  lua_pushnil(L);
}

namespace {

// A table without a metatable whose keys are exactly 1..n.
bool IsSequence(lua_State* L, int idx) {
  if (lua_getmetatable(L, idx)) {
    lua_pop(L, 1);
    return false;
  }
  // Keys are distinct, so n integer keys within 1..n leave no gap: {10, 20, 30} gives n = 3 and
  // count = 3, while {10, x = 1} fails at x. An empty table passes with 0 == 0. idx must be
  // absolute, as the loop pushes onto the stack.
  lua_Unsigned n = lua_rawlen(L, idx);
  lua_Unsigned count = 0;
  lua_pushnil(L);
  while (lua_next(L, idx)) {
    lua_pop(L, 1);
    lua_Integer k = 0;
    if (!lua_isinteger(L, -1) || (k = lua_tointeger(L, -1)) < 1 || static_cast<lua_Unsigned>(k) > n) {
      lua_pop(L, 1);
      return false;
    }
    ++count;
  }
  return count == n;
}

// Returns false with error set when nesting is too deep or the stack runs out. Values with no
// direct form, such as functions or tables with other keys, end in the HandleValue at the bottom.
bool ToValueAt(lua_State* L, int idx, Value& out, std::string& error, int depth) {
  idx = lua_absindex(L, idx);
  switch (lua_type(L, idx)) {
    case LUA_TNONE:
    case LUA_TNIL:
      out = Value();
      return true;
    case LUA_TBOOLEAN:
      out = Value(lua_toboolean(L, idx) != 0);
      return true;
    case LUA_TNUMBER:
      if (lua_isinteger(L, idx)) {
        lua_Integer v = lua_tointeger(L, idx);
        // 2147483647 becomes an int32_t, 2147483648 an int64_t. A float such as 3.0 stays a
        // double, since lua_isinteger asks for the subtype, not the value.
        if (v >= INT32_MIN && v <= INT32_MAX) {
          out = Value(static_cast<int32_t>(v));
        } else {
          out = Value(static_cast<int64_t>(v));
        }
      } else {
        out = Value(static_cast<double>(lua_tonumber(L, idx)));
      }
      return true;
    case LUA_TSTRING: {
      size_t n = 0;
      const char* s = lua_tolstring(L, idx, &n);
      out = Value(std::string(s, n));
      return true;
    }
    case LUA_TUSERDATA:
      if (Box* b = ToBox(L, idx)) {
        if (b->isEngine) {
          out = Value(b->engine);
          return true;
        }
        if (b->boxed) {
          // Shares ownership with b->shared while pointing at the Boxed, so the Value keeps the
          // object alive after the box is collected.
          out = Value(std::shared_ptr<Boxed>(b->shared, b->boxed));
          return true;
        }
      }
      break;
    case LUA_TTABLE:
      if (IsSequence(L, idx)) {
        // Also ends the recursion for a table that contains itself, such as t[1] = t.
        if (depth > 64) {
          error = "value nested too deeply";
          return false;
        }
        if (!Room(L, 4)) {
          error = "stack overflow";
          return false;
        }
        lua_Unsigned n = lua_rawlen(L, idx);
        ValueArray a;
        a.reserve(n);
        for (lua_Unsigned i = 1; i <= n; ++i) {
          lua_rawgeti(L, idx, static_cast<lua_Integer>(i));
          Value e;
          bool ok = ToValueAt(L, -1, e, error, depth + 1);
          lua_pop(L, 1);
          if (!ok) return false;
          a.push_back(std::move(e));
        }
        out = Value(std::move(a));
        return true;
      }
      break;
    default:
      break;
  }
  out = Value(std::shared_ptr<Boxed>(std::make_shared<HandleValue>(Handle::FromStack(L, idx))));
  return true;
}

}  // namespace

bool ToValue(lua_State* L, int idx, Value& out, std::string& error) { return ToValueAt(L, idx, out, error, 0); }

Overloads* NewOverloads(lua_State* L, std::string name) {
  Core* core = CoreOf(L);
  // Dispatcher closures and overloadSets store this address, so core->functions must keep its
  // elements in place while it grows.
  Overloads& o = core->functions.emplace_back();
  o.name = std::move(name);
  return &o;
}

void PushDispatcher(lua_State* L, Overloads* o) {
  lua_pushlightuserdata(L, o);
  lua_pushcclosure(L, &Dispatch, 1);
}

ClassInfo* EnsureClass(lua_State* L, const std::string& name, const std::type_info& type, bool engine) {
  Core* core = CoreOf(L);
  auto it = core->byType.find(std::type_index(type));
  // A type is bound once: a later call with another name or engine flag gets the first class
  // unchanged.
  if (it != core->byType.end()) return it->second;
  auto info = std::make_unique<ClassInfo>();
  ClassInfo* cls = info.get();
  cls->name = name;
  cls->type = &type;
  cls->engine = engine;
  lua_newtable(L);
  if (engine) {
    lua_pushcfunction(L, &IsNullFn);
    lua_setfield(L, -2, "IsNull");
  }
  cls->methods = NewRef(L);
  lua_newtable(L);
  if (engine) {
    lua_pushcfunction(L, &EngineName);
    lua_setfield(L, -2, "name");
  }
  cls->getters = NewRef(L);
  lua_newtable(L);
  cls->setters = NewRef(L);
  lua_newtable(L);
  cls->classTable = NewRef(L);

  lua_createtable(L, 0, 6);
  // The closures hold the same tables the references name, so entries added later show up on
  // objects that already exist.
  lua_rawgeti(L, LUA_REGISTRYINDEX, cls->methods);
  lua_rawgeti(L, LUA_REGISTRYINDEX, cls->getters);
  lua_pushcclosure(L, &ObjectIndex, 2);
  lua_setfield(L, -2, "__index");
  lua_rawgeti(L, LUA_REGISTRYINDEX, cls->setters);
  lua_pushlstring(L, name.data(), name.size());
  lua_pushcclosure(L, &ObjectNewIndex, 2);
  lua_setfield(L, -2, "__newindex");
  lua_pushcfunction(L, &BoxGc);
  lua_setfield(L, -2, "__gc");
  lua_pushcfunction(L, &BoxEq);
  lua_setfield(L, -2, "__eq");
  lua_pushcfunction(L, &BoxToString);
  lua_setfield(L, -2, "__tostring");
  lua_pushlstring(L, name.data(), name.size());
  lua_setfield(L, -2, "__name");
  lua_pushliteral(L, "locked");
  lua_setfield(L, -2, "__metatable");
  cls->metatable = NewRef(L);

  core->byType[std::type_index(type)] = cls;
  core->byName[name] = cls;
  core->classes.push_back(std::move(info));
  return cls;
}

void AddEntry(lua_State* L, int table, const char* name, Overloads* o) {
  lua_rawgeti(L, LUA_REGISTRYINDEX, table);
  PushDispatcher(L, o);
  lua_setfield(L, -2, name);
  lua_pop(L, 1);
}

int MethodTable(const ClassInfo* cls) { return cls->methods; }
int GetterTable(const ClassInfo* cls) { return cls->getters; }
int SetterTable(const ClassInfo* cls) { return cls->setters; }
int ClassTableRef(const ClassInfo* cls) { return cls->classTable; }

Overloads* OverloadsIn(lua_State* L, int table, const std::string& className, const char* name, bool method) {
  Core* core = CoreOf(L);
  const std::string_view bare(name);
  // table is a registry reference, so one name can have separate sets as method, getter and
  // setter. The method flag counts when the set is created, not on later calls.
  auto it = core->overloadSets.find(OverloadKey{table, bare});
  if (it != core->overloadSets.end()) return it->second;
  std::string qualified;
  qualified.reserve(className.size() + 1 + bare.size());
  qualified.append(className).append(1, '.').append(bare);
  Overloads* o = NewOverloads(L, std::move(qualified));
  o->method = method;
  // The key views the tail of o->name, not the caller's string: for Door and Open the name is
  // Door.Open and substr(5) gives Open. o->name must not change from here on.
  core->overloadSets.emplace(OverloadKey{table, std::string_view(o->name).substr(className.size() + 1)}, o);
  AddEntry(L, table, name, o);
  return o;
}

void CopyEntries(lua_State* L, int from, int to) {
  lua_rawgeti(L, LUA_REGISTRYINDEX, to);
  lua_rawgeti(L, LUA_REGISTRYINDEX, from);
  lua_pushnil(L);
  while (lua_next(L, -2)) {
    lua_pushvalue(L, -2);
    // The stack is now to, from, key, value, key copy, which puts to at -5. An entry already in to
    // is kept, so a derived class's own member hides the inherited one.
    if (lua_rawget(L, -5) == LUA_TNIL) {
      lua_pop(L, 1);
      lua_pushvalue(L, -2);
      lua_insert(L, -2);
      lua_rawset(L, -5);
    } else {
      lua_pop(L, 2);
    }
  }
  lua_pop(L, 2);
}

// Copies what the base has at this moment, so the base must be bound with its members first; an
// unbound base is skipped without an error.
void InheritClass(lua_State* L, ClassInfo* cls, const std::type_info& base) {
  const ClassInfo* b = FindClass(L, base);
  if (!b) return;
  CopyEntries(L, b->methods, cls->methods);
  CopyEntries(L, b->getters, cls->getters);
  CopyEntries(L, b->setters, cls->setters);
}

// Creates the two fallback classes, so it must run before PushEngine or PushShared meets an
// unbound type.
void OpenObjects(lua_State* L, Core& core) {
  core.engineObject = EnsureClass(L, "EngineObject", typeid(EngineObject), true);
  core.object = EnsureClass(L, "Object", typeid(Boxed), false);
  lua_pushcfunction(L, &IsNullFn);
  lua_setglobal(L, "IsNull");
}

}  // namespace detail

Handle Vm::ResolveType(std::string_view name) const {
  lua_State* L = state();
  if (!L) return {};
  // Matches full class names; a namespace gives an empty handle here, while TypeIndex would return
  // a table.
  auto it = core_->byName.find(name);
  if (it == core_->byName.end()) return {};
  lua_rawgeti(L, LUA_REGISTRYINDEX, it->second->classTable);
  Handle h = Handle::FromStack(L, -1);
  lua_pop(L, 1);
  return h;
}

void Vm::ExposeTypes(const char* globalName) {
  lua_State* L = state();
  if (!L) return;
  // The global starts empty and names are looked up on access, so classes bound after this call
  // are found too.
  lua_newtable(L);
  lua_createtable(L, 0, 1);
  lua_pushliteral(L, "");
  lua_pushcclosure(L, &detail::TypeIndex, 1);
  lua_setfield(L, -2, "__index");
  lua_setmetatable(L, -2);
  lua_setglobal(L, globalName);
}

}  // namespace plat::lua
