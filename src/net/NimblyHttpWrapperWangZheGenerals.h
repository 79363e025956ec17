#pragma once
// Member declarations of the session holder (net/NimblyHttpWrapper.h): the eight-trigram battle end
// and best-of-three arena, the roulette, GuoGuan, channel logins and the general detail. Included
// inside the class body by that header only; the definitions are in src/api.

  // ---- eight-trigram battle end and best-of-three arena (api/NimblyHttpWrapperWangZhe.cpp) ----
  void NimblyBaZhenTuBattleEnd(std::shared_ptr<NimblyBaZhenTuBattleEndReq> req,
                               std::function<void(std::shared_ptr<NimblyBattleEndRespExt>)> onFinished,
                               OnError onError);
  // Merges the whole reply; calls back with its inner result.
  void NimblyBaZhenTuSaoDang(int32_t curLayer, int32_t guanQiaId,
                             std::function<void(std::shared_ptr<NimblyBattleEndResp>)> onFinished, OnError onError);
  // A new copy of the cached arena record (the reward table shared), never the cached instance.
  std::shared_ptr<NimblyWangZhePB> NimblyGetWangZheInfo() const;
  float NimblyWangZheNextFightTime() const;
  void NimblywangzheChangeFormation(const std::vector<std::shared_ptr<::NimblyFormation>>& formations,
                                    std::function<void(bool)> onFinished, OnError onError);
  void NimblyLoadWangZheRank(std::function<void(int32_t)> onFinished, OnError onError);
  void NimblyBuyWangZheCount(std::function<void(bool)> onFinished, OnError onError);
  void NimblyWangZheResetCD(std::function<void(bool)> onFinished, OnError onError);
  // Without changed the request carries an empty formation list whatever is passed.
  void NimblyLoadOpp(const std::vector<std::shared_ptr<::NimblyFormation>>& formations, bool changed,
                     std::function<void(std::shared_ptr<NimblySelectWangZheOppResp>)> onFinished, OnError onError);
  // Merges nothing, not even changed formations; the reply holds one battle set-up per round.
  void NimblyStartWangZheBattle(const std::string& oppId, const std::vector<std::shared_ptr<::NimblyFormation>>& formations,
                                bool changed, std::function<void(std::shared_ptr<NimblyWangZheBattleResp>)> onFinished,
                                OnError onError);
  // Merges the arena counters; does not set isInited.
  void NimblyWangZheBattleEnd(const std::string& oppId, int32_t winCount, int32_t loseCount,
                              const std::vector<std::shared_ptr<NimblyHurtRecord>>& hurtRecords,
                              std::function<void(std::shared_ptr<NimblyWangZheBattleEndResp>)> onFinished,
                              OnError onError);
  // An empty reply merges nothing and still calls back.
  void NimblyPVPChangeFormation(const std::vector<std::string>& wuJiangs, const std::vector<std::string>& wiseSkillIds,
                                std::function<void()> onFinished, OnError onError);

  // ---- roulette, limited general and rank rewards (api/NimblyHttpWrapperRoulette.cpp) ----
  // The init calls back with the cached activity record; a refresh or spin reply handed back
  // carries the cached record as its resp. Every one of these needs onFinished.
  void NimblyInitRoulette(OnFinished<NimblyRouletteResp> onFinished, OnError onError);
  void NimblyRefreshRoulette(OnFinished<NimblyRouletteRefreshResp> onFinished, OnError onError);
  void NimblyStartRoulette(bool isOne, OnFinished<NimblyStartRouletteResp> onFinished, OnError onError);
  void NimblyRewardRoulette(int32_t rouletteCount, OnFinished<NimblyRewardRouletteResp> onFinished, OnError onError);
  void NimblyInitLimitWuJiang(OnFinished<NimblyLimitWuJiangResp> onFinished, OnError onError);
  // Broadcasts the player-changed event after the merges, before the callback.
  void NimblyStartLimitWuJiang(bool isOne, OnFinished<NimblyStartLimitWuJiangResp> onFinished, OnError onError);
  void NimblyRewardLimitWuJiang(int32_t limitWuJiangCount, OnFinished<NimblyRewardLimitWuJiangResp> onFinished,
                                OnError onError);
  // Types 1 (roulette), 2 (limited general) and 3 (dice board) answer from their cached bands once
  // loaded, with the activity record's rank; other types ask on every call. No error callback.
  void NimblyCheckRankReward(int32_t rankRewardType, OnFinished<NimblyCheckRewardResp> onFinished);

  // ---- GuoGuan (api/NimblyHttpWrapperGuoGuan.cpp) ----
  // A failure shows the alert; only the info check and the battle end's report let the caller hear
  // of it (once the alert is confirmed), the others leave the caller hearing nothing.
  void NimblyCheckGuoGuanInfo(OnFinished<NimblyGuoGuanInitInfo> onFinished, OnError onError = nullptr);
  void NimblyGuoGuanReward(OnFinished<NimblyRewardGuoGuanResp> onFinished);
  // Calls back with the cached run record that the reply was copied into.
  void NimblyResetGuoGuan(std::shared_ptr<ResetGuoGuanGuanQiaReq> req, OnFinished<NimblyGuoGuanInfo> onFinished);
  // The gate reward table, its rank the normal run's current gate plus one on every call.
  void NimblyCheckGuoGuanRewards(OnFinished<NimblyCheckRewardResp> onFinished);
  // The battle-end window passes an error callback so that it can still offer its way back.
  void NimblyGuoGuanBattleEnd(std::shared_ptr<NimblyGuoGuanBattleEndReq> req,
                              OnFinished<NimblyGuoGuanBattleEndResp> onFinished, OnError onError = nullptr);
  // Local: the generals (the living first) and the stored formation minus the fallen of the run.
  void NimblyGuoGuanFormation(int32_t current,
                              std::function<void(std::shared_ptr<FormationResp<TongTianWuJiangEx>>)> onFinished,
                              OnError onError);
  void NimblyresetGuoGuanWuJiang(const std::vector<std::string>& formation);
  void NimblyresetGuoGuanWuJiang(const std::vector<std::string>& formation, const std::vector<std::string>& wiseSkillIds);
  const std::vector<std::string>& NimblyGetGuoGuanWiseSKillIds() const;

  // ---- channel logins (api/NimblyHttpWrapperChannelLogin.cpp) ----
  // Direct to the login server, no retry, outside the queue; the reply is handed back unmerged.
  void NimblyTolvarLogin(std::shared_ptr<NimblyTolvarLoginRequest> req, OnFinished<UserLoginResponse> onFinished,
                         OnError onError);
  void NimblyPimloLogin(std::shared_ptr<NimblyPIMLOLoginReq> req, OnFinished<UserLoginResponse> onFinished,
                        OnError onError);
  void NimblyZephLogin(std::shared_ptr<NimblyGameZephLoginReq> req, OnFinished<UserLoginResponse> onFinished,
                       OnError onError);
  void NimblyQuilloLogin(std::shared_ptr<NimblyQuilloLoginRequest> req, OnFinished<UserLoginResponse> onFinished,
                         OnError onError);
  void NimblyMervoLogin(std::shared_ptr<NimblyQuilloLoginRequest> req, OnFinished<UserLoginResponse> onFinished,
                        OnError onError);
  void NimblyHextorLogin(std::shared_ptr<NimblyQuilloLoginRequest> req, OnFinished<UserLoginResponse> onFinished,
                         OnError onError);
  void NimblyBraskLogin(std::shared_ptr<NimblyQuilloLoginRequest> req, OnFinished<UserLoginResponse> onFinished,
                        OnError onError);

  // ---- general detail, growth, equipment and skills (api/NimblyHttpWrapperGenerals.cpp) ----
  // Cache first: the detail window's record around the general's cached full record (the owned
  // generals sorted with the formation's first). An empty name means the first general of the
  // cached main formation; with none there, nothing is sent and onError runs.
  void NimblyLoadInitWuJiangDetail(const std::string& wuJiangName, OnFinished<NimblyWuJiangInitResp> onFinished,
                                   OnError onError);
  // Cache first: the general's cached full record; the name is sent as it is.
  void NimblyLoadWuJiangDetail(const std::string& wuJiangName, OnFinished<NimblyWuJiang> onFinished,
                               OnError onError);
  // A refused page (success false) merges nothing and calls nothing.
  void NimblyInitSworn(const std::string& wuJiangName, OnFinished<InitSwornResp> onFinished, OnError onError);
  // Star-up, awakening and activation call back with breakupStatus.
  void NimblyWuJiangStarup(const std::string& wuJiangName, int32_t star, std::function<void(int32_t)> onFinished,
                           OnError onError);
  void NimblyWuJiangAwakeUp(const std::string& wuJiangName, std::function<void(int32_t)> onFinished, OnError onError);
  void NimblyWuJiangActiveUp(const std::string& wuJiangName, std::function<void(int32_t)> onFinished, OnError onError);
  // The level-ups call back with status; a potion returned with a count below 1 leaves the bag.
  void NimblyWuJiangLevelup(const std::string& wuJiangName, int32_t level, int32_t yaoshuiID,
                            std::function<void(int32_t)> onFinished, OnError onError);
  void NimblyWuJiangLevelupOnce(const std::string& wuJiangName, std::function<void(int32_t)> onFinished,
                                OnError onError);
  void NimblyWuJiangAutoLevelup(const std::string& wuJiangName, std::function<void(int32_t)> onFinished,
                                OnError onError);
  void NimblyUpgradeWuJiangKillLevel(const std::string& name, OnFinished<NimblyUpgradeWuJiangKillResp> onFinished,
                                     OnError onError);
  void NimblyUseWuJiangKillItem(const std::string& wuJiangName, int32_t id, std::function<void(int32_t)> onFinished,
                                OnError onError);
  void NimblyEquipBreakup(const std::string& owner, int32_t equipType, int32_t breakLevel,
                          std::function<void(int32_t)> onFinished, OnError onError);
  void NimblyAllEquipBreakup(const std::string& owner, std::function<void(int32_t)> onFinished, OnError onError);
  void NimblyLevelupEquip(const std::string& owner, int32_t level, int32_t equipType,
                          std::function<void(int32_t)> onFinished, OnError onError);
  // The automatic and all-slot level-ups call back with the reply's inner result.
  void NimblyAutoLevelupEquip(const std::string& owner, int32_t level, int32_t equipType,
                              OnFinished<NimblyEquipAutoLevelupResp> onFinished, OnError onError);
  void NimblyAllLevelupEquip(const std::string& owner, OnFinished<NimblyEquipAutoLevelupResp> onFinished,
                             OnError onError);
  void NimblyAutoLevelupAllEquip(const std::string& owner, OnFinished<NimblyEquipAutoLevelupResp> onFinished,
                                 OnError onError);
  void NimblySkillBreakup(const std::string& owner, int32_t breakLevel, int32_t type,
                          std::function<void(int32_t)> onFinished, OnError onError);
  void NimblySkillLevelup(bool isAuto, const std::string& owner, int32_t level, int32_t type,
                          std::function<void(int32_t)> onFinished, OnError onError);
  void NimblyResetSkillNum(std::function<void(bool)> onFinished, OnError onError);
