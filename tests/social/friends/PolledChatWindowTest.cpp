// The polled chat window on the real start-up, opened over the main window as its chat button does:
// the polls of the general page and of a private conversation, speaking with a small trumpet, the
// rows' colours and the sender popup, and a failed poll followed by the next one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DailyMailContent.h"
#include "FriendsFixture.h"
#include "core/BoxedAction.h"
#include "core/Format.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/InputField.h"
#include "records/Bag.h"
#include "records/Chat.h"
#include "records/ChatMail.h"
#include "records/WelfareRequests.h"
#include "social/chat/chatNimblyUIManager.h"
#include "ui/NimblyAlertView.h"
#include "ui/UIPageTable.h"

namespace {

using friends_test::FriendsTest;

// Fixture for the tests below. A test may set `trumpets` or replace a command on `game` first,
// then opens the window with OpenPaged or OpenChat, which start the client themselves, and reads
// the window's state and the decoded requests.
class PolledChatWindow : public FriendsTest {
 protected:
  void SetUp() override {
    FriendsTest::SetUp();
    if (HasFatalFailure()) return;
    daily.Register(game);  // "syncChatInfo", "doChat", "SysSingleChat", "DoSingleChat"
  }
  // Writes the count straight into the holder's bag, so it needs the holder that Start brings up.
  // OpenChat therefore calls it after Start and before the window is shown.
  void Trumpets(int count) {
    auto i = std::make_shared<NimblyPackageItemInfo>();
    i->itemId = chatNimblyUIManager::KEY_XIAOLABA;
    i->count = count;
    Holder()->NimblyUpdatePackageItem(i);
  }
  // Opens the window over the main window with the given parameters; waits for its first poll.
  chatNimblyUIManager* OpenChat(plat::ValueArray pars, const char* firstPoll = "syncChatInfo") {
    if (!Start()) return nullptr;
    if (trumpets >= 0) Trumpets(trumpets);
    Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), chatNimblyUIManager::kWindowName, std::move(pars), false, nullptr);
    // Settled can already hold before the window has polled, so the wait also asks for the window
    // to be current and for the first poll to have been sent.
    if (!Wall([&] { return Current() == chatNimblyUIManager::kWindowName && Sent(firstPoll) >= 1 && Settled(); }))
      return nullptr;
    Calm();
    return Window<chatNimblyUIManager>();
  }
  chatNimblyUIManager* OpenPaged() { return OpenChat({BoxedAction::Make([this] { ++refreshes; }), plat::Value()}); }
  // Reads the grid of the page in view, so the result changes with the page. Inactive children are
  // left out and the rest come in the grid's child order; no grid gives an empty list.
  std::vector<NimblyChatRowProp*> Rows(chatNimblyUIManager* w) const {
    std::vector<NimblyChatRowProp*> out;
    if (plat::ui::Grid* g = w->NimblycurrentGrid())
      for (plat::SceneObject* o : g->sceneObject()->children())
        if (auto* r = o->activeSelf() ? o->GetComponent<NimblyChatRowProp>() : nullptr) out.push_back(r);
    return out;
  }
  // Static, so that the captureless command handlers below can call it. The id "f" gives the
  // nickname "Nick f", which the row's text then starts with.
  static std::shared_ptr<NimblyChatDetail> Line(const std::string& id, const std::string& text, bool mine, bool isFriend) {
    auto d = std::make_shared<NimblyChatDetail>();
    d->senderId = id;
    d->sender = "Nick " + id;
    d->context = text;
    d->isMy = mine;
    d->isFriend = isFriend;
    return d;
  }
  void Speak(const std::string& text) {
    Window<chatNimblyUIManager>()->input.get()->SetValue(text);
    Click("Speak");
  }

  sample::DailyMailContent daily;
  int refreshes = 0;
  int trumpets = -1;  // the small trumpets in the bag when the window opens (-1: as the sample has it)
};

// Follows the time text through the exchange: "-1" goes out first, the reply gives "10:00", the
// second poll sends and keeps that, and the speak reply moves it to "10:01".
TEST_F(PolledChatWindow, TheFirstPollSendsMinusOneAnEmptyReplyKeepsTheTimeAndASpeakReplyReplacesIt) {
  trumpets = 2;
  chatNimblyUIManager* w = OpenPaged();
  ASSERT_NE(w, nullptr);
  auto polls = Requests<NimblySysChatReq>("syncChatInfo");
  ASSERT_TRUE(polls[0]);
  EXPECT_EQ(polls[0]->time, "-1");
  EXPECT_EQ(polls[0]->chatType, 1);
  ASSERT_TRUE(Wall([&] { return Rows(w).size() == 1; }));
  EXPECT_EQ(w->time, "10:00");
  // 20 s later the next poll: nothing new, the time text stays
  ASSERT_TRUE(Wall([&] { return Sent("syncChatInfo") >= 2 && !w->isInSyncChat; }));
  polls = Requests<NimblySysChatReq>("syncChatInfo");
  EXPECT_EQ(polls[1]->time, "10:00");
  EXPECT_EQ(w->time, "10:00");
  EXPECT_EQ(Rows(w).size(), 1u);
  // a speak reply always replaces the time text and sets the trumpet count
  Speak("hello all");
  ASSERT_TRUE(Wall([&] { return Rows(w).size() == 2; }));
  auto said = Requests<NimblyDoChatReq>("doChat");
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0]->time, "10:00");
  EXPECT_EQ(said[0]->content, "hello all");
  EXPECT_EQ(said[0]->chatType, 1);
  EXPECT_EQ(w->time, "10:01");
  EXPECT_EQ(w->ITEM_XIAOLABA->count, sample::DailyMailContent::kTrumpetsAfterSpeaking);
  EXPECT_EQ(w->input.get()->value(), "");
}

TEST_F(PolledChatWindow, SpeakingNeedsATrumpetAndSendsNothingFromTheBlockPage) {
  chatNimblyUIManager* w = OpenPaged();  // no trumpet in the bag
  ASSERT_NE(w, nullptr);
  Speak("hello");
  ASSERT_TRUE(Wall([] { return NimblyAlertView::instance() && NimblyAlertView::instance()->NimblyOpened(); }));
  NimblyAlertView::instance()->OnCancelNimblyClick(nullptr);
  Calm();
  EXPECT_EQ(Sent("doChat"), 0u);
  // with one, but on the block page: nothing either, and polling pauses there
  w->ITEM_XIAOLABA = std::make_shared<NimblyPackageItemInfo>();
  // With a trumpet in hand, a missing one can no longer be the reason that nothing is sent.
  w->ITEM_XIAOLABA->count = 1;
  w->pageTable.get()->Check(3, true);
  Calm();
  EXPECT_EQ(w->current, 3);
  // Other tests wait for this flag to drop after a poll; on the block page it stays set even when
  // all is calm.
  EXPECT_TRUE(w->isInSyncChat);
  Speak("hello");
  Calm();
  EXPECT_EQ(Sent("doChat"), 0u);
}

TEST_F(PolledChatWindow, APrivateConversationSyncsMinusOneThenOneAndSpeaksWithOne) {
  trumpets = 3;
  // The wait has to name "SysSingleChat": this window sends no "syncChatInfo", as the last line
  // checks, and the default would run into the time limit.
  chatNimblyUIManager* w = OpenChat({plat::Value(std::string("id-x")), plat::Value(std::string("Xena"))}, "SysSingleChat");
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->isSysChat);
  ASSERT_TRUE(Wall([&] { return Sent("SysSingleChat") >= 2 && !w->isInSyncChat; }));
  auto syncs = Requests<NimblySysSingleChatReq>("SysSingleChat");
  EXPECT_EQ(syncs[0]->time, -1);
  EXPECT_EQ(syncs[1]->time, 1);
  EXPECT_EQ(syncs[0]->friendId, "id-x");
  Speak("hi Xena");
  ASSERT_TRUE(Wall([&] { return Sent("DoSingleChat") == 1 && !Holder()->isRequiring; }));
  auto said = Requests<NimblySingleChatReq>("DoSingleChat");
  EXPECT_EQ(said[0]->time, 1);
  EXPECT_EQ(said[0]->friendId, "id-x");
  EXPECT_EQ(said[0]->content, "hi Xena");
  EXPECT_EQ(Sent("syncChatInfo") + Sent("doChat"), 0u);
}

TEST_F(PolledChatWindow, OwnLinesAreCyanWithoutActionAndAnothersLineOpensThePopup) {
  // The handler ignores the request's time, so each poll brings the same three lines again; the
  // wait below therefore asks for at least three rows, not exactly three.
  game.Replace("syncChatInfo", [](const sample::GameServer::Command&) {
    NimblyChatInfo r;
    r.detailList = {Line("me", "mine", true, false), Line("f", "a friend's", false, true),
                    Line("s", "a stranger's", false, false)};
    r.time = "11:00";
    return sample::GameServer::Answer::Ok(r);
  });
  chatNimblyUIManager* w = OpenPaged();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(Wall([&] { return Rows(w).size() >= 3; }));
  auto rows = Rows(w);
  EXPECT_EQ(rows[0]->content.get()->color, NimblyChatRowProp::color_Mine);
  EXPECT_EQ(rows[1]->content.get()->color, NimblyChatRowProp::color_Native);
  EXPECT_EQ(rows[1]->content.get()->text(), "Nick f:a friend's");
  EXPECT_FALSE(static_cast<bool>(rows[0]->onHeadNimblyClick));
  // A missing button, a button without a box collider and a disabled collider all read as false.
  auto collider = [](const plat::LiveRef<plat::SceneObject>& b) {
    auto* c = b.get() ? b.get()->GetComponent<plat::BoxCollider>() : nullptr;
    return c && c->enabled();
  };
  const struct {
    size_t row;
    bool addFriend;
  } cases[] = {{1, false}, {2, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    rows[c.row]->onClickWrapper.get()->onClick(rows[c.row]->sceneObject());
    EXPECT_TRUE(w->addWindow.get()->activeSelf());
    EXPECT_EQ(w->selectDetail, rows[c.row]->chatDetail);
    EXPECT_EQ(collider(w->addFriendBtn), c.addFriend);
    Click("CloseBack");
    EXPECT_FALSE(w->addWindow.get()->activeSelf());
  }
  // blocking the stranger frees that sender's rows
  rows[2]->onClickWrapper.get()->onClick(rows[2]->sceneObject());
  Click("popup/Block");
  ASSERT_TRUE(Wall([&] { return !w->addWindow.get()->activeSelf(); }));
  // The rows are read afresh on each try, since blocking takes rows out of the grid.
  ASSERT_TRUE(Wall([&] {
    for (auto* r : Rows(w))
      if (r->NimblySenderId() == "s") return false;
    return true;
  }));
  EXPECT_EQ(w->selectDetail, nullptr);
}

TEST_F(PolledChatWindow, ASilenceToastOnlyAboveZeroHours) {
  trumpets = 5;
  int hours = 0;
  // The handler holds a reference to `hours` and reads it when it answers, so each round changes
  // the reply without a new handler.
  game.Replace("doChat", [&hours](const sample::GameServer::Command&) {
    NimblyChatInfo r;
    r.time = "12:00";
    r.silenced = true;
    r.silenceHour = hours;
    r.num_xiaolaba = 5;  // trumpets left for the next line
    return sample::GameServer::Answer::Ok(r);
  });
  chatNimblyUIManager* w = OpenPaged();
  ASSERT_NE(w, nullptr);
  for (int h : {0, 3}) {
    SCOPED_TRACE(h);
    hours = h;
    ClearToast();
    const size_t before = Sent("doChat");
    Speak("quiet");
    // The sent count shows only that the request went out; the time text shows that its reply has
    // been applied.
    ASSERT_TRUE(Wall([&] { return Sent("doChat") > before && !Holder()->isRequiring && w->time == "12:00"; }));
    Calm();
    EXPECT_EQ(Toast(), h > 0 ? StringFormatArgs(Localised("chatsilencedhour"), h) : std::string());
    // Puts a different text in place, so the next round's wait cannot be met by the "12:00" of
    // this one.
    w->time = "-";
  }
}

TEST_F(PolledChatWindow, AFailedPollIsFollowedByTheNextOne) {
  chatNimblyUIManager* w = OpenPaged();
  ASSERT_NE(w, nullptr);
  // Lets the first poll finish, so the fault meets a later one.
  ASSERT_TRUE(Wall([&] { return !w->isInSyncChat; }));
  // One answer fails with code 1001; the fault is then used up.
  game.InjectFault("syncChatInfo", sample::PostFault::Code(1001).Times(1));
  const size_t before = Sent("syncChatInfo");
  // the failed poll: the queue's warning, confirmed as a player would
  ASSERT_TRUE(Wall([&] {
    // The frame on which the alert opens is not known, so the wait itself looks for it and
    // confirms it.
    if (NimblyAlertView* a = NimblyAlertView::instance(); a && a->NimblyOpened()) a->OnSureNimblyClick(nullptr);
    return Sent("syncChatInfo") > before && !w->isInSyncChat;
  }));
  ASSERT_TRUE(Wall([&] {
    if (NimblyAlertView* a = NimblyAlertView::instance(); a && a->NimblyOpened()) a->OnSureNimblyClick(nullptr);
    // With one poll sent before the fault, the failed one makes two and this waits for a third.
    return Sent("syncChatInfo") > before + 1;
  }));
}

TEST_F(PolledChatWindow, RowsOfABlockedSenderStayGoneAfterUnblocking) {
  // Lines come only in answer to "-1", the first poll. Later replies carry none, so a row that
  // came back after unblocking could not have come from the server.
  game.Replace("syncChatInfo", [](const sample::GameServer::Command& cmd) {
    NimblyChatInfo r;
    if (auto req = cmd.Decode<NimblySysChatReq>(); req && req->time == "-1")
      r.detailList = {Line("s", "one", false, false), Line("s", "two", false, false), Line("t", "three", false, false)};
    r.time = "11:00";
    return sample::GameServer::Answer::Ok(r);
  });
  chatNimblyUIManager* w = OpenPaged();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(Wall([&] { return Rows(w).size() == 3; }));
  // Acting on one of the two rows of "s" must clear both, which takes the count from 3 to 1.
  Rows(w)[0]->onClickWrapper.get()->onClick(Rows(w)[0]->sceneObject());
  Click("popup/Block");
  ASSERT_TRUE(Wall([&] { return Rows(w).size() == 1; }));
  EXPECT_EQ(Rows(w)[0]->NimblySenderId(), "t");
  auto blocked = Requests<NimblyBlockPlayerReq>("BlockPlayer");
  ASSERT_FALSE(blocked.empty());
  EXPECT_EQ(blocked.back()->playerId, "s");
  EXPECT_EQ(blocked.back()->serverId, "");
  // unblocking on the block page: the list loses the player, the removed rows do not come back
  std::shared_ptr<NimblyNewBlockPlayer> s;
  for (const auto& b : w->blockedPlayers)
    if (b->playerID == "s") s = b;
  ASSERT_NE(s, nullptr);
  w->pageTable.get()->Check(3, true);
  w->UnBlockPlayer(s);
  ASSERT_TRUE(Wall([&] {
    for (const auto& b : w->blockedPlayers)
      if (b->playerID == "s") return false;
    return !Holder()->isRequiring;
  }));
  // Rows reads the current page's grid, so the general page must be back before the count.
  w->pageTable.get()->Check(1, true);
  Calm();
  EXPECT_EQ(Rows(w).size(), 1u);
}

}  // namespace
