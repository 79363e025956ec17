#pragma once
// The request and reply records of the campaign, sweep and formation commands, of the biography
// and activity-campaign commands, of the tutorial's progress commands and of the drop guide; the
// battle-end records they carry; and the formation window's input, which is built by the client
// and never serialised.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "records/Bag.h"
#include "records/Campaign.h"
#include "records/Challenge.h"
#include "records/Generals.h"
#include "records/SessionCore.h"

struct ActivityItem;
struct BattleDropItem;
struct ActivityPveInitResp;
struct NimblyDaGuanDetail;
struct NimblyDaGuanIndex;
struct NimblyDaGuanInfo;
struct NimblyFormation;
struct NimblyLieZhuanItem;
struct NimblyLieZhuanXiaoGuan;
struct NimblyPackageItemInfo;
struct NimblyPlayerInfo;
struct NimblyPveChapterRewardResp;
struct NimblyQunXiongDaGuanInfo;
struct NimblyQunXiongXiaoGuanInfo;
struct NimblyStateDso;
struct NimblyWuJiang;
struct NimblyXiaoGuan;
struct WuJiangBase;

// ---- battle ends ----

// The kills of one general in a battle.
struct KillWuJiangItem : plat::proto::Record {
  NIMBLY_RECORD(KillWuJiangItem);
  std::string wuJiang;
  int32_t killCount = 0;
  static constexpr auto kFields = Fields(PBF(1, wuJiang), PBF(2, killCount));
};

// One general's result of a battle, as the end window shows it.
struct NimblyBattleEndWuJiang : plat::proto::Record {
  NIMBLY_RECORD(NimblyBattleEndWuJiang);
  std::string name;
  int32_t oldLevel = 0;
  int32_t newLevel = 0;
  int32_t expAdd = 0;       // experience gained
  float oldExpRate = 0;     // the experience bar before, 0 to 1
  float newExpRate = 0;     // and after
  int32_t star = 0;
  int32_t breakLevel = 0;
  int32_t killNum = 0;  // the general's kill count after the battle
  int32_t addNum = 0;   // kills this battle added; negative: no gain is shown
  int32_t killLevel = 0;
  bool isAwake = false;
  static constexpr auto kFields =
      Fields(PBF(1, name), PBF(2, oldLevel), PBF(3, newLevel), PBF(4, expAdd), PBF(5, oldExpRate), PBF(6, newExpRate),
             PBF(7, star), PBF(8, breakLevel), PBF(9, killNum), PBF(10, addNum), PBF(11, killLevel), PBF(12, isAwake));
};

// What the end window shows. A new record holds both lists empty.
struct NimblyBattleEndResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyBattleEndResp);
  int32_t playerExpAdd = 0;
  int32_t moneyAdd = 0;  // silver gained
  int32_t playerOldLevel = 0;
  int32_t playerNewLevel = 0;  // above playerOldLevel: a level-up
  float oldPlayerExpRate = 0;
  float newPlayerExpRate = 0;
  bool isWin = false;
  std::vector<std::shared_ptr<NimblyBattleEndWuJiang>> wuJiangs;  // per general, in the server's order
  std::vector<std::shared_ptr<BattleDropItem>> items;  // drops
  int32_t count = 0;       // sweeps performed, in sweep replies
  int32_t needPower = 0;   // power one more attempt costs
  int32_t leaveCount = 0;  // attempts left today
  int32_t star = 0;        // stars earned, 0 to 3
  static constexpr auto kFields =
      Fields(PBF(1, playerExpAdd), PBF(2, moneyAdd), PBF(3, playerOldLevel), PBF(4, playerNewLevel),
             PBF(5, oldPlayerExpRate), PBF(6, newPlayerExpRate), PBF(7, isWin), PBF(8, wuJiangs), PBF(9, items),
             PBF(10, count), PBF(11, needPower), PBF(12, leaveCount), PBF(13, star));
};

// The battle result with the state it changed.
struct NimblyBattleEndRespExt : plat::proto::Record {
  NIMBLY_RECORD(NimblyBattleEndRespExt);
  std::shared_ptr<NimblyBattleEndResp> resp;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::shared_ptr<NimblyFormation> formation;
  std::vector<std::shared_ptr<NimblyWuJiang>> wuJiangDetails;
  std::vector<std::shared_ptr<WuJiangBase>> infos;  // general summaries
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  static constexpr auto kFields = Fields(PBF(1, resp), PBF(2, playerInfo), PBF(3, formation), PBF(4, wuJiangDetails),
                                         PBF(5, infos), PBF(6, packageItems));
};

// ---- campaign ----

// "LoadPVEDaGuanDetail".
struct NimblyDaGuanDetailReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyDaGuanDetailReq);
  int32_t daguanID = 0;
  static constexpr auto kFields = Fields(PBF(1, daguanID));
};

// The campaign window's opening state, built from the campaign cache.
struct NimblyInitPVEResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyInitPVEResp);
  NimblyInitPVEResp();
  std::vector<std::shared_ptr<NimblyDaGuanIndex>> daguans;  // every chapter of every difficulty
  // The chapter to show with its stages: the cached chapter itself; a new record holds an empty one.
  std::shared_ptr<NimblyDaGuanDetail> currentDaGuan;
  int32_t currentDaGuanIndex = 0;  // the chapter of the player's progress
  int32_t currentXiaoGuanIndex = 0;  // the stage of the player's progress within that chapter
  static constexpr auto kFields =
      Fields(PBF(1, daguans), PBF(2, currentDaGuan), PBF(3, currentDaGuanIndex), PBF(4, currentXiaoGuanIndex));

  // The first entry of daguans with this id, or null.
  std::shared_ptr<NimblyDaGuanIndex> FindDaGuanIndex(int32_t daguanID) const;
};

// "PVEBattleEnd".
struct NimblyPVEBattleEndReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyPVEBattleEndReq);
  int32_t daguanID = 0;
  int32_t xiaoguanID = 0;
  bool isWin = false;
  int32_t activePlayerCount = 0;
  std::vector<std::shared_ptr<KillWuJiangItem>> killItems;
  int32_t duration = 0;  // seconds
  static constexpr auto kFields = Fields(PBF(1, daguanID), PBF(2, xiaoguanID), PBF(3, isWin),
                                         PBF(4, activePlayerCount), PBF(5, killItems), PBF(6, duration));
};

// The reply of "PVEBattleEnd" and "PVESaoDang".
struct NimblyPVEBattleResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyPVEBattleResp);
  std::shared_ptr<NimblyBattleEndRespExt> battleEndResp;
  std::shared_ptr<NimblyDaGuanInfo> currentDaGuan;
  std::shared_ptr<NimblyXiaoGuan> currentXiaoGuan;
  std::shared_ptr<NimblyXiaoGuan> nextXiaoGuan;
  int32_t currentDaGuanIndex = 0;
  int32_t currentXiaoGuanIndex = 0;
  std::shared_ptr<NimblyDaGuanDetail> newDaGuan;      // chapters unlocked in the three difficulties
  std::shared_ptr<NimblyDaGuanDetail> newHardDaGuan;
  std::shared_ptr<NimblyDaGuanDetail> newHellDaGuan;
  std::vector<std::shared_ptr<NimblyPveChapterRewardResp>> pvePassRewardResps;
  static constexpr auto kFields =
      Fields(PBF(1, battleEndResp), PBF(2, currentDaGuan), PBF(3, currentXiaoGuan), PBF(4, nextXiaoGuan),
             PBF(5, currentDaGuanIndex), PBF(6, currentXiaoGuanIndex), PBF(7, newDaGuan), PBF(8, newHardDaGuan),
             PBF(9, newHellDaGuan), PBF(10, pvePassRewardResps));
};

// "PVESaoDang".
struct NimblyPVESaoDangReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyPVESaoDangReq);
  int32_t daguanID = 0;
  int32_t xiaoguanID = 0;
  int32_t count = 0;
  static constexpr auto kFields = Fields(PBF(1, daguanID), PBF(2, xiaoguanID), PBF(3, count));
};

// "reqZlzyBattleEnd".
struct NimblyReqConquerBattleEnd : plat::proto::Record {
  NIMBLY_RECORD(NimblyReqConquerBattleEnd);
  int32_t stateId = 0;
  int32_t citySid = 0;
  int32_t barrierSid = 0;
  bool isWin = false;
  int32_t actionPlayerCount = 0;
  std::vector<std::shared_ptr<KillWuJiangItem>> killWuJiangs;
  int32_t duration = 0;
  static constexpr auto kFields = Fields(PBF(1, stateId), PBF(2, citySid), PBF(3, barrierSid), PBF(4, isWin),
                                         PBF(5, actionPlayerCount), PBF(6, killWuJiangs), PBF(7, duration));
};

struct NimblyRespConquerBattleEnd : plat::proto::Record {
  NIMBLY_RECORD(NimblyRespConquerBattleEnd);
  bool validation = false;                   // carried, not read
  bool powEnough = false;                    // carried, not read
  std::shared_ptr<NimblyStateDso> stateStatus;  // carried, not read
  std::shared_ptr<NimblyBattleEndRespExt> battleEndResp;
  static constexpr auto kFields =
      Fields(PBF(1, validation), PBF(2, powEnough), PBF(3, stateStatus), PBF(4, battleEndResp));
};

// "LieZhuanSaoDang" (and, as ActivityPveSaoDangReq, "ActivityPveSaoDang").
struct NimblyLieZhuanSaoDangReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyLieZhuanSaoDangReq);
  std::string wuJiangName;
  int32_t xiaoguanId = 0;
  int32_t count = 0;
  static constexpr auto kFields = Fields(PBF(1, wuJiangName), PBF(2, xiaoguanId), PBF(3, count));
};

struct ActivityPveSaoDangReq : plat::proto::Record {
  NIMBLY_RECORD(ActivityPveSaoDangReq);
  std::string wuJiangName;
  int32_t xiaoguanId = 0;
  int32_t count = 0;
  static constexpr auto kFields = Fields(PBF(1, wuJiangName), PBF(2, xiaoguanId), PBF(3, count));
};

// "QunXiongSaoDang".
struct NimblyQunXiongSaoDangReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyQunXiongSaoDangReq);
  int32_t daguanID = 0;
  int32_t xiaoguanID = 0;
  int32_t count = 0;
  static constexpr auto kFields = Fields(PBF(1, daguanID), PBF(2, xiaoguanID), PBF(3, count));
};

struct NimblyQunXiongBattleEndResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyQunXiongBattleEndResp);
  std::shared_ptr<NimblyBattleEndRespExt> battleEndResp;
  std::shared_ptr<NimblyQunXiongDaGuanInfo> daGuanInfo;
  std::shared_ptr<NimblyQunXiongXiaoGuanInfo> xiaoGuanInfo;
  static constexpr auto kFields = Fields(PBF(1, battleEndResp), PBF(2, daGuanInfo), PBF(3, xiaoGuanInfo));
};

// "BuyPVECount".
struct NimblyBuyPVECountReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyBuyPVECountReq);
  int32_t daguanID = 0;
  int32_t xiaoguanID = 0;
  static constexpr auto kFields = Fields(PBF(1, daguanID), PBF(2, xiaoguanID));
};

struct NimblyBuyPVECountResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyBuyPVECountResp);
  int32_t daguanID = 0;
  int32_t xiaoguanID = 0;
  bool success = false;
  std::shared_ptr<NimblyXiaoGuan> xiaoGuan;  // the stage with its new counts
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  static constexpr auto kFields =
      Fields(PBF(1, daguanID), PBF(2, xiaoguanID), PBF(3, success), PBF(4, xiaoGuan), PBF(5, playerInfo));
};

// "ChangeFormation" (and "PVPChangeFormation", "CountryWarChangeFormation"). A new request has two
// empty lists and neither a formation name nor a boss (both written as absent).
struct NimblyChangeFormationReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyChangeFormationReq);
  std::optional<std::string> formationName;  // which formation, where a mode keeps several
  std::vector<std::string> wuJiangs;         // the new general names in slot order
  std::vector<std::string> wiseSkillIds;
  std::optional<std::string> bossID;  // the therion boss to keep with the formation
  static constexpr auto kFields = Fields(PBF(1, formationName), PBF(2, wuJiangs), PBF(3, wiseSkillIds), PBF(4, bossID));
};

// ---- biographies and the activity campaign ----

// "LieZhuanDetail" and "ActivityPveDetail".
struct NimblyLieZhuanReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyLieZhuanReq);
  std::string wuJiangName;
  static constexpr auto kFields = Fields(PBF(1, wuJiangName));
};

// The biography window's opening state, built by the client.
struct NimblyLieZhuanInitResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyLieZhuanInitResp);
  std::vector<std::shared_ptr<WuJiangBase>> wuJiangs;  // the owned generals, the cached objects
  std::shared_ptr<NimblyLieZhuanItem> liezhuanDetail;  // the cached biography itself
  static constexpr auto kFields = Fields(PBF(1, wuJiangs), PBF(2, liezhuanDetail));
};

// "BuyLieZhuanCount".
struct NimblyBuyLieZhuanCountReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyBuyLieZhuanCountReq);
  std::string wuJiangName;
  int32_t xiaoguanId = 0;
  static constexpr auto kFields = Fields(PBF(1, wuJiangName), PBF(2, xiaoguanId));
};

struct NimblyBuyLieZhuanCountResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyBuyLieZhuanCountResp);
  int32_t xiaoguanId = 0;  // the stage
  bool success = false;
  std::shared_ptr<NimblyLieZhuanXiaoGuan> xiaoGuan;  // the stage after the purchase
  std::shared_ptr<NimblyPlayerInfo> playerInfo;      // the player after paying
  static constexpr auto kFields = Fields(PBF(1, xiaoguanId), PBF(2, success), PBF(3, xiaoGuan), PBF(4, playerInfo));
};

// "LieZhuanBattleEnd" and "ActivityPveBattleEnd".
struct NimblyLieZhuanEndReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyLieZhuanEndReq);
  std::string wuJiangName;
  int32_t xiaoguanId = 0;
  bool isWin = false;
  int32_t activeCount = 0;
  std::vector<std::shared_ptr<KillWuJiangItem>> killItems;
  int32_t duration = 0;
  static constexpr auto kFields = Fields(PBF(1, wuJiangName), PBF(2, xiaoguanId), PBF(3, isWin), PBF(4, activeCount),
                                         PBF(5, killItems), PBF(6, duration));
};

// The reply of "LieZhuanBattleEnd" and "LieZhuanSaoDang".
struct NimblyLieZhuanBattleResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyLieZhuanBattleResp);
  std::shared_ptr<NimblyBattleEndRespExt> battleEndResp;
  std::shared_ptr<NimblyLieZhuanItem> lieZhuan;
  static constexpr auto kFields = Fields(PBF(1, battleEndResp), PBF(2, lieZhuan));
};

// The reply of "ActivityPveBattleEnd" and "ActivityPveSaoDang".
struct ActivityPveBattleResp : plat::proto::Record {
  NIMBLY_RECORD(ActivityPveBattleResp);
  std::shared_ptr<NimblyBattleEndRespExt> battleEndResp;
  std::shared_ptr<ActivityPveInitResp> ActivityPve;
  static constexpr auto kFields = Fields(PBF(1, battleEndResp), PBF(2, ActivityPve));
};

// ---- tutorial and drop guide ----

// One tutorial step.
struct GuideItemPB : plat::proto::Record {
  NIMBLY_RECORD(GuideItemPB);
  int32_t step = 0;
  bool finished = false;
  static constexpr auto kFields = Fields(PBF(1, step), PBF(2, finished));
};

// One tutorial.
struct GuidePB : plat::proto::Record {
  NIMBLY_RECORD(GuidePB);
  int32_t index = 0;
  int32_t unlockLevel = 0;
  int32_t unlockLevelId = 0;
  bool finished = false;
  std::vector<std::shared_ptr<GuideItemPB>> steps;
  static constexpr auto kFields =
      Fields(PBF(1, index), PBF(2, unlockLevel), PBF(3, unlockLevelId), PBF(4, finished), PBF(5, steps));
};

// The tutorial progress: request and reply of "CheckGuide", request of "GuideStepFinished".
struct NimblyGuideListPB : plat::proto::Record {
  NIMBLY_RECORD(NimblyGuideListPB);
  std::vector<std::shared_ptr<GuidePB>> guides;
  static constexpr auto kFields = Fields(PBF(1, guides));
};

// The guide-skip request of the protocol: the progress, the step skipped to, and the player's level
// and campaign progress. No operation of the client sends it (the tutorial skips guides by the
// step table's "skip" column alone).
struct SkipGuideReq : plat::proto::Record {
  NIMBLY_RECORD(SkipGuideReq);
  std::shared_ptr<NimblyGuideListPB> guide;
  int32_t skipStep = 0;
  int32_t level = 0;
  int32_t levelId = 0;
  static constexpr auto kFields = Fields(PBF(1, guide), PBF(2, skipStep), PBF(3, level), PBF(4, levelId));
};

// The reply of "GuideStepFinished".
struct NimblyGuideStepFinishResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyGuideStepFinishResp);
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  std::vector<std::shared_ptr<WuJiangBase>> wuJiangs;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  static constexpr auto kFields = Fields(PBF(1, packageItems), PBF(2, wuJiangs), PBF(3, playerInfo));
};

// "DropGuide".
struct NimblyDropGuideReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyDropGuideReq);
  std::string itemName;
  static constexpr auto kFields = Fields(PBF(1, itemName));
};

// Where a drop source leads. id1 and id2 locate it by type: the campaign chapter and stage
// numbers, a general's key and stage number, a chapter id, or a "specialChange" row key.
struct NimblyDropTableItem : plat::proto::Record {
  NIMBLY_RECORD(NimblyDropTableItem);
  std::string itemName;
  int32_t type = 0;
  std::string id1;
  std::string id2;
  // -1 no source (the client's placeholder), 0 or 1 out of reach, 2 to 4 reachable (3 and 4 may
  // be swept, and only 4 is swept).
  int32_t status = 0;
  static constexpr auto kFields = Fields(PBF(1, itemName), PBF(2, type), PBF(3, id1), PBF(4, id2), PBF(5, status));
};

// One source of an item: where it leads and the item keys the source also drops.
struct NimblyDropSourceItem : plat::proto::Record {
  NIMBLY_RECORD(NimblyDropSourceItem);
  std::shared_ptr<NimblyDropTableItem> dropSource;
  std::vector<std::string> dropItems;
  static constexpr auto kFields = Fields(PBF(1, dropSource), PBF(2, dropItems));
};

struct NimblyDropGuideResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyDropGuideResp);
  std::string itemName;
  int32_t count = 0;
  std::vector<std::shared_ptr<NimblyDropSourceItem>> dropSourceItems;
  static constexpr auto kFields = Fields(PBF(1, itemName), PBF(2, count), PBF(3, dropSourceItems));

  // The first source the player can reach (status 2 to 4), or null.
  std::shared_ptr<NimblyDropSourceItem> FindUnlockedItem() const {
    for (const auto& s : dropSourceItems)
      if (s && s->dropSource && s->dropSource->status >= 2 && s->dropSource->status <= 4) return s;
    return nullptr;
  }
};

// Request of "initGeneralBattle": the global stage of a server-wide activity.
struct NimblyGlobalPVEInfoReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyGlobalPVEInfoReq);
  int32_t activityID = 0;
  static constexpr auto kFields = Fields(PBF(1, activityID));
};

// Reply of "initGeneralBattle": the activity's stage, its title and its reward item names.
struct NimblyGlobalPVEInfoResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyGlobalPVEInfoResp);
  int32_t levelID = 0;
  int32_t activityID = 0;
  std::string levelName;
  std::vector<std::string> rewards;
  static constexpr auto kFields = Fields(PBF(1, levelID), PBF(2, activityID), PBF(3, levelName), PBF(4, rewards));
};

// ---- the formation window's input (not serialised) ----

// One candidate row: the cached summary itself.
struct FormationWuJiangEx {
  std::shared_ptr<WuJiangBase> wuJiang;
  virtual ~FormationWuJiangEx() = default;
};

// One entry of a formation window's general list: a candidate (T is FormationWuJiangEx or a mode's
// type derived from it), whether it cannot be chosen (placeholders are locked) and whether it
// stands in one of the slots.
template <class T>
struct FormationWuJiangExt {
  std::shared_ptr<T> wuJiangEx;
  bool isLock = false;
  bool isSelected = false;
  // Takes the three fields of the source (the same candidate object); a null source changes nothing.
  void CopyFrom(const std::shared_ptr<FormationWuJiangExt>& source) {
    if (!source) return;
    wuJiangEx = source->wuJiangEx;
    isLock = source->isLock;
    isSelected = source->isSelected;
  }
};

template <class T>
struct FormationResp {
  std::vector<std::shared_ptr<T>> wuJiangs;     // the candidates
  std::vector<std::string> formationWuJiangs;   // the names in the formation's slots
  // The wise-skill ids: a builder points this at the formation's own list (sharing the formation's
  // ownership), so a change there is seen here.
  std::shared_ptr<std::vector<std::string>> wiseskillIds = std::make_shared<std::vector<std::string>>();
  std::optional<std::string> bossID;  // the formation's therion boss; null when it has none
};
