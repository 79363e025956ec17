#pragma once
// Helpers of the reward hub panels' suites.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "records/SessionCore.h"
#include "ui/NimblyReceivedItemScrollList.h"
#include "ui/NimblyReceivedItemView.h"

inline std::shared_ptr<NimblyRewardItem> Reward(const std::string& name, int32_t count) {
  auto r = std::make_shared<NimblyRewardItem>();
  r->itemName = name;
  r->count = count;
  return r;
}

// The rewards a received-items popup lists, as "name xcount".
inline std::vector<std::string> PopupItems(plat::SceneObject* view) {
  std::vector<std::string> out;
  auto* v = view ? view->GetComponent<NimblyReceivedItemView>() : nullptr;
  if (v && v->itemList)
    for (const auto& r : *v->itemList->NimblyData()) out.push_back(r->itemName + " x" + std::to_string(r->count));
  return out;
}

// The row component of a hub panel's list whose value matches, the list rebound from that value
// first when its row is out of view (rows are pooled); null when no value matches.
template <class Row, class List, class Match>
Row* VisibleRow(List* list, Match match) {
  if (!list) return nullptr;
  auto find = [list, &match]() -> Row* {
    for (auto* o : list->items)
      if (auto* r = o->template GetComponent<Row>(); r && r->val && match(*r->val)) return r;
    return nullptr;
  };
  if (Row* r = find()) return r;
  auto rows = *list->NimblyData();
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i] && match(*rows[i])) {
      list->UpdateList(rows, static_cast<int>(i), false);
      break;
    }
  return find();
}
