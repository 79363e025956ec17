#pragma once
// The recycling scroll list under every list of every window. It shows an array of values in a grid
// inside a clipped scroll view with a pool of item objects just large enough for the rows that fit
// in the view plus two spare rows: while the player drags, the item that has scrolled out at one
// end moves to the other end and is bound to the next value there.
//
// The list object holds (somewhere below it) a scroll view with its clipping panel and, inside it,
// the grid whose settings drive the layout: arrangement, items per line (0: one single line), cell
// width and height. A list scrolls vertically when its grid has an items-per-line limit and the
// horizontal arrangement, or no limit and the vertical arrangement; horizontally otherwise. Child k
// of the grid serves pool slot k; item objects come from the asset cache's free lists and go back
// there.
//
// Notation in the comments: L the number of values, m the items per line (0 without a limit), lc
// the line capacity (m, or 1 when m is 0).
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"

namespace plat::ui {
class Grid;
class Panel;
class ScrollView;
}  // namespace plat::ui

// The part of the list that does not depend on the value type: the pool window arithmetic, the
// placement of slots, visibility tests against the panel and the slide-in.
class NimblyScrollListCore : public plat::Component {
 public:
  // The result of the drag test.
  enum class DragDirect { Forward = 0, Back = 1, None = 2 };

  // The component class every item object carries, and how to add it.
  struct ItemClass {
    const std::type_info* type = nullptr;
    std::function<plat::Component*(plat::SceneObject*)> has;
    std::function<plat::Component*(plat::SceneObject*)> add;
  };
  template <class R>
  static ItemClass ItemOf() {
    return {&typeid(R), [](plat::SceneObject* o) -> plat::Component* { return o->GetComponent<R>(); },
            [](plat::SceneObject* o) -> plat::Component* { return o->AddComponent<R>(); }};
  }

  // ---- fields, in order ----
  // The first grid among the list object's descendants, inactive ones included.
  plat::LiveRef<plat::ui::Grid> grid;
  static constexpr int bufferCount = 2;
  // The pooled item objects in use, in data order: item k shows the value at startIndex + k.
  std::vector<plat::SceneObject*> items;
  int startIndex = 0;
  // Data index of the first value counted as shown at the start edge of the view.
  int startShow = 0;
  // Pool size.
  int count = 0;
  // Rows that fit in the view, a partly visible row counting as a whole one.
  int cnt = 0;
  // Items that fit in the view: cnt x lc.
  int normalCnt = 0;
  // Empty slots before the first item on its row, so that every value keeps its column.
  int staggerCnt = 0;
  // Leading pool items kept inactive after a jump to an index, shown at the next move notification.
  int hideCount = 0;
  bool slideIn = false;
  // Move notifications recycle items only while true; false while the slide-in runs.
  bool dragEnable = true;

  // ---- virtual operations ----
  // Sets grid; false when there is none.
  virtual bool NimblyInit();
  // The row asset ("ui_item_<name>").
  virtual std::string PrefabName() const { return std::string(); }
  // Whether UpdateList with a growable list pads the last page and line with empty values.
  virtual bool AddEmptyIfNotFull() const { return false; }
  // The row class: every item object carries one (none in the base).
  virtual ItemClass ItemType() const { return {}; }

  // ---- operations ----
  // Returns the scroll view to its start and lays the grid's active children out again.
  void Reposition();
  // Detaches and destroys every child of the grid and empties items.
  void Clear();
  // A copy of items.
  std::vector<plat::SceneObject*> NimblyItems() const { return items; }
  // Whether any widget under obj, inactive ones included, lies inside the grid's panel (obj is
  // activated first when it is not active).
  bool IsVisible(plat::SceneObject* obj);
  // The scroll view's move notification.
  virtual void OnDrag() = 0;

  // ---- the steps, reachable by derived lists ----
  int NimblyCalcRows();
  int CalcCount(int L) const;
  void ResetStart(int index, int L);
  void ClearRedundant(int n);
  void Move();
  void CheckHide();
  DragDirect CheckDirect();
  bool canTween() const;
  // The departure side of the slide-in: Down for the vertical arrangement, Right otherwise.
  int getDirection() const;
  plat::Routine doTween();

  // ---- geometry of the grid (all zero without one) ----
  int perLine() const;       // m
  int lineCapacity() const;  // lc
  bool scrollsVertically() const;
  plat::ui::ScrollView* scrollView() const;
  plat::ui::Panel* panel() const;
  // The page used by the padding: view length over cell length, rounded half to even.
  int PageRows() const;

 protected:
  // Binds slot k to the grid child k (made from the row asset when missing); null (logged) when no
  // object could be had.
  plat::SceneObject* TakeSlot(int k, bool show);
  // Moves an item along the scroll direction by whole rows (m not 0) or cells (m 0); positive
  // towards later values.
  void Shift(plat::SceneObject* obj, int steps) const;
  // Points the scroll view's move notification at OnDrag.
  void HookScrollView();
  // The first steps of an array UpdateList, before the data are stored (false: nothing to bind).
  bool BeginUpdate(bool slideIn);
  // Lets the scroll view refuse dragging when everything fits (normalCnt >= L).
  void SetDragIfFits(int L);
  // The steps after the pool window was bound.
  void EndUpdate();

  bool repositioning_ = false;
};

template <class T>
class NimblyScrollList : public NimblyScrollListCore {
 public:
  using DragDirect = NimblyScrollListCore::DragDirect;

  // ---- fields ----
  // The values shown, in order; none before the first UpdateList.
  std::optional<std::vector<T>> dataValues;

  // ---- virtual operations, in slot order ----
  // Nothing in the base; called at the start of every array UpdateList.
  virtual void InitUpdateList() {}
  // The empty value of T.
  virtual T CreateEmptyItem() { return T{}; }
  // Binds a value to an item object (nothing in the base).
  virtual void NimblyBindValue(const T& /*val*/, plat::SceneObject* /*obj*/) {}
  virtual void BeforeRemove(const T& /*val*/) {}
  virtual void AfterAdd(const T& /*val*/) {}

  // ---- interfaces ----
  // Pads vals itself when AddEmptyIfNotFull, then binds its contents from max(index, 0). Stops
  // (logged) when the list object has no grid.
  void UpdateList(std::vector<T>& vals, int index, bool slide) {
    slideIn = slide;
    if (!NimblyInit()) return;
    if (AddEmptyIfNotFull()) {
      const int per = lineCapacity();
      const int page = PageRows() * per;
      const int have = static_cast<int>(vals.size());
      if (have < page) {
        while (static_cast<int>(vals.size()) < page) vals.push_back(CreateEmptyItem());
      } else if (have % per != 0) {
        for (int i = 0, n = per - have % per; i < n; ++i) vals.push_back(CreateEmptyItem());
      }
    }
    UpdateList(std::span<const T>(vals), index < 0 ? 0 : index, slide);
  }
  void UpdateList(std::vector<T>&& vals, int index, bool slide) {
    std::vector<T> v = std::move(vals);
    UpdateList(v, index, slide);
  }

  // The array form: rebinds the whole list to vals, the row of index near the start edge of the
  // view. It does not look the grid up itself (the list form, Add and Remove come after it did).
  void UpdateList(std::span<const T> vals, int index, bool slide) {
    if (!BeginUpdate(slide)) return;
    InitUpdateList();
    dataValues.emplace(vals.begin(), vals.end());
    HookScrollView();
    NimblyCalcRows();
    count = CalcCount(L());
    SetDragIfFits(L());
    UpdatePosition(index);
    EndUpdate();
  }

  // Appends val, rebinds from index, repositions when active, then AfterAdd. Ignored before the
  // first UpdateList.
  void Add(const T& val, int index) {
    if (!dataValues || !grid) return;
    std::vector<T> next = *dataValues;
    next.push_back(val);
    UpdateList(std::span<const T>(next), index, false);
    if (sceneObject()->activeInHierarchy()) Reposition();
    AfterAdd(val);
  }

  // Drops every value equal to val and rebinds near the old first shown value. Ignored before the
  // first UpdateList.
  void Remove(const T& val) {
    if (!dataValues || !grid) return;
    BeforeRemove(val);
    std::vector<T> next;
    next.reserve(dataValues->size());
    for (const T& v : *dataValues)
      if (!(v == val)) next.push_back(v);
    int i = startShow;
    if (i >= static_cast<int>(next.size())) {
      --i;
      --startShow;
    }
    UpdateList(std::span<const T>(next), i, false);
    if (sceneObject()->activeInHierarchy()) Reposition();
  }

  // The values themselves (none before the first UpdateList).
  const std::optional<std::vector<T>>& NimblyData() const { return dataValues; }

  // The value bound to an item object in use, else the empty value.
  T FetchValue(plat::SceneObject* obj) {
    auto it = std::find(items.begin(), items.end(), obj);
    if (it == items.end() || !dataValues) return CreateEmptyItem();
    size_t k = static_cast<size_t>(startIndex) + static_cast<size_t>(it - items.begin());
    return k < dataValues->size() ? (*dataValues)[k] : CreateEmptyItem();
  }

  // Binds the pool window chosen for index.
  void UpdatePosition(int index) {
    ResetStart(index, L());
    ClearRedundant(count);
    items.clear();
    for (int k = 0; k < count; ++k) {
      if (!UpdateValue((*dataValues)[static_cast<size_t>(startIndex + k)], k, k >= hideCount)) {
        count = static_cast<int>(items.size());
        break;
      }
    }
    if (hideCount >= 1) Move();
  }

  // Binds the value to slot k, shown or kept inactive.
  bool UpdateValue(const T& val, int k, bool show) {
    plat::SceneObject* obj = TakeSlot(k, show);
    if (!obj) return false;
    items.push_back(obj);
    NimblyBindValue(val, obj);
    obj->SetActive(show);
    return true;
  }

  void OnDrag() override {
    if (!dragEnable || repositioning_ || !dataValues) return;
    CheckHide();
    if (count >= L() || items.empty()) return;
    switch (CheckDirect()) {
      case DragDirect::Back: MoveBack(); break;
      case DragDirect::Forward: MoveForward(); break;
      case DragDirect::None: break;
    }
  }

  // Carries items from the start of the pool to its end.
  void MoveForward() {
    const int m = perLine();
    const int n0 = static_cast<int>(items.size());
    if (m != 0) {
      if (!(startShow - startIndex > m && startIndex + n0 < L())) return;
      int n = startIndex + n0 + m < L() ? m : L() - (startIndex + n0);
      for (int i = 0; i < n; ++i) Recycle(true, n0 / m);
    } else {
      if (!(startShow - startIndex >= 2 && startIndex + n0 < L())) return;
      Recycle(true, n0);
    }
  }

  // Carries items from the end of the pool to its start.
  void MoveBack() {
    const int m = perLine();
    const int n0 = static_cast<int>(items.size());
    if (m != 0) {
      if (!(startShow - startIndex < m && startIndex >= 1)) return;
      int n = startIndex % m == 0 ? m : startIndex % m;
      for (int i = 0; i < n && startIndex >= 1; ++i) Recycle(false, n0 / m);
    } else {
      if (!(startIndex >= 1 && startShow - startIndex <= 0)) return;
      Recycle(false, n0);
    }
  }

 protected:
  int L() const { return dataValues ? static_cast<int>(dataValues->size()) : 0; }

 private:
  // Moves one item across the pool (forward: first to last) and binds it to the value there.
  void Recycle(bool forward, int steps) {
    if (items.empty()) return;
    plat::SceneObject* obj;
    int index;
    if (forward) {
      index = startIndex + static_cast<int>(items.size());
      obj = items.front();
      items.erase(items.begin());
      Shift(obj, steps);
      items.push_back(obj);
      ++startIndex;
    } else {
      index = startIndex - 1;
      obj = items.back();
      items.pop_back();
      Shift(obj, -steps);
      items.insert(items.begin(), obj);
      --startIndex;
    }
    NimblyBindValue((*dataValues)[static_cast<size_t>(index)], obj);
    obj->SetActive(true);
  }
};
