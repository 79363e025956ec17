#pragma once
// Exposes a C++ class to scripts: methods, class-level functions and read-write properties, bound
// once per VM. Several functions bound under one name form an overload set, chosen by the number
// of arguments and then by their kinds (the first whose kinds fit).
//
//   ClassBinder<Hero>(vm, "Game.Hero")
//       .Method("Level", &Hero::Level)                      // hero:Level()
//       .Method("Heal", &Hero::Heal)                        // hero:Heal(10)
//       .Method("Heal", [](Self<Hero> h, int a, int b) {...})  // hero:Heal(1, 2)
//       .Function("Create", &Hero::Create)                  // Hero.Create(...)
//       .Property("name", &Hero::name)                      // hero.name, hero.name = "x"
//       .Property("power", &Hero::Power, &Hero::SetPower)
//       .ReadOnly("id", &Hero::Id);
//
// Instances reach scripts as userdata: engine objects (T derived from plat::EngineObject) over a
// LiveRef, so that a destroyed one reads null (IsNull(obj), obj:IsNull()) and calling into it is a
// script error; other objects through std::shared_ptr<T>. Base<B>() copies the members already
// bound for a base class.
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/lua/Vm.h"

namespace plat::lua {
namespace detail {
ClassInfo* EnsureClass(lua_State* L, const std::string& name, const std::type_info& type, bool engine);
void AddEntry(lua_State* L, int table, const char* name, Overloads* o);
void InheritClass(lua_State* L, ClassInfo* cls, const std::type_info& base);
int MethodTable(const ClassInfo* cls);
int GetterTable(const ClassInfo* cls);
int SetterTable(const ClassInfo* cls);
int ClassTableRef(const ClassInfo* cls);
// The overload set of that name in the table (created when new, named "<className>.<name>").
Overloads* OverloadsIn(lua_State* L, int table, const std::string& className, const char* name, bool method);

template <class T, class F>
struct MethodOf;
template <class T, class C, class R, class... A>
struct MethodOf<T, R (C::*)(A...)> {
  static auto Wrap(R (C::*pm)(A...)) {
    return [pm](Self<T> self, A... a) -> R { return (self.ptr->*pm)(std::forward<A>(a)...); };
  }
};
template <class T, class C, class R, class... A>
struct MethodOf<T, R (C::*)(A...) const> {
  static auto Wrap(R (C::*pm)(A...) const) {
    return [pm](Self<T> self, A... a) -> R { return (self.ptr->*pm)(std::forward<A>(a)...); };
  }
};
}  // namespace detail

template <class T>
class ClassBinder {
 public:
  ClassBinder(Vm& vm, std::string name) : L_(vm.state()), name_(std::move(name)) {
    if (L_) cls_ = detail::EnsureClass(L_, name_, typeid(T), std::is_base_of_v<EngineObject, T>);
  }

  // A member function, or any callable whose first parameter is Self<T>.
  template <class F>
  ClassBinder& Method(const char* name, F f) {
    if (!L_) return *this;
    Add(detail::MethodTable(cls_), name, true, Wrap(std::move(f)));
    return *this;
  }
  // A class-level function: T.name(...).
  template <class F>
  ClassBinder& Function(const char* name, F f) {
    if (!L_) return *this;
    Add(detail::ClassTableRef(cls_), name, false, std::move(f));
    return *this;
  }
  // A data member, read and written.
  template <class M, class C>
  ClassBinder& Property(const char* name, M C::*member) {
    static_assert(!std::is_function_v<M>, "use Property(name, getter, setter) for member functions");
    if (!L_) return *this;
    Add(detail::GetterTable(cls_), name, true, [member](Self<T> self) -> M { return self.ptr->*member; });
    Add(detail::SetterTable(cls_), name, true, [member](Self<T> self, M v) { self.ptr->*member = std::move(v); });
    return *this;
  }
  template <class G, class S>
  ClassBinder& Property(const char* name, G getter, S setter) {
    if (!L_) return *this;
    Add(detail::GetterTable(cls_), name, true, Wrap(std::move(getter)));
    Add(detail::SetterTable(cls_), name, true, Wrap(std::move(setter)));
    return *this;
  }
  template <class G>
  ClassBinder& ReadOnly(const char* name, G getter) {
    if (!L_) return *this;
    Add(detail::GetterTable(cls_), name, true, Wrap(std::move(getter)));
    return *this;
  }
  // Copies what is bound so far for the base class B (bind B first).
  template <class B>
  ClassBinder& Base() {
    static_assert(std::is_base_of_v<B, T>);
    if (L_) detail::InheritClass(L_, cls_, typeid(B));
    return *this;
  }

 private:
  template <class F>
  static auto Wrap(F f) {
    if constexpr (std::is_member_function_pointer_v<F>) {
      return detail::MethodOf<T, F>::Wrap(f);
    } else {
      return f;
    }
  }
  template <class F>
  void Add(int table, const char* name, bool method, F f) {
    detail::Overloads* o = detail::OverloadsIn(L_, table, name_, name, method);
    o->functions.push_back(detail::MakeFunction(std::move(f)));
  }

  lua_State* L_;
  std::string name_;
  detail::ClassInfo* cls_ = nullptr;
};

}  // namespace plat::lua
