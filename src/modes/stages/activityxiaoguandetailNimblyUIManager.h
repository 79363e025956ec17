#pragma once
// The event stage popup "ui_win_activityxiaoguandetail": one event stage with the player's main
// formation (its five head cells, wise skills, therion boss and fight value) and the stage's drops.
// The player fights at once or edits the formation first; either way the popup does not send the
// fight: it closes (one window back, or two from the formation window) and only then broadcasts the
// line-up (event 125), which the event stage window below turns into the start record.
//
// Open parameters: 0 the general's name, 1 the stage (ActivityXiaoGuan), 2 the formation (the main
// formation), 3 the opener's change action (BoxedAction), run after a refresh.
//
// The window's WidgetLists: labels 0 daguanName, 1 myFightCapacity; objects 0 the drop list, 1 to 5
// the head cells (WuJiangItem); buttons 1 tiaozhan, 2 zhenrong; "objects2" 0 to 2 the wise-skill
// cells and "objects3" 0 the boss cell (the base's). Handlers by widget name: TiaoZhan, ZhenRong,
// CloseBtn.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/WiseSkillDisplayNimblyUIManager.h"

class NimblyDropItemList;
class WuJiangItem;
struct ActivityXiaoGuan;
struct NimblyFormation;

class activityxiaoguandetailNimblyUIManager : public WiseSkillDisplayNimblyUIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_activityxiaoguandetail";
  static constexpr const char* kGroup = "LieZhuanXiaoGuanDetail";
  static constexpr const char* kFormationWindow = "ui_win_pveformation";
  static constexpr const char* kTitleFormat = "【{0}】  {1}";

  activityxiaoguandetailNimblyUIManager() = default;
  explicit activityxiaoguandetailNimblyUIManager(FromTemplate t) : WiseSkillDisplayNimblyUIManager(t) {}

  // ---- fields, in order ----
  std::string wuJiangName;
  std::shared_ptr<ActivityXiaoGuan> xiaoguanData;
  std::shared_ptr<NimblyFormation> formation;
  std::function<void()> onUpdate;
  plat::LiveRef<plat::ui::Label> daguanName;
  plat::LiveRef<plat::ui::Label> myFightCapacity;
  plat::LiveRef<NimblyDropItemList> itemList;
  std::vector<plat::LiveRef<WuJiangItem>> wuJiangs;
  plat::LiveRef<plat::ui::Button> tiaozhan, zhenrong;

  // ---- life cycle ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDeActive() override;
  void NimblyDoAfterEnable() override;
  void NimblyDoEnable() override;
  void NimblyDoShowUI() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyAfterReloadValue() override;
  const UIHandlers& Handlers() const override;

  // ---- handlers and steps ----
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  void OnTiaoZhanNimblyClick(plat::SceneObject* sender);
  void OnZhenRongNimblyClick(plat::SceneObject* sender);
  // The formation window's line-up [generals, wise-skill ids, wise-skill states].
  void NimblyOnFormationFight(const plat::ValueArray& team);
  void NimblyChangeValue();
  void LoadValue(const std::string& name, const std::shared_ptr<ActivityXiaoGuan>& stage,
                 const std::shared_ptr<NimblyFormation>& formation);

  static void RegisterWindowType();

 private:
  // Shows the battle loading screen; once it is up, goes back `levels` windows from the top and
  // then broadcasts the payload (event 125), or, when this popup is gone, hides the screen.
  void StartFight(int32_t levels, plat::Value payload);
};
