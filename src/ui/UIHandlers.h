#pragma once
// A window class's event handlers by name: "OnCloseBtnNimblyClick" and the like, found without
// regard to letter case, the class's own first and then its bases'. A handler has one of three
// shapes: (sender), (sender, text) for typed input, (sender, key code) for keys.
//
// Each window class keeps one table, built once with its base class's table as the base:
//   const UIHandlers& Handlers() const override {
//     static const UIHandlers table = UIHandlers::Of<MyWindow>(UIManager::Handlers())
//         .NIMBLY_ON(MyWindow, OnCloseBtnNimblyClick);
//     return table;
//   }
// An entry is named after its member (NIMBLY_ON), so a name and its member cannot drift apart.
//
// The same tables hold the operations a tutorial step names by its columns (NIMBLY_GUIDE), of three
// kinds: a target locator, with or without a text argument, that returns the step's widget; a hint
// condition that takes the target's object; an action that takes it. Only what a class registered
// can be reached this way: a name it did not register, or registered with another shape, is a
// missing operation (no target, a false condition, an action that does nothing). A static member, or
// one of another type, goes through a one-line adapter in its entry (NIMBLY_GUIDE_VIA):
//   .NIMBLY_GUIDE(MyWindow, CheckTargetObj)
//   .NIMBLY_GUIDE_VIA(MyWindow, ShowHint, [](const MyWindow& w, plat::SceneObject*) { return w.Ready(); })
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace plat {
class SceneObject;
}
class UIManager;

class UIHandlers {
 public:
  enum class Shape { Sender, SenderText, SenderKey, Locator, LocatorText, Condition, Action };
  struct Handler {
    Shape shape = Shape::Sender;
    // Sender and Action
    std::function<void(UIManager&, plat::SceneObject*)> sender;
    std::function<void(UIManager&, plat::SceneObject*, const std::string&)> text;
    std::function<void(UIManager&, plat::SceneObject*, int32_t)> key;
    std::function<plat::SceneObject*(UIManager&)> locate;
    std::function<plat::SceneObject*(UIManager&, const std::string&)> locateText;
    std::function<bool(UIManager&, plat::SceneObject*)> condition;
  };

  explicit UIHandlers(const UIHandlers* base = nullptr) : base_(base) {}

  template <class W>
  class Builder;
  template <class W>
  static Builder<W> Of(const UIHandlers& base);

  // The handler of that name (letter case ignored) in this table or a base's; null when none.
  const Handler* Find(std::string_view name) const;
  void Add(std::string name, Handler h);

  // ---- the tutorial's operations of window w (whose class's table this is) ----
  // The target a locator of that name returns (the text-argument form gets dataName); null for a
  // missing locator.
  plat::SceneObject* Locate(UIManager& w, std::string_view name, const std::string& dataName) const;
  // The answer of the condition of that name for the target's object; false for a missing one.
  bool Holds(UIManager& w, std::string_view name, plat::SceneObject* target) const;
  // Runs the action of that name with the target's object (an event handler that takes its sender
  // serves as well); false, having run nothing, for a missing one.
  bool Act(UIManager& w, std::string_view name, plat::SceneObject* target) const;

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const;
  };
  struct Equal {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
  };
  const UIHandlers* base_ = nullptr;
  std::unordered_map<std::string, Handler, Hash, Equal> own_;
};

template <class W>
class UIHandlers::Builder {
 public:
  explicit Builder(const UIHandlers& base) : table_(&base) {}
  Builder& On(std::string name, void (W::*m)(plat::SceneObject*)) {
    Handler h;
    h.shape = Shape::Sender;
    h.sender = [m](UIManager& w, plat::SceneObject* s) { (static_cast<W&>(w).*m)(s); };
    table_.Add(std::move(name), std::move(h));
    return *this;
  }
  Builder& On(std::string name, void (W::*m)(plat::SceneObject*, const std::string&)) {
    Handler h;
    h.shape = Shape::SenderText;
    h.text = [m](UIManager& w, plat::SceneObject* s, const std::string& t) { (static_cast<W&>(w).*m)(s, t); };
    table_.Add(std::move(name), std::move(h));
    return *this;
  }
  Builder& On(std::string name, void (W::*m)(plat::SceneObject*, int32_t)) {
    Handler h;
    h.shape = Shape::SenderKey;
    h.key = [m](UIManager& w, plat::SceneObject* s, int32_t k) { (static_cast<W&>(w).*m)(s, k); };
    table_.Add(std::move(name), std::move(h));
    return *this;
  }
  // ---- the tutorial's operations ----
  // A member of W (or of a base of W): its type decides the kind.
  template <class P>
  Builder& Guide(std::string name, P m) {
    static_assert(std::is_member_function_pointer_v<P>, "a tutorial operation is a member function");
    return Via(std::move(name), [m](W& w, auto&&... a) -> decltype((w.*m)(std::forward<decltype(a)>(a)...)) {
      return (w.*m)(std::forward<decltype(a)>(a)...);
    });
  }
  // A static member with the shape of a hint condition.
  Builder& Guide(std::string name, bool (*f)(plat::SceneObject*)) {
    return Via(std::move(name), [f](const W&, plat::SceneObject* o) { return f(o); });
  }
  // An adapter (const W& or W&, and the arguments of one of the three kinds) in place of a member.
  template <class F>
  Builder& Via(std::string name, F f) {
    Handler h;
    if constexpr (Returns<F, bool, W&, plat::SceneObject*>()) {
      h.shape = Shape::Condition;
      h.condition = [f](UIManager& w, plat::SceneObject* o) { return f(static_cast<W&>(w), o); };
    } else if constexpr (Returns<F, void, W&, plat::SceneObject*>()) {
      h.shape = Shape::Action;
      h.sender = [f](UIManager& w, plat::SceneObject* o) { f(static_cast<W&>(w), o); };
    } else if constexpr (std::is_invocable_r_v<plat::SceneObject*, F, W&, const std::string&>) {
      h.shape = Shape::LocatorText;
      h.locateText = [f](UIManager& w, const std::string& t) -> plat::SceneObject* { return f(static_cast<W&>(w), t); };
    } else {
      static_assert(std::is_invocable_r_v<plat::SceneObject*, F, W&>, "not a locator, condition or action");
      h.shape = Shape::Locator;
      h.locate = [f](UIManager& w) -> plat::SceneObject* { return f(static_cast<W&>(w)); };
    }
    table_.Add(std::move(name), std::move(h));
    return *this;
  }
  operator UIHandlers() { return std::move(table_); }

 private:
  // Whether f(a...) compiles and gives exactly R.
  template <class F, class R, class... A>
  static constexpr bool Returns() {
    if constexpr (std::is_invocable_v<F, A...>) return std::is_same_v<std::invoke_result_t<F, A...>, R>;
    else return false;
  }
  UIHandlers table_;
};

// One table entry: the handler `member` of `W`, under the member's own name.
#define NIMBLY_ON(W, member) On(#member, &W::member)
// One entry of a tutorial operation: the member `member` of `W` under its own name, called directly
// (a locator, a condition or an action by its type) ...
#define NIMBLY_GUIDE(W, member) Guide(#member, &W::member)
// ... or through an adapter that calls it (the member must exist; its name is the entry's).
#define NIMBLY_GUIDE_VIA(W, member, ...) Via((static_cast<void>(&W::member), #member), __VA_ARGS__)

template <class W>
UIHandlers::Builder<W> UIHandlers::Of(const UIHandlers& base) {
  return Builder<W>(base);
}
