// The marriage market: the price look-ups and the small rules alone, the search reply through the
// codec, then the marriage stage window inside the real descendant window against the sample
// family's prices and market (search, posting, find by id, marriage with its success scene) and the
// married stage window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DescendantsFixture.h"
#include "core/Format.h"
#include "platform/engine/Log.h"
#include "platform/host/FakeHost.h"
#include "platform/proto/Record.h"
#include "records/DescendantKeys.h"
#include "records/DescendantRequests.h"
#include "social/descendants/DescendantMarrageUIManager.h"
#include "social/descendants/DescendantMarriedUIManager.h"
#include "social/descendants/MarriageMarket.h"
#include "ui/EscapeMarkup.h"

namespace {

using descendants_test::DescendantsTest;
using descendants_test::PathOf;
using sample::DescendantContent;
using MW = DescendantMarrageUIManager;

std::string Text(plat::ui::Label* l) { return l ? l->text() : std::string("<none>"); }

// Both texts must match the logged lines character for character, since the tests count log lines
// by them.
constexpr const char* kBaseMissing = "上架子嗣消耗元宝表格配置不正确";
constexpr const char* kPostMissing = "联姻消耗元宝表配置不正确";

// The smallest price table that gives a price: one base row of 50 for marriage type 1 and quality
// 2, and one posting row of 20 with 30 more for a hidden id. Any other combination runs into a
// missing row.
MarriageGeneraldata Config() {
  MarriageGeneraldata m;
  auto info = std::make_shared<MarriageInfo>();
  info->marriageType = 1;
  info->childType = 2;
  info->count = 50;
  m.marriageInfoList.push_back(info);
  auto cost = std::make_shared<PublishCost>();
  cost->id = 2;
  cost->type = 0;
  cost->count = 20;
  cost->hideCost = 30;
  m.publishCostList.push_back(cost);
  return m;
}

// ---- prices and rules ----

TEST(MarriageGeneraldata, PricesFallToZeroWithTheirLogLinesWhereARowIsMissing) {
  // With both rows present the price is 50 + 20 = 70, or 50 + 20 + 30 = 100 with the id hidden.
  // Time type 3 has no posting row, and the result is 0, not the base of 50. Without a base row
  // both log lines appear.
  const MarriageGeneraldata m = Config();
  struct Case {
    const char* what;
    int32_t type, quality, timeType;
    bool hidden;
    int32_t price;
    size_t baseLogs, postLogs;
  } cases[] = {
      {"posting, id shown", 1, 2, 0, false, 70, 0, 0},
      {"posting, id hidden adds hideCost", 1, 2, 0, true, 100, 0, 0},
      {"time type without a posting row drops the base too", 1, 2, 3, false, 0, 0, 1},
      {"no base row", 1, 1, 0, false, 0, 1, 1},
  };
  for (const auto& c : cases) {
    // A new capture for each case, so that the counts start at zero.
    plat::LogCapture logs;
    EXPECT_EQ(descendant::GetPostMarragGold(m, c.type, c.quality, c.timeType, c.hidden), c.price) << c.what;
    EXPECT_EQ(logs.Count(kBaseMissing), c.baseLogs) << c.what;
    EXPECT_EQ(logs.Count(kPostMissing), c.postLogs) << c.what;
  }
  plat::LogCapture logs;
  // The quality has a row, but not under marriage type 0: both values must match for the base
  // price to be found.
  EXPECT_EQ(descendant::GetMarragGold(m, 0, 2), 0);
  EXPECT_EQ(descendant::GetMarragGold(m, 0, 2), 0);
  EXPECT_EQ(logs.Count(kBaseMissing), 2u) << "once per look-up";
  EXPECT_EQ(descendant::GetMarragGold(m, 1, 2), 50);
}

TEST(MarriageGeneraldata, QualitiesInReachAndPostingMinutes) {
  // A quality is in reach when it differs from the own one by at most the spread, so own 2 with
  // spread 1 gives 1 to 3. Spread 0 leaves the own quality alone, a negative spread leaves
  // nothing, and a huge one must still reach the four qualities tried here.
  struct Reach {
    int32_t own, spread;
    std::vector<int32_t> in;
  } reaches[] = {{1, 1, {0, 1, 2}}, {1, 0, {1}}, {2, 1, {1, 2, 3}}, {0, -1, {}}, {1, 2000000000, {0, 1, 2, 3}}};
  for (const auto& r : reaches) {
    std::vector<int32_t> in;
    for (int32_t i = 0; i < 4; ++i)
      if (descendant::InReach(r.own, r.spread, i)) in.push_back(i);
    EXPECT_EQ(in, r.in) << r.own << " +- " << r.spread;
  }
  // Whole days are dropped and seconds are cut off: 25 h is one day and 1 h, hence 60, while 2 h 5
  // min stays 125. A negative time loses its sign, so -90 s reads as 1 minute.
  struct Minutes {
    int64_t ms, minutes;
  } times[] = {{59 * 1000, 0}, {25LL * 3600 * 1000, 60}, {(2 * 60 + 5) * 60 * 1000, 125}, {-90 * 1000, 1}, {0, 0}};
  for (const auto& t : times) EXPECT_EQ(descendant::SearchMinutes(t.ms), t.minutes) << t.ms;
}

TEST(MarriageRecords, ASearchReplyWithoutCandidatesCarriesNoListAndOneWithThemRoundTrips) {
  SearchPartnerResp none;
  SearchPartnerResp statusOnly;
  EXPECT_EQ(plat::proto::Encode(none), plat::proto::Encode(statusOnly));
  // An empty list must decode to an empty list, as the window takes the number of candidates from
  // it.
  auto decoded = plat::proto::Decode<SearchPartnerResp>(plat::proto::Encode(none));
  ASSERT_NE(decoded, nullptr);
  EXPECT_TRUE(decoded->descendant.empty());

  SearchPartnerResp found;
  for (const char* id : {"a", "b"}) {
    auto d = std::make_shared<Descendant>();
    d->id = id;
    d->searchingInfo = std::make_shared<SearchingInfo>();
    d->searchingInfo->searchQuality = {1, 2};
    found.descendant.push_back(d);
  }
  auto back = plat::proto::Decode<SearchPartnerResp>(plat::proto::Encode(found));
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->descendant.size(), 2u);
  // The second entry is the one checked, which proves the order as well as the nested posting with
  // its list of qualities.
  EXPECT_EQ(back->descendant[1]->id, "b");
  EXPECT_EQ(back->descendant[1]->searchingInfo->searchQuality, (std::vector<int32_t>{1, 2}));

  SearchingInfo from;
  from.isSearching = true;
  from.searchQuality = {3};
  from.postTimeType = 2;
  from.leaveShowTime = 1234;
  from.isShowID = true;
  // The target starts with default values, so each field checked below can have its value only
  // from CopyFrom.
  SearchingInfo to;
  to.CopyFrom(from);
  EXPECT_TRUE(to.isSearching);
  EXPECT_EQ(to.searchQuality, std::vector<int32_t>{3});
  EXPECT_EQ(to.postTimeType, 2);
  EXPECT_EQ(to.leaveShowTime, 1234);
  EXPECT_TRUE(to.isShowID);
}

// ---- the marriage stage window ----

class DescendantMarriage : public DescendantsTest {
 protected:
  void SetUp() override {
    testStage = false;
    DescendantsTest::SetUp();
  }
  // The descendant window on the descendant, its marriage stage window opened by the summary
  // view's button.
  MW* OpenOn(const char* id) {
    // Opens the window first and then clicks the descendant. The marriage stage window is there
    // after that click, but its own view opens only with the summary view's button.
    W* w = Open();
    if (!w) return nullptr;
    auto d = Stored(id);
    w->OnDescendantClick(d);
    MW* m = nullptr;
    // Looks the window up again on each call and sets m as a side effect, so m is usable once the
    // wait has succeeded.
    auto found = [&] {
      auto it = w->windowsItem.find(descendant::kMarrageWindow);
      plat::SceneObject* o = it == w->windowsItem.end() ? nullptr : it->second.get();
      m = o ? o->GetComponent<MW>() : nullptr;
      return m && m->descendant == d && Settled();
    };
    EXPECT_TRUE(Wall(found)) << id;
    // The wait above is an EXPECT and does not stop the helper, so a window that never came has to
    // be caught before m is used.
    if (!m) return nullptr;
    Tap("stagePanel/summary/ViewBtn");
    EXPECT_TRUE(Wall([&] { return m->windowNeedShow && m->objs[0]->activeSelf(); }));
    // Recorders in place of the dialogs. Alerts keep their sure and close actions, which the tests
    // can run themselves.
    SysDelegate::showWarning = [this](const std::string& t, const std::string& c, const std::string& b,
                                      SysDelegate::Action, bool) { warnings.push_back(t + "/" + c + "/" + b); };
    SysDelegate::showAlertView = [this](const std::string& t, const std::string& c, const std::string& cancel,
                                        SysDelegate::Action, const std::string& sure, SysDelegate::Action onSure, bool,
                                        bool, bool, SysDelegate::Action onClose) {
      alerts.push_back(t + "/" + c + "/" + cancel + "/" + sure);
      alertSure = onSure;
      alertClose = onClose;
    };
    return m;
  }
  void ClickObject(plat::SceneObject* o) {
    ASSERT_NE(o, nullptr);
    Step(4);
    const std::string path = PathOf(o);
    // Clicks at a point on the screen rather than by path, so the object has to be visible and
    // uncovered there. The object that took the click is compared with the wanted one, and the
    // message names both.
    const auto at = ui->ScreenCentreOf(o);
    ASSERT_TRUE(at.has_value()) << path;
    plat::SceneObject* got = ui->ClickAt(*at);
    ASSERT_EQ(got, o) << path << " got " << (got ? PathOf(got) : std::string("none")) << " at " << at->x << "," << at->y;
    Step(2);
  }
  // Gives the cells' own indexes where the tick is on. Cells that are gone or have no tick object
  // are skipped.
  static std::vector<int32_t> Marked(const std::vector<plat::LiveRef<DescendantSelectItem>>& cells) {
    std::vector<int32_t> out;
    for (const auto& c : cells)
      if (c.get() && c->gou.get() && c->gou->activeSelf()) out.push_back(c->index);
    return out;
  }
  // The same for the lock sign, which marks the qualities out of the descendant's reach.
  static std::vector<int32_t> Locked(const std::vector<plat::LiveRef<DescendantSelectItem>>& cells) {
    std::vector<int32_t> out;
    for (const auto& c : cells)
      if (c.get() && c->lock.get() && c->lock->activeSelf()) out.push_back(c->index);
    return out;
  }
  // The type of the last marriage sent, which decides what the server charges (-1: none sent).
  int32_t LastMarriageType() {
    // Decodes the request as it was sent, so the check covers what the server received and not
    // what the window holds.
    const auto sent = game.CommandsNamed("GetMarriage");
    auto req = sent.empty() ? nullptr : plat::proto::Decode<MarriageReq>(sent.back().plaintext);
    return req ? req->marriageType : -1;
  }
  // A null list and a list without data both give an empty result, so a test that needs the list
  // itself must check it separately.
  static std::vector<std::string> Ids(MarriageSearchList* l) {
    std::vector<std::string> ids;
    if (l && l->NimblyData())
      for (const auto& d : *l->NimblyData()) ids.push_back(d->id);
    return ids;
  }
  // Finds the row by the value it is bound to, not by its position, and returns null when no row
  // shows this id.
  MarriageSearchItem* RowOf(MarriageSearchList* l, const std::string& id) {
    if (!l) return nullptr;
    for (plat::SceneObject* o : l->NimblyItems())
      if (auto* row = o ? o->GetComponent<MarriageSearchItem>() : nullptr; row && row->NimblyValue() && row->NimblyValue()->id == id)
        return row;
    return nullptr;
  }
  // Page 0 is the search, 1 the posting and 2 the search by id.
  void Page(MW* m, int32_t page) {
    m->pages->Check(page, false);
    Step(2);
  }
  // Label 0 is the posting price, 2 the price of the candidate chosen in the search and 3 that of
  // the one found by id.
  std::string Price(MW* m, size_t label) { return Text(m->uilabels[label].get()); }

  std::vector<std::string> warnings, alerts;
  SysDelegate::Action alertSure, alertClose;
};

TEST_F(DescendantMarriage, SearchRefusalsAndAMarriageThroughTheSuccessSceneToTheMarriedStage) {
  MW* m = OpenOn(DescendantContent::kUnposted);
  ASSERT_NE(m, nullptr);
  W* w = Window();
  // quality 2 with searchFloat 1: 1 to 3 chosen, 0 locked
  EXPECT_EQ(m->curIndex, 0);
  EXPECT_EQ(Marked(m->selectQualityItem), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(Locked(m->selectQualityItem), std::vector<int32_t>{0});
  ClickObject(m->selectQualityItem[0]->sceneObject());
  EXPECT_EQ(Marked(m->selectQualityItem), (std::vector<int32_t>{1, 2, 3})) << "a locked cell takes no click";
  // A click takes quality 2 out of the choice and the next one puts it back, so the search below
  // goes out with 1, 2 and 3.
  ClickObject(m->selectQualityItem[2]->sceneObject());
  EXPECT_EQ(Marked(m->selectQualityItem), (std::vector<int32_t>{1, 3}));
  ClickObject(m->selectQualityItem[2]->sceneObject());

  m->OnSearchInfoClick();
  // Waits for the ids and for the window to settle, because the row objects are needed right after
  // this.
  ASSERT_TRUE(Wall([&] { return Ids(m->searchList.get()).size() == 4u && Settled(); }));
  EXPECT_EQ(Ids(m->searchList.get()), (std::vector<std::string>{DescendantContent::kCandidate1, DescendantContent::kCandidate2,
                                                                 DescendantContent::kCandidate3, DescendantContent::kSameOwner}));
  // the rows: 59 s shows 0 minutes, 25 h 60; no accepted quality reads as quality 3
  auto* first = RowOf(m->searchList.get(), DescendantContent::kCandidate1);
  auto* second = RowOf(m->searchList.get(), DescendantContent::kCandidate2);
  auto* third = RowOf(m->searchList.get(), DescendantContent::kCandidate3);
  ASSERT_TRUE(first && second && third);
  EXPECT_EQ(Text(first->timeLabel.get()), StringFormatArgs(L("Descendant_SearchTime"), 0));
  EXPECT_EQ(Text(second->timeLabel.get()), StringFormatArgs(L("Descendant_SearchTime"), 60));
  EXPECT_EQ(Text(first->conditionLabel.get()),
            StringFormatArgs(L("Descendant_SearchInfoQualityLimit"), L("Descendant_Quality1")));
  EXPECT_EQ(Text(third->conditionLabel.get()),
            StringFormatArgs(L("Descendant_SearchInfoQualityLimit"), L("Descendant_Quality3")));
  EXPECT_EQ(Text(first->ownerLabel.get()), "Player A");

  // refusals in order: none chosen, same sex, same owner
  m->OnMarrageBtnClick();
  EXPECT_EQ(Toast(), L("Descendant_SelectSearchItem"));
  struct Refused {
    const char* id;
  } refused[] = {{DescendantContent::kCandidate1}, {DescendantContent::kSameOwner}};
  for (const auto& r : refused) {
    // Both candidates are refused with the same text. Without clearing it, the second check would
    // pass on the toast left by the first.
    ClearToast();
    ClickObject(RowOf(m->searchList.get(), r.id)->onDetailNimblyClick->sceneObject());
    // Makes sure the click really chose this candidate; otherwise the refusal could belong to
    // another one.
    ASSERT_EQ(m->OnMarriageItem ? m->OnMarriageItem->id : "", r.id);
    m->OnMarrageBtnClick();
    EXPECT_EQ(Toast(), L("Descendant_MarriageStatus4")) << r.id;
  }
  // None of the three refusals reached the server.
  EXPECT_EQ(Sent("GetMarriage"), 0u);

  // the candidate of the other sex and owner: its price, the marriage, the scene and the alert
  ClickObject(RowOf(m->searchList.get(), DescendantContent::kCandidate3)->onDetailNimblyClick->sceneObject());
  EXPECT_EQ(Price(m, 2), "130");
  // Taken before the marriage, because the success scene shows the gain as the difference between
  // the two values.
  const int64_t before = Holder()->NimblyTopFight();
  m->OnMarrageBtnClick();
  ASSERT_TRUE(Wall([&] { return Sent("GetMarriage") == 1u && m->objs[17]->activeSelf(); }));
  EXPECT_EQ(LastMarriageType(), 0) << "a candidate of the search";
  // The reply clears the candidates and with them the choice, so the price falls back to 0.
  EXPECT_TRUE(Ids(m->searchList.get()).empty()) << "the candidates are cleared on the reply";
  EXPECT_EQ(Price(m, 2), "0");
  const int64_t after = Holder()->NimblyTopFight();
  EXPECT_GT(after, before) << "the strongest general's record came back stronger";
  EXPECT_EQ(Text(m->uilabels[5].get()), "+" + std::to_string(after - before));
  const std::string title = StringFormatArgs(L("Descendant_MarrySuccess"), "Xiao Lan", DescendantContent::kCandidate3);
  ASSERT_TRUE(Wall([&] { return Text(m->uilabels[4].get()) == title; })) << Text(m->uilabels[4].get());
  // The alert follows the success scene, which must have closed by then. It has no cancel button,
  // so its empty text leaves two slashes in a row in the recorded line.
  ASSERT_TRUE(Wall([&] { return !alerts.empty(); }));
  EXPECT_FALSE(m->objs[17]->activeSelf());
  EXPECT_EQ(alerts.back(), L("Descendant_congratulation") + "/" +
                               StringFormatArgs(L("Descendant_MarriageSuccess"), DescendantContent::kCandidate3) + "//" +
                               L("sure"));
  // Pressing sure moves the descendant window on to the married stage, and the stored record must
  // say the same.
  alertSure();
  ASSERT_TRUE(Wall([&] { return w->currentWindow == descendant::kMarriedWindow && Settled(); }));
  EXPECT_EQ(w->pageIndex, 2);
  EXPECT_TRUE(descendant::IsMarried(*Stored(DescendantContent::kUnposted)));
}

TEST_F(DescendantMarriage, APostedDescendantIsFixedAndRefusedButMayWithdraw) {
  MW* m = OpenOn(DescendantContent::kPosted);
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(Marked(m->selectQualityItem).empty()) << "the posting's own qualities (none)";
  EXPECT_TRUE(Locked(m->selectQualityItem).empty());
  // While posted, a click on a quality changes nothing, although no cell is locked.
  ClickObject(m->selectQualityItem[2]->sceneObject());
  EXPECT_TRUE(Marked(m->selectQualityItem).empty()) << "nothing toggles";
  // The three actions give the same refusal, so the toast is cleared before each of them to prove
  // that it is its own.
  for (auto action : {&MW::OnSearchInfoClick, &MW::OnMarrageBtnClick, &MW::OnClickItemToMarrage}) {
    ClearToast();
    (m->*action)();
    EXPECT_EQ(Toast(), L("Descendant_posting"));
  }
  Page(m, 1);
  // Object 15 is the form for a new posting and 16 the view of a running one; a posted descendant
  // gets the second.
  EXPECT_FALSE(m->objs[15]->activeSelf());
  EXPECT_TRUE(m->objs[16]->activeSelf());
  // Withdrawing is the action still open to a posted descendant. Its status 0 means success, and
  // the stored record must lose its posting.
  m->OnRevokePostInfoClick();
  ASSERT_TRUE(Wall([&] { return Toast() == L("Descendant_revokePostInfo0"); }));
  EXPECT_FALSE(descendant::IsPostInfo(*Stored(DescendantContent::kPosted)));
}

TEST_F(DescendantMarriage, ThePostingPriceFollowsTimeAndIdOptionsNotQualitiesAndPublishingPosts) {
  MW* m = OpenOn(DescendantContent::kUnposted);
  ASSERT_NE(m, nullptr);
  Page(m, 1);
  EXPECT_TRUE(m->objs[15]->activeSelf());
  EXPECT_EQ(Text(m->uilabels[1].get()), StringFormatArgs(L("Descendant_ChildID"), DescendantContent::kUnposted));
  EXPECT_EQ(Price(m, 0), "70");
  // The price is followed step by step: the second time option raises it from 70 to 90, and the
  // second id option adds 30 more, giving 120.
  ClickObject(m->postTimeItem[1]->sceneObject());
  EXPECT_EQ(Price(m, 0), "90");
  ClickObject(m->postShowIdItem[1]->sceneObject());
  EXPECT_EQ(Price(m, 0), "120");
  // This click takes quality 3 out of the preset 1 to 3 and must leave the price at 120.
  ClickObject(m->postQualityItem[3]->sceneObject());
  EXPECT_EQ(Marked(m->postQualityItem), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(Price(m, 0), "120") << "the qualities leave the price";
  // Cleared so that the count below belongs to the next click alone: the last time option has no
  // posting row, which costs one log line and drops the price to 0.
  Logs().Clear();
  ClickObject(m->postTimeItem[3]->sceneObject());
  EXPECT_EQ(Price(m, 0), "0");
  EXPECT_EQ(Logs().Count(kPostMissing), 1u);
  // Back to an option that has a price; this time type is the one the posting must carry at the
  // end.
  ClickObject(m->postTimeItem[2]->sceneObject());

  // the copied id, through the host
  host->ClearCalls();
  m->OnCopyIDClick();
  std::vector<std::string> copied;
  for (const auto& c : host->calls())
    if (c.method == "CopyTextToClipboard" && !c.args.empty()) copied.push_back(c.args[0].AsText());
  EXPECT_EQ(copied, std::vector<std::string>{StringFormatArgs(L("Descendant_copyID2"), "Fine", DescendantContent::kUnposted)});

  // no accepted quality refuses; then the posting goes out as chosen
  m->postQualityID.clear();
  m->OnPostMarrigeInfoClick();
  EXPECT_EQ(Toast(), L("Descendant_CheckPostQulity"));
  m->PostSelectClick(2);
  m->OnPostMarrigeInfoClick();
  ASSERT_TRUE(Wall([&] { return descendant::IsPostInfo(*Stored(DescendantContent::kUnposted)) && Settled(); }));
  // A reference into the stored record, so the checks read what the client now holds and not the
  // window's own choice.
  const SearchingInfo& posting = *Stored(DescendantContent::kUnposted)->searchingInfo;
  EXPECT_EQ(posting.searchQuality, std::vector<int32_t>{2});
  EXPECT_EQ(posting.postTimeType, 2);
  EXPECT_TRUE(posting.isShowID);
  ASSERT_TRUE(Wall([&] { return m->objs[16]->activeSelf(); })) << "shown again, now posted";
}

TEST_F(DescendantMarriage, FindByIdKeepsItsCandidateAcrossPagesAndPageZeroStartsAfresh) {
  MW* m = OpenOn(DescendantContent::kUnposted);
  ASSERT_NE(m, nullptr);
  // a search with nothing found
  game.Replace("SearchMarriageObject", [](const sample::GameServer::Command&) {
    return sample::GameServer::Answer::Ok(SearchPartnerResp{});
  });
  m->OnSearchInfoClick();
  ASSERT_TRUE(Wall([&] { return Toast() == L("Descendant_SearchQualityStatus1"); }));

  Page(m, 2);
  // With an empty input the window warns and sends no request.
  m->OnInputToFindList();
  EXPECT_EQ(warnings, std::vector<std::string>{L("tip") + "/" + L("Descendant_inputFindID") + "/" + L("sure")});
  EXPECT_EQ(Sent("SearchSpecificObject"), 0u);
  // An unknown id gets past the check for empty input, so this refusal is a different one: a toast
  // instead of a warning.
  m->idInput->SetValue("no-such-id");
  m->OnInputToFindList();
  ASSERT_TRUE(Wall([&] { return Toast() == L("Descendant_inputFindIDNUll"); }));
  // another player's name is shown as text, never as markup
  m->idInput->SetValue(DescendantContent::kCandidate0);
  m->OnInputToFindList();
  ASSERT_TRUE(Wall([&] { return Ids(m->findList.get()).size() == 1u && Settled(); }));
  EXPECT_EQ(Text(RowOf(m->findList.get(), DescendantContent::kCandidate0)->ownerLabel.get()), EscapeMarkup("Player [D]"));
  // Proves that escaping changes this name at all; otherwise the line above could not tell escaped
  // text from raw text.
  EXPECT_NE(EscapeMarkup("Player [D]"), "Player [D]");
  m->idInput->SetValue(DescendantContent::kCandidate3);
  m->OnInputToFindList();
  // The new result must replace the earlier candidate, so the list is compared as a whole.
  ASSERT_TRUE(Wall([&] { return Ids(m->findList.get()) == std::vector<std::string>{DescendantContent::kCandidate3} && Settled(); }));
  ClickObject(RowOf(m->findList.get(), DescendantContent::kCandidate3)->onDetailNimblyClick->sceneObject());
  EXPECT_EQ(Price(m, 3), "230");

  // Going to the search page and back must keep the found candidate chosen, together with its
  // price.
  Page(m, 0);
  Page(m, 2);
  ASSERT_NE(m->OnFindMarriageItem, nullptr);
  EXPECT_EQ(m->OnFindMarriageItem->id, DescendantContent::kCandidate3);
  EXPECT_EQ(Price(m, 3), "230");
  // a refused marriage still clears the page's candidates
  game.Replace("GetMarriage", [](const sample::GameServer::Command&) {
    MarriageResp r;
    r.status = 5;
    return sample::GameServer::Answer::Ok(r);
  });
  m->OnClickItemToMarrage();
  ASSERT_TRUE(Wall([&] { return Toast() == L("Descendant_MarriageStatus5"); }));
  // The type tells the server where the candidate came from: 2 for one found by id, 0 for one from
  // the search.
  EXPECT_EQ(LastMarriageType(), 2) << "a candidate found by id";
  // The choice, the list and the price are reset even though the marriage failed, while the
  // descendant stays unmarried.
  EXPECT_EQ(m->OnFindMarriageItem, nullptr);
  EXPECT_TRUE(Ids(m->findList.get()).empty());
  EXPECT_EQ(Price(m, 3), "0");
  EXPECT_FALSE(descendant::IsMarried(*Stored(DescendantContent::kUnposted)));
}

// ---- the married stage window ----

class DescendantMarried : public DescendantMarriage {};

TEST_F(DescendantMarried, ThePartnersPicturesAndAMissingRowLeavesThemEmpty) {
  W* w = Open();
  ASSERT_NE(w, nullptr);
  auto married = Stored(DescendantContent::kMarried2);
  // The texture is the last part of the key. It has to be changed before the click, because the
  // pictures are looked up when the window is bound to the descendant.
  married->partner->stageInfo->texture = 9;  // "4_2_9": no image row
  Logs().Clear();
  w->OnDescendantClick(married);
  DescendantMarriedUIManager* p = nullptr;
  ASSERT_TRUE(Wall([&] {
    auto it = w->windowsItem.find(descendant::kMarriedWindow);
    plat::SceneObject* o = it == w->windowsItem.end() ? nullptr : it->second.get();
    p = o ? o->GetComponent<DescendantMarriedUIManager>() : nullptr;
    return p && p->descendant == married && Settled();
  }));
  EXPECT_EQ(p->OnCloseViewAction, nullptr);
  EXPECT_EQ(p->partnerHead->textureName(), "");
  EXPECT_EQ(p->partnerBody->textureName(), "");
  // Head and body both stay empty, yet the missing key is logged once.
  EXPECT_EQ(Logs().Count("descendant_stage 表不存在key：4_2_9"), 1u);
  // with the row: the partner's pictures
  married->partner->stageInfo->texture = 1;
  // Binds the open window again, now with a texture that has a row, so the empty pictures above
  // came from the missing row and not from the window.
  p->BindValue();
  EXPECT_NE(p->partnerHead->textureName(), "");
}

}  // namespace
