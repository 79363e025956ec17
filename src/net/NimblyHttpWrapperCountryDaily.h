#pragma once
// Member declarations of the session holder (net/NimblyHttpWrapper.h): the country war and country
// tasks, daily tasks, fight souls, escort and tower. Included inside the class body by that header
// only; the definitions are in src/api.

  // ---- country war and country tasks (api/NimblyHttpWrapperCountryWar.cpp) ----
  // The silent refreshes: no indicator, no retry, a failure only calls onError, "942" calls
  // nothing; the reply goes to onFinished unchanged. A null onFinished sends nothing.
  // The guarded refresh of one team or city: while the record's InRefresh is set, returns at once
  // without a request or callback; otherwise sets it and sends. The guard is released when the
  // request ends, whatever the outcome (before the callback runs; a "942", a reply without a record
  // and a reply after the holder is gone included), so the record can always be refreshed again.
  void SyncRefreshCountryWarFormation(std::shared_ptr<CountryWarFormation> formation,
                                      OnFinished<CountryWarFormation> onFinished, OnError onError);
  void SyncRefreshCountryWarCity(std::shared_ptr<CountryWarCity> city, OnFinished<CountryWarCity> onFinished,
                                 OnError onError);
  // The three window-level refreshes pass the queue's "request ended" notice on (called once after
  // the callbacks, for every outcome), so the caller can release its own in-flight flag.
  void SyncRefreshCountryWarWorldEvent(OnFinished<CountryWarRefreshWorldEventResp> onFinished, OnError onError,
                                       OnEnded onEnded = nullptr);
  void SyncRefreshCountryWarPersonEvent(OnFinished<CountryWarPersonEvent> onFinished, OnError onError,
                                        OnEnded onEnded = nullptr);
  void CountryWarRefresh(OnFinished<CountryWarRefreshResp> onFinished, OnError onError, OnEnded onEnded = nullptr);
  // The map and lobby actions (default flags; a null request record sends nothing and calls onError).
  void CountryWarDetailInfo(std::shared_ptr<CountryWarCityReq> req, OnFinished<CountryWarCityDetail> onFinished,
                            OnError onError);
  void CountryWarStartBattle(std::shared_ptr<CountryWarAttackReq> req, OnFinished<CountryWarStartBattleResp> onFinished,
                             OnError onError);
  void CountryWarStrike(std::shared_ptr<CountryWarAttackReq> req, OnFinished<CountryWarAttackResp> onFinished,
                        OnError onError);
  void CountryWarBattleEnd(std::shared_ptr<CountryWarBattleEndReq> req, OnFinished<CountryWarBattleEndResp> onFinished,
                           OnError onError);
  void ExecuteCountryWarPersonEvent(std::shared_ptr<CountryWarStartPersonEventReq> req,
                                    OnFinished<CountryWarStartPersonEventResp> onFinished, OnError onError);
  void CountryWarPersonEventBattleEnd(std::shared_ptr<CountryWarPersonEventEndReq> req,
                                      OnFinished<CountryWarBattleEndResp> onFinished, OnError onError);
  void CountryWarRankInfo(std::shared_ptr<CountryWarRankReq> req, OnFinished<CountryWarRankResp> onFinished,
                          OnError onError);
  void CountryWarFastRevive(std::shared_ptr<CountryWarFastReviveReq> req,
                            OnFinished<CountryWarFastReviveResp> onFinished, OnError onError);
  // Sends nothing: a new list, one entry per name held in the bag with a count above 0, in order.
  std::vector<std::shared_ptr<NimblyRewardItem>> CountryWarFightRewards(const std::vector<std::string>& boxIds) const;
  void CountryWarOpenFightBox(OnFinished<CountryWarOpenFightBoxResp> onFinished, OnError onError);
  void CountryWarFightRecords(OnFinished<CountryWarFightRecordResp> onFinished, OnError onError);
  // The country tasks: never offered for retry; the two initial reads pass no error callback.
  void NimblyInitContryDailyTaskInfo(OnFinished<NimblyInitCountryDailyTask> onFinished);
  void NimblyContryDailyTaskReward(const std::string& taskId, OnFinished<CountryDailyTaskResp> onFinished,
                                   OnError onError);
  void NimblyCountryDailyVitalityBoxreWard(const std::string& boxId,
                                           OnFinished<NimblyCountryDailyTaskVitalityRewardResp> onFinished,
                                           OnError onError);
  // accStr is the id as decimal text, a minus sign kept.
  void NimblyInitContryTaskInfo(int32_t countryID, OnFinished<NimblyInitCountryTaskVitalityBox> onFinished);
  void NimblyCountryTaskBoxReward(const std::string& boxId, OnFinished<NimblyCountryTaskRewardResp> onFinished,
                                  OnError onError);
  void NimblySingleTaskBoxReward(const std::string& boxId, OnFinished<NimblySingleTaskRewardResp> onFinished,
                                 OnError onError);

  // ---- daily tasks, sign-in, level-up, summon, free power (src/api/NimblyHttpWrapperDaily.cpp) ----
  // The task list of a type (-1 all, 2 types 0, 2 and 3, 1 type 1, others none): valid tasks,
  // finished first, then by the "sort" cell of "DailyTask".
  void NimblysyncDailyTask(int32_t taskType, std::function<void(std::shared_ptr<DailyTaskInfo>)> onFinished,
                           OnError onError);
  // The claim of a cached task's reward: (success, levelup). An uncached task sends nothing and
  // ends through onError.
  void NimblyclickDailyTaskReward(const std::string& taskId, std::function<void(bool, bool)> onFinished,
                                  OnError onError);
  void NimblygetVitalityBoxreWard(const std::string& boxId,
                                  std::function<void(std::shared_ptr<NimblyDailyTaskVitalityRewardResp>)> onFinished,
                                  OnError onError);
  void NimblyGetSignInitResp(std::function<void(std::shared_ptr<SignInitResp>)> onFinished, OnError onError);
  void NimblySignToday(int32_t day, std::function<void(bool)> onFinished, OnError onError);
  void NimblyGetTotalSignReward(std::function<void(bool)> onFinished, OnError onError);
  void NimblygetPlayerLevelUp(std::shared_ptr<ServerAccept> req,
                              std::function<void(std::shared_ptr<NimblyPlayerLevelUpInfo>)> onFinished,
                              OnError onError);
  void NimblyInitSummon(std::function<void(std::vector<std::shared_ptr<WuJiangBase>>)> onFinished, OnError onError);
  void NimblySummonWuJiang(const std::string& wuJiangName, std::function<void(bool)> onFinished, OnError onError);
  // The owned generals by free power, then level, both descending (a new list each call).
  std::vector<std::shared_ptr<WuJiangBase>> NimblyGetFreePowerWuJiangs() const;
  void NimblyInitFreePower(std::function<void(std::shared_ptr<NimblyFreePowerResp>)> onFinished, OnError onError);
  void NimblyGetFreePower(int32_t id, const std::string& wuJiangName, int32_t clickCount,
                          std::function<void(std::shared_ptr<NimblyGetFreePowerResp>)> onFinished, OnError onError);
  // ---- fight souls and general reads (api/NimblyHttpWrapperFightSouls.cpp) ----
  // The summed fight value of the formation's cached generals; names not cached add nothing.
  int64_t NimblyGetFormationFight(const ::NimblyFormation& formation) const;
  // Sorts the cached soul list itself, then answers its elements in that order.
  std::vector<std::shared_ptr<FightSoulItem>> NimblycheckFightSouls();
  // The cached souls without the experience souls (type 6).
  int32_t NimblyNimblyFightSoulCount() const;
  // The cached souls of that type, star and subType, experience souls included.
  int32_t NimblyNimblyFightSoulCount(int32_t type, int32_t star, int32_t subType) const;
  // Whether a cached soul is of an element kind (1 to 5) that the general does not yet wear.
  bool NimblyExistCanEquipFightSoul(const std::vector<int32_t>& equipedSoulTypes) const;
  // The cached potion list itself.
  const std::vector<std::shared_ptr<NimblyYaoShuiItem>>& NimblyGetYaoShuis() const;
  void NimblyEquipFightSoul(const std::string& wuJiang, int32_t pos, int32_t soulId,
                            std::function<void(bool)> onFinished, OnError onError);
  void NimblyUnloadFightSoul(const std::string& wuJiang, int32_t pos, std::function<void(bool)> onFinished,
                             OnError onError);
  void NimblyequipFightSoulOne(const std::string& wuJiang, std::function<void(bool)> onFinished, OnError onError);
  void NimblyunloadFightSoulOne(const std::string& wuJiang, std::function<void(bool)> onFinished, OnError onError);
  void NimblyautoEatFightSoulExp(
      const std::string& wuJiang, int32_t pos,
      std::function<void(bool success, bool isLevelup, const std::vector<std::shared_ptr<FightSoulItem>>&)> onFinished,
      OnError onError);
  void NimblyeatFightSoulExp(
      const std::string& wuJiang, int32_t pos, int32_t star,
      std::function<void(bool success, bool isLevelup, std::shared_ptr<FightSoulItem>)> onFinished, OnError onError);
  void NimblyeatFightSoul(const std::string& wuJiang, int32_t pos, const std::vector<int32_t>& eatIds,
                          std::function<void(bool success, bool isLevelup)> onFinished, OnError onError);

  // ---- escort and tower (api/NimblyHttpWrapperEscortTower.cpp) ----
  // The cached escort state, escort kinds and robbing formation themselves.
  std::shared_ptr<NimblyHuBaoResp> NimblyGetHuBaoResp() const;
  const std::vector<std::shared_ptr<NimblyHuSongItem>>& NimblyGetHuSongItems() const;
  std::shared_ptr<::NimblyFormation> NimblyHuBaoFormation() const;
  // Whether the general is out on an escort: in the formation of a slot whose status is not 0.
  bool NimblyHuBaoWuJiangExist(const std::string& wuJiangName) const;
  // The wise-skill ids of every cached slot's formation, slot after slot, duplicates kept.
  std::vector<std::string> NimblyGetHubaoItemsWiseskillIds() const;
  // Calls back with the cached escort state (not the reply).
  void NimblyLoadHuBao(std::function<void(std::shared_ptr<NimblyHuBaoResp>)> onFinished, OnError onError);
  // A reply with success false merges nothing and calls nothing back.
  void NimblyStartHuSong(std::shared_ptr<NimblyStartHuSongReq> req, std::function<void(bool)> onFinished,
                         OnError onError);
  void NimblyGetHuBaoReward(int32_t pos, std::function<void(std::shared_ptr<NimblyHuBaoRewardResp>)> onFinished,
                            OnError onError);
  void NimblyHuBaoSearch(const std::string& playerId,
                         std::function<void(std::shared_ptr<NimblyHuBaoSearchResp>)> onFinished, OnError onError);
  void NimblyHuBaoBattleEnd(const std::string& playerId, bool isWin,
                            std::function<void(std::shared_ptr<NimblyHuBaoBattleEndResp>)> onFinished,
                            OnError onError);
  void NimblyGetRobRecords(int32_t count, std::function<void(std::shared_ptr<NimblyRobRecordResp>)> onFinished,
                           OnError onError);
  std::shared_ptr<NimblyTongTianInfo> NimblyGetTongTianInfo() const;
  // The first cached floor with that id, or null.
  std::shared_ptr<NimblyTongTianFloorItem> NimblyGetTongTianFloorItem(int32_t floorID) const;
  // Sends nothing: the tower's formation-window data from the caches, delivered inside the call.
  void NimblyTongTianFormation(std::function<void(std::shared_ptr<FormationResp<TongTianWuJiangEx>>)> onFinished,
                               OnError onError);
  void NimblyResetTongTian(std::function<void()> onFinished, OnError onError);
  void NimblyTongTianBattleEnd(std::shared_ptr<NimblyTongTianBattleEndReq> req,
                               std::function<void(std::shared_ptr<TongTianBattleEndRespEx>)> onFinished,
                               OnError onError);
  void NimblyTongTianSaoDang(std::function<void(std::shared_ptr<NimblyTongTianSaoDangResp>)> onFinished,
                             OnError onError);
  void NimblyTongTianChongFeng(std::function<void(std::shared_ptr<NimblyTongTianChongFengResp>)> onFinished,
                               OnError onError);
