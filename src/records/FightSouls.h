#pragma once
// The fight-soul commands: equip and take off one slot or all of them, and feed experience or
// whole souls to a worn soul. Every reply carries the general's full record.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "records/Generals.h"

struct FightSoulItem;
struct NimblyWuJiang;

// "EquipFightSoul": one soul into one slot.
struct NimblyEquipFightSoulReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyEquipFightSoulReq);
  std::string wuJiang;
  int32_t pos = 0;
  int32_t soulId = 0;
  static constexpr auto kFields = Fields(PBF(1, wuJiang), PBF(2, pos), PBF(3, soulId));
};

// The reply of "EquipFightSoul" and "UnloadFightSoul": the general and the whole soul bag.
struct NimblyEquipFightSoulResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyEquipFightSoulResp);
  bool success = false;
  std::shared_ptr<NimblyWuJiang> wuJiang;
  std::vector<std::shared_ptr<FightSoulItem>> soulItems;
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, wuJiang), PBF(3, soulItems));
};

// "UnloadFightSoul": the soul of one slot taken off.
struct NimblyUnloadFightSoulReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyUnloadFightSoulReq);
  std::string wuJiang;
  int32_t pos = 0;
  static constexpr auto kFields = Fields(PBF(1, wuJiang), PBF(2, pos));
};

// "EquipFightSoulOne": every free slot filled with souls of the server's choice.
struct NimblyEquipFightSoulOneReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyEquipFightSoulOneReq);
  std::string wuJiang;
  static constexpr auto kFields = Fields(PBF(1, wuJiang));
};

struct NimblyEquipFightSoulOneResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyEquipFightSoulOneResp);
  bool success = false;
  std::shared_ptr<NimblyWuJiang> wuJiang;
  std::vector<int32_t> removedSoulIds;  // souls that left the bag (now worn)
  std::vector<std::shared_ptr<FightSoulItem>> addedSoulItems;
  static constexpr auto kFields =
      Fields(PBF(1, success), PBF(2, wuJiang), PBF(3, removedSoulIds), PBF(4, addedSoulItems));
};

// "UnloadFightSoulOne": every soul taken off the general.
struct NimblyUnloadFightSoulOneReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyUnloadFightSoulOneReq);
  std::string wuJiang;
  static constexpr auto kFields = Fields(PBF(1, wuJiang));
};

struct NimblyUnloadFightSoulOneResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyUnloadFightSoulOneResp);
  bool success = false;
  std::shared_ptr<NimblyWuJiang> wuJiang;
  std::vector<std::shared_ptr<FightSoulItem>> soulItems;  // the souls back in the bag
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, wuJiang), PBF(3, soulItems));
};

// "autoEatFightSoulExp": the slot's soul fed with what the server chooses.
struct NimblyAutoEatFightSoulExpReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyAutoEatFightSoulExpReq);
  std::string wuJiang;
  int32_t pos = 0;
  static constexpr auto kFields = Fields(PBF(1, wuJiang), PBF(2, pos));
};

struct NimblyAutoEatFightSoulExpResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyAutoEatFightSoulExpResp);
  std::shared_ptr<NimblyWuJiang> wuJiang;
  bool success = false;
  bool isLevelup = false;
  std::vector<std::shared_ptr<FightSoulItem>> items;  // the souls changed by the feeding
  static constexpr auto kFields = Fields(PBF(1, wuJiang), PBF(2, success), PBF(3, isLevelup), PBF(4, items));
};

// "EatFightSoulExp": experience of one rarity fed to the slot's soul.
struct NimblyEatFightSoulExpReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyEatFightSoulExpReq);
  std::string wuJiang;
  int32_t pos = 0;
  int32_t star = 0;
  static constexpr auto kFields = Fields(PBF(1, wuJiang), PBF(2, pos), PBF(3, star));
};

struct NimblyEatFightSoulExpResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyEatFightSoulExpResp);
  std::shared_ptr<NimblyWuJiang> wuJiang;
  bool success = false;
  bool isLevelup = false;
  std::shared_ptr<FightSoulItem> item;  // the experience soul after the feeding
  static constexpr auto kFields = Fields(PBF(1, wuJiang), PBF(2, success), PBF(3, isLevelup), PBF(4, item));
};

// "EatFightSoul": the listed souls fed to the slot's soul.
struct NimblyEatFightSoulReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyEatFightSoulReq);
  std::string wuJiang;
  int32_t pos = 0;
  std::vector<int32_t> eatSoulIds;
  static constexpr auto kFields = Fields(PBF(1, wuJiang), PBF(2, pos), PBF(3, eatSoulIds));
};

struct NimblyEatFightSoulResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyEatFightSoulResp);
  std::shared_ptr<NimblyWuJiang> wuJiang;
  bool success = false;
  bool isLevelup = false;
  std::vector<int32_t> removedSoulIds;
  static constexpr auto kFields =
      Fields(PBF(1, wuJiang), PBF(2, success), PBF(3, isLevelup), PBF(4, removedSoulIds));
};
