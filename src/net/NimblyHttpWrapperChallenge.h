#pragma once
// Member declarations of the session holder (net/NimblyHttpWrapper.h): the challenge modes: endless
// attack, HengSao, QunXiong, global stages, MoWang and XianRen. Included inside the class body by that
// header only; the definitions are in src/api.

  // ---- challenge modes: endless attack, HengSao, QunXiong, global stages, MoWang, XianRen ----
  // (defined in src/api/NimblyHttpWrapperChallenge*.cpp, library nimbly_api)
  // Endless attack. The cached progress record itself.
  std::shared_ptr<::NimblyAlwaysAttackInfo> NimblyAlwaysAttackInfo() const;
  // A new record over the cache's own progress record and chapter list, handed out at once.
  void NimblyInitAlwaysAttack(std::function<void(std::shared_ptr<NimblyAlwaysAttackInitResp>)> onFinished,
                              OnError onError);
  // "" for an empty name or a general the carried state holds dead; the name itself otherwise.
  std::string NimblyalwaysAttackWuJiangName(const std::string& wuJiangName) const;
  // The formation window's candidates (owned generals with their carried blood) and the run's
  // living names, handed out at once.
  void NimblyAlwaysAttackFormation(
      std::function<void(std::shared_ptr<FormationResp<AlwaysAttackWuJiangEx>>)> onFinished, OnError onError);
  void NimblyAlwaysAttackBattleEnd(std::shared_ptr<NimblyAlwaysAttackBattleEndReq> req,
                                   OnFinished<NimblyAlwaysAttackBattleEndResp> onFinished, OnError onError);
  void NimblyAlwaysAttackSaoDang(OnFinished<NimblyAlwaysAttackSaoDangResp> onFinished, OnError onError);
  void NimblyAlwaysAttackChongFeng(OnFinished<NimblyAlwaysAttackSaoDangResp> onFinished, OnError onError);
  void NimblyAlwaysAttackRestart(std::function<void(bool)> onFinished, OnError onError);
  // HengSao: the two cached chapters (changbanpo, qixingguan), handed out at once.
  void NimblyLoadHengSaoDaGuanInfo(
      std::function<void(std::shared_ptr<NimblyHengSaoDaGuanAll>, std::shared_ptr<NimblyHengSaoDaGuanAll>)> onFinished,
      OnError onError);
  void NimblyHengSaoSaoDang(int32_t daguanId, int32_t xiaoguanId, int32_t count,
                            OnFinished<NimblyBattleEndResp> onFinished, OnError onError);
  void NimblyHengSaoBattleEnd(std::shared_ptr<NimblyHengSaoEndPB> req, OnFinished<::NimblyHengSaoBattleEnd> onFinished,
                              OnError onError);
  // QunXiong: the formation stored with a cached chapter (null for a chapter not cached).
  std::shared_ptr<NimblyFormation> NimblyQunXiongFormation(int32_t daguanID) const;
  void NimblyLoadQunXiongInfo(std::function<void(std::shared_ptr<NimblyQunXiongInitPB>)> onFinished, OnError onError);
  void NimblyQunXiongBattleEnd(int32_t daGuanId, int32_t xiaoGuanId, bool isWin, int32_t activeCount,
                               std::vector<std::shared_ptr<KillWuJiangItem>> killItems, int32_t duration,
                               OnFinished<NimblyBattleEndResp> onFinished, OnError onError);
  void NimblyGlobalPVEBattleEnd(int32_t activityID, int32_t levelId, bool isWin, int32_t activeCount,
                                std::vector<std::shared_ptr<KillWuJiangItem>> killItems, int32_t duration,
                                OnFinished<NimblyBattleEndResp> onFinished, OnError onError);
  // MoWang.
  void NimblyInitMoWangResp(std::function<void(std::shared_ptr<NimblyMoWangResp>)> onFinished, OnError onError);
  std::shared_ptr<NimblyMoWangResp> NimblyGetMoWangResp() const;
  std::shared_ptr<NimblyFormation> NimblyMoWangFormation() const;
  void NimblyLoadMoWangResp(OnFinished<NimblyMoWangResp> onFinished, OnError onError);
  void NimblyMoWangBattleEnd(int64_t hurt, OnFinished<NimblyMoWangBattleEndResp> onFinished, OnError onError);
  void NimblyMoWangBuff(int32_t buffType, std::function<void(bool)> onFinished, OnError onError);
  void NimblyGetMoWangRank(int32_t count, OnFinished<NimblySingleRankResp> onFinished, OnError onError);
  // Rank rewards: a new record each call over the cached reward records themselves.
  std::shared_ptr<NimblyCheckRewardResp> NimblyGetMoWangReward() const;
  std::shared_ptr<NimblyCheckRewardResp> NimblyGetWangZheReward() const;
  // XianRen.
  void NimblyInitXianRenResp(std::function<void(std::shared_ptr<XianRenResp>)> onFinished, OnError onError);
  std::shared_ptr<XianRenResp> NimblyGetXianRenResp() const;
  std::shared_ptr<NimblyFormation> NimblyXianRenFormation() const;
  void NimblyLoadXianRenResp(OnFinished<XianRenResp> onFinished, OnError onError);
  void NimblyXianRenBattleEnd(bool isWin, int64_t hurt, OnFinished<XianRenBattleEndResp> onFinished, OnError onError);
  void NimblyXianRenBuff(int32_t buffType, std::function<void(bool)> onFinished, OnError onError);
  void NimblyXianRenSaoDang(int32_t levelId, OnFinished<XianRenBattleEndResp> onFinished, OnError onError);
  std::shared_ptr<NimblyCheckRewardResp> NimblyGetXianRenReward() const;
  void NimblyGetXianRenRank(int32_t count, OnFinished<NimblySingleRankResp> onFinished, OnError onError);
