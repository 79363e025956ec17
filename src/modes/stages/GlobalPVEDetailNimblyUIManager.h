#pragma once
// The global stage popup "ui_win_globalpvedetail": the one stage of a server-wide activity, opened
// by the script facade with [the "initGeneralBattle" reply, the battle formation] before the 3D
// layer. It shows the level's title, the formation's fight value (with the wise-skill
// coefficient), the rewards and the formation's generals, and offers fight and formation; there
// are no stars, attempts, power cost, sweep or purchases. Unlike the other stage popups it starts
// the fight itself: once the windows over the mode are closed it builds NimblyStartGlobalPVEPB and
// replaces the top window with the battle launcher.
//
// The window's WidgetLists: labels 0 title, 1 fight value (3 and 5 are left as the asset has
// them); objects 0 the drop list, 1 to 5 the general slots (WuJiangItem); buttons 0 saodang,
// 1 tiaozhan, 2 zhenrong, 3 reset (never changed); "objects2" 0 to 2 the wise-skill cells and
// "objects3" 0 the boss cell (the base's). Handlers by widget name: TiaoZhan, ZhenRong, CloseBtn.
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
struct NimblyFormation;
struct NimblyGlobalPVEInfoResp;

class GlobalPVEDetailNimblyUIManager : public WiseSkillDisplayNimblyUIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_globalpvedetail";
  static constexpr const char* kGroup = "GlobalPVEDetail";
  static constexpr const char* kLauncher = "ui_win_BattleTemp";

  GlobalPVEDetailNimblyUIManager() = default;
  explicit GlobalPVEDetailNimblyUIManager(FromTemplate t) : WiseSkillDisplayNimblyUIManager(t) {}

  // ---- fields, in order ----
  std::shared_ptr<NimblyGlobalPVEInfoResp> LevelInfo;  // an empty one until opened
  std::shared_ptr<NimblyFormation> formation;          // an empty one until opened
  plat::LiveRef<plat::ui::Label> daguanName;
  plat::LiveRef<plat::ui::Label> myFightCapacity;
  plat::LiveRef<plat::ui::Label> leaveCount;
  plat::LiveRef<plat::ui::Label> power;
  plat::LiveRef<NimblyDropItemList> itemList;
  std::vector<plat::LiveRef<WuJiangItem>> wuJiangs;
  plat::LiveRef<plat::ui::Button> saodang, tiaozhan, zhenrong, reset;

  // ---- life cycle ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoShowUI() override;
  void NimblyDoAfterEnable() override;
  void NimblyAfterReloadValue() override;
  const UIHandlers& Handlers() const override;

  // ---- operations ----
  void NimblyLoadValue();
  void NimblyUpdateFight();
  void NimblyOnFormationFight(const plat::ValueArray& payload);
  // Builds the start record from the info record and the payload [generals, wise-skill ids, ...]
  // and replaces the top window with the launcher. It runs once the popup (and the formation
  // window) have gone, so it takes the info record rather than the popup.
  static void SendFightReq(const std::shared_ptr<NimblyGlobalPVEInfoResp>& info, const plat::Value& payload);

  // ---- click handlers ----
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  void OnTiaoZhanNimblyClick(plat::SceneObject* sender);
  void OnZhenRongNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();
};
