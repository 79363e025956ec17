#pragma once
// Script-driven lists: a checked recycling list over script values whose row asset, filling with
// empty rows, click callbacks, checked value and button title a script sets. Its rows are
// ListItemForLua.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/lua/Vm.h"
#include "script/ListItemForLua.h"
#include "ui/NimblyListBase.h"

namespace Client::Library {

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
