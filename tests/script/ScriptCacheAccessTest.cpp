// The facade's cache members through the real VM, over the holder filled by a main sync from the
// sample server: what each kind of member leaves in its cache, and bad bytes that leave it as it was.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ScriptSessionFixture.h"
#include "net/NimblyExploreCache.h"
#include "net/NimblyFightSoulCache.h"
#include "net/NimblyMailCache.h"
#include "net/NimblyPVECache.h"
#include "net/NimblyPayCache.h"
#include "net/NimblySignCache.h"
#include "net/NimblyTongTianCache.h"
#include "net/NimblyWangZheCache.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/proto/Record.h"
#include "records/Bag.h"
#include "records/Campaign.h"
#include "records/Challenge.h"
#include "records/Generals.h"
#include "records/MailTasks.h"
#include "records/Payment.h"
#include "records/TimedModes.h"

namespace {

std::shared_ptr<NimblyDaGuanDetail> Chapter(int32_t id, int32_t stages) {
  auto d = std::make_shared<NimblyDaGuanDetail>();
  d->info = std::make_shared<NimblyDaGuanInfo>();
  d->info->id = id;
  d->info->star = id % 7;
  for (int32_t i = 1; i <= stages; ++i) {
    auto x = std::make_shared<NimblyXiaoGuan>();
    x->daguanID = id;
    x->id = i;
    x->power = 6;
    d->xiaoGuans.push_back(x);
  }
  return d;
}

std::shared_ptr<FightSoulItem> Soul(int32_t id, int32_t type) {
  auto s = std::make_shared<FightSoulItem>();
  s->id = id;
  s->type = type;
  return s;
}

class ScriptCacheAccess : public ScriptSessionTest {
 protected:
  void SetUp() override {
    ScriptSessionTest::SetUp();
    if (!HasFatalFailure()) Lua("A = Types['Client.Library.HttpAdapter'].Instance()");
  }
  void Bytes(const std::string& name, const plat::proto::Record& r) {
    LuaHelper::Env()->Global().Set(name, plat::proto::Encode(r));
  }
  void RawBytes(const std::string& name, const plat::Bytes& b) { LuaHelper::Env()->Global().Set(name, b); }
};

struct Row {
  std::string call;                   // the script's calls
  std::function<void()> before;       // the cache state before, when the row needs one
  std::string result;                 // a Lua condition over what the calls returned
  std::function<void()> after;        // the cache state after the calls
};

TEST_F(ScriptCacheAccess, EachKindOfMemberLeavesItsCacheAsTheNativeOperationWould) {
  auto& pve = wrapper->pveCache;
  auto& wuJ = wrapper->wuJCache;
  auto& pay = wrapper->payCache;
  Bytes("d7", *Chapter(7, 3));
  Bytes("d8", *Chapter(8, 1));
  Bytes("d9", *Chapter(9, 2));
  LegionTechInfo t1, t2;
  t1.type = "atk";
  t1.level = 2;
  t2.type = "def";
  t2.level = 4;
  Bytes("t1", t1);
  Bytes("t2", t2);
  NimblyPackageItemInfo item;
  item.itemId = "scroll";
  item.count = 3;
  Bytes("item", item);
  CreateRoleRewardResp role;
  role.nextTime = 60000;
  Bytes("role", role);
  Bytes("s1", *Soul(1, 2));
  Bytes("s2", *Soul(2, 6));
  Bytes("s3", *Soul(3, 4));
  NimblyChangeExploreLevelIdResp change;
  change.levelId = 12;
  change.weeklyWuJiang = "ZhaoYun";
  change.dailyWuJiangs = {"GuanYu", "ZhangFei"};
  Bytes("change", change);
  SignInitResp sign;
  sign.month = 5;
  sign.monthSignTotal = 9;
  Bytes("sign", sign);
  NimblyTongTianFloorItem floor;
  floor.floorId = 3;
  floor.guarderName = "guard";
  Bytes("floor", floor);
  NimblyPlayerMailDetail mail;
  mail.id = 77;
  mail.isPersonal = true;
  Bytes("mail", mail);

  const std::vector<Row> rows = {
      // find and update from bytes
      {"r = A:updateDaGuanDetail(d7); f = A:findDaGuanDetail(7)", nullptr,
       "r.info.id == 7 and f.info.id == 7 and #f.xiaoGuans == 3 and A:findDaGuanDetail(70) == nil",
       [&] { ASSERT_NE(pve.NimblyFindDaGuanDetail(7), nullptr); }},
      // update from a list of bytes: one call with every element
      {"A:updateDaGuanDetails({d8, d9})", nullptr, "A:findDaGuanDetail(8).info.id == 8",
       [&] {
         ASSERT_NE(pve.NimblyFindDaGuanDetail(9), nullptr);
         EXPECT_EQ(pve.NimblyFindDaGuanDetail(9)->xiaoGuans.size(), 2u);
       }},
      // the stage look-up answers only stages 1 to 10 of a cached chapter
      {"x2 = A:getXiaoGuan(7, 2); x11 = A:getXiaoGuan(7, 11); x0 = A:getXiaoGuan(70, 1)", nullptr,
       "x2.id == 2 and x2.daguanID == 7 and x11 == nil and x0 == nil", nullptr},
      // the chapter index as an array
      {"idx = A:getDaGuanIndex()", nullptr, "type(idx) == 'table' and #idx == " + std::to_string(pve.DaGuans().size()),
       nullptr},
      // a clear
      {"A:pveCacheClear()", nullptr, "A:findDaGuanDetail(7) == nil",
       [&] { EXPECT_TRUE(pve.daGuanDetails.empty()); }},
      // both forms of the legion tech update
      {"A:updateLegionTechInfos({t1, t2}); A:updateLegionTechInfo('atk', 3, 1.5); A:updateLegionTechInfo('hp', 1, 2)",
       nullptr, "true",
       [&] {
         ASSERT_NE(wuJ.NimblyfindLegionTechInfo("atk"), nullptr);
         EXPECT_EQ(wuJ.NimblyfindLegionTechInfo("atk")->level, 3);
         EXPECT_DOUBLE_EQ(wuJ.NimblyfindLegionTechInfo("atk")->addVal, 1.5);
         ASSERT_NE(wuJ.NimblyfindLegionTechInfo("def"), nullptr);
         EXPECT_EQ(wuJ.NimblyfindLegionTechInfo("def")->level, 4);
         ASSERT_NE(wuJ.NimblyfindLegionTechInfo("hp"), nullptr);  // created when absent
       }},
      // the record form of the bag update: a zero count removes the item and answers nil
      {"A:updatePackageItem(item); q = A:findPackageItem('scroll'); had = q.count; q.count = 0; "
       "gone = A:updatePackageSingleItem(q)",
       nullptr, "had == 3 and gone == nil and A:findPackageItem('scroll') == nil",
       [&] { EXPECT_EQ(wuJ.NimblyFindPackageItem("scroll"), nullptr); }},
      // both forms of the create-role gift: the flag form answers nil and stores nothing when none is cached
      {"none = A:updateCreateRoleGift(true); A:updateCreateRoleGift(role); g = A:updateCreateRoleGift(true)",
       [&] { pay.createRoleRewardResp = nullptr; }, "none == nil and g.allRecieved == true and g.nextTime == 60000",
       [&] {
         ASSERT_NE(pay.createRoleRewardResp, nullptr);
         EXPECT_TRUE(pay.createRoleRewardResp->allRecieved);
       }},
      // the soul count skips experience souls (type 6)
      {"A:fightSoulCacheClear(); A:updateFightSouls({s1, s2, s3}); n = A:fightSoulCacheSize(); "
       "items = A:getFightSoulItems(); found = A:findFightSoul(3)",
       nullptr, "n == 2 and #items == 3 and found.type == 4",
       [&] { EXPECT_EQ(wrapper->fightSoulCache.soulItems.size(), 3u); }},
      // an empty byte array passes a record with no field set
      {"A:fightSoulCacheClear(); A:updateFightSoul('')", nullptr, "A:fightSoulCacheSize() == 1",
       [&] {
         ASSERT_EQ(wrapper->fightSoulCache.soulItems.size(), 1u);
         EXPECT_EQ(wrapper->fightSoulCache.soulItems[0]->id, 0);
         EXPECT_EQ(wrapper->fightSoulCache.soulItems[0]->type, 0);
       }},
      // the second form of the explore update copies three fields into the cached state
      {"A:updateInitExploreResp(change)", nullptr, "true",
       [&] {
         ASSERT_NE(wrapper->exploreCache.resp, nullptr);
         EXPECT_EQ(wrapper->exploreCache.resp->levelId, 12);
         EXPECT_EQ(wrapper->exploreCache.resp->weeklyWuJiang, "ZhaoYun");
         EXPECT_EQ(wrapper->exploreCache.resp->dailyWuJiangs, (std::vector<std::string>{"GuanYu", "ZhangFei"}));
       }},
      // the whole-state sign-in form returns the cached record
      {"cached = A:updateSignInitResp(sign)", nullptr, "cached.month == 5 and cached.monthSignTotal == 9",
       [&] {
         ASSERT_NE(wrapper->signCache.signInitResp, nullptr);
         EXPECT_EQ(wrapper->signCache.signInitResp->monthSignTotal, 9);
       }},
      // a rank with the cache word inside the name
      {"A:updateWangZheRank(5)", nullptr, "true",
       [&] {
         ASSERT_NE(wrapper->wangZheCache.wangZheInfo->info, nullptr);
         EXPECT_EQ(wrapper->wangZheCache.wangZheInfo->info->rank, 5);
       }},
      // a list member and a find on the tower
      {"A:updateFloorItems({floor}); fl = A:findFloor(3)", nullptr, "fl.guarderName == 'guard' and A:findFloor(99) == nil",
       nullptr},
      // a list member and a clear on the mail
      {"A:updateMails({mail}); A:mailCacheClear()", nullptr, "true",
       [&] { EXPECT_EQ(wrapper->mailCache.NimblyFindMail(true, 77), nullptr); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.call);
    if (row.before) row.before();
    Lua(row.call);
    EXPECT_TRUE(Get<bool>(row.result)) << row.result;
    if (row.after) row.after();
  }
}

TEST_F(ScriptCacheAccess, BytesThatDoNotDecodeAreScriptErrorsAndLeaveTheCacheAsItWas) {
  auto& pve = wrapper->pveCache;
  // Chapters the sample player's sync does not hold.
  auto before = Chapter(501, 2);
  pve.NimblyUpdateDaGuanDetail(before);
  auto changed = Chapter(501, 5);  // the same chapter with other stages
  Bytes("c1", *changed);
  Bytes("c2", *Chapter(502, 1));
  Bytes("c3", *Chapter(503, 1));
  plat::Bytes cut = plat::proto::Encode(*Chapter(504, 3));
  cut.pop_back();
  RawBytes("cut", cut);
  RawBytes("wrongWire", plat::Bytes{0x08, 0x01});  // field 1 (a record) as a number
  RawBytes("junk", plat::Bytes{0xff, 0xff, 0xff});

  struct Bad {
    std::string call;
    std::string message;  // a part of the error
  };
  const std::vector<Bad> bad = {
      {"A:updateDaGuanDetails({c1, c2, c3, cut})", "element 4"},
      {"A:updateDaGuanDetails({c1, nil, c3})", "updateDaGuanDetails"},
      {"A:updateDaGuanDetail(cut)", "updateDaGuanDetail"},
      {"A:updateDaGuanDetail(wrongWire)", "NimblyDaGuanDetail"},
      {"A:updateDaGuanDetail(junk)", "NimblyDaGuanDetail"},
      {"A:updateDaGuanDetail(nil)", "nil"},
      {"A:updateDaGuanDetail(7)", "updateDaGuanDetail"},
      {"A:updateDaGuanDetails(c1)", "updateDaGuanDetails"},
      {"A:updatePveChapterRewards({c1, junk})", "element 2"},
      {"A:updateLegionTechInfo('atk', 'three', 1)", "updateLegionTechInfo"},
      {"A:updateWuJiangs({1, 2})", "updateWuJiangs"},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.call);
    plat::lua::Result r = Run(b.call);
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().find(b.message), std::string::npos) << r.error();
    // The chapter keeps its object and its stages; none of the list reached the cache.
    EXPECT_EQ(pve.NimblyFindDaGuanDetail(501), before);
    EXPECT_EQ(before->xiaoGuans.size(), 2u);
    EXPECT_EQ(pve.NimblyFindDaGuanDetail(502), nullptr);
    EXPECT_EQ(pve.NimblyFindDaGuanDetail(503), nullptr);
  }
  EXPECT_EQ(wrapper->wuJCache.NimblyfindLegionTechInfo("atk"), nullptr);
}

}  // namespace
