#pragma once
// Sample replies of the tavern commands ("initJiuGuanInfo", "jiuGuanRefreshEvent", "jiuGuanTalk",
// "jiuGuanTalkVipBuy") over a sample tavern that each registration starts afresh, with the sample
// player at level 30 with 5000 gold.
#include <cstdint>



namespace sample {

class GameServer;

struct TavernContent {
  // The sample general whose full record the sworn-bond and tavern replies carry.
  static constexpr const char* kGeneral = "ZhaoYun";
  // The tavern events: kTalkEvent is an ordinary event, kGeneralEvent the general's event (id 5)
  // whose detail is the full record of kGeneral.
  static constexpr const char* kTalkEvent = "evt-talk";
  static constexpr const char* kGeneralEvent = "evt-general";
  // The sample tavern: its daily talks, the drink prices (silver for the first kSilverDrinks
  // drinks, then gold), the feast price, the ordinary event's silver price, and the talk purchases
  // (kTalkPrice gold each, kTalkPurchases a day). The second feast calls in the wandering trader
  // with kTraderTime.
  static constexpr int32_t kTavernTalks = 5;
  static constexpr int32_t kDrinkSilver = 2000;
  static constexpr int32_t kDrinkGold = 50;
  static constexpr int32_t kSilverDrinks = 3;
  static constexpr int32_t kFeastGold = 100;
  static constexpr int32_t kGiftPrice = 500;
  static constexpr int32_t kTalkPrice = 20;
  static constexpr int32_t kTalkPurchases = 3;
  static constexpr int64_t kTraderTime = 3600000;

  static void Register(GameServer& server);
};

}  // namespace sample
