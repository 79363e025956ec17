/*
 * Builds the sample player's whole main-sync reply in memory and answers the commands around it.
 * BuildMainSync turns a MainSyncShape, a set of counts and times, into the reply with loops and
 * index arithmetic, so equal shapes give equal content; BuildLoadTime repeats the times and
 * borrows the player. MainSyncContent keeps the shape, notices, activity settings and adjust
 * function under one mutex. The setters write them and the handlers read them when a command
 * arrives, so a change shows in the next reply without registering again.
 */
#include "MainSyncContent.h"

#include <tuple>
#include <utility>

#include "ActivityHubContent.h"
#include "GameServer.h"

namespace sample {

namespace {

template <class T>
std::shared_ptr<T> Make() {
  return std::make_shared<T>();
}

// In milliseconds, 3,600,000. The starts and ends built from it are offsets from the present: 0
// means already open, and a negative start lies in the past.
constexpr int64_t kHour = 3600 * 1000;

std::shared_ptr<NimblyRewardItem> Reward(const std::string& name, int count) {
  auto r = Make<NimblyRewardItem>();
  r->itemName = name;
  r->count = count;
  return r;
}

// The index is a general's identity. Formations, destinies, stage drops and the explore lists name
// generals through this function, so changing the pattern here keeps them in step.
std::string GeneralName(int i) { return "wujiang_sample_" + std::to_string(i); }

std::shared_ptr<NimblyHuoDongGift> Gift(int id, int count, int needCount, int status) {
  auto g = Make<NimblyHuoDongGift>();
  g->id = id;
  g->count = count;
  g->needCount = needCount;
  g->ReceivedStatus = status;
  g->rewarItemList = {Reward("item_gold_box", 1), Reward("silver", 5000)};
  return g;
}

// The shared shape of the six gift activities: open now, closing in `endMs`.
template <class R>
std::shared_ptr<R> Activity(int id, int64_t startMs, int64_t endMs) {
  auto a = Make<R>();
  a->activityID = id;
  a->startTime = startMs;
  a->endTime = endMs;
  // True while the activity runs, that is, once its start has come and its end is still ahead: 0
  // to 48 hours gives true, 1 to 49 hours gives false.
  a->timesup = startMs <= 0 && endMs > 0;
  // The date texts are fixed and do not follow startMs and endMs.
  a->startTimeString = "2026-12-20 00:00";
  a->endTimeString = "2026-12-31 23:59";
  // Gifts 1 to 4 need 10, 20, 30 and 40 and stand at 0, 10, 20 and 30. Only the first has status
  // 1.
  for (int k = 0; k < 4; ++k) a->huoDongGifts.push_back(Gift(k + 1, k * 10, (k + 1) * 10, k == 0 ? 1 : 0));
  return a;
}

// Takes the names in the order given and accepts any number of them, none included, as happens
// when the shape owns no generals.
std::shared_ptr<NimblyFormation> Formation(const std::vector<std::string>& names) {
  auto f = Make<NimblyFormation>();
  f->name = "main";
  f->wuJiangs = names;
  f->wiseSkillIds = {"wiseskill_1"};
  f->bossID = "therion_qinglong";
  return f;
}

// Derives a full record from the index alone. It writes through the detail, equipment, skill,
// horse and next-level pointers without making them, so a fresh NimblyWuJiang must already come
// with these parts.
void FillGeneral(NimblyWuJiang& g, int i) {
  g.name = GeneralName(i);
  g.county = i % 4;
  g.height = 1.6f;
  g.currentExp = 100 * i;
  g.nextLevelExp = 5000;
  // Levels run from 30 to 49 and then start over: general 25 has level 35. Life and fight keep
  // growing with the index.
  g.detail->level = 30 + i % 20;
  g.detail->life = 8000 + i * 10;
  g.detail->fight = 20000 + i * 500;
  // Walks over the addresses of the three pointers so that one body fills them all. The owner is
  // the general's name, which therefore has to be set above.
  for (auto* e : {&g.weapon, &g.cloth, &g.accessory}) {
    (*e)->name = "equip_" + std::to_string(i);
    (*e)->owner = g.name;
    (*e)->detail->level = 20;
  }
  // Numbers the skills 1 to 3. The name is built before the increment, so the active skill of
  // general 4 is "skill_4_1" with type 1 and its last automatic one "skill_4_3" with type 3.
  int type = 1;
  for (auto* s : {&g.activeSkill, &g.autoSkill1, &g.autoSkill2}) {
    (*s)->name = "skill_" + std::to_string(i) + "_" + std::to_string(type);
    (*s)->type = type++;
    (*s)->owner = g.name;
    (*s)->detail->level = 10;
  }
  // The souls' ids are ten times the index plus the slot: general 3 has 30 and 31. They stay
  // distinct between generals as long as there are no more than ten slots.
  for (int k = 0; k < 2; ++k) {
    auto soul = Make<FightSoul>();
    soul->pos = k;
    soul->soulItem->id = i * 10 + k;
    soul->soulItem->type = k + 1;
    soul->soulItem->level = 5;
    soul->needExp = 400;
    g.fightSouls.push_back(soul);
  }
  g.horse->id = i;
  g.horse->horseName = "horse_" + std::to_string(i % 6);
  g.horse->level = 10;
  // Five kill levels, asking for 100 to 500 kills and giving 50 to 250 life.
  for (int k = 1; k <= 5; ++k) {
    auto kill = Make<NimblyKillDetail>();
    kill->level = k;
    kill->killNum = k * 100;
    kill->life = k * 50;
    g.killDetails.push_back(kill);
  }
  // The seven book techniques: "szbf" active and researchable, "bsessj" active and blocked until
  // broken through, the others not active ("qns" is the one whose book ItemsContent holds).
  static const char* const kBookTypes[] = {"szbf", "bsessj", "tpys", "sllt", "qns", "mdxs", "yj"};
  // The count must match the length of kBookTypes, and the indices 0 and 1 used below rest on its
  // order.
  for (int k = 0; k < 7; ++k) {
    auto b = Make<NimblyBookTech>();
    b->techType = kBookTypes[k];
    b->level = k == 1 ? 10 : 5;
    b->maxLevel = 30;
    b->exp = 20;
    b->needExp = 100;
    // One hundredth for each level: at level 5 the bonus is 0.05 and the next 0.06, and at level
    // 10 it is 0.10 and then 0.11.
    b->addVal = 0.01 * b->level;
    b->nextAddVal = 0.01 * (b->level + 1);
    b->researchSilver = 1000;
    b->researchGold = 20;
    b->isActive = k < 2;
    b->isBreakUp = k == 1;
    b->researchMat = "booktech_mat";
    b->nextlevel = b->level + 1;
    // Only the technique that waits for its breakthrough lists a material; for the others the list
    // stays empty.
    if (k == 1) {
      auto m = Make<NimblyUseMaterial>();
      m->name = "booktech_stone";
      m->needCount = 2;
      b->breakUpMats.push_back(m);
    }
    g.bookTechs.push_back(b);
  }
  // The previews are one level above the 20 that the worn equipment got.
  for (auto* d : {&g.nextBreakLevelWeapon, &g.nextLevelWeapon, &g.nextBreakupCloth, &g.nextLevelCloth,
                  &g.nextBreakupAcc, &g.nextLevelAccessory}) {
    (*d)->level = 21;
    (*d)->modelName = "weapon_model_" + std::to_string(i % 40);
  }
}

}  // namespace

// Here the player owns as many generals as exist, so none is known by its souls alone. The two
// times keep the shape's defaults.
MainSyncShape MainSyncShape::Grown() {
  MainSyncShape s;
  s.generals = 150;
  s.owned = 150;
  s.bagItems = 300;
  s.chapters = 40;
  s.stages = 10;
  s.fightSouls = 50;
  s.mails = 20;
  return s;
}

// Makes a new reply on each call and keeps nothing, so a caller may change the result freely. The
// sections follow one another because later ones use owned and team from the top.
std::shared_ptr<NimblyMainPBRespExt> BuildMainSync(const MainSyncShape& shape) {
  auto r = Make<NimblyMainPBRespExt>();
  // Caps the owned generals at those that exist: a shape with 10 owned of 6 counts as 6. Otherwise
  // the team could name generals that the reply does not list.
  const int owned = std::min(shape.owned, shape.generals);

  // Player and main formation.
  r->resp = Make<NimblyMainPBResponse>();
  // A reference to the reply's own pointer, so the assignment below puts the new player into the
  // reply and not into a local variable.
  auto& p = r->resp->playerInfo;
  p = Make<NimblyPlayerInfo>();
  p->playerId = "1000234";
  p->nickName = "sample player";
  p->Level = 42;
  p->VipLevel = 3;
  p->Exp = 1200;
  p->NextExp = 9000;
  p->gold = 2500;
  p->silver = 1234567;
  p->power = 80;
  p->maxPower = 120;
  p->skillNum = 5;
  p->maxSkillNum = 10;
  p->skillNumRecoverTime = 300;
  p->todaySpendGold = 100;
  p->headTexture = "head_1";
  std::vector<std::string> team;
  // The first five owned generals, or fewer: three owned give a team of three, none an empty one.
  // The ladder, tower and mode formations further down use the same team.
  for (int i = 0; i < std::min(owned, 5); ++i) team.push_back(GeneralName(i));
  r->resp->formation = Formation(team);
  r->resp->backDownShowLimitLevel = 60;  // above the player's level: the download starts unasked

  // Generals: summaries of every known general, full records of the owned ones, biographies.
  for (int i = 0; i < shape.generals; ++i) {
    // The owned generals are the first ones by index, so index owned is the first that is not
    // owned. The destinies and showWuJiangs below count on this.
    const bool isOwned = i < owned;
    auto base = Make<WuJiangBase>();
    if (isOwned) {
      auto full = Make<NimblyWuJiang>();
      FillGeneral(*full, i);
      // The summary is copied from the filled record, so the two agree on the values they share.
      // It has to come after FillGeneral.
      base->CopyFrom(*full);
      r->wuJiangDetails.push_back(full);
      auto lz = Make<NimblyLieZhuanItem>();
      lz->wuJiang = full->name;
      // Three stages for each owned general, with none of their three attempts used.
      for (int s = 1; s <= 3; ++s) {
        auto st = Make<NimblyLieZhuanXiaoGuan>();
        st->wuJiang = full->name;
        st->xiaoguanId = s;
        st->leaveCount = 3;
        st->totalCount = 3;
        st->power = 12;
        lz->xiaoGuans.push_back(st);
      }
      r->lieZhuans.push_back(lz);
    } else {
      base->name = GeneralName(i);
      base->star = 1;
      // A general that is not owned gets a bare summary and no full record: one star and a
      // recruiting price of 30 souls.
      base->isWuJiang = false;
      base->soulRescruit = 30;
    }
    // Generals not owned have 30 to 34 souls, which always meets the 30 set above; owned ones have
    // 0 to 6.
    base->soulCount = isOwned ? i % 7 : 30 + i % 5;
    base->price = 500;
    r->wuJiangs.push_back(base);
  }

  // Bag.
  for (int i = 0; i < shape.bagItems; ++i) {
    auto item = Make<NimblyPackageItemInfo>();
    // The first two items have fixed names that can be looked up; the rest are numbered from
    // "item_2" on.
    item->itemId = i == 0 ? "box_silver" : (i == 1 ? "item_exp_potion" : "item_" + std::to_string(i));
    item->itemType = i % 11;
    item->count = i % 20 + 1;
    item->price = 100;
    // Items 0, 10, 20 and so on hold rewards, so "box_silver" is one of them.
    if (i % 10 == 0) item->rewardItems = {Reward("item_a", 1), Reward("item_b", 2)};
    r->packageItems.push_back(item);
  }

  // Campaign: the first chapters passed, the current one half way.
  const int current = std::max(1, shape.chapters);
  // The last chapter is the current one and those before it are passed. With no chapters the loop
  // makes nothing, while current is still 1.
  for (int c = 1; c <= shape.chapters; ++c) {
    auto index = Make<NimblyDaGuanIndex>();
    index->id = c;
    index->pass = c < current;
    index->locked = false;
    // Box states: the first is fixed at 2, the second goes through 1, 2, 0 with the chapter, and
    // the third is 0.
    index->boxStatusList = {2, c % 3, 0};
    index->unLockLevel = c * 5;
    r->pveDaGuanIndex.push_back(index);
    auto detail = Make<NimblyDaGuanDetail>();
    detail->info = Make<NimblyDaGuanInfo>();
    detail->info->id = c;
    detail->info->pass = c < current;
    // Three stars for each stage of a passed chapter, which is 30 with ten stages. The current
    // chapter has a fixed 6, whatever its number of stages.
    detail->info->star = c < current ? 3 * shape.stages : 6;
    detail->info->boxStatusList = index->boxStatusList;
    for (int s = 1; s <= shape.stages; ++s) {
      auto stage = Make<NimblyXiaoGuan>();
      stage->daguanID = c;
      stage->id = s;
      // Passed chapters are passed throughout, the current one in its first half: with ten stages,
      // 1 to 5.
      stage->pass = c < current || s <= shape.stages / 2;
      // Open as far as one stage beyond the passed ones: with ten stages, 6 is open and 7 to 10
      // are locked.
      stage->locked = !(c < current || s <= shape.stages / 2 + 1);
      stage->leaveCount = 3;
      stage->totalCount = 3;
      stage->power = 6;
      stage->silver = 1200;
      stage->exp = 300;
      stage->dropItems = {"item_a", "soul_" + GeneralName(s), "item_c"};
      stage->star = stage->pass ? 3 : 0;
      // Grows by 5,000 a chapter and 100 a stage: stage 4 of chapter 3 has 15,400.
      stage->fight = 5000 * c + 100 * s;
      detail->xiaoGuans.push_back(stage);
    }
    r->pveDaGuanDetails.push_back(detail);
    // Pass rewards exist for the first three chapters only. Status is 1 where the chapter is
    // passed and 0 for the current one.
    if (c <= 3) {
      auto reward = Make<NimblyPveChapterRewardResp>();
      reward->daGuan = c;
      reward->status = c < current ? 1 : 0;
      reward->rewardItems = {Reward("item_chapter", c)};
      r->pvePassRewardResps.push_back(reward);
    }
  }
  r->currentDaGuanID = current;
  // The first stage not yet passed, by the same half as in the loop above: ten stages give 6, the
  // one that is open but not passed.
  r->currentXiaoGuanID = shape.stages / 2 + 1;

  // Stores, potions, kill items, legion technologies.
  for (const char* type : {"1", "2", "3"}) {
    auto s = Make<StoreRefreshItem>();
    s->typeId = type;
    s->time = 2 * kHour;
    s->timeStr = "21:00";
    r->storeRefreshItems.push_back(s);
  }
  // One loop fills two lists of the same type, which differ in the name and in the experience:
  // 500, 1,000 and 1,500 for the first, a tenth of that for the second.
  for (int i = 0; i < 3; ++i) {
    auto y = Make<NimblyYaoShuiItem>();
    y->id = i + 1;
    y->exp = 500 * (i + 1);
    y->name = "yaoshui_" + std::to_string(i + 1);
    r->yaoShuis.push_back(y);
    auto k = Make<NimblyYaoShuiItem>();
    k->id = i + 1;
    k->exp = 50 * (i + 1);
    k->name = "killitem_" + std::to_string(i + 1);
    r->wuJiangKillItems.push_back(k);
  }
  for (const char* type : {"life", "attack"}) {
    auto t = Make<LegionTechInfo>();
    t->type = type;
    t->level = 3;
    t->addVal = 0.03;
    r->legionInfos.push_back(t);
  }

  // Payment and gifts.
  for (int i = 0; i < 6; ++i) {
    auto g = Make<NimblyGiftItem>();
    g->id = i + 1;
    g->itemId = "gold_" + std::to_string(i + 1);
    // Prices go up in steps of 5, from 0.99 to 25.99, and counts in steps of 60, from 60 to 360.
    g->price = 0.99f + static_cast<float>(i) * 5;
    g->count = 60 * (i + 1);
    g->isFirstPay = true;
    r->gifts.push_back(g);
  }
  r->goodIdMap = R"({"gold_1":"com.sample.gold1","gold_2":"com.sample.gold2"})";
  // BuildLoadTime repeats the windows of these six activities by hand, so a change to one has to
  // be made in both places.
  r->payGiftResp = Activity<NimblyPayGiftResp>(101, 0, 48 * kHour);
  r->lookForGiftResp = Activity<NimblyLookForGiftResp>(102, 0, 48 * kHour);
  // The one activity that has not begun: it starts in an hour, so its timesup is false.
  r->huntSoulGiftResp = Activity<NimblyHuntSoulGiftResp>(103, kHour, 49 * kHour);
  r->payDayGiftResp = Activity<NimblyPayDayGiftResp>(104, 0, 24 * kHour);
  r->payDayGiftResp->totalGift = Gift(99, 1, 7, 0);
  r->dailyPayGiftResp = Activity<NimblyDailyPayGiftResp>(105, 0, 12 * kHour);
  r->spendGoldGiftResp = Activity<NimblySpendGoldGiftResp>(106, 0, 24 * kHour);
  r->onlineGiftResp = Make<NimblyOnlineGiftResp>();
  r->onlineGiftResp->nextTime = 10 * 60 * 1000;
  r->onlineGiftResp->rewarItemList = {Reward("silver", 1000)};
  r->buyPower = Make<BuyResp>();
  r->buyPower->price = 50;
  r->buyPower->num = 60;
  r->buySilver = Make<NimblyBuySilver>();
  r->buySilver->price = 10;
  r->buySilver->num = 10000;
  r->firstPayGift = Make<NimblyFirstPayGiftResp>();
  r->firstPayGift->rewardItemList = {Reward("item_first_pay", 1)};
  r->monthCard = Make<NimblyMonthCardResp>();
  r->monthCard->id = "monthcard";
  r->monthCard->remainDays = 12;
  r->monthCard->count = 40;
  // The counts needed are 30, 60 and 90. With 40 reached only the first is met, which is why it
  // alone has status 1.
  for (int k = 0; k < 3; ++k) {
    auto w = Make<NimblyWelfareItem>();
    w->id = k + 1;
    w->needCount = 30 * (k + 1);
    w->curCount = 40;
    w->status = k == 0 ? 1 : 0;
    r->monthCard->items.push_back(w);
  }
  r->callOutGiftResp = Make<NimblyCallOutGiftResp>();
  r->callOutGiftResp->giftId = 7;
  r->callOutGiftResp->content = "come and play";
  r->callOutGiftResp->reminTime = 3 * kHour;
  r->callOutGiftResp->timesup = true;
  r->createRoleGiftResp = Make<CreateRoleRewardResp>();
  r->createRoleGiftResp->nextTime = 30 * 60 * 1000;
  r->createRoleGiftResp->rewarItemList = {Reward("item_newbie", 1)};
  r->lifeTimeCardResp = Make<LifeTimeCardResp>();
  r->vipGiftResp = Make<NimblyVIPGiftResp>();
  r->vipGiftResp->rewardItemList = {Reward("item_vip", 1)};
  r->vipLevelGiftResp = Make<NimblyVIPLevelGiftResp>();
  // Rows 1 to 3 have status 1, in line with the player's VIP level of 3; the two above it have 0.
  for (int v = 1; v <= 5; ++v) {
    auto row = Make<NimblyVIPLevelGiftItem>();
    row->vipLevel = v;
    row->status = v <= 3 ? 1 : 0;
    row->nowPrice = 100 * v;
    r->vipLevelGiftResp->items.push_back(row);
  }
  auto fund = Make<NimblyGrowthFundResp>();
  fund->id = "fund_1";
  fund->isBought = true;
  // The player's level is 42, so the rows for 20 and 40 have status 1 and the one for 60 has 0.
  // The gold is ten times the level: 200, 400 and 600.
  for (int lv : {20, 40, 60}) {
    auto row = Make<NimblyGrowthFundLevelItem>();
    row->level = lv;
    row->gold = lv * 10;
    row->status = lv <= 40 ? 1 : 0;
    fund->levelItems.push_back(row);
  }
  r->growthFundResps = {fund};
  r->levelGiftResp = Make<NimblyLevelGiftResp>();
  // Three cases for the level 42 player: 10 is reached and received, 30 is reached but not
  // received, and 50 lies above him.
  for (int lv : {10, 30, 50}) {
    auto row = Make<NimblyLevelGiftItem>();
    row->level = lv;
    row->received = lv == 10;
    r->levelGiftResp->items.push_back(row);
  }
  r->loginGiftResp = Make<NimblyLoginGiftResp>();
  for (int d = 1; d <= 7; ++d) {
    auto row = Make<NimblyLoginGiftItem>();
    row->day = d;
    // Days 1 and 2 have status 2, day 3 has 1 and days 4 to 7 have 0.
    row->status = d < 3 ? 2 : (d == 3 ? 1 : 0);
    r->loginGiftResp->items.push_back(row);
  }
  r->caiShenResp = Make<NimblyCaiShenResp>();
  r->caiShenResp->timesup = true;
  r->caiShenResp->endTime = 24 * kHour;
  r->caiShenResp->needGold = 100;
  r->caiShenResp->rewardItemList = Make<NimblyCaiShenRewardItemList>();
  r->fightRewardResp = Make<NimblyFightRewardResp>();
  for (int k = 1; k <= 3; ++k) {
    auto row = Make<NimblyFightRewardItem>();
    row->needFight = 50000 * k;
    row->leaveCount = 10;
    row->totalCount = 10;
    r->fightRewardResp->items.push_back(row);
  }
  r->dayPayLittleResp = Make<NimblyDayPayLittleResp>();
  for (int k = 1; k <= 3; ++k) {
    auto row = Make<NimblyDayPayLittleItem>();
    row->id = k;
    row->accMoney = 6 * k;
    r->dayPayLittleResp->items.push_back(row);
  }
  r->huntHorseInitResp = Make<NimblyHuntHorseInitResp>();
  r->huntHorseInitResp->money = 200;
  // Ten draws cost as much as nine single ones: 1,800 against 200 each. The soul hunt (900 to 100)
  // and the lookForInit draws (2,520 to 280) keep the same ratio.
  r->huntHorseInitResp->tenMoney = 1800;
  r->huntHorseInitResp->nextFreeTime = 4 * kHour;
  r->huntSoulInitResp = Make<NimblyHuntSoulInitResp>();
  r->huntSoulInitResp->money = 100;
  r->huntSoulInitResp->tenMoney = 900;
  r->huntSoulInitResp->nextFreeTime = 2 * kHour;
  r->leiJiLoginGiftResp = Make<NimblyLeiJiLoginGiftResp>();
  auto tab = Make<NimblyLeiJiLoginTab>();
  tab->tabType = 0;
  tab->tabTitle = "login";
  // The rows ask for 2, 4 and 6 days. With curDays at 2 only the first is complete and has status
  // 1.
  for (int d = 1; d <= 3; ++d) {
    auto row = Make<NimblyLeiJiLoginGiftItem>();
    row->id = d;
    row->curDays = 2;
    row->totalDays = d * 2;
    row->status = d == 1 ? 1 : 0;
    tab->leiJiItems.push_back(row);
  }
  r->leiJiLoginGiftResp->tabs = {tab};
  r->isOpenPayment = true;
  r->microsoftPayMoneyLimit = 500;

  // Draws and free stamina.
  r->lookForInit = Make<NimblyLookForInitResp>();
  r->lookForInit->nextFreeTime = 3 * kHour;
  r->lookForInit->money = 280;
  r->lookForInit->tenMoney = 2520;
  r->lookForInit->isSilverFree = true;
  r->lookForInit->silverFreeCount = 3;
  r->lookForInit->silverFreeTotalCount = 5;
  r->freePowerResp = Make<NimblyFreePowerResp>();
  for (int k = 0; k < 3; ++k) {
    auto t = Make<NimblyFreePowerTime>();
    t->id = k + 1;
    // The first window is open now, from an hour ago to an hour ahead. The others run from 6 to 8
    // and from 12 to 14 hours ahead.
    t->startTime = k == 0 ? -kHour : k * 6 * kHour;
    t->endTime = k == 0 ? kHour : k * 6 * kHour + 2 * kHour;
    t->freePowerType = 2;
    r->freePowerResp->times.push_back(t);
  }
  // Names the open window, the first of the three, so id and timesup have to change together with
  // the times above.
  r->freePowerResp->id = 1;
  r->freePowerResp->freePowerType = 2;
  r->freePowerResp->timesup = true;

  // Mails.
  r->mails = Make<NimblyPlayerMailInfo>();
  r->mails->dayTime = 1000;
  for (int i = 0; i < shape.mails; ++i) {
    auto mail = Make<NimblyPlayerMailDetail>();
    // The ids lie above what 32 bits can hold, so the LL suffix is needed and a reader that cuts
    // them short shows up.
    mail->id = 9000000000LL + i;
    mail->isPersonal = i % 2 == 0;
    // Only the first mail has status 0; the others have 1.
    mail->status = i == 0 ? 0 : 1;
    mail->title = "mail " + std::to_string(i);
    mail->content = "the content of a sample mail";
    mail->sender = "system";
    auto a = Make<NimblyAttachement>();
    a->ItemId = "item_x";
    a->ItemNum = 5;
    mail->attachements.push_back(a);
    r->mails->mails.push_back(mail);
  }

  // Server limits.
  auto& sys = r->sysInfo;
  // As with the player above, sys refers to the reply's pointer, and this assignment makes the
  // record that the lines below fill.
  sys = Make<NimblySysInfo>();
  sys->maxVipLevel = 15;
  // The unlock levels here lie between 10 and 35, so the level 42 player has passed each of them.
  sys->unlockPvpLadderLevel = 15;
  sys->unlockLilianLevel = 20;
  sys->huodongLevel = 18;
  sys->unLockQunXiongLevel = 25;
  sys->unlockMoWangLevel = 30;
  sys->unlockXianRenLevel = 30;
  sys->unLockHuBaoLevel = 28;
  sys->unlockTongTianLevel = 32;
  sys->unlockWangZheLevel = 35;
  sys->unlockExploreLevel = 26;
  sys->unlockChat = 10;
  sys->zlzyCityMaxLevel = 10;  // the conquest states' highest level
  sys->zlzyWuJiangMaxTitle = 5;  // the conquest governors' top title (the last title row)
  // Sixteen rows, from VIP 0 up to the maxVipLevel of 15. The divisions drop the remainder: VIP 3
  // gets 3 always-attack counts, 1 tower count and 35 fight souls.
  for (int v = 0; v <= 15; ++v) {
    auto info = Make<NimblyVIPLevelInfo>();
    info->vip = v;
    info->alwaysAttackCount = 2 + v / 3;
    info->tongTianCount = 1 + v / 5;
    info->vipFightSoulNum = 20 + 5 * v;
    sys->vipLevelInfos.push_back(info);
    auto b = Make<NimblyBuyCount>();
    b->vip = v;
    sys->buyCountList.push_back(b);
  }
  for (int i = 0; i < shape.chapters; ++i) {
    auto reward = Make<NimblyDaGuanReward>();
    reward->id = i + 1;
    reward->rewardItems = {Reward("item_box", 1)};
    sys->daGuanRewards.push_back(reward);
  }
  // Up to three generals from just past the owned ones: with 10 owned of 12 these are 10 and 11,
  // and with all owned the list stays empty.
  for (int i = owned; i < std::min(shape.generals, owned + 3); ++i) sys->showWuJiangs.push_back(GeneralName(i));
  // Destinies: the first general's is complete (both members owned); the third general's waits for
  // the first general the player knows only by its souls.
  sys->destinyMaxLevel = 5;
  // Adds one destiny at level 1. The next level doubles the fight value and keeps the name, so a
  // fight of 10 becomes 20.
  auto destiny = [&](int32_t id, int owner, std::vector<int> members, int32_t fight) {
    auto d = Make<NimblyDestiny>();
    d->id = id;
    d->wuJiang = GeneralName(owner);
    for (int m : members) d->wuJiangs.push_back(GeneralName(m));
    d->currentdestinyLv = Make<NimblyDestinyLvItem>();
    d->currentdestinyLv->lv = 1;
    d->currentdestinyLv->fight = fight;
    d->currentdestinyLv->name = "destiny_" + std::to_string(id);
    d->nextdestinyLv = Make<NimblyDestinyLvItem>();
    d->nextdestinyLv->lv = 2;
    d->nextdestinyLv->fight = fight * 2;
    d->nextdestinyLv->name = d->currentdestinyLv->name;
    sys->destinyItems.push_back(d);
  };
  destiny(1, 0, {0, 1}, 10);
  // Index owned is the first general past the owned ones, so this destiny lacks a member as long
  // as the shape leaves some generals unowned.
  destiny(2, 2, {2, owned}, 10);
  // The descendant slot purchases (type 0): the second and third at level 10 for anyone, the fourth
  // only from VIP 5, above the sample player's VIP level.
  for (const auto& [count, gold, vip] : {std::tuple{1, 100, 0}, std::tuple{2, 200, 0}, std::tuple{3, 300, 5}}) {
    auto row = Make<BuyCountLimit>();
    row->type = 0;
    // Counts the purchases already made, so it is one less than the number of the slot being
    // bought: 1 is for the second slot.
    row->buyCount = count;
    row->needGold = gold;
    row->needVipLevel = vip;
    row->needLevel = 10;
    sys->buyCountLimit.push_back(row);
  }
  // The descendant training count purchases (type 2): five at 10 to 50 gold, the last from VIP 5.
  for (int32_t n = 0; n < 5; ++n) {
    auto row = Make<BuyCountLimit>();
    row->type = 2;
    // Counts from 0 here, as the first purchase already costs gold. needLevel is left at its
    // default.
    row->buyCount = n;
    row->needGold = 10 * (n + 1);
    row->needVipLevel = n == 4 ? 5 : 0;
    sys->buyCountLimit.push_back(row);
  }
  // The apprentice slot purchases (type 1): the second at 100 gold, the third at 200 from level 50
  // (above the sample player's level), the fourth at 300 only from VIP 5.
  for (const auto& [count, gold, vip, level] :
       {std::tuple{1, 100, 0, 10}, std::tuple{2, 200, 0, 50}, std::tuple{3, 300, 5, 10}}) {
    auto row = Make<BuyCountLimit>();
    row->type = 1;
    row->buyCount = count;
    row->needGold = gold;
    row->needVipLevel = vip;
    row->needLevel = level;
    sys->buyCountLimit.push_back(row);
  }
  r->refreshTime = shape.refreshTime;

  // Ladder arena.
  r->pvpInfo = Make<NimblyPVPInfo>();
  r->pvpInfo->rank = 321;
  r->pvpInfo->leaveCount = 5;
  r->pvpInfo->totalCount = 5;
  r->pvpInfo->buyMoney = 20;
  r->pvpInfo->formation = Formation(team);
  r->pvpInfo->nextFightTime = 0;
  // Four bands of a hundred ranks each. The player's rank of 321 falls into the last, 301 to 400,
  // with 7,000 silver and 70 gold.
  for (int k = 0; k < 4; ++k) {
    auto band = Make<NimblyRewardRecord>();
    band->minRank = k * 100 + 1;
    band->maxRank = (k + 1) * 100;
    band->silver = 10000 - k * 1000;
    band->gold = 100 - k * 10;
    r->rewards.push_back(band);
  }

  // AlwaysAttack.
  r->alwaysAttackInfo = Make<NimblyAlwaysAttackInfo>();
  r->alwaysAttackInfo->currentDaGuan = 2;
  r->alwaysAttackInfo->todayCount = 1;
  r->alwaysAttackInfo->chongFengCount = 1;
  r->alwaysAttackInfo->wuJiangs = team;
  // These ids start at 0, unlike the campaign chapters, which start at 1. The silver goes from
  // 1,000 to 5,000.
  for (int c = 0; c < 5; ++c) {
    auto d = Make<NimblyAlwaysAttackDaGuanItem>();
    d->id = c;
    d->silver = 1000 * (c + 1);
    r->alwaysAttackDaGuans.push_back(d);
  }
  // One state for each general of the team, in the same order, so a smaller team gives a shorter
  // list.
  for (const auto& name : team) {
    auto w = Make<NimblyAlwaysAttackWuJiang>();
    w->name = name;
    w->bloodLoss = 100;
    r->alwaysAttackWuJiangs.push_back(w);
  }

  // Sign-in.
  r->signInitResp = Make<SignInitResp>();
  r->signInitResp->month = 12;
  r->signInitResp->monthSignTotal = 20;
  for (int d = 1; d <= 30; ++d) {
    auto s = Make<SignReward>();
    s->day = d;
    // Days 1 to 20 are at 2, day 21 at 1 and the rest at 0. The total of 20 above and currentDay
    // below repeat the same boundary and have to move with it.
    s->signStatus = d <= 20 ? 2 : (d == 21 ? 1 : 0);
    s->rewardItem = Reward("item_sign", 1);
    r->signInitResp->signRewards.push_back(s);
  }
  r->signInitResp->totalSignReward = Make<TotalSignReward>();
  r->signInitResp->totalSignReward->currentDay = 20;
  r->signInitResp->totalSignReward->needDay = 25;

  // Mode states.
  r->hengSaoInitPb = Make<NimblyHengSaoInitPB>();
  // The chapters 1 and 2 are built alike, with stage unlock levels from 19 to 23, and the id
  // decides at the end of the loop which of the two fields takes the chapter.
  for (int id : {1, 2}) {
    auto all = Make<NimblyHengSaoDaGuanAll>();
    all->info = Make<NimblyHengSaoDaGuanInfo>();
    all->info->id = id;
    all->info->leaveCount = 2;
    all->info->totalCount = 3;
    all->info->formation = Formation(team);  // the main formation: a chapter's fight starts from it
    for (int s = 1; s <= 5; ++s) {
      auto st = Make<NimblyHengSaoXiaoGuanInfo>();
      st->daguanId = id;
      st->id = s;
      st->unlockLevel = 18 + s;
      all->xiaoguans.push_back(st);
    }
    (id == 1 ? r->hengSaoInitPb->changbanpo : r->hengSaoInitPb->qixingguan) = all;
  }
  r->qunxiong = Make<NimblyQunXiongInitPB>();
  for (int id = 1; id <= 3; ++id) {
    auto all = Make<NimblyQunXiongDaGuanAll>();
    all->info = Make<NimblyQunXiongDaGuanInfo>();
    all->info->id = id;
    // Chapters 1 and 2 are open and only the third is locked, so both states are present.
    all->info->islocked = id > 2;
    all->info->leaveCount = 2;
    all->info->totalCount = 2;
    all->info->formation = Formation(team);
    for (int s = 1; s <= 4; ++s) {
      auto st = Make<NimblyQunXiongXiaoGuanInfo>();
      st->daguanId = id;
      st->id = s;
      all->xiaoguans.push_back(st);
    }
    r->qunxiong->daGuans.push_back(all);
  }
  r->mowang = Make<NimblyMoWangResp>();
  // Both windows are still ahead, 2 to 3 and 8 to 9 hours from now, and checkOutTime comes an hour
  // after the second one ends.
  r->mowang->startTime = 2 * kHour;
  r->mowang->endTime = 3 * kHour;
  r->mowang->secondStartTime = 8 * kHour;
  r->mowang->secondEndTime = 9 * kHour;
  r->mowang->checkOutTime = 10 * kHour;
  r->mowang->leaveCount = 3;
  r->mowang->totalCount = 3;
  // Ranks 1 to 10 get 300 gold, 11 to 20 get 200 and 21 to 30 get 100. Silver is not set.
  for (int k = 0; k < 3; ++k) {
    auto band = Make<NimblyRewardRecord>();
    band->minRank = k * 10 + 1;
    band->maxRank = (k + 1) * 10;
    band->gold = 300 - k * 100;
    r->mowangRewards.push_back(band);
  }
  r->xianren = Make<XianRenResp>();
  r->xianren->startTime = 0;
  r->xianren->endTime = 5 * kHour;
  r->xianren->timesup = true;
  r->xianren->leaveCount = 2;
  r->xianren->totalCount = 2;
  r->xianren->unlockLevels = {1, 2, 3};
  r->xianren->formation = Formation(team);
  // The remainders spread types, stars and levels independently: index 12 gives id 13, type 4,
  // star 3 and level 2. Ids start at 1 and types at 0.
  for (int i = 0; i < shape.fightSouls; ++i) {
    auto soul = Make<FightSoulItem>();
    soul->id = i + 1;
    soul->type = i % 8;
    soul->star = i % 5 + 1;
    soul->level = i % 10;
    soul->addVal = 1.25f;
    r->fightSouls.push_back(soul);
  }
  r->initHuBaoResp = Make<NimblyInitHuBaoResp>();
  r->initHuBaoResp->resp = Make<NimblyHuBaoResp>();
  r->initHuBaoResp->resp->robPower = 3;
  r->initHuBaoResp->resp->maxRobPower = 5;
  r->initHuBaoResp->resp->searchMoney = 20;
  // Only the first of the three slots is in use, with an hour left; the other two have status 0
  // and no time.
  for (int pos = 0; pos < 3; ++pos) {
    auto slot = Make<NimblyHuBaoItem>();
    slot->pos = pos;
    slot->status = pos == 0 ? 1 : 0;
    slot->leaveTime = pos == 0 ? kHour : 0;
    r->initHuBaoResp->resp->items.push_back(slot);
  }
  // The three kinds take 2, 4 and 6 hours.
  for (int t = 1; t <= 3; ++t) {
    auto kind = Make<NimblyHuSongItem>();
    kind->type = t;
    kind->grade = t;
    kind->hour = 2 * t;
    r->initHuBaoResp->items.push_back(kind);
  }
  // The tower: a run under way on floor 3 with the main formation, whose fifth general has fallen;
  // the guards of floor 3 lost their fifth in an earlier fight of the run.
  r->tongTianInitResp = Make<NimblyTongTianInitResp>();
  r->tongTianInitResp->info = Make<NimblyTongTianInfo>();
  auto& tower = *r->tongTianInitResp->info;
  tower.currentFloor = 3;
  tower.todayCount = 0;
  tower.isStarted = true;
  tower.formation = Formation(team);
  for (size_t k = 0; k < team.size(); ++k) {
    auto g = Make<NimblyTongTianWuJiangItem>();
    g->name = team[k];
    // Index 4 exists only in a full team. With fewer than five owned generals nobody has fallen.
    g->isDead = k == 4;
    tower.wuJiangs.push_back(g);
  }
  const std::vector<std::string> guards{"wujiang_zhaoyun", "wujiang_weiyan", "wujiang_zhugeliang",
                                        "wujiang_huangyueying", "wujiang_jiangwei"};
  // The floors share one set of guards and differ in name and fight value, 10,000 a floor. Only
  // floor 3, the current one, has a dead guard.
  for (int f = 1; f <= 5; ++f) {
    auto floor = Make<NimblyTongTianFloorItem>();
    floor->floorId = f;
    floor->guarderName = "guard_" + std::to_string(f);
    floor->guarderNickName = "Warden " + std::to_string(f);
    floor->headTexture = "ui_head_npc54";
    floor->fight = 10000 * f;
    for (size_t k = 0; k < guards.size(); ++k) {
      auto g = Make<NimblyNimblyTongTianGuardWuJiang>();
      g->wuJiangName = guards[k];
      g->star = 3;
      g->level = 30;
      g->isDead = f == 3 && k == 4;
      floor->wuJiangs.push_back(g);
    }
    floor->dropItems = {"fightsoul_1_3", "fightsoul_6_4", "fightsoul_2_5"};
    floor->wiseSkillIds = {"wiseskill_1"};
    floor->bossID = "therion_qinglong";
    r->tongTianInitResp->floorItems.push_back(floor);
  }
  r->wangZheInfo = Make<NimblyWangZhePB>();
  r->wangZheInfo->info = Make<NimblyWangZheInfo>();
  r->wangZheInfo->info->leaveCount = 3;
  r->wangZheInfo->info->totalCount = 3;
  r->wangZheInfo->info->rank = 88;
  r->wangZheInfo->info->nextFightTime = 5 * 60 * 1000;
  // Three separate but equal formations, so changing one leaves the others alone.
  for (int k = 0; k < 3; ++k) r->wangZheInfo->formations.push_back(Formation(team));
  r->initExploreResp = Make<NimblyInitExploreResp>();
  r->initExploreResp->resp = Make<NimblyExploreResp>();
  r->initExploreResp->resp->status = 1;
  r->initExploreResp->resp->leaveTime = 40 * 60 * 1000;
  r->initExploreResp->resp->nextFreeTime = kHour;
  r->initExploreResp->weeklyWuJiang = GeneralName(0);
  r->initExploreResp->dailyWuJiangs = {GeneralName(1), GeneralName(2), GeneralName(3)};

  // Tasks, condition gifts, grades and hints.
  r->boxInfo = Make<NimblyInitTaskVitalityBox>();
  // Boxes at 30/60/90/120 with the first two reached (claimable), the others not (status 2).
  r->boxInfo->curVitality = 75;
  for (int k = 1; k <= 4; ++k) {
    auto box = Make<NimblyDailyTaskVitalityBox>();
    box->boxId = "box_" + std::to_string(k);
    box->vitality = 30 * k;
    box->status = k <= 2 ? 1 : 2;
    box->items.push_back(Reward("silver", 100 * k));
    r->boxInfo->dailyTaskVitalityBoxes.push_back(box);
  }
  // The first offer is live, with two hours left and no delay. The second is not and has a delay
  // of eight hours.
  for (int k = 0; k < 2; ++k) {
    auto c = Make<NimblyConditionGiftResp>();
    c->giftID = "cond_" + std::to_string(k);
    c->giftName = "offer";
    c->isConditionGift = k == 0;
    c->leaveTime = k == 0 ? 2 * kHour : 0;
    c->delayTime = k == 0 ? 0 : 8 * kHour;
    r->conditionGiftResps.push_back(c);
  }
  for (const char* grade : {"C", "B", "A", "S"}) {
    auto g = Make<GradeFightDicInfo>();
    g->grade = grade;
    g->start = 0.0f;
    g->end = 1.0f;
    r->gradeFightDicInfos.push_back(g);
  }
  r->therionBossHintInfo = Make<NimblyTherionBossHintInfo>();
  r->therionBossHintInfo->feedNum = 10;
  auto boss = Make<NimblyTherionBossSimple>();
  boss->name = "therion_qinglong";
  boss->status = 1;
  r->therionBossHintInfo->simpleInfo.push_back(boss);
  r->limitBossResp = Make<NimblyLimitBossResp>();
  r->limitBossResp->bossName = "limitboss_1";
  r->limitBossResp->startTime = kHour;
  r->limitBossResp->endTime = 2 * kHour;
  r->limitBossResp->leaveCount = 3;
  // The single entry repeats the window given directly on the reply above, so the two have to be
  // changed together.
  auto window = Make<NimblyLimitBossTime>();
  window->id = 1;
  window->startTime = kHour;
  window->endTime = 2 * kHour;
  r->limitBossResp->times.push_back(window);
  r->snowmanInitResp = Make<SnowmanInitResp>();
  r->caoChuanJieJianInitResp = Make<CaoChuanJieJianInitResp>();
  r->daYanSanJunInitResp = Make<DaYanSanJunInitResp>();

  // Flags.
  r->showGoalTask = true;
  r->showGiftCode = true;
  r->weekActivities = std::vector<bool>(16, false);
  // The indices have to stay below the 16 set in the line before, since operator[] on a vector
  // does not check them.
  for (int i : {0, 1, 2, 4, 5, 10}) r->weekActivities[i] = true;
  r->newActivities = std::vector<bool>(16, false);
  r->newActivities[1] = true;
  r->showMainHuoDong = false;  // no one-shot popup: the main window settles at once
  r->showMainWuJiangName = GeneralName(0);
  r->secretStoreMoneyId = "item_secret_coin";
  r->secretStoreMoneyIcon = "icon_secret_coin";
  r->secretStoreStartTime = 0;
  r->secretStoreEndTime = 6 * kHour;
  r->nextPassRewardLevelId = {21, 105, 212};
  r->showBuyGift = true;
  r->serverTime = shape.serverTime;
  r->isTest = false;
  r->payType = 1;
  r->chatType = 1;
  r->activityPveTitle = "limited event";
  r->fxsName = {"fx_snow"};
  r->isBaZhenTuDailyFirst = true;
  r->isGongGaoDailyFirst = true;
  r->regTime = "2026-01-02 03:04:05";
  r->hasActivityJump = false;
  r->isOpenDescendant = true;
  auto pair = Make<SubmitTypeInfo>();
  pair->oldId = "gold_1";
  pair->newId = "gold_1_new";
  r->submitTypeInfos.push_back(pair);
  r->luaPbInfo = "CAE=";  // a script record with field 1 = 1
  return r;
}

// Carries the times a client polls for without the bulk of the main sync. Most are the offsets
// that BuildMainSync uses, written out again here.
std::shared_ptr<NimblyLoadTimeResp> BuildLoadTime(const MainSyncShape& shape) {
  auto t = Make<NimblyLoadTimeResp>();
  t->refreshTime = shape.refreshTime;
  t->nextFreeTime = 3 * kHour;
  t->nextSilverFreeTime = -1;
  t->payGiftStartTime = 0;
  t->payGiftEndTime = 48 * kHour;
  t->lookForGiftStartTime = 0;
  t->lookForGiftEndTime = 48 * kHour;
  t->huntSoulGiftStartTime = kHour;
  t->huntSoulGiftEndTime = 49 * kHour;
  t->payDayGiftStartTime = 0;
  t->payDayGiftEndTime = 24 * kHour;
  t->dailyPayGiftStartTime = 0;
  t->dailyPayGiftEndTime = 12 * kHour;
  t->spendGoldGiftStartTime = 0;
  t->spendGoldGiftEndTime = 24 * kHour;
  t->secretStoreStartTime = 0;
  t->secretStoreEndTime = 6 * kHour;
  t->serverTime = shape.serverTime;
  t->dayTime = 1000;
  t->monthCardPersonCount = 40;
  auto window = Make<NimblyFreePowerTime>();
  window->id = 1;
  // The same window as the first one in the main sync: open since an hour ago, closing in an hour.
  window->startTime = -kHour;
  window->endTime = kHour;
  window->freePowerType = 2;
  t->freePowerTimes.push_back(window);
  // The seven zeros are the counts, so the main sync is built with next to no lists just to get
  // its player, who does not depend on the shape. The shared pointer keeps him alive after that
  // reply is gone.
  t->playerInfo = BuildMainSync(MainSyncShape{0, 0, 0, 0, 0, 0, 0, shape.refreshTime, shape.serverTime})
                      ->resp->playerInfo;
  t->hasMail = false;
  return t;
}

// Four tasks in different states: finished but not claimed, begun at 1 of 3, begun at 4 of 10, and
// finished and claimed. The records are new on each call.
std::vector<std::shared_ptr<NimblyTaskContent>> SampleDailyTasks() {
  struct Row {
    const char* id;
    int32_t type;
    int32_t cur;
    int32_t total;
    bool claimed;
    int32_t power;
  };
  static constexpr Row kRows[] = {
      {"dailyLogin", 1, 1, 1, false, 10},
      {"huntSoul", 0, 1, 3, false, 20},
      {"completeguanka_3", 2, 4, 10, false, 30},
      {"buyPower", 3, 2, 2, true, 10},
  };
  std::vector<std::shared_ptr<NimblyTaskContent>> tasks;
  for (const Row& row : kRows) {
    auto t = Make<NimblyTaskContent>();
    t->taskId = row.id;
    t->taskType = row.type;
    t->curTime = row.cur;
    t->totalTime = row.total;
    t->clickReward = row.claimed;
    t->activityPower = row.power;
    auto reward = Make<NimblyTaskContent::NimblyReward>();
    reward->id = "gold";
    // The gold follows the task's type: type 0 gives 10 and type 3 gives 40.
    reward->count = 10 * row.type + 10;
    t->rewards.push_back(reward);
    tasks.push_back(t);
  }
  return tasks;
}

void MainSyncContent::SetShape(const MainSyncShape& shape) {
  std::lock_guard<std::mutex> g(mu_);
  shape_ = shape;
}

// Returns a copy, so the handlers can build their replies with the mutex released.
MainSyncShape MainSyncContent::shape() const {
  std::lock_guard<std::mutex> g(mu_);
  return shape_;
}

// The success flag is independent of the list: a reply can carry notices and still report failure.
void MainSyncContent::SetNotices(std::vector<std::string> notices, bool success) {
  std::lock_guard<std::mutex> g(mu_);
  notices_ = std::move(notices);
  noticeSuccess_ = success;
}

void MainSyncContent::SetCenterNotices(std::vector<CenterNotice> notices) {
  std::lock_guard<std::mutex> g(mu_);
  centerNotices_ = std::move(notices);
}

// Only the plain activity list uses this number; while the activity hub is on it has no effect.
void MainSyncContent::SetRunningActivities(int count) {
  std::lock_guard<std::mutex> g(mu_);
  runningActivities_ = count;
}

void MainSyncContent::SetActivityHub(bool on, int version) {
  std::lock_guard<std::mutex> g(mu_);
  activityHub_ = on;
  activityHubVersion_ = version;
}

// The function is kept and runs on each main sync from then on. An empty one switches it off.
void MainSyncContent::SetAdjust(std::function<void(NimblyMainPBRespExt&)> adjust) {
  std::lock_guard<std::mutex> g(mu_);
  adjust_ = std::move(adjust);
}

// The handlers hold a pointer to this object, so it must outlive the server's use of them.
void MainSyncContent::Register(GameServer& server) {
  server.Handle("syncMainInfo", [this](const GameServer::Command& cmd) {
    if (!cmd.Decode<NimblyMainPBReq>()) return GameServer::Answer::Code(908);
    auto reply = BuildMainSync(shape());
    std::function<void(NimblyMainPBRespExt&)> adjust;
    {
      std::lock_guard<std::mutex> g(mu_);
      // Copied out so that it runs with the mutex released: an adjust function that calls a setter
      // of this object would otherwise lock mu_ a second time and hang.
      adjust = adjust_;
    }
    // Works on the reply just built, so its changes do not carry over to the next one.
    if (adjust) adjust(*reply);
    return GameServer::Answer::Ok(*reply);
  });
  // The daily tasks come in the main sync's envelope (a test may set its own side data there).
  EnvelopeSide::Data side;
  // Set once at registration, so the tasks depend neither on the shape nor on SetAdjust.
  side.finishTask = true;
  side.taskContents = SampleDailyTasks();
  server.envelopeSide().Set("syncMainInfo", std::move(side));
  server.Handle("loadTime", [this](const GameServer::Command&) {
    return GameServer::Answer::Ok(*BuildLoadTime(shape()));
  });
  server.Handle("syncSysInfo", [this](const GameServer::Command& cmd) {
    if (!cmd.Decode<ServerAccept>()) return GameServer::Answer::Code(908);
    NimblySysNoticeEx reply;
    reply.notice = std::make_shared<NimblySysNotice>();
    {
      std::lock_guard<std::mutex> g(mu_);
      // The list and its flag are read under one lock, so both come from the same SetNotices call.
      // The block ends before shape() is called below, because that locks mu_ itself.
      reply.notice->noticeList = notices_;
      reply.success = noticeSuccess_;
    }
    reply.time = BuildLoadTime(shape());
    // The same player record as in the time part, shared and not copied.
    reply.playerInfo = reply.time->playerInfo;
    return GameServer::Answer::Ok(reply);
  });
  // The sample player has no wise skills.
  server.Handle("InitWiseSkill", [](const GameServer::Command&) {
    return GameServer::Answer::Ok(NimblyInitWiseSkillResp{});
  });
  // The general detail window's reads: empty added-attribute blocks and the sample player's prestige
  // (3, with its crits), no exclusive weapon.
  server.Handle("WuJiangDetailAddAttribute", [](const GameServer::Command& cmd) {
    // The request is only checked for being readable; the answer does not depend on which general
    // is asked for.
    if (!cmd.Decode<ServerAccept>()) return GameServer::Answer::Code(908);
    WuJiangDetailAddAttribute reply;
    reply.zlzyAttribute = std::make_shared<NimblyZlzyAttribute>();
    reply.yybgAddAtrributte = std::make_shared<YybgAddAtrributte>();
    reply.prestigeInfo = std::make_shared<PrestigeInfo>();
    reply.prestigeInfo->prestige = 3;
    reply.prestigeInfo->crit = 30;
    reply.prestigeInfo->defCrit = 15;
    reply.wiseSkillPassiveAdd = std::make_shared<WiseSkillPassiveAdd>();
    return GameServer::Answer::Ok(reply);
  });
  server.Handle("exclusiveWeapons", [](const GameServer::Command&) {
    return GameServer::Answer::Ok(ExclusiveWeaponsAttributeResp{});
  });
  server.Handle("getActivityList", [this](const GameServer::Command& cmd) {
    if (!cmd.Decode<firstJiaNianHuaReq>()) return GameServer::Answer::Code(908);
    std::lock_guard<std::mutex> g(mu_);
    // The hub takes precedence: while it is on, its version decides the reply.
    if (activityHub_) return GameServer::Answer::Ok(BuildActivityHub(activityHubVersion_));
    TotalDataResp reply;
    reply.leftdata = std::make_shared<LeftData>();
    reply.rightdata = std::make_shared<RightData>();
    // The entries are empty, so only their number carries information: three running activities
    // give three blank rows.
    for (int i = 0; i < runningActivities_; ++i) reply.leftdata->leftsingledata.push_back(std::make_shared<LeftSingledata>());
    return GameServer::Answer::Ok(reply);
  });
  server.Handle("getCenterNotice", [this](const GameServer::Command& cmd) {
    if (!cmd.Decode<ServerAccept>()) return GameServer::Answer::Code(908);
    NimblyCenterNotice reply;
    std::lock_guard<std::mutex> g(mu_);
    // Keeps the order in which the notices were set. With none set the reply is an empty list and
    // not an error.
    for (const CenterNotice& n : centerNotices_) {
      auto item = std::make_shared<NimblyCenterNoticeItem>();
      item->content = n.content;
      item->seconds = n.seconds;
      reply.noticeList.push_back(std::move(item));
    }
    return GameServer::Answer::Ok(reply);
  });
  // after the main sync's own commands (a second registration of the module names those first)
  chat_.Register(server);
  friends_.Register(server);
}

}  // namespace sample
