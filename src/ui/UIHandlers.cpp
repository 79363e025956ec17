/*
 * Finds a window class's handlers by name and runs the tutorial operations among them. Lookup
 * walks from the class's own table through its bases, and the shape stored with an entry decides
 * which of its functions may be called.
 */
#include "ui/UIHandlers.h"

namespace {
inline unsigned char Lower(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; }
}  // namespace

size_t UIHandlers::Hash::operator()(std::string_view s) const {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : s) {
    // Hashing folds case exactly as Equal does; otherwise equal names could land in different
    // buckets and be missed.
    h ^= Lower(c);
    h *= 1099511628211ull;
  }
  return static_cast<size_t>(h);
}

bool UIHandlers::Equal::operator()(std::string_view a, std::string_view b) const {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(static_cast<unsigned char>(a[i])) != Lower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

const UIHandlers::Handler* UIHandlers::Find(std::string_view name) const {
  // The nearest table wins, so a class's entry hides a base's entry of the same name, even one of
  // another shape.
  for (const UIHandlers* t = this; t; t = t->base_) {
    auto it = t->own_.find(name);
    if (it != t->own_.end()) return &it->second;
  }
  return nullptr;
}

// Adding a name again, in any letter case, replaces the earlier handler.
void UIHandlers::Add(std::string name, Handler h) { own_[std::move(name)] = std::move(h); }

plat::SceneObject* UIHandlers::Locate(UIManager& w, std::string_view name, const std::string& dataName) const {
  const Handler* h = Find(name);
  if (!h) return nullptr;
  if (h->shape == Shape::LocatorText) return h->locateText(w, dataName);
  if (h->shape == Shape::Locator) return h->locate(w);
  return nullptr;
}

bool UIHandlers::Holds(UIManager& w, std::string_view name, plat::SceneObject* target) const {
  const Handler* h = Find(name);
  return h && h->shape == Shape::Condition && h->condition(w, target);
}

bool UIHandlers::Act(UIManager& w, std::string_view name, plat::SceneObject* target) const {
  const Handler* h = Find(name);
  // Both shapes keep their function in sender, so one call serves either.
  if (!h || (h->shape != Shape::Action && h->shape != Shape::Sender)) return false;
  h->sender(w, target);
  return true;
}
