#pragma once
// The descendant window's two lists, single choice: the unmarried descendants (rows
// "ui_item_underageDescendant", with a live countdown while a named newborn grows) and the married
// ones (rows "ui_item_adultDescendant", the descendant beside its partner with both aptitude press
// targets). Rows hold the session cache's Descendant objects.
//
// Unmarried row WidgetLists: labels 0 name, 1 quality, 2 state, 3 master, 4 stage, 5 quality
// value, 6 countdown, 7 progress; objects 0 check mark, 1 progress_0, 2 progress_1; sprites 0 head
// icon, 1 head frame; clicks 0 the row.
// Married row: objects 0 check mark, 1 and 2 the child's and the partner's press targets;
// sprites 0 child icon, 1 child frame, 2 partner icon, 3 partner frame; labels 0 child name,
// 1 partner name, 2 master, 3 stage, 4 total value; clicks 0 the row.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Bonds.h"
#include "social/descendants/ChildAptitude.h"
#include "ui/NimblyListBase.h"

using DescendantPtr = std::shared_ptr<Descendant>;

namespace descendant {
// The head icon and frame of the descendant (or of its partner) at the widgets' own size.
void BindHead(plat::ui::Sprite* icon, plat::ui::Sprite* frame, const Descendant& d, bool isPartner);
}  // namespace descendant

class NimblyUnderageDescendantItem : public NimblyCheckedItemBase<DescendantPtr> {
 public:
  plat::LiveRef<plat::ui::Label> nameLabel, qualityLabel, stateLabel, masterLabel, stageLabel, qualityValueLabel,
      timeLabel, progressLabel;
  plat::LiveRef<plat::SceneObject> progress_0, progress_1;
  plat::LiveRef<plat::ui::Sprite> headIcon, headFrame;
  DescendantPtr data;  // the descendant drawn last

  void SetUp() override;
  // Stops the running countdown first; starts one only for a named newborn that still grows.
  void NimblyDoBindValue(const DescendantPtr& d) override;
  // Restarts the countdown for the descendant drawn last.
  void ShowTime();
  // The countdown text of a time in milliseconds (a growth or a refill): hours (days left out),
  // minutes, seconds, two digits each.
  static std::string TimeText(int64_t leaveTime);

 private:
  plat::Routine ShowChildTime(DescendantPtr d);
  void StopCountdown();
  plat::RoutineRef countdown_;
};

class NimblyAdultDescendantItem : public NimblyCheckedItemBase<DescendantPtr> {
 public:
  plat::LiveRef<plat::ui::Sprite> childIcon, childFrame, partnerIcon, partnerFrame;
  plat::LiveRef<plat::ui::Label> childName, partnerName, masterLabel, stageLabel, totalLabel;
  plat::LiveRef<ChildShowAptitude> childAptitude, partnerAptitude;

  void SetUp() override;
  void NimblyDoBindValue(const DescendantPtr& d) override;
};

class NimblyUnderageDescendantList : public NimblyCheckedListBase<DescendantPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_underageDescendant";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyUnderageDescendantItem>();
  }
  // Every row that has drawn a descendant restarts its countdown.
  void ShowTimeRecored();
};

class NimblyAdultDescendantList : public NimblyCheckedListBase<DescendantPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_adultDescendant";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyAdultDescendantItem>();
  }
};
