#pragma once
// Conversions between C++ values and script values, the native functions behind every bound
// method, and Callable. Included at the end of Vm.h (it needs Handle and Result): include Vm.h.
//
//   int32_t, int64_t (and the other integer widths), enums   Lua integers; a value outside the
//                             C++ type's range, or a float with a fraction, is refused
//   float, double             Lua numbers (narrowed to float for float)
//   bool                      booleans
//   std::string, plat::Bytes  Lua strings with explicit lengths (zero bytes kept)
//   std::optional<T>          nil for nullopt
//   std::vector<T>            1-based sequences, copied both ways
//   plat::Value               both ways (tables that are not plain sequences, and functions,
//                             travel as a Handle inside the Value: HandleValue)
//   Handle, Callable<Sig>     any script value / a function or nil
//   std::shared_ptr<R>, R a record     record userdata (fields by name, lists as live views)
//   T* or LiveRef<T>, T an engine object   userdata over a LiveRef: reads null once destroyed
//   std::shared_ptr<T>, T registered with ClassBinder   userdata sharing the object
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Value.h"

namespace plat::proto {
class Record;
}

namespace plat::lua {

class Handle;
template <class T, class = void>
struct Convert;

// The receiver of a method: never nil, never a destroyed object.
template <class T>
struct Self {
  T* ptr = nullptr;
  T* operator->() const { return ptr; }
  T& operator*() const { return *ptr; }
};

namespace detail {

inline constexpr uint32_t kBoxMagic = 0x6e6c4278;  // every object userdata of this layer

// The block of an object userdata.
struct Box {
  uint32_t magic = kBoxMagic;
  const ClassInfo* cls = nullptr;
  LiveRef<EngineObject> engine;    // engine objects
  std::shared_ptr<void> shared;    // every other object
  Boxed* boxed = nullptr;          // set when the object is a Boxed (records included)
  proto::Record* record = nullptr;  // set for records
  bool isEngine = false;
  bool byValue = false;  // a record held by value inside another (shares its owner)
};

// The userdata at idx when it is one of ours, else null.
Box* ToBox(lua_State* L, int idx);
const std::type_info& ClassType(const ClassInfo* cls);
const std::string& ClassName(const ClassInfo* cls);
// The class registered for a C++ type, null when none is.
const ClassInfo* FindClass(lua_State* L, const std::type_info& type);

void PushEngine(lua_State* L, EngineObject* obj, const std::type_info& staticType);
void PushShared(lua_State* L, std::shared_ptr<void> obj, Boxed* boxed, const ClassInfo* cls);
void PushBoxed(lua_State* L, const std::shared_ptr<Boxed>& obj);
void PushRecord(lua_State* L, std::shared_ptr<proto::Record> record);
bool ToRecord(lua_State* L, int idx, std::shared_ptr<proto::Record>& out);
bool IsRecordOf(const proto::Record& record, const std::type_info& type);
void PushValue(lua_State* L, const Value& v);
bool ToValue(lua_State* L, int idx, Value& out, std::string& error);
// A Lua string, or a list view / table: text of the kind found for messages.
std::string KindName(lua_State* L, int idx);
std::string TypeError(lua_State* L, int idx, const char* expected);

// Integer reads with the range of the C++ type.
bool ToInteger(lua_State* L, int idx, int64_t lo, int64_t hi, int64_t& out, std::string& error);

// The message handler: the error text with a traceback.
int Traceback(lua_State* L);
// lua_pcall with the memory cap enforced; handler is the index of Traceback below the function.
int ProtectedCall(lua_State* L, int nargs, int nresults, int handler);
// Pops the error of a failed call and returns its text, naming the chunk of `fn` when the text
// does not (memory errors carry no position).
std::string PopCallError(lua_State* L, int status, const Handle& fn);
std::string PopChunkError(lua_State* L, int status, std::string_view chunk);
// Pushes "chunk:line: " of the innermost script function on the call stack ("" when none).
void PushWhere(lua_State* L);
// Room for n more slots; false when the stack cannot grow.
bool Room(lua_State* L, int n);

// ---- native functions ----

struct Overloads;

class NativeFunction {
 public:
  virtual ~NativeFunction() = default;
  virtual int Arity() const = 0;
  // The argument kinds fit (chooses among overloads of equal arity).
  virtual bool Accepts(lua_State* L, int first) const = 0;
  // Runs with the arguments at first..; pushes the results and returns their count, or returns -1
  // with error set.
  virtual int Invoke(lua_State* L, int first, const Overloads& set, std::string& error) = 0;
};

struct Overloads {
  std::string name;
  bool method = false;  // the first argument is the receiver
  std::vector<std::unique_ptr<NativeFunction>> functions;
};

// A new Overloads owned by the VM of L.
Overloads* NewOverloads(lua_State* L, std::string name);
// Pushes a C closure dispatching over o.
void PushDispatcher(lua_State* L, Overloads* o);

template <class T>
using Stored = std::remove_cv_t<std::remove_reference_t<T>>;

template <class... A, size_t... I>
bool AcceptsAll([[maybe_unused]] lua_State* L, [[maybe_unused]] int first, std::index_sequence<I...>) {
  return (Convert<Stored<A>>::Is(L, first + static_cast<int>(I)) && ...);
}

template <class Tuple, size_t I>
bool GetOne(lua_State* L, int first, Tuple& args, int& failed, std::string& error) {
  using T = std::tuple_element_t<I, Tuple>;
  if (Convert<T>::Get(L, first + static_cast<int>(I), std::get<I>(args), error)) return true;
  failed = static_cast<int>(I);
  return false;
}

template <class Tuple, size_t... I>
bool GetAll([[maybe_unused]] lua_State* L, [[maybe_unused]] int first, [[maybe_unused]] Tuple& args,
            [[maybe_unused]] int& failed, [[maybe_unused]] std::string& error, std::index_sequence<I...>) {
  return (GetOne<Tuple, I>(L, first, args, failed, error) && ...);
}

std::string ArgumentError(const Overloads& set, int position, const std::string& message);

template <class R, class... A>
class TypedFunction final : public NativeFunction {
 public:
  explicit TypedFunction(std::function<R(A...)> f) : f_(std::move(f)) {}
  int Arity() const override { return static_cast<int>(sizeof...(A)); }
  bool Accepts(lua_State* L, int first) const override {
    return AcceptsAll<A...>(L, first, std::index_sequence_for<A...>{});
  }
  int Invoke(lua_State* L, int first, const Overloads& set, std::string& error) override {
    std::tuple<Stored<A>...> args;
    int failed = 0;
    std::string why;
    if (!GetAll(L, first, args, failed, why, std::index_sequence_for<A...>{})) {
      error = ArgumentError(set, failed + 1, why);
      return -1;
    }
    if (!Room(L, 8)) {
      error = "stack overflow";
      return -1;
    }
    if constexpr (std::is_void_v<R>) {
      std::apply(f_, std::move(args));
      return 0;
    } else {
      Convert<Stored<R>>::Push(L, std::apply(f_, std::move(args)));
      return 1;
    }
  }

 private:
  std::function<R(A...)> f_;
};

// Signatures of callables.
template <class F>
struct Signature : Signature<decltype(&F::operator())> {};
template <class R, class... A>
struct Signature<R (*)(A...)> {
  using Fn = std::function<R(A...)>;
  template <class F>
  static std::unique_ptr<NativeFunction> Make(F f) {
    return std::make_unique<TypedFunction<R, A...>>(Fn(std::move(f)));
  }
};
template <class R, class... A>
struct Signature<R(A...)> : Signature<R (*)(A...)> {};
template <class C, class R, class... A>
struct Signature<R (C::*)(A...) const> : Signature<R (*)(A...)> {};
template <class C, class R, class... A>
struct Signature<R (C::*)(A...)> : Signature<R (*)(A...)> {};

template <class F>
std::unique_ptr<NativeFunction> MakeFunction(F f) {
  if constexpr (std::is_function_v<std::remove_pointer_t<F>>) {
    return Signature<std::remove_pointer_t<F>>::Make(f);
  } else {
    return Signature<F>::Make(std::move(f));
  }
}

template <class F>
void PushFunction(lua_State* L, std::string name, F f) {
  Overloads* o = NewOverloads(L, std::move(name));
  o->functions.push_back(MakeFunction(std::move(f)));
  PushDispatcher(L, o);
}

}  // namespace detail

// ---- conversions ----

template <class T>
struct Convert<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static_assert(sizeof(T) < 8 || std::is_signed_v<T>, "64-bit unsigned integers do not fit a Lua integer");
  // An integer in range; false sends the caller to Get for the full check and its message.
  static bool Fast(lua_State* L, int idx, T& out) {
    if (!lua_isinteger(L, idx)) return false;
    lua_Integer v = lua_tointegerx(L, idx, nullptr);
    if (v < static_cast<lua_Integer>(std::numeric_limits<T>::min()) ||
        v > static_cast<lua_Integer>(std::numeric_limits<T>::max()))
      return false;
    out = static_cast<T>(v);
    return true;
  }
  static void Push(lua_State* L, T v) { lua_pushinteger(L, static_cast<lua_Integer>(v)); }
  static bool Is(lua_State* L, int idx) { return lua_type(L, idx) == LUA_TNUMBER; }
  static bool Get(lua_State* L, int idx, T& out, std::string& error) {
    int64_t v = 0;
    if (!detail::ToInteger(L, idx, static_cast<int64_t>(std::numeric_limits<T>::min()),
                           static_cast<int64_t>(std::numeric_limits<T>::max()), v, error))
      return false;
    out = static_cast<T>(v);
    return true;
  }
};

template <class E>
struct Convert<E, std::enable_if_t<std::is_enum_v<E>>> {
  using U = std::underlying_type_t<E>;
  static void Push(lua_State* L, E v) { lua_pushinteger(L, static_cast<lua_Integer>(static_cast<U>(v))); }
  static bool Is(lua_State* L, int idx) { return lua_type(L, idx) == LUA_TNUMBER; }
  static bool Get(lua_State* L, int idx, E& out, std::string& error) {
    U u{};
    if (!Convert<U>::Get(L, idx, u, error)) return false;
    out = static_cast<E>(u);
    return true;
  }
};

template <>
struct Convert<bool> {
  static void Push(lua_State* L, bool v) { lua_pushboolean(L, v ? 1 : 0); }
  static bool Is(lua_State* L, int idx) { return lua_type(L, idx) == LUA_TBOOLEAN; }
  static bool Get(lua_State* L, int idx, bool& out, std::string& error) {
    if (!Is(L, idx)) {
      error = detail::TypeError(L, idx, "boolean");
      return false;
    }
    out = lua_toboolean(L, idx) != 0;
    return true;
  }
};

template <class T>
struct Convert<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static void Push(lua_State* L, T v) { lua_pushnumber(L, static_cast<lua_Number>(v)); }
  static bool Is(lua_State* L, int idx) { return lua_type(L, idx) == LUA_TNUMBER; }
  static bool Get(lua_State* L, int idx, T& out, std::string& error) {
    if (!Is(L, idx)) {
      error = detail::TypeError(L, idx, "number");
      return false;
    }
    out = static_cast<T>(lua_tonumber(L, idx));
    return true;
  }
};

template <>
struct Convert<std::string> {
  static void Push(lua_State* L, const std::string& v) { lua_pushlstring(L, v.data(), v.size()); }
  static bool Is(lua_State* L, int idx) { return lua_type(L, idx) == LUA_TSTRING; }
  static bool Get(lua_State* L, int idx, std::string& out, std::string& error) {
    if (!Is(L, idx)) {
      error = detail::TypeError(L, idx, "string");
      return false;
    }
    size_t n = 0;
    const char* s = lua_tolstring(L, idx, &n);
    out.assign(s, n);
    return true;
  }
};

template <>
struct Convert<std::string_view> {
  static void Push(lua_State* L, std::string_view v) { lua_pushlstring(L, v.data(), v.size()); }
};
template <>
struct Convert<const char*> {
  static void Push(lua_State* L, const char* v) {
    if (v) {
      lua_pushstring(L, v);
    } else {
      lua_pushnil(L);
    }
  }
};
template <size_t N>
struct Convert<char[N]> : Convert<const char*> {};

template <>
struct Convert<Bytes> {
  static void Push(lua_State* L, const Bytes& v) {
    lua_pushlstring(L, reinterpret_cast<const char*>(v.data()), v.size());
  }
  static bool Is(lua_State* L, int idx) { return lua_type(L, idx) == LUA_TSTRING; }
  static bool Get(lua_State* L, int idx, Bytes& out, std::string& error) {
    if (!Is(L, idx)) {
      error = detail::TypeError(L, idx, "string");
      return false;
    }
    size_t n = 0;
    const char* s = lua_tolstring(L, idx, &n);
    out.assign(reinterpret_cast<const uint8_t*>(s), reinterpret_cast<const uint8_t*>(s) + n);
    return true;
  }
};

template <class T>
struct Convert<std::optional<T>> {
  static void Push(lua_State* L, const std::optional<T>& v) {
    if (v) {
      Convert<T>::Push(L, *v);
    } else {
      lua_pushnil(L);
    }
  }
  static bool Is(lua_State* L, int idx) { return lua_isnoneornil(L, idx) || Convert<T>::Is(L, idx); }
  static bool Get(lua_State* L, int idx, std::optional<T>& out, std::string& error) {
    if (lua_isnoneornil(L, idx)) {
      out.reset();
      return true;
    }
    T v{};
    if (!Convert<T>::Get(L, idx, v, error)) return false;
    out = std::move(v);
    return true;
  }
};

template <class T>
struct Convert<std::vector<T>, std::enable_if_t<!std::is_same_v<T, uint8_t>>> {
  static void Push(lua_State* L, const std::vector<T>& v) {
    lua_createtable(L, static_cast<int>(v.size()), 0);
    lua_Integer i = 0;
    for (const auto& e : v) {
      Convert<T>::Push(L, static_cast<const T&>(e));
      lua_rawseti(L, -2, ++i);
    }
  }
  static bool Is(lua_State* L, int idx) { return lua_type(L, idx) == LUA_TTABLE; }
  static bool Get(lua_State* L, int idx, std::vector<T>& out, std::string& error) {
    if (!Is(L, idx)) {
      error = detail::TypeError(L, idx, "table");
      return false;
    }
    idx = lua_absindex(L, idx);
    lua_Unsigned n = lua_rawlen(L, idx);
    std::vector<T> v;
    v.reserve(n);
    for (lua_Unsigned i = 1; i <= n; ++i) {
      lua_rawgeti(L, idx, static_cast<lua_Integer>(i));
      T e{};
      bool ok = Convert<T>::Get(L, -1, e, error);
      lua_pop(L, 1);
      if (!ok) {
        error = "element " + std::to_string(i) + ": " + error;
        return false;
      }
      v.push_back(std::move(e));
    }
    out = std::move(v);
    return true;
  }
};

template <>
struct Convert<Value> {
  static void Push(lua_State* L, const Value& v) { detail::PushValue(L, v); }
  static bool Is(lua_State*, int) { return true; }
  static bool Get(lua_State* L, int idx, Value& out, std::string& error) {
    return detail::ToValue(L, idx, out, error);
  }
};

template <>
struct Convert<Handle> {
  static void Push(lua_State* L, const Handle& v);
  static bool Is(lua_State*, int) { return true; }
  static bool Get(lua_State* L, int idx, Handle& out, std::string& error);
};

// A Handle carried inside a plat::Value.
struct HandleValue : Boxed {
  explicit HandleValue(Handle h) : handle(std::move(h)) {}
  Handle handle;
};

// Engine objects (scene objects, components): userdata over a LiveRef.
template <class T>
struct Convert<T*, std::enable_if_t<std::is_base_of_v<EngineObject, T>>> {
  static void Push(lua_State* L, T* v) { detail::PushEngine(L, v, typeid(T)); }
  static bool Is(lua_State* L, int idx) {
    if (lua_isnil(L, idx)) return true;
    detail::Box* b = detail::ToBox(L, idx);
    return b && b->isEngine && (!b->engine.get() || dynamic_cast<T*>(b->engine.get()));
  }
  // nil and a destroyed object give null.
  static bool Get(lua_State* L, int idx, T*& out, std::string& error) {
    if (lua_isnil(L, idx)) {
      out = nullptr;
      return true;
    }
    detail::Box* b = detail::ToBox(L, idx);
    if (!b || !b->isEngine) {
      error = detail::TypeError(L, idx, TypeNameOf<T>().c_str());
      return false;
    }
    EngineObject* o = b->engine.get();
    out = dynamic_cast<T*>(o);
    if (o && !out) {
      error = detail::TypeError(L, idx, TypeNameOf<T>().c_str());
      return false;
    }
    return true;
  }
};

template <class T>
struct Convert<LiveRef<T>> {
  static void Push(lua_State* L, const LiveRef<T>& v) { Convert<T*>::Push(L, v.get()); }
  static bool Is(lua_State* L, int idx) { return Convert<T*>::Is(L, idx); }
  static bool Get(lua_State* L, int idx, LiveRef<T>& out, std::string& error) {
    T* p = nullptr;
    if (!Convert<T*>::Get(L, idx, p, error)) return false;
    out = LiveRef<T>(p);
    return true;
  }
};

// Records.
template <class R>
struct Convert<std::shared_ptr<R>, std::enable_if_t<std::is_base_of_v<proto::Record, R>>> {
  static void Push(lua_State* L, const std::shared_ptr<R>& v) { detail::PushRecord(L, v); }
  static bool Is(lua_State* L, int idx) {
    if (lua_isnil(L, idx)) return true;
    detail::Box* b = detail::ToBox(L, idx);
    return b && b->record && detail::IsRecordOf(*b->record, typeid(R));
  }
  static bool Get(lua_State* L, int idx, std::shared_ptr<R>& out, std::string& error) {
    if (lua_isnil(L, idx)) {
      out.reset();
      return true;
    }
    std::shared_ptr<proto::Record> r;
    if (!detail::ToRecord(L, idx, r) || !detail::IsRecordOf(*r, typeid(R))) {
      error = detail::TypeError(L, idx, TypeNameOf<R>().c_str());
      return false;
    }
    out = std::static_pointer_cast<R>(std::move(r));
    return true;
  }
};

// Other shared objects of a registered class.
template <class T>
struct Convert<std::shared_ptr<T>, std::enable_if_t<!std::is_base_of_v<proto::Record, T> &&
                                                    !std::is_base_of_v<EngineObject, T>>> {
  static void Push(lua_State* L, const std::shared_ptr<T>& v) {
    if (!v) {
      lua_pushnil(L);
      return;
    }
    Boxed* boxed = nullptr;
    if constexpr (std::is_base_of_v<Boxed, T>) boxed = v.get();
    const detail::ClassInfo* cls = nullptr;
    if constexpr (std::is_polymorphic_v<T>) cls = detail::FindClass(L, typeid(*v));
    if (!cls) cls = detail::FindClass(L, typeid(T));
    detail::PushShared(L, std::static_pointer_cast<void>(std::const_pointer_cast<std::remove_const_t<T>>(v)),
                       boxed, cls);
  }
  static bool Is(lua_State* L, int idx) {
    if (lua_isnil(L, idx)) return true;
    T* p = nullptr;
    return Find(L, idx, p);
  }
  static bool Get(lua_State* L, int idx, std::shared_ptr<T>& out, std::string& error) {
    if (lua_isnil(L, idx)) {
      out.reset();
      return true;
    }
    T* p = nullptr;
    if (!Find(L, idx, p)) {
      error = detail::TypeError(L, idx, TypeNameOf<T>().c_str());
      return false;
    }
    out = std::shared_ptr<T>(detail::ToBox(L, idx)->shared, p);
    return true;
  }
  static bool Find(lua_State* L, int idx, T*& out) {
    detail::Box* b = detail::ToBox(L, idx);
    if (!b || b->isEngine || !b->shared) return false;
    if constexpr (std::is_base_of_v<Boxed, T>) {
      out = b->boxed ? dynamic_cast<T*>(b->boxed) : nullptr;
    } else {
      out = b->cls && detail::ClassType(b->cls) == typeid(T) ? static_cast<T*>(b->shared.get()) : nullptr;
    }
    return out != nullptr;
  }
};

// The receiver of a method.
template <class T>
struct Convert<Self<T>> {
  static bool Is(lua_State* L, int idx) { return detail::ToBox(L, idx) != nullptr; }
  static bool Get(lua_State* L, int idx, Self<T>& out, std::string& error) {
    detail::Box* b = detail::ToBox(L, idx);
    if constexpr (std::is_base_of_v<EngineObject, T>) {
      if (b && b->isEngine) {
        EngineObject* o = b->engine.get();
        if (!o) {
          error = "attempt to use a destroyed " + (b->cls ? detail::ClassName(b->cls) : std::string("object"));
          return false;
        }
        out.ptr = dynamic_cast<T*>(o);
      }
    } else if constexpr (std::is_base_of_v<Boxed, T>) {
      if (b && b->boxed) out.ptr = dynamic_cast<T*>(b->boxed);
    } else {
      if (b && !b->isEngine && b->cls && detail::ClassType(b->cls) == typeid(T))
        out.ptr = static_cast<T*>(b->shared.get());
    }
    if (!out.ptr) {
      error = detail::TypeError(L, idx, TypeNameOf<T>().c_str());
      return false;
    }
    return true;
  }
};

// ---- Callable ----

namespace detail {
template <class R>
struct CallOutcome {
  using type = ValueResult<R>;
};
template <>
struct CallOutcome<void> {
  using type = Result;
};
}  // namespace detail

template <class Sig>
class Callable;

// A script function (or nil) that native code calls with C++ arguments. Calling a nil one does
// nothing and succeeds; test it with IsNil() or operator bool. The reference is released when the
// last copy dies.
template <class R, class... A>
class Callable<R(A...)> {
 public:
  using Outcome = typename detail::CallOutcome<R>::type;
  Callable() = default;
  Callable(std::nullptr_t) {}
  explicit Callable(Handle fn) : fn_(std::move(fn)) {}

  bool IsNil() const { return fn_.IsNil(); }
  explicit operator bool() const { return !IsNil(); }
  const Handle& handle() const { return fn_; }

  Outcome operator()(A... args) const {
    Outcome out;
    const detail::Ref* ref = fn_.ref();
    lua_State* L = ref ? ref->head->L : nullptr;
    if (!L) return out;
    // Lua leaves LUA_MINSTACK free slots to every C entry (and the dispatcher of bound functions
    // makes sure of them again): a call with few arguments fits without asking.
    constexpr bool fits = sizeof...(A) + 4 <= LUA_MINSTACK / 2;
    if (!fits && !lua_checkstack(L, static_cast<int>(sizeof...(A)) + 4)) {
      static_cast<Result&>(out) = Result::Failure("stack overflow");
      return out;
    }
    int top = lua_gettop(L);
    lua_pushcfunction(L, &detail::Traceback);
    lua_rawgeti(L, LUA_REGISTRYINDEX, ref->ref);
    (Convert<detail::Stored<A>>::Push(L, args), ...);
    constexpr int nres = std::is_void_v<R> ? 0 : 1;
    // The memory cap applies while the script runs.
    bool prev = ref->head->enforce;
    ref->head->enforce = true;
    int status = lua_pcall(L, static_cast<int>(sizeof...(A)), nres, top + 1);
    ref->head->enforce = prev;
    if (status != LUA_OK) {
      static_cast<Result&>(out) = Result::Failure(detail::PopCallError(L, status, fn_));
    } else if constexpr (!std::is_void_v<R>) {
      bool done = false;
      if constexpr (requires(detail::Stored<R>& v) { Convert<detail::Stored<R>>::Fast(L, -1, v); })
        done = Convert<detail::Stored<R>>::Fast(L, -1, out.value);
      if (!done) {
        std::string error;
        if (!Convert<detail::Stored<R>>::Get(L, -1, out.value, error))
          static_cast<Result&>(out) = Result::Failure("bad result (" + error + ")");
      }
    }
    lua_settop(L, top);
    return out;
  }

 private:
  Handle fn_;
};

template <class Sig>
struct Convert<Callable<Sig>> {
  static void Push(lua_State* L, const Callable<Sig>& v) { v.handle().Push(L); }
  static bool Is(lua_State* L, int idx) {
    int t = lua_type(L, idx);
    return t == LUA_TNIL || t == LUA_TNONE || t == LUA_TFUNCTION;
  }
  static bool Get(lua_State* L, int idx, Callable<Sig>& out, std::string& error) {
    if (!Is(L, idx) && !luaL_getmetafield(L, idx, "__call")) {
      error = detail::TypeError(L, idx, "function");
      return false;
    }
    if (!Is(L, idx)) lua_pop(L, 1);  // the __call field
    Handle h;
    if (!Convert<Handle>::Get(L, idx, h, error)) return false;
    out = Callable<Sig>(std::move(h));
    return true;
  }
};

}  // namespace plat::lua
