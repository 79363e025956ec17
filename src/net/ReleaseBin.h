#pragma once
// Records a cache has let go of, released a slice at a time on later frames. A main sync into
// full caches drops the whole previous state (every general's full record, the bag, the
// chapters): freed inside the reply handler, that costs many times the refill itself. The bin
// takes the dropped lists' entries as they are (no copy, no count change) and lets them go in
// slices; a record that a window still holds lives on with the window, as before.
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

class ReleaseBin {
 public:
  // Takes every entry and leaves the list empty.
  template <class T>
  void Take(std::vector<std::shared_ptr<T>>& list) {
    items_.reserve(items_.size() + list.size());
    for (auto& p : list)
      if (p) items_.push_back(std::move(p));
    list.clear();
  }
  template <class K, class T, class... Rest>
  void Take(std::unordered_map<K, std::shared_ptr<T>, Rest...>& map) {
    items_.reserve(items_.size() + map.size());
    for (auto& [key, p] : map)
      if (p) items_.push_back(std::move(p));
    map.clear();
  }
  // Lets go of up to n entries, the latest taken first; answers how many are left.
  size_t Release(size_t n) {
    for (; n > 0 && !items_.empty(); --n) items_.pop_back();
    return items_.size();
  }
  void ReleaseAll() { std::vector<std::shared_ptr<const void>>().swap(items_); }
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }

 private:
  std::vector<std::shared_ptr<const void>> items_;
};
