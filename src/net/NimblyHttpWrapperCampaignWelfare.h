#pragma once
// Member declarations of the session holder (net/NimblyHttpWrapper.h): the campaign and its sweeps,
// biographies, the tutorial, welfare gifts, activity gift offers and exploration. Included inside the
// class body by that header only; the definitions are in src/api.

  // ---- campaign, sweeps and formation (defined in src/api, NimblyHttpWrapperCampaign.cpp) ----
  using KillItems = std::vector<std::shared_ptr<KillWuJiangItem>>;
  using BattleEndFinished = OnFinished<NimblyBattleEndResp>;
  // Cache first: a chapter id of at least 1 looks that chapter up, 0 the current chapter when there
  // is one; a negative id, or 0 without a current chapter, always sends the id unchanged.
  void NimblyInitPVE(int32_t daGuanID, int32_t xiaoGuanID, OnFinished<NimblyInitPVEResp> onFinished, OnError onError);
  // Cache first; 0 stands for the current chapter, in the lookup and in the request.
  void NimblyLoadPVEDaGuanDetail(int32_t daguanID, OnFinished<NimblyDaGuanDetail> onFinished, OnError onError);
  // Builds the formation window's input from the caches and calls back at once; sends nothing.
  void NimblyLoadFormation(const std::shared_ptr<NimblyFormation>& formation,
                           std::function<bool(const WuJiangBase&)> cond,
                           std::function<void(std::shared_ptr<FormationResp<FormationWuJiangEx>>)> onFinished,
                           OnError onError);
  void NimblyDoPVEBattleEnd(int32_t daguanID, int32_t xiaoguanID, bool isWin, int32_t activeCount,
                            KillItems killItems, int32_t duration, BattleEndFinished onFinished, OnError onError);
  // The sweeps merge only on a win and always call back with the battle result.
  void NimblyPVESaoDang(int32_t daguanID, int32_t xiaoguanID, int32_t count, BattleEndFinished onFinished,
                        OnError onError);
  // No error callback; the player record is not copied and isInited stays as the battle start left it.
  void NimblyDoConquerBattleEnd(bool isWin, int32_t stateId, int32_t citySid, int32_t barrierSid,
                                int32_t alivePlayerCnt, KillItems killItems, int32_t duaration,
                                BattleEndFinished onFinished);
  void NimblyLieZhuanSaoDang(const std::string& wujiangName, int32_t xiaoguanID, int32_t count,
                             BattleEndFinished onFinished, OnError onError);
  void ActivityPveSaoDang(const std::string& wujiangName, int32_t xiaoguanID, int32_t count,
                          OnFinished<ActivityPveBattleResp> onFinished, OnError onError);
  void NimblyQunXiongSaoDang(int32_t daguanID, int32_t xiaoguanID, int32_t count, BattleEndFinished onFinished,
                             OnError onError);
  // Cache first for stage ids 1 to 10 of a cached chapter; else the chapter is requested and the
  // stage at position xiaoguanID - 1 delivered (null when there is none).
  void NimblyGetPVESaoDangInfo(int32_t daguanID, int32_t xiaoguanID, OnFinished<NimblyXiaoGuan> onFinished,
                               OnError onError);
  void NimblyGetLieZhuanSaoDangInfo(const std::string& wujiangName, int32_t xiaoguanID,
                                    OnFinished<NimblyLieZhuanXiaoGuan> onFinished, OnError onError);
  std::shared_ptr<NimblyHengSaoDaGuanInfo> NimblyGetHengSaoDaGuanInfo(int32_t daguanID) const;
  std::shared_ptr<NimblyHengSaoXiaoGuanInfo> NimblyGetHengSaoXiaoGuanInfo(int32_t daguanID, int32_t xiaoguanID) const;
  std::shared_ptr<NimblyQunXiongDaGuanInfo> NimblyGetQunXiongDaGuanInfo(int32_t daguanID) const;
  std::shared_ptr<NimblyQunXiongXiaoGuanInfo> NimblyGetQunXiongXiaoGuanInfo(int32_t daguanID,
                                                                             int32_t xiaoguanID) const;
  void NimblyBuyPVECount(int32_t daguanID, int32_t xiaoguanID, std::function<void(bool)> onFinished, OnError onError);
  // Saves the main formation; the cached boss id stays. The second form sends the wise skills and
  // the cached boss id.
  void NimblyChangeFormation(std::vector<std::string> wuJiangs, std::function<void()> onFinished, OnError onError);
  void NimblyChangeFormation(std::vector<std::string> wuJiangs, std::vector<std::string> wiseSkillIds,
                             std::function<void()> onFinished, OnError onError);

  // ---- biographies and the activity campaign (NimblyHttpWrapperBiography.cpp) ----
  // An empty name opens the formation's first general; with no general in the formation nothing is
  // sent and onError runs.
  void NimblyInitLieZhuan(const std::string& wuJiangName, OnFinished<NimblyLieZhuanInitResp> onFinished,
                          OnError onError);
  // A cached answer needs both the general's stages and a cached activityPveInitResp; a reply
  // without detail calls back with null and merges nothing.
  void InitActivityPve(const std::string& wuJiangName, OnFinished<ActivityPveInitResp> onFinished, OnError onError);
  void NimblyLieZhuanDetail(const std::string& wuJiangName, OnFinished<NimblyLieZhuanItem> onFinished,
                            OnError onError);
  void ActivityPveDetail(const std::string& wuJiangName, OnFinished<ActivityItem> onFinished, OnError onError);
  void NimblyBuyLieZhuanCount(const std::string& wuJiangName, int32_t xiaoguanID, std::function<void(bool)> onFinished,
                              OnError onError);
  void NimblyLieZhuanBattleEnd(const std::string& wuJiangName, int32_t xiaoguanID, bool isWin, int32_t activeCount,
                               KillItems killItems, int32_t duration, BattleEndFinished onFinished, OnError onError);
  void ActivityPveBattleEnd(const std::string& wuJiangName, int32_t xiaoguanID, bool isWin, int32_t activeCount,
                            KillItems killItems, int32_t duration, BattleEndFinished onFinished, OnError onError);

  // ---- tutorial, drop guide and script battle start (NimblyHttpWrapperTutorial.cpp) ----
  // Direct; "942" reaches neither callback, any other error only onError (no alert).
  void NimblyCheckGuide(std::shared_ptr<NimblyGuideListPB> req, OnFinished<NimblyGuideListPB> onFinished,
                        OnError onError);
  // Starts the step-report task "GuideStepFinished": one frame, then waits while a queued request
  // is in flight, then sends directly (without setting isRequiring); an error is dropped.
  void NimblyGuideStepFinished(std::shared_ptr<NimblyGuideListPB> list);
  // Clears isInited, then sends the script's bytes to the command url (checked first) and hands the
  // bytes and the reply's set-up text to luaLevelStarter.start. A failure shows the standard error
  // alert with the code and tells luaLevelStarter.failed; a refused command name or a set-up text
  // that is not Base64 sends or starts nothing and tells luaLevelStarter.failed. onRefused, when
  // given (a script caller raises its script error there), runs for a refused command name.
  void NimblySatrtLevelForLua(const std::string& url, std::vector<uint8_t> datas, OnError onRefused = nullptr);
  // Queued pass-through: the reply to onFinished unchanged.
  void NimblyDropGuide(const std::string& itemName, OnFinished<NimblyDropGuideResp> onFinished, OnError onError);

  // ---- welfare gifts, goal tasks, ranks and block list (NimblyHttpWrapperWelfare.cpp) ----
  // Cache answers: call back at once with the pay cache's own record (null when none is cached).
  void NimblyLevelGift(OnFinished<NimblyLevelGiftResp> onFinished, OnError onError);
  void NimblyLoginGift(OnFinished<NimblyLoginGiftResp> onFinished, OnError onError);
  void NimblyInitOnlineGift(OnFinished<NimblyOnlineGiftResp> onFinished, OnError onError);
  void GetCreateRoleInfo(OnFinished<CreateRoleRewardResp> onFinished, OnError onError);
  std::shared_ptr<NimblyOnlineGiftResp> NimblyGetOnlineGift() const;
  std::shared_ptr<CreateRoleRewardResp> GetCreateRoleGift() const;
  // The general cache's own list of kill-level items.
  const std::vector<std::shared_ptr<NimblyYaoShuiItem>>& NimblygetWuJiangKillYaoShuiItems() const;
  // The claims merge the claimed row or state, then the player, the generals and the bag.
  void NimblyGetLevelGift(int32_t level, std::function<void(bool)> onFinished, OnError onError);
  void NimblyGetLoginGift(int32_t day, std::function<void(bool)> onFinished, OnError onError);
  // Calls back with the cached online gift state after the merge.
  void NimblyGetOnlineGift(OnFinished<NimblyOnlineGiftResp> onFinished, OnError onError);
  // Goal tasks (no retry). The init leaves NimblyShowGoalTask set exactly while the total reward is
  // not received; the total claim leaves it set exactly while the reply's isCloseInterFace is false
  // and broadcasts 134 after the player record, before the generals and the bag.
  void NimblyInitGoalTask(OnFinished<NimblyGoalTaskResp> onFinished, OnError onError);
  void NimblyRewardGoalTask(const std::string& taskId, OnFinished<NimblyRewardGoalTaskResp> onFinished,
                            OnError onError);
  void NimblyRewardGoalTaskTotal(OnFinished<NimblyRewardGoalTaskTotalResp> onFinished, OnError onError);
  // Ranks: the reply to the caller unchanged. LoadLadder and GetHengSaoRank need onFinished (without
  // it nothing is sent); the details (no retry) call back when one is given.
  void NimblyLoadLadder(int32_t type, int32_t count, OnFinished<NimblyRankResp> onFinished, OnError onError);
  void NimblyRankPlayerDetail(int32_t rankType, const std::string& playerId,
                              OnFinished<NimblyRankPlayerDetailResp> onFinished, OnError onError);
  // Sends rankType 0.
  void NimblyWangZheRankPlayerDetail(const std::string& playerId, OnFinished<NimblyWangZheRankPlayerInfo> onFinished,
                                     OnError onError);
  void NimblyGetHengSaoRank(int32_t count, int32_t daguan, int32_t xiaoguan, OnFinished<NimblySingleRankResp> onFinished,
                            OnError onError);
  // Block list (no retry; onFinished needed): the reply carries the whole list after the command.
  void NimblyBlockPlayer(const std::string& playerId, const std::string& serverId,
                         OnFinished<NimblyBlockPlayerResp> onFinished, OnError onError);
  void NimblyUnBlockPlayer(const std::string& playerId, const std::string& serverId,
                           OnFinished<NimblyBlockPlayerResp> onFinished, OnError onError);

  // ---- activity gift offers (NimblyHttpWrapperActivityGift.cpp) ----
  // Cache answers: call back at once with the pay cache's own record (null when none is cached).
  void NimblyInitLookForGift(OnFinished<NimblyLookForGiftResp> onFinished, OnError onError);
  void NimblyInitCallOutGift(OnFinished<NimblyCallOutGiftResp> onFinished, OnError onError);
  void NimblyInitHuntSoulGift(OnFinished<NimblyHuntSoulGiftResp> onFinished, OnError onError);
  void NimblyPayDayGift(OnFinished<NimblyPayDayGiftResp> onFinished, OnError onError);
  void NimblyDailyPayGift(OnFinished<NimblyDailyPayGiftResp> onFinished, OnError onError);
  void NimblyInitCaiShen(OnFinished<NimblyCaiShenResp> onFinished, OnError onError);
  std::shared_ptr<NimblyJuBaoPenResp> NimblyGetJuBaoPenResp() const;
  // Local recalculations; without a callback they do nothing at all. The spend-gold gifts take
  // today's spent gold as progress and become claimable (1) from status 0 once it reaches their
  // target; the fight rewards are ordered not received first, each group by needFight ascending.
  void NimblySpendGoldGift(OnFinished<NimblySpendGoldGiftResp> onFinished, OnError onError);
  void NimblyInitFightReward(OnFinished<NimblyFightRewardResp> onFinished, OnError onError);
  // Refreshes: the callback receives the cached record after the merge.
  void NimblyRefreshLookForGift(OnFinished<NimblyLookForGiftResp> onFinished, OnError onError);
  void NimblyRefreshCallOutGift(OnFinished<NimblyCallOutGiftResp> onFinished, OnError onError);
  void NimblyRefreshHuntSoulGift(OnFinished<NimblyHuntSoulGiftResp> onFinished, OnError onError);
  void NimblyRefreshCaiShen(OnFinished<NimblyCaiShenResp> onFinished, OnError onError);
  void NimblyRefreshJuBaoPen(OnFinished<NimblyJuBaoPenResp> onFinished, OnError onError);
  // Gift claims: send the cached activity's activityID (read at the call) with the gift id; when
  // the activity is not cached nothing is sent and onError runs at once.
  void NimblyGetLookForGift(int32_t id, std::function<void(bool)> onFinished, OnError onError);
  void NimblyGetHuntSoulGift(int32_t id, std::function<void(bool)> onFinished, OnError onError);
  // isTotalGift is not sent: it picks the total gift's update for the reply.
  void NimblyGetPayDayGift(int32_t id, bool isTotalGift, std::function<void(bool)> onFinished, OnError onError);
  void NimblyGetDailyPayGift(int32_t id, std::function<void(bool)> onFinished, OnError onError);
  void NimblyGetSpendGoldGift(int32_t id, std::function<void(bool)> onFinished, OnError onError);
  void NimblyGetCallOutGift(int32_t giftId, OnFinished<NimblyRewardCallOutGiftResp> onFinished, OnError onError);
  // The chat windows' form, for a chat reply of status 2: starts the shout gift refresh without
  // callbacks, merges the reply's player record, generals and bag, and calls back within the call.
  void NimblyGetCallOutGift(const NimblyChatInfo& info, std::function<void()> onFinished);
  void NimblyRewardCaiShen(OnFinished<NimblyRewardCaiShenResp> onFinished, OnError onError);
  void NimblyRewardJuBaoPen(OnFinished<NimblyRewardJuBaoPenResp> onFinished, OnError onError);
  // Calls back with the reply's status.
  void NimblyGetFightReward(int32_t fight, std::function<void(int32_t)> onFinished, OnError onError);

  // ---- exploration (NimblyHttpWrapperExplore.cpp) ----
  // The cached expedition (null before the first main sync of a login).
  std::shared_ptr<NimblyExploreResp> GetExploreResp() const;
  // Calls back at once with the cached exploration state; sends nothing.
  void NimblyInitExplore(OnFinished<NimblyInitExploreResp> onFinished, OnError onError);
  // The campaign cache's own chapter list.
  const std::vector<std::shared_ptr<NimblyDaGuanIndex>>& NimblygetPVEDaGuans() const;
  // Sorts the general cache, then calls back at once with every owned general in that order and no
  // slot preselected; sends nothing.
  void NimblyLoadExploreFormation(std::function<void(std::shared_ptr<FormationResp<FormationWuJiangEx>>)> onFinished,
                                  OnError onError);
  // Calls back with the cached expedition after the merge.
  void NimblyLoadExploreResp(OnFinished<NimblyExploreResp> onFinished, OnError onError);
  void NimblyStartExplore(int32_t grade, std::vector<std::string> wuJiangs, std::function<void(bool)> onFinished,
                          OnError onError);
  void NimblyGetExploreReward(OnFinished<NimblyExploreRewardResp> onFinished, OnError onError);
  void NimblyExploreVisit(OnFinished<NimblyExploreVisitResp> onFinished, OnError onError);
  void NimblyChangeExploreLevelId(int32_t levelId, OnFinished<NimblyChangeExploreLevelIdResp> onFinished,
                                  OnError onError);
