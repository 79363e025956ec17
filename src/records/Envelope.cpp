#include "records/Envelope.h"

#include <algorithm>

#include "platform/proto/RecordImpl.h"
#include "records/AllRecords.h"
#include "records/RecordCopy.h"

NIMBLY_RECORD_IMPL(ActiveConditionGiftResp);
NIMBLY_RECORD_IMPL(CountryWarTask);
NIMBLY_RECORD_IMPL(NimblyConditionGiftResp);
NIMBLY_RECORD_IMPL(NimblyConditionGiftTab);

void NimblyConditionGiftResp::CopyFrom(const NimblyConditionGiftResp& sou) {
  if (this == &sou) return;
  giftName = sou.giftName;
  giftID = sou.giftID;
  conditionalType = sou.conditionalType;
  giftDes = sou.giftDes;
  leaveTime = sou.leaveTime;
  textureName = sou.textureName;
  fxName = sou.fxName;
  conditionGiftTabs = sou.conditionGiftTabs;
  loginPopup = sou.loginPopup;
  delayTime = sou.delayTime;
  isConditionGift = sou.isConditionGift;
}

void NimblyConditionGiftTab::NimblyUpdateStatus(int32_t newStatus) { status = newStatus; }
