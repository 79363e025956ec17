#pragma once
// The payment order commands of the host bridge's web and transaction-number routes, and the
// vocabulary of a store-receipt purchase (with the gift-purchase records its answer nests) and of the
// new-character reward claim.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "records/Bag.h"
#include "records/Generals.h"
#include "records/Payment.h"
#include "records/SessionCore.h"

struct CreateRoleRewardResp;
struct NimblyPlayerInfo;
struct NimblyGiftItem;
struct NimblyPayGiftResp;
struct NimblyFirstPayGiftResp;
struct NimblyMonthCardResp;
struct NimblyVIPGiftResp;
struct NimblyVIPLevelGiftResp;
struct NimblyGrowthFundResp;
struct NimblyPayDayGiftResp;
struct NimblyDailyPayGiftResp;
struct LifeTimeCardResp;
struct NimblyDayPayLittleResp;
struct NimblyBuySilver;
struct BuyResp;
struct WuJiangBase;
struct NimblyPackageItemInfo;

// "doAibeiOrderUrl" (the host names the command): an order on the AB provider's web page.
struct ABOrderReq : plat::proto::Record {
  NIMBLY_RECORD(ABOrderReq);
  std::string pid;
  std::string order;
  static constexpr auto kFields = Fields(PBF(1, pid), PBF(2, order));
};
struct ABOrderResp : plat::proto::Record {
  NIMBLY_RECORD(ABOrderResp);
  std::string url;  // the payment page
  bool success = false;
  static constexpr auto kFields = Fields(PBF(1, url), PBF(2, success));
};

// "upOrderTopayfu": an order on the BFB provider's page for a chosen pay way.
struct BFBOrderReq : plat::proto::Record {
  NIMBLY_RECORD(BFBOrderReq);
  std::string order;
  std::string pid;
  std::string payType;   // the pay way's number as text
  std::string deviceID;  // always "1"
  std::string desp;      // the product description
  static constexpr auto kFields = Fields(PBF(1, order), PBF(2, pid), PBF(3, payType), PBF(4, deviceID), PBF(5, desp));
};
struct BFBOrderResp : plat::proto::Record {
  NIMBLY_RECORD(BFBOrderResp);
  std::string success;  // "0" when the order was accepted
  std::string url;
  std::string pid;
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, url), PBF(3, pid));
};

// "doUnionOrder": the UnionPay transaction number that the host's payment takes.
struct checkUnionPayTNReq : plat::proto::Record {
  NIMBLY_RECORD(checkUnionPayTNReq);
  std::string productId;
  std::string orderId;
  std::string orderDesc;
  static constexpr auto kFields = Fields(PBF(1, productId), PBF(2, orderId), PBF(3, orderDesc));
};
struct checkUnionPayTNResp : plat::proto::Record {
  NIMBLY_RECORD(checkUnionPayTNResp);
  bool success = false;
  std::string tn;
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, tn));
};

// The disabled WC route's order.
struct WCOrderReq : plat::proto::Record {
  NIMBLY_RECORD(WCOrderReq);
  std::string pid;
  std::string sid;  // server database name
  std::string cid;  // channel
  std::string uid;  // player id
  std::string pn;   // product name
  float pr = 0;     // price
  static constexpr auto kFields = Fields(PBF(1, pid), PBF(2, sid), PBF(3, cid), PBF(4, uid), PBF(5, pn), PBF(6, pr));
};
struct WCOrderResp : plat::proto::Record {
  NIMBLY_RECORD(WCOrderResp);
  int32_t retcode = 0;
  std::string timestamp;
  std::string partnerid;
  std::string prepayid;
  std::string noncestr;
  std::string wpackage;
  std::string sign;
  static constexpr auto kFields = Fields(PBF(1, retcode), PBF(2, timestamp), PBF(3, partnerid), PBF(4, prepayid),
                                         PBF(5, noncestr), PBF(6, wpackage), PBF(7, sign));
};

// The disabled AP route's order.
struct APOrderReq : plat::proto::Record {
  NIMBLY_RECORD(APOrderReq);
  std::string pid;
  std::string order;
  std::string pName;
  std::string desp;
  static constexpr auto kFields = Fields(PBF(1, pid), PBF(2, order), PBF(3, pName), PBF(4, desp));
};
struct APOrderResp : plat::proto::Record {
  NIMBLY_RECORD(APOrderResp);
  bool isSuccess = false;
  std::string order;
  static constexpr auto kFields = Fields(PBF(1, isSuccess), PBF(2, order));
};

// The states of a store receipt.
struct NimblyIosBuyReceiptStatus {
  static constexpr int32_t status_fail = 0;
  static constexpr int32_t status_success = 1;
  static constexpr int32_t status_finished = 2;
  static constexpr int32_t status_NoResponse = 3;
  static constexpr int32_t status_Shipping = 4;
};

// Buy-gift records of the protocol that no client operation sends or reads.
struct NimblyBuyGiftItemReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyBuyGiftItemReq);
  int32_t id = 0;
  static constexpr auto kFields = Fields(PBF(1, id));
};
// Its reply: the gift item, then the payment's merges as an order check carries them.
struct NimblyBuyGiftItemResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyBuyGiftItemResp);
  bool success = false;
  std::shared_ptr<NimblyGiftItem> giftItem;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::shared_ptr<NimblyPayGiftResp> payGiftResp;
  std::shared_ptr<NimblyFirstPayGiftResp> firstPay;
  std::shared_ptr<NimblyMonthCardResp> monthCard;
  std::shared_ptr<NimblyVIPGiftResp> vipGiftResp;
  std::shared_ptr<NimblyVIPLevelGiftResp> vipLevelGiftResp;
  int32_t oldLevel = 0;  // the VIP level before the payment
  std::shared_ptr<NimblyGrowthFundResp> growthFundResp;
  std::shared_ptr<NimblyPayDayGiftResp> payDayGiftResp;
  std::shared_ptr<NimblyDailyPayGiftResp> dailyPayGiftResp;
  std::shared_ptr<LifeTimeCardResp> lifeTimeCardResp;
  std::shared_ptr<NimblyDayPayLittleResp> dayPayLittleResp;
  static constexpr auto kFields = Fields(
      PBF(1, success), PBF(2, giftItem), PBF(3, playerInfo), PBF(4, payGiftResp), PBF(5, firstPay), PBF(6, monthCard),
      PBF(7, vipGiftResp), PBF(8, vipLevelGiftResp), PBF(9, oldLevel), PBF(10, growthFundResp),
      PBF(11, payDayGiftResp), PBF(12, dailyPayGiftResp), PBF(13, lifeTimeCardResp), PBF(14, dayPayLittleResp));
};

// A store-receipt purchase (no operation sends it).
struct NimblyIosBuyItemReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyIosBuyItemReq);
  std::string receipt;
  static constexpr auto kFields = Fields(PBF(1, receipt));
};
// Its answer, with the gift purchase's reply.
struct NimblyIosBuyItemResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyIosBuyItemResp);
  std::string receipt;
  int32_t status = 0;  // NimblyIosBuyReceiptStatus
  std::shared_ptr<NimblyBuyGiftItemResp> buyGiftItemResp;
  static constexpr auto kFields = Fields(PBF(1, receipt), PBF(2, status), PBF(3, buyGiftItemResp));
};

// The reply of the new-character reward claim "GetCreateRoleGift".
struct GetCreateRoleRewardResp : plat::proto::Record {
  NIMBLY_RECORD(GetCreateRoleRewardResp);
  bool success = false;
  std::shared_ptr<CreateRoleRewardResp> resp;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<WuJiangBase>> wujiangInfo;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  static constexpr auto kFields =
      Fields(PBF(1, success), PBF(2, resp), PBF(3, playerInfo), PBF(4, wujiangInfo), PBF(5, packageItems));
};

// ---- the game server's orders and their checks ----

// "CreateOnlyOrder" and "createOrder": an order for one recharge item.
struct NimblyCreateOrderReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyCreateOrderReq);
  int32_t productId = 0;  // the NimblyGiftItem's id
  static constexpr auto kFields = Fields(PBF(1, productId));
};
struct NimblyCreateOrderResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyCreateOrderResp);
  bool created = false;
  std::string serialNum;  // the order serial handed to the payment
  static constexpr auto kFields = Fields(PBF(1, created), PBF(2, serialNum));
};

// The plain order check (under the host bridge's check command).
struct NimblyCheckOrderReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyCheckOrderReq);
  int32_t dummy = 0;  // always 0
  static constexpr auto kFields = Fields(PBF(1, dummy));
};

// The result of an order check: a credited payment's new player record and pay states.
struct NimblyCheckOrderResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyCheckOrderResp);
  bool success = false;  // a payment was credited; only then is anything but the open flag merged
  std::vector<std::shared_ptr<NimblyGiftItem>> giftItems;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::shared_ptr<NimblyPayGiftResp> payGiftResp;
  std::shared_ptr<NimblyFirstPayGiftResp> firstPay;
  std::shared_ptr<NimblyMonthCardResp> monthCard;
  std::shared_ptr<NimblyVIPGiftResp> vipGiftResp;
  std::shared_ptr<NimblyVIPLevelGiftResp> vipLevelGiftResp;
  int32_t oldLevel = 0;  // the VIP level before the payment
  std::shared_ptr<NimblyGrowthFundResp> growthFundResp;
  std::shared_ptr<NimblyPayDayGiftResp> payDayGiftResp;
  std::shared_ptr<NimblyDailyPayGiftResp> dailyPayGiftResp;
  std::shared_ptr<LifeTimeCardResp> lifeTimeCardResp;
  std::shared_ptr<NimblyDayPayLittleResp> dayPayLittleResp;
  bool isOpenPayment = false;
  static constexpr auto kFields = Fields(
      PBF(1, success), PBF(2, giftItems), PBF(3, playerInfo), PBF(4, payGiftResp), PBF(5, firstPay), PBF(6, monthCard),
      PBF(7, vipGiftResp), PBF(8, vipLevelGiftResp), PBF(9, oldLevel), PBF(10, growthFundResp),
      PBF(11, payDayGiftResp), PBF(12, dailyPayGiftResp), PBF(13, lifeTimeCardResp), PBF(14, dayPayLittleResp),
      PBF(15, isOpenPayment));
};

// The order check with the stored receipts.
struct NimblyCheckOrderIosReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyCheckOrderIosReq);
  std::vector<std::string> receipts;  // every stored receipt, in stored order
  static constexpr auto kFields = Fields(PBF(1, receipts));
};
struct NimblyCheckOrderIosResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyCheckOrderIosResp);
  std::shared_ptr<NimblyCheckOrderResp> resp;
  std::vector<std::string> receipts;  // the receipts the server settled
  static constexpr auto kFields = Fields(PBF(1, resp), PBF(2, receipts));
};

// The login with the host SDK's token, under the command the host names; answered by UserLoginResponse.
struct NimblyGenLoginReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyGenLoginReq);
  std::string msg;  // the host SDK's login token text
  std::string udid;
  std::string channel;
  std::string subChannel;
  std::string platform;
  std::string imei;
  std::string androidid;
  static constexpr auto kFields = Fields(PBF(1, msg), PBF(2, udid), PBF(3, channel), PBF(4, subChannel),
                                         PBF(5, platform), PBF(6, imei), PBF(7, androidid));
};

// ---- the plain purchases and the paid rename ----

// "BuySilver" and "BuyPower".
struct BuyReq : plat::proto::Record {
  NIMBLY_RECORD(BuyReq);
  int32_t count = 0;
  static constexpr auto kFields = Fields(PBF(1, count));
};
// One shake of a silver purchase.
struct NimblyBuySilverResult : plat::proto::Record {
  NIMBLY_RECORD(NimblyBuySilverResult);
  int32_t multiple = 0;  // the critical multiple; below 2 means none
  int32_t addSilver = 0;  // silver gained by this shake
  int32_t gold = 0;  // gold paid for it
  static constexpr auto kFields = Fields(PBF(1, multiple), PBF(2, addSilver), PBF(3, gold));
};
struct NimblyBuySilverResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyBuySilverResp);
  std::shared_ptr<NimblyBuySilver> resp;  // the new state; its success tells whether the purchase was made
  int32_t multiple = 0;  // not read by the client
  int32_t addSilver = 0;  // not read by the client
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<NimblyBuySilverResult>> results;  // one per shake, in order
  static constexpr auto kFields =
      Fields(PBF(1, resp), PBF(2, multiple), PBF(3, addSilver), PBF(4, playerInfo), PBF(5, results));
};
struct BuyPowerResp : plat::proto::Record {
  NIMBLY_RECORD(BuyPowerResp);
  std::shared_ptr<BuyResp> resp;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  static constexpr auto kFields = Fields(PBF(1, resp), PBF(2, playerInfo));
};
// "BuySaodangling".
struct NimblyBuySaodanglingReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyBuySaodanglingReq);
  int32_t count = 0;
  static constexpr auto kFields = Fields(PBF(1, count));
};
struct NimblyBuySaodanglingResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyBuySaodanglingResp);
  bool success = false;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::shared_ptr<NimblyPackageItemInfo> item;
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, playerInfo), PBF(3, item));
};
// "BuyConsumeGood".
struct BuyConsumeGoodReq : plat::proto::Record {
  NIMBLY_RECORD(BuyConsumeGoodReq);
  int32_t count = 0;
  std::string itemName;
  static constexpr auto kFields = Fields(PBF(1, count), PBF(2, itemName));
};
struct BuyConsumeGoodResp : plat::proto::Record {
  NIMBLY_RECORD(BuyConsumeGoodResp);
  bool success = false;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::shared_ptr<NimblyPackageItemInfo> item;
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, playerInfo), PBF(3, item));
};
// "changeNickName".
struct NimblyChangeNickNameReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyChangeNickNameReq);
  std::string modifiedname;
  static constexpr auto kFields = Fields(PBF(1, modifiedname));
};
struct NimblyChangeNicknameResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyChangeNicknameResp);
  std::shared_ptr<NimblyPlayerInfo> playerinfo;
  int32_t changenameStatus = 0;  // 0: the name was changed
  static constexpr auto kFields = Fields(PBF(1, playerinfo), PBF(2, changenameStatus));
};
