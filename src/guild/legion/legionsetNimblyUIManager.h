#pragma once
// The legion settings panel, a component on the settings page of the legion window (the asset
// "legionset"; not a window): the chief and the sub-chiefs choose the flag, the join condition
// (0 by approval, 1 anyone, 2 nobody) and the player level needed to join (1 to the highest
// general level of the server's limits), edit the declaration and save all four with "legionSet".
// The panel changes its own copy of the legion record and hands the saved record back through the
// window's action. The save button turns usable at the first edit and stays so while the panel
// lives; a save checks, in order: something was edited, the declaration has 8 to 54 characters.
//
// The page's WidgetLists: labels 0 decLabel, 1 condLabel, 2 levelCondLabel; inputs 0 decInput;
// objects 0 condLeft, 1 condRight, 2 levelCondLeft, 3 levelCondRight, 4 changeBtn, 5 the flag list;
// clicks 0 condLeft, 1 condRight, 2 levelCondLeft, 3 levelCondRight, 4 changeBtn.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "guild/legion/NimblyLegionFlagList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "records/Legion.h"
#include "ui/OnClickWrapper.h"

class legionsetNimblyUIManager : public plat::Component {
 public:
  using UpdateAction = std::function<void(const std::shared_ptr<NimblyLegionInfo>&)>;
  static constexpr const char* kAssetName = "legionset";
  static constexpr int32_t kMinDeclaration = 8;
  static constexpr int32_t kMaxDeclaration = 54;
  static constexpr const char* kEnabledSprite = "ui_com_anniu1";
  static constexpr const char* kDisabledSprite = "ui_com_anniu8";

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::InputField> decInput;
  plat::LiveRef<plat::ui::Label> decLabel, condLabel, levelCondLabel;
  plat::LiveRef<plat::SceneObject> condLeft, condRight, levelCondLeft, levelCondRight, changeBtn;
  plat::LiveRef<OnClickWrapper> onChangeBtnNimblyClick;
  plat::LiveRef<NimblyLegionFlagList> flagList;
  std::shared_ptr<NimblyLegionInfo> legionInfo;
  std::string flagName;
  UpdateAction doUpdate;
  bool changed = false;
  std::vector<NimblyLegionFlagPtr> flags;

  void SetUp() override;

  // Copies the record into the panel's own, keeps the action, lists the flags with the legion's
  // own checked, then draws.
  void NimblyBindValue(const std::shared_ptr<NimblyLegionInfo>& info, UpdateAction update);
  void BindValue();
  void BindCond();
  void BindLevelCond();
  void SetChanged();

  void OnInputChange();
  void OnSelectFlagNimblyClick(const NimblyLegionFlagPtr& flag);
  void OnCondLeftNimblyClick(plat::SceneObject* sender);
  void OnCondRightNimblyClick(plat::SceneObject* sender);
  void OnLevelCondLeftNimblyClick(plat::SceneObject* sender);
  void OnLevelCondRightNimblyClick(plat::SceneObject* sender);
  void OnSureBtnNimblyClick(plat::SceneObject* sender);

  // The highest general level of the server's limits (0 while they are not known).
  static int32_t MaxLevel();

 private:
  bool inputBound_ = false;
};
