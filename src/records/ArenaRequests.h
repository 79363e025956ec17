#pragma once
// The request and reply records of the arena, bag, store, chat-head and friend commands, and the
// two lists the client builds for the bag and the chat heads.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "records/Bag.h"
#include "records/CampaignRequests.h"
#include "records/ChatMail.h"
#include "records/Generals.h"
#include "records/GiftRequests.h"
#include "records/MailTasks.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"

struct LevelInfo;
struct NimblyCrossPvpRemoteInfo;  // records/CrossPvp.h
struct NimblyFightRecord;  // records/Arena.h
struct NimblyHorseTalentCustom;  // records/Horses.h

// ---- arenas ----
// "GetPVPInfo".
struct NimblyPVPReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyPVPReq);
  std::string playerId;  // the player's own id
  static constexpr auto kFields = Fields(PBF(1, playerId));
};

// "InitPVPLadder" and the three fight-record commands.
struct NimblyPVPLadderReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyPVPLadderReq);
  int32_t count = 0;  // how many rows to send
  static constexpr auto kFields = Fields(PBF(1, count));
};

// Reply of "InitPVPLadder", handed to the caller unread.
struct NimblyPVPLadderResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyPVPLadderResp);
  std::vector<std::shared_ptr<NimblyRankPlayerInfo>> first20;  // the top of the ladder
  static constexpr auto kFields = Fields(PBF(1, first20));
};

// Reply of "InitPVPFightRecord", "InitCrossPVPFightRecord" and "InitWangZheFightRecord", handed to
// the caller unchanged: the fights in the server's order (the record is in records/Arena.h).
struct NimblyPVPFightRecordResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyPVPFightRecordResp);
  std::vector<std::shared_ptr<NimblyFightRecord>> records;
  static constexpr auto kFields = Fields(PBF(1, records));
};

// Reply of "getWorshipReward".
struct NimblyWorshipResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyWorshipResp);
  bool success = false;
  std::vector<int32_t> worshStatus;  // the podium places' new worship statuses
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, worshStatus), PBF(3, playerInfo));
};

// "CheckOpponent".
struct NimblyPVPOppReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyPVPOppReq);
  int32_t count = 0;  // how many opponents to offer
  static constexpr auto kFields = Fields(PBF(1, count));
};

// Reply of "CheckOpponent", handed to the caller unchanged: the offered opponents.
struct NimblyPVPOppResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyPVPOppResp);
  std::vector<std::shared_ptr<NimblyRankPlayerInfo>> opponents;
  static constexpr auto kFields = Fields(PBF(1, opponents));
};

// "BuyPvpCount" (val is sent as 0).
struct NimblyBuyPvpCountReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyBuyPvpCountReq);
  int32_t val = 0;
  static constexpr auto kFields = Fields(PBF(1, val));
};

// Reply of "BuyPvpCount".
struct NimblyBuyPvpCountResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyBuyPvpCountResp);
  bool success = false;
  std::shared_ptr<NimblyPVPInfo> info;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, info), PBF(3, playerInfo));
};

// Reply of "PVPResetCD".
struct NimblyPVPResetCDResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyPVPResetCDResp);
  bool success = false;
  std::shared_ptr<NimblyPVPInfo> info;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, info), PBF(3, playerInfo));
};

// The damage of one general in a fight.
struct NimblyHurtRecordItem : plat::proto::Record {
  NIMBLY_RECORD(NimblyHurtRecordItem);
  std::string wuJiangName;  // general name key (names beginning with "wujiang_boss" are bosses)
  int64_t hurt = 0;  // total damage dealt
  int32_t breakLevel = 0;
  int32_t star = 0;
  int32_t level = 0;  // 0 when not filled
  std::vector<int64_t> skillTotalDams;  // damage per skill
  int64_t normalDam = 0;  // damage by normal attacks
  int64_t totalTreatmen = 0;  // healing done
  static constexpr auto kFields = Fields(PBF(1, wuJiangName), PBF(2, hurt), PBF(3, breakLevel), PBF(4, star),
                                         PBF(5, level), PBF(6, skillTotalDams), PBF(7, normalDam),
                                         PBF(8, totalTreatmen));
};

// The damage of both sides of one fight.
struct NimblyHurtRecord : plat::proto::Record {
  NIMBLY_RECORD(NimblyHurtRecord);
  std::vector<std::shared_ptr<NimblyHurtRecordItem>> myHurts;
  std::vector<std::shared_ptr<NimblyHurtRecordItem>> enemyHurts;
  static constexpr auto kFields = Fields(PBF(1, myHurts), PBF(2, enemyHurts));
};

// "PVPBattleEnd".
struct NimblyPVPBattleEndReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyPVPBattleEndReq);
  std::string opponentId;
  std::string opponentName;
  bool isWin = false;
  std::shared_ptr<NimblyHurtRecord> hurtRecord;
  static constexpr auto kFields = Fields(PBF(1, opponentId), PBF(2, opponentName), PBF(3, isWin), PBF(4, hurtRecord));
};

// Reply of "PVPBattleEnd".
struct NimblyPVPBattleEndResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyPVPBattleEndResp);
  std::shared_ptr<NimblyBattleEndRespExt> battleEnd;  // of which playerInfo is read
  std::shared_ptr<NimblyPVPInfo> pvpInfo;
  std::shared_ptr<NimblyPlayerMailDetail> rankMail;  // the rank mail, when the fight moved the rank
  int32_t oldRank = 0;  // the rank before the fight
  int32_t newRank = 0;  // the rank after it
  int32_t rewardGold = 0;  // gold for a new best rank
  static constexpr auto kFields = Fields(PBF(1, battleEnd), PBF(2, pvpInfo), PBF(3, rankMail), PBF(4, oldRank),
                                         PBF(5, newRank), PBF(6, rewardGold));
};

// ---- the cross-server relay arena's fights ----
// A surviving general carried into the next relay round (only survivors are sent: isDead false).
struct NimblyCrossPvpBattleWuJiang : plat::proto::Record {
  NIMBLY_RECORD(NimblyCrossPvpBattleWuJiang);
  std::string wuJ;  // the general's name
  int32_t anger = 0;  // its rage at the end, truncated toward zero
  int32_t bloodloss = 0;  // life lost so far
  bool isDead = false;
  static constexpr auto kFields = Fields(PBF(1, wuJ), PBF(2, anger), PBF(3, bloodloss), PBF(4, isDead));
};

// "CrossPvpBattleEnd": the end of a round that does not decide the match; the winner's survivors
// (the player's on a win, the opponent's on a loss).
struct NimblyCrossPvpBattleEndReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyCrossPvpBattleEndReq);
  bool isWin = false;
  std::vector<std::shared_ptr<NimblyCrossPvpBattleWuJiang>> myWuJs;
  std::vector<std::shared_ptr<NimblyCrossPvpBattleWuJiang>> oppWuJs;
  static constexpr auto kFields = Fields(PBF(1, isWin), PBF(2, myWuJs), PBF(3, oppWuJs));
};

// "CrossPvpAllBattleEnd": the end of the match, with the result of its last round.
struct NimblyCrossPvpAllBattleEndReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyCrossPvpAllBattleEndReq);
  bool isWin = false;
  static constexpr auto kFields = Fields(PBF(1, isWin));
};

// Reply of "CrossPvpAllBattleEnd": the signed score change the end window shows, and the player's
// new standing (carried, not read).
struct NimblyCrossPvpBattleEndResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyCrossPvpBattleEndResp);
  bool isWin = false;
  int32_t scoreChange = 0;
  std::shared_ptr<NimblyCrossPvpRemoteInfo> remoteInfo;
  static constexpr auto kFields = Fields(PBF(1, isWin), PBF(2, scoreChange), PBF(3, remoteInfo));
};

// Reply of "startCrossPvpBattle" and "CrossPvpBattleEnd": the places (0 to 2) of the formations
// that fight the next round, and its set-up.
struct NimblyBattleResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyBattleResp);
  int32_t myFormationId = 0;
  int32_t oppFormationId = 0;
  int32_t status = 0;  // 0 accepted
  std::shared_ptr<LevelInfo> levelInfo;
  std::string msg;
  static constexpr auto kFields =
      Fields(PBF(1, myFormationId), PBF(2, oppFormationId), PBF(3, status), PBF(4, levelInfo), PBF(5, msg));
};

// ---- bag ----
// The bag list the client builds (never sent).
struct NimblyPackagePlayerItems : plat::proto::Record {
  NIMBLY_RECORD(NimblyPackagePlayerItems);
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> items;
  static constexpr auto kFields = Fields(PBF(1, items));
};

// "sellItem".
struct NimblyPackageSellItem : plat::proto::Record {
  NIMBLY_RECORD(NimblyPackageSellItem);
  std::string itemId;
  int32_t sellCount = 0;
  static constexpr auto kFields = Fields(PBF(1, itemId), PBF(2, sellCount));
};

// "sellItems".
struct NimblyPackageSellItems : plat::proto::Record {
  NIMBLY_RECORD(NimblyPackageSellItems);
  std::vector<std::string> itemIds;
  static constexpr auto kFields = Fields(PBF(1, itemIds));
};

// "useItem".
struct NimblyPackageUseItem : plat::proto::Record {
  NIMBLY_RECORD(NimblyPackageUseItem);
  std::string itemId;
  bool isBatchUse = false;
  int32_t useCount = 0;
  std::string rewardName;  // the choice of a pick-one box
  static constexpr auto kFields = Fields(PBF(1, itemId), PBF(2, isBatchUse), PBF(3, useCount), PBF(4, rewardName));
};

// Reply of "useItem", "sellItem" and "sellItems".
struct NimblyPackageResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyPackageResp);
  bool success = false;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> items;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<FightSoulItem>> fightSoulItems;
  std::vector<std::shared_ptr<NimblyRewardItem>> rewardItems;  // what a use gave
  // Set when the used item was a custom horse-talent box: the horse and the talents it offers.
  std::shared_ptr<NimblyHorseTalentCustom> horseTalentCustom;
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, items), PBF(3, infos), PBF(4, playerInfo),
                                         PBF(5, fightSoulItems), PBF(6, rewardItems), PBF(7, horseTalentCustom));
};

// ---- store ----
// "InitStore" and "RefreshStore".
struct StoreReq : plat::proto::Record {
  NIMBLY_RECORD(StoreReq);
  std::string typeId;  // the store type
  static constexpr auto kFields = Fields(PBF(1, typeId));
};

// Reply of "RefreshStore".
struct StoreRefreshResp : plat::proto::Record {
  NIMBLY_RECORD(StoreRefreshResp);
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::shared_ptr<StoreResp> storeResp;
  static constexpr auto kFields = Fields(PBF(2, playerInfo), PBF(3, storeResp));
};

// "buyStoreItem": the store item's id only (the server sells the item's own count).
struct StoreBuyItemReq : plat::proto::Record {
  NIMBLY_RECORD(StoreBuyItemReq);
  int32_t id = 0;
  static constexpr auto kFields = Fields(PBF(1, id));
};

// Reply of "buyStoreItem": status 0 bought, 2 the store has changed (only storeResp is read).
struct StoreBuyItemResp : plat::proto::Record {
  NIMBLY_RECORD(StoreBuyItemResp);
  int32_t status = 0;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::shared_ptr<NimblyPackageItemInfo> item;
  std::shared_ptr<WuJiangBase> info;
  std::shared_ptr<StoreItem> storeItem;
  std::shared_ptr<FightSoulItem> fightSoulItem;
  std::shared_ptr<NimblyPackageItemInfo> secretItem;
  std::shared_ptr<StoreResp> storeResp;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, playerInfo), PBF(3, item), PBF(4, info),
                                         PBF(5, storeItem), PBF(6, fightSoulItem), PBF(7, secretItem),
                                         PBF(8, storeResp));
};

// "RewardGoalTaskLimitTimeBuy ".
struct NimblyBuyOnSaleItemReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyBuyOnSaleItemReq);
  std::string taskId;
  static constexpr auto kFields = Fields(PBF(1, taskId));
};

// Reply of "RewardGoalTaskLimitTimeBuy ".
struct NimblyRewardGoalTaskLimitTimeBuy : plat::proto::Record {
  NIMBLY_RECORD(NimblyRewardGoalTaskLimitTimeBuy);
  bool success = false;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> items;
  std::shared_ptr<NimblyGoalTaskLimitBuyItem> item;  // the offer after the purchase
  static constexpr auto kFields =
      Fields(PBF(1, success), PBF(2, playerInfo), PBF(3, infos), PBF(4, items), PBF(5, item));
};

// ---- chat and friends ----
// The chat heads the client offers (never sent).
struct NimblyChatHeadsInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyChatHeadsInfo);
  std::vector<std::string> wujiangIds;  // general names
  static constexpr auto kFields = Fields(PBF(1, wujiangIds));
};

// "chooseChatHead".
struct NimblyChooseHeadReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyChooseHeadReq);
  std::string wuJiangId;
  std::string time;
  int32_t chatType = 0;
  static constexpr auto kFields = Fields(PBF(1, wuJiangId), PBF(2, time), PBF(3, chatType));
};

// "doChat"/"DoNewChat" (NimblyDoChatReq) and the chat replies (NimblyChatInfo): records/ChatMail.h.

// Reply of "CheckFriends".
struct NimblyInitFriendResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyInitFriendResp);
  std::vector<std::shared_ptr<NimblyFriendRecord>> friends;  // in display order
  bool hasApply = false;  // at least one application to the player waits
  std::shared_ptr<NimblyPlayerBaseInfo> myInfo;  // the player's own summary, for friend battles
  int32_t maxCount = 0;  // the most friends the player may have
  static constexpr auto kFields = Fields(PBF(1, friends), PBF(2, hasApply), PBF(3, myInfo), PBF(4, maxCount));
};
