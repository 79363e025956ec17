#pragma once
// The script driver of an item view (a list row, a cell): the view of the script named exactly
// like the object, with "gameObject" and "transform" set and then its "InitOther" run; on the first
// frame the item's effects that are not playing play, then the view's "Start" runs; its
// "OnEnable", "OnDisable" and "OnDestroy" run when present, and the row's buttons reach its
// "OnClick_<button name>".
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "ui/ScriptView.h"

class UI3DFX;

class UIItem : public plat::Component {
 public:
  // ---- fields, in order ----
  // The item's 3D effects: the slots of the object's effect container when it has one.
  std::vector<plat::LiveRef<UI3DFX>> fxs;
  // The script view with its private environment (the host keeps both together).
  std::shared_ptr<ScriptView> viewTable;
  bool hasLuaScript = false;

  // Calls the view's "OnClick_" + BtnName when the item has a script and the view has it.
  void BtnClick(const std::string& BtnName);

  void SetUp() override;
  void FirstFrame() override;
  void OnEnable() override { ViewStep("OnEnable"); }
  void OnDisable() override { ViewStep("OnDisable"); }
  void OnDestroy() override;

 private:
  bool ViewStep(const std::string& name, plat::SceneObject* sender = nullptr);
};
