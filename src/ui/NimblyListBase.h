#pragma once
// The list and row bases over the recycling scroll list: a feature list names its row asset and
// row class, its row class draws one value, and clicks on a row's body (the detail click) or its
// button reach the window as the row's value.
//
//   NimblyListBase<T>         list with detail and button callbacks and a common button title
//   NimblyCheckedListBase<T>  single choice: one checked value, shown by the rows' check marks
//   NimblyListItemBase<T>     row of a NimblyListBase<T>
//   NimblyCheckedItemBase<T>  row with a check mark
//
// Values are compared with their own equality (records held by shared_ptr: their identity).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/SceneUtils.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "resources/Localization.h"
#include "ui/NimblyScrollList.h"
#include "ui/OnClickWrapper.h"

// Whether a value is the empty value that means "none": a null record, pointer or optional. Plain
// values (numbers, texts) are never none, so an integer list whose checked value was never set
// counts 0 as checked.
template <class T>
bool NimblyIsNone(const T& v) {
  if constexpr (std::is_constructible_v<bool, const T&> && !std::is_arithmetic_v<T>)
    return !static_cast<bool>(v);
  else
    return false;
}

template <class T>
class NimblyListItemBase : public plat::Component {
 public:
  // ---- fields, in order ----
  T val{};
  // The row's body click receiver and its button's, from the row asset (or filled by the row class).
  plat::LiveRef<OnClickWrapper> onDetailNimblyClick;
  plat::LiveRef<OnClickWrapper> onBtnNimblyClick;
  // The button's label, written by NimblyBtnTitle.
  plat::LiveRef<plat::ui::Label> btnLabel;

  // ---- virtual operations, in slot order ----
  virtual bool NimblyCanClickDetail() { return true; }
  virtual bool NimblyCanClickBtn() { return true; }
  // Draws the value (nothing in the base).
  virtual void NimblyDoBindValue(const T& /*v*/) {}

  const T& NimblyValue() const { return val; }
  void NimblyValue(const T& v) {
    val = v;
    NimblyDoBindValue(val);
  }
  void NimblyRefresh() { NimblyDoBindValue(val); }
  // The button label shows the localised text of the key.
  void NimblyBtnTitle(const std::string& key) {
    if (plat::ui::Label* l = btnLabel.get()) l->SetText(Localization::Localize(key));
  }
};

template <class T>
class NimblyCheckedItemBase : public NimblyListItemBase<T> {
 public:
  // ---- fields, in order ----
  // The check mark; shown exactly while the row is checked.
  plat::LiveRef<plat::SceneObject> checkObj;
  // Actions the script layer puts on a row and runs by position.
  std::vector<std::function<void()>> actionListForLua;
  // A click on this row always re-selects it and re-fires the list's callback.
  bool forcedCheck = false;
  bool isChecked = false;

  virtual void NimblyafterCheck(bool /*checked*/) {}

  bool NimblyChecked() const { return isChecked; }
  void NimblyChecked(bool on) {
    isChecked = on;
    if (plat::SceneObject* c = checkObj.get()) c->SetActive(on);
    NimblyafterCheck(on);
  }
};

template <class T>
class NimblyListBase : public NimblyScrollList<T> {
 public:
  using Callback = std::function<void(const T&)>;
  using Row = NimblyListItemBase<T>;

  // ---- fields, in order ----
  Callback NimblyonDetailClick;
  Callback NimblyonBtnClick;
  // Localisation key written on every row's button; empty: rows keep their own text.
  std::string btnTitle;

  // ---- properties ----
  const Callback& OnDetailNimblyClick() const { return NimblyonDetailClick; }
  void OnDetailNimblyClick(Callback cb) { NimblyonDetailClick = std::move(cb); }
  const Callback& OnBtnNimblyClick() const { return NimblyonBtnClick; }
  void OnBtnNimblyClick(Callback cb) { NimblyonBtnClick = std::move(cb); }
  const std::string& NimblyBtnTitle() const { return btnTitle; }
  void NimblyBtnTitle(std::string key) { btnTitle = std::move(key); }

  // Wires the row's click wrappers to this list, writes the button title, then draws the value.
  void NimblyBindValue(const T& v, plat::SceneObject* obj) override {
    Row* row = obj ? obj->GetComponent<Row>() : nullptr;
    if (!row) return;
    plat::LiveRef<NimblyListBase> self(this);
    if (OnClickWrapper* w = row->onDetailNimblyClick.get())
      w->onClick = [self](plat::SceneObject* sender) {
        if (NimblyListBase* l = self.get()) l->OnDetailNimblyClickEvent(sender);
      };
    if (OnClickWrapper* w = row->onBtnNimblyClick.get())
      w->onClick = [self](plat::SceneObject* sender) {
        if (NimblyListBase* l = self.get()) l->OnBtnNimblyClickEvent(sender);
      };
    if (!btnTitle.empty()) row->NimblyBtnTitle(btnTitle);
    row->NimblyValue(v);
  }

  // The window's detail callback with the row's value.
  virtual void DoOnDetailNimblyClick(Row* row) {
    if (NimblyonDetailClick) NimblyonDetailClick(row->NimblyValue());
  }
  // The window's button callback with the row's value.
  virtual void NimblyDoOnBtnCheck(Row* row) {
    if (NimblyonBtnClick) NimblyonBtnClick(row->NimblyValue());
  }

  void OnDetailNimblyClickEvent(plat::SceneObject* sender) {
    Row* row = LocalUtils::Utils::FindInParents<Row>(sender);
    if (row && row->NimblyCanClickDetail()) DoOnDetailNimblyClick(row);
  }
  void OnBtnNimblyClickEvent(plat::SceneObject* sender) {
    Row* row = LocalUtils::Utils::FindInParents<Row>(sender);
    if (row && row->NimblyCanClickBtn()) NimblyDoOnBtnCheck(row);
  }

  // Every row in use draws its current value again.
  void NimblyRefresh() {
    for (plat::SceneObject* o : this->items)
      if (Row* row = LocalUtils::Utils::FindInParents<Row>(o)) row->NimblyRefresh();
  }
  // The first row in use holding val is bound to it again; the data are not changed.
  void NimblyUpdateValue(const T& v) {
    for (plat::SceneObject* o : this->items) {
      Row* row = LocalUtils::Utils::FindInParents<Row>(o);
      if (row && row->NimblyValue() == v) {
        row->NimblyValue(v);
        return;
      }
    }
  }
  // The first item object in use whose row holds val, or null.
  plat::SceneObject* NimblyFindObjOfVal(const T& v) const {
    for (plat::SceneObject* o : this->items) {
      Row* row = o->GetComponent<Row>();
      if (row && row->NimblyValue() == v) return o;
    }
    return nullptr;
  }
  // Whether the row of val is in use and inside the panel.
  bool NimblyIsVisible(const T& v) {
    plat::SceneObject* o = NimblyFindObjOfVal(v);
    return o && this->IsVisible(o);
  }

  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<Row>(); }
};

template <class T>
class NimblyCheckedListBase : public NimblyListBase<T> {
 public:
  using Row = NimblyListItemBase<T>;
  using CheckedRow = NimblyCheckedItemBase<T>;

  // ---- fields ----
  T checkedValue{};

  const T& NimblyCheckedValue() const { return checkedValue; }
  // Brings the value into view when its row is not visible, then checks it.
  void NimblyCheckedValue(const T& v) {
    NimblyDoBeforeChecked(v);
    NimblySetChecked(v);
  }
  // Position of the first value in the data equal to val; 0 when none is.
  int NimblyFindIndex(const T& v) const {
    if (!this->dataValues) return 0;
    const auto& d = *this->dataValues;
    for (size_t i = 0; i < d.size(); ++i)
      if (d[i] == v) return static_cast<int>(i);
    return 0;
  }

  void NimblyDoBeforeChecked(const T& v) {
    if (!this->dataValues || !this->grid) return;
    const int i = NimblyFindIndex(v);
    if (!this->NimblyIsVisible(v)) {
      this->UpdatePosition(i);
      this->Reposition();
    }
  }

  // Marks the rows of v and tells the window, unless the same value was chosen again while every
  // row in use has a check mark and none is forced.
  virtual void NimblySetChecked(const T& v) {
    bool plain = true;
    const bool had = !NimblyIsNone(checkedValue);
    for (plat::SceneObject* o : this->items) {
      CheckedRow* row = LocalUtils::Utils::FindInParents<CheckedRow>(o);
      if (!row) continue;
      if (!row->checkObj || row->forcedCheck) plain = false;
      if (!had || !(checkedValue == v)) row->NimblyChecked(row->NimblyValue() == v);
    }
    if (had && checkedValue == v && plain) return;
    checkedValue = v;
    if (this->NimblyonDetailClick && !NimblyIsNone(v)) this->NimblyonDetailClick(v);
  }

  void NimblyBindValue(const T& v, plat::SceneObject* obj) override {
    NimblyListBase<T>::NimblyBindValue(v, obj);
    if (CheckedRow* row = obj ? obj->GetComponent<CheckedRow>() : nullptr) row->NimblyChecked(v == checkedValue);
  }

  // A body click checks an unchecked, unmarked or forced row; other clicks do nothing.
  void DoOnDetailNimblyClick(Row* row) override {
    auto* c = dynamic_cast<CheckedRow*>(row);
    if (c && (!c->NimblyChecked() || !c->checkObj || c->forcedCheck)) NimblySetChecked(c->NimblyValue());
  }

  // The check moves from a removed value to the one after it, or before it at the end.
  void BeforeRemove(const T& v) override {
    if (NimblyIsNone(checkedValue) || !(checkedValue == v) || !this->dataValues) return;
    const auto& d = *this->dataValues;
    if (d.empty()) return;
    const int n = static_cast<int>(d.size());
    const int i = NimblyFindIndex(v);
    const int j = i < n - 1 ? i + 1 : (i == 0 ? 0 : i - 1);
    checkedValue = d[static_cast<size_t>(j)];
  }

  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<CheckedRow>(); }
};
