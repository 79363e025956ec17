// The wise-skill operations and the formation builders against the sample server: the cache-first
// "InitWiseSkill" in both sending forms, a refused reply keeping the state and the hint, the
// intensify items held sorted, the two activation checks that differ, the missing definition's log
// line, the three commands merged only for code 0 with their log line, the melee formation order
// over copies, the BaZhenTu candidates as the cached summaries, and the general-cache operations.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/CatalogueHarness.h"
#include "core/PresentationDelegate.h"
#include "core/SysDelegate.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "records/AllRecords.h"

namespace {

using catalogue_test::CatalogueTest;
using sample::PostFault;

// The numbers matter to the two activation checks: NimblyCheckIsWiseskillCanActive accepts a skill
// in state 0, while NimblyCanActiveWiseSkill also accepts one in state 1 as long as the bag holds
// enough items.
constexpr int32_t kInactive = 0, kIntensify = 1;

// A definition names the item and how many of it activation takes. The checks compare that number
// with the bag, so a skill asking for 3 fails with 2 held and passes with 3.
std::shared_ptr<NimblyWiseSkill> Def(const std::string& id, const std::string& item, int32_t num, int32_t type = 1) {
  auto d = std::make_shared<NimblyWiseSkill>();
  d->skillId = id;
  d->activateItemId = item;
  d->activateItemNum = num;
  d->type = type;
  return d;
}

// Tests use exp as a marker: a reply carries a value the cached record does not have, so reading
// exp afterwards tells whether the reply was merged.
std::shared_ptr<NimblyWiseSkillData> Data(const std::string& id, int32_t state, int32_t exp = 0) {
  auto d = std::make_shared<NimblyWiseSkillData>();
  d->skillId = id;
  d->state = state;
  d->exp = exp;
  return d;
}

// The count is the whole holding, not an addition. When a reply with 13 seals follows one with 11,
// the bag ends at 13, not 24.
std::shared_ptr<NimblyPackageItemInfo> Item(const std::string& id, int32_t count) {
  auto p = std::make_shared<NimblyPackageItemInfo>();
  p->itemId = id;
  p->count = count;
  return p;
}

std::shared_ptr<NimblyIntensifyItem> Exp(const std::string& id, int32_t exp) {
  auto i = std::make_shared<NimblyIntensifyItem>();
  i->itemId = id;
  i->exp = exp;
  return i;
}

// A state of two definitions ("fire" takes 3 "fire_seal", "wind" takes 2 "wind_seal").
NimblyInitWiseSkillResp State(std::vector<std::shared_ptr<NimblyWiseSkillData>> datas) {
  // The positions in these lists are part of the contract with the tests: index 0 of wiseSkills is
  // "fire", and the look-up tests compare returned pointers with entries by index. Reordering an
  // initialiser breaks them.
  NimblyInitWiseSkillResp r;
  r.wiseSkills = {Def("fire", "fire_seal", 3, 2), Def("wind", "wind_seal", 2, 0)};
  r.wiseSkillDatas = std::move(datas);
  // Deliberately out of order, so that a reply stored without sorting would read c, a, b. Ids and
  // exp rise together, so the sorted order is a, b, c by either.
  r.intensifyItems = {Exp("c", 30), Exp("a", 10), Exp("b", 20)};
  auto lv = std::make_shared<NimblyIntensify>();
  lv->level = 2;
  lv->requiredExp = 150;
  r.skillIntensifys = {lv};
  auto adv = std::make_shared<NimblyAdvanceConsume>();
  // This row fits "fire" at advance level 1, so a look-up finds it once the skill's record has
  // advanceLevel 1. "wind" has no row and yields null.
  adv->skillId = "fire";
  adv->level = 1;
  adv->consume1Id = "fire_book";
  r.advanceConsumes = {adv};
  r.openLevels = {10, 20, 30};
  auto passive = std::make_shared<WiseSkillPassiveInfo>();
  passive->skillId = "wind";
  r.wiseSkillPassDatas = {passive};
  return r;
}

std::vector<std::string> ItemOrder(const NimblyInitWiseSkillResp& r) {
  std::vector<std::string> out;
  for (const auto& i : r.intensifyItems) out.push_back(i->itemId);
  return out;
}

// Shared base of the wise-skill and formation tests. CatalogueTest supplies the wrapper under test
// and the sample server; a test either scripts a reply with Reply and steps until it has been
// handled, or calls Seed and asks its questions without any traffic.
class WiseSkillRequests : public CatalogueTest {
 protected:
  // Stores a state directly, as a successful reply would leave it.
  void Seed(NimblyInitWiseSkillResp state) {
    // This swaps in a new state object, so a pointer to the state or its entries taken before Seed
    // still refers to the old one. It also bypasses the reply handling, which leaves the intensify
    // items in the order c, a, b.
    wrapper->wiseSkillResp = std::make_shared<NimblyInitWiseSkillResp>(std::move(state));
  }
};

// ---- fetching the state ----

TEST_F(WiseSkillRequests, InitWiseSkillIsCacheFirstInBothFormsAndSortsTheIntensifyItems) {
  // The reply needs at least one skill record: an empty wiseSkillDatas counts as not loaded, and
  // the next call would send the request again instead of answering from the cache.
  Reply("InitWiseSkill", State({Data("fire", kInactive)}));
  auto* hint = plat::SceneObject::Create("hint");
  // The hint starts active, so finding it inactive later proves that handling the reply switched
  // it off.
  hint->SetActive(true);
  wrapper->wuJCache.NimblyUpdatePackageItems({Item("fire_seal", 1)});
  wrapper->NimblyCheckWiseSkillResp(hint);
  // The hint form has no completion to wait for, so the test watches the state itself. It reads
  // the member anew at each step because the reply may replace the pointer.
  ASSERT_TRUE(StepUntil([&] { return !wrapper->wiseSkillResp->wiseSkillDatas.empty(); }));
  EXPECT_FALSE(hint->activeSelf()) << "one seal of three: nothing can be activated";
  EXPECT_EQ(ItemOrder(*wrapper->wiseSkillResp), (std::vector<std::string>{"a", "b", "c"}));

  // Cached: both forms answer inside the call and send nothing.
  wrapper->wuJCache.NimblyUpdatePackageItems({Item("fire_seal", 3)});
  // Three seals now meet the requirement of three, and the hint must change before this call
  // returns, since the test takes no step before looking at it.
  wrapper->NimblyCheckWiseSkillResp(hint);
  EXPECT_TRUE(hint->activeSelf());
  std::shared_ptr<NimblyInitWiseSkillResp> got;
  wrapper->NimblyCheckWiseSkillResp([&](auto r) { got = r; });
  // The overload without arguments returns the current state, so equality here means the callback
  // received that very object, not a copy.
  EXPECT_EQ(got, wrapper->NimblyCheckWiseSkillResp());
  ExpectNothingSent();
  EXPECT_EQ(SentCount("InitWiseSkill"), 1u);

  // After the holder's reset the state's entries are gone and both forms send again.
  wrapper->NimblyClear();
  // Without this reset the wait below could be satisfied by the pointer delivered before the
  // clear.
  got = nullptr;
  wrapper->NimblyCheckWiseSkillResp([&](auto r) { got = r; });
  wrapper->NimblyCheckWiseSkillResp(hint);
  // Three is the one request from the start of the test plus one for each form now. The second
  // form sends although the first request has not been answered yet, so requests in flight are not
  // shared.
  ASSERT_TRUE(StepUntil([&] { return got != nullptr && SentCount("InitWiseSkill") == 3; }));
  EXPECT_EQ(got, wrapper->wiseSkillResp) << "the reply became the state";
}

TEST_F(WiseSkillRequests, RefusedOrMissingRepliesKeepThePreviousStateAndTheHint) {
  plat::LogCapture log;
  // Kept to compare identity: a refused reply must neither replace this object nor write into it.
  // Its skill list is empty, so each call below really sends.
  const auto before = wrapper->wiseSkillResp;
  // A value that differs from the 10, 20, 30 in the refused reply, so a merge of that reply would
  // show.
  before->openLevels = {5};
  auto* hint = plat::SceneObject::Create("hint");
  hint->SetActive(true);
  struct Case {
    const char* name;
    int32_t code;  // 0: a reply without its record
    bool noRecord;
    const char* line;
  };
  const std::vector<Case> cases = {{"code -1", -1, false, "InitWiseSkill failed, code = -1!!!"},
                                   {"no record", 0, true, "reply of InitWiseSkill without its record"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    if (c.noRecord) {
      game.Replace("InitWiseSkill", [](const Command&) { return Answer::NoRecord(); });
    } else {
      // The refused reply carries a complete payload, so a state that stays as it was can be put
      // down to the code and not to an empty record.
      auto refused = State({Data("fire", kInactive)});
      refused.code = c.code;
      Reply("InitWiseSkill", refused);
    }
    int finished = 0;
    wrapper->NimblyCheckWiseSkillResp([&](auto) { ++finished; });
    wrapper->NimblyCheckWiseSkillResp(hint);
    // Neither form reports a refusal to its caller here, so the log is the sign that handling has
    // ended. Two lines are expected, one from each form.
    ASSERT_TRUE(StepUntil([&] { return log.Count(c.line) == 2; }));
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(wrapper->wiseSkillResp, before);
    EXPECT_EQ(before->openLevels, std::vector<int32_t>{5});
    EXPECT_TRUE(hint->activeSelf());
  }
  // The exact line, as the engine log receives it.
  auto refused = State({});
  refused.code = -1;
  Reply("InitWiseSkill", refused);
  log.Clear();
  wrapper->NimblyCheckWiseSkillResp([](auto) {});
  ASSERT_TRUE(StepUntil([&] { return !log.texts().empty(); }));
  EXPECT_EQ(log.texts().back(), "InitWiseSkill failed, code = -1!!!");

  // Another negative code is not a refusal of this reply: it is stored.
  auto other = State({Data("fire", kInactive)});
  // Only -1 is tested as a refusal for this command. With -2 the completion runs and the stored
  // record keeps its code, unlike the three skill commands, which treat any tested code other than
  // 0 as refused.
  other.code = -2;
  Reply("InitWiseSkill", other);
  std::shared_ptr<NimblyInitWiseSkillResp> got;
  wrapper->NimblyCheckWiseSkillResp([&](auto r) { got = r; });
  ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
  EXPECT_EQ(got->code, -2);
}

TEST_F(WiseSkillRequests, HintDestroyedWhileTheRequestRunsIsLeftAlone) {
  Reply("InitWiseSkill", State({Data("fire", kInactive)}));
  // The delay keeps the request open long enough for the hint to be destroyed before the reply is
  // handled.
  Fault("InitWiseSkill", PostFault::Delay(100));
  auto* hint = plat::SceneObject::Create("hint");
  wrapper->NimblyCheckWiseSkillResp(hint);
  plat::Destroy(hint);
  // The state is still stored when its hint is gone; reaching this point also shows that handling
  // the reply did not trip over the destroyed object.
  ASSERT_TRUE(StepUntil([&] { return !wrapper->wiseSkillResp->wiseSkillDatas.empty(); }));
}

// ---- questions answered from the state ----

TEST_F(WiseSkillRequests, TheTwoActivationChecksDifferOnlyInTheState) {
  struct Case {
    const char* name;
    int32_t state;
    int32_t seals;
    bool canActive;       // NimblyCanActiveWiseSkill
    bool checkCanActive;  // NimblyCheckIsWiseskillCanActive
  };
  // The first row is the one that separates the checks: 3 seals of 3 in state 1 give true and
  // false. In the other rows both agree, with the seal count deciding.
  const std::vector<Case> cases = {
      {"past inactive with enough seals", kIntensify, 3, true, false},
      {"inactive, one seal too few", kInactive, 2, false, false},
      {"inactive with enough seals", kInactive, 3, true, true},
      {"inactive without any seal in the bag", kInactive, 0, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Seed(State({Data("fire", c.state)}));
    // The bag outlives Seed, so seals from the previous row must go. A row with 0 then has no bag
    // entry at all, which covers the absent item and not an entry with count 0.
    wrapper->wuJCache.packageItems.clear();
    if (c.seals) wrapper->wuJCache.NimblyUpdatePackageItems({Item("fire_seal", c.seals)});
    EXPECT_EQ(wrapper->NimblyCanActiveWiseSkill(), c.canActive);
    EXPECT_EQ(wrapper->NimblyCheckIsWiseskillCanActive(wrapper->wiseSkillResp->wiseSkillDatas), c.checkCanActive);
  }
  // The definitions are still there; what is missing is the player's skill records, and without
  // one there is nothing to activate.
  Seed(State({}));
  EXPECT_FALSE(wrapper->NimblyCanActiveWiseSkill()) << "no state";
}

TEST_F(WiseSkillRequests, AMissingDefinitionIsLoggedAndAnsweredEmpty) {
  plat::LogCapture log;
  // The player has a record for "ghost" but no definition exists for it, so each look-up of that
  // id takes the fallback path.
  Seed(State({Data("ghost", kInactive)}));
  EXPECT_TRUE(wrapper->NimblyCheckIsWiseskillCanActive(wrapper->wiseSkillResp->wiseSkillDatas))
      << "the empty definition asks for 0 items";
  EXPECT_EQ(log.texts().at(0), "error wiseskillId : ghost");
  auto def = wrapper->NimblyGetWiseSkill("ghost");
  // The type -1 marks the fallback definition and differs from the types 2 and 0 of the two real
  // ones, so callers can tell it apart.
  EXPECT_EQ(def->type, -1);
  EXPECT_TRUE(def->activateItemId.empty());
  EXPECT_NE(wrapper->NimblyGetWiseSkill("ghost"), def) << "a new definition each time, not stored";
  EXPECT_EQ(wrapper->wiseSkillResp->wiseSkills.size(), 2u);
  // A known id yields the stored definition itself, so a change made through the result would be a
  // change of the state.
  EXPECT_EQ(wrapper->NimblyGetWiseSkill("fire"), wrapper->wiseSkillResp->wiseSkills[0]);
  EXPECT_EQ(wrapper->NimblyGetWiseSkill("Fire")->type, -1) << "ids compare case-sensitively";

  // The presentation services' seam reads the type through the same look-up.
  PresentationDelegate::wiseSkillType = [this](const std::string& id) { return wrapper->NimblyGetWiseSkill(id)->type; };
  EXPECT_EQ(PresentationDelegate::wiseSkillType("fire"), 2);
  EXPECT_EQ(PresentationDelegate::wiseSkillType("wind"), 0);
  // The delegate is static and its function captures this fixture. Left in place it would outlive
  // the test and call into a destroyed object.
  PresentationDelegate::Reset();
}

TEST_F(WiseSkillRequests, LookUpsAnswerFromTheState) {
  Seed(State({Data("fire", kIntensify), Data("wind", kInactive)}));
  // The consume look-up takes level as well as id into account: the state has a row for "fire" at
  // level 1, so the record is raised to match it.
  wrapper->wiseSkillResp->wiseSkillDatas[0]->advanceLevel = 1;
  wrapper->wuJCache.NimblyUpdatePackageItems({Item("wind_seal", 5)});
  EXPECT_EQ(wrapper->NimblyGetWiseskillData("wind"), wrapper->wiseSkillResp->wiseSkillDatas[1]);
  EXPECT_EQ(wrapper->NimblyGetWiseskillData("none"), nullptr);
  EXPECT_EQ(wrapper->NimblyGetWiseskillPassiveInfo("wind"), wrapper->wiseSkillResp->wiseSkillPassDatas[0]);
  EXPECT_EQ(wrapper->NimblyGetWiseskillPassiveInfo("fire"), nullptr);
  // A static helper that needs no wrapper state: it lists the ids in the order of the records
  // given, and an empty list gives an empty result.
  EXPECT_EQ(NimblyHttpWrapper::NimblyGetWiseskillIds(wrapper->wiseSkillResp->wiseSkillDatas),
            (std::vector<std::string>{"fire", "wind"}));
  EXPECT_TRUE(NimblyHttpWrapper::NimblyGetWiseskillIds({}).empty());
  EXPECT_EQ(wrapper->NimblyGetWiseSkillIntensifyRequiredExp(2), 150);
  // A level without a row gives 0, which a caller cannot tell from a requirement of 0.
  EXPECT_EQ(wrapper->NimblyGetWiseSkillIntensifyRequiredExp(99), 0);
  // Answers how many activation items the bag holds, not how many are needed. "wind" leads to
  // "wind_seal", of which there are 5, although activation takes 2; "fire" gives 0 because its
  // seal is absent.
  EXPECT_EQ(wrapper->NimblyGetWiseSkillActiveItemNum("wind"), 5);
  EXPECT_EQ(wrapper->NimblyGetWiseSkillActiveItemNum("fire"), 0);
  EXPECT_EQ(wrapper->NimblyGetWiseSkillAdvanceConsume(*wrapper->wiseSkillResp->wiseSkillDatas[0]),
            wrapper->wiseSkillResp->advanceConsumes[0]);
  EXPECT_EQ(wrapper->NimblyGetWiseSkillAdvanceConsume(*wrapper->wiseSkillResp->wiseSkillDatas[1]), nullptr);
  // The addresses are compared, so the result is a reference into the state. It is valid only as
  // long as that state object lives.
  EXPECT_EQ(&wrapper->NimblyGetWiseSkillOpenLevels(), &wrapper->wiseSkillResp->openLevels);
  ExpectNothingSent();
}

// ---- commands that change a skill ----

TEST_F(WiseSkillRequests, SkillCommandsLogTheirCodeAndMergeOnlyForCodeZero) {
  plat::LogCapture log;
  Seed(State({Data("fire", kInactive, 0), Data("wind", kInactive, 0)}));
  auto cachedFire = wrapper->wiseSkillResp->wiseSkillDatas[0];
  struct Case {
    const char* command;
    int32_t code;
  };
  // Refusals follow successes so that there is a merged value to protect. With exp counting 1 to
  // 6, the cached exp runs 1, 1, 3, 4, 4, 4 and the seal count 11, 11, 13, 14, 14, 14.
  const std::vector<Case> cases = {{"ActivateWiseSkill", 0}, {"IntensifyWiseSkill", 3}, {"IntensifyWiseSkill", 0},
                                   {"AdvanceWiseSkill", 0},  {"AdvanceWiseSkill", -4}, {"ActivateWiseSkill", 1}};
  int32_t exp = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " " + std::to_string(c.code));
    log.Clear();
    // A new value per row keeps a merge from being mistaken for a leftover of an earlier one.
    ++exp;
    const int32_t before = cachedFire->exp;
    const int32_t bagBefore = wrapper->NimblyGetPackageItemNum("fire_seal");
    // All three replies share the first three fields.
    NimblyAdvanceWiseSkillResp reply;
    reply.code = c.code;
    reply.wiseSkillData = Data("fire", kIntensify, exp);
    reply.items = {Item("fire_seal", 10 + exp)};
    Reply(c.command, reply);
    bool called = false;
    const std::string cmd = c.command;
    if (cmd == "ActivateWiseSkill")
      wrapper->NimblySendActiveWiseSkillReq("fire", [&](auto) { called = true; });
    else if (cmd == "IntensifyWiseSkill")
      wrapper->NimblySendIntensifyWiseSkillReq("fire", "exp_pill", 2, [&](auto) { called = true; });
    else
      wrapper->NimblySendAdvanceWiseSkillReq("fire", [&](auto) { called = true; });
    const std::string line = "resp.code = " + std::to_string(c.code);
    // The log line appears for success and refusal alike, whereas the completion runs for code 0
    // alone, so the line is what both kinds of row can wait for.
    ASSERT_TRUE(StepUntil([&] { return log.Contains(line); }));
    // A refused row expects something not to happen; the extra stepping gives a wrongly issued
    // completion time to show itself.
    StepForWallTime(std::chrono::milliseconds(50));
    EXPECT_EQ(log.texts().back(), line);
    EXPECT_EQ(called, c.code == 0);
    EXPECT_EQ(cachedFire->exp, c.code == 0 ? exp : before);
    EXPECT_EQ(wrapper->NimblyGetPackageItemNum("fire_seal"), c.code == 0 ? 10 + exp : bagBefore);
    // Whoever holds the record sees the new values without fetching it again, which holds only
    // while the merge writes into the existing object instead of replacing it.
    EXPECT_EQ(wrapper->wiseSkillResp->wiseSkillDatas[0], cachedFire) << "copied in place";
    EXPECT_EQ(wrapper->wiseSkillResp->wiseSkillDatas[1]->exp, 0) << "only the matching entry";
  }
  auto intensify = SentCommands();
  for (const auto& s : intensify) {
    // The list contains all the commands sent, whatever its name suggests, so the others are
    // skipped before decoding.
    if (s.command != "IntensifyWiseSkill") continue;
    auto req = s.Decode<NimblyIntensifyWiseSkillReq>();
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->skillId, "fire");
    EXPECT_EQ(req->levelUpType, 2);
    ASSERT_NE(req->item, nullptr);
    EXPECT_EQ(req->item->itemId, "exp_pill");
    EXPECT_EQ(req->item->count, 0) << "only the id is set";
  }

  // A skill the state lacks adds nothing; a reply without a skill record still merges the bag.
  NimblyActivateWiseSkillResp unknown;
  // The id is in neither the definitions nor the records. The merge updates matching entries and
  // does not append, yet the completion still runs because the code is 0.
  unknown.wiseSkillData = Data("thunder", kIntensify, 9);
  Reply("ActivateWiseSkill", unknown);
  bool called = false;
  wrapper->NimblySendActiveWiseSkillReq("thunder", [&](auto) { called = true; });
  ASSERT_TRUE(StepUntil([&] { return called; }));
  EXPECT_EQ(wrapper->wiseSkillResp->wiseSkillDatas.size(), 2u);
  NimblyAdvanceWiseSkillResp bare;
  // No wiseSkillData is set here, so the merge has to cope with a null record and still take the
  // bag count from 14 down to 1.
  bare.items = {Item("fire_seal", 1)};
  Reply("AdvanceWiseSkill", bare);
  called = false;
  wrapper->NimblySendAdvanceWiseSkillReq("fire", [&](auto) { called = true; });
  ASSERT_TRUE(StepUntil([&] { return called; }));
  EXPECT_EQ(wrapper->NimblyGetPackageItemNum("fire_seal"), 1);
}

// A refused reply of an operation the player started (the completion form of "InitWiseSkill" and
// the three commands) shows its code as a localised toast in the float view and calls the error
// callback when one is given; the caches stay, the completion is never called, the log lines stay.
// The hint form, the red-dot check, shows nothing.
TEST_F(WiseSkillRequests, ARefusalShowsItsCodeAndReachesTheErrorCallback) {
  plat::LogCapture log;
  Seed(State({Data("fire", kInactive, 5)}));
  auto cached = wrapper->wiseSkillResp;
  std::vector<std::string> toasts;
  wrapper->floatTextView = [&](const std::string& text, float move, float wait) {
    // Text and both times go into one string so that a single comparison covers them.
    // std::to_string prints six decimals, hence the 2.000000 and 0.500000 expected below.
    toasts.push_back(text + "@" + std::to_string(move) + "/" + std::to_string(wait));
  };
  // The wrapping shows that the code passed through localisation: code 5 must arrive as "L(5)",
  // not as a bare "5". The delegate is static, so it is put back at the end of the test.
  SysDelegate::getLocalStr = [](const std::string& key) { return "L(" + key + ")"; };
  using Send = std::function<void(NimblyHttpWrapper&, int& finished, NimblyHttpWrapper::OnError)>;
  const struct {
    const char* command;
    int32_t code;
    const char* line;
    Send send;
  } cases[] = {
      {"InitWiseSkill", -1, "InitWiseSkill failed, code = -1!!!",
       [](auto& w, int& finished, auto onError) { w.NimblyCheckWiseSkillResp([&](auto) { ++finished; }, onError); }},
      {"ActivateWiseSkill", 5, "resp.code = 5",
       [](auto& w, int& finished, auto onError) {
         w.NimblySendActiveWiseSkillReq("fire", [&](auto) { ++finished; }, onError);
       }},
      {"IntensifyWiseSkill", 3, "resp.code = 3",
       [](auto& w, int& finished, auto onError) {
         w.NimblySendIntensifyWiseSkillReq("fire", "", 1, [&](auto) { ++finished; }, onError);
       }},
      {"AdvanceWiseSkill", -4, "resp.code = -4",
       [](auto& w, int& finished, auto onError) {
         w.NimblySendAdvanceWiseSkillReq("fire", [&](auto) { ++finished; }, onError);
       }},
  };
  for (const auto& c : cases) {
    for (bool withError : {true, false}) {
      SCOPED_TRACE(std::string(c.command) + (withError ? " with onError" : " without"));
      // The completion form answers from the cache while skill records exist; clearing them forces
      // the request. The same object is behind cached, which is why the exp check below first asks
      // whether the list is empty.
      if (std::string(c.command) == "InitWiseSkill") wrapper->wiseSkillResp->wiseSkillDatas.clear();  // fetch again
      NimblyAdvanceWiseSkillResp refused;
      refused.code = c.code;
      // An exp of 99 against the seeded 5 would expose a refused reply that was merged anyway.
      refused.wiseSkillData = Data("fire", kIntensify, 99);
      if (std::string(c.command) == "InitWiseSkill") {
        auto init = State({Data("fire", kIntensify)});
        init.code = c.code;
        Reply(c.command, init);
      } else {
        Reply(c.command, refused);
      }
      log.Clear();
      toasts.clear();
      int finished = 0, errors = 0;
      // Without the error callback an empty function is passed. The toast must appear all the
      // same, so the wrapper has to test the callback before calling it.
      c.send(*wrapper, finished, withError ? NimblyHttpWrapper::OnError([&] { ++errors; }) : nullptr);
      ASSERT_TRUE(StepUntil([&] { return toasts.size() == 1; }));
      // Allows a second toast or a stray completion to surface before the exact counts are
      // checked.
      StepForWallTime(std::chrono::milliseconds(30));
      EXPECT_EQ(toasts, std::vector<std::string>{"L(" + std::to_string(c.code) + ")@2.000000/0.500000"});
      EXPECT_EQ(errors, withError ? 1 : 0);
      EXPECT_EQ(finished, 0);
      EXPECT_EQ(log.Count(c.line), 1u);
      EXPECT_EQ(wrapper->wiseSkillResp, cached);
      if (!cached->wiseSkillDatas.empty()) { EXPECT_EQ(cached->wiseSkillDatas[0]->exp, 5) << "the state stays"; }
      // Restores the skill record for the next round. Seed creates a new state object, so cached
      // has to be taken again or the identity check would fail.
      Seed(State({Data("fire", kInactive, 5)}));
      cached = wrapper->wiseSkillResp;
    }
  }

  // The red-dot check: the log line only.
  auto init = State({});
  init.code = -1;
  Reply("InitWiseSkill", init);
  wrapper->wiseSkillResp->wiseSkillDatas.clear();
  toasts.clear();
  log.Clear();
  // Passing a scene object selects the hint form, whose refusal is logged like the other but stays
  // off the screen.
  wrapper->NimblyCheckWiseSkillResp(plat::SceneObject::Create("hint"));
  ASSERT_TRUE(StepUntil([&] { return log.Contains("InitWiseSkill failed, code = -1!!!"); }));
  StepForWallTime(std::chrono::milliseconds(30));
  EXPECT_TRUE(toasts.empty());
  SysDelegate::getLocalStr = nullptr;
}

// ---- formation builders ----

std::shared_ptr<WuJiangBase> Summary(const std::string& name, int32_t fight, bool owned = true) {
  auto g = std::make_shared<WuJiangBase>();
  g->name = name;
  g->fight = fight;
  g->isWuJiang = owned;
  return g;
}

// In a full record the fight value and the faction rate sit inside nested records, while the
// country rate is a direct field. The melee builder has to collect all three into its copy of the
// summary.
std::shared_ptr<NimblyWuJiang> Full(const std::string& name, int32_t fight, float factionRate, float countryRate) {
  auto w = std::make_shared<NimblyWuJiang>();
  w->name = name;
  w->detail = std::make_shared<NimblyWuJiangAttrDetail>();
  w->detail->fight = fight;
  w->factionSkill = std::make_shared<FactionSkillInfo>();
  w->factionSkill->factionSkillTotalAdd = std::make_shared<FactionSkillAttr>();
  w->factionSkill->factionSkillTotalAdd->fightRate = factionRate;
  w->countryFightRate = countryRate;
  return w;
}

TEST_F(WiseSkillRequests, MeleeFormationPutsUnlimitedFirstThenHigherFightOverCopies) {
  wrapper->wuJCache.NimblyUpdateWuJiangs({Summary("A", 900), Summary("Limited", 5000), Summary("Stranger", 9999, false),
                                          Summary("B", 100), Summary("C", 50)});
  auto cachedB = wrapper->wuJCache.NimblyFindWuJiangInfo("B");
  auto cachedC = wrapper->wuJCache.NimblyFindWuJiangInfo("C");
  cachedC->countryFightRate = 7;
  // B is raised to 1200 by its full record; C keeps its cached values (no full record).
  const std::vector<std::shared_ptr<NimblyWuJiang>> full = {Full("B", 1200, 3, 4)};
  auto formation = std::make_shared<NimblyFormation>();
  formation->wuJiangs = {"A", "B"};
  formation->wiseSkillIds = {"fire"};
  std::shared_ptr<FormationResp<NimblyMeleePVPWuJiangEx>> got;
  // The predicate only marks and moves an entry: "Limited" stays in the result with isLimit set.
  wrapper->NimblyMeleePVPFormation(full, formation, [](const WuJiangBase& g) { return g.name == "Limited"; },
                                   [&](auto r) { got = r; }, nullptr);
  ASSERT_NE(got, nullptr) << "answered inside the call";
  std::vector<std::string> order;
  for (const auto& e : got->wuJiangs) order.push_back(e->wuJiang->name + ":" + std::to_string(e->wuJiang->fight) +
                                                      (e->isLimit ? ":limit" : ""));
  // Unlimited entries come first by falling fight: 1200, 900, 50. "Limited" is last despite its
  // 5000, and "Stranger" is absent despite 9999 because it is not owned.
  EXPECT_EQ(order, (std::vector<std::string>{"B:1200", "A:900", "C:50", "Limited:5000:limit"}));
  EXPECT_EQ(got->formationWuJiangs, (std::vector<std::string>{"A", "B"}));
  // The formation has "fire", but the melee result does not pass it on. The BaZhenTu builder does
  // hand out the formation's skills.
  EXPECT_TRUE(got->wiseskillIds->empty());
  EXPECT_EQ(got->bossID, std::nullopt);
  const auto& b = got->wuJiangs[0]->wuJiang;
  EXPECT_NE(b, cachedB) << "a copy";
  EXPECT_FLOAT_EQ(b->FactionSkillFightRate, 3);
  EXPECT_FLOAT_EQ(b->countryFightRate, 4);
  EXPECT_EQ(cachedB->fight, 100) << "the cached summary never changes";
  EXPECT_FLOAT_EQ(cachedB->countryFightRate, 0);
  EXPECT_FLOAT_EQ(got->wuJiangs[2]->wuJiang->countryFightRate, 7) << "no full record: the cached rates";
}

TEST_F(WiseSkillRequests, MeleeFormationSortsByTheDisplayedFight) {
  // The displayed fight adds the country rate: C overtakes A only through it.
  wrapper->wuJiangFight = [](const WuJiangBase& g) {
    // With this formula A shows 1000 and C shows 900 * 1.5 = 1350, so C leads although its raw
    // fight is lower.
    return static_cast<int32_t>(g.fight * (1 + g.countryFightRate / 100));
  };
  wrapper->wuJCache.NimblyUpdateWuJiangs({Summary("A", 1000), Summary("C", 900)});
  wrapper->wuJCache.NimblyFindWuJiangInfo("C")->countryFightRate = 50;
  std::shared_ptr<FormationResp<NimblyMeleePVPWuJiangEx>> got;
  // Full records, formation and limit predicate are all optional: an empty list and two nulls
  // still produce a result.
  wrapper->NimblyMeleePVPFormation({}, nullptr, nullptr, [&](auto r) { got = r; }, nullptr);
  ASSERT_NE(got, nullptr);
  ASSERT_EQ(got->wuJiangs.size(), 2u);
  EXPECT_EQ(got->wuJiangs[0]->wuJiang->name, "C");
}

TEST_F(WiseSkillRequests, BaZhenTuCandidatesAreTheCachedSummariesThemselves) {
  wrapper->wuJCache.NimblyUpdateWuJiangs({Summary("Low", 10), Summary("Stranger", 99, false), Summary("High", 30)});
  auto formation = std::make_shared<NimblyFormation>();
  formation->wuJiangs = {"High"};
  formation->wiseSkillIds = {"wind"};
  std::shared_ptr<FormationResp<FormationWuJiangEx>> all;
  // A null condition means the default choice, the owned generals, so "Stranger" drops out.
  wrapper->NimblyBaZhenTuFormation(formation, nullptr, [&](auto r) { all = r; }, nullptr);
  ASSERT_NE(all, nullptr);
  ASSERT_EQ(all->wuJiangs.size(), 2u) << "exactly the owned generals";
  EXPECT_EQ(all->wuJiangs[0]->wuJiang->name, "High");
  EXPECT_EQ(all->wuJiangs[0]->wuJiang, wrapper->wuJCache.NimblyFindWuJiangInfo("High"));
  // Index 1 is "Low". Writing through the result reaches the cache, so callers of this builder
  // must not use the entries as scratch copies, as they could with the melee ones.
  all->wuJiangs[1]->wuJiang->fight = 77;
  EXPECT_EQ(wrapper->wuJCache.NimblyFindWuJiangInfo("Low")->fight, 77) << "a change is one of the cached summary";
  // The append happens after the result was delivered, so seeing it there proves that the list is
  // shared and not copied.
  formation->wiseSkillIds.push_back("fire");
  EXPECT_EQ(*all->wiseskillIds, (std::vector<std::string>{"wind", "fire"})) << "the formation's own list";
  EXPECT_EQ(all->formationWuJiangs, (std::vector<std::string>{"High"}));

  std::shared_ptr<FormationResp<FormationWuJiangEx>> some;
  // A given condition replaces the ownership test instead of narrowing it. "Low" precedes
  // "Stranger" although its fight is now 77 against 99, so raw fight alone does not set the order.
  wrapper->NimblyBaZhenTuFormation(formation, [](const WuJiangBase& g) { return g.name != "High"; },
                                   [&](auto r) { some = r; }, nullptr);
  ASSERT_NE(some, nullptr);
  std::vector<std::string> names;
  for (const auto& e : some->wuJiangs) names.push_back(e->wuJiang->name);
  EXPECT_EQ(names, (std::vector<std::string>{"Low", "Stranger"})) << "the condition decides, owned or not";
}

TEST_F(WiseSkillRequests, GeneralCacheOperations) {
  // These go through the wrapper's own methods and not its cache member. NimblyIsWuJiang needs
  // both a cached summary and its owned flag, so a known general without the flag answers like an
  // unknown one.
  wrapper->NimblyUpdateWuJiangs({Summary("Owned", 1), Summary("Known", 1, false)});
  wrapper->NimblyUpdatePackageItems({Item("seal", 2)});
  EXPECT_TRUE(wrapper->NimblyIsWuJiang("Owned"));
  EXPECT_FALSE(wrapper->NimblyIsWuJiang("Known")) << "known only by its souls";
  EXPECT_FALSE(wrapper->NimblyIsWuJiang("Nobody"));
  EXPECT_EQ(wrapper->NimblyGetPackageItemNum("seal"), 2);
}

// How a network failure inside the main game scene ends, per command, by the flags the command's
// operation sends with: the retry dialog, the error alert, or only onError.
TEST_F(WiseSkillRequests, FailuresEndByEachCommandsFlags) {
  using End = FailureEnd;
  // The init row depends on a state without skill records, otherwise the call would be answered
  // from the cache and no failure could occur. The rows leave the error callback they are given
  // unused and set the last field to false.
  ExpectFailuresEndByFlags({
      {"InitWiseSkill", End::RetryDialog, [](auto& w, auto) { w.NimblyCheckWiseSkillResp([](auto&&...) {}); }, false},
      {"ActivateWiseSkill", End::RetryDialog,
       [](auto& w, auto) { w.NimblySendActiveWiseSkillReq("guanyu", [](auto&&...) {}); }, false},
      {"IntensifyWiseSkill", End::RetryDialog,
       [](auto& w, auto) { w.NimblySendIntensifyWiseSkillReq("guanyu", "guanyu", 1, [](auto&&...) {}); }, false},
      {"AdvanceWiseSkill", End::RetryDialog,
       [](auto& w, auto) { w.NimblySendAdvanceWiseSkillReq("guanyu", [](auto&&...) {}); }, false},
  });
}

}  // namespace
