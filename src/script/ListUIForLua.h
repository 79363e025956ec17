#pragma once
// Script-driven lists: a checked recycling list over script values whose row asset, filling with
// empty rows, click callbacks, checked value and button title a script sets, and its row, drawn by
// the script named after the row asset without "ui_item_" (chunk "<script>.lua"; keys
// "gameObject", "transform", "behavior"; "InitOther" once, "SetItemData"(view, value) on every
// binding and redraw, "OnDestroy" when the row goes). A row without a script, or whose script
// lacks "SetItemData", is not drawn by a script.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/lua/Vm.h"
#include "script/LuaViewBinder.h"
#include "ui/NimblyListBase.h"

namespace Client::Library {

// A script value held natively; rows compare their values by identity (raw equality).
using LuaListValue = plat::lua::Handle;

class ListItemForLua : public NimblyCheckedItemBase<LuaListValue> {
 public:
  // ---- fields, in order ----
  LuaBoundView view;  // scriptEnv and viewTable
  bool CanClickBtn = true;
  bool CanClickDetail = true;
  // The script functions behind actionListForLua, as the script set them.
  std::vector<plat::lua::Handle> actionHandles;

  bool NimblyCanClickDetail() override { return CanClickDetail; }
  bool NimblyCanClickBtn() override { return CanClickBtn; }
  void NimblyDoBindValue(const LuaListValue& v) override;

  // Replaces the actions with script functions (a failing one is logged).
  void SetActions(std::vector<plat::lua::Handle> actions);
  // Runs action `index` when the row has it; false otherwise.
  bool RunAction(int32_t index);

  void SetUp() override;
  void OnDestroy() override;
};

class ListUIForLua : public NimblyCheckedListBase<LuaListValue> {
 public:
  using Row = NimblyListItemBase<LuaListValue>;
  using ScriptCallback = plat::lua::Handle;

  // ---- fields, in order ----
  ScriptCallback btnClick;
  ScriptCallback detailClick;
  std::string _prefabName;
  bool _addEmptyIfNotFull = false;

  void SetPrefabName(const std::string& objName) { _prefabName = objName; }
  void SetEmptyIfNotFull(bool needFullEmpty) { _addEmptyIfNotFull = needFullEmpty; }
  // Shows a copy of datas from position index.
  using NimblyCheckedListBase<LuaListValue>::InitUpdateList;
  void InitUpdateList(const std::vector<LuaListValue>& datas, int32_t index);
  void UpdateValue(const LuaListValue& data) { NimblyUpdateValue(data); }
  void Refresh() { NimblyRefresh(); }
  void BtnTitle(const std::string& key) { NimblyBtnTitle(key); }
  const LuaListValue& CurCheckCheckedValue() const { return NimblyCheckedValue(); }
  void CurCheckCheckedValue(const LuaListValue& v) { NimblyCheckedValue(v); }
  // The value of the row in use at position index becomes the checked value; nothing past them.
  void SetChecked(int32_t index);
  // Action actionIndex of the row in use at position index; nothing past the rows or its actions.
  void DoActionForItem(int32_t index, int32_t actionIndex);
  // Action index of every row in use that has it.
  void DoAction(int32_t index);
  // For every row in use with actions, each action whose index is in indexs, in that order.
  void DoActions(const std::vector<int32_t>& indexs);

  // ---- overrides, in slot order ----
  LuaListValue CreateEmptyItem() override;
  std::string PrefabName() const override { return _prefabName; }
  bool AddEmptyIfNotFull() const override { return _addEmptyIfNotFull; }
  NimblyScrollListCore::ItemClass ItemType() const override { return ItemOf<ListItemForLua>(); }
  void NimblyBindValue(const LuaListValue& val, plat::SceneObject* obj) override;

  void SetUp() override;
  void OnDestroy() override;

 private:
  ListItemForLua* RowAt(int32_t index) const;
  void Forward(const ScriptCallback& fn, const char* what, const LuaListValue& v) const;
};

}  // namespace Client::Library
