#pragma once
// What the chapter stage popups (the campaign's, the biographies', HengSao's and QunXiong's) hold
// and do alike, on the wise-skill display base: the fight value and attempts labels, the drop
// list, the five general slots and the sweep, fight and line-up buttons; the shadow that closes
// the popup once enabled and the drop list placed again when shown.
#include <memory>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/WiseSkillDisplayNimblyUIManager.h"

class NimblyDropItemList;
class WuJiangItem;

namespace stages_detail {

class StagePopupWindow : public WiseSkillDisplayNimblyUIManager {
 public:
  static constexpr const char* kFormationWindow = "ui_win_pveformation";
  static constexpr const char* kSweepWindow = "ui_win_saodang";
  static constexpr const char* kAttemptsFormat = "[ff3917]{0}[-][ffe5d2]/{1}[-]";

  using WiseSkillDisplayNimblyUIManager::WiseSkillDisplayNimblyUIManager;

  plat::LiveRef<plat::ui::Label> myFightCapacity;
  plat::LiveRef<plat::ui::Label> leaveCount;
  plat::LiveRef<NimblyDropItemList> itemList;
  std::vector<plat::LiveRef<WuJiangItem>> wuJiangs;
  plat::LiveRef<plat::ui::Button> saodang, tiaozhan, zhenrong;

  void NimblyDoShowUI() override;
  void NimblyDoAfterEnable() override;
  // The four handlers every stage popup has (CloseBtn, TiaoZhan, ZhenRong, SaoDang), each its own.
  const UIHandlers& Handlers() const override;
  virtual void OnCloseBtnNimblyClick(plat::SceneObject* sender) = 0;
  virtual void OnTiaoZhanNimblyClick(plat::SceneObject* sender) = 0;
  virtual void OnZhenRongNimblyClick(plat::SceneObject* sender) = 0;
  virtual void OnSaoDangNimblyClick(plat::SceneObject* sender) = 0;
};

}  // namespace stages_detail
