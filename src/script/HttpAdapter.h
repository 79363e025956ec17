#pragma once
// The script facade: one singleton on the scene object "httpWrapper", next to the session holder,
// through which scripts reach the request catalogue, raw script requests and battle starts.
//
// Scripts obtain it as Types["Client.Library.HttpAdapter"].Instance() and pass script functions
// (or nil) where a delegate type below is expected.
//
// The twin rule (TwinOf below): a script twin stands for one catalogue operation. It takes the
// operation's value arguments in order (a list as an array, copied element by element into a new
// list), one script callback of the matching delegate type per callback of the operation, makes a
// fresh holder of those callbacks per call, and calls the operation with native callbacks bound
// to the holder. The native success callback hands the result on unchanged (a record as it is, a
// list as a new array in order, a bool boxed where the twin asks for HttpObjResponseAction); a
// nil script callback is skipped while the operation and its merges run all the same. An
// operation without an error callback has a twin without one.
//
// Bad script input (arguments of the wrong kind or range, nil where a record is expected, bytes
// that do not decode, a command name that fails the catalogue's check) raises a script error that
// names the member; nothing is sent or merged and the request queue is untouched.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/engine/Value.h"
#include "platform/lua/ClassBinder.h"
#include "platform/proto/Record.h"
#include "script/LuaPbInfo.h"

class HttpBehaviour;
struct NimblyFormation;

namespace Client::Library {

// ---- the delegate types through which scripts receive results ----
using HttpObjResponseAction = plat::lua::Callable<void(plat::Value)>;
using HttpDoubleObjResponseAction = plat::lua::Callable<void(plat::Value, plat::Value)>;
using IntAction = plat::lua::Callable<void(int32_t)>;
using BoolAction = plat::lua::Callable<void(bool)>;
using StringAction = plat::lua::Callable<void(std::string)>;
using DoubleBoolAction = plat::lua::Callable<void(bool, bool)>;
using DoubleBoolObjResponseAction = plat::lua::Callable<void(bool, bool, plat::Value)>;
using DoDataActionDelegate = plat::lua::Callable<void()>;
using HttpErrorAction = plat::lua::Callable<void()>;
using HttpByteResponseAction = plat::lua::Callable<void(std::shared_ptr<LuaPbInfo>)>;
// The battle-end callback of a script battle: one object (the array of the battle window).
using BattleEndAction = plat::lua::Callable<void(plat::Value)>;

// A script error raised by a facade member; the binding layer turns it into the error of the
// calling script (the member's name and this text). Thrown only inside bound members.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class HttpAdapter : public SingletonBehaviour<HttpAdapter> {
 public:
  static constexpr const char* kClassName = "HttpAdapter";
  static constexpr const char* kScriptName = "Client.Library.HttpAdapter";

  // ---- fields ----
  NimblyHttpWrapper* httpWrapper = nullptr;
  HttpBehaviour* httpBehavior = nullptr;
  BattleEndAction battleEndForLuaAction;
  std::shared_ptr<NimblyFormation> formation;

  // ---- decoding of records handed over as bytes ----
  // The record of type T that the bytes encode: an empty byte array is a newly constructed record;
  // nil bytes and bytes that do not decode (malformed, truncated, a wrong wire type) give null
  // with the reason in error.
  template <class T>
  static std::shared_ptr<T> SerializerData(const std::optional<plat::Bytes>& data, std::string* error = nullptr) {
    if (!data) {
      if (error) *error = "nil instead of the bytes of " + T::Schema().name;
      return nullptr;
    }
    std::string why;
    auto record = plat::proto::Decode<T>(data->data(), data->size(), &why);
    if (!record && error) *error = "bytes that do not decode as " + T::Schema().name + ": " + why;
    return record;
  }
  // Each byte array decoded in order into a new list; nothing when one of them does not decode.
  template <class T>
  static std::optional<std::vector<std::shared_ptr<T>>> SerializerDataList(
      const std::vector<std::optional<plat::Bytes>>& datas, std::string* error = nullptr) {
    std::vector<std::shared_ptr<T>> out;
    out.reserve(datas.size());
    for (size_t i = 0; i < datas.size(); ++i) {
      std::string why;
      auto r = SerializerData<T>(datas[i], &why);
      if (!r) {
        if (error) *error = "element " + std::to_string(i + 1) + ": " + why;
        return std::nullopt;
      }
      out.push_back(std::move(r));
    }
    return out;
  }
  // The same for members bound to scripts: a failure is the calling script's error.
  template <class T>
  static std::shared_ptr<T> DecodeForScript(const std::optional<plat::Bytes>& data) {
    std::string error;
    auto r = SerializerData<T>(data, &error);
    if (!r) throw ScriptError(error);
    return r;
  }
  template <class T>
  static std::vector<std::shared_ptr<T>> DecodeListForScript(const std::vector<std::optional<plat::Bytes>>& datas) {
    std::string error;
    auto r = SerializerDataList<T>(datas, &error);
    if (!r) throw ScriptError(error);
    return std::move(*r);
  }

  // ---- developer test members ----
  void LuaTestInterFace() {}
  // Decodes the fixed sample reply (an envelope of a player record) and logs its Level at error
  // level; datas is ignored. False (and the reason logged) when it does not decode.
  bool APITest(const std::optional<plat::Bytes>& datas);
  static const char* const kApiTestSample;

  // ---- raw requests ----
  // The script's encoded request `req` as the body of command `url`, enciphered both ways; the
  // reply's Base64 payload reaches onFinished as LuaPbInfo::Bytes, a failure the transport hands
  // on as LuaPbInfo::ServerError after the failure alert. False (nothing sent) for a command name
  // that fails the catalogue's check.
  bool httpRequest(const std::string& url, const plat::Bytes& req, HttpByteResponseAction onFinished,
                   bool showLoading, bool retry, bool includeOther, bool isRetrying);
  bool httpSingleRequest(const std::string& url, const plat::Bytes& req, HttpByteResponseAction onFinished,
                         bool showLoading, bool retry);

  // ---- battle start and end ----
  // The start commands whose bytes decode into a native start record, in the order they are tested.
  static const std::vector<std::string>& StartCommands();
  // Starts the battle of command url with the encoded start request; raises a script error (and
  // starts nothing) for bytes that do not decode as the command's record.
  void startLevel(const std::string& url, const std::optional<plat::Bytes>& datas);
  // The end of a script battle: BattleEndLuaAction with obj when the script set one.
  void NimblyOnLuaBattleEnd(const plat::Value& obj);

  // ---- a purchase that no script can make ----
  // Sends nothing: logs a warning and calls onError, so that the script does not wait for ever.
  void BuyGiftItem(const std::string& giftItemId, HttpObjResponseAction onFinished, HttpErrorAction onError);

  // ---- the activity hub ----
  // Asks "getActivityList"; opens "ui_win_jianianhua" in place of the current window with (the
  // reply, activityType) when the list has an entry of that type, else shows "huodongNotOpen" as a
  // floating hint. A failure shows the request path's alert only.
  void ChangeToJiaNianHua(int32_t activityType);

  // The component class "HttpAdapter" for the scene set-up, and the facade's bindings.
  static void RegisterComponent();
  static void RegisterBindings(plat::lua::Vm& vm);

  // A script callback's failure: logged with the member's name, the native side goes on.
  static void LogCallbackError(const std::string& member, const plat::lua::Result& r);

 protected:
  void AfterAwake() override;
  void OnEnable() override;

 private:
  // The holder to use: the one taken when the component became active, else the live singleton.
  NimblyHttpWrapper* Wrapper();
  HttpBehaviour* Transport();
  void StartRaw(const std::string& url, const plat::Bytes& datas);
};

// ---------------------------------------------------------------------------------------------
// The twin rule, generic over the operation's signature.
namespace twin {

template <class T>
struct IsRecordPtr : std::false_type {};
template <class R>
struct IsRecordPtr<std::shared_ptr<R>> : std::bool_constant<std::is_base_of_v<plat::proto::Record, R>> {};

template <class T>
struct IsFunction : std::false_type {};
template <class... A>
struct IsFunction<std::function<void(A...)>> : std::true_type {};

// A native result as the script's object: records as they are, lists as new arrays in order.
template <class T>
plat::Value ToObject(const T& v) {
  if constexpr (IsRecordPtr<T>::value) {
    return v ? plat::Value(v) : plat::Value();
  } else if constexpr (requires { typename T::value_type; } && !std::is_same_v<T, std::string> &&
                       !std::is_same_v<T, plat::Bytes>) {
    plat::ValueArray a;
    a.reserve(v.size());
    for (const auto& e : v) a.push_back(ToObject(e));
    return plat::Value(std::move(a));
  } else if constexpr (std::is_same_v<T, plat::Value>) {
    return v;
  } else {
    return plat::Value(v);
  }
}

// How a twin presents results: Plain gives a bool to a BoolAction, Boxed gives a bool (and every
// other single value) to an HttpObjResponseAction.
struct Plain {};
struct Boxed {};

// The script delegate of a native callback type.
template <class Fn, class Policy>
struct DelegateOf;
template <class Policy>
struct DelegateOf<std::function<void()>, Policy> {
  using type = plat::lua::Callable<void()>;  // DoDataActionDelegate and HttpErrorAction alike
};
template <class A, class Policy>
struct DelegateOf<std::function<void(A)>, Policy> {
  using V = std::remove_cvref_t<A>;
  static constexpr bool kScalar =
      std::is_same_v<Policy, Plain> && (std::is_same_v<V, bool> || std::is_same_v<V, int32_t> || std::is_same_v<V, std::string>);
  using type = std::conditional_t<
      kScalar,
      std::conditional_t<std::is_same_v<V, bool>, BoolAction,
                         std::conditional_t<std::is_same_v<V, int32_t>, IntAction, StringAction>>,
      HttpObjResponseAction>;
};
template <class Policy>
struct DelegateOf<std::function<void(bool, bool)>, Policy> {
  using type = DoubleBoolAction;
};
template <class C, class Policy>
struct DelegateOf<std::function<void(bool, bool, C)>, Policy> {
  using type = DoubleBoolObjResponseAction;
};
template <class A, class B, class Policy>
struct DelegateOf<std::function<void(A, B)>, Policy> {
  using type = HttpDoubleObjResponseAction;
};

// What the script passes for one parameter of the operation.
template <class P, class Policy>
struct ScriptArg {
  using type = std::remove_cvref_t<P>;
};
template <class... A, class Policy>
struct ScriptArg<std::function<void(A...)>, Policy> {
  using type = typename DelegateOf<std::function<void(A...)>, Policy>::type;
};
template <class P, class Policy>
  requires(!std::is_same_v<P, std::remove_cvref_t<P>>)
struct ScriptArg<P, Policy> : ScriptArg<std::remove_cvref_t<P>, Policy> {};

// Calls a script delegate with the native values converted; a nil delegate is skipped.
template <class Delegate, class... A>
void Deliver(const std::string& member, const Delegate& d, const A&... a) {
  if (d.IsNil()) return;
  plat::lua::Result r;
  if constexpr (std::is_same_v<Delegate, BoolAction> || std::is_same_v<Delegate, IntAction> ||
                std::is_same_v<Delegate, StringAction> || std::is_same_v<Delegate, DoubleBoolAction>) {
    r = d(a...);
  } else if constexpr (std::is_same_v<Delegate, DoubleBoolObjResponseAction>) {
    r = [&](bool x, bool y, const auto& o) { return d(x, y, ToObject(o)); }(a...);
  } else {
    r = d(ToObject(a)...);
  }
  HttpAdapter::LogCallbackError(member, r);
}

// The operation's argument made from the script's: a callback bound to the holder, or the value.
template <class P, size_t I, class Holder>
decltype(auto) Native(const std::shared_ptr<Holder>& holder) {
  using Raw = std::remove_cvref_t<P>;
  if constexpr (IsFunction<Raw>::value) {
    return [holder]<class... A>(std::function<void(A...)>*) {
      return std::function<void(A...)>([holder](A... a) { Deliver(holder->member, std::get<I>(holder->args), a...); });
    }(static_cast<Raw*>(nullptr));
  } else {
    if constexpr (IsRecordPtr<Raw>::value) {
      if (!std::get<I>(holder->args))
        throw ScriptError("argument " + std::to_string(I + 1) + ": nil where a record is expected");
    }
    return Raw(std::get<I>(holder->args));
  }
}

template <class... S>
struct Holder {
  std::string member;
  std::tuple<S...> args;
};

// The bound script member of an operation op(NimblyHttpWrapper&, P...): the script passes the
// ScriptArg of every P after the receiver.
template <class Policy, class... P, class Op, size_t... I>
auto Make(std::string member, Op op, std::index_sequence<I...>) {
  return [member = std::move(member), op = std::move(op)](plat::lua::Self<HttpAdapter> self,
                                                         typename ScriptArg<P, Policy>::type... a) {
    NimblyHttpWrapper* w = self->httpWrapper ? self->httpWrapper : NimblyHttpWrapper::instance();
    if (!w) throw ScriptError("no session holder");
    auto holder = std::make_shared<Holder<typename ScriptArg<P, Policy>::type...>>();
    holder->member = member;
    holder->args = std::make_tuple(std::move(a)...);
    // Arguments are checked (and lists copied) before the operation runs.
    std::tuple<std::remove_cvref_t<P>...> native{Native<P, I>(holder)...};
    std::apply([&](auto&... n) { op(*w, std::move(n)...); }, native);
  };
}

template <class F>
struct OpSignature;
template <class... P>
struct OpSignature<void (NimblyHttpWrapper::*)(P...)> {
  template <class Policy, class Pm>
  static auto Bind(std::string member, Pm pm) {
    return Make<Policy, P...>(std::move(member),
                              [pm](NimblyHttpWrapper& w, std::remove_cvref_t<P>... a) { (w.*pm)(std::move(a)...); },
                              std::index_sequence_for<P...>{});
  }
};
template <class... P>
struct OpSignature<void (*)(NimblyHttpWrapper&, P...)> {
  template <class Policy, class Fp>
  static auto Bind(std::string member, Fp fp) {
    return Make<Policy, P...>(std::move(member), [fp](NimblyHttpWrapper& w, std::remove_cvref_t<P>... a) {
      fp(w, std::move(a)...);
    }, std::index_sequence_for<P...>{});
  }
};

}  // namespace twin

// The script member of a catalogue operation (a member of NimblyHttpWrapper, or a function taking
// the holder first), ready for ClassBinder<HttpAdapter>::Method:
//   .Method("loadMain", TwinOf("loadMain", &NimblyHttpWrapper::NimblyLoadMain))
// which the registries write once-named as
//   .NIMBLY_TWIN("loadMain", &NimblyHttpWrapper::NimblyLoadMain)
// An overloaded operation names its overload with a cast; twins of one name form an overload set.
template <class Policy = twin::Plain, class Op>
auto TwinOf(std::string member, Op op) {
  return twin::OpSignature<Op>::template Bind<Policy>(std::string(HttpAdapter::kScriptName) + "." + member, op);
}

// A twin entry of a ClassBinder<HttpAdapter> chain, its script member named once.
#define NIMBLY_TWIN(member, op) Method(member, ::Client::Library::TwinOf(member, op))
#define NIMBLY_TWIN_AS(Policy, member, op) Method(member, ::Client::Library::TwinOf<Policy>(member, op))

}  // namespace Client::Library
