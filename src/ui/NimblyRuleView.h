#pragma once
// The rule texts of the game's features and modes.
//
// NimblyRuleView ("ui_win_rule"): the rules of a feature from table "Rule", opened by a feature's
// help button; hidden, not destroyed, when closed, so a caller that keeps the object reuses it.
// Its WidgetLists: panels 0 panel; labels 0 title, 1 content; objects 0 the scrolling region (a
// ScrollView is added to it when it has none); clicks 0 the background, 1 the close button.
//
// NimblyRuleDialogView.h explains a mode the first time a player enters it.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ScrollView.h"
#include "ui/OnClickWrapper.h"

struct NimblyRuleTbl {
  static constexpr const char* Rule_table = "Rule";
  static constexpr const char* Rule_type = "type";
  static constexpr const char* Rule_title = "title";
  static constexpr const char* Rule_content = "content";
};

struct NimblyRuleDialogTbl {
  static constexpr const char* table = "RuleDialog";
  static constexpr const char* type = "type";
  static constexpr const char* title = "title";
  static constexpr const char* content = "content";
  static constexpr const char* audio = "audio";
};

enum class NimblyERuleDialogType : int32_t {
  GCBZ = 1,
  MoWang = 2,
  HuBao = 3,
  HengSao = 4,
  QunXiong = 5,
  TongTian = 6,
  WangZhe = 7,
  XianRen = 8,
  PVE_GongCheng = 9,
  PVE_ShouCheng = 10,
  Explore = 11,
  GGZJ = 12,
};

// The rule texts' colour markup: "[e2c9b7]{0}[-]".
std::string NimblyRuleText(const std::string& content);

class NimblyRuleView : public plat::Component {
 public:
  static constexpr const char* kAssetName = "ui_win_rule";
  static constexpr const char* kGroup = "rule";

  plat::LiveRef<plat::ui::Panel> panel;
  plat::LiveRef<plat::ui::Label> title;
  plat::LiveRef<plat::ui::Label> content;
  plat::LiveRef<plat::ui::ScrollView> scrollView;
  plat::LiveRef<OnClickWrapper> stretchNimblyClick;
  plat::LiveRef<OnClickWrapper> closeBtnNimblyClick;

  using Finished = std::function<void(plat::SceneObject*)>;
  // With viewObj: activates it, nothing else (it keeps its text). Without: caches the asset in the
  // group "rule", creates the view under parent, shows ruleType and hands the object to onFinished.
  static void ShowRuleView(plat::SceneObject* parent, plat::SceneObject* viewObj, int32_t ruleType, Finished onFinished);

  void Show(int32_t ruleType);
  void Hide();
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  void SetUp() override;
  void OnDestroy() override;
};
