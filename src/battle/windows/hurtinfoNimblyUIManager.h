#pragma once
// The damage statistics of a finished match: "ui_win_hurtinfo" sets the player's generals against
// the enemy's side by side with one bar each, by damage dealt or by healing done, with one tab per
// fight of the match; "ui_win_hurtinfoDetail" breaks one side's damage into normal attacks, the
// three skills and the total. Any end window opens the first with the match's damage records;
// the first opens the second. Both dim the background and close on a tap on it. The rows and lists
// are NimblyHurtInfoItem, NimblyHurtInfoDetailItem, NimblyHurtInfoList and NimblyHurtDetaiInfoList.
//
// Widgets by position in the window's WidgetLists:
//   hurtinfoNimblyUIManager        objects 0 the player's list, 1 the enemy's; pageTables 0 the
//                                  fights, 1 the kind (tab 3 damage, tab 4 healing); labels 0, 1
//                                  the captions
//   hurtinfoDetailNimblyUIManager  objects 0 the list; pageTables 0 the side (tab 0 the player's,
//                                  tab 1 the enemy's)
// A scale of 0 (nobody dealt damage or nobody healed) shows every bar empty.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/windows/NimblyHurtInfoList.h"
#include "battle/windows/detail/HurtInfoSupport.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "records/ArenaRequests.h"
#include "ui/UIManager.h"
#include "ui/UIPageItem.h"

class UIPageTable;
class UIPageItem;

class hurtinfoNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_hurtinfo";
  static constexpr const char* kDetailWindow = "ui_win_hurtinfoDetail";
  static constexpr const char* kGroup = "hurtinfo";
  static constexpr int32_t kDamage = 3;
  static constexpr int32_t kHealing = 4;

  // ---- fields, in order ----
  plat::LiveRef<NimblyHurtInfoList> myList, enemyList;
  plat::LiveRef<UIPageTable> pageTable, pageType;
  std::vector<plat::LiveRef<UIPageItem>> pageItems;
  plat::LiveRef<plat::ui::Label> myDesp, enemyDesp;
  int32_t indexStatistics = kDamage;
  std::vector<std::shared_ptr<NimblyHurtRecord>> hurtRecords;
  std::shared_ptr<NimblyHurtRecord> curRecord;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoAfterEnable() override;
  // pars = [the match's damage records].
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;

  void NimblyShowPageInfo(int32_t index, plat::SceneObject* target);
  void NimblyOnPageChanged(int32_t index, plat::SceneObject* target);
  void NimblyBindValue();
  static int64_t NimblyMaxVal(const std::vector<NimblyHurtRecordItemPtr>& my,
                              const std::vector<NimblyHurtRecordItemPtr>& enemy);
  static int64_t NimblyMaxTreatVal(const std::vector<NimblyHurtRecordItemPtr>& my,
                                   const std::vector<NimblyHurtRecordItemPtr>& enemy);

  void OnmyDetailNimblyClick(plat::SceneObject* sender);
  void OnenemyDetailNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;

 private:
  void Show(InitShowDone onFinished);
  void Animate();
};
