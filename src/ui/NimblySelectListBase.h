#pragma once
// Single or multiple choice over the recycling scroll list, and the lighter rows: the select row,
// the checkable grid row wired from its asset's containers, and the camera base.
//
// A select list is in multiple mode when isMultiply is set and maxCount is not 1 (otherwise it is
// single-choice); it is full when maxCount > 0 and at least maxCount values are selected. When
// full, only the selected rows keep an enabled check box, so that they can be unselected.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/Debuger.h"
#include "core/SceneUtils.h"
#include "core/Singleton.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/Camera.h"
#include "platform/widgets/Button.h"
#include "ui/GameObjectContainer.h"
#include "ui/NimblyScrollList.h"
#include "ui/OnClickContainer.h"
#include "ui/OnClickWrapper.h"

template <class T>
class NimblySelectItemBase : public plat::Component {
 public:
  // ---- fields, in order ----
  // Click wrapper of the check box, and of the row body.
  plat::LiveRef<OnClickWrapper> onChecked;
  plat::LiveRef<OnClickWrapper> OnClick;
  plat::LiveRef<plat::SceneObject> checkObj;
  // The check box button.
  plat::LiveRef<plat::ui::Button> btn;
  T val{};

  virtual void NimblyDoBindValue(const T& /*v*/) {}

  const T& NimblyValue() const { return val; }
  void NimblyValue(const T& v) {
    val = v;
    NimblyDoBindValue(val);
  }
  // Whether the check mark shows.
  bool NimblyChecked() const { return checkObj && checkObj->activeSelf(); }
  void NimblyChecked(bool on) {
    if (plat::SceneObject* c = checkObj.get()) c->SetActive(on);
  }
  // Whether the check box takes clicks.
  bool NimblyEnableChecked() const { return btn && btn->isEnabled(); }
  void NimblyEnableChecked(bool on) {
    if (plat::ui::Button* b = btn.get()) b->SetButtonEnabled(on);
  }
};

template <class T>
class NimblySelectListBase : public NimblyScrollList<T> {
 public:
  using Callback = std::function<void(const T&)>;
  using Row = NimblySelectItemBase<T>;

  // ---- fields, in order ----
  Callback itemNimblyClick;
  Callback checkNimblyClick;
  bool isMultiply = false;
  // Most values selected at once in multiple mode; 0 or less: no limit; 1: single choice.
  int maxCount = 0;
  // The selected values in selection order.
  std::vector<T> checkedValue;
  bool enableChecked = true;

  // ---- properties ----
  void OnItemNimblyClick(Callback cb) { itemNimblyClick = std::move(cb); }
  void OnCheckNimblyClick(Callback cb) { checkNimblyClick = std::move(cb); }
  bool IsMultiply() const { return isMultiply; }
  void IsMultiply(bool on) { isMultiply = on; }
  int MaxCount() const { return maxCount; }
  void MaxCount(int n) { maxCount = n; }
  std::vector<T> CheckedValue() const { return checkedValue; }
  bool EnableChecked() const { return enableChecked; }

  bool multiple() const { return isMultiply && maxCount != 1; }
  bool full() const { return maxCount > 0 && static_cast<int>(checkedValue.size()) >= maxCount; }

  // Rebinding the data drops the selection.
  void InitUpdateList() override {
    checkedValue.clear();
    enableChecked = true;
  }

  void NimblyBindValue(const T& v, plat::SceneObject* obj) override {
    Row* row = obj ? obj->GetComponent<Row>() : nullptr;
    if (!row) return;
    plat::LiveRef<NimblySelectListBase> self(this);
    if (OnClickWrapper* w = row->onChecked.get())
      w->onClick = [self](plat::SceneObject* sender) {
        if (NimblySelectListBase* l = self.get()) l->OnChecked(sender);
      };
    if (OnClickWrapper* w = row->OnClick.get())
      w->onClick = [self](plat::SceneObject* sender) {
        if (NimblySelectListBase* l = self.get()) l->OnClickRow(sender);
      };
    row->NimblyValue(v);
    const bool checked = IsCheckedValue(v);
    row->NimblyChecked(checked);
    // a recycled row takes the check box state of its new value: a selected value keeps its box
    // enabled (so it can be unselected) even when its row was disabled under an earlier value
    row->NimblyEnableChecked(checked || enableChecked);
  }

  virtual void UpdateCheckStatus() {
    enableChecked = maxCount < 1 || static_cast<int>(checkedValue.size()) < maxCount;
    for (plat::SceneObject* o : this->items)
      if (Row* row = LocalUtils::Utils::FindInParents<Row>(o)) row->NimblyEnableChecked(IsCheckedValue(row->NimblyValue()) || enableChecked);
  }

  virtual bool IsCheckedValue(const T& v) const {
    return std::find(checkedValue.begin(), checkedValue.end(), v) != checkedValue.end();
  }

  virtual void DoOnClick(Row* row) {
    if (itemNimblyClick) itemNimblyClick(row->NimblyValue());
  }

  virtual void DoOnCheck(Row* row) {
    const T v = row->NimblyValue();
    if (multiple()) {
      if (row->NimblyChecked()) {
        row->NimblyChecked(false);
        if (auto it = std::find(checkedValue.begin(), checkedValue.end(), v); it != checkedValue.end())
          checkedValue.erase(it);
      } else {
        if (full()) return;
        row->NimblyChecked(true);
        checkedValue.push_back(v);
      }
      if (checkNimblyClick) checkNimblyClick(v);
      UpdateCheckStatus();
      return;
    }
    const bool was = row->NimblyChecked();
    row->NimblyChecked(!was);
    for (plat::SceneObject* o : this->items) {
      Row* other = LocalUtils::Utils::FindInParents<Row>(o);
      if (other && other != row) other->NimblyChecked(false);
    }
    checkedValue.clear();
    if (!was) checkedValue.push_back(v);
    if (checkNimblyClick) checkNimblyClick(v);
  }

  // Selection by the window. Refused (logged) in multiple mode when the list is full.
  void SetChecked(const T& v) {
    if (multiple()) {
      if (full()) {
        Debuger::Log("selectCount > maxCount", LogLevel::Error);
        return;
      }
      for (plat::SceneObject* o : this->items) {
        Row* row = LocalUtils::Utils::FindInParents<Row>(o);
        if (row && row->NimblyValue() == v) {
          row->NimblyChecked(true);
          break;
        }
      }
      checkedValue.push_back(v);
      UpdateCheckStatus();
      return;
    }
    checkedValue.assign(1, v);
    for (plat::SceneObject* o : this->items)
      if (Row* row = LocalUtils::Utils::FindInParents<Row>(o)) row->NimblyChecked(row->NimblyValue() == v);
  }

  // The actions put on the rows' wrappers.
  void OnClickRow(plat::SceneObject* sender) {
    if (Row* row = LocalUtils::Utils::FindInParents<Row>(sender)) DoOnClick(row);
  }
  void OnChecked(plat::SceneObject* sender) {
    if (Row* row = LocalUtils::Utils::FindInParents<Row>(sender)) DoOnCheck(row);
  }

  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<Row>(); }
};

// A checkable row for plain grids, wired from its asset's containers when its object is made; its
// owner wires the click wrapper.
template <class T>
class NimblyCheckedMyGridListItem : public plat::Component {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::SceneObject> checkObj;
  T val{};
  plat::LiveRef<OnClickWrapper> onDetailNimblyClick;

  // ---- virtual operations, in slot order ----
  // The first click wrapper of the object's click container becomes the detail receiver, the first
  // object of its object container the check mark.
  virtual void NimblydoInit() {
    plat::SceneObject* o = this->sceneObject();
    if (auto* c = o->GetComponent<OnClickContainer>(); c && !c->onClickWrappers.empty())
      onDetailNimblyClick = c->onClickWrappers.front();
    if (auto* c = o->GetComponent<GameObjectContainer>(); c && !c->pars.empty()) checkObj = c->pars.front();
  }
  virtual bool NimblyCanClickDetail() { return true; }
  virtual void NimblyafterCheck(bool /*checked*/) {}
  virtual void NimblyDoBindValue(const T& /*v*/) {}

  const T& Value() const { return val; }
  void Value(const T& v) {
    val = v;
    NimblyDoBindValue(val);
  }
  bool Checked() const { return checkObj && checkObj->activeSelf(); }
  // Nothing without a check mark.
  void Checked(bool on) {
    plat::SceneObject* c = checkObj.get();
    if (!c) return;
    c->SetActive(on);
    NimblyafterCheck(on);
  }

  void SetUp() override { NimblydoInit(); }
};

// The base of the window cameras that other windows open and close.
template <class T>
class NimblyCameraBase : public SingletonBehaviour<T> {
 public:
  // Enables the camera on the same object, then this behaviour.
  virtual void Open() {
    if (plat::Camera* c = this->template GetComponent<plat::Camera>()) c->SetEnabled(true);
    this->SetEnabled(true);
  }
  // Disables the camera on the same object, then this behaviour.
  virtual void Close() {
    if (plat::Camera* c = this->template GetComponent<plat::Camera>()) c->SetEnabled(false);
    this->SetEnabled(false);
  }
};
