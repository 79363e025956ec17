// The chat window on the client's real start-up: the main window after its main sync sends
// "chatInitInfo" to the sample server, the chat logs in to the loopback chat bus with the sample
// chat service, and the small bar shows over the main window. Sending goes through "DoNewChat" and
// the bus; the feed follows the store, the tabs and the block list; the action panel acts on
// another player's message.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ArenaGiftContent.h"
#include "ChatService.h"
#include "ChatWindowContent.h"
#include "HubFixture.h"
#include "LegionContent.h"
#include "core/Format.h"
#include "core/LayerManager.h"
#include "core/SysDelegate.h"
#include "net/VertxBehaviour.h"
#include "platform/engine/Log.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "records/Bag.h"
#include "resources/ResourceManager.h"
#include "social/chat/ChatManager.h"
#include "social/chat/NimblyChatWindow.h"
#include "ui/NimblyAlertView.h"
#include "ui/NimblySysNoticeView.h"
#include "ui/UIPageTable.h"

namespace {

using Client::Library::ChatManager;
using sample::ChatBus;
using Strings = std::vector<std::string>;
constexpr const char* kMe = sample::ChatWindowContent::kPlayerId;

class ChatWindowTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    if (HasFatalFailure()) return;
    std::string why;
    ASSERT_TRUE(bus.Start(&why)) << why;
    service.Install();
    sample::ArenaGiftContent::Register(game);  // "DoNewChat"
    legion.Register(game);                     // "FriendDetail"
  }
  void TearDown() override {
    if (plat::Engine::Exists()) plat::Engine::Current().DestroyAll();  // the chat connection closes first
    bus.Stop();
    HubTest::TearDown();
  }

  // Boots, points the chat at the bus and shows the main window; true once the small bar shows.
  bool Start() {
    if (!Boot()) return false;
    ResourceManager* rm = ResourceManager::instance();
    if (!rm) return false;
    ResourceManager::ConfigDict config = rm->LoadConfig();
    config["chatHost"] = plat::Value(bus.host());
    config["chatPort"] = plat::Value(static_cast<int32_t>(bus.port()));
    rm->configDict = config;
    if (!ShowMain()) return false;
    return Wall([this] { return W() && W()->SmallShown(); });
  }
  // Frames in simulated time, with a little wall time between them for the bus's threads.
  bool Wall(const std::function<bool()>& pred, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!pred()) {
      if (std::chrono::steady_clock::now() >= deadline) return false;
      Settle();
      Step();
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
  }
  void WallFor(std::chrono::milliseconds wall) {
    const auto deadline = std::chrono::steady_clock::now() + wall;
    while (std::chrono::steady_clock::now() < deadline) {
      Settle();
      Step();
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
  }

  NimblyChatWindow* W() const { return NimblyChatWindow::instance(); }
  ChatManager* Chat() const { return ChatManager::instance(); }
  plat::ui::InputField* Input() const { return W()->_input.get(); }
  std::string InputLabel() const { return Input() && Input()->label.get() ? Input()->label.get()->text() : ""; }
  void Type(const std::string& text) { Input()->SetValue(text); }
  void Click(const std::string& path) {
    Step(4);  // past the click guard of the last tap
    ASSERT_NE(ui->Click("chatwindow/" + path), nullptr) << path;
  }
  void Open() {
    Click("small/openChat");
    ASSERT_TRUE(W()->FullShown());
  }
  void Send() { Click("main/send"); }
  void Tab(int page) { W()->pageTable.get()->Check(page, true); }
  void Trumpets(const char* item, int count) {
    auto i = std::make_shared<NimblyPackageItemInfo>();
    i->itemId = item;
    i->count = count;
    Holder()->NimblyUpdatePackageItem(i);
  }
  int Bag(const char* item) const { return Holder()->NimblyGetPackageItemNum(item); }
  static ChatContent From(const std::string& id, const std::string& text, const std::string& zone = "1") {
    ChatContent c;
    c.playerId = id;
    c.nickName = "Nick " + id;
    c.content = text;
    c.zone = zone;
    return c;
  }
  // A message arriving live on one of the client's addresses; true once the store holds it.
  bool Arrive(int32_t group, const ChatContent& c) {
    const size_t before = Chat()->chatItems.size();
    bus.PublishToAll(Chat()->AddressOf(group), ChatManager::Serialize(c));
    return Wall([&] { return Chat()->chatItems.size() > before; });
  }
  Strings Feed() const {
    Strings out;
    for (const auto& r : W()->_currentChatMsgList) out.push_back(r->content.content);
    return out;
  }
  static std::shared_ptr<ChatRecord> Rec(int32_t group, const ChatContent& c) {
    auto r = std::make_shared<ChatRecord>();
    r->chatType = group;
    r->content = c;
    return r;
  }
  size_t Count(const std::string& text) const {
    const Strings f = Feed();
    return static_cast<size_t>(std::count(f.begin(), f.end(), text));
  }

  sample::ChatBus bus;
  sample::ChatService service{bus};
  sample::LegionContent legion;
};

class NimblyChatWindowTest : public ChatWindowTest {};
class ChatSendingTest : public ChatWindowTest {};
class ChatFeedTest : public ChatWindowTest {};
class ChatPlayerActionsTest : public ChatWindowTest {};

TEST_F(NimblyChatWindowTest, TheBarShowsOverTheMainWindowAfterTheHistoryAndAWindowChangeHidesIt) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(Sent("chatInitInfo"), 1u);
  NimblyChatWindow* w = W();
  EXPECT_FALSE(w->isMain);
  EXPECT_FALSE(w->FullShown());
  EXPECT_EQ(w->_limitVipLevel, sample::ChatWindowContent::kLimitVipLevel);
  ASSERT_EQ(w->blockedPlayers.size(), 1u);
  EXPECT_EQ(w->friendList.size(), 2u);
  EXPECT_EQ(w->NimblyCurMsgType(), 8);
  EXPECT_EQ(w->NimblyCurrentChatType(), 1);
  EXPECT_EQ(w->sceneObject()->layer(), LayerManager::After3DUILayer);
  // the panels lie above the main window's
  const int d = Ctrl()->CalcDepthOffset();
  for (size_t i = 0; i < w->panels.size(); ++i) EXPECT_EQ(w->panels[i].get()->depth, d + static_cast<int>(i) + 1);
  // the main window reads the full window's mode
  EXPECT_FALSE(MainWindowSeams::Current().chatIsMain());
  Open();
  EXPECT_TRUE(MainWindowSeams::Current().chatIsMain());
  Click("main/close");
  EXPECT_TRUE(w->SmallShown());
  Step(2);
  EXPECT_FALSE(w->isMain) << "cleared one frame after the close";
  // a window that replaces the main window hides the chat one frame later; the object stays
  Ctrl()->TransTo(nullptr, "ui_win_huodong", std::nullopt, false, nullptr);
  ASSERT_TRUE(Wall([&] { return Current() == "ui_win_huodong" && Settled(); }));
  Step(2);
  EXPECT_FALSE(w->SmallShown());
  EXPECT_FALSE(w->FullShown());
  EXPECT_TRUE(w->sceneObject()->activeSelf());
  // a later reply shows it again over "ui_win_huodong" (the chat is started: no second login)
  const int logins = service.loginCount();
  w->NimblyInitChatInfo();
  ASSERT_TRUE(Wall([&] { return Sent("chatInitInfo") == 2 && w->SmallShown(); }));
  EXPECT_EQ(service.loginCount(), logins);
}

TEST_F(ChatSendingTest, TheChecksRunInOrderAndTheRateCheckCountsARefusedSend) {
  ASSERT_TRUE(Start());
  Open();
  NimblyChatWindow* w = W();
  // the zone channel without a trumpet: the buy alert; it still counts for the rate check
  Type("hello");
  Send();
  EXPECT_EQ(Toast(), "");
  ASSERT_TRUE(Wall([] { return NimblyAlertView::instance() && NimblyAlertView::instance()->NimblyOpened(); }));
  NimblyAlertView::instance()->OnCancelNimblyClick(nullptr);
  Trumpets(NimblyChatWindow::KEY_XIAOLABA, 2);
  Type("hello again");
  Send();
  EXPECT_EQ(Toast(), SysDelegate::Localised("chat_frequencyTooFast"));
  EXPECT_EQ(Sent("DoNewChat"), 0u);
  // the system tab cannot send
  Tab(5);
  EXPECT_EQ(w->NimblyCurrentChatType(), 7);
  ClearToast();
  Type("x");
  Send();
  EXPECT_EQ(Toast(), SysDelegate::Localised("chat_canNotSend"));
  // a send under way refuses the next one; typing clears that state
  w->IsSendingMsg = true;
  ClearToast();
  Send();
  EXPECT_EQ(Toast(), SysDelegate::Localised("chat_sendingMsg"));
  Type("y");
  EXPECT_FALSE(w->IsSendingMsg);
  // the world channel below the VIP level: the VIP alert, no trumpet taken, nothing sent
  Tab(2);
  Trumpets(NimblyChatWindow::KEY_DALABA, 1);
  Step(200);
  Type("to the world");
  Send();
  ASSERT_TRUE(Wall([] { return NimblyAlertView::instance() && NimblyAlertView::instance()->NimblyOpened(); }));
  EXPECT_EQ(Bag(NimblyChatWindow::KEY_DALABA), 1);
  EXPECT_EQ(Sent("DoNewChat"), 0u);
}

TEST_F(ChatSendingTest, AZoneMessageGoesThroughTheServerThenTheBusAndItsEchoClearsTheInput) {
  ASSERT_TRUE(Start());
  Open();
  NimblyChatWindow* w = W();
  Trumpets(NimblyChatWindow::KEY_XIAOLABA, 5);
  const std::string zone = Chat()->zoneKey();
  Type("hello zone");
  Send();
  EXPECT_TRUE(w->IsSendingMsg);
  ASSERT_TRUE(Wall([&] { return bus.CountReceived("send", "chatZone") == 1; }));
  auto sent = game.CommandsNamed("DoNewChat");
  ASSERT_EQ(sent.size(), 1u);
  auto req = plat::proto::Decode<NimblyDoChatReq>(sent[0].plaintext);
  ASSERT_TRUE(req);
  EXPECT_EQ(req->chatType, 1);
  EXPECT_EQ(req->content, "hello zone");
  EXPECT_EQ(Bag(NimblyChatWindow::KEY_XIAOLABA), 4) << "the reply's count";
  // the echo on the zone address is the player's own: input and sending state cleared
  ASSERT_TRUE(Wall([&] { return !w->IsSendingMsg; }));
  EXPECT_EQ(Input()->value(), "");
  EXPECT_EQ(Feed().back(), "hello zone");

  // a refused send: nothing on the bus, the sending state ends
  game.Replace("DoNewChat", [](const sample::GameServer::Command&) {
    NimblyChatInfo r;
    r.success = false;
    r.silenced = true;
    r.silenceHour = 6;
    return sample::GameServer::Answer::Ok(r);
  });
  Step(200);
  Type("muted");
  Send();
  ASSERT_TRUE(Wall([&] { return game.CommandsNamed("DoNewChat").size() == 2 && !w->IsSendingMsg; }));
  WallFor(std::chrono::milliseconds(200));
  EXPECT_EQ(bus.CountReceived("send", "chatZone"), 1u);
  EXPECT_EQ(Toast(), StringFormat(SysDelegate::Localised("chatsilencedhour"), {plat::Value(6)}));

  // a failed request (an error code) ends the sending state too
  game.Replace("DoNewChat", [](const sample::GameServer::Command&) { return sample::GameServer::Answer::Code(950); });
  Step(200);
  Type("again");
  Send();
  ASSERT_TRUE(Wall([&] {
    // the queue's error alert, confirmed
    if (NimblyAlertView* a = NimblyAlertView::instance(); a && a->NimblyOpened()) a->OnSureNimblyClick(nullptr);
    return game.CommandsNamed("DoNewChat").size() == 3 && !w->IsSendingMsg;
  }));
}

TEST_F(ChatSendingTest, ACallOutGiftRewardShowsTheReceivedItemsViewAndReusesIt) {
  ASSERT_TRUE(Start());
  Open();
  Trumpets(NimblyChatWindow::KEY_XIAOLABA, 5);
  game.Replace("DoNewChat", [](const sample::GameServer::Command&) {
    NimblyChatInfo r;
    r.success = true;
    r.num_xiaolaba = 4;
    r.status = 2;
    auto item = std::make_shared<NimblyRewardItem>();
    item->itemName = "item_exp_potion";
    item->count = 2;
    r.rewardItems.push_back(item);
    return sample::GameServer::Answer::Ok(r);
  });
  game.Replace("hanHuaInit", [](const sample::GameServer::Command&) {
    NimblyCallOutGiftResp r;
    r.status = 2;
    return sample::GameServer::Answer::Ok(r);
  });
  Type("shout");
  Send();
  NimblyChatWindow* w = W();
  ASSERT_TRUE(Wall([&] { return w->viewObj.get() != nullptr; }));
  plat::SceneObject* view = w->viewObj.get();
  EXPECT_EQ(view->parent(), w->sceneObject());
  Step(200);
  Type("shout again");
  Send();
  ASSERT_TRUE(Wall([&] { return game.CommandsNamed("DoNewChat").size() == 2 && !w->IsSendingMsg; }));
  WallFor(std::chrono::milliseconds(100));
  EXPECT_EQ(w->viewObj.get(), view) << "the view is reused";
}

TEST_F(ChatFeedTest, BlockedSendersNeverShowTheFeedKeepsTheLast100AndTabsFilter) {
  ASSERT_TRUE(Start());
  Open();
  NimblyChatWindow* w = W();
  NimblySysNoticeView* bar = NimblySysNoticeView::instance();
  // a blocked sender: not in the feed, live or rebuilt, and not on the VIP bar
  ASSERT_TRUE(Arrive(5, From(sample::ChatWindowContent::kBlockedId, "spam")));
  EXPECT_EQ(Count("spam"), 0u);
  if (bar && bar->vipLabel.get()) {
    EXPECT_EQ(bar->vipLabel.get()->text().find("spam"), std::string::npos);
  }
  w->NimblyUpdateChatContent(nullptr);
  EXPECT_EQ(Count("spam"), 0u);
  ASSERT_TRUE(Arrive(1, From("p7", "hi all")));
  EXPECT_EQ(Feed().back(), "hi all");
  // the full window's list holds the feed, its rows drawn
  const auto& bound = w->_chatMessageList.get()->dataValues;
  ASSERT_TRUE(bound && !bound->empty());
  EXPECT_EQ(bound->back()->content.content, "hi all");
  EXPECT_FALSE(w->_chatMessageList.get()->items.empty());
  // a private message on the zone tab neither enters nor lights
  Tab(1);
  EXPECT_EQ(w->NimblyCurMsgType(), 1);
  const size_t shown = Feed().size();
  ASSERT_TRUE(Arrive(4, From("p7", "psst")));
  EXPECT_EQ(Feed().size(), shown);
  EXPECT_FALSE(w->_mainHint.get()->activeSelf());
  // on the all tab it enters and lights the full window's hint
  Tab(8);
  ASSERT_TRUE(Arrive(4, From("p7", "psst again")));
  EXPECT_EQ(Feed().back(), "psst again");
  EXPECT_TRUE(w->_mainHint.get()->activeSelf());
  // never more than 100 rows
  for (int i = 0; i < 105; ++i) Chat()->addChatItem(Rec(1, From("p7", "m" + std::to_string(i))));
  w->NimblyUpdateChatContent(nullptr);
  EXPECT_EQ(Feed().size(), 100u);
  EXPECT_EQ(Feed().back(), "m104");
}

TEST_F(ChatFeedTest, LeavingTheLegionMovesTheLegionTabToAllAndDropsLegionRecords) {
  ASSERT_TRUE(Start());
  Open();
  NimblyChatWindow* w = W();
  NimblyChatInitInfo inLegion;
  inLegion.isInLegion = true;
  inLegion.legionId = 7;
  w->NimblyOnChatInitInfo(inLegion);
  Tab(3);
  Chat()->addChatItem(Rec(3, From("p7", "legion talk")));
  w->NimblyUpdateChatContent(nullptr);
  EXPECT_EQ(Feed(), Strings{"legion talk"});
  NimblyChatInitInfo left;
  w->NimblyOnChatInitInfo(left);
  EXPECT_EQ(w->NimblyCurMsgType(), 8);
  EXPECT_EQ(Count("legion talk"), 0u);
}

TEST_F(ChatPlayerActionsTest, ThePanelOpensOnlyForAnotherPlayersMessageWithItsMarks) {
  ASSERT_TRUE(Start());
  Open();
  NimblyChatWindow* w = W();
  auto record = [](int32_t group, const std::string& id, const std::string& zone) { return Rec(group, From(id, "t", zone)); };
  const std::string myZone = Holder()->NimblyserverDbName;
  for (auto r : {record(6, "p7", myZone), record(7, "p7", myZone), record(1, kMe, myZone), record(1, "", myZone)}) {
    w->NimblyOnPrivatChatItemNimblyClick(r);
    EXPECT_FALSE(w->_interactionWindow.get()->activeSelf());
  }
  // another zone's player who is no friend: every mark but add-friend, which follows the friend list
  w->NimblyOnPrivatChatItemNimblyClick(record(1, "p7", "99"));
  ASSERT_TRUE(w->_interactionWindow.get()->activeSelf());
  EXPECT_FALSE(w->_addFriendForbidSprite.get()->activeSelf());
  EXPECT_TRUE(w->_detailForbidSprite.get()->activeSelf());
  EXPECT_TRUE(w->_PrivateForbidSprite.get()->activeSelf());
  ClearToast();
  w->NimblyOnAddFriendBtnNimblyClick();
  EXPECT_EQ(Toast(), SysDelegate::Localised("chat_notTheSameServer"));
  EXPECT_EQ(Sent("SingleApply"), 0u);
  // a friend of the same zone: add-friend marked, the application refused
  w->NimblyOnPrivatChatItemNimblyClick(record(1, "id-Friend A", myZone));
  EXPECT_TRUE(w->_addFriendForbidSprite.get()->activeSelf());
  EXPECT_FALSE(w->_detailForbidSprite.get()->activeSelf());
  ClearToast();
  w->NimblyOnAddFriendBtnNimblyClick();
  EXPECT_EQ(Toast(), SysDelegate::Localised("chat_hadBeenFriend"));
  // a stranger of the same zone: the application goes out and the panel closes on its reply
  w->NimblyOnPrivatChatItemNimblyClick(record(1, "p8", myZone));
  w->NimblyOnAddFriendBtnNimblyClick();
  ASSERT_TRUE(Wall([&] { return Sent("SingleApply") == 1 && !w->_interactionWindow.get()->activeSelf(); }));
}

TEST_F(ChatPlayerActionsTest, DetailsFetchOnceAndBlockingThePartnerDropsThePrivateChat) {
  ASSERT_TRUE(Start());
  Open();
  NimblyChatWindow* w = W();
  const std::string myZone = Holder()->NimblyserverDbName;
  auto partner = Rec(1, From("p8", "hi", myZone));
  // private chat with the sender: channel 4, the private tab
  w->NimblyOnPrivatChatItemNimblyClick(partner);
  w->NimblyOnInteractionPrivateBtnNimblyClick();
  EXPECT_EQ(w->NimblyCurrentChatType(), 4);
  EXPECT_EQ(w->NimblyCurMsgType(), 4);
  EXPECT_EQ(w->curPrivatePlayer, partner);
  // the battle dialog with both summaries; a second look sends no second "FriendDetail"
  w->NimblyOnPrivatChatItemNimblyClick(partner);
  w->NimblyOnBattleBtnNimblyClick();
  ASSERT_TRUE(Wall([&] { return Current() == "ui_win_friendbattle" && Settled(); }));
  EXPECT_EQ(Sent("FriendDetail"), 1u);
  ASSERT_TRUE(w->players.count("p8"));
  Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
  ASSERT_TRUE(Wall([&] { return Current() == "ui_win_main" && Settled(); }));
  w->NimblyOnBattleBtnNimblyClick();
  ASSERT_TRUE(Wall([&] { return Current() == "ui_win_friendbattle" && Settled(); }));
  EXPECT_EQ(Sent("FriendDetail"), 1u);
  Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
  ASSERT_TRUE(Wall([&] { return Current() == "ui_win_main" && Settled(); }));
  // blocking the partner drops the private chat
  w->NimblyOnPrivatChatItemNimblyClick(partner);
  w->NimblyOnBlockBtnNimblyClick();
  ASSERT_TRUE(Wall([&] { return w->blockedPlayers.size() == 2; }));
  EXPECT_EQ(w->curPrivatePlayer, nullptr);
  EXPECT_EQ(w->ClickStrangerMsg, nullptr);
  EXPECT_EQ(InputLabel(), SysDelegate::Localised("chatInputPrivateDefault"));
  ClearToast();
  Step(200);
  Type("still there?");
  w->NimblyOnSendBtnNimblyClick();
  EXPECT_EQ(Toast(), SysDelegate::Localised("chatInputPrivateDefault"));
}

}  // namespace

// ---- a bus that misbehaves ----

class ChatBusFaultsTest : public ChatWindowTest {
 protected:
  // Steps until the client is connected with every address it registered at the start on the bus.
  bool Reconnected() {
    return Wall([&] {
      return Chat()->eventBus.get() && Chat()->eventBus.get()->isConnected() && bus.registrations().size() == addresses;
    });
  }
  size_t addresses = 0;
};

// Each fault of the bus, seen through the store and the open window: nothing crashes, the store
// stays within its bound, the feed keeps what it showed, a dropped or refused connection comes back
// with every address, and the next good message shows.
TEST_F(ChatBusFaultsTest, TheStoreAndTheFeedKeepWhatTheyHaveAndTheNextMessageShows) {
  ASSERT_TRUE(Start());
  Open();
  Tab(8);
  ASSERT_TRUE(Wall([&] { return bus.registrations().size() >= 6; }));
  addresses = bus.registrations().size();
  const std::string zone = Chat()->AddressOf(1);
  ASSERT_TRUE(Arrive(1, From("p7", "before")));
  const std::string good = ChatBus::Frame(ChatBus::MessageJson(zone, ChatManager::Serialize(From("p7", "cut")), {}));
  struct Case {
    const char* name;
    std::function<void()> fault;
    bool reconnects;
  };
  const Case cases[] = {
      {"malformed JSON", [&] { bus.SendRawToAll(ChatBus::Frame("{not json")); }, false},
      {"a body that is no chat message",
       [&] { bus.SendRawToAll(ChatBus::Frame(ChatBus::MessageJson(zone, std::string("\x01\xff\x02", 3), {}))); }, false},
      {"a message without its body", [&] { bus.SendRawToAll(ChatBus::Frame(R"({"type":"message","address":")" + zone + R"("})")); },
       false},
      {"an oversized frame", [&] { bus.SendRawToAll(std::string("\x7f\xff\xff\xff", 4) + std::string(64, 'z')); }, true},
      {"a frame cut short, then the connection dropped",
       [&] {
         bus.SendRawToAll(good.substr(0, good.size() / 2));
         Wall([] { return false; }, std::chrono::milliseconds(50));
         bus.DropConnections();
       },
       true},
      {"the connection dropped", [&] { bus.DropConnections(); }, true},
      {"a flood of messages",
       [&] {
         for (int i = 0; i < 600; ++i) bus.PublishToAll(zone, ChatManager::Serialize(From("p7", "fast " + std::to_string(i))));
       },
       false},
  };
  int accepted = bus.acceptedCount();
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Strings shown = Feed();
    c.fault();
    if (c.reconnects) {
      ASSERT_TRUE(Wall([&] { return bus.acceptedCount() > accepted; })) << "no new connection";
      accepted = bus.acceptedCount();
    }
    ASSERT_TRUE(Reconnected());
    EXPECT_LE(Chat()->chatItems.size(), static_cast<size_t>(ChatManager::maxChatCount) + 1);
    EXPECT_LE(Feed().size(), 100u);
    if (std::string(c.name) != "a flood of messages") {
      EXPECT_EQ(Feed(), shown) << "the feed keeps what it showed";
    }
    const std::string next = "after " + std::to_string(++n);
    ASSERT_TRUE(Arrive(1, From("p7", next)));
    ASSERT_TRUE(Wall([&] { return !Feed().empty() && Feed().back() == next; })) << "the feed shows the next message";
  }
  EXPECT_EQ(Count("cut"), 0u) << "a frame cut short never reaches the store";
}
