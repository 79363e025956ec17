#pragma once
// Sworn bonds and descendants, nested in the general records and held by the session.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "records/Generals.h"
#include "records/SessionCore.h"

struct AddProperty;
struct BiographyInfo;
struct PreferenceInfo;
struct NimblyRewardItem;
struct Preference;
struct Descendant;
struct TrainBookInfo;
struct MarriageGeneraldata;
struct StageInfo;
struct Aptitude;
struct SearchingInfo;
struct Partner;
struct TrainBook;
struct NimblyUseMaterial;
struct PublishCost;
struct MarriageInfo;
struct AfterSwornInfo;
struct InitDescendant;
struct AttributeItems;

// The state after a sworn bond.
struct AfterSwornInfo : plat::proto::Record {
  NIMBLY_RECORD(AfterSwornInfo);
  AfterSwornInfo();
  int32_t curSwornLevel = 0;  // bond level
  int32_t maxSwornLevel = 0;  // top bond level
  int32_t curSwornExp = 0;  // experience within the level
  int32_t nextSwornExp = 0;  // experience that completes the level
  std::vector<std::shared_ptr<AddProperty>> addProperties;  // attribute bonuses that this bond gives
  int32_t maxDailyDrinkOrSleepCount = 0;  // drinks (male) or nights (female) allowed per day
  int32_t curDailyDrinkOrSleepCount = 0;  // drinks or nights used today
  std::vector<std::shared_ptr<BiographyInfo>> biographies;  // the general's biography chapters, in display order
  std::shared_ptr<PreferenceInfo> prefer;  // the general's gift preferences as far as revealed
  static constexpr auto kFields = Fields(
      PBF(1, curSwornLevel), PBF(2, maxSwornLevel), PBF(3, curSwornExp), PBF(4, nextSwornExp),
      PBF(5, addProperties, Refill), PBF(6, maxDailyDrinkOrSleepCount), PBF(7, curDailyDrinkOrSleepCount),
      PBF(8, biographies, Refill), PBF(9, prefer, Into));
};

// One attribute bonus of a bond.
struct AddProperty : plat::proto::Record {
  NIMBLY_RECORD(AddProperty);
  int32_t type = 0;
  float addValue = 0;
  static constexpr auto kFields = Fields(PBF(1, type), PBF(2, addValue));
};

// One biography chapter of a bond.
struct BiographyInfo : plat::proto::Record {
  NIMBLY_RECORD(BiographyInfo);
  std::vector<std::shared_ptr<NimblyRewardItem>> rewards;
  int32_t status = 0;  // 0 locked, 1 may be claimed, 2 claimed
  int32_t id = 0;
  static constexpr auto kFields = Fields(PBF(1, rewards, Refill), PBF(2, status), PBF(3, id));
};

// A general's gift preferences as far as revealed.
struct PreferenceInfo : plat::proto::Record {
  NIMBLY_RECORD(PreferenceInfo);
  std::vector<std::shared_ptr<Preference>> likeItems;
  std::vector<std::shared_ptr<Preference>> likeTypes;
  std::vector<std::shared_ptr<Preference>> hateTypes;
  static constexpr auto kFields = Fields(
      PBF(1, likeItems, Refill), PBF(2, likeTypes, Refill), PBF(3, hateTypes, Refill));
};

// One gift preference.
struct Preference : plat::proto::Record {
  NIMBLY_RECORD(Preference);
  std::string itemOrTypeID;
  bool status = false;
  static constexpr auto kFields = Fields(PBF(1, itemOrTypeID), PBF(2, status));
};

// The player's descendants and their training.
struct InitDescendant : plat::proto::Record {
  NIMBLY_RECORD(InitDescendant);
  InitDescendant();
  std::vector<std::shared_ptr<Descendant>> descendants;  // all the player's descendants, in the server's order
  int32_t maxChildPosCount = 0;  // slots for unmarried descendants
  int32_t buyChildPosCount = 0;  // slot purchases made so far; indexes the purchase-limit rows
  std::shared_ptr<TrainBookInfo> trainInfo;  // training counters
  std::shared_ptr<MarriageGeneraldata> marriageGeneraldata;  // marriage cost data
  static constexpr auto kFields = Fields(
      PBF(1, descendants), PBF(2, maxChildPosCount), PBF(3, buyChildPosCount), PBF(4, trainInfo),
      PBF(5, marriageGeneraldata));
};

// One descendant.
struct Descendant : plat::proto::Record {
  NIMBLY_RECORD(Descendant);
  std::string id;  // the descendant's id, unique among the player's descendants
  int32_t sex = 0;  // sex code; part of the image key
  std::string name;  // the given name; empty until the player names it
  std::shared_ptr<StageInfo> stageInfo;  // stage and growth state; may be absent
  int32_t qulity = 0;
  int32_t qulityValue = 0;  // quality value; 0 while not yet revealed
  std::shared_ptr<Aptitude> aptitude;  // the four aptitudes; may be absent (then shown as 0)
  std::shared_ptr<SearchingInfo> searchingInfo;  // the marriage-market posting
  std::shared_ptr<Partner> partner;  // the spouse, another player's descendant
  std::string monther;  // name of the general of the bond that bore the descendant (its mother)
  std::string master;  // name of the general it is apprenticed to; empty until apprenticed
  std::string ownerName;  // nickname of the owning player
  bool isLeaveMaster = false;  // it has left its master (graduated)
  static constexpr auto kFields = Fields(
      PBF(1, id), PBF(2, sex), PBF(3, name), PBF(4, stageInfo, Into), PBF(5, qulity), PBF(6, qulityValue),
      PBF(7, aptitude), PBF(8, searchingInfo, Into), PBF(9, partner), PBF(10, monther), PBF(11, master),
      PBF(12, ownerName), PBF(13, isLeaveMaster));
};

// A descendant's growth stage.
struct StageInfo : plat::proto::Record {
  NIMBLY_RECORD(StageInfo);
  int32_t stage = 0;  // the stage, 0 to 4
  int64_t leaveTime = 0;  // milliseconds of growth left in stage 0; 0 or less when grown
  int32_t curValue = 0;  // progress reached in the current stage
  int32_t maxValue = 0;  // progress the current stage needs
  int32_t texture = 0;  // picture variant; part of the image key
  int64_t totalTime = 0;  // the whole growth time in milliseconds
  static constexpr auto kFields = Fields(
      PBF(1, stage), PBF(2, leaveTime), PBF(3, curValue), PBF(4, maxValue), PBF(5, texture), PBF(6, totalTime));
};

// A descendant's four aptitudes.
struct Aptitude : plat::proto::Record {
  NIMBLY_RECORD(Aptitude);
  int32_t leader = 0;
  int32_t force = 0;
  int32_t IQ = 0;
  int32_t political = 0;
  static constexpr auto kFields = Fields(PBF(1, leader), PBF(2, force), PBF(3, IQ), PBF(4, political));
};

// A descendant's marriage-market posting.
struct SearchingInfo : plat::proto::Record {
  NIMBLY_RECORD(SearchingInfo);
  bool isSearching = false;  // the descendant is posted on the market
  std::vector<int32_t> searchQuality;  // partner qualities the posting accepts
  int32_t postTimeType = 0;  // posting time type chosen
  int64_t leaveShowTime = 0;  // milliseconds the posting stays listed, as of the reply
  bool isShowID = false;  // the id option of the posting
  static constexpr auto kFields = Fields(
      PBF(1, isSearching), PBF(2, searchQuality), PBF(3, postTimeType), PBF(4, leaveShowTime),
      PBF(5, isShowID));
};

// A descendant's spouse, another player's descendant.
struct Partner : plat::proto::Record {
  NIMBLY_RECORD(Partner);
  std::string id;  // the spouse's descendant id
  int32_t sex = 0;  // sex
  std::string name;  // name
  std::shared_ptr<StageInfo> stageInfo;  // its stage record (stage, texture and progress)
  int32_t qulity = 0;  // quality
  int32_t qulityValue = 0;  // total aptitude value
  std::shared_ptr<Aptitude> aptitude;  // leader, force, IQ, political
  std::string monther;  // the general who bore it
  std::string ownerName;  // name of the owning player
  static constexpr auto kFields = Fields(
      PBF(1, id), PBF(2, sex), PBF(3, name), PBF(4, stageInfo), PBF(5, qulity), PBF(6, qulityValue),
      PBF(7, aptitude), PBF(8, monther), PBF(9, ownerName));
};

// A named attribute bonus of a mentor.
struct AttributeItems : plat::proto::Record {
  NIMBLY_RECORD(AttributeItems);
  std::string name;
  float value = 0;
  static constexpr auto kFields = Fields(PBF(1, name), PBF(2, value));
};

// The training counters of the descendants.
struct TrainBookInfo : plat::proto::Record {
  NIMBLY_RECORD(TrainBookInfo);
  int32_t trainCount = 0;  // training counts left
  int32_t maxTrainCount = 0;  // counts after a refill
  int32_t buyTrainCount = 0;  // counts bought since the last refill
  std::vector<std::shared_ptr<TrainBook>> trainBook;  // the books offered, in server order
  int64_t leaveRecoverTime = 0;  // milliseconds until the next refill
  static constexpr auto kFields = Fields(
      PBF(1, trainCount), PBF(2, maxTrainCount), PBF(3, buyTrainCount), PBF(4, trainBook),
      PBF(5, leaveRecoverTime));

  int32_t CanBuyMaxCount() const;
};

// One training book.
struct TrainBook : plat::proto::Record {
  NIMBLY_RECORD(TrainBook);
  std::string bookID;  // row key of the table "descendant_trainBook"
  int32_t unlockVipLevel = 0;  // VIP level needed to train with the book
  std::shared_ptr<NimblyUseMaterial> useMat;  // material cost: item id (name) and needCount
  int32_t needGold = 0;  // gold cost (0 when none)
  int32_t needSilver = 0;  // silver cost (0 when none)
  static constexpr auto kFields = Fields(
      PBF(1, bookID), PBF(2, unlockVipLevel), PBF(3, useMat), PBF(4, needGold), PBF(5, needSilver));
};

// The marriage cost data.
struct MarriageGeneraldata : plat::proto::Record {
  NIMBLY_RECORD(MarriageGeneraldata);
  int32_t searchFloat = 0;  // how far a wanted partner quality may lie from the own descendant's quality
  std::vector<std::shared_ptr<PublishCost>> publishCostList;  // posting prices
  std::vector<std::shared_ptr<MarriageInfo>> marriageInfoList;  // base prices by marriage type and quality
  static constexpr auto kFields = Fields(PBF(1, searchFloat), PBF(2, publishCostList), PBF(3, marriageInfoList));
};

// The price of one marriage-market posting.
struct PublishCost : plat::proto::Record {
  NIMBLY_RECORD(PublishCost);
  int32_t id = 0;  // quality of the descendant being posted
  int32_t type = 0;  // posting time type (0 to 3, the four duration choices of the posting page)
  int32_t count = 0;  // gold for posting
  int32_t hideCost = 0;  // extra gold for hiding the descendant's id in the posting
  static constexpr auto kFields = Fields(PBF(1, id), PBF(2, type), PBF(3, count), PBF(4, hideCost));
};

// A base marriage price.
struct MarriageInfo : plat::proto::Record {
  NIMBLY_RECORD(MarriageInfo);
  int32_t marriageType = 0;  // 0 marriage with a candidate found by quality search, 1 posting
  int32_t childType = 0;  // quality the price applies to
  int32_t count = 0;  // gold
  static constexpr auto kFields = Fields(PBF(1, marriageType), PBF(2, childType), PBF(3, count));
};
