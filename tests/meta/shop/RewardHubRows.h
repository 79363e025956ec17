#pragma once
// The row component of a hub panel's list whose value matches, the list rebound from that value
// first when its row is out of view (rows are pooled); null when no value matches.
#include <vector>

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
