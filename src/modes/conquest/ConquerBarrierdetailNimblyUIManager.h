#pragma once
// The conquest stage detail "ui_win_ConquerBarrierdetail" (group "ConquerBarrierdetail"; opening
// and closing animations, the screen dimmed), opened by the city window with [the barrier's
// NimblyBarrierDso, its NimblyBarrier, its NimblyBarrierItem, the player's main formation, the
// reply's NimblyZlzyFightLimit, the city's reset (a BoxedIntAction of the fights left)]: the
// barrier's title, drops, the formation's generals, wise skills, therion boss and fight value, and
// the fights left. With no fight left the challenge and formation buttons offer the purchase (or
// say there is none today); otherwise they close the windows above the city window and only then
// broadcast the line-up as event 125, which the city window turns into the fight.
//
// The window's WidgetLists: labels 0 title, 1 fight, 2 leaveCount; objects 0 the drop list, 1 to 5
// the general cells (WuJiangItem), 6 to 8 the star marks, 9 the activity mark (left as the layout
// sets them); buttons 0 SaoDang, 1 TiaoZhan, 2 ZhenRong, 3 Reset; "objects2" 0 to 2 the wise-skill
// cells and "objects3" 0 the boss cell (the base's). Handlers by widget name: TiaoZhan, ZhenRong,
// CloseBtn.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"
#include "platform/widgets/Label.h"
#include "records/Conquest.h"
#include "ui/WiseSkillDisplayNimblyUIManager.h"

class NimblyDropItemList;
class WuJiangItem;
struct NimblyFormation;

class ConquerBarrierdetailNimblyUIManager : public WiseSkillDisplayNimblyUIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_ConquerBarrierdetail";
  static constexpr const char* kGroup = "ConquerBarrierdetail";
  static constexpr const char* kTitleFormat = "【{0}】{1}";
  static constexpr const char* kFightsFormat = "[ff3917]{0}[-][ffe5d2]/{1}[-]";
  static constexpr const char* kGoldIcon = "ui_com_yuanbao";

  ConquerBarrierdetailNimblyUIManager() = default;
  explicit ConquerBarrierdetailNimblyUIManager(FromTemplate t) : WiseSkillDisplayNimblyUIManager(t) {}

  // ---- fields, in order ----
  std::shared_ptr<NimblyBarrierDso> barrierDso = std::make_shared<NimblyBarrierDso>();
  std::shared_ptr<NimblyBarrier> barrier = std::make_shared<NimblyBarrier>();
  std::shared_ptr<NimblyBarrierItem> barrierItem = std::make_shared<NimblyBarrierItem>();
  std::shared_ptr<NimblyFormation> formation;
  std::shared_ptr<NimblyZlzyFightLimit> fightLimit = std::make_shared<NimblyZlzyFightLimit>();
  std::function<void(int32_t)> resetCallback;
  plat::LiveRef<plat::ui::Label> title;
  plat::LiveRef<plat::ui::Label> fightLabel;
  plat::LiveRef<plat::ui::Label> leaveCountLabel;
  plat::LiveRef<NimblyDropItemList> dropList;
  std::vector<plat::LiveRef<WuJiangItem>> wuJiangs;

  std::string NimblygroupName() const override { return kGroup; }
  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoShowUI() override;
  void NimblyDoEnable() override;
  void NimblyDeActive() override;
  void NimblyDoAfterEnable() override;
  void NimblyAfterReloadValue() override;

  void NimblyLoadValue();
  void NimblyUpdateFight();
  // The formation's fight value times its wise skills' coefficient, truncated.
  int64_t ShownFight() const;
  // True with fights left; otherwise the purchase dialog, the toast or the alert, and false.
  bool NimblyCheckFightCount();
  // The confirmed purchase of fights.
  void NimblyRestTimes();
  void NimblyOnFormationFight(const plat::ValueArray& payload);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  void OnTiaoZhanNimblyClick(plat::SceneObject* sender);
  void OnZhenRongNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;
};
