#pragma once
// Member declarations of the session holder (net/NimblyHttpWrapper.h): the arena, bag, store, chat
// heads and friends, cards and pay gifts, gift lists and the look-ups. Included inside the class body
// by that header only; the definitions are in src/api.

  // ---- arena, bag, store, chat heads and friends (defined in src/api, NimblyHttpWrapperArena.cpp) ----
  using FriendList = std::vector<std::shared_ptr<NimblyFriendRecord>>;
  // "GetPVPInfo" (no retry): copied into the PVP cache; the callback gets the cached record.
  void NimblyGetPVPInfo(OnFinished<NimblyPVPInfo> onFinished, OnError onError);
  // Pass-through: the reply as it came.
  void NimblyInitPVPLadder(int32_t count, OnFinished<NimblyPVPLadderResp> onFinished, OnError onError);
  void NimblyInitPVPFightRecord(int32_t count, OnFinished<NimblyPVPFightRecordResp> onFinished, OnError onError);
  void NimblyInitCrossPVPFightRecord(int32_t count, OnFinished<NimblyPVPFightRecordResp> onFinished,
                                     OnError onError);
  void NimblyInitWangZheFightRecord(int32_t count, OnFinished<NimblyPVPFightRecordResp> onFinished,
                                    OnError onError);
  void NimblyCheckOpponent(int32_t count, OnFinished<NimblyPVPOppResp> onFinished, OnError onError);
  void NimblygetWorshipReward(std::string num, OnFinished<NimblyWorshipResp> onFinished, OnError onError);
  // A new record of the cached ladder rewards and the cached rank (0 while no PVP state is cached).
  std::shared_ptr<NimblyCheckRewardResp> NimblyGetPVPReward() const;
  void NimblyBuyPvpCount(std::function<void(bool)> onFinished, OnError onError);
  void NimblyPVPResetCD(std::function<void(bool)> onFinished, OnError onError);
  // The ladder fight's end: player, PVP state, the rank mail when there is one; sets isInited.
  void NimblyPVPBattleEnd(std::string oppId, std::string oppName, bool isWin,
                          std::shared_ptr<NimblyHurtRecord> hurtRecord, OnFinished<NimblyPVPBattleEndResp> onFinished,
                          OnError onError);
  // The bag list, built afresh from the caches and delivered inside the call: bag items with a
  // count above 0, then one soul entry per general holding souls, then one token entry per general
  // holding tokens, each pass in general-cache order.
  void NimblylistPackageItems(OnFinished<NimblyPackagePlayerItems> onFinished, OnError onError);
  std::shared_ptr<NimblyPackagePlayerItems> BuildPackageItemList() const;
  int32_t NimblyGetJiangHunCount(const std::string& wuJiangName) const;
  int32_t NimblyGetJiangLingCount(const std::string& wuJiangName) const;
  void NimblyuseItem(std::string itemId, bool isBatchUse, OnFinished<NimblyPackageResp> onFinished, OnError onError,
                     int32_t useCount, std::string rewardName);
  void NimblysellItem(std::string itemId, int32_t count, std::function<void(bool)> onFinished, OnError onError);
  // A null request sends nothing and ends through onError.
  void NimblysellItems(std::shared_ptr<NimblyPackageSellItems> req, std::function<void(bool)> onFinished,
                       OnError onError);
  void NimblyInitStore(std::string typeId, OnFinished<StoreResp> onFinished, OnError onError);
  void NimblyRefreshStore(std::string typeId, OnFinished<StoreRefreshResp> onFinished, OnError onError);
  std::vector<std::shared_ptr<StoreRefreshItem>> NimblyGetStoreRefreshItemList(const std::string& typeId) const;
  // The request names the store item only; count stays with the caller.
  void NimblybuyStoreItem(int32_t id, int32_t count, std::function<void(int32_t)> onFinished, OnError onError);
  void NimblyRewardGoalTaskLimitTimeBuy(std::string id, OnFinished<::NimblyRewardGoalTaskLimitTimeBuy> onFinished,
                                        OnError onError);
  // Sorts the general cache (battled generals not first) and delivers the owned generals' names.
  void NimblygetChatHeads(std::shared_ptr<ServerAccept> req, OnFinished<NimblyChatHeadsInfo> onFinished,
                          OnError onError);
  // A null request sends nothing and ends through onError.
  void NimblychooseChatHead(std::shared_ptr<NimblyChooseHeadReq> req, OnFinished<NimblyChatInfo> onFinished,
                            OnError onError);
  void NimblydoNewChat(std::shared_ptr<NimblyDoChatReq> req, OnFinished<NimblyChatInfo> onFinished, OnError onError);
  // Cache first: a non-empty friend list answers inside the call; otherwise "CheckFriends" replaces
  // the list. No error callback: a failure is only shown in the error alert.
  void NimblyGetFriends(std::function<void(const FriendList&)> getResp);

  // ---- cards, VIP gift, first payment and pay gifts (defined in src/api, NimblyHttpWrapperCards.cpp) ----
  // Builders: the cached record (null before the first main sync) inside the call.
  void NimblyPayGift(OnFinished<NimblyPayGiftResp> onFinished, OnError onError);
  void InitLifeTimeCard(OnFinished<LifeTimeCardResp> onFinished, OnError onError);
  void NimblyInitMonthCard(OnFinished<NimblyMonthCardResp> onFinished, OnError onError);
  void NimblyInitVIPGift(OnFinished<NimblyVIPGiftResp> onFinished, OnError onError);
  void NimblyFirstPayGift(OnFinished<NimblyFirstPayGiftResp> onFinished, OnError onError);
  // Refreshes: the callback gets the cached record after the merge.
  void RefreshLifeTimeCard(OnFinished<LifeTimeCardResp> onFinished, OnError onError);
  void NimblyRefreshMonthCard(OnFinished<NimblyMonthCardResp> onFinished, OnError onError);
  // Claims. The pay-gift claim names the cached activity; with none cached it sends nothing and
  // ends through onError.
  void NimblyGetPayGift(int32_t id, std::function<void(bool)> onFinished, OnError onError);
  void GetLifeTimeCard(OnFinished<RewardLifeTimeCardResp> onFinished, OnError onError);
  void GetLifeTimeCardGift(OnFinished<RewardLifeTimeCardGiftResp> onFinished, OnError onError);
  void NimblyGetMonthCard(std::string id, OnFinished<NimblyRewardMonthCardResp> onFinished, OnError onError);
  void NimblyGetWelfareReward(int32_t id, OnFinished<NimblyRewardWelfareResp> onFinished, OnError onError);
  void NimblyGetMonthCardGift(OnFinished<NimblyRewardMonthCardGiftResp> onFinished, OnError onError);
  void NimblyRewardVIPGift(OnFinished<NimblyRewardVIPGiftResp> onFinished, OnError onError);
  void NimblyGetFirstPayGift(OnFinished<NimblyRewardFirstPayGiftResp> onFinished, OnError onError);

  // ---- gift lists, rewards, gift codes and growth fund (defined in src/api, NimblyHttpWrapperGiftLists.cpp) ----
  // Ordered lists: sorted in place by the claim-state order (api/ClaimStateOrder.h); the list
  // itself is answered, null while its record is not cached.
  std::vector<std::shared_ptr<NimblyVIPLevelGiftItem>>* NimblyGetVIPLevelGiftItems();
  std::vector<std::shared_ptr<NimblyHuoDongGift>>* NimblyGetLookForGiftItems();
  std::vector<std::shared_ptr<NimblyHuoDongGift>>* NimblyGetHuntSoulGiftItems();
  std::vector<std::shared_ptr<NimblyLoginGiftItem>>* NimblyGetLoginGiftItems();
  std::vector<std::shared_ptr<NimblyLevelGiftItem>>* NimblyGetLevleGiftItems();
  // The argument becomes the stored fund only while none is stored.
  std::vector<std::shared_ptr<NimblyGrowthFundLevelItem>>* NimblyGetGrowthFundItems(
      std::shared_ptr<NimblyGrowthFundResp> growthFundResp);
  std::vector<std::shared_ptr<FirstSingleActivity>>& NimblyGetJiaNianHuaGiftItems(
      std::vector<std::shared_ptr<FirstSingleActivity>>& firstsinglelist);
  std::vector<std::shared_ptr<ThirdSingleActivity>>& NimblyGetJiaNianHuaGiftItems(
      std::vector<std::shared_ptr<ThirdSingleActivity>>& thirdsinglelist);
  std::vector<std::shared_ptr<NimblyGoalTaskItem>>& NimblyGetGoaltaskItems(
      std::vector<std::shared_ptr<NimblyGoalTaskItem>>& tasks);
  std::shared_ptr<NimblyVIPLevelGiftItem> NimblyGetVIPLevelGiftItem(int32_t vipLevel) const;
  std::shared_ptr<NimblyHuoDongGift> NimblyGetLookForGiftItem(int32_t id) const;
  void NimblyInitWelfareReward(OnFinished<NimblyMonthCardResp> onFinished, OnError onError);
  // The first cached growth fund; null when none is cached.
  void NimblyInitGrowthFund(OnFinished<NimblyGrowthFundResp> onFinished, OnError onError);
  std::shared_ptr<NimblyRewardWuJiangInitResp> NimblyGetRewardWuJiangInit() const { return rewardWuJiangInit; }
  void NimblyRewardVIPLevelGift(int32_t vipLevel, std::function<void(bool)> onFinished, OnError onError);
  void NimblyGetDaguanReward(int32_t daguanId, int32_t star, std::function<void(bool)> onFinished, OnError onError);
  // Sets the next pass-reward ids the reply carries (normal, hard, hell; missing ones stay).
  void NimblyGetPassReward(int32_t levelId, std::function<void(bool)> onFinished, OnError onError);
  void NimblyGetPvePassReward(int32_t daguanId, int32_t chapterRewardMode,
                              OnFinished<NimblyGetPassChapterRewardResp> onFinished, OnError onError);
  void NimblyRewardWuJiang(std::function<void(bool)> onFinished, OnError onError);
  void NimblyRewardGrowthFund(std::string id, int32_t level, OnFinished<NimblyRewardGrowthFundResp> onFinished,
                              OnError onError);
  // A code that is not valid UTF-8 sends nothing and ends through onError.
  void NimblyRewardGiftCode(std::string code, OnFinished<NimblyGiftCodeResp> onFinished, OnError onError);

  // ---- look-ups ----
  std::shared_ptr<NimblyDaGuanDetail> NimblyGetDaGuanDetail(int32_t daGuanId) const;
  std::shared_ptr<NimblyXiaoGuan> NimblyGetXiaoGuan(int32_t daGuanId, int32_t xiaoGuanId) const;
  // None for an absent list or one of fewer than 3 ids; else the first cached reward of each id,
  // in the ids' order (ids without one skipped).
  std::optional<std::vector<std::shared_ptr<NimblyPveChapterRewardResp>>> NimblyGetPveChapterRewardResps(
      const std::vector<int32_t>* daGuanIds) const;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> GetPackageItems(
      const std::function<bool(const NimblyPackageItemInfo&)>& filter = nullptr) const;
  std::shared_ptr<NimblyPackageItemInfo> NimblyGetPackageItem(const std::string& itemId) const;
  int32_t NimblyGetPackageItemNum(const std::string& itemId) const;
  std::shared_ptr<NimblyPackageItemInfo> NimblyGetPackageItemIncludeSoul(const std::string& itemId) const;
  static std::shared_ptr<NimblyPackageItemInfo> NimblytransSoulToPackageItem(const WuJiangBase& info);
  static std::shared_ptr<NimblyPackageItemInfo> NimblytransJianglingToPackageItem(const WuJiangBase& info);
  std::vector<std::string> GetAllWuJiangNames() const;
  std::vector<std::shared_ptr<WuJiangBase>> NimblyGetAllWuJiangs() const;
  std::vector<std::shared_ptr<WuJiangBase>> NimblyGetSummonWuJiangs() const;
  bool NimblyCanSummonWuJiang() const;
  std::shared_ptr<WuJiangBase> NimblyGetWuJiang(const std::string& name) const;
  std::shared_ptr<NimblyWuJiang> NimblyGetWuJiangDetail(const std::string& name) const;
  std::shared_ptr<NimblyLieZhuanXiaoGuan> NimblyFindLieZhuanXiaoGuan(const std::string& name,
                                                                      int32_t xiaoguanId) const;
  std::shared_ptr<ActivityXiaoGuan> FindLastActivityPveXiaoGuan(const std::string& name, int32_t guanqiaId) const;
  // The fight of the main formation's cached generals, and of the five strongest owned generals.
  int64_t FormationFight() const;
  int64_t NimblyTopFight() const;
  const std::vector<std::shared_ptr<LegionTechInfo>>& NimblycheckLegionTechInfoList() const;
  std::vector<std::shared_ptr<LegionTechInfo>> NimblycheckLegionTechInfos() const;
  void NimblyupdateWuJiang(const std::shared_ptr<NimblyWuJiang>& detail);
  void NimblyUpdatePackageItem(const std::shared_ptr<NimblyPackageItemInfo>& item);
