#pragma once
// The row of a script-driven list (ListUIForLua), drawn by the script named after the row asset
// without "ui_item_" (chunk "<script>.lua"; keys "gameObject", "transform", "behavior";
// "InitOther" once, "SetItemData"(view, value) on every binding and redraw, "OnDestroy" when the
// row goes). A row without a script, or whose script lacks "SetItemData", is not drawn by a script.
#include <cstdint>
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

}  // namespace Client::Library
