#pragma once
// The stores as the sample server keeps them, one per store type, each with goods of every kind the
// store window draws, in this order (ids: the type's position in kTypes x 100 + the number below):
//   1 a bag item (open), 2 a general's soul, 3 a whole general, 4 a general's token, 5 a horse
//   soul, 6 a wise-skill chip, 7 a fight soul, 8 a good already bought, 9 a discounted good,
//   10 a good locked at the current stage, 11 one locked above it, 12 an id no table knows.
// Goods open at kOpenLevel (below the stage kStage that ShapeMainSync sets: chapter 3, stage 4).
// The handlers take the place of the landed ones of ArenaGiftContent:
//  - "InitStore": the store of the type; "RefreshStore": a new assortment (refreshCount + 1,
//    goods renumbered from 50), the player record as the buys left it;
//  - "buyStoreItem": marks the good bought and takes its price from the player's amount of the
//    store's currency (answered with the player record); `NextBuyStatus` answers the next buy with
//    another status instead: 2 sends a new store (one good, id 99), any other a bare refusal;
//  - "sellItems": the sold items at count 0 and the player's silver raised by their worth;
//  - "checkHorseSoulCount": `horseSouls` for every horse.
// ShapeMainSync also sends the refresh times (the gold store's first entry runs out in
// kSoonMs, the ladder store's have all run out) and puts two exchange items into the bag.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "records/Bag.h"
#include "records/MainSync.h"

namespace sample {

class GameServer;

class StoreContent {
 public:
  static constexpr int32_t kChapter = 3, kStage = 4;
  static constexpr int32_t kLevelId = kChapter * 10 + kStage - 11;  // 23
  static constexpr int32_t kOpenLevel = kLevelId - 1;
  static constexpr int32_t kRefreshMoney = 50;
  static constexpr int64_t kSoonMs = 2500;
  static constexpr const char* kTypes[] = {"yuanbao", "jjc", "gcbz", "wz", "jt", "jg", "hb",
                                            "shenmi", "zlzy", "zj", "jf", "hc", "sjbs"};
  enum Good : int32_t {
    kPlain = 1, kSoul, kGeneral, kToken, kHorseSoul, kWiseChip, kFightSoul, kBought, kDiscount, kLockedAt,
    kLockedAbove, kUnknown
  };
  static constexpr const char* kExchange1 = "item_xiaohao_huanqian_1";
  static constexpr const char* kExchange2 = "item_xiaohao_huanqian_2";

  void Register(GameServer& game);
  void ShapeMainSync(NimblyMainPBRespExt& r);

  // The id of a good in a store.
  static int32_t Id(const std::string& type, Good g);
  // The next "buyStoreItem" is answered with this status (0 behaves as usual).
  void NextBuyStatus(int32_t status);
  // The goods of one store from now on (the test's own shape).
  void SetGoods(const std::string& type, std::vector<std::shared_ptr<StoreItem>> goods);
  // The exchange items' counts and prices the next main syncs put into the bag.
  void SetExchange(std::vector<std::shared_ptr<NimblyPackageItemInfo>> items);
  void SetRefreshItems(std::vector<std::shared_ptr<StoreRefreshItem>> items);

  int32_t horseSouls = 7;
  // The general whose soul and token the stores sell (the sample player owns it).
  std::string general = "wujiang_sample_1";

 private:
  std::shared_ptr<StoreResp> StoreOf(const std::string& type);
  static std::vector<std::shared_ptr<StoreItem>> Goods(const std::string& type, const std::string& general,
                                                       int32_t first);
  std::mutex mu_;
  std::map<std::string, std::shared_ptr<StoreResp>> stores_;
  std::shared_ptr<NimblyPlayerInfo> player_;
  std::optional<std::vector<std::shared_ptr<NimblyPackageItemInfo>>> exchange_;
  std::optional<std::vector<std::shared_ptr<StoreRefreshItem>>> refresh_;
  std::optional<int32_t> nextStatus_;
};

}  // namespace sample
