#pragma once
// The list of an item's drop sources (the where-to-get windows' source list): one row per
// NimblyDropSourceItem, whose dropSource record says where it leads (type, id1, id2) and how far the
// player is (status: -1 no source, 0 or 1 out of reach, 2 to 4 reachable). A row takes a body click
// only for statuses 2, 3 and 4; one row is checked at a time, and checking another source hands it
// to the list's detail callback.
//
// The row asset "ui_item_dropguide": labels 0 the title, 1 the stage title, 2 the status, 3 the
// remaining count; objects 0 the check mark; clicks 0 the body.
//
// A row's texts:
//  - status 2 to 4: title "[dc8e6c]" + source title + "[-]"; stage title "[e2c9b7]" + stage title +
//    "[-]" (empty for the exchange shops 5, 6 and 12); the remaining count shown, the status hidden;
//  - status 0 or 1: title and stage title each "[b1a9a8]{0}[-]"; the remaining count hidden; the
//    status label shown at (110, 23) for the star box 13, else (110, -23);
//  - any other status: title "[b1a9a8]{0}[-]", no stage title, neither the count nor the status;
//  - the remaining count "dropguideleavecount" (left, total) by type: 1 the campaign stage, 2 the
//    biography stage, 3 the arena, 4 the endless attack (the VIP level's alwaysAttackCount less
//    today's runs), 10 the eight-trigram array, each when its answer arrives (nothing on a failed
//    request); 7 and 8 from the cached HengSao and QunXiong chapters at once; other types empty.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "records/CampaignRequests.h"
#include "ui/NimblyListBase.h"

using NimblyDropSourceItemPtr = std::shared_ptr<NimblyDropSourceItem>;

// The source kinds of a drop table item's type.
namespace NimblyDropSourceType {
inline constexpr int32_t PVE = 1, LIEZHUAN = 2, PVP = 3, AlwaysAttack = 4, JJCExchange = 5, GCBZExchange = 6,
                         HengSao = 7, QunXiong = 8, HuntHorse = 9, YYBG = 10, huntSoul = 11, MeleeExchange = 12,
                         PVEStarBox = 13, Special = 14;
}  // namespace NimblyDropSourceType

class NimblydropGuideItem : public NimblyCheckedItemBase<NimblyDropSourceItemPtr> {
 public:
  plat::LiveRef<plat::ui::Label> titleLabel, stageLabel, statusLabel, leaveLabel;

  void SetUp() override;
  bool NimblyCanClickDetail() override;
  void NimblyDoBindValue(const NimblyDropSourceItemPtr& v) override;

  // The source's title and stage title by type (a null source: the no-way text).
  static std::string NimblyDropTitle(const NimblyDropTableItem* source);
  static std::string NimblyDropXiaoGuanTitle(const NimblyDropTableItem* source);
  // A locator read as a number (chapter, stage): 0, with one log line, for text that is none.
  static int32_t NimblyIdNumber(const std::string& id);

 private:
  void FillLeaveCount(const NimblyDropTableItem& source);
  // Bumped by every binding: an answer for an earlier value writes nothing.
  int32_t bindRun_ = 0;
};

class NimblyDropGuideList : public NimblyCheckedListBase<NimblyDropSourceItemPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_dropguide";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblydropGuideItem>();
  }
};
