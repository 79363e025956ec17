// The friend window on the real start-up: opened in the main window's place, its friend list from
// "CheckFriends", power claimed and given, friends deleted, the blocked page, and the private chat
// with one friend over the loopback chat bus.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <memory>
#include <string>
#include <vector>

#include "FriendsFixture.h"
#include "core/Format.h"
#include "net/VertxBehaviour.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "records/ArenaRequests.h"
#include "records/Chat.h"
#include "records/WelfareRequests.h"
#include "modes/arena/friendbattleNimblyUIManager.h"
#include "social/friends/applyfriendNimblyUIManager.h"
#include "social/friends/friendNimblyUIManager.h"
#include "ui/UIPageTable.h"

namespace {

using Client::Library::ChatManager;
using friends_test::FriendsTest;

class FriendWindow : public FriendsTest {
 protected:
  // The friend list the test gives "CheckFriends" (each of the two power flags' four combinations
  // by default), with the friend maximum 30 and an application waiting.
  struct Friend {
    const char* id;
    bool hasPower, canReward, hasChat;
  };
  void ServeFriends(std::vector<Friend> list, bool hasApply = true) {
    game.Replace("CheckFriends", [list, hasApply](const sample::GameServer::Command&) {
      NimblyInitFriendResp r;
      for (const Friend& f : list) {
        auto rec = std::make_shared<NimblyFriendRecord>();
        rec->playerId = f.id;
        rec->nickName = std::string("Nick ") + f.id;
        rec->level = 20;
        rec->hasPower = f.hasPower;
        rec->canReward = f.canReward;
        rec->hasChat = f.hasChat;
        r.friends.push_back(rec);
      }
      r.hasApply = hasApply;
      r.maxCount = 30;
      r.myInfo = std::make_shared<NimblyPlayerBaseInfo>();
      r.myInfo->playerID = sample::ChatWindowContent::kPlayerId;
      return sample::GameServer::Answer::Ok(r);
    });
  }
  friendNimblyUIManager* OpenFriends() {
    if (!Start()) return nullptr;
    friendNimblyUIManager* w = Open<friendNimblyUIManager>(friendNimblyUIManager::kWindowName);
    if (!w || !Wall([w] { return w->friends != nullptr; })) return nullptr;
    Calm();
    return w;
  }
  std::string LabelOf(const plat::LiveRef<plat::ui::Label>& l) const { return l.get() ? l.get()->text() : "(none)"; }
  NimblyFriendRecordPtr Rec(friendNimblyUIManager* w, const std::string& id) const {
    for (const auto& f : *w->friends)
      if (f->playerId == id) return f;
    return nullptr;
  }
  plat::SceneObject* RowOf(friendNimblyUIManager* w, const std::string& id) const {
    return w->friendList.get()->NimblyFindObjOfVal(Rec(w, id));
  }
  // Waits until the command has gone out n times and the queue is idle again.
  bool Sends(const std::string& command, size_t n) {
    return Wall([&] { return Sent(command) >= n && Holder() && !Holder()->isRequiring && Settled(); });
  }
};

class FriendPrivateChat : public FriendWindow {};

TEST_F(FriendWindow, OneListPerWindowObjectWhatEverIsDeletedAndTheCountersFollowTheLocalList) {
  ServeFriends({{"a", true, true, false}, {"b", false, false, false}, {"c", true, false, false}});
  friendNimblyUIManager* w = OpenFriends();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Sent("CheckFriends"), 1u);
  EXPECT_EQ(LabelOf(w->friendCount), "3/30");
  EXPECT_EQ(w->friendList.get()->items.size(), 3u);
  EXPECT_TRUE(w->friendTabDot.get()->activeSelf()) << "a friend has sent power";
  EXPECT_TRUE(w->applyDot.get()->activeSelf());

  // delete mode, then the delete marker of b: "DeleteFriend" names b alone
  Click("main/Delete");
  EXPECT_TRUE(w->friendList.get()->NimblyIsInDelete());
  EXPECT_EQ(LabelOf(w->deleteLabel), Localised("DeleteFriendSure"));
  ClickIn(RowOf(w, "b"), "deleteMark/DeleteBtn");
  ASSERT_TRUE(Sends("DeleteFriend", 1));
  ASSERT_TRUE(Wall([&] { return w->friends->size() == 2; }));
  auto del = Requests<NimblyDeleteFriendReq>("DeleteFriend");
  ASSERT_TRUE(del[0]);
  EXPECT_EQ(del[0]->ids, (std::vector<std::string>{"b"}));
  EXPECT_EQ(LabelOf(w->friendCount), "2/30");
  EXPECT_TRUE(w->friendList.get()->NimblyIsInDelete()) << "deleting does not leave delete mode";

  // the blocked page counts over the friend maximum, then friends come back from the held list
  w->pageTable.get()->Check(2, true);
  ASSERT_TRUE(Wall([&] { return w->blockedPlayers != nullptr; }));
  EXPECT_EQ(LabelOf(w->blockCount), "1/30");
  auto blockReq = Requests<NimblyBlockPlayerReq>("BlockPlayer");
  ASSERT_EQ(blockReq.size(), 1u);
  EXPECT_EQ(blockReq[0]->playerId, "");
  EXPECT_EQ(blockReq[0]->serverId, "");
  w->pageTable.get()->Check(1, true);
  Calm();
  EXPECT_EQ(Sent("CheckFriends"), 1u);
  EXPECT_EQ(w->friendList.get()->items.size(), 2u);
  // leaving delete mode through the same button, its handler swapped
  Click("main/Delete");
  EXPECT_FALSE(w->friendList.get()->NimblyIsInDelete());
  EXPECT_EQ(LabelOf(w->deleteLabel), Localised("DeleteFriend"));
}

TEST_F(FriendWindow, AnUnansweredDeletionGoesAgainWithTheNext) {
  ServeFriends({{"a", false, false, false}, {"b", false, false, false}, {"c", false, false, false}});
  friendNimblyUIManager* w = OpenFriends();
  ASSERT_NE(w, nullptr);
  game.InjectFault("DeleteFriend", sample::PostFault::Code(1001).Times(1));
  w->OnDeleteFriendNimblyClick(Rec(w, "a"));
  ASSERT_TRUE(Wall([&] { return game.CommandsNamed("DeleteFriend").size() == 1; }));
  Calm();
  EXPECT_EQ(w->friends->size(), 3u) << "a failed deletion removes nothing";
  // the retry dialog may be up; the next deletion carries the first one's mark too
  w->OnDeleteFriendNimblyClick(Rec(w, "c"));
  ASSERT_TRUE(Wall([&] { return w->friends->size() == 1; }));
  auto del = Requests<NimblyDeleteFriendReq>("DeleteFriend");
  ASSERT_TRUE(del.back());
  EXPECT_EQ(del.back()->ids, (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(w->friends->front()->playerId, "b");
}

TEST_F(FriendWindow, GiveOrClaimAllGivesFirstThenClaims) {
  ServeFriends({{"give", false, true, false}, {"claim", true, false, false}, {"both", true, true, false},
                {"none", false, false, false}});
  friendNimblyUIManager* w = OpenFriends();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(LabelOf(w->rewardOnceLabel), Localised("friend_rewardOnce"));
  ClearToast();
  Click("main/RewardOnce");
  ASSERT_TRUE(Sends("RewardAll", 1));
  ASSERT_TRUE(Wall([&] { return !w->NimblycanReward(); }));
  EXPECT_EQ(Sent("GainAll"), 0u) << "the first click gives only";
  EXPECT_EQ(AwaitToast(), StringFormatArgs(Localised("RewardPower"), sample::FriendsContent::kPower * 5));
  EXPECT_EQ(LabelOf(w->rewardOnceLabel), Localised("friend_gainOnce"));
  EXPECT_TRUE(Rec(w, "claim")->hasPower && Rec(w, "both")->hasPower);
  // the next click claims
  Click("main/RewardOnce");
  ASSERT_TRUE(Sends("GainAll", 1));
  ASSERT_TRUE(Wall([&] { return !w->NimblycanGain(); }));
  EXPECT_EQ(Sent("RewardAll"), 1u);
  EXPECT_FALSE(w->friendTabDot.get()->activeSelf());
  // neither is left: the button takes no click; called anyway it sends nothing
  w->OnRewardOnceNimblyClick(nullptr);
  Calm();
  EXPECT_EQ(Sent("RewardAll") + Sent("GainAll"), 2u);
}

TEST_F(FriendWindow, RowButtonsClaimAndGiveOneFriend) {
  ServeFriends({{"a", true, true, false}, {"b", true, true, false}});
  friendNimblyUIManager* w = OpenFriends();
  ASSERT_NE(w, nullptr);
  ClickIn(RowOf(w, "a"), "Gain");
  ASSERT_TRUE(Wall([&] { return !Rec(w, "a")->hasPower; }));
  EXPECT_TRUE(Rec(w, "b")->hasPower);
  ClickIn(RowOf(w, "b"), "Reward");
  ASSERT_TRUE(Wall([&] { return !Rec(w, "b")->canReward; }));
  EXPECT_TRUE(Rec(w, "a")->canReward);
  auto gain = Requests<NimblySingleReq>("SingleGain");
  auto give = Requests<NimblySingleReq>("SingleReward");
  ASSERT_EQ(gain.size(), 1u);
  ASSERT_EQ(give.size(), 1u);
  EXPECT_EQ(gain[0]->playerId, "a");
  EXPECT_EQ(give[0]->playerId, "b");
  // a disabled claim button takes no click
  auto at = ui->ScreenCentreOf(RowOf(w, "a")->Find("Gain"));
  ASSERT_TRUE(at.has_value());
  Step(4);
  ui->ClickAt(*at);
  Calm();
  EXPECT_EQ(Sent("SingleGain"), 1u);
}

TEST_F(FriendWindow, TheEmptyListRefusesBothAllButtons) {
  ServeFriends({}, false);
  friendNimblyUIManager* w = OpenFriends();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(LabelOf(w->friendCount), "0/30");
  EXPECT_FALSE(w->NimblyhasApplies());
  for (auto click : {&friendNimblyUIManager::OnGainOnceNimblyClick, &friendNimblyUIManager::OnRewardOnceNimblyClick}) {
    ClearToast();
    (w->*click)(nullptr);
    EXPECT_EQ(Toast(), Localised("NoFriend"));
  }
  Calm();
  EXPECT_EQ(Sent("GainAll") + Sent("RewardAll"), 0u);
}

TEST_F(FriendWindow, TheApplicationFlagIsFalseBeforeTheReplyAndTheReplysAfter) {
  ASSERT_TRUE(Start());
  // no reply yet: the window is made but "CheckFriends" has not answered
  auto held = Hold("CheckFriends");
  Ctrl()->TransTo(nullptr, friendNimblyUIManager::kWindowName, std::nullopt, true, nullptr);
  friendNimblyUIManager* w = nullptr;
  ASSERT_TRUE(FramesUntil([&] {
    w = Window<friendNimblyUIManager>();
    return w && w->checkFriendsSent == 1;
  }));
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->friends, nullptr);
  EXPECT_FALSE(w->NimblyhasApplies());
  EXPECT_FALSE(w->NimblycanGain());
  held->store(false);
  ASSERT_TRUE(Wall([&] { return w->friends != nullptr; }));
  EXPECT_TRUE(w->NimblyhasApplies()) << "the sample friend list has an application waiting";
}

TEST_F(FriendWindow, UnblockingSendsTheServerIdOnlyForChatTypeZero) {
  ServeFriends({{"a", false, false, false}});
  friendNimblyUIManager* w = OpenFriends();
  ASSERT_NE(w, nullptr);
  w->pageTable.get()->Check(2, true);
  ASSERT_TRUE(Wall([&] { return w->blockedPlayers && w->blockedPlayers->size() == 1; }));
  const struct {
    int32_t chatType;
    const char* serverId;
  } cases[] = {{2, ""}, {0, "1"}};
  const NimblyNewBlockPlayer blocked = *w->blockedPlayers->front();
  size_t n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chatType);
    Holder()->ChatType = c.chatType;
    auto one = std::make_shared<NimblyNewBlockPlayer>(blocked);
    w->NimblyUnBlockPlayer(one);
    ASSERT_TRUE(Sends("UnBlockPlayer", ++n));
    auto req = Requests<NimblyBlockPlayerReq>("UnBlockPlayer");
    ASSERT_TRUE(req.back());
    EXPECT_EQ(req.back()->playerId, sample::ChatWindowContent::kBlockedId);
    EXPECT_EQ(req.back()->serverId, c.serverId);
  }
  // the reply's list replaces the held one: the unblocked player is gone and stays gone
  ASSERT_TRUE(Wall([&] { return w->blockedPlayers->empty(); }));
  EXPECT_EQ(LabelOf(w->blockCount), "0/30");
}

TEST_F(FriendWindow, ChatSelectionMovesBetweenFriendsAndOthersMessagesAreIgnored) {
  ServeFriends({{"a", false, false, false}, {"b", false, false, true}});
  friendNimblyUIManager* w = OpenFriends();
  ASSERT_NE(w, nullptr);
  ClickIn(RowOf(w, "a"), "Chat");
  ASSERT_TRUE(Wall([&] { return w->isShowChatWindow; }));
  EXPECT_TRUE(Rec(w, "a")->selected);
  EXPECT_EQ(w->mainPanel.get()->localPosition().x, -230);
  EXPECT_TRUE(w->chatPanel.get()->activeSelf());
  EXPECT_EQ(LabelOf(w->chatTitle), StringFormatArgs(Localised("ChatWith"), "Nick a"));
  // the open chat again: nothing happens
  w->chatInput.get()->SetValue("draft");
  ClickIn(RowOf(w, "a"), "Chat");
  Step(3);
  EXPECT_TRUE(Rec(w, "a")->selected);
  EXPECT_EQ(w->chatInput.get()->value(), "draft");
  // a private message from b while a's chat is open: not shown, b's dot untouched
  auto fromB = std::make_shared<ChatRecord>();
  fromB->chatType = ChatGroup::ChatGroup_Private;
  fromB->content.playerId = "b";
  fromB->content.content = "psst";
  Rec(w, "b")->hasChat = false;
  Chat()->_onPrivateReceivedMessage(fromB);
  EXPECT_TRUE(w->currentChatMsgList.empty());
  EXPECT_FALSE(Rec(w, "b")->hasChat);
  // a record without a sender is ignored, one from a is appended
  auto nobody = std::make_shared<ChatRecord>();
  Chat()->_onPrivateReceivedMessage(nobody);
  auto fromA = std::make_shared<ChatRecord>(*fromB);
  fromA->content.playerId = "a";
  Chat()->_onPrivateReceivedMessage(fromA);
  ASSERT_EQ(w->currentChatMsgList.size(), 1u);
  // b's chat: the selection moves and b's dot clears
  Rec(w, "b")->hasChat = true;
  ClickIn(RowOf(w, "b"), "Chat");
  ASSERT_TRUE(Wall([&] { return Rec(w, "b")->selected; }));
  EXPECT_FALSE(Rec(w, "a")->selected);
  EXPECT_FALSE(Rec(w, "b")->hasChat);
  // closing puts the panel back and clears the selection
  Click("chat/ChatCloseBtn");
  EXPECT_FALSE(w->isShowChatWindow);
  EXPECT_EQ(w->mainPanel.get()->localPosition().x, 0);
  EXPECT_FALSE(Rec(w, "b")->selected);
}

TEST_F(FriendWindow, SendingChecksTheLevelAndDropsAnEmptyText) {
  ServeFriends({{"a", false, false, false}});
  friendNimblyUIManager* w = OpenFriends();
  ASSERT_NE(w, nullptr);
  ClickIn(RowOf(w, "a"), "Chat");
  ASSERT_TRUE(Wall([&] { return w->isShowChatWindow; }));
  const size_t before = bus.CountReceived("send", "chatPrivate");
  // while a send is under way
  w->IsSendingMsg = true;
  ClearToast();
  Click("chat/SendMessage");
  EXPECT_EQ(Toast(), Localised("chat_sendingMsg"));
  w->IsSendingMsg = false;
  // below the chat's unlock level
  const int32_t level = Holder()->playerInfo->Level;
  Holder()->sysInfo->unlockChat = level + 1;
  ClearToast();
  Click("chat/SendMessage");
  EXPECT_EQ(Toast(), StringFormatArgs(Localised("ChatUnlock"), level + 1));
  Holder()->sysInfo->unlockChat = 0;
  // nothing typed
  w->chatInput.get()->SetValue("");
  Click("chat/SendMessage");
  Step(10);
  EXPECT_EQ(bus.CountReceived("send", "chatPrivate"), before);
}

TEST_F(FriendPrivateChat, AMessageReachesTheFriendAndEchoesAndTheWindowsEndLeavesNoCallback) {
  ASSERT_TRUE(Start());
  // the friend, another player of the zone, logged in to chat on a connection of its own
  const std::string zone = Holder()->NimblyserverDbName;
  VertxBehaviour* other = plat::SceneObject::Create("friend-a")->AddComponent<VertxBehaviour>();
  ASSERT_EQ(other->Connect(bus.host(), bus.port(), 4096, 600000, 100, 3, nullptr), VertxBehaviour::ConnectResult::ok);
  LoginChatReq login;
  login.channel = "chat";
  login.zone = zone;
  login.playerId = "id-Friend A";
  std::string uid;
  other->Request("registerChat", {{"lan", "zh-hans"}}, ChatManager::Serialize(login),
                 [&uid](const std::optional<std::string>&, const std::optional<std::string>& body) {
                   if (auto resp = ChatManager::Deserialize<LoginChatResp>(body.value_or(""))) uid = resp->uid;
                 });
  ASSERT_TRUE(Wall([&] { return !uid.empty(); }));
  std::vector<std::string> received;
  other->Register("chatPrivate.chat." + uid, [&received](const std::string& body) {
    if (auto c = ChatManager::Deserialize<ChatContent>(body)) received.push_back(c->content);
  });
  ASSERT_TRUE(Wall([&] { return bus.registrations().count("chatPrivate.chat." + uid) == 1; }));

  friendNimblyUIManager* w = Open<friendNimblyUIManager>(friendNimblyUIManager::kWindowName);
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(Wall([&] { return w->friends && w->friends->size() == 2; }));
  Calm();
  ClickIn(RowOf(w, "id-Friend A"), "Chat");
  ASSERT_TRUE(Wall([&] { return w->isShowChatWindow; }));
  w->chatInput.get()->SetValue("hello friend");
  Click("chat/SendMessage");
  ASSERT_TRUE(Wall([&] { return !received.empty() && !w->currentChatMsgList.empty(); }));
  EXPECT_EQ(received, (std::vector<std::string>{"hello friend"}));
  EXPECT_EQ(w->currentChatMsgList.back()->content.content, "hello friend");
  EXPECT_EQ(w->chatInput.get()->value(), "") << "the echo clears the input";

  // the applications window replaces the friend window: its object goes, and the slot with it
  Click("main/ApplyFriend");
  ASSERT_TRUE(Wall([&] { return Current() == applyfriendNimblyUIManager::kWindowName && Settled(); }));
  ASSERT_TRUE(Wall([&] { return !Chat()->_onPrivateReceivedMessage; }));
}

TEST_F(FriendWindow, TheCloseClearsThePrivateSlotOnceItsReturnCompletes) {
  friendNimblyUIManager* w = OpenFriends();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(static_cast<bool>(Chat()->_onPrivateReceivedMessage));
  Click("CloseBtn");
  ASSERT_TRUE(Wall([&] { return Current() == mainNimblyUIManager::kWindowName && Settled(); }));
  EXPECT_FALSE(static_cast<bool>(Chat()->_onPrivateReceivedMessage));
}

TEST_F(FriendWindow, ThePracticeBattleFetchesTheSummaryOnceAndOpensTheLauncher) {
  ServeFriends({{"a", false, false, false}});
  friendNimblyUIManager* w = OpenFriends();
  ASSERT_NE(w, nullptr);
  ClickIn(RowOf(w, "a"), "Battle");
  ASSERT_TRUE(Wall([&] { return Current() == friendbattleNimblyUIManager::kWindowName && Settled(); }));
  ASSERT_NE(w->oppInfo, nullptr);
  EXPECT_EQ(w->oppInfo->playerID, "a");
  EXPECT_EQ(Sent("FriendDetail"), 1u);
  // the spar dialog's confirmation: the launcher with the request naming the friend
  w->NimblyDoBattle(w->myInfo, w->oppInfo);
  ASSERT_TRUE(Wall([&] { return Current() == "ui_win_BattleTemp"; }));
}

TEST_F(FriendWindow, RepliesWithGapsAreDrawnAndTheNextActionRunsNormally) {
  game.Replace("CheckFriends", [](const sample::GameServer::Command&) {
    NimblyInitFriendResp r;  // no maximum, no own summary
    for (const char* id : {"", "dup", "dup"}) {
      auto f = std::make_shared<NimblyFriendRecord>();
      f->playerId = id;
      f->hasPower = true;
      r.friends.push_back(f);
    }
    return sample::GameServer::Answer::Ok(r);
  });
  friendNimblyUIManager* w = OpenFriends();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(LabelOf(w->friendCount), "3/0");
  ASSERT_EQ(w->friendList.get()->items.size(), 3u);
  // the row without an id asks as it stands; the server decides
  ClickIn(w->friendList.get()->items[0], "Gain");
  ASSERT_TRUE(Wall([&] { return !w->friends->front()->hasPower; }));
  auto gain = Requests<NimblySingleReq>("SingleGain");
  ASSERT_EQ(gain.size(), 1u);
  EXPECT_EQ(gain[0]->playerId, "");
  // a duplicated id: giving to one clears both records' flag
  (*w->friends)[1]->canReward = (*w->friends)[2]->canReward = true;
  w->NimblyOnReward((*w->friends)[1]);
  ASSERT_TRUE(Wall([&] { return !(*w->friends)[2]->canReward; }));
  EXPECT_FALSE((*w->friends)[1]->canReward);
}

}  // namespace
