#pragma once
// The process-wide event bus: a sender broadcasts a key with one payload, and every callback
// subscribed to that key runs at once, on the sender's thread, newest subscription first.
//
// A subscription is a MsgAction: a receiver and an operation. Two actions are equal when they name
// the same operation on the same receiver, so an action built afresh for Unsubscribe removes the
// one subscribed earlier, and subscribing an equal action twice keeps one entry.
//
// Lifetime rules of this bus:
//  - a receiver that is an engine object (a component, a scene object) is not called once it has
//    been destroyed, even when it never unsubscribed; a receiver held by std::shared_ptr likewise
//    once the last owner has let it go. Plain receivers must unsubscribe before they go away.
//  - during a broadcast, unsubscribing (oneself or any other callback of the key) never makes the
//    broadcast skip a remaining callback, call one twice or run past the list: removed callbacks are
//    only marked, and the list is compacted when no broadcast of the key is running.
//  - a callback subscribed during a broadcast is not called by that broadcast.
#include <array>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "core/BehaviourBase.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Value.h"

class MsgAction {
 public:
  using Function = std::function<void(const plat::Value&)>;

  MsgAction() = default;

  // A member function of a receiver, taking the payload or nothing.
  template <class C, class M, std::enable_if_t<std::is_base_of_v<M, C>, int> = 0>
  MsgAction(C* receiver, void (M::*op)(const plat::Value&)) {
    BindMember(receiver, op, [receiver, op](const plat::Value& v) { (receiver->*op)(v); });
  }
  template <class C, class M, std::enable_if_t<std::is_base_of_v<M, C>, int> = 0>
  MsgAction(C* receiver, void (M::*op)()) {
    BindMember(receiver, op, [receiver, op](const plat::Value&) { (receiver->*op)(); });
  }
  // The same for a receiver owned by std::shared_ptr: the action does not keep it alive.
  template <class C, class M, std::enable_if_t<std::is_base_of_v<M, C>, int> = 0>
  MsgAction(const std::shared_ptr<C>& receiver, void (M::*op)(const plat::Value&)) {
    C* raw = receiver.get();
    BindMember(raw, op, [raw, op](const plat::Value& v) { (raw->*op)(v); });
    owner_ = receiver;
    hasOwner_ = true;
  }

  // Any function, identified by its receiver (may be null) and an operation name of the caller's
  // choosing: Named(this, "OnLevelLoaded", ...) equals every other action with the same pair.
  static MsgAction Named(const void* receiver, std::string_view operation, Function fn);
  template <class C>
  static MsgAction Named(C* receiver, std::string_view operation, Function fn) {
    MsgAction a = Named(static_cast<const void*>(MostDerived(receiver)), operation, std::move(fn));
    a.TrackLife(receiver);
    return a;
  }

  // Same receiver and same operation.
  bool operator==(const MsgAction& o) const {
    return receiver_ == o.receiver_ && opType_ == o.opType_ && opBytes_ == o.opBytes_ && opName_ == o.opName_;
  }
  explicit operator bool() const { return static_cast<bool>(fn_); }
  // False once a tracked receiver (engine object, shared owner) is gone.
  bool ReceiverAlive() const;
  void Invoke(const plat::Value& payload) const { fn_(payload); }
  const void* receiver() const { return receiver_; }

 private:
  template <class C>
  static const void* MostDerived(C* p) {
    if constexpr (std::is_polymorphic_v<C>) return p ? dynamic_cast<const void*>(p) : nullptr;
    else return p;
  }
  template <class C>
  void TrackLife(C* receiver) {
    if constexpr (std::is_base_of_v<plat::EngineObject, C>)
      if (receiver) life_ = receiver->liveBlock();
  }
  template <class C, class P>
  void BindMember(C* receiver, P op, Function fn) {
    static_assert(sizeof(P) <= sizeof(opBytes_), "member function pointer larger than expected");
    receiver_ = MostDerived(receiver);
    opType_ = &typeid(P);
    std::memcpy(opBytes_.data(), &op, sizeof(P));
    fn_ = std::move(fn);
    TrackLife(receiver);
  }

  const void* receiver_ = nullptr;
  const std::type_info* opType_ = nullptr;
  std::array<unsigned char, 2 * sizeof(void*)> opBytes_{};
  std::string opName_;
  std::shared_ptr<plat::LiveBlock> life_;
  std::weak_ptr<void> owner_;
  bool hasOwner_ = false;
  Function fn_;
};

template <class T>
class MsgCenterT : public BehaviourBase {
 public:
  // The bus; null until the component has been created (and after it is destroyed).
  static MsgCenterT<T>* instance() { return _instance.get(); }

  void SetUp() override { _instance = this; }

  // Appends the action to the key's list unless an equal one is already there.
  void Subscribe(const T& msg, const MsgAction& action) {
    if (!action) return;
    List& list = msgDict[msg];
    if (list.depth == 0) Compact(list, true);
    for (const Entry& e : list.entries)
      if (!e.removed && e.action == action && e.action.ReceiverAlive()) return;
    list.entries.push_back(Entry{action, false});
  }

  // Removes the first action equal to this one, if any.
  void Unsubscribe(const T& msg, const MsgAction& action) {
    auto it = msgDict.find(msg);
    if (it == msgDict.end()) return;
    List& list = it->second;
    for (size_t i = 0; i < list.entries.size(); ++i) {
      Entry& e = list.entries[i];
      if (e.removed || !e.action.ReceiverAlive() || !(e.action == action)) continue;
      if (list.depth > 0) {
        e.removed = true;
        list.hasRemoved = true;
      } else {
        list.entries.erase(list.entries.begin() + static_cast<std::ptrdiff_t>(i));
      }
      return;
    }
  }

  // Calls every action of the key with the payload, the last subscribed first.
  void Broadcast(const T& msg, const plat::Value& info) {
    auto it = msgDict.find(msg);
    if (it == msgDict.end()) return;
    List& list = it->second;
    const size_t n = list.entries.size();
    ++list.depth;
    for (size_t i = n; i-- > 0;) {
      // Entries are only marked, never erased, while depth > 0, and a deque keeps references to
      // its elements when callbacks append: e stays valid during its own call.
      const Entry& e = list.entries[i];
      if (e.removed || !e.action.ReceiverAlive()) continue;
      try {
        e.action.Invoke(info);
      } catch (const std::exception& ex) {
        plat::EngineLog::Error("Event " + KeyText(msg) + ": a listener failed (" + ex.what() +
                               "); the broadcast stops there");
        break;
      } catch (...) {
        plat::EngineLog::Error("Event " + KeyText(msg) + ": a listener failed; the broadcast stops there");
        break;
      }
    }
    if (--list.depth == 0 && list.hasRemoved) Compact(list, false);
  }

  // Live, subscribed actions of a key (tests and diagnostics).
  size_t ListenerCount(const T& msg) const {
    auto it = msgDict.find(msg);
    if (it == msgDict.end()) return 0;
    size_t n = 0;
    for (const Entry& e : it->second.entries)
      if (!e.removed && e.action.ReceiverAlive()) ++n;
    return n;
  }
  // Whether the key has a list (a list, once created, stays even when it becomes empty).
  bool HasList(const T& msg) const { return msgDict.count(msg) != 0; }

 private:
  struct Entry {
    MsgAction action;
    bool removed = false;
  };
  struct List {
    std::deque<Entry> entries;
    int depth = 0;  // broadcasts of this key now running
    bool hasRemoved = false;
  };

  // Drops marked entries, and with dropDead also those whose receiver is gone. Only while no
  // broadcast of the key runs.
  static void Compact(List& list, bool dropDead) {
    std::erase_if(list.entries,
                  [dropDead](const Entry& e) { return e.removed || (dropDead && !e.action.ReceiverAlive()); });
    list.hasRemoved = false;
  }

  static std::string KeyText(const T& msg) {
    if constexpr (std::is_arithmetic_v<T>) return std::to_string(msg);
    else if constexpr (std::is_convertible_v<T, std::string>) return std::string(msg);
    else return "?";
  }

  std::unordered_map<T, List> msgDict;
  static inline plat::LiveRef<MsgCenterT<T>> _instance;
};

// The bus of the game: integer keys.
class MsgCenter : public MsgCenterT<int> {};
