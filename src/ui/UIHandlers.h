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
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace plat {
class SceneObject;
}
class UIManager;

class UIHandlers {
 public:
  enum class Shape { Sender, SenderText, SenderKey };
  struct Handler {
    Shape shape = Shape::Sender;
    std::function<void(UIManager&, plat::SceneObject*)> sender;
    std::function<void(UIManager&, plat::SceneObject*, const std::string&)> text;
    std::function<void(UIManager&, plat::SceneObject*, int32_t)> key;
  };

  explicit UIHandlers(const UIHandlers* base = nullptr) : base_(base) {}

  template <class W>
  class Builder;
  template <class W>
  static Builder<W> Of(const UIHandlers& base);

  // The handler of that name (letter case ignored) in this table or a base's; null when none.
  const Handler* Find(std::string_view name) const;
  void Add(std::string name, Handler h);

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
  operator UIHandlers() { return std::move(table_); }

 private:
  UIHandlers table_;
};

// One table entry: the handler `member` of `W`, under the member's own name.
#define NIMBLY_ON(W, member) On(#member, &W::member)

template <class W>
UIHandlers::Builder<W> UIHandlers::Of(const UIHandlers& base) {
  return Builder<W>(base);
}
