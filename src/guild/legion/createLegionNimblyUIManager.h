#pragma once
// The founding window "ui_win_createLegion" (group "CreateLegion"; shadow, open animation), opened
// over the join window with [the founding price (boxed 32-bit), the opener's update action (handed
// on to the pay window)]. The player types a name and a declaration and picks a flag (the sun flag
// until he does); the checks come in order: the name's weight 4 to 16, no blank or tab, the word
// filter, the declaration's 8 to 54 characters, the gold; then a confirmation and "CreateLegion".
// A founded legion leaves the founding and the join window and tells the main window to open it.
//
// The window's WidgetLists: labels 0 the price; inputs 0 the name, 1 the declaration; objects 0 the
// flag list. "createlegion" and "Close" reach the handlers by their names; a tap on the shadow
// closes the window.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "guild/legion/NimblyLegionFlagList.h"
#include "platform/engine/Object.h"
#include "platform/engine/Value.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "records/Legion.h"
#include "ui/UIManager.h"

class createLegionNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_createLegion";
  static constexpr const char* kGroup = "CreateLegion";
  static constexpr const char* kDefaultFlag = "ui_skill_sunjian0";
  static constexpr int32_t kMinNameWeight = 4;
  static constexpr int32_t kMaxNameWeight = 16;
  static constexpr int32_t kMinDeclaration = 8;
  static constexpr int32_t kMaxDeclaration = 54;

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> gold;
  plat::LiveRef<plat::ui::InputField> nameInput;
  plat::LiveRef<plat::ui::InputField> decInput;
  std::string flagName = kDefaultFlag;
  plat::LiveRef<NimblyLegionFlagList> legionList;
  int32_t goldCount = 0;
  plat::Value updateAction;
  std::vector<NimblyLegionFlagPtr> flags;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoAfterEnable() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;

  // The key of the first check the name and the declaration fail, in the order above; "" when both
  // pass.
  static std::string Refusal(const std::string& name, const std::string& declaration);

  void OnCloseNimblyClick(plat::SceneObject* sender);
  void OnSelectFlagNimblyClick(const NimblyLegionFlagPtr& flag);
  void OncreatelegionNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;

 private:
  void OnCreateResp(const std::shared_ptr<NimblyCreateLegionReq>& req, const std::shared_ptr<NimblyCreateLegionResp>& resp);
};
