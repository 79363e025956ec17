#pragma once
// The running escort's detail "ui_win_hubaoitemdetail" (cache group "HuBaoItemDetail", shadow,
// open and back animations, a background tap closes it) that the escort window opens for a slot
// under way, with [the cached slot (NimblyHuBaoItem)]. It shows the escort's kind, the fight value
// of its formation (the generals' fight times the wise skills' coefficient), its generals, its
// wise skills and the boss of the player's main formation, what it earns per hour and in all, and
// the time left, which the session cache counts down on the slot, until "hubaodone". It sends
// nothing.
//
// The window's WidgetLists: labels 0 the title, 1 the fight, 2 the time, 3 the per-hour value,
// 4 the total; sprites 0 the per-hour picture, 1 the total's picture; objects 0 the time caption,
// 1 to 5 the general cells (WuJiangItem); "objects2" and "objects3" the base's wise-skill and boss
// cells. Handlers by widget name: CloseBtn.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/WiseSkillDisplayNimblyUIManager.h"

class WuJiangItem;
struct NimblyHuBaoItem;

class hubaoitemdetailNimblyUIManager : public WiseSkillDisplayNimblyUIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_hubaoitemdetail";
  static constexpr const char* kGroup = "HuBaoItemDetail";
  static constexpr const char* kTitleKey = "hubaotitle_{0}";
  static constexpr const char* kDoneKey = "hubaodone";
  static constexpr const char* kTimeRoutine = "ShowTime";
  static constexpr size_t kCellCount = 5;

  hubaoitemdetailNimblyUIManager() = default;
  explicit hubaoitemdetailNimblyUIManager(FromTemplate t) : WiseSkillDisplayNimblyUIManager(t) {}

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> titleLabel, fightLabel, timeLabel, perHourLabel, totalLabel;
  plat::LiveRef<plat::SceneObject> timeObj;
  plat::LiveRef<plat::ui::Sprite> perHourIcon, totalIcon;
  std::vector<plat::LiveRef<WuJiangItem>> cells;
  // The cached slot shown; the session cache lowers its time.
  std::shared_ptr<NimblyHuBaoItem> currentItem;

  // ---- life cycle, in slot order ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoAfterEnable() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  const UIHandlers& Handlers() const override;

  void NimblyLoadValue();
  // The hours of the first cached offer of the kind and grade; 0 without one.
  static int32_t NimblyGetHour(int32_t type, int32_t grade);
  // The formation's fight times its wise skills' coefficient, truncated.
  int64_t NimblyFight() const;

  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();

 private:
  // One pass of the countdown; false once the escort is done.
  bool ShowTime();
};
