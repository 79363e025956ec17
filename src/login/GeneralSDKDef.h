/*
 * Names each reason as a compile-time format string and gathers the same strings in one array. The
 * constants hold only patterns: nothing here fills in "{0}" or "{1}", so the code that picks a
 * constant must also supply as many numbers as its pattern has placeholders. Code that needs the
 * whole set, for instance to test whether a text is a known pattern, can walk kAll instead of
 * naming members. There is no state and no order of calls.
 */
#pragma once
// The reasons that features pass with the host's currency reports (GenSDKHelper::give, consume),
// composed with the feature's own numbers in place of "{0}" and "{1}".
#include <array>
#include <string_view>

// Needs no instance and no definitions in a .cpp file, since static constexpr members are
// implicitly inline. The literals live as long as the program, so the pointers and the views in
// kAll can be kept without copying.
struct GeneralSDKDef {
  // With 10 in place of "{0}" the reason reads "BuySilver_10". A composed reason no longer equals
  // its pattern, so comparing it with the entries of kAll finds only the reasons without
  // placeholders.
  static constexpr const char* BuySilver = "BuySilver_{0}";
  static constexpr const char* BuyPower = "BuyPower";
  static constexpr const char* BuySaodangling = "BuySaodangling";
  static constexpr const char* BuyStoreItem = "BuyStoreItem_{0}";
  static constexpr const char* RefreshStore = "RefreshStore_{0}";
  // The text says "Buy" where the constant says "Reset"; the host gets the text, so search reports
  // for "BuyPVECount". The underscore between the numbers keeps them apart: 1 and 12 give
  // "BuyPVECount_1_12", 11 and 2 give "BuyPVECount_11_2".
  static constexpr const char* ResetPVECount = "BuyPVECount_{0}_{1}";
  static constexpr const char* ResetPVPCount = "BuyPVPCount";
  static constexpr const char* ResetPVPCD = "ResetPVPCD";
  static constexpr const char* BuyWangZheCount = "BuyWangZheCount";
  static constexpr const char* ResetWangZheCD = "ResetWangZheCD";
  // Like the PVE and PVP counts, this is reported under "Buy", not "Reset".
  static constexpr const char* ResetLieZhuanCount = "BuyLieZhuanCount_{0}_{1}";
  static constexpr const char* ResetSkillNum = "ResetSkillNum";
  static constexpr const char* GoldLookFor = "GoldLookFor_{0}";
  static constexpr const char* GoldHuntSoul = "GoldHuntSoul_{0}";
  static constexpr const char* GoldHuntHorse = "GoldHuntHorse_{0}";
  static constexpr const char* MoWangBuff = "MoWangBuff_{0}";
  static constexpr const char* XianRenBuff = "XianRenBuff_{0}";
  static constexpr const char* Roulette = "Roulette_{0}";
  static constexpr const char* LimitWuJiang = "LimitWuJiang_{0}";
  static constexpr const char* ExploreVisit = "ExploreVisit";
  static constexpr const char* BookTechResearch = "BookTechResearch";
  static constexpr const char* HorseConcise = "HorseConcise";
  static constexpr const char* ZlzyGoldVisit = "ZlzyGoldVisit";
  static constexpr const char* ZlzyUpSpeedVisit = "ZlzyUpSpeedVisit";
  static constexpr const char* RewardMail = "RewardMail";
  static constexpr const char* DailyTask = "DailyTask";
  static constexpr const char* OnlineGift = "OnlineGift";
  static constexpr const char* RewardCaiShen = "RewardCaiShen";
  static constexpr const char* PickPacket = "PickPacket";
  static constexpr const char* Sign = "Sign";
  static constexpr const char* HuBaoReward = "HuBaoReward";
  static constexpr const char* HuBaoBattleEnd = "HuBaoBattleEnd";
  static constexpr const char* MonthCardGift = "MonthCardGift";
  // This text is also the beginning of MonthCardGift, as LifeTimeCard is of LifeTimeCardGift, so
  // reasons must be compared whole and not by prefix.
  static constexpr const char* MonthCard = "MonthCard";
  static constexpr const char* LifeTimeCardGift = "LifeTimeCardGift";
  static constexpr const char* LifeTimeCard = "LifeTimeCard";
  static constexpr const char* PayGift = "PayGift_{0}_{1}";
  static constexpr const char* LookForGift = "LookForGift_{0}_{1}";
  static constexpr const char* PayDayGift = "PayDayGift_{0}_{1}";
  static constexpr const char* SpendGoldGift = "SpendGoldGift_{0}_{1}";
  static constexpr const char* DailyPayGift = "DailyPayGift_{0}_{1}";
  static constexpr const char* HuntSoulGift = "HuntSoulGift_{0}_{1}";
  static constexpr const char* VIPGift = "VIPGift_{0}";
  static constexpr const char* VIPLevelGift = "VIPLevelGift_{0}";
  static constexpr const char* GrowthFund = "GrowthFund_{0}";
  static constexpr const char* LevelGift = "LevelGift_{0}";
  static constexpr const char* LoginGift = "LoginGift_{0}";
  static constexpr const char* FightReward = "FightReward_{0}";
  static constexpr const char* GoalTask = "GoalTask_{0}";
  static constexpr const char* GiftCode = "GiftCode_{0}";
  static constexpr const char* DaGuanReward = "DaGuanReward_{0}";
  static constexpr const char* PassReward = "PassReward_{0}";
  static constexpr const char* Power = "Power";
  static constexpr const char* Silver = "Silver";
  // Spelled with capitals D and L, unlike "BuySaodangling" above, so a case-sensitive search for
  // one does not find the other.
  static constexpr const char* SaoDangLing = "SaoDangLing";
  static constexpr const char* HuBaoLing = "HuBaoLing";
  static constexpr const char* RobPower = "RobPower";
  static constexpr const char* Soul = "Soul_{0}";
  static constexpr const char* FightSoul = "FightSoul_{0}";
  static constexpr const char* JingYanYaoShui = "JingYanYaoShui_{0}";
  // A reason added here must also be added to kAll and its size raised from 61. An entry too many
  // does not compile, but a size larger than the list does, and leaves empty views at the end.
  static constexpr const char* ZhanHunFu = "ZhanHunFu_{0}";

  // Every reason, in declaration order.
  static constexpr std::array<std::string_view, 61> kAll = {
      BuySilver, BuyPower, BuySaodangling, BuyStoreItem, RefreshStore, ResetPVECount, ResetPVPCount, ResetPVPCD, BuyWangZheCount, ResetWangZheCD, ResetLieZhuanCount, ResetSkillNum, GoldLookFor, GoldHuntSoul, GoldHuntHorse, MoWangBuff, XianRenBuff, Roulette, LimitWuJiang, ExploreVisit, BookTechResearch, HorseConcise, ZlzyGoldVisit, ZlzyUpSpeedVisit, RewardMail, DailyTask, OnlineGift, RewardCaiShen, PickPacket, Sign, HuBaoReward, HuBaoBattleEnd, MonthCardGift, MonthCard, LifeTimeCardGift, LifeTimeCard, PayGift, LookForGift, PayDayGift, SpendGoldGift, DailyPayGift, HuntSoulGift, VIPGift, VIPLevelGift, GrowthFund, LevelGift, LoginGift, FightReward, GoalTask, GiftCode, DaGuanReward, PassReward, Power, Silver, SaoDangLing, HuBaoLing, RobPower, Soul, FightSoul, JingYanYaoShui, ZhanHunFu};
};
