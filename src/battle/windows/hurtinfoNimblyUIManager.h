#pragma once
// The damage statistics of a finished match: "ui_win_hurtinfo" sets the player's generals against
// the enemy's side by side with one bar each, by damage dealt or by healing done, with one tab per
// fight of the match; "ui_win_hurtinfoDetail" breaks one side's damage into normal attacks, the
// three skills and the total. Any end window opens the first with the match's damage records;
// the first opens the second. Both dim the background and close on a tap on it.
//
// Widgets by position in the window's WidgetLists:
//   hurtinfoNimblyUIManager        objects 0 the player's list, 1 the enemy's; pageTables 0 the
//                                  fights, 1 the kind (tab 3 damage, tab 4 healing); labels 0, 1
//                                  the captions
//   hurtinfoDetailNimblyUIManager  objects 0 the list; pageTables 0 the side (tab 0 the player's,
//                                  tab 1 the enemy's)
//   NimblyHurtInfoItem             sprites 0 icon, 1 headFrame, 2 talent, 3 sliderIcon; labels 0
//                                  hurt, 1 level; objects 0 starRoot, 1 headObj; sliders 0
//   NimblyHurtInfoDetailItem       sprites 0 icon, 1 headFrame, 2 talent; labels 0 hurt (normal
//                                  attacks), 1 level, 2-4 skill0-skill2, 5 total; objects 0
//                                  starRoot; sliders 0 total, 1 skill2, 2 skill1, 3 skill0, 4 hurt
// A scale of 0 (nobody dealt damage or nobody healed) shows every bar empty.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"
#include "records/ArenaRequests.h"
#include "ui/NimblyListBase.h"
#include "ui/UIManager.h"
#include "ui/UIPageItem.h"

class UIPageTable;
class UIPageItem;

using NimblyHurtRecordItemPtr = std::shared_ptr<NimblyHurtRecordItem>;

// The icon, frame, stars, talent and level of a general of a damage record (both rows).
struct NimblyHurtHead {
  plat::ui::Sprite* icon = nullptr;
  plat::ui::Sprite* headFrame = nullptr;
  plat::ui::Sprite* talent = nullptr;
  plat::ui::Label* level = nullptr;
  plat::SceneObject* starRoot = nullptr;
  void Bind(const NimblyHurtRecordItem& item) const;
};

namespace hurtinfo_detail {
// Caches the window's row asset in its group, then runs `then` while the window lives (at once
// without an asset cache).
void CacheRow(UIManager* window, const std::string& row, std::function<void()> then);
}  // namespace hurtinfo_detail

// The bar's share of the scale: 0 without a scale.
float NimblyHurtShare(int64_t value, int64_t maxHurt);

class NimblyHurtInfoItem : public NimblyListItemBase<NimblyHurtRecordItemPtr> {
 public:
  static constexpr double kPauseSeconds = 0.2;
  static constexpr double kMoveSeconds = 1.0;

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> icon, headFrame, talent, sliderIcon;
  plat::LiveRef<plat::ui::Label> hurt, level;
  plat::LiveRef<plat::SceneObject> starRoot, headObj;
  plat::LiveRef<plat::ui::Slider> slider;
  bool IsEnemy = false;
  int64_t MaxHurt = 0;
  bool isHurt = true;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyHurtRecordItemPtr& item) override;
  // The bar from zero to the row's number: 0.2 s of game time, then 1 s of real time.
  void StartMove();
  // The number the row shows: damage or healing.
  int64_t ShownValue() const;

 private:
  static plat::Routine Move(plat::LiveRef<NimblyHurtInfoItem> self, int64_t finalNum);
};

class NimblyHurtInfoDetailItem : public NimblyListItemBase<NimblyHurtRecordItemPtr> {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> icon, headFrame, talent;
  plat::LiveRef<plat::ui::Label> hurt, level, skill0, skill1, skill2, total;
  plat::LiveRef<plat::SceneObject> starRoot;
  plat::LiveRef<plat::ui::Slider> totalSlider, skill2Slider, skill1Slider, skill0Slider, hurtSlider;
  int64_t MaxHurt = 0;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyHurtRecordItemPtr& item) override;
  // Below 100000 the plain number; up to 10^9 the format "hurtinfo_hurtNumberFormat1" with the
  // number in ten thousands, from 10^9 "hurtinfo_hurtNumberFormat2" in hundred millions, each
  // written with at most one decimal.
  static std::string CalNumFormat(int64_t num);
};

class NimblyHurtInfoList : public NimblyListBase<NimblyHurtRecordItemPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_hurtinfo";
  bool IsEnemy = false;
  int64_t MaxHurt = 0;
  bool isHurt = true;

  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<NimblyHurtInfoItem>(); }
  void NimblyBindValue(const NimblyHurtRecordItemPtr& v, plat::SceneObject* obj) override;
  // Every row in use starts its bar.
  void StartMove();
};

class NimblyHurtDetaiInfoList : public NimblyListBase<NimblyHurtRecordItemPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_hurtinfoDetail";
  int64_t MaxHurt = 0;

  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyHurtInfoDetailItem>();
  }
  void NimblyBindValue(const NimblyHurtRecordItemPtr& v, plat::SceneObject* obj) override;
};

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
