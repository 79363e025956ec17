/*
 * Keeps the lists in a vector searched linearly by kind, so they stay in the order their kinds
 * were first set.
 */
#include "platform/widgets/WidgetLists.h"

namespace plat::ui {

void WidgetLists::Set(const std::string& kind, List items) {
  for (auto& [k, l] : lists_)
    if (k == kind) {
      l = std::move(items);
      return;
    }
  lists_.emplace_back(kind, std::move(items));
}

const WidgetLists::List& WidgetLists::Get(const std::string& kind) const {
  // Static because the method returns a reference, which must outlive the call.
  static const List empty;
  for (auto& [k, l] : lists_)
    if (k == kind) return l;
  return empty;
}

SceneObject* WidgetLists::ObjectAt(const std::string& kind, size_t i) const {
  const List& l = Get(kind);
  return i < l.size() ? l[i].get() : nullptr;
}

}  // namespace plat::ui
