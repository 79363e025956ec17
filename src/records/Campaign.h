#pragma once
// The campaign chapters and stages, biographies, limited-event stages and the stage modes; the
// campaign's identifiers and the key builders of its tables.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "platform/proto/SharedList.h"
#include "records/Generals.h"
#include "records/SessionCore.h"

struct NimblyDaGuanInfo;
struct NimblyXiaoGuan;
struct NimblyRewardItem;
struct NimblyLieZhuanXiaoGuan;
struct ActivityXiaoGuan;
struct ActivtySummon;
struct ActivityItem;
struct NimblyHengSaoDaGuanAll;
struct NimblyHengSaoDaGuanInfo;
struct NimblyHengSaoXiaoGuanInfo;
struct NimblyFormation;
struct NimblyQunXiongDaGuanAll;
struct NimblyQunXiongDaGuanInfo;
struct NimblyQunXiongXiaoGuanInfo;
struct NimblyTherionBossSimple;
struct NimblyTherionBossActiveTips;
struct NimblyUseMaterial;
struct NimblyDaGuanIndex;
struct NimblyDaGuanDetail;
struct NimblyPveChapterRewardResp;
struct NimblyLieZhuanItem;
struct ActivityPveInitResp;
struct NimblyHengSaoInitPB;
struct NimblyQunXiongInitPB;
struct NimblyTherionBossHintInfo;

// ---- identifiers ----
//
// Chapter ids share one number space whose hundreds give the difficulty: 1 to 99 normal, 101 to 199
// hard, 201 and up hell. A normal chapter has the stages 1 to 10, a hard or hell one 1 to 4; a stage
// is named by (chapter id, stage id). Each stage earns 0 to 3 stars. Star boxes, chapter reward
// entries and pass rewards are 0 not reached, 1 claimable, 2 claimed. The player's progress as one
// number is chapter x 10 + stage - 11 (NimblyHttpWrapper::LevelIdOf).

// The campaign's difficulties.
enum class PVEModel : int32_t { Normal = 0, Hard = 1, Hell = 2 };

// Which chapter reward list a chapter reward claim names.
enum class ChapterRewardMode : int32_t { PVE = 1, GUOGUAN = 2 };

// A stage's state, as the scripts name it.
enum class NimblyGuanQiaStatus : int32_t { NoWayToGet = -1, None = 0, Locked = 1, Unlocked = 2, passed = 3, ThreeStar = 4 };

// The row keys of the QunXiong mode's table "qunxiong", for the mode's windows and for the in-battle
// window, which grades the enemy generals of a QunXiong battle by the stage's row: "qunxiong_3" a
// chapter's row, "qunxiong_3_7" a stage's (plain numbers, no leading zero).
struct NimblyQunXiongKeys {
  static constexpr const char* kTable = "qunxiong";
  static std::string DaGuan(int32_t daguanId);
  static std::string XiaoGuan(int32_t daguanId, int32_t xiaoguanId);
};

// The key builders of the campaign tables and the difficulty of an id. Numbers below 10 get a
// leading "0" (negative ones too).
class NimblyPVEHelper {
 public:
  // "PVE_07", "PVE_12", "PVE_109": the chapter's row of "pve_daguan".
  static std::string GetDaGuanKey(int32_t daguanID);
  // "PVE_03_07", "PVE_101_04": the stage's row of "pve_xiaoguan".
  static std::string GetXiaoGuanKey(int32_t daguanID, int32_t xiaoguanID);
  // "L_<general>_03": a biography stage's row.
  static std::string GetLieZhuanKey(const std::string& wuJiang, int32_t xiaoguanID);
  // A chapter id's difficulty: id / 100 (truncated), 2 and above hell.
  static PVEModel DaGuanModel(int32_t daguanID);
  // A pass reward level id's difficulty: 1000 and below normal, 1001 to 1999 hard, 2000 and above
  // hell.
  static PVEModel PassRewardModel(int32_t levelId);
};

// One entry of the campaign's chapter index.
struct NimblyDaGuanIndex : plat::proto::Record {
  NIMBLY_RECORD(NimblyDaGuanIndex);
  int32_t id = 0;  // chapter id
  bool locked = false;  // chapter not yet opened
  bool pass = false;  // every stage passed
  int32_t boxStatus = 0;  // overall star-box state as the server sends it
  // State of each star box, in ascending threshold order (3 boxes normal, 2 hard and hell). A copy
  // shares the source's list.
  plat::proto::SharedList<int32_t> boxStatusList;
  int32_t difficulty = 0;  // 0, 1 or 2
  int32_t unLockLevel = 0;  // player level needed to enter the chapter
  static constexpr auto kFields = Fields(
      PBF(1, id), PBF(2, locked), PBF(3, pass), PBF(4, boxStatus), PBF(5, boxStatusList), PBF(6, difficulty),
      PBF(7, unLockLevel));
};

// One campaign chapter.
struct NimblyDaGuanInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyDaGuanInfo);
  int32_t id = 0;  // chapter id
  bool locked = false;  // chapter not yet opened
  bool pass = false;  // every stage passed
  int32_t star = 0;  // stars earned in the chapter
  int32_t boxStatus = 0;  // overall star-box state
  // State of each star box, in ascending threshold order; a copy shares the source's list.
  plat::proto::SharedList<int32_t> boxStatusList;
  int32_t difficulty = 0;  // 0, 1 or 2
  int32_t unLockLevel = 0;  // player level needed
  static constexpr auto kFields = Fields(
      PBF(1, id), PBF(2, locked), PBF(3, pass), PBF(4, star), PBF(5, boxStatus), PBF(6, boxStatusList),
      PBF(7, difficulty), PBF(8, unLockLevel));
};

// A campaign chapter with its stages. A copy copies the chapter into the held one, and the stages
// into the held stage objects when both lists have the same length; otherwise the stage list is
// emptied and refilled with copies.
struct NimblyDaGuanDetail : plat::proto::Record {
  NIMBLY_RECORD(NimblyDaGuanDetail);
  std::shared_ptr<NimblyDaGuanInfo> info;
  std::vector<std::shared_ptr<NimblyXiaoGuan>> xiaoGuans;  // in stage order, stage id n at position n-1
  static constexpr auto kFields = Fields(PBF(1, info, Into), PBF(2, xiaoGuans, EachOrRefill));
};

// One campaign stage. A copy copies every field (the drop list's names replace the held ones).
struct NimblyXiaoGuan : plat::proto::Record {
  NIMBLY_RECORD(NimblyXiaoGuan);
  int32_t daguanID = 0;  // chapter id (its hundreds give the difficulty)
  int32_t id = 0;  // stage number within the chapter, from 1
  bool locked = false;  // not yet reachable
  bool pass = false;  // cleared at least once
  int32_t leaveCount = 0;  // attempts left today
  int32_t totalCount = 0;  // daily attempts
  int32_t power = 0;  // power cost of one attempt
  int32_t silver = 0;  // silver reward
  int32_t exp = 0;  // experience reward
  int32_t level = 0;  // player level needed to open the stage
  int32_t gold = 0;  // gold price of one attempt purchase
  int32_t buyCount = 0;  // purchases made today
  std::vector<std::string> dropItems;  // item names that may drop
  int32_t star = 0;  // best stars, 0 to 3
  int32_t fight = 0;  // recommended fight value
  bool canSweep = false;  // sweep flag sent by the server; carried and copied only
  static constexpr auto kFields = Fields(
      PBF(1, daguanID), PBF(2, id), PBF(3, locked), PBF(4, pass), PBF(5, leaveCount), PBF(6, totalCount),
      PBF(7, power), PBF(8, silver), PBF(9, exp), PBF(10, level), PBF(11, gold), PBF(12, buyCount),
      PBF(13, dropItems), PBF(14, star), PBF(15, fight), PBF(16, canSweep));
};

// A chapter reward entry. A copy takes the source's reward objects.
struct NimblyPveChapterRewardResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyPveChapterRewardResp);
  std::string desc1;  // texts of the entry
  std::string desc2;  // texts of the entry
  std::string desc3;  // texts of the entry
  std::string bigIcon;  // sprite names
  std::string smallIcon;  // sprite names
  std::vector<std::shared_ptr<NimblyRewardItem>> rewardItems;  // the rewards
  int32_t status = 0;  // 1 claimable, 2 claimed (the reward window claims only status 1)
  int32_t daGuan = 0;  // the chapter it belongs to
  std::string specialEffect;  // effect name
  std::string btndesc1;  // button texts
  std::string btndesc2;  // button texts
  static constexpr auto kFields = Fields(
      PBF(1, desc1), PBF(2, desc2), PBF(3, desc3), PBF(4, bigIcon), PBF(5, smallIcon), PBF(6, rewardItems),
      PBF(7, status), PBF(8, daGuan), PBF(9, specialEffect), PBF(10, btndesc1), PBF(11, btndesc2));
};

// A general's biography with its stages.
struct NimblyLieZhuanItem : plat::proto::Record {
  NIMBLY_RECORD(NimblyLieZhuanItem);
  std::string wuJiang;  // general name, the key
  std::vector<std::shared_ptr<NimblyLieZhuanXiaoGuan>> xiaoGuans;
  static constexpr auto kFields = Fields(PBF(1, wuJiang), PBF(2, xiaoGuans, EachOrRefill));

  // The first stage with this xiaoguanId, or null.
  std::shared_ptr<NimblyLieZhuanXiaoGuan> FindXiaoGuan(int32_t id) const;
};

// One biography stage.
struct NimblyLieZhuanXiaoGuan : plat::proto::Record {
  NIMBLY_RECORD(NimblyLieZhuanXiaoGuan);
  std::string wuJiang;  // the general's name (item name)
  int32_t xiaoguanId = 0;  // stage id within the biography, from 1
  bool isPassed = false;  // cleared at least once
  int32_t leaveCount = 0;  // attempts left today
  int32_t totalCount = 0;  // daily attempts
  int32_t unlockLevel = 0;  // player level needed
  int32_t power = 0;  // power cost of one attempt
  int32_t silver = 0;  // silver reward
  int32_t exp = 0;  // experience reward
  std::vector<std::string> dropItems;  // item names that may drop
  int32_t buyMoney = 0;  // gold price of one attempt purchase
  int32_t buyCount = 0;  // purchases made today
  int32_t star = 0;  // best stars, 0 to 3
  int32_t fight = 0;  // recommended fight value
  static constexpr auto kFields = Fields(
      PBF(1, wuJiang), PBF(2, xiaoguanId), PBF(3, isPassed), PBF(4, leaveCount), PBF(5, totalCount),
      PBF(6, unlockLevel), PBF(7, power), PBF(8, silver), PBF(9, exp), PBF(10, dropItems), PBF(11, buyMoney),
      PBF(12, buyCount), PBF(13, star), PBF(14, fight, Never));
};

// A general's limited-event stages. A copy copies the stages into the held ones when both lists
// have the same length (else the list is refilled with copies) and shares the source's
// recommendation list.
struct ActivityItem : plat::proto::Record {
  NIMBLY_RECORD(ActivityItem);
  std::string wuJiang;  // the general (key of the group)
  // The stages, in the server's order, which is the display order.
  std::vector<std::shared_ptr<ActivityXiaoGuan>> xiaoGuans;
  // Generals the server recommends for the group; carried and copied, not shown.
  plat::proto::SharedList<std::string> recommendWujiangs;
  static constexpr auto kFields = Fields(PBF(1, wuJiang), PBF(2, xiaoGuans, EachOrRefill), PBF(3, recommendWujiangs));

  // The first stage with this guanqiaId, or null.
  std::shared_ptr<ActivityXiaoGuan> FindXiaoGuan(int32_t id) const;
  // The first stage whose nextGuanQiaId is this id, or null: the predecessor of stage id in its
  // chain (a stage without one starts a chain).
  std::shared_ptr<ActivityXiaoGuan> FindXiaoGuanFromNextID(int32_t id) const;
};

// One limited-event stage; its group's stages form chains through nextGuanQiaId. A copy copies
// every field and shares the source's drop list.
struct ActivityXiaoGuan : plat::proto::Record {
  NIMBLY_RECORD(ActivityXiaoGuan);
  int32_t guanqiaId = 0;  // the stage's id within its general's group
  std::string wuJiang;  // the event general the stage belongs to
  int32_t difficulty = 0;  // picks the row sprite and the popup text of the stage
  int32_t nextGuanQiaId = 0;  // guanqiaId of the stage that follows this one in the chain
  bool isPassed = false;  // the player has won this stage
  int32_t unlockLevel = 0;  // the player level the stage needs
  plat::proto::SharedList<std::string> dropItems;  // reward item names that the stage can drop
  int32_t xiaoguanLeaveCount = 0;  // attempts of this stage left
  int32_t xiaoguanCount = 0;  // attempts of this stage in all
  std::string guanQiaDescription;  // the stage text; the window shows the first stage's text as the event description
  static constexpr auto kFields = Fields(
      PBF(1, guanqiaId), PBF(2, wuJiang), PBF(3, difficulty), PBF(4, nextGuanQiaId), PBF(5, isPassed),
      PBF(6, unlockLevel), PBF(7, dropItems), PBF(8, xiaoguanLeaveCount), PBF(9, xiaoguanCount),
      PBF(10, guanQiaDescription));
};

// The limited-event campaign state.
struct ActivityPveInitResp : plat::proto::Record {
  NIMBLY_RECORD(ActivityPveInitResp);
  std::vector<std::shared_ptr<ActivtySummon>> wuJiangs;  // the event generals, in display order
  std::shared_ptr<ActivityItem> detail;  // the group asked for; absent when the event is not running
  int32_t leaveCount = 0;  // event-wide attempts left (shared by all stages)
  int32_t totalCount = 0;  // event-wide attempts in all
  std::string useMaterial;  // item id of the material that pays a fight once leaveCount is used up
  int64_t leaveTime = 0;  // time left in the event, in milliseconds; 0 or less means the event is over
  std::string topContent;  // event text shown at the top of the window
  static constexpr auto kFields = Fields(
      PBF(1, wuJiangs), PBF(2, detail), PBF(3, leaveCount), PBF(4, totalCount), PBF(5, useMaterial),
      PBF(6, leaveTime), PBF(7, topContent));
};

// One event general of the limited-event campaign.
struct ActivtySummon : plat::proto::Record {
  NIMBLY_RECORD(ActivtySummon);
  std::string wujiangName;  // the general, used as the request key
  std::string guanQiaName;  // the title shown for this general's stage group
  static constexpr auto kFields = Fields(PBF(1, wujiangName), PBF(2, guanQiaName));
};

// The HengSao mode state: its two chapters.
struct NimblyHengSaoInitPB : plat::proto::Record {
  NIMBLY_RECORD(NimblyHengSaoInitPB);
  NimblyHengSaoInitPB();
  std::shared_ptr<NimblyHengSaoDaGuanAll> changbanpo;  // chapter 1 with its stages
  std::shared_ptr<NimblyHengSaoDaGuanAll> qixingguan;  // the other chapter with its stages
  static constexpr auto kFields = Fields(PBF(1, changbanpo, Into), PBF(2, qixingguan, Into));

  // Chapter 1 is changbanpo; every other id is qixingguan.
  std::shared_ptr<NimblyHengSaoDaGuanAll> DaGuanAll(int32_t id) const;
};

// A HengSao chapter with its stages.
struct NimblyHengSaoDaGuanAll : plat::proto::Record {
  NIMBLY_RECORD(NimblyHengSaoDaGuanAll);
  std::shared_ptr<NimblyHengSaoDaGuanInfo> info;  // the chapter
  std::vector<std::shared_ptr<NimblyHengSaoXiaoGuanInfo>> xiaoguans;  // its stages in display order
  static constexpr auto kFields = Fields(PBF(1, info, Into), PBF(2, xiaoguans, Refill));
};

// A HengSao chapter.
struct NimblyHengSaoDaGuanInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyHengSaoDaGuanInfo);
  NimblyHengSaoDaGuanInfo();
  int32_t id = 0;  // 1 is Changbanpo; every other value is Qixingguan
  bool islocked = false;  // the chapter is closed
  int32_t leaveCount = 0;  // attempts left, shared by all stages of the chapter
  int32_t totalCount = 0;  // attempts allowed
  // The player's lineup for this chapter: names of own generals in order and wise skill ids.
  std::shared_ptr<NimblyFormation> formation;
  static constexpr auto kFields = Fields(
      PBF(1, id), PBF(2, islocked), PBF(3, leaveCount), PBF(4, totalCount), PBF(5, formation, Into));
};

// A HengSao stage.
struct NimblyHengSaoXiaoGuanInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyHengSaoXiaoGuanInfo);
  int32_t daguanId = 0;  // id of the owning chapter
  int32_t id = 0;  // stage id within the chapter
  int32_t unlockLevel = 0;  // player level at which the stage opens
  // Names of the items the stage can give (item-name convention of NimblyRewardItem).
  std::vector<std::string> dropItems;
  int32_t fight = 0;  // a fight value from the server; no window of the mode shows it
  bool canSaoDang = false;  // the stage may be swept
  static constexpr auto kFields = Fields(
      PBF(1, daguanId), PBF(2, id), PBF(3, unlockLevel), PBF(4, dropItems), PBF(5, fight), PBF(6, canSaoDang));
};

// The QunXiong mode state: its chapters.
struct NimblyQunXiongInitPB : plat::proto::Record {
  NIMBLY_RECORD(NimblyQunXiongInitPB);
  std::vector<std::shared_ptr<NimblyQunXiongDaGuanAll>> daGuans;  // in tile order
  static constexpr auto kFields = Fields(PBF(1, daGuans, AdoptWhenEmptyElseEach));

  std::shared_ptr<NimblyQunXiongDaGuanAll> FindDaGuanAll(int32_t id) const;
  // Null when the chapter or the stage is missing.
  std::shared_ptr<NimblyQunXiongXiaoGuanInfo> FindXiaoGuan(int32_t daGuanId, int32_t xiaoGuanId) const;
  // The chapter's formation; null when the chapter is missing.
  std::shared_ptr<NimblyFormation> FindFormation(int32_t daGuanId) const;
};

// A QunXiong chapter with its stages.
struct NimblyQunXiongDaGuanAll : plat::proto::Record {
  NIMBLY_RECORD(NimblyQunXiongDaGuanAll);
  std::shared_ptr<NimblyQunXiongDaGuanInfo> info;
  std::vector<std::shared_ptr<NimblyQunXiongXiaoGuanInfo>> xiaoguans;  // display order
  static constexpr auto kFields = Fields(PBF(1, info, Into), PBF(2, xiaoguans, Refill));

  std::shared_ptr<NimblyQunXiongXiaoGuanInfo> FindXiaoGuan(int32_t id) const;
};

// A QunXiong chapter.
struct NimblyQunXiongDaGuanInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyQunXiongDaGuanInfo);
  int32_t id = 0;  // chapter id
  bool islocked = false;  // the chapter is closed
  int32_t power = 0;  // power needed per sweep in this chapter
  int32_t leaveCount = 0;  // attempts left, shared by all stages of the chapter
  int32_t totalCount = 0;  // attempts allowed
  std::shared_ptr<NimblyFormation> formation;  // the player's lineup for this chapter
  static constexpr auto kFields = Fields(
      PBF(1, id), PBF(2, islocked), PBF(3, power), PBF(4, leaveCount), PBF(5, totalCount), PBF(6, formation, Into));
};

// A QunXiong stage.
struct NimblyQunXiongXiaoGuanInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyQunXiongXiaoGuanInfo);
  int32_t daguanId = 0;  // id of the owning chapter
  int32_t id = 0;  // stage id within the chapter
  int32_t unlockLevel = 0;  // player level at which the stage opens
  std::vector<std::string> dropItems;  // names of the items the stage can give
  int32_t star = 0;  // stars earned, 0 to 3
  int32_t fight = 0;  // a fight value from the server; no window of the mode shows it
  static constexpr auto kFields = Fields(
      PBF(1, daguanId), PBF(2, id), PBF(3, unlockLevel), PBF(4, dropItems), PBF(5, star), PBF(6, fight));
};

// The therion states the hints read.
struct NimblyTherionBossHintInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyTherionBossHintInfo);
  std::vector<std::shared_ptr<NimblyTherionBossSimple>> simpleInfo;  // the player's therions
  int32_t feedNum = 0;  // the therions' feed count
  static constexpr auto kFields = Fields(PBF(1, simpleInfo), PBF(2, feedNum));
};

// One therion.
struct NimblyTherionBossSimple : plat::proto::Record {
  NIMBLY_RECORD(NimblyTherionBossSimple);
  std::string name;  // the therion
  int32_t status = 0;  // 0 = not activated; any other value = activated
  std::shared_ptr<NimblyTherionBossActiveTips> activeTip;  // how it is activated; may be absent
  static constexpr auto kFields = Fields(PBF(1, name), PBF(2, status), PBF(3, activeTip));
};

// How a therion is activated.
struct NimblyTherionBossActiveTips : plat::proto::Record {
  NIMBLY_RECORD(NimblyTherionBossActiveTips);
  std::string trigger;  // a further condition of activation; empty when the material alone activates
  std::shared_ptr<NimblyUseMaterial> activeMat;  // the material activation costs; may be absent
  std::string activeTips;  // the activation text
  static constexpr auto kFields = Fields(PBF(1, trigger), PBF(2, activeMat), PBF(3, activeTips));
};
