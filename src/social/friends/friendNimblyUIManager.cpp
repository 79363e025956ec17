/*
 * Runs the friend window: the friend and blocked pages, giving and claiming power, deleting,
 * battles and the private chat. Page changes load friends or blockedPlayers on first need and
 * reuse them afterwards. Server replies change those shared records first, then redraw the rows,
 * and NimblycheckFriendBtn derives counters, button states and dots from them. The chat works
 * through ClickStrangerMsg, which names the current partner, and through a callback placed in the
 * chat manager, which has to be cleared when the window goes. Callbacks hold a LiveRef to the
 * window and stop if it no longer exists.
 */
#include "social/friends/friendNimblyUIManager.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "core/AudioManager.h"
#include "core/Format.h"
#include "core/NimblyMainSceneLoader.h"
#include "modes/arena/friendbattleNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Value.h"
#include "platform/widgets/WidgetLists.h"
#include "records/ArenaRequests.h"
#include "records/BattleStarts.h"
#include "records/ChatMail.h"
#include "resources/NimblyWordFilter.h"
#include "resources/ObjectCache.h"
#include "social/chat/ChatManager.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/UIController.h"
#include "ui/UIPageTable.h"
#include "ui/WidgetSteps.h"

using Client::Library::ChatManager;
using social::Send;
using social::Single;
using social::Text;
using social::Toast;
using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

NimblyHttpWrapper* Holder() { return NimblyHttpWrapper::instance(); }

}  // namespace

void friendNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<friendNimblyUIManager>("friendNimblyUIManager");
}

const UIHandlers& friendNimblyUIManager::Handlers() const {
  using W = friendNimblyUIManager;
  // Built on the first call and kept for all windows of this type, with the base class's handlers
  // as its starting point.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnRewardOnceNimblyClick)
                                      .NIMBLY_ON(W, OnGainOnceNimblyClick)
                                      .NIMBLY_ON(W, OnApplyFriendNimblyClick)
                                      .NIMBLY_ON(W, OnAddFriendNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick)
                                      .NIMBLY_ON(W, OnSendMessageNimblyClick)
                                      .NIMBLY_ON(W, OnChatCloseBtnNimblyClick);
  return table;
}

// ---- window steps ----

void friendNimblyUIManager::NimblyInitOther() {
  // Every widget is fetched by its index in the window's lists, so the order in the layout must
  // match the numbers used here. The callbacks are attached last, after the widgets they work with
  // have been looked up.
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  friendCount = At<plat::ui::Label>(o, "labels", 0);
  blockCount = At<plat::ui::Label>(o, "labels", 1);
  deleteLabel = At<plat::ui::Label>(o, "labels", 2);
  rewardOnceLabel = At<plat::ui::Label>(o, "labels", 3);
  chatTitle = At<plat::ui::Label>(o, "labels", 4);
  auto obj = [o](size_t i) { return plat::ui::ObjectAt(o, "objects", i); };
  if (plat::SceneObject* l = obj(0)) friendList = l->GetOrAddComponent<NimblyFriendList>();
  if (plat::SceneObject* l = obj(1)) blockList = l->GetOrAddComponent<NimblyChatBlockPlayerList>();
  if (plat::SceneObject* l = obj(2)) chatList = l->GetOrAddComponent<NimblyChatMessageList>();
  mainPanel = obj(3);
  chatPanel = obj(4);
  friendTabDot = obj(5);
  applyDot = obj(6);
  deleteBtn = obj(7);
  rewardOnceBtn = obj(8);
  deleteClick = widget_steps::ClickAt(o, 0);
  chatInput = At<plat::ui::InputField>(o, "inputs", 0);
  if (plat::ui::InputField* in = chatInput.get()) in->characterLimit = kInputLimit;
  chatManager = ChatManager::instance();
  // Created here so that the chat methods can read the partner's id without testing the pointer.
  // NimblyOnChat later fills this same object in place.
  ClickStrangerMsg = std::make_shared<ChatRecord>();
  plat::LiveRef<friendNimblyUIManager> self(this);
  if (NimblyFriendList* l = friendList.get()) {
    l->OnBtnNimblyClick([self](const NimblyFriendRecordPtr& r) {
      if (auto* w = self.get()) w->NimblyOnReward(r);
    });
    // One handler serves both the detail area and the head icon, so the two clicks open the same
    // details.
    auto detail = [self](const NimblyFriendRecordPtr& r) {
      if (auto* w = self.get(); w && r) w->NimblyFriendDetail(r->playerId);
    };
    l->OnDetailNimblyClick(detail);
    l->onIconEvent = detail;
    l->onGainEvent = [self](const NimblyFriendRecordPtr& r) {
      if (auto* w = self.get()) w->NimblyOnGain(r);
    };
    l->onChatEvent = [self](const NimblyFriendRecordPtr& r) {
      if (auto* w = self.get()) w->NimblyOnChat(r);
    };
    l->onBattleEvent = [self](const NimblyFriendRecordPtr& r) {
      if (auto* w = self.get()) w->NimblyOnBattle(r);
    };
    l->onDeleteEvent = [self](const NimblyFriendRecordPtr& r) {
      if (auto* w = self.get()) w->OnDeleteFriendNimblyClick(r);
    };
  }
  if (NimblyChatBlockPlayerList* l = blockList.get())
    l->OnBtnNimblyClick([self](const NimblyNewBlockPlayerPtr& p) {
      if (auto* w = self.get()) w->NimblyUnBlockPlayer(p);
    });
  pageTable = At<UIPageTable>(o, "pageTables", 0);
  if (UIPageTable* table = pageTable.get())
    table->doOnShow = [self](int32_t index, plat::SceneObject* page) {
      if (auto* w = self.get()) w->NimblyOnPageChanged(index, page);
    };
}

void friendNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // The completion callback is shared because the lambda below calls it on two paths: at once if
  // the window is already gone, and otherwise after the window has been prepared.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<friendNimblyUIManager> self(this);
  UIManager::NimblyDoInitShow(pars, InitShowDone(
                                        [self, done] {
                                          friendNimblyUIManager* w = self.get();
                                          if (!w) return (*done)();
                                          const NimblyHttpWrapper* h = Holder();
                                          // The player's own id has to be known before the chat
                                          // callback is set, because NimblyOnReceiveMessage
                                          // compares senders with it. Without player info it is
                                          // empty.
                                          w->playerId = h && h->playerInfo ? h->playerInfo->playerId : std::string();
                                          if (ChatManager* m = w->chatManager.get())
                                            m->_onPrivateReceivedMessage = [self](const ChatRecordPtr& r) {
                                              if (auto* again = self.get()) again->NimblyOnReceiveMessage(r);
                                            };
                                          // Page 1 is the friends page, as NimblyOnPageChanged
                                          // numbers them.
                                          if (UIPageTable* table = w->pageTable.get()) table->Check(1, false);
                                          (*done)();
                                          // The row assets for chat messages and blocked players
                                          // are requested after the caller has been told that the
                                          // window is ready, with no callback, so nothing here
                                          // waits for them. The friend rows' asset is requested in
                                          // ShowFriends.
                                          if (ObjectCache* cache = ObjectCache::instance())
                                            cache->CacheAssets(false, kGroup, nullptr, nullptr,
                                                               {NimblyChatMessageList::kRowAsset,
                                                                NimblyChatBlockPlayerList::kRowAsset});
                                        },
                                        nullptr, kWindowName));
  // Gives the delete button its first handler, for delete mode off. NimblycheckFriendBtn binds it
  // again later.
  BindDeleteHandler(false);
}

void friendNimblyUIManager::NimblyDoEnable() {
  // Before the first "CheckFriends" reply there is nothing to draw. Loading is left to
  // ShowFriends, so enabling the window sends no request.
  if (friends)
    if (NimblyFriendList* l = friendList.get()) {
      l->UpdateList(*friends, 0, false);
      l->Reposition();
    }
  if (NimblyMainSceneLoader* s = NimblyMainSceneLoader::instance()) s->ShowScene(true);
}

void friendNimblyUIManager::NimblydoUnhide() {
  UIManager::NimblydoUnhide();
  if (NimblyMainSceneLoader* s = NimblyMainSceneLoader::instance()) s->ShowScene(true);
  if (AudioManager* a = AudioManager::instance()) a->PlayBg("music_main", true, 2.0f, 1.0f);
}

void friendNimblyUIManager::OnDestroy() {
  // The chat manager can outlive this window, so the callback is taken out before the base class
  // tears the window down.
  ClearPrivateSlot();
  UIManager::OnDestroy();
}

void friendNimblyUIManager::ClearPrivateSlot() {
  if (ChatManager* m = chatManager.get()) m->_onPrivateReceivedMessage = nullptr;
}

// ---- predicates ----

bool friendNimblyUIManager::NimblyhasFriends() const { return friends && !friends->empty(); }
// Null entries are skipped, and an unloaded or empty list gives false. One friend who can still be
// given power is enough for true.
bool friendNimblyUIManager::NimblycanReward() const {
  return friends && std::any_of(friends->begin(), friends->end(), [](const auto& f) { return f && f->canReward; });
}
bool friendNimblyUIManager::NimblycanGain() const {
  return friends && std::any_of(friends->begin(), friends->end(), [](const auto& f) { return f && f->hasPower; });
}
// The friend window holds no application list, so it answers the last "CheckFriends" flag.
bool friendNimblyUIManager::NimblyhasApplies() const { return hasApply; }
bool friendNimblyUIManager::NimblyhasBlockFriends() const { return blockedPlayers && !blockedPlayers->empty(); }

// ---- pages ----

void friendNimblyUIManager::NimblyOnPageChanged(int32_t index, plat::SceneObject*) {
  // Pages are numbered from 1 here: 1 shows the friends and 2 the blocked players. Any other index
  // changes nothing.
  if (index == 1) return ShowFriends();
  if (index == 2) return ShowBlocked();
}

void friendNimblyUIManager::ShowFriends() {
  NimblyFriendList* l = friendList.get();
  // With the friends already loaded, the page is redrawn from the shared records, which carry the
  // changes made since the reply, such as claimed power. No second request is sent.
  if (friends) {
    if (l) {
      l->UpdateList(*friends, 0, false);
      l->Reposition();
    }
    return NimblycheckFriendBtn();
  }
  ++checkFriendsSent;
  plat::LiveRef<friendNimblyUIManager> self(this);
  Send<ServerAccept, NimblyInitFriendResp>("CheckFriends", std::make_shared<ServerAccept>(),
                                          [self](std::shared_ptr<NimblyInitFriendResp> resp) {
                                            // A null reply leaves friends unset, so the next visit
                                            // to the page asks again.
                                            if (!self.get() || !resp) return;
                                            // Everything from the reply is stored in one step, and
                                            // the buttons are updated last because they read all
                                            // of it: friends, hasApply and maxCount. The step is
                                            // the callback of the asset request, or runs directly
                                            // without a cache, and tests the window again since it
                                            // may run later.
                                            auto stored = [self, resp] {
                                              friendNimblyUIManager* w = self.get();
                                              if (!w) return;
                                              w->friends = std::make_shared<std::vector<NimblyFriendRecordPtr>>();
                                              for (const auto& f : resp->friends)
                                                if (f) w->friends->push_back(f);
                                              w->hasApply = resp->hasApply;
                                              w->myInfo = resp->myInfo;
                                              w->maxCount = resp->maxCount;
                                              if (NimblyFriendList* list = w->friendList.get()) {
                                                list->UpdateList(*w->friends, 0, false);
                                                list->Reposition();
                                              }
                                              w->NimblycheckFriendBtn();
                                            };
                                            ObjectCache* cache = ObjectCache::instance();
                                            if (!cache) return stored();
                                            cache->CacheAssets(false, kGroup, nullptr, stored,
                                                               {NimblyFriendList::kRowAsset});
                                          });
}

void friendNimblyUIManager::ShowBlocked() {
  // The blocked list is fetched once. Later visits only lay out the rows again and rewrite the
  // counter, whose maximum may have changed since.
  if (blockedPlayers) {
    if (NimblyChatBlockPlayerList* l = blockList.get()) l->Reposition();
    return RelabelBlocked();
  }
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  plat::LiveRef<friendNimblyUIManager> self(this);
  // Called with two empty strings, this request blocks nobody here; its reply is used just for the
  // list of blocked players.
  h->NimblyBlockPlayer("", "",
                       [self](std::shared_ptr<NimblyBlockPlayerResp> resp) {
                         if (auto* w = self.get()) w->TakeBlocked(resp);
                       },
                       nullptr);
}

// Shared by the first load and by unblocking, as both replies carry the whole list. The old list
// is replaced, not merged, and a null reply gives an empty one.
void friendNimblyUIManager::TakeBlocked(const std::shared_ptr<NimblyBlockPlayerResp>& resp) {
  blockedPlayers = std::make_shared<std::vector<NimblyNewBlockPlayerPtr>>();
  if (resp)
    for (const auto& b : resp->blockPlayers)
      if (b) blockedPlayers->push_back(b);
  if (NimblyChatBlockPlayerList* l = blockList.get()) {
    l->UpdateList(*blockedPlayers, 0, false);
    l->Reposition();
  }
  RelabelBlocked();
}

void friendNimblyUIManager::RelabelBlocked() {
  const size_t n = blockedPlayers ? blockedPlayers->size() : 0;
  // The maximum is the one from the "CheckFriends" reply, shared with the friend counter. Two
  // blocked players and a maximum of 50 read "2/50".
  SetText(blockCount, std::to_string(n) + "/" + std::to_string(maxCount));
}

// The mode is captured when the handler is bound, not read at the click. After delete mode
// changes, the button therefore has to be bound again, which NimblycheckFriendBtn does at the end
// of both delete clicks.
void friendNimblyUIManager::BindDeleteHandler(bool inDelete) {
  OnClickWrapper* c = deleteClick.get();
  if (!c) return;
  plat::LiveRef<friendNimblyUIManager> self(this);
  c->onClick = [self, inDelete](plat::SceneObject* sender) {
    friendNimblyUIManager* w = self.get();
    if (!w) return;
    if (inDelete)
      w->OnCancelDeleteNimblyClick(sender);
    else
      w->OnDeleteNimblyClick(sender);
  };
}

// Recomputes everything outside the rows from the current data, so it belongs after each change to
// friends, to their flags or to delete mode. With 3 friends and a maximum of 50 the counter reads
// "3/50".
void friendNimblyUIManager::NimblycheckFriendBtn() {
  const size_t n = friends ? friends->size() : 0;
  SetText(friendCount, std::to_string(n) + "/" + std::to_string(maxCount));
  const bool inDelete = friendList.get() && friendList.get()->NimblyIsInDelete();
  SetText(deleteLabel, Text(inDelete ? "DeleteFriendSure" : "DeleteFriend"));
  BindDeleteHandler(inDelete);
  // The label follows the same preference as OnRewardOnceNimblyClick: giving comes first, and
  // claiming is offered once nobody is left to give to.
  SetText(rewardOnceLabel, Text(NimblycanReward() ? "friend_rewardOnce" : "friend_gainOnce"));
  NimblyButtonHelper::NimblySetButtonSpeEnabled(deleteBtn.get(), NimblyhasFriends(), kEnabledSprite, kDisabledSprite);
  // The one button serves both actions, so it is enabled as long as either is possible.
  NimblyButtonHelper::NimblySetButtonSpeEnabled(rewardOnceBtn.get(), NimblycanReward() || NimblycanGain(), kEnabledSprite,
                                                kDisabledSprite);
  SetShown(friendTabDot.get(), NimblycanGain());
  SetShown(applyDot.get(), NimblyhasApplies());
}

void friendNimblyUIManager::RedrawRows() {
  if (NimblyFriendList* l = friendList.get()) l->NimblyRefresh();
}

void friendNimblyUIManager::SetPlayerInfo(const std::shared_ptr<NimblyPlayerInfo>& info) {
  // The new values are copied into the player info object the wrapper already holds, so that
  // object stays the same one. If either side is missing, nothing happens.
  NimblyHttpWrapper* h = Holder();
  if (h && h->playerInfo && info) h->playerInfo->CopyFrom(info);
}

// ---- power ----

void friendNimblyUIManager::NimblyOnGain(const NimblyFriendRecordPtr& record) {
  if (!record) return;
  plat::LiveRef<friendNimblyUIManager> self(this);
  Send<NimblySingleReq, NimblyGainResp>("SingleGain", Single(record->playerId),
                                        [self, record](std::shared_ptr<NimblyGainResp> resp) {
                                          friendNimblyUIManager* w = self.get();
                                          if (!w || !resp) return;
                                          w->SetPlayerInfo(resp->playerInfo);
                                          // The captured record is changed directly, as it is
                                          // shared with the friend list. The flag must be cleared
                                          // before the rows are redrawn and the buttons checked,
                                          // or the claim would still be offered.
                                          record->hasPower = false;
                                          w->RedrawRows();
                                          Toast(StringFormatArgs(Text("GainPower"), resp->count));
                                          w->NimblycheckFriendBtn();
                                        });
}

void friendNimblyUIManager::NimblyOnReward(const NimblyFriendRecordPtr& record) {
  if (!record) return;
  plat::LiveRef<friendNimblyUIManager> self(this);
  Send<NimblySingleReq, NimblyRewardResp>("SingleReward", Single(record->playerId),
                                          [self, record](std::shared_ptr<NimblyRewardResp> resp) {
                                            friendNimblyUIManager* w = self.get();
                                            if (!w || !resp) return;
                                            // Friends are matched by id, so each entry for this
                                            // player is marked, even if it is another object than
                                            // the captured record. Only then is the clicked row
                                            // updated.
                                            if (w->friends)
                                              for (const auto& f : *w->friends)
                                                if (f && f->playerId == record->playerId) f->canReward = false;
                                            if (NimblyFriendList* l = w->friendList.get()) l->NimblyUpdateValue(record);
                                            Toast(StringFormatArgs(Text("RewardPower"), resp->count));
                                            w->NimblycheckFriendBtn();
                                          });
}

// Used by the claim-all button and, when nobody can be given power, by the give-all button. The
// flags change only after a non-null reply, so a null one leaves the rows as they were.
void friendNimblyUIManager::GainAll() {
  plat::LiveRef<friendNimblyUIManager> self(this);
  Send<ServerAccept, NimblyGainResp>("GainAll", std::make_shared<ServerAccept>(),
                                     [self](std::shared_ptr<NimblyGainResp> resp) {
                                       friendNimblyUIManager* w = self.get();
                                       if (!w || !resp) return;
                                       if (w->friends)
                                         for (const auto& f : *w->friends)
                                           if (f) f->hasPower = false;
                                       w->SetPlayerInfo(resp->playerInfo);
                                       w->RedrawRows();
                                       Toast(StringFormatArgs(Text("GainPower"), resp->count));
                                       w->NimblycheckFriendBtn();
                                     });
}

void friendNimblyUIManager::OnGainOnceNimblyClick(plat::SceneObject*) {
  if (!NimblyhasFriends()) return Toast(Text("NoFriend"));
  GainAll();
}

void friendNimblyUIManager::OnRewardOnceNimblyClick(plat::SceneObject*) {
  if (!NimblyhasFriends()) return Toast(Text("NoFriend"));
  // Giving is tried first. If at least one friend can receive power, the click gives to all and
  // returns, so claiming takes another click. With nothing to give, it claims if a friend has
  // power waiting, and otherwise does nothing.
  if (NimblycanReward()) {
    plat::LiveRef<friendNimblyUIManager> self(this);
    return Send<ServerAccept, NimblyRewardResp>("RewardAll", std::make_shared<ServerAccept>(),
                                                [self](std::shared_ptr<NimblyRewardResp> resp) {
                                                  friendNimblyUIManager* w = self.get();
                                                  if (!w || !resp) return;
                                                  if (w->friends)
                                                    for (const auto& f : *w->friends)
                                                      if (f) f->canReward = false;
                                                  w->RedrawRows();
                                                  Toast(StringFormatArgs(Text("RewardPower"), resp->count));
                                                  w->NimblycheckFriendBtn();
                                                });
  }
  if (NimblycanGain()) GainAll();
}

// ---- deleting ----

void friendNimblyUIManager::OnDeleteNimblyClick(plat::SceneObject*) {
  // Switches the mode and lets the list redraw its rows. The call after it refreshes the button's
  // label and handler, which depend on the new mode.
  if (NimblyFriendList* l = friendList.get()) l->NimblyIsInDelete(!l->NimblyIsInDelete());
  NimblycheckFriendBtn();
}

void friendNimblyUIManager::OnCancelDeleteNimblyClick(plat::SceneObject*) {
  if (NimblyFriendList* l = friendList.get()) l->NimblyIsInDelete(false);
  NimblycheckFriendBtn();
}

void friendNimblyUIManager::OnDeleteFriendNimblyClick(const NimblyFriendRecordPtr& record) {
  if (!record || !friends) return;
  // The mark is set on the shared record first, so the loop below finds this friend along with any
  // others still marked. If a was marked earlier and is still listed when b is clicked, the
  // request names both.
  record->deleted = true;
  // Closing the chat clears the selection on the records, so no row stays selected while the
  // friends are being removed.
  if (isShowChatWindow) NimblyCloseChat();
  auto req = std::make_shared<NimblyDeleteFriendReq>();
  std::vector<NimblyFriendRecordPtr> marked;
  for (const auto& f : *friends)
    if (f && f->deleted) {
      req->ids.push_back(f->playerId);
      marked.push_back(f);
    }
  plat::LiveRef<friendNimblyUIManager> self(this);
  Send<NimblyDeleteFriendReq, ServerAccept>("DeleteFriend", std::move(req),
                                            [self, marked](std::shared_ptr<ServerAccept>) {
                                              friendNimblyUIManager* w = self.get();
                                              if (!w || !w->friends) return;
                                              for (auto it = marked.rbegin(); it != marked.rend(); ++it)
                                                std::erase(*w->friends, *it);
                                              if (NimblyFriendList* l = w->friendList.get()) {
                                                l->UpdateList(*w->friends, 0, false);
                                                l->Reposition();
                                              }
                                              w->NimblycheckFriendBtn();
                                            });
}

// ---- details and battles ----

void friendNimblyUIManager::NimblyFriendDetail(const std::string& id) {
  social::PlayerDetailBook::ShowDetail(this, id);
}

void friendNimblyUIManager::NimblyOnBattle(const NimblyFriendRecordPtr& record) {
  if (!record) return;
  // The battle choice needs the opponent's full details, not just the friend record, so the window
  // opens from the callback that delivers them.
  social::PlayerDetailBook::With<friendNimblyUIManager>(
      this, record->playerId, [](friendNimblyUIManager* w, const social::PlayerPtr& opp) {
        w->oppInfo = opp;
        plat::LiveRef<friendNimblyUIManager> self(w);
        // The order of the parameters matters to the window that receives them: own info,
        // opponent, then the callback that starts the battle. myInfo comes from the "CheckFriends"
        // reply.
        plat::ValueArray pars{plat::Value(w->myInfo), plat::Value(opp),
                              friendbattleNimblyUIManager::BoxedBattle::Make(
                                  [self](const social::PlayerPtr& my, const social::PlayerPtr& op) {
                                    if (auto* again = self.get()) again->NimblyDoBattle(my, op);
                                  })};
        w->NimblyShowWindow(w->sceneObject(), friendbattleNimblyUIManager::kWindowName, std::move(pars), false,
                            nullptr);
      });
}

void friendNimblyUIManager::NimblyDoBattle(const social::PlayerPtr&, const social::PlayerPtr& opp) {
  if (!opp) return;
  UIController* c = UIController::instance();
  UIManager* current = c ? c->uiManager.get() : nullptr;
  if (!c) return;
  // The request is only built here. It travels to the battle window as its first parameter,
  // followed by the opponent's id, name and head.
  auto req = Single(opp->playerID);
  // The window is shown from whichever window the controller names as current, and this one stands
  // in only if there is none. All other windows are hidden by the call.
  c->ShowWindowWithOthersHide(current ? current->sceneObject() : sceneObject(), "ui_win_BattleTemp",
                              plat::ValueArray{plat::Value(req), plat::Value(opp->playerID),
                                               plat::Value(opp->playerName), plat::Value(opp->headTexture)},
                              true, nullptr);
}

// ---- the private chat ----

void friendNimblyUIManager::NimblyOnChat(const NimblyFriendRecordPtr& record) {
  // A selected record means that this friend's chat is already open or opening, so a second click
  // does not restart it. NimblyCloseChat clears the mark, after which the click works again.
  if (!record || record->selected) return;
  NimblyFriendList* l = friendList.get();
  // The old selection is cleared before the new one is set further down. In the other order this
  // call would wipe the new mark too, since it clears every record.
  if (l) l->NimblyIsSelected(false);
  record->hasChat = false;
  // The partner is written into the existing message object, which later filters incoming messages
  // and addresses outgoing ones. It must be filled before ShowChat starts, because that rebuilds
  // the messages by this id.
  ChatContent& c = ClickStrangerMsg->content;
  c.playerId = record->playerId;
  c.nickName = record->nickName;
  const NimblyHttpWrapper* h = Holder();
  c.zone = h ? h->NimblyserverDbName : std::string();
  c.friendPlayerId = playerId;
  SetText(chatTitle, StringFormatArgs(Text("ChatWith"), EscapeMarkup(record->nickName)));
  record->selected = true;
  if (l) l->NimblyUpdateValue(record);
  StartRoutine(kShowChatTask, ShowChat());
}

// Spreads the change over two frames: the friend list is switched off and the panel moved aside,
// and after one frame the chat is shown and the list switched on again. The open flag is set only
// in the second part.
plat::Routine friendNimblyUIManager::ShowChat() {
  if (NimblyFriendList* l = friendList.get()) l->sceneObject()->SetActive(false);
  if (plat::SceneObject* p = mainPanel.get()) p->SetLocalPosition({-230, 0, 0});
  co_yield plat::NextFrame();
  SetShown(chatPanel.get(), true);
  if (plat::ui::InputField* in = chatInput.get()) in->defaultText = Text("chatInputNormalDefault");
  NimblyUpdateChatContent(nullptr);
  isShowChatWindow = true;
  if (NimblyFriendList* l = friendList.get()) l->sceneObject()->SetActive(true);
}

// A record is appended to the messages shown. Null rebuilds them from the chat manager, keeping
// private messages in which the current partner appears as either sender or friend.
void friendNimblyUIManager::NimblyUpdateChatContent(const ChatRecordPtr& record) {
  if (record) {
    currentChatMsgList.push_back(record);
  } else {
    currentChatMsgList.clear();
    const std::string& friendId = ClickStrangerMsg->content.playerId;
    if (ChatManager* m = chatManager.get())
      for (const auto& r : m->chatItems)
        if (r && r->chatType == ChatGroup::ChatGroup_Private &&
            (r->content.friendPlayerId == friendId || r->content.playerId == friendId))
          currentChatMsgList.push_back(r);
  }
  if (currentChatMsgList.empty()) return;
  if (NimblyChatMessageList* l = chatList.get()) {
    // The index of the last message is passed so the list starts at the newest one: with 8
    // messages that is 7. The early return above keeps the index from becoming -1.
    l->UpdateList(currentChatMsgList, static_cast<int>(currentChatMsgList.size()) - 1, false);
    l->Reposition();
  }
}

void friendNimblyUIManager::NimblyOnReceiveMessage(const ChatRecordPtr& record) {
  // An empty sender id is dropped first. The player's own id is empty when no player info was
  // available, and the two would otherwise match.
  if (!record || record->content.playerId.empty()) return;
  // The player's own message coming back is what empties the input, not the click on send, so the
  // text stays in place until then.
  if (record->content.playerId == playerId) {
    if (plat::ui::InputField* in = chatInput.get()) in->SetValue("");
    return NimblyUpdateChatContent(record);
  }
  // Messages from anyone but the current partner are not added to the open conversation.
  if (record->content.playerId == ClickStrangerMsg->content.playerId) NimblyUpdateChatContent(record);
}

void friendNimblyUIManager::OnSendMessageNimblyClick(plat::SceneObject*) {
  if (IsSendingMsg) return Toast(Text("chat_sendingMsg"));
  const NimblyHttpWrapper* h = Holder();
  // Missing data counts as 0 on both sides. With an unlock level of 10, level 9 gets the toast and
  // level 10 may write; with neither value known, 0 is not below 0 and the check passes.
  const int32_t unlock = h && h->sysInfo ? h->sysInfo->unlockChat : 0;
  const int32_t level = h && h->playerInfo ? h->playerInfo->Level : 0;
  if (level < unlock) return Toast(StringFormatArgs(Text("ChatUnlock"), unlock));
  plat::ui::InputField* in = chatInput.get();
  const std::string text = NimblyWordFilter::FilterInvalid(in ? in->value() : std::string());
  // The test comes after filtering, so text the filter reduces to nothing is not sent either. It
  // is logged without a toast.
  if (text.empty()) return plat::EngineLog::Info("sendMsg is IsNullOrEmpty");
  const ChatContent& c = ClickStrangerMsg->content;
  if (ChatManager* m = chatManager.get()) m->chatFriend(ChatGroup::ChatGroup_Private, c.zone, c.playerId, c.nickName, text);
}

void friendNimblyUIManager::OnChatCloseBtnNimblyClick(plat::SceneObject*) { NimblyCloseChat(); }

void friendNimblyUIManager::NimblyCloseChat() {
  isShowChatWindow = false;
  // Undoes the shift to -230 made by ShowChat. Clearing the selection below also lets the same
  // friend's chat be opened again.
  if (plat::SceneObject* p = mainPanel.get()) p->SetLocalPosition({0, 0, 0});
  SetShown(chatPanel.get(), false);
  if (NimblyFriendList* l = friendList.get()) l->NimblyIsSelected(false);
}

void friendNimblyUIManager::NimblyOnReceivedHistroyList(const std::vector<ChatRecordPtr>&) {
  // The history passed in is not used. The messages are rebuilt from the chat manager's own items,
  // and only while the chat is open.
  if (isShowChatWindow) NimblyUpdateChatContent(nullptr);
}

void friendNimblyUIManager::NimblySendChatRequestServer(const std::string& msg, std::function<void()> doFinish) {
  // Two flags guard sending: isFrequently blocks this method during the pause after a success,
  // while IsSendingMsg makes the send button answer with a toast. The second is set before the
  // request goes out, so it also covers the wait for the reply.
  if (isFrequently) return Toast(Text("chat_frequencyTooFast"));
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  IsSendingMsg = true;
  auto req = std::make_shared<NimblyDoChatReq>();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char when[32];
  std::strftime(when, sizeof when, "%F %T", &local);
  req->time = when;
  req->content = msg;
  req->chatType = 5;
  plat::LiveRef<friendNimblyUIManager> self(this);
  h->NimblydoNewChat(
      std::move(req),
      [self, doFinish = std::move(doFinish)](std::shared_ptr<NimblyChatInfo> info) {
        friendNimblyUIManager* w = self.get();
        if (!w || !info) return;
        if (info->success) {
          // After a success both flags stay up until TimeSendingMsg lowers them. A refused message
          // lowers IsSendingMsg at once, so the player can try again without the pause.
          w->isFrequently = true;
          w->StartRoutine(kSendingTask, w->TimeSendingMsg());
          if (doFinish) doFinish();
        } else {
          w->IsSendingMsg = false;
        }
        // Tested apart from success, so the notice about being silenced appears with either
        // outcome.
        if (info->silenced) Toast(StringFormatArgs(Text("chatsilencedhour"), info->silenceHour));
      },
      nullptr);
}

// Waits kSendingPause seconds, then opens both flags together, which ends the pause begun by a
// successful send.
plat::Routine friendNimblyUIManager::TimeSendingMsg() {
  co_yield plat::WaitSeconds(kSendingPause);
  isFrequently = false;
  IsSendingMsg = false;
}

// ---- blocked players ----

void friendNimblyUIManager::NimblyUnBlockPlayer(const NimblyNewBlockPlayerPtr& player) {
  NimblyHttpWrapper* h = Holder();
  if (!h || !player) return;
  // Another chat type's server id is left empty, as the server expects it.
  const std::string serverId = h->ChatType == 0 ? player->serverId : std::string();
  plat::LiveRef<friendNimblyUIManager> self(this);
  // The reply brings the blocked list as it is after the change, so TakeBlocked replaces the rows
  // and the counter instead of removing one entry here.
  h->NimblyUnBlockPlayer(player->playerID, serverId,
                         [self](std::shared_ptr<NimblyBlockPlayerResp> resp) {
                           if (auto* w = self.get()) w->TakeBlocked(resp);
                         },
                         nullptr);
}

// ---- leaving ----

void friendNimblyUIManager::OnApplyFriendNimblyClick(plat::SceneObject* sender) {
  NimblyTransTo(sender ? sender : sceneObject(), "ui_win_applyfriend", std::nullopt, true, nullptr);
}

void friendNimblyUIManager::OnAddFriendNimblyClick(plat::SceneObject* sender) {
  NimblyTransTo(sender ? sender : sceneObject(), "ui_win_addfriend", std::nullopt, true, nullptr);
}

void friendNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) {
  plat::LiveRef<friendNimblyUIManager> self(this);
  // The chat callback is cleared when going back calls this function, not at the click. OnDestroy
  // clears it as well, and doing so twice changes nothing.
  NimblyReturnBack(sender ? sender : sceneObject(), [self] {
    if (auto* w = self.get()) w->ClearPrivateSlot();
  });
}
