// The applications and add-friend windows on the real start-up, each opened in the main window's
// place: rows go on any reply to the command about them, the all-buttons empty the list, the
// search replaces the proposals and a refresh brings them back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FriendsFixture.h"
#include "core/Format.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/InputField.h"
#include "records/Chat.h"
#include "social/friends/addfriendNimblyUIManager.h"
#include "social/friends/applyfriendNimblyUIManager.h"

namespace {

using friends_test::FriendsTest;
using Strings = std::vector<std::string>;

// Keeps order and duplicates, since tests compare whole lists. A list that is still null reads the
// same as an empty one, so callers wait for the first reply before relying on the result.
Strings Ids(const std::shared_ptr<std::vector<NimblyPlayerRecordPtr>>& list) {
  Strings out;
  if (list)
    for (const auto& p : *list) out.push_back(p->playerId);
  return out;
}

// Each test opens the window afresh and then works on the records the window itself holds, so
// later expectations depend on which earlier replies have already removed rows.
class ApplyFriendWindow : public FriendsTest {
 protected:
  // Null covers a failed start, a window that did not open and a first list that never came, so
  // every caller asserts on the result. Waiting for applyFriends to be set means the list can be
  // dereferenced without a check afterwards.
  applyfriendNimblyUIManager* OpenApplies() {
    if (!Start()) return nullptr;
    auto* w = Open<applyfriendNimblyUIManager>(applyfriendNimblyUIManager::kWindowName);
    if (!w || !Wall([w] { return w->applyFriends != nullptr; })) return nullptr;
    Calm();
    return w;
  }
  // The index goes into the current list and must be below its size. Replies shorten the list, so
  // the same index can mean another player later: row 1 is id-appl-b at first and the record with
  // the empty id once both id-appl-a rows are gone.
  plat::SceneObject* Row(applyfriendNimblyUIManager* w, size_t i) const {
    return w->list.get()->NimblyFindObjOfVal((*w->applyFriends)[i]);
  }
  bool Idle(const std::string& command, size_t n) {
    return Wall([&] { return Sent(command) >= n && !Holder()->isRequiring && Settled(); });
  }
  void EmptiedBy(const char* button, const char* command);
  // Reads the collider, the part that takes clicks. A button or collider that is missing counts as
  // disabled.
  bool Enabled(const plat::LiveRef<plat::SceneObject>& button) const {
    auto* c = button.get() ? button.get()->GetComponent<plat::BoxCollider>() : nullptr;
    return c && c->enabled();
  }
};

class AddFriendWindow : public ApplyFriendWindow {
 protected:
  addfriendNimblyUIManager* OpenProposals() {
    if (!Start()) return nullptr;
    auto* w = Open<addfriendNimblyUIManager>(addfriendNimblyUIManager::kWindowName);
    if (!w || !Wall([w] { return w->addFriends != nullptr; })) return nullptr;
    Calm();
    return w;
  }
  // The field is emptied first so that the typed text is all it holds, also on a second search. A
  // failed assertion here leaves only this helper, not the calling test.
  void Search(const std::string& text) {
    Window<addfriendNimblyUIManager>()->searchInput.get()->SetValue("");
    ASSERT_TRUE(ui->Type("root/" + Current() + "/input", text));
    Click("Search");
  }
};

TEST_F(ApplyFriendWindow, OneApplicantListedTwiceGoesInOneReplyAndARowWithoutIdIsNotRefused) {
  applyfriendNimblyUIManager* w = OpenApplies();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(Ids(w->applyFriends), (Strings{"id-appl-a", "id-appl-b", "id-appl-a", ""}));
  EXPECT_TRUE(Enabled(w->agreeAllBtn));
  // accepting the first row removes both of that player's rows
  ClickIn(Row(w, 0), "Accept");
  // Four records less the two of id-appl-a leave two; a removal by row instead of by player would
  // leave three.
  ASSERT_TRUE(Wall([&] { return w->applyFriends->size() == 2; }));
  EXPECT_EQ(Ids(w->applyFriends), (Strings{"id-appl-b", ""}));
  // the record with an empty id sends no refusal (it would refuse everyone) and stays listed
  ClickIn(Row(w, 1), "Refuse");
  // The wait comes before the count, because a zero read right after the click could miss a
  // request still on its way.
  Calm();
  EXPECT_EQ(Sent("RefuseOnce"), 0u);
  EXPECT_EQ(Ids(w->applyFriends), (Strings{"id-appl-b", ""}));
  // a named applicant is refused by name
  ClickIn(Row(w, 0), "Refuse");
  ASSERT_TRUE(Wall([&] { return w->applyFriends->size() == 1; }));
  auto refused = Requests<NimblySingleReq>("RefuseOnce");
  ASSERT_EQ(refused.size(), 1u);
  ASSERT_TRUE(refused[0]);
  EXPECT_EQ(refused[0]->playerId, "id-appl-b");
  EXPECT_EQ(Sent("CheckApplies"), 1u);
  // a later activation does not fetch again
  Ctrl()->ShowWindow(nullptr, "ui_win_huodong", std::nullopt, false, nullptr);
  ASSERT_TRUE(Wall([&] { return Current() == "ui_win_huodong" && Settled(); }));
  Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
  ASSERT_TRUE(Wall([&] { return Current() == applyfriendNimblyUIManager::kWindowName && Settled(); }));
  Calm();
  EXPECT_EQ(Sent("CheckApplies"), 1u);
  EXPECT_EQ(Ids(w->applyFriends), (Strings{""}));
}

// An all-button empties the list on its reply; then both refuse with "NoFriendToApply".
void ApplyFriendWindow::EmptiedBy(const char* button, const char* command) {
  applyfriendNimblyUIManager* w = OpenApplies();
  ASSERT_NE(w, nullptr);
  Click(button);
  ASSERT_TRUE(Wall([&] { return w->applyFriends->empty(); }));
  EXPECT_EQ(Sent(command), 1u);
  EXPECT_FALSE(Enabled(w->agreeAllBtn));
  EXPECT_FALSE(Enabled(w->refuseAllBtn));
  EXPECT_FALSE(w->NimblyhasApplies());
  // The handlers are called directly because both buttons are disabled by now and a click would
  // not reach them.
  for (auto click : {&applyfriendNimblyUIManager::OnAgreeOnceNimblyClick, &applyfriendNimblyUIManager::OnRefuseOnceNimblyClick}) {
    ClearToast();
    (w->*click)(nullptr);
    EXPECT_EQ(Toast(), Localised("NoFriendToApply"));
  }
  Calm();
  // The one command is the button's own. Summing both names lets the same check serve either
  // button and shows that neither refused call sent anything.
  EXPECT_EQ(Sent("AgreeAll") + Sent("RefuseOnce"), 1u);
}

TEST_F(ApplyFriendWindow, AcceptAllEmptiesTheList) { EmptiedBy("AgreeOnce", "AgreeAll"); }

TEST_F(ApplyFriendWindow, RefuseAllEmptiesTheListNamingNobody) {
  EmptiedBy("RefuseOnce", "RefuseOnce");
  // One command serves both refusals: with an id it names a single applicant, and the empty string
  // asked for here stands for all of them.
  auto all = Requests<ServerAccept>("RefuseOnce");
  ASSERT_EQ(all.size(), 1u);
  ASSERT_TRUE(all[0]);
  EXPECT_EQ(all[0]->accStr, "");
}

TEST_F(ApplyFriendWindow, DetailsAreFetchedOncePerPlayer) {
  applyfriendNimblyUIManager* w = OpenApplies();
  ASSERT_NE(w, nullptr);
  // The first round fetches the details and the second must find them in the window's own store,
  // which is why the count below stays at one after two visits.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ClickIn(Row(w, 1), "Head");
    ASSERT_TRUE(Wall([&] { return Current() == "ui_win_playerdetail" && Settled(); }));
    EXPECT_FALSE(w->sceneObject()->activeSelf());
    Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
    ASSERT_TRUE(Wall([&] { return Current() == applyfriendNimblyUIManager::kWindowName && Settled(); }));
    Calm();
  }
  EXPECT_EQ(Sent("FriendDetail"), 1u);
  EXPECT_EQ(w->details.players.count("id-appl-b"), 1u);
}

TEST_F(AddFriendWindow, ASearchReplacesTheProposalsAndARefreshBringsThemBack) {
  addfriendNimblyUIManager* w = OpenProposals();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Ids(w->addFriends), sample::FriendsContent::Proposals(0));
  // an unknown id: the status's toast with the text, the proposals kept; the text goes unchanged
  ClearToast();
  Search(" 12 ");
  EXPECT_EQ(AwaitToast(), StringFormatArgs(Localised("FriendStatus_1"), " 12 "));
  auto sent = Requests<NimblySingleReq>("SearchFriend");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->playerId, " 12 ");
  EXPECT_EQ(Ids(w->addFriends), sample::FriendsContent::Proposals(0));
  // the known id: that player alone
  Search(sample::FriendsContent::kKnownId);
  ASSERT_TRUE(Wall([&] { return Ids(w->addFriends) == Strings{sample::FriendsContent::kKnownId}; }));
  // the refresh: the next proposals
  Click("Refresh");
  ASSERT_TRUE(Wall([&] { return Ids(w->addFriends) == sample::FriendsContent::Proposals(1); }));
  // One request came from opening the window and one from the click; the searches add none.
  EXPECT_EQ(Sent("RefreshFriend"), 2u);
  // an empty input asks nothing
  ClearToast();
  w->searchInput.get()->SetValue("");
  Click("Search");
  EXPECT_EQ(Toast(), Localised("NullSearchFriendInput"));
  Calm();
  EXPECT_EQ(Sent("SearchFriend"), 2u);
}

TEST_F(AddFriendWindow, ApplyingRemovesCandidatesAndAnEmptiedListStaysEmpty) {
  addfriendNimblyUIManager* w = OpenProposals();
  ASSERT_NE(w, nullptr);
  // Copied up front because the window's list shrinks: first[0] is applied to singly, and first[1]
  // is left for apply-all.
  const Strings first = sample::FriendsContent::Proposals(0);
  ClickIn(w->list.get()->NimblyFindObjOfVal(w->addFriends->front()), "Apply");
  ASSERT_TRUE(Wall([&] { return w->addFriends->size() == 1; }));
  EXPECT_EQ(Ids(w->addFriends), Strings{first[1]});
  auto one = Requests<NimblySingleReq>("SingleApply");
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0]->playerId, first[0]);
  // apply-all names every shown candidate, in order, and empties the list
  Click("ApplyOnce");
  ASSERT_TRUE(Wall([&] { return w->addFriends->empty(); }));
  auto all = Requests<NimblyMultApply>("MultApply");
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0]->targetIds, Strings{first[1]});
  // then nothing to apply to, and the next activation fetches nothing
  ClearToast();
  Click("ApplyOnce");
  EXPECT_EQ(Toast(), Localised("NoFriendToApply"));
  // Stands in for a new activation. The list is now empty but already fetched, and that must not
  // be taken for a list that never came.
  w->NimblyDoEnable();
  Calm();
  EXPECT_EQ(Sent("MultApply"), 1u);
  EXPECT_EQ(Sent("RefreshFriend"), 1u);
}

TEST_F(AddFriendWindow, ApplyAllBeforeTheFirstProposalsSendsNothing) {
  ASSERT_TRUE(Start());
  // The hold has to be in place before the window opens, or the proposals could arrive first.
  // OpenProposals is no use here, as it waits for that very reply.
  auto held = Hold("RefreshFriend");
  Ctrl()->TransTo(nullptr, addfriendNimblyUIManager::kWindowName, std::nullopt, true, nullptr);
  addfriendNimblyUIManager* w = nullptr;
  ASSERT_TRUE(FramesUntil([&] {
    w = Window<addfriendNimblyUIManager>();
    return w && Current() == addfriendNimblyUIManager::kWindowName;
  }));
  EXPECT_FALSE(w->canApply());
  ClearToast();
  w->OnApplyOnceNimblyClick(nullptr);
  EXPECT_EQ(Toast(), Localised("NoFriendToApply"));
  held->store(false);
  ASSERT_TRUE(Wall([&] { return w->canApply(); }));
  // Checked after the proposals have arrived, so the refused click was not kept back and sent
  // later.
  EXPECT_EQ(Sent("MultApply"), 0u);
}

}  // namespace
