/*
 * Holds the out-of-line part of the payment records: a macro line per record type, then the
 * hand-written copies of the three reward lists that carry an allReceived flag. In those three the
 * flag decides whether the rows are handed to the shared EachOrAdopt helper at all. A field added
 * to one of them must also be added to its CopyFrom, or copies will leave it behind.
 */
#include "records/Payment.h"

#include <algorithm>

#include "platform/proto/RecordDefinitions.h"
#include "records/RecordCopy.h"

NIMBLY_RECORD_IMPL(NimblyGiftItem);
NIMBLY_RECORD_IMPL(NimblyHuoDongGift);
NIMBLY_RECORD_IMPL(NimblyPayGiftResp);
NIMBLY_RECORD_IMPL(NimblyLookForGiftResp);
NIMBLY_RECORD_IMPL(NimblyHuntSoulGiftResp);
NIMBLY_RECORD_IMPL(NimblyPayDayGiftResp);
NIMBLY_RECORD_IMPL(NimblyDailyPayGiftResp);
NIMBLY_RECORD_IMPL(NimblySpendGoldGiftResp);
NIMBLY_RECORD_IMPL(NimblyBuySilver);
NIMBLY_RECORD_IMPL(BuyResp);
NIMBLY_RECORD_IMPL(NimblyMonthCardResp);
NIMBLY_RECORD_IMPL(NimblyWelfareItem);
NIMBLY_RECORD_IMPL(LifeTimeCardResp);
NIMBLY_RECORD_IMPL(NimblyFirstPayGiftResp);
NIMBLY_RECORD_IMPL(NimblyVIPGiftResp);
NIMBLY_RECORD_IMPL(NimblyVIPLevelGiftResp);
NIMBLY_RECORD_IMPL(NimblyVIPLevelGiftItem);
NIMBLY_RECORD_IMPL(NimblyGrowthFundResp);
NIMBLY_RECORD_IMPL(NimblyGrowthFundLevelItem);
NIMBLY_RECORD_IMPL(NimblyLevelGiftResp);
NIMBLY_RECORD_IMPL(NimblyLevelGiftItem);
NIMBLY_RECORD_IMPL(NimblyLoginGiftResp);
NIMBLY_RECORD_IMPL(NimblyLoginGiftItem);
NIMBLY_RECORD_IMPL(NimblyOnlineGiftResp);
NIMBLY_RECORD_IMPL(NimblyCaiShenResp);
NIMBLY_RECORD_IMPL(NimblyCaiShenRewardItemList);
NIMBLY_RECORD_IMPL(NimblyCaiShenRewardItem);
NIMBLY_RECORD_IMPL(NimblyJuBaoPenResp);
NIMBLY_RECORD_IMPL(NimblyJuBaoPenRewardItemList);
NIMBLY_RECORD_IMPL(NimblyJuBaoPenRewardItem);
NIMBLY_RECORD_IMPL(NimblyFightRewardResp);
NIMBLY_RECORD_IMPL(NimblyFightRewardItem);
NIMBLY_RECORD_IMPL(NimblyCallOutGiftResp);
NIMBLY_RECORD_IMPL(CreateRoleRewardResp);
NIMBLY_RECORD_IMPL(NimblyDayPayLittleResp);
NIMBLY_RECORD_IMPL(NimblyDayPayLittleItem);
NIMBLY_RECORD_IMPL(NimblyLeiJiLoginGiftResp);
NIMBLY_RECORD_IMPL(NimblyLeiJiLoginTab);
NIMBLY_RECORD_IMPL(NimblyLeiJiLoginGiftItem);

void NimblyLevelGiftResp::CopyFrom(const NimblyLevelGiftResp& sou) {
  // Without this test the helper would get one vector as both target and source.
  if (this == &sou) return;
  allReceived = sou.allReceived;
  // The flag is already assigned here, so a target with 3 rows that copies a finished source keeps
  // its 3 old rows and reads as all received.
  if (allReceived) return;
  record_copy::EachOrAdopt(items, sou.items);
}

void NimblyLoginGiftResp::CopyFrom(const NimblyLoginGiftResp& sou) {
  if (this == &sou) return;
  allReceived = sou.allReceived;
  // A later source with the flag unset clears it above and gets past this test to the rows.
  if (allReceived) return;
  record_copy::EachOrAdopt(items, sou.items);
}

void NimblyFightRewardResp::CopyFrom(const NimblyFightRewardResp& sou) {
  // The test reads the source's flag, not this record's: a target at false stays false after a
  // finished source, its rows unchanged.
  if (this == &sou || sou.allReceived) return;
  record_copy::EachOrAdopt(items, sou.items);
}

namespace records {
NIMBLY_RECORD_UNIT(PaymentRecords);
}  // namespace records
