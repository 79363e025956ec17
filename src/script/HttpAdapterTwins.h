#pragma once
// Twins of the facade grouped by feature, registered by HttpAdapter::RegisterBindings, and the
// small binders they share beside TwinOf: twins without callbacks (they call the operation and
// return its result, a list as an array), property twins over the holder's fields and read-only
// properties over its getters.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "net/NimblyHttpWrapper.h"
#include "platform/lua/ClassBinder.h"
#include "script/HttpAdapter.h"

namespace Client::Library {

// Arena, bag, store, chat heads, friends, biographies, condition gifts and payment.
void RegisterArenaStoreGiftTwins(plat::lua::Vm& vm, plat::lua::ClassBinder<HttpAdapter>& b);
// Endless attack, cards and VIP gifts, chat and mail.
void RegisterChallengeMailTwins(plat::lua::Vm& vm, plat::lua::ClassBinder<HttpAdapter>& b);
// Daily tasks, sign-in, level-up, summon, free power, HengSao, QunXiong and MoWang.
void RegisterDailyStageModeTwins(plat::lua::ClassBinder<HttpAdapter>& b);
// Fight souls, eight-trigram battles and best-of-three arena.
void RegisterFightSoulArenaTwins(plat::lua::ClassBinder<HttpAdapter>& b);
// Escort and tower.
void RegisterEscortTowerTwins(plat::lua::Vm& vm, plat::lua::ClassBinder<HttpAdapter>& b);
// Gift lists, rewards, gift codes, growth fund and XianRen.
void RegisterGiftListXianRenTwins(plat::lua::ClassBinder<HttpAdapter>& b);
// Welfare gifts, goal tasks, ranks, blocking, exploration and activity gifts.
void RegisterGiftExploreGuoGuanTwins(plat::lua::Vm& vm, plat::lua::ClassBinder<HttpAdapter>& b);
// Roulette, limited-time general, rank rewards and GuoGuan.
void RegisterRouletteGuoGuanTwins(plat::lua::ClassBinder<HttpAdapter>& b);
// Limited boss, legion, book techniques, dice board, exclusive weapons, wise skills and conquest.
void RegisterBossForgeConquestTwins(plat::lua::Vm& vm, plat::lua::ClassBinder<HttpAdapter>& b);
// Single ranks, tavern, BaGua, BaZhenTu and the condition-gift purchase.
void RegisterTavernRankTwins(plat::lua::Vm& vm, plat::lua::ClassBinder<HttpAdapter>& b);

namespace twin {

// The holder a bound member works on: the one taken when the facade became active, else the
// live singleton; a script error without either.
inline NimblyHttpWrapper& HolderOf(const plat::lua::Self<HttpAdapter>& self) {
  NimblyHttpWrapper* w = self->httpWrapper ? self->httpWrapper : NimblyHttpWrapper::instance();
  if (!w) throw ScriptError("no session holder");
  return *w;
}

// A getter's result as scripts receive it: a list (by reference) as a new array, a list pointer as
// an array or nil, everything else as it is.
template <class R>
auto ForScript(R&& r) {
  using V = std::remove_cvref_t<R>;
  if constexpr (std::is_pointer_v<V>) {
    using L = std::remove_cv_t<std::remove_pointer_t<V>>;
    return r ? std::optional<L>(*r) : std::optional<L>();
  } else {
    return V(std::forward<R>(r));
  }
}

template <class F>
struct CallSig;
template <class R, class... A>
struct CallSig<R (NimblyHttpWrapper::*)(A...) const> {
  template <class Pm>
  static auto Bind(Pm pm) {
    return [pm](plat::lua::Self<HttpAdapter> self, std::remove_cvref_t<A>... a) {
      NimblyHttpWrapper& w = HolderOf(self);
      if constexpr (std::is_void_v<R>) {
        (w.*pm)(a...);
      } else {
        return ForScript((w.*pm)(a...));
      }
    };
  }
};
template <class R, class... A>
struct CallSig<R (NimblyHttpWrapper::*)(A...)> : CallSig<R (NimblyHttpWrapper::*)(A...) const> {};

// The twin of an operation without callbacks: calls it on the holder and returns its result.
template <class Pm>
auto Call(Pm pm) {
  return CallSig<Pm>::Bind(pm);
}

// A read-only property twin over a getter of the holder.
template <class Pm>
auto Read(Pm pm) {
  return [pm](plat::lua::Self<HttpAdapter> self) { return ForScript((HolderOf(self).*pm)()); };
}

// A property twin over a field of the holder: reading reads it, writing writes it.
template <class M>
void Field(plat::lua::ClassBinder<HttpAdapter>& b, const char* name, M NimblyHttpWrapper::*member) {
  b.Property(
      name, [member](plat::lua::Self<HttpAdapter> self) -> M { return HolderOf(self).*member; },
      [member](plat::lua::Self<HttpAdapter> self, M v) { HolderOf(self).*member = std::move(v); });
}

// Paired script arrays (names and flags, kinds and ids) must have the same length.
template <class A, class B>
void CheckPaired(const std::vector<A>& first, const std::vector<B>& second, const char* firstName,
                 const char* secondName) {
  if (first.size() != second.size())
    throw ScriptError(std::string(secondName) + " has " + std::to_string(second.size()) + " elements where " +
                      firstName + " has " + std::to_string(first.size()));
}

// The formation window's input as a script object: the builder's record (not serialised) boxed.
template <class T>
struct ScriptFormationResp : plat::Boxed {
  std::shared_ptr<FormationResp<T>> resp;
};

// A formation builder's callback that hands the script its reply boxed (nil for none).
template <class T>
std::function<void(std::shared_ptr<FormationResp<T>>)> Boxing(std::function<void(plat::Value)> onFinished) {
  return [onFinished = std::move(onFinished)](std::shared_ptr<FormationResp<T>> r) {
    if (!r) return onFinished(plat::Value());
    auto box = std::make_shared<ScriptFormationResp<T>>();
    box->resp = std::move(r);
    onFinished(plat::Value(std::move(box)));
  };
}

}  // namespace twin
}  // namespace Client::Library
