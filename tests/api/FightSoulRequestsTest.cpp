// The fight-soul operations against the sample server and the local reads over the cached souls:
// which replies rebuild, merge or leave the soul bag and the general, what the callbacks receive,
// and the counts and equip question over odd soul kinds.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "api/CatalogueHarness.h"
#include "net/NimblyFightSoulCache.h"
#include "net/NimblyWuJiangCache.h"
#include "records/FightSouls.h"
#include "records/Generals.h"
#include "support/SessionFixture.h"

namespace {

using catalogue_test::CatalogueTest;
using sample::PostFault;
using Soul = std::shared_ptr<FightSoulItem>;

// Every default is a neutral value, so a case spells out only what it tests. The order is id,
// type, star, level, totalExp, subType: MakeSoul(2, 3, 4, 9, 9, 1) has star 4, level 9, total
// experience 9 and subType 1.
Soul MakeSoul(int32_t id, int32_t type, int32_t star = 1, int32_t level = 1, int32_t totalExp = 0,
              int32_t subType = 0) {
  auto s = std::make_shared<FightSoulItem>();
  s->id = id;
  s->type = type;
  s->star = star;
  s->level = level;
  s->totalExp = totalExp;
  s->subType = subType;
  return s;
}

// A null soul becomes -1, so lists with nulls can be compared as plain numbers. No soul in these
// tests may use -1 as its own id, or it would look like a null.
std::vector<int32_t> Ids(const std::vector<Soul>& souls) {
  std::vector<int32_t> out;
  for (const auto& s : souls) out.push_back(s ? s->id : -1);
  return out;
}

// A full general record; currentExp marks which reply it came from.
std::shared_ptr<NimblyWuJiang> General(const std::string& name, int32_t currentExp) {
  auto g = std::make_shared<NimblyWuJiang>();
  g->name = name;
  g->currentExp = currentExp;
  return g;
}

// ---- the reads ----

class FightSoulRequestsReads : public session_test::HolderTest {};

TEST_F(FightSoulRequestsReads, CountsAndTheEquipQuestionOverTheCachedKinds) {
  const struct {
    const char* name;
    std::vector<Soul> souls;
    // These are soul types, not soul ids. With types 1 and 4 cached and {1, 2, 3} worn, type 4 is
    // still free and the answer is true.
    std::vector<int32_t> worn;
    // Null entries are skipped, but types outside the usual range do count: types 0, -3, 12 and
    // 2147483647 give 4.
    int32_t count;       // without experience souls
    int32_t expCount;    // of type 6, star 1, subType 0
    // True needs a cached soul whose type is from 1 to 5 and not worn. Types 6, 7, 11, 0 and -3
    // leave it false even though the worn list does not name them.
    bool canEquip;
  } cases[] = {
      {"empty cache", {}, {}, 0, 0, false},
      {"only experience souls", {MakeSoul(1, 6), MakeSoul(2, 6), MakeSoul(3, 6, 2)}, {}, 0, 2, false},
      {"all elements worn, red souls cached", {MakeSoul(1, 7, 6), MakeSoul(2, 11, 6), MakeSoul(3, 3)}, {1, 2, 3, 4, 5},
       3, 0, false},
      {"an unworn element cached", {MakeSoul(1, 1), MakeSoul(2, 4)}, {1, 2, 3}, 2, 0, true},
      {"only worn elements cached", {MakeSoul(1, 1), MakeSoul(2, 2)}, {1, 2, 9}, 2, 0, false},
      {"kinds outside 1 to 6", {MakeSoul(1, 0), MakeSoul(2, -3), MakeSoul(3, 12), MakeSoul(4, 2147483647)}, {}, 4, 0,
       false},
      {"a null soul", {nullptr, MakeSoul(2, 5)}, {-1, 0}, 1, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    wrapper->fightSoulCache.soulItems = c.souls;
    EXPECT_EQ(wrapper->NimblyNimblyFightSoulCount(), c.count);
    EXPECT_EQ(wrapper->NimblyNimblyFightSoulCount(6, 1, 0), c.expCount);
    EXPECT_EQ(wrapper->NimblyExistCanEquipFightSoul(c.worn), c.canEquip);
  }
}

TEST_F(FightSoulRequestsReads, TheThreeArgumentCountMatchesEveryKey) {
  // Souls 1 and 4 share type 3, star 4 and subType 0, so they count together although their level
  // and total experience differ. Soul 2 drops out by subType and soul 3 by star.
  wrapper->fightSoulCache.soulItems = {MakeSoul(1, 3, 4, 1, 0, 0), MakeSoul(2, 3, 4, 9, 9, 1),
                                       MakeSoul(3, 3, 5, 1, 0, 0), MakeSoul(4, 3, 4, 2, 5, 0)};
  EXPECT_EQ(wrapper->NimblyNimblyFightSoulCount(3, 4, 0), 2);
  EXPECT_EQ(wrapper->NimblyNimblyFightSoulCount(3, 4, 1), 1);
  EXPECT_EQ(wrapper->NimblyNimblyFightSoulCount(3, 6, 0), 0);
}

// The cache list itself is reordered: experience souls first, then star and level down, total
// experience up; the answer is a new array of the same souls.
TEST_F(FightSoulRequestsReads, CheckFightSoulsSortsTheCacheListItself) {
  // The expected order follows from the keys in turn: b leads by its type 6 despite star 1, then c
  // with star 5. The other three have star 3, where e wins with level 7, and d comes before a
  // because 2 is less total experience than 10.
  Soul a = MakeSoul(1, 2, 3, 5, 10), b = MakeSoul(2, 6, 1, 1, 0), c = MakeSoul(3, 1, 5, 1, 0),
       d = MakeSoul(4, 4, 3, 5, 2), e = MakeSoul(5, 3, 3, 7, 99);
  wrapper->fightSoulCache.soulItems = {a, b, c, d, e};
  auto answer = wrapper->NimblycheckFightSouls();
  EXPECT_EQ(Ids(answer), (std::vector<int32_t>{2, 3, 5, 4, 1}));
  EXPECT_EQ(Ids(wrapper->fightSoulCache.soulItems), Ids(answer));
  EXPECT_EQ(answer[0], b);  // the cached objects, not copies
  answer.clear();
  EXPECT_EQ(wrapper->fightSoulCache.soulItems.size(), 5u);
}

// Souls equal in all four keys keep their list order, nulls go last in theirs, and the extreme
// values of each key sort as numbers.
TEST_F(FightSoulRequestsReads, CheckFightSoulsKeepsTheOrderOfEqualSouls) {
  // 2147483648 does not fit a 32-bit int, so the minimum is built by subtraction from a value that
  // does.
  constexpr int32_t kMax = 2147483647, kMin = -2147483647 - 1;
  const struct {
    const char* name;
    std::vector<Soul> souls;
    // In the extreme case soul 2 leads by star and soul 1 ends by star. Between them, at star 0,
    // come 4 and 5 with the highest level, the lower total experience first, then 3 with the
    // lowest level. A comparison that subtracts keys would overflow on these values.
    std::vector<int32_t> order;
  } cases[] = {
      {"all equal", {MakeSoul(4, 2, 3), MakeSoul(1, 2, 3), MakeSoul(3, 2, 3), MakeSoul(2, 2, 3)}, {4, 1, 3, 2}},
      {"experience souls equal among themselves",
       {MakeSoul(1, 1, 6), MakeSoul(2, 6, 1), MakeSoul(3, 6, 1), MakeSoul(4, 1, 6), MakeSoul(5, 6, 2)},
       {5, 2, 3, 1, 4}},
      {"nulls last in their order", {nullptr, MakeSoul(7, 1), nullptr, MakeSoul(8, 6)}, {8, 7, -1, -1}},
      {"ties broken by level, then total experience",
       {MakeSoul(1, 3, 2, 1, 5), MakeSoul(2, 3, 2, 2, 9), MakeSoul(3, 3, 2, 1, 4), MakeSoul(4, 3, 2, 1, 5)},
       {2, 3, 1, 4}},
      {"extreme keys",
       {MakeSoul(1, 1, kMin), MakeSoul(2, 1, kMax), MakeSoul(3, 1, 0, kMin, kMax), MakeSoul(4, 1, 0, kMax, kMin),
        MakeSoul(5, 1, 0, kMax, kMax)},
       {2, 4, 5, 3, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    wrapper->fightSoulCache.soulItems = c.souls;
    EXPECT_EQ(Ids(wrapper->NimblycheckFightSouls()), c.order);
    EXPECT_EQ(Ids(wrapper->fightSoulCache.soulItems), c.order);
  }
}

TEST_F(FightSoulRequestsReads, FormationFightSumsTheCachedGeneralsAndThePotionsAreTheCacheList) {
  // Each value fits int32_t, whose maximum is 2147483647, but the sum of 4000000000 does not, so a
  // 32-bit running total would fail the check below.
  for (auto [name, fight] : {std::pair<const char*, int32_t>{"GuanYu", 2000000000}, {"ZhangFei", 2000000000}}) {
    auto g = std::make_shared<WuJiangBase>();
    g->name = name;
    g->fight = fight;
    wrapper->wuJCache.NimblyUpdateWuJiangInfo(g);
  }
  NimblyFormation f;
  EXPECT_EQ(wrapper->NimblyGetFormationFight(f), 0);
  // "Nobody" and the empty name match no cached general. They must add 0 and not stop the sum
  // before "ZhangFei".
  f.wuJiangs = {"GuanYu", "Nobody", "", "ZhangFei"};
  EXPECT_EQ(wrapper->NimblyGetFormationFight(f), 4000000000LL);  // a 64-bit sum of 32-bit values

  auto potion = std::make_shared<NimblyYaoShuiItem>();
  wrapper->wuJCache.yaoshuis = {potion};
  // Comparing addresses shows that the caller gets the cache's own list, so a later change to the
  // cache is visible through it.
  EXPECT_EQ(&wrapper->NimblyGetYaoShuis(), &wrapper->wuJCache.yaoshuis);
}

// ---- the requests ----

class FightSoulRequests : public CatalogueTest {
 protected:
  // The general starts with mark 1 and the replies carry mark 9, so the mark alone tells whether a
  // reply's general was stored.
  void SetUp() override {
    CatalogueTest::SetUp();
    wrapper->wuJCache.NimblyUpdateWuJiangDetail(General("GuanYu", 1));
  }
  // The lookup is dereferenced unchecked, so "GuanYu" must be in the cache. SetUp puts it there,
  // and the table test below puts it back for each case.
  int32_t GeneralMark() const { return wrapper->wuJCache.NimblyFindWuJiangDetail("GuanYu")->currentExp; }
  std::vector<int32_t> CachedIds() const { return Ids(wrapper->fightSoulCache.soulItems); }
};

// R can be any reply type with a wuJiang field. Passing false leaves that field null, which stands
// for a reply that brings no general.
template <class R>
std::shared_ptr<R> WithGeneral(bool withGeneral) {
  auto r = std::make_shared<R>();
  if (withGeneral) r->wuJiang = General("GuanYu", 9);
  return r;
}

// Callback results are turned into text so that callbacks with different arguments can share one
// expected column.
std::string B(bool v) { return v ? "true" : "false"; }

TEST_F(FightSoulRequests, RepliesRebuildMergeOrLeaveTheSoulsAsEachOperationSays) {
  struct Case {
    const char* name;
    std::vector<int32_t> cached;
    const char* command;
    // Held by the base record type, because the rows use different reply types.
    std::shared_ptr<plat::proto::Record> reply;
    std::function<void(NimblyHttpWrapper&, std::string*)> call;
    std::vector<int32_t> after;
    int32_t mark;  // the general's currentExp after the reply
    // The text the callback must produce: the success flag, then, where the callback has them, the
    // level-up flag and the item count or item id.
    const char* delivered;
  };
  // The same reply type serves both equipping and taking off one soul, so the two operations can
  // be compared on equal replies.
  auto equip = [](bool success, std::vector<int32_t> ids, bool withGeneral = true) {
    auto r = WithGeneral<NimblyEquipFightSoulResp>(withGeneral);
    r->success = success;
    for (int32_t id : ids) r->soulItems.push_back(MakeSoul(id, 2));
    return r;
  };
  auto equipCall = [](NimblyHttpWrapper& w, std::string* got) {
    w.NimblyEquipFightSoul("GuanYu", 2, 7, [got](bool ok) { *got = B(ok); }, nullptr);
  };
  // Unlike equipping, taking off looks at success first. The refused reply has no souls and a
  // general with mark 9, yet the cache keeps {1, 2} and the mark stays 1.
  auto unloadCall = [](NimblyHttpWrapper& w, std::string* got) {
    w.NimblyUnloadFightSoul("GuanYu", 2, [got](bool ok) { *got = B(ok); }, nullptr);
  };
  // The lambda is called on the spot, so this is the finished reply. From {1, 2}, adding 4 and 5
  // gives {1, 2, 4, 5}, and removing 5, 1 and 77 leaves {2, 4}. Removing first would leave 5 in
  // the bag.
  auto one = [] {
    auto r = WithGeneral<NimblyEquipFightSoulOneResp>(true);
    r->success = true;
    r->addedSoulItems = {MakeSoul(4, 3), MakeSoul(5, 3)};
    r->removedSoulIds = {5, 1, 77};
    return r;
  }();
  // Success is false here, and the souls are still merged: id 2 is already cached and gets no
  // second entry, while id 8 is appended, giving {1, 2, 8}.
  auto unloadAll = WithGeneral<NimblyUnloadFightSoulOneResp>(true);
  unloadAll->success = false;
  unloadAll->soulItems = {MakeSoul(2, 4, 6), MakeSoul(8, 4)};
  // The reply carries its two souls, a level-up and a general even when refused. The callback
  // therefore reports "false true 2" while the cache and the general stay as they were.
  auto autoEat = [](bool success) {
    auto r = WithGeneral<NimblyAutoEatFightSoulExpResp>(true);
    r->success = success;
    r->isLevelup = true;
    r->items = {MakeSoul(2, 1, 1, 5), MakeSoul(9, 1)};
    return r;
  };
  auto autoEatCall = [](NimblyHttpWrapper& w, std::string* got) {
    w.NimblyautoEatFightSoulExp("GuanYu", 1, [got](bool ok, bool up, const auto& items) {
      *got = B(ok) + " " + B(up) + " " + std::to_string(items.size());
    }, nullptr);
  };
  // isLevelup is left at its default, which is why the expected texts have false in the middle.
  auto eatExp = [](bool success, bool withItem) {
    auto r = WithGeneral<NimblyEatFightSoulExpResp>(true);
    r->success = success;
    if (withItem) r->item = MakeSoul(12, 6);
    return r;
  };
  auto eatExpCall = [](NimblyHttpWrapper& w, std::string* got) {
    // The soul is a pointer that can be null when the reply has none, so it is tested before its
    // id is read.
    w.NimblyeatFightSoulExp("GuanYu", 1, 3, [got](bool ok, bool up, Soul item) {
      *got = B(ok) + " " + B(up) + " " + (item ? std::to_string(item->id) : "null");
    }, nullptr);
  };
  // Each listed id removes one soul, searching from the end. From {3, 1, 3, 3} the first 3 leaves
  // {3, 1, 3}, the second leaves {3, 1}, and 40 matches nothing. Searching from the front would
  // leave {1, 3}.
  auto eat = WithGeneral<NimblyEatFightSoulResp>(true);
  eat->success = false;
  eat->removedSoulIds = {3, 3, 40};
  const Case cases[] = {
      {"equip: the cache becomes the reply's souls", {1, 2}, "EquipFightSoul", equip(true, {6, 5}), equipCall, {6, 5},
       9, "true"},
      {"equip refused with no souls: the cache ends empty", {1, 2}, "EquipFightSoul", equip(false, {}), equipCall, {},
       9, "false"},
      {"equip without the general's record", {1}, "EquipFightSoul", equip(true, {3}, false), equipCall, {3}, 1,
       "true"},
      {"take-off refused: nothing changes", {1, 2}, "UnloadFightSoul", equip(false, {}), unloadCall, {1, 2}, 1,
       "false"},
      {"take-off: rebuilt", {1, 2}, "UnloadFightSoul", equip(true, {2, 3}), unloadCall, {2, 3}, 9, "true"},
      {"fill-all: added first, then removed (5 in both ends removed, 77 ignored)", {1, 2}, "EquipFightSoulOne", one,
       [](NimblyHttpWrapper& w, std::string* got) {
         w.NimblyequipFightSoulOne("GuanYu", [got](bool ok) { *got = B(ok); }, nullptr);
       },
       {2, 4}, 9, "true"},
      {"take-all-off refused still merges", {1, 2}, "UnloadFightSoulOne", unloadAll,
       [](NimblyHttpWrapper& w, std::string* got) {
         w.NimblyunloadFightSoulOne("GuanYu", [got](bool ok) { *got = B(ok); }, nullptr);
       },
       {1, 2, 8}, 9, "false"},
      {"auto feed: each soul merged", {1, 2}, "autoEatFightSoulExp", autoEat(true), autoEatCall, {1, 2, 9}, 9,
       "true true 2"},
      {"auto feed refused: nothing merged", {1, 2}, "autoEatFightSoulExp", autoEat(false), autoEatCall, {1, 2}, 1,
       "false true 2"},
      {"experience feed: the soul merged", {1}, "EatFightSoulExp", eatExp(true, true), eatExpCall, {1, 12}, 9,
       "true false 12"},
      {"experience feed without the soul", {1}, "EatFightSoulExp", eatExp(true, false), eatExpCall, {1}, 9,
       "true false null"},
      {"experience feed refused", {1}, "EatFightSoulExp", eatExp(false, true), eatExpCall, {1}, 1, "false false 12"},
      {"feed by ids refused still removes, the last of equal ids first", {3, 1, 3, 3}, "EatFightSoul", eat,
       [](NimblyHttpWrapper& w, std::string* got) {
         // The request names id 3 once, but two souls with that id disappear: the removal follows
         // the reply's list, not the argument.
         w.NimblyeatFightSoul("GuanYu", 1, {3, 40}, [got](bool ok, bool up) { *got = B(ok) + " " + B(up); }, nullptr);
       },
       {3, 1}, 9, "false false"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The general and the souls are both reset, since a mark of 9 left by one case would hide
    // whether the next reply stored its general.
    wrapper->wuJCache.NimblyUpdateWuJiangDetail(General("GuanYu", 1));
    wrapper->fightSoulCache.Nimblyclear();
    for (int32_t id : c.cached) wrapper->fightSoulCache.soulItems.push_back(MakeSoul(id, 1));
    Reply(c.command, *c.reply);
    std::string got;
    c.call(*wrapper, &got);
    // Every callback writes non-empty text, so an empty string means that it has not run yet.
    ASSERT_TRUE(StepUntil([&] { return !got.empty(); }));
    EXPECT_EQ(got, c.delivered);
    EXPECT_EQ(CachedIds(), c.after);
    EXPECT_EQ(GeneralMark(), c.mark);
  }
  // A reply with success false is still an answered request, so the refused cases must not raise a
  // dialog.
  EXPECT_TRUE(dialogs.empty());
}

// The records go out with the arguments in their fields.
TEST_F(FightSoulRequests, RequestsCarryTheArguments) {
  Reply("EquipFightSoul", NimblyEquipFightSoulResp());
  Reply("EatFightSoul", NimblyEatFightSoulResp());
  Reply("EatFightSoulExp", NimblyEatFightSoulExpResp());
  int done = 0;
  wrapper->NimblyEquipFightSoul("ZhaoYun", 3, 41, [&](bool) { ++done; }, nullptr);
  wrapper->NimblyeatFightSoul("ZhaoYun", 2, {7, 8, -1}, [&](bool, bool) { ++done; }, nullptr);
  wrapper->NimblyeatFightSoulExp("ZhaoYun", 4, 5, nullptr, nullptr);  // no callback: merged all the same
  // The third call has no callback to count, so its end is seen from the sent command and from
  // isRequiring being off again.
  ASSERT_TRUE(StepUntil([&] { return done == 2 && SentCount("EatFightSoulExp") == 1 && !wrapper->isRequiring; }));
  auto sent = SentCommands();
  ASSERT_EQ(sent.size(), 3u);
  auto equip = sent[0].Decode<NimblyEquipFightSoulReq>();
  ASSERT_TRUE(equip);
  EXPECT_EQ(equip->wuJiang, "ZhaoYun");
  EXPECT_EQ(equip->pos, 3);
  EXPECT_EQ(equip->soulId, 41);
  auto eat = sent[1].Decode<NimblyEatFightSoulReq>();
  ASSERT_TRUE(eat);
  // The ids go out unchanged and in order, the -1 included.
  EXPECT_EQ(eat->eatSoulIds, (std::vector<int32_t>{7, 8, -1}));
  auto exp = sent[2].Decode<NimblyEatFightSoulExpReq>();
  ASSERT_TRUE(exp);
  EXPECT_EQ(exp->pos, 4);
  EXPECT_EQ(exp->star, 5);
  for (const auto& s : sent) {
    EXPECT_TRUE(s.deciphered);
    EXPECT_EQ(s.includeOther, "True");
  }
}

// A refused request changes no cache and reaches the caller only through onError.
TEST_F(FightSoulRequests, AFailedRequestLeavesTheSouls) {
  wrapper->fightSoulCache.soulItems = {MakeSoul(1, 1), MakeSoul(2, 2)};
  Fault("EquipFightSoulOne", PostFault::Code(930));
  int finished = 0, errors = 0;
  wrapper->NimblyequipFightSoulOne("GuanYu", [&](bool) { ++finished; }, [&] { ++errors; });
  // The wait is for the alert, which the test then confirms by hand. After that onError must have
  // run exactly once and the normal callback not at all.
  ASSERT_TRUE(StepUntil([&] { return !Alerts().empty(); }));
  Alerts()[0].onSure();
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(CachedIds(), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(GeneralMark(), 1);
}

// How a network failure inside the main game scene ends, per command, by the flags the command's
// operation sends with: the retry dialog, the error alert, or only onError.
TEST_F(FightSoulRequests, FailuresEndByEachCommandsFlags) {
  using End = FailureEnd;
  // Each row names the command, the expected ending and a call that takes the wrapper and the
  // onError handler. All these commands end in the retry dialog; an operation that changes its
  // sending flags needs its row changed too.
  ExpectFailuresEndByFlags({
      {"EquipFightSoul", End::RetryDialog,
       [](auto& w, auto e) {
         // The variadic callback accepts whatever arguments the operation passes, so a row does
         // not depend on the callback's signature.
         w.NimblyEquipFightSoul(
             "guanyu", 1, 1, [](auto&&...) {}, e);
       }},
      {"UnloadFightSoul", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyUnloadFightSoul(
             "guanyu", 1, [](auto&&...) {}, e);
       }},
      {"EquipFightSoulOne", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyequipFightSoulOne(
             "guanyu", [](auto&&...) {}, e);
       }},
      {"UnloadFightSoulOne", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyunloadFightSoulOne(
             "guanyu", [](auto&&...) {}, e);
       }},
      {"autoEatFightSoulExp", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyautoEatFightSoulExp(
             "guanyu", 1, [](auto&&...) {}, e);
       }},
      {"EatFightSoulExp", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyeatFightSoulExp(
             "guanyu", 1, 1, [](auto&&...) {}, e);
       }},
      {"EatFightSoul", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyeatFightSoul(
             "guanyu", 1, {}, [](auto&&...) {}, e);
       }},
  });
}

}  // namespace
