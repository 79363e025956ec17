#pragma once
// Member declarations of the session holder (net/NimblyHttpWrapper.h): condition gifts and gift hints,
// the conquest campaign, sworn bonds, the tavern, BaGua, BaZhenTu, reward claims, horse talents and
// single ranks. Included inside the class body by that header only; the definitions are in src/api.

  // ---- condition gifts and gift hints (defined in src/api, library nimbly_api) ----
  // Copies each offer, in order, over the cached offer of its giftID; offers not cached are ignored.
  void NimblyUpdateConditionGifts(const std::vector<std::shared_ptr<NimblyConditionGiftResp>>& resps);
  // Copies val over the first cached offer with an equal giftID; an offer not cached is not added.
  void NimblyUpdateConditionGift(const std::shared_ptr<NimblyConditionGiftResp>& val);
  // Empties the list of new offers (after the main window has shown them).
  void NimblyRemoveHasShowConditionGift();
  // The new offers since the list was last emptied (the cached objects themselves).
  std::vector<std::shared_ptr<NimblyConditionGiftResp>> NimblyGetTrrigerConditionGift() const;
  // The cached condition gifts (isConditionGift set), in cache order.
  std::vector<std::shared_ptr<NimblyConditionGiftResp>> NimblyGetConditionGiftResps() const;
  // The condition gift with the smallest positive leaveTime (first of equals); when none runs, the
  // last condition gift; null when the cache holds none.
  std::shared_ptr<NimblyConditionGiftResp> NimblyMinConditionGift() const;
  // The first cached offer that is not a condition gift; null when there is none.
  std::shared_ptr<NimblyConditionGiftResp> NimblyGetTomarrowGift() const;
  bool NimblyTomarrowGiftHint() const;
  bool NimblyConditionGiftHint() const;
  // The pay cache's first gift of type 2; null when there is none.
  std::shared_ptr<NimblyGiftItem> NimblyGetGrowthFundGiftItem() const;
  bool NimblyMonthCardHint() const;
  bool NimblyLifetimeCardHint() const;
  bool NimblyFirstPayHint() const;
  bool NimblyHuntSoulHint() const;
  bool NimblyLeiJiLoginHint() const;
  bool hasUnRewardVipLevelGiftItem() const;

  // ---- conquest campaign, added attributes, sworn bonds and the create-role gift ----
  // (defined in src/api/NimblyHttpWrapperConquest.cpp, library nimbly_api)
  // Cache first: the cached map configuration inside the call; otherwise "reqZlzyConfig", whose
  // record becomes the cached one (kept across logout). A reply without a record changes nothing
  // and calls nothing. No error callback: a failure is only shown in the error alert.
  void NimblyGetConquerConfigInfo(OnFinished<NimblyConquerConfigInfo> OnFinish);
  // Pass-through without an error callback.
  void NimblyGetZlzyAttribute(OnFinished<NimblyZlzyAttribute> onFinish);
  void NimblyGetWujiangTeamInfo(OnFinished<NimblyWujiangTeamInfoResp> OnFinish);
  // The visits and random events merge the player, the generals and the bag.
  void NimblyConquerGoldLookFor(OnFinished<NimblyrespTianziLookFor> onFinished, OnError onError);
  void NimblyGetSilverLookForReward(OnFinished<NimblyRespLingDiLookForReward> onFinished, OnError onError);
  void NimblyGetRandomEventQuestionReward(int32_t posID, int32_t questionID, int32_t type, int32_t answerID,
                                          OnFinished<NimblyRespRandomEventQuestion> onFinished, OnError onError);
  void NimblyGetConquerLookForResp(OnFinished<NimblyInitConquerLookFor> success, OnError onError);
  void NimblyGetRandomEventReward(int32_t posID, int32_t type, OnFinished<NimblyRespRandomEventReward> success,
                                  OnError onError);
  // The reply's prestige record becomes the cached one. No error callback.
  void GetWujiangAttrInfo(OnFinished<WuJiangDetailAddAttribute> attribute);
  // Sworn bonds. A refusal (success false) of the gift list or the gift use calls nothing back.
  // The replies that carry the general's full record hand on the cached record in `detail`.
  void InitGift(const std::string& wujName, OnFinished<InitGiftResp> onFinished, OnError onError);
  // A null request sends nothing and ends through onError.
  void UseSwornGift(std::shared_ptr<UseGiftReq> req, OnFinished<UseGiftResp> onFinished, OnError onError);
  void GoToSworn(const std::string& wujName, OnFinished<SwornResp> onFinished, OnError onError);
  void SwornDailyTalk(const std::string& wujName, OnFinished<SwornTalkResp> onFinished, OnError onError);
  // Opens the descendant feature when a descendant is born; event 134 after every reply.
  void SwornDrinkOrSleep(const std::string& wujName, int32_t cout, OnFinished<SwornDrinkOrSleepResp> onFinished,
                         OnError onError);
  void PrestigeLevelUp(OnFinished<PrestigeLevelUpResp> onFinished, OnError onError);
  void GetBiographyReward(const std::string& wujName, int32_t id, OnFinished<BiographyResp> onFinished,
                          OnError onError);
  // The claim of the create-role gift: the reply's gift state is copied into the cached one (or
  // becomes it when none is cached). The overload without arguments is the getter.
  void GetCreateRoleGift(OnFinished<GetCreateRoleRewardResp> onFinished, OnError onError);

  // ---- tavern, BaGua, BaZhenTu, reward claims, horse talents and single ranks ----
  // (defined in src/api/NimblyHttpWrapperTavern.cpp, library nimbly_api)
  // Pass-through: needs a callback (without one nothing is sent).
  void NimblyInitTavernInvite(OnFinished<NimblyTavernInviteResp> onFinished, OnError onError);
  void NimblyRefreshTavern(const std::string& typeId, OnFinished<TavernRefreshResp> onFinished, OnError onError);
  // A general's event (eventId 5) also stores that event's full general record from the new
  // state. A null item sends nothing and ends through onError.
  void NimblyTavernTalk(std::shared_ptr<TavernItem> item, OnFinished<NimblyRewardTavernResp> onFinished,
                        OnError onError);
  void NimblyBuyTavernChatCount(OnFinished<NimblyBuyTavernCountResp> onFinished, OnError onError);
  void NimblyInitBaGuaYinYang(OnFinished<NimblyBaGuaYinYangInitResp> onFinished, OnError onError);
  void NimblyLevelUpBaGua(int32_t id, const std::string& yaoshuiName, int32_t level,
                          OnFinished<NimblyBaGuaLevelUpResp> onFinished, OnError onError);
  void NimblyLevelUpBaGuaOnce(int32_t id, OnFinished<NimblyBaGuaLevelUpResp> onFinished, OnError onError);
  void NimblyLevelUpBaGuaAuto(int32_t id, OnFinished<NimblyBaGuaLevelUpResp> onFinished, OnError onError);
  void NimblyInitBaZhenTu(OnFinished<NimblyBaZhenTuResp> onFinished, OnError onError);
  void NimblyBaZhenTuPray(const std::string& id, OnFinished<NimblyChangeGateLimitInfoResp> onFinished,
                          OnError onError);
  // Merges the player and the bag; the reply's generals are not merged.
  void NimblyBaZhenTuReward(const std::string& id, OnFinished<NimblyBaZhenTuRewardResp> onFinished, OnError onError);
  void NimblyBaZhenTuNextLayer(OnFinished<NimblyBaZhenTuResp> onFinished, OnError onError);
  // The claim of a bought condition gift: the reward, the condition-gift merge, and with success
  // the purchase report to the host (gold 0). A null tab sends nothing and ends through onError.
  void NimblyBuyConditionGift(std::shared_ptr<NimblyConditionGiftTab> giftItem,
                              OnFinished<ConditionalRewardResp> onFinished, OnError onError);
  // With success the cached tier of that id is marked claimed.
  void NimblyGetDayPayLittleReward(int32_t typeId, OnFinished<DayPayLittleRewardResp> onFinished, OnError onError);
  // No retry. Merges and marks the row of (type, id) claimed only with success; calls back always.
  void NimblyGetLeiJiLoginReward(int32_t type, int32_t typeId, OnFinished<LeiJiLoginGiftRewardResp> onFinished,
                                 OnError onError);
  void NimblyRefreshHorseTalent(const std::string& wuJiang, const std::vector<int32_t>& lockTalentIds,
                                int32_t refreshCount, OnFinished<NimblyHorseTalentRefreshResp> onFinished,
                                OnError onError);
  void NimblySureGetHorseTalent(int32_t talentResultId, const std::string& wuJiang,
                                OnFinished<NimblyHorseTalentRefreshSureResp> onFinished, OnError onError);
  void NimblyGetCustomHorseTalent(const std::string& horseBoxId, OnFinished<NimblyHorseTalentCustomGetResp> onFinished,
                                  OnError onError);
  // One general list per inner list, in order. Only a reply with success merges (the fight souls
  // are replaced by the reply's) and calls back; a reply without success changes nothing and calls
  // onError (as a failed request does).
  void NimblyOptimizeFormation(const std::vector<std::vector<std::string>>& allFormation,
                               std::function<void()> onFinished, OnError onError);
  void NimblyLockWuJiang(const std::string& wuJiangName, OnFinished<NimblyLockWuJiangResp> onFinished,
                         OnError onError);
  // Calls back with the reply's horse state, nothing merged (nothing when the reply has none).
  void NimblyUpdateHorses(OnFinished<NimblyInitHorseResp> onFinished, OnError onError);
  // "updataCache": the endless-attack and TongTian states copied into the cached ones.
  void NimblyUpdateCache(OnFinished<UpdataCacheResp> onFinished, OnError onError);
  // Merges only with status 0; calls back always.
  void NimblyWuJiangTalentSkillLevelUp(const std::string& wuJName, OnFinished<WuJiangTalentLevelUpResp> onFinished,
                                       OnError onError);
  // Pass-through to the caller's command (checked first: a refused name sends nothing, onError).
  void NimblyReqRank(const std::string& url, int32_t count, OnFinished<NimblySingleRankResp> onFinished,
                     OnError onError);
