#pragma once
// The horse records: the summary of an owned horse, fodder stacks, horse souls, the outcomes of a
// talent refresh and the content of a custom-talent horse box, and the request and reply records of
// the horse commands. The full record of a ridden horse and its talent slots (NimblyHorseDetailPB,
// NimblyHorseTalentInfo) are part of the general record (records/Generals.h); the player's horse
// state "initHorse" and the talent-refresh, talent-keep and box-claim replies, which the request
// catalogue reads, are in records/ConquestTavern.h.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "records/Bag.h"
#include "records/Generals.h"
#include "records/SessionCore.h"

// ---- horses, fodder, souls and talents ----

// The summary of one owned horse, as "initHorse" lists it and the equip, unload, change, break-up,
// compound and decompose replies return it.
struct NimblyHorseBase : plat::proto::Record {
  NIMBLY_RECORD(NimblyHorseBase);
  int32_t horseId = 0;  // unique among the player's horses
  std::string horseName;  // the horse kind, a row key of the table "horse"
  int32_t star = 0;  // quality; chooses the item frame
  int32_t level = 0;  // from 1
  bool isAwake = false;
  int32_t lifeAptitude = 0;
  int32_t phyHurtAptitude = 0;
  int32_t magHurtAptitude = 0;
  int32_t critAptitude = 0;
  int32_t curExp = 0;  // experience within the level
  std::string owner;  // the general who rides it; empty when the horse is free
  static constexpr auto kFields = Fields(
      PBF(1, horseId), PBF(2, horseName), PBF(3, star), PBF(4, level), PBF(5, isAwake), PBF(6, lifeAptitude),
      PBF(7, phyHurtAptitude), PBF(8, magHurtAptitude), PBF(9, critAptitude), PBF(10, curExp), PBF(11, owner));
};

// One stack of fodder.
struct NimblyFodder : plat::proto::Record {
  NIMBLY_RECORD(NimblyFodder);
  std::string fodderName;  // a row key of the table "item"
  int32_t star = 0;  // quality; chooses the frame
  int32_t count = 0;  // how many the player holds
  static constexpr auto kFields = Fields(PBF(1, fodderName), PBF(2, star), PBF(3, count));
};

// The souls of one horse kind.
struct NimblyHorseSoul : plat::proto::Record {
  NIMBLY_RECORD(NimblyHorseSoul);
  std::string horseName;
  int32_t count = 0;  // souls held
  int32_t needCount = 0;  // souls one horse costs
  static constexpr auto kFields = Fields(PBF(1, horseName), PBF(2, count), PBF(3, needCount));
};

// One outcome of a talent refresh: a talent for every slot the refresh changed, found by pos.
struct NimblyHorseTalentRefreshResult : plat::proto::Record {
  NIMBLY_RECORD(NimblyHorseTalentRefreshResult);
  int32_t talentResultId = 0;  // keeps this outcome with "sureTalent"
  std::vector<std::shared_ptr<NimblyHorseTalentInfo>> talentInfos;
  static constexpr auto kFields = Fields(PBF(1, talentResultId), PBF(2, talentInfos));
};

// The content of a custom-talent horse box: the horse kind and the talents it grants, in row order.
struct NimblyHorseTalentCustom : plat::proto::Record {
  NIMBLY_RECORD(NimblyHorseTalentCustom);
  std::string horseName;
  int32_t star = 0;
  std::vector<std::shared_ptr<NimblyHorseTalentInfo>> horseTalentInfos;
  static constexpr auto kFields = Fields(PBF(1, horseName), PBF(2, star), PBF(3, horseTalentInfos));
};

// ---- requests ----

// "horseDetail": the horse whose full record is wanted.
struct NimblyHorseDetailReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyHorseDetailReq);
  int32_t horseId = 0;
  static constexpr auto kFields = Fields(PBF(1, horseId));
};

// "equipHorse" and "changeHorse" (and the season melee arena's horse commands).
struct NimblyEquipHorseReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyEquipHorseReq);
  std::string wuJiang;
  int32_t horseId = 0;  // the horse to put on
  static constexpr auto kFields = Fields(PBF(1, wuJiang), PBF(2, horseId));
};

// "unloadHorse": the general whose horse comes off.
struct NimblyUnloadHorseReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyUnloadHorseReq);
  std::string wuJiang;
  static constexpr auto kFields = Fields(PBF(1, wuJiang));
};

// "eatFodder".
struct NimblyEatFodderReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyEatFodderReq);
  std::string wuJiang;  // the rider
  std::string fodderName;
  static constexpr auto kFields = Fields(PBF(1, wuJiang), PBF(2, fodderName));
};

// "autoEatFodder": the server chooses the fodder and how much of it is eaten.
struct NimblyAutoEatFodderReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyAutoEatFodderReq);
  std::string wuJiang;  // the rider
  bool isLevelUpMax = false;  // false: one level; true: as far as the fodder goes
  static constexpr auto kFields = Fields(PBF(1, wuJiang), PBF(2, isLevelUpMax));
};

// "horseBreakup". The list is sent empty: the server chooses the material horses.
struct NimblyHorseBreakupReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyHorseBreakupReq);
  std::string wuJiang;  // the rider
  std::vector<int32_t> horseIds;
  static constexpr auto kFields = Fields(PBF(1, wuJiang), PBF(2, horseIds));
};

// "horseConcise": re-rolls the aptitudes of the rider's horse.
struct NimblyHorseConciseReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyHorseConciseReq);
  std::string wuJiang;
  static constexpr auto kFields = Fields(PBF(1, wuJiang));
};

// "saveConcise": the rider's unsaved re-roll result becomes the horse's aptitudes.
struct SaveConciseReq : plat::proto::Record {
  NIMBLY_RECORD(SaveConciseReq);
  std::string wuJiang;
  static constexpr auto kFields = Fields(PBF(1, wuJiang));
};

// "quickHorseConcise": re-rolls run by the server until the expected aptitudes are met.
struct NimblyQuickHorseConciseReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyQuickHorseConciseReq);
  std::string wuJiangName;
  int32_t expectLife = 0;
  int32_t expectPhyhurt = 0;
  int32_t expectMaghurt = 0;
  int32_t expectCrit = 0;
  bool isAutoAwake = false;  // stop at awakening
  int32_t count = 0;  // number of re-rolls
  static constexpr auto kFields = Fields(PBF(1, wuJiangName), PBF(2, expectLife), PBF(3, expectPhyhurt),
                                         PBF(4, expectMaghurt), PBF(5, expectCrit), PBF(6, isAutoAwake),
                                         PBF(7, count));
};

// "horseCompound": the kind to make from souls.
struct NimblyHorseCompoundReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyHorseCompoundReq);
  std::string horseName;
  static constexpr auto kFields = Fields(PBF(1, horseName));
};

// "horseDecomposeReward" and "horseDecompose".
struct NimblyHorseDecomposeReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyHorseDecomposeReq);
  int32_t horseId = 0;
  static constexpr auto kFields = Fields(PBF(1, horseId));
};

// "horseDecomposeBatch": the stars whose horses are decomposed.
struct NimblyBatchHorseDecomposeReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyBatchHorseDecomposeReq);
  std::vector<int32_t> horseType;
  static constexpr auto kFields = Fields(PBF(1, horseType));
};

// "checkHorseSoulCount".
struct NimblyHorseSoulCountReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyHorseSoulCountReq);
  std::string horseName;
  static constexpr auto kFields = Fields(PBF(1, horseName));
};

// ---- replies ----

// Reply of "equipHorse".
struct NimblyEquipHorseResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyEquipHorseResp);
  int32_t status = 0;  // 0 success, else a refusal
  std::shared_ptr<NimblyWuJiang> wuJiang;  // the general now riding the horse
  std::shared_ptr<NimblyHorseBase> horse;  // the horse's new summary
  std::shared_ptr<NimblyWuJiang> anotherWuJiang;  // the general who rode the horse before, when there was one
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, wuJiang), PBF(3, horse), PBF(4, anotherWuJiang));

  // "EquipHorseResp: status {0}, wujiang.name {1}" (the name empty without a general).
  std::string ToString() const;
};

// Reply of "unloadHorse".
struct NimblyUnloadHorseResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyUnloadHorseResp);
  int32_t status = 0;
  std::shared_ptr<NimblyWuJiang> wuJiang;  // now without a horse
  std::shared_ptr<NimblyHorseBase> horse;  // the freed horse
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, wuJiang), PBF(3, horse));
};

// Reply of "changeHorse".
struct NimblyChangeHorseResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyChangeHorseResp);
  int32_t status = 0;
  std::shared_ptr<NimblyWuJiang> wuJiang;
  std::shared_ptr<NimblyHorseBase> unLoadHorse;  // taken off the general
  std::shared_ptr<NimblyHorseBase> loadHorse;  // put on
  std::shared_ptr<NimblyWuJiang> anotherWuJiang;  // the general who rode the new horse before, when there was one
  static constexpr auto kFields =
      Fields(PBF(1, status), PBF(2, wuJiang), PBF(3, unLoadHorse), PBF(4, loadHorse), PBF(5, anotherWuJiang));
};

// Reply of "eatFodder".
struct NimblyEatFodderResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyEatFodderResp);
  int32_t status = 0;
  bool isLevelup = false;
  std::shared_ptr<NimblyWuJiang> wuJiang;  // the rider
  std::shared_ptr<NimblyFodder> fodder;  // the eaten stack after eating
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, isLevelup), PBF(3, wuJiang), PBF(4, fodder));
};

// Reply of "autoEatFodder".
struct NimblyAutoEatFodderResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyAutoEatFodderResp);
  int32_t status = 0;
  bool isLevelup = false;
  std::shared_ptr<NimblyWuJiang> wuJiang;  // the rider
  std::vector<std::shared_ptr<NimblyFodder>> fodders;  // every stack after feeding
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, isLevelup), PBF(3, wuJiang), PBF(4, fodders));
};

// Reply of "horseBreakup".
struct NimblyHorseBreakupResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyHorseBreakupResp);
  int32_t status = 0;
  std::shared_ptr<NimblyWuJiang> wuJiang;  // the rider
  std::vector<std::shared_ptr<NimblyHorseBase>> horses;  // every horse owned after the break-up
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, wuJiang), PBF(3, horses));
};

// Reply of "horseConcise" and "quickHorseConcise".
struct NimblyHorseConciseResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyHorseConciseResp);
  int32_t status = 0;
  std::shared_ptr<NimblyPackageItemInfo> item;  // the re-roll item's new stack, when one was used
  std::shared_ptr<NimblyPlayerInfo> playerInfo;  // the player after paying
  std::shared_ptr<NimblyWuJiang> wuJiang;  // the rider
  std::shared_ptr<NimblyHorseDetailPB> horse;  // the rider's horse holding the re-roll result
  static constexpr auto kFields =
      Fields(PBF(1, status), PBF(2, item), PBF(3, playerInfo), PBF(4, wuJiang), PBF(5, horse));
};

// Reply of "saveConcise".
struct SaveConciseResp : plat::proto::Record {
  NIMBLY_RECORD(SaveConciseResp);
  int32_t status = 0;
  std::shared_ptr<NimblyWuJiang> wuJiang;  // the rider after saving
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, wuJiang));
};

// Reply of "horseCompound".
struct NimblyHorseCompoundResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyHorseCompoundResp);
  int32_t status = 0;
  std::shared_ptr<NimblyHorseBase> horse;  // the new horse
  std::shared_ptr<NimblyHorseSoul> horseSoul;  // the soul stack afterwards (count 0 when used up)
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, horse), PBF(3, horseSoul));
};

// Reply of "horseDecomposeReward" (what decomposing would give; nothing is decomposed) and of
// "horseDecompose".
struct NimblyHorseDecomposeResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyHorseDecomposeResp);
  int32_t status = 0;
  std::vector<std::shared_ptr<NimblyFodder>> fodders;  // the stacks afterwards
  std::vector<std::shared_ptr<NimblyFodder>> addFodders;  // fodder gained
  std::vector<std::shared_ptr<NimblyHorseBase>> horse;  // horses given back
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, fodders), PBF(3, addFodders), PBF(4, horse));
};

// Reply of "horseDecomposeBatch".
struct NimblyBatchHorseDecomposeResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyBatchHorseDecomposeResp);
  int32_t status = 0;
  std::vector<std::shared_ptr<NimblyFodder>> fodders;  // the stacks afterwards
  std::vector<std::shared_ptr<NimblyFodder>> addFodders;  // fodder gained
  std::vector<int32_t> horseId;  // the decomposed horses
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, fodders), PBF(3, addFodders), PBF(4, horseId));
};

// Reply of "checkHorse": the horses the player owns and the horse souls held.
struct NimblyCheckHorseResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyCheckHorseResp);
  std::vector<std::shared_ptr<NimblyHorseBase>> horses;
  std::vector<std::shared_ptr<NimblyHorseSoul>> horseSouls;
  static constexpr auto kFields = Fields(PBF(1, horses), PBF(2, horseSouls));
};

// Reply of "checkHorseSoul": the horse souls held.
struct NimblyCheckHorseSoulResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyCheckHorseSoulResp);
  std::vector<std::shared_ptr<NimblyHorseSoul>> horseSouls;
  static constexpr auto kFields = Fields(PBF(1, horseSouls));
};

// Reply of "checkHorseSoulCount".
struct NimblyHorseSoulCountResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyHorseSoulCountResp);
  int32_t count = 0;  // souls of the kind held
  static constexpr auto kFields = Fields(PBF(1, count));
};
