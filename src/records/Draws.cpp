#include "records/Draws.h"

#include <algorithm>

#include "platform/proto/RecordImpl.h"
#include "records/AllRecords.h"
#include "records/RecordCopy.h"

NIMBLY_RECORD_IMPL(NimblyLookForInitResp);
NIMBLY_RECORD_IMPL(NimblyLookForReq);
NIMBLY_RECORD_IMPL(NimblyLookForRespExt);
NIMBLY_RECORD_IMPL(NimblyLookForResp);
NIMBLY_RECORD_IMPL(NimblyLookForRespItem);
NIMBLY_RECORD_IMPL(NimblyHuntSoulInitResp);
NIMBLY_RECORD_IMPL(NimblyHuntHorseInitResp);
NIMBLY_RECORD_IMPL(NimblyHuntSoulReq);
NIMBLY_RECORD_IMPL(NimblyHuntSoulResp);
NIMBLY_RECORD_IMPL(NimblyHuntSoulRespItem);
NIMBLY_RECORD_IMPL(NimblyHuntHorseReq);
NIMBLY_RECORD_IMPL(NimblyHuntHorseResp);
NIMBLY_RECORD_IMPL(NimblyHuntHorseRespItem);
NIMBLY_RECORD_IMPL(NimblyRewardWuJiangInitResp);

void NimblyLookForInitResp::CopyFrom(const NimblyLookForInitResp& sou) {
  if (this == &sou) return;
  isFree = sou.isFree;
  nextFreeTime = sou.nextFreeTime;
  money = sou.money;
  tenMoney = sou.tenMoney;
  isFirstMoneyOne = sou.isFirstMoneyOne;
  isFirstTen = sou.isFirstTen;
  isSilverFree = sou.isSilverFree;
  nextSilverFreeTime = sou.nextSilverFreeTime;
  silverMoney = sou.silverMoney;
  silverTenMoney = sou.silverTenMoney;
  isFirstSilverMoneyOne = sou.isFirstSilverMoneyOne;
  isFirstSilverTen = sou.isFirstSilverTen;
  silverFreeCount = sou.silverFreeCount;
  silverFreeTotalCount = sou.silverFreeTotalCount;
}

void NimblyHuntSoulInitResp::CopyFrom(const NimblyHuntSoulInitResp& sou) {
  if (this == &sou) return;
  money = sou.money;
  tenMoney = sou.tenMoney;
  isFirstTen = sou.isFirstTen;
  nextBest = sou.nextBest;
  nextFreeTime = sou.nextFreeTime;
}

void NimblyHuntHorseInitResp::CopyFrom(const NimblyHuntHorseInitResp& sou) {
  if (this == &sou) return;
  money = sou.money;
  tenMoney = sou.tenMoney;
  isFirstTen = sou.isFirstTen;
  nextBest = sou.nextBest;
  nextFreeTime = sou.nextFreeTime;
}

void NimblyRewardWuJiangInitResp::CopyFrom(const NimblyRewardWuJiangInitResp& sou) {
  if (this == &sou) return;
  rewardWuJiangStatus = sou.rewardWuJiangStatus;
  soulName = sou.soulName;
  totalDay = sou.totalDay;
  dailyCount = sou.dailyCount;
  validity = sou.validity;
}
