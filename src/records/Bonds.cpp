#include "records/Bonds.h"

#include <algorithm>

#include "platform/proto/RecordImpl.h"
#include "records/AllRecords.h"
#include "records/RecordCopy.h"

NIMBLY_RECORD_IMPL(AfterSwornInfo);
NIMBLY_RECORD_IMPL(AddProperty);
NIMBLY_RECORD_IMPL(BiographyInfo);
NIMBLY_RECORD_IMPL(PreferenceInfo);
NIMBLY_RECORD_IMPL(Preference);
NIMBLY_RECORD_IMPL(InitDescendant);
NIMBLY_RECORD_IMPL(Descendant);
NIMBLY_RECORD_IMPL(StageInfo);
NIMBLY_RECORD_IMPL(Aptitude);
NIMBLY_RECORD_IMPL(SearchingInfo);
NIMBLY_RECORD_IMPL(Partner);
NIMBLY_RECORD_IMPL(AttributeItems);
NIMBLY_RECORD_IMPL(TrainBookInfo);
NIMBLY_RECORD_IMPL(TrainBook);
NIMBLY_RECORD_IMPL(MarriageGeneraldata);
NIMBLY_RECORD_IMPL(PublishCost);
NIMBLY_RECORD_IMPL(MarriageInfo);

AfterSwornInfo::AfterSwornInfo()
    : prefer(std::make_shared<PreferenceInfo>()) {}

void AfterSwornInfo::CopyFrom(const AfterSwornInfo& sou) {
  if (this == &sou) return;
  curSwornLevel = sou.curSwornLevel;
  maxSwornLevel = sou.maxSwornLevel;
  curSwornExp = sou.curSwornExp;
  nextSwornExp = sou.nextSwornExp;
  record_copy::Refill(addProperties, sou.addProperties);
  maxDailyDrinkOrSleepCount = sou.maxDailyDrinkOrSleepCount;
  curDailyDrinkOrSleepCount = sou.curDailyDrinkOrSleepCount;
  record_copy::Refill(biographies, sou.biographies);
  record_copy::Into(prefer, sou.prefer);
}

void AddProperty::CopyFrom(const AddProperty& sou) {
  if (this == &sou) return;
  type = sou.type;
  addValue = sou.addValue;
}

void BiographyInfo::CopyFrom(const BiographyInfo& sou) {
  if (this == &sou) return;
  record_copy::Refill(rewards, sou.rewards);
  status = sou.status;
  id = sou.id;
}

void PreferenceInfo::CopyFrom(const PreferenceInfo& sou) {
  if (this == &sou) return;
  record_copy::Refill(likeItems, sou.likeItems);
  record_copy::Refill(likeTypes, sou.likeTypes);
  record_copy::Refill(hateTypes, sou.hateTypes);
}

void Preference::CopyFrom(const Preference& sou) {
  if (this == &sou) return;
  itemOrTypeID = sou.itemOrTypeID;
  status = sou.status;
}

InitDescendant::InitDescendant()
    : trainInfo(std::make_shared<TrainBookInfo>()) {}

void InitDescendant::CopyFrom(const InitDescendant& sou) {
  if (this == &sou) return;
  descendants = sou.descendants;
  maxChildPosCount = sou.maxChildPosCount;
  buyChildPosCount = sou.buyChildPosCount;
  trainInfo = sou.trainInfo;
  marriageGeneraldata = sou.marriageGeneraldata;
}

void Descendant::CopyFrom(const Descendant& sou) {
  if (this == &sou) return;
  id = sou.id;
  sex = sou.sex;
  name = sou.name;
  record_copy::Into(stageInfo, sou.stageInfo);
  qulity = sou.qulity;
  qulityValue = sou.qulityValue;
  aptitude = sou.aptitude;
  record_copy::Into(searchingInfo, sou.searchingInfo);
  partner = sou.partner;
  monther = sou.monther;
  master = sou.master;
  ownerName = sou.ownerName;
  isLeaveMaster = sou.isLeaveMaster;
}

void StageInfo::CopyFrom(const StageInfo& sou) {
  if (this == &sou) return;
  stage = sou.stage;
  leaveTime = sou.leaveTime;
  curValue = sou.curValue;
  maxValue = sou.maxValue;
  texture = sou.texture;
  totalTime = sou.totalTime;
}

void Aptitude::CopyFrom(const Aptitude& sou) {
  if (this == &sou) return;
  leader = sou.leader;
  force = sou.force;
  IQ = sou.IQ;
  political = sou.political;
}

void SearchingInfo::CopyFrom(const SearchingInfo& sou) {
  if (this == &sou) return;
  isSearching = sou.isSearching;
  searchQuality = sou.searchQuality;
  postTimeType = sou.postTimeType;
  leaveShowTime = sou.leaveShowTime;
  isShowID = sou.isShowID;
}

void TrainBookInfo::CopyFrom(const TrainBookInfo& sou) {
  if (this == &sou) return;
  trainCount = sou.trainCount;
  maxTrainCount = sou.maxTrainCount;
  buyTrainCount = sou.buyTrainCount;
  trainBook = sou.trainBook;
  leaveRecoverTime = sou.leaveRecoverTime;
}

int32_t TrainBookInfo::CanBuyMaxCount() const { return maxTrainCount - trainCount; }
