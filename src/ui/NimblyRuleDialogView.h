#pragma once
// NimblyRuleDialogView ("ui_win_ruledialog"): explains a mode from table "RuleDialog" (types in
// NimblyERuleDialogType, NimblyRuleView.h) the first time a player enters it, and never again for
// that player (the per-player flag "RuleDialog_<type>"). Its WidgetLists: panels 0 panel; labels
// 0 title, 1 content; clicks 0 the background, 1 the confirm button.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "ui/OnClickWrapper.h"

class NimblyRuleDialogView : public plat::Component {
 public:
  static constexpr const char* kAssetName = "ui_win_ruledialog";
  static constexpr const char* kGroup = "RuleDialog";
  // Above the controller's depth offset.
  static constexpr int32_t kDepthAbove = 3;

  plat::LiveRef<plat::ui::Panel> panel;
  plat::LiveRef<plat::ui::Label> title;
  plat::LiveRef<plat::ui::Label> content;
  plat::LiveRef<OnClickWrapper> onStretchNimblyClick;
  plat::LiveRef<OnClickWrapper> onSureBtnNimblyClick;
  std::function<void()> OnFinished;

  // "RuleDialog_" + the type number.
  static std::string FlagKey(int32_t type);
  // Not yet seen by the player: caches the asset in the group "RuleDialog", creates and shows the
  // dialog, marks the type seen, then runs onInitFinished. Seen: runs onFinished, then
  // onInitFinished, at once, and shows nothing.
  static void ShowRuleDialogView(plat::SceneObject* parent, int32_t RuleDialogType, std::function<void()> onFinished = nullptr,
                                 std::function<void()> onInitFinished = nullptr);

  void Show(int32_t RuleDialogType, std::function<void()> onFinished = nullptr);
  // Deactivates the dialog; with a finished callback, runs it and destroys the dialog.
  void Hide();
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  void SetUp() override;
};
