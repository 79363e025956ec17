#pragma once
// Member declarations of the session holder (net/NimblyHttpWrapper.h): the limited boss, the legion,
// book techniques, the dice board, the forge and the wise skills. Included inside the class body by
// that header only; the definitions are in src/api.

  // ---- limited boss, legion, book techniques, dice board, buy gift, payment-cache answers
  //      (api/NimblyHttpWrapperBossLegion.cpp) ----
  // The cached limited-boss state: one record for the holder's life, copied into by every reply.
  const std::shared_ptr<NimblyLimitBossResp>& NimblyGetLimitBossResp() const { return limitBossResp; }
  // No retry dialog; calls back with the cached record (not the received one).
  void NimblyLoadLimitBossResp(OnFinished<NimblyLimitBossResp> onFinished, OnError onError);
  void NimblyLimitBossBattleEnd(int32_t hurt, OnFinished<NimblyLimitBossBattleEndResp> onFinished, OnError onError);
  // Pass-through: the reply as it came, nothing merged.
  void NimblyGetLimitBossRank(int32_t count, OnFinished<NimblySingleRankResp> onFinished, OnError onError);
  // The legion and book operations take onError; only the boss report calls it (once its alert is confirmed).
  void NimblyLegionBossBattleEnd(int32_t legionId, std::string bossId, int64_t totalHurt,
                                 OnFinished<NimblyLegionBossBattleEndResp> onFinished, OnError onError);
  void NimblyLegionResearch(int32_t researchType, std::string techType,
                            OnFinished<NimblyLegionResearchResp> onFinished, OnError onError);
  void NimblyLegionResearchten(int32_t researchType, std::string techType, int32_t count,
                               OnFinished<NimblyListLegionResearchResp> onFinished, OnError onError);
  void NimblyBookTechResearch(std::string wujiangName, std::string techType, int32_t researchType,
                              OnFinished<NimblyBookTechResearchResp> onFinished, OnError onError);
  // "BookTechIntensify": the break-up of a book technique to the given level.
  void NimblyBookBreakUp(std::string wujiangName, std::string techType, int32_t level,
                         OnFinished<NimblyBookTechIntensifyResp> onFinished, OnError onError);
  // Calls back with the reply's results (an empty list when it has none).
  void NimblyBookTechResearchTen(
      std::string wujiangName, std::string techType, int32_t researchType, int32_t count,
      std::function<void(std::vector<std::shared_ptr<NimblyBookTechResearchResult>>)> onFinished, OnError onError);
  // The dice board (bigMillionaireCache); no error argument.
  void NimblyInitBigMillionaire(OnFinished<NimblyDiceResp> onFinished);
  // count is the lap box the player chose; the request carries none of it (an empty ServerAccept).
  void NimblyBoxRewardBigMillionaire(int32_t count, OnFinished<NimblyRewardDiceResp> onFinished);
  void NimblystartThrowBigMillionaire(OnFinished<NimblyStartDiceResp> onFinished);
  void NimblyStartThrowTenBigMillionaire(OnFinished<NimblyStartDiceResp> onFinished);
  // The buy-gift offer; no error argument. A failure keeps showBuyGift.
  void NimblycheckBuyGift(OnFinished<NimblyCheckBuyGiftResp> onFinished);
  void NimblydoBuyGift(std::function<void()> onFinished);
  // Answers from payCache inside the call (null before the first main sync and after a logout).
  void NimblyInitDayPayLittle(OnFinished<NimblyDayPayLittleResp> onFinished);
  void NimblyInitHuntHorseResp(OnFinished<NimblyHuntHorseInitResp> onFinished);
  void NimblyInitHuntSoulResp(OnFinished<NimblyHuntSoulInitResp> onFinished);
  void NimblyInitLeiJiLoginGift(OnFinished<NimblyLeiJiLoginGiftResp> onFinished);

  // ---- exclusive weapon forge and inheritance (api/NimblyHttpWrapperForge.cpp) ----
  // None of these has an error argument: a failure shows the alert and the caller hears nothing.
  using ExclusiveWeaponList = std::vector<std::shared_ptr<::ExclusiveWeapon>>;
  const std::shared_ptr<::ExclusiveForgeResp>& NimblyGetExclusiveForgeInfo() const;
  int32_t NimblyGetForgeTotalTime() const;
  int32_t NimblyGetQequireQuenchingExp() const;
  int32_t NimblyGetLimitNum() const;
  int32_t NimblyGetMaxForgeLevel() const;
  // Reorders the cached weapons by NimblySortExclusiveWeapon and returns the cached list.
  const ExclusiveWeaponList& NimblyGetExclusiveWeaponList();
  // The forge window's order: pairwise exchanges in place, not a sort; applying it again to its own
  // result may move weapons further.
  static void NimblySortExclusiveWeapon(ExclusiveWeaponList& weapons);
  std::shared_ptr<::ExclusiveWeapon> NimblyGetExclusiveWeapon(const std::string& wuJiangName) const;
  // True while the general's weapon is forging with at least 1 ms left.
  bool GetForgeRestTime(const std::string& wuJiangName) const;
  const std::vector<std::shared_ptr<QuenchingMaterialItem>>& NimblyGetQuenchingMaterialItemList() const;
  // The goldConsume of the first forge-material entry of that level, whichever general; 0 without.
  int32_t NimblyGetFastForgeCost(int32_t forgeLevel) const;
  // The cached items of the entry of the weapon's general and forge level; empty without one.
  const std::vector<std::shared_ptr<ForgeMaterialItemInfo>>& NimblyGetForgeMaterialItemInfos(
      const std::shared_ptr<::ExclusiveWeapon>& weapon) const;
  // Cache first: a fetched state (weapons not empty) answers inside the call.
  void NimblySendExclusiveForgeReq(OnFinished<::ExclusiveForgeResp> onFinished);
  // Cache first over the forge state; a reply is handed on and never stored.
  void ExclusiveWeaponsAttributeResp(OnFinished<::ExclusiveWeaponsAttributeResp> onFinished);
  // Copies each given weapon into the cached weapon of its general; adds nothing.
  void UpdateExclusiveWeaponsAttribute(const ExclusiveWeaponList& weapons);
  // The forge commands call back with the reply's tips whatever its success says.
  void NimblySendQuenchingReq(std::shared_ptr<QuenchingReq> req, std::function<void(std::string)> onFinished);
  void NimblySendForgeReq(std::string wuJiangName, std::function<void(std::string)> onFinished);
  void NimblySendFastForgeReq(std::string wuJiangName, std::function<void(std::string)> onFinished);
  void NimblySendForgeCompleteReq(std::string wuJiangName, std::function<void(std::string)> onFinished);
  // Merges only when success; calls back with the reply either way.
  void SendInheritReq(std::string leftWuJiangName, std::string rightWuJiangName,
                      OnFinished<WuJiangInheritResp> onFinished);

  // ---- wise skills, melee and BaZhenTu formation builders (api/NimblyHttpWrapperWiseSkill.cpp) ----
  // Cache first of "InitWiseSkill" (fetched while wiseSkillDatas is empty). A reply with code -1 is
  // logged and stored nowhere. The hint form shows the hint exactly when a skill can be activated,
  // at once or after the reply, and reports nothing else. The completion form also shows a refused
  // reply's code as a localised toast and calls onError (as a failed request does).
  void NimblyCheckWiseSkillResp(plat::SceneObject* hint);
  void NimblyCheckWiseSkillResp(OnFinished<NimblyInitWiseSkillResp> onFinished, OnError onError = nullptr);
  const std::shared_ptr<NimblyInitWiseSkillResp>& NimblyCheckWiseSkillResp() const { return wiseSkillResp; }
  // Sorts the cached intensify items by exp, lowest first (not stable).
  void NimblySortWiseskillIntensifyConsumes();
  // True at the first inactive entry whose activation items in the bag reach the definition's count.
  bool NimblyCheckIsWiseskillCanActive(const std::vector<std::shared_ptr<NimblyWiseSkillData>>& datas) const;
  // True when some entry, whatever its state, has enough activation items; false with no state.
  bool NimblyCanActiveWiseSkill() const;
  // The first definition of that id; without one, logs "error wiseskillId : <id>" and answers a new
  // empty definition (type -1), not stored.
  std::shared_ptr<NimblyWiseSkill> NimblyGetWiseSkill(const std::string& skillId) const;
  std::shared_ptr<NimblyWiseSkillData> NimblyGetWiseskillData(const std::string& wiseskillId) const;
  std::shared_ptr<WiseSkillPassiveInfo> NimblyGetWiseskillPassiveInfo(const std::string& wiseskillId) const;
  static std::vector<std::string> NimblyGetWiseskillIds(
      const std::vector<std::shared_ptr<NimblyWiseSkillData>>& wiseSkillDatas);
  // The requiredExp of the level's row; 0 for a level the table does not hold.
  int32_t NimblyGetWiseSkillIntensifyRequiredExp(int32_t level) const;
  int32_t NimblyGetWiseSkillActiveItemNum(const std::string& skillId) const;
  std::shared_ptr<NimblyAdvanceConsume> NimblyGetWiseSkillAdvanceConsume(const NimblyWiseSkillData& value) const;
  const std::vector<int32_t>& NimblyGetWiseSkillOpenLevels() const;
  // Each logs "resp.code = <code>"; only code 0 merges and calls back. Another code changes nothing,
  // shows the code as a localised toast and calls onError (as a failed request does).
  void NimblySendActiveWiseSkillReq(std::string skillId, OnFinished<NimblyActivateWiseSkillResp> onFinished,
                                    OnError onError = nullptr);
  void NimblySendIntensifyWiseSkillReq(std::string skillId, std::string itemId, int32_t type,
                                       OnFinished<NimblyIntensifyWiseSkillResp> onFinished, OnError onError = nullptr);
  void NimblySendAdvanceWiseSkillReq(std::string skillId, OnFinished<NimblyAdvanceWiseSkillResp> onFinished,
                                     OnError onError = nullptr);
  // The melee arena's candidates: copies of the owned summaries with the fights of wuJs, unlimited
  // before limited, then by displayed fight, highest first. The cached summaries stay unchanged.
  void NimblyMeleePVPFormation(const std::vector<std::shared_ptr<NimblyWuJiang>>& wuJs,
                               const std::shared_ptr<::NimblyFormation>& formation,
                               std::function<bool(const WuJiangBase&)> isLimit,
                               std::function<void(std::shared_ptr<FormationResp<NimblyMeleePVPWuJiangEx>>)> onFinished,
                               OnError onError);
  // The BaZhenTu array's candidates: the cached summaries themselves after the general sort.
  void NimblyBaZhenTuFormation(const std::shared_ptr<::NimblyFormation>& formation,
                               std::function<bool(const WuJiangBase&)> cond,
                               std::function<void(std::shared_ptr<FormationResp<FormationWuJiangEx>>)> onFinished,
                               OnError onError);
  void NimblyUpdateWuJiangs(const std::vector<std::shared_ptr<WuJiangBase>>& infos);
  void NimblyUpdatePackageItems(const std::vector<std::shared_ptr<NimblyPackageItemInfo>>& packageItems);
  // The first summary of that name decides (its isWuJiang); false without one.
  bool NimblyIsWuJiang(const std::string& wjName) const;
