/*
 * Runs a chat window that asks the server for new lines, turns them into rows and sends what the
 * player types. The first opening parameter picks the paged chat or a talk with one player; that
 * mode and `current` then decide which grid, scroll area and time string are in use. Polls and
 * replies to sent lines end in NimblyaddChat, and isInSyncChat holds back a second poll while one
 * is out. A tap on a row stores its line in selectDetail, on which the popup's buttons act.
 * Replies may outlive the window, so callbacks test a LiveRef first.
 */
#include "social/chat/chatNimblyUIManager.h"

#include <algorithm>
#include <utility>

#include "core/BoxedAction.h"
#include "core/Format.h"
#include "core/NimblyMainSceneLoader.h"
#include "core/SceneUtils.h"
#include "core/SysDelegate.h"
#include "hub/chooseheadNimblyUIManager.h"
#include "modes/arena/friendbattleNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Value.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Bag.h"
#include "records/BattleStarts.h"
#include "records/Chat.h"
#include "records/Envelope.h"
#include "social/chat/PlayerDetails.h"
#include "resources/NimblyWordFilter.h"
#include "resources/ObjectCache.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyShadow.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/OnClickWrapper.h"
#include "ui/UIController.h"
#include "ui/UIPageTable.h"

namespace {

// May be null, so callers test it before sending anything.
NimblyHttpWrapper* Holder() { return NimblyHttpWrapper::instance(); }
std::string Text(const std::string& key) { return SysDelegate::Localised(key); }
void Toast(const std::string& text) {
  if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(text, 2.0f, 0.5f);
}
// Maps 0..255 channels to 0..1 at full opacity: 49 becomes about 0.19 and 255 becomes 1.
constexpr plat::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

}  // namespace

const plat::Color NimblyChatRowProp::color_Native = Rgb(49, 245, 228);
const plat::Color NimblyChatRowProp::color_Legion = Rgb(248, 214, 49);
const plat::Color NimblyChatRowProp::color_Vip = Rgb(255, 130, 66);
const plat::Color NimblyChatRowProp::color_World = Rgb(65, 228, 48);
const plat::Color NimblyChatRowProp::color_Private = Rgb(216, 96, 193);
const plat::Color NimblyChatRowProp::color_System = Rgb(242, 54, 52);
const plat::Color NimblyChatRowProp::color_Mine = {0, 1, 1, 1};  // cyan

// ---- the row ----

void NimblyChatRowProp::SetUp() {
  // The label order is fixed by the row asset: 0 is the text, 1 the channel tag. The click wrapper
  // is looked for among the children too, inactive ones included.
  plat::SceneObject* o = sceneObject();
  content = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  sender = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  onClickWrapper = o->GetComponentInChildren<OnClickWrapper>(true);
  if (OnClickWrapper* c = onClickWrapper.get()) {
    // The action is read from the row at tap time, so NimblyBindValue can set or replace it after
    // this closure is made. The row's own lifetime is checked first.
    plat::LiveRef<NimblyChatRowProp> self(this);
    c->onClick = [self](plat::SceneObject* tapped) {
      NimblyChatRowProp* r = self.get();
      if (!r) return;
      plat::EngineLog::Info("head click");
      // An empty action means the tap does nothing, which is how the player's own lines are bound.
      if (r->onHeadNimblyClick) r->onHeadNimblyClick(r->chatDetail, tapped ? tapped->position() : plat::Vec3{});
    };
  }
}

plat::Color NimblyChatRowProp::ColorOf(NimblyNewChatType type) {
  switch (type) {
    case NimblyNewChatType::NativeServer: return color_Native;
    case NimblyNewChatType::Legion: return color_Legion;
    case NimblyNewChatType::Vip: return color_Vip;
    case NimblyNewChatType::World: return color_World;
    case NimblyNewChatType::PrivateChat: return color_Private;
    case NimblyNewChatType::System: return color_System;
  }
  // Reached by a value outside the enum's listed cases; the switch has no default.
  return plat::Color::White();
}

std::string NimblyChatRowProp::NameKeyOf(NimblyNewChatType type) {
  switch (type) {
    case NimblyNewChatType::NativeServer: return "chat_nativeServer";
    case NimblyNewChatType::Legion: return "chat_legion";
    case NimblyNewChatType::Vip: return "chat_bapin";
    case NimblyNewChatType::World: return "chat_world";
    case NimblyNewChatType::PrivateChat: return "chat_privateChat";
    case NimblyNewChatType::System: return "chat_system";
  }
  return std::string();
}

// Fills the row for one line and keeps the line for later taps and for NimblySenderId. The label
// named `sender` shows the channel, while the sender's name goes into `content`. With sender "Ann"
// and context "hi" the text is "Ann:hi". A null detail leaves the text empty.
void NimblyChatRowProp::NimblyBindValue(const std::shared_ptr<NimblyChatDetail>& detail, bool isMySpeak,
                                        NimblyNewChatType type, HeadAction onHeadClick) {
  chatDetail = detail;
  onHeadNimblyClick = std::move(onHeadClick);
  const std::string key = NameKeyOf(type);
  // The player's own lines take one colour whatever the channel, so ColorOf is consulted for other
  // people's lines alone.
  const plat::Color colour = isMySpeak ? color_Mine : ColorOf(type);
  if (plat::ui::Label* l = sender.get()) {
    l->SetText(StringFormatArgs("【{0}】", key.empty() ? std::string() : Text(key)));
    l->color = colour;
  }
  if (plat::ui::Label* l = content.get()) {
    // Name and message both come from players, so each is escaped before it reaches the label; the
    // colon is added afterwards.
    l->SetText(detail ? EscapeMarkup(detail->sender) + ":" + EscapeMarkup(detail->context) : std::string());
    l->color = colour;
  }
}

// ---- the window ----

void chatNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<chatNimblyUIManager>("chatNimblyUIManager");
}

const UIHandlers& chatNimblyUIManager::Handlers() const {
  using W = chatNimblyUIManager;
  // Built once, on the first call, and shared by all windows of this class. It starts from the
  // base table, so the base's handlers stay reachable. A new button handler has to be added here
  // as well as declared.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnSpeakNimblyClick)
                                      .NIMBLY_ON(W, OnCloseNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBackNimblyClick)
                                      .NIMBLY_ON(W, OnAddFriendNimblyClick)
                                      .NIMBLY_ON(W, OnDetailNimblyClick)
                                      .NIMBLY_ON(W, OnBlockNimblyClick)
                                      .NIMBLY_ON(W, OnBattleNimblyClick)
                                      .NIMBLY_ON(W, OnChangeLogoNimblyClick)
                                      .NIMBLY_ON(W, OnSelectChatNimblyClick);
  return table;
}

// Resolves the window's widgets by their position in the asset's lists, so reordering a list there
// breaks the lookups here. Nothing is requested yet; that waits for NimblyDoInitShow.
void chatNimblyUIManager::NimblyInitOther() {
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  input = At<plat::ui::InputField>(o, "inputs", 0);
  title = At<plat::ui::Label>(o, "labels", 0);
  auto obj = [o](size_t i) { return plat::ui::ObjectAt(o, "objects", i); };
  if (plat::SceneObject* general = obj(0)) {
    // The scroll view sits on the feed object itself, the grid somewhere beneath it.
    grid = general->GetComponentInChildren<plat::ui::Grid>(true);
    chatArea = general->GetComponent<plat::ui::ScrollView>();
  }
  if (plat::SceneObject* legion = obj(4)) {
    legionGrid = legion->GetComponentInChildren<plat::ui::Grid>(true);
    legionChatArea = legion->GetComponent<plat::ui::ScrollView>();
  }
  addBack = obj(1);
  addWindow = obj(2);
  addFriendBtn = obj(3);
  blockBtn = obj(5);
  if (plat::SceneObject* l = obj(6)) blockPlayerList = l->GetOrAddComponent<NimblyChatBlockPlayerList>();
  selectchatObj = obj(7);
  // Has to follow the lookups of addBack and addWindow, since ShowPopup skips references that are
  // still empty.
  ShowPopup(false);
  pageTable = At<UIPageTable>(o, "pageTables", 0);
  plat::LiveRef<chatNimblyUIManager> self(this);
  if (UIPageTable* t = pageTable.get())
    t->doOnShow = [self](int32_t index, plat::SceneObject*) {
      if (auto* w = self.get()) w->NimblyOnPageShow(index);
    };
  // The list reports which blocked player's button was tapped; the unblocking and the redraw are
  // done here in the window, which owns blockedPlayers.
  if (NimblyChatBlockPlayerList* l = blockPlayerList.get())
    l->OnBtnNimblyClick([self](const std::shared_ptr<NimblyNewBlockPlayer>& p) {
      if (auto* w = self.get()) w->UnBlockPlayer(p);
    });
}

void chatNimblyUIManager::ShowPopup(bool on) {
  if (plat::SceneObject* s = addBack.get()) s->SetActive(on);
  if (plat::SceneObject* p = addWindow.get()) p->SetActive(on);
}

// Reads the mode from the parameters, asks for the player's own summary, then fills the window
// once its row assets are cached. onFinished is called on both paths, with or without a cache, and
// also when the window has gone meanwhile.
void chatNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& p = pars ? *pars : none;
  // Reading past the end gives an empty value, so null or short parameters fall into the paged
  // branch with no preset text.
  auto at = [&p](size_t i) { return i < p.size() ? p[i] : plat::Value(); };
  // Text in the first place is the other player's id and marks a private talk; anything else is
  // taken as the opener's refresh action.
  if (at(0).IsText()) {
    isSysChat = false;
    playerId = at(0).AsText();
    nickName = at(1).AsText();
  } else {
    isSysChat = true;
    updatePlayer = BoxedAction::From(at(0));
    presetText = at(1).IsText() ? at(1).AsText() : std::string();
  }
  NimblyHttpWrapper* h = Holder();
  plat::LiveRef<chatNimblyUIManager> self(this);
  // The summary is fetched alongside the opening and does not hold it up. myInfo stays null until
  // the answer arrives; OnBattleNimblyClick passes it on as it is at that moment.
  if (h) {
    auto req = std::make_shared<NimblySingleReq>();
    req->playerId = h->playerInfo ? h->playerInfo->playerId : std::string();
    h->NimblyHttpRequest<NimblySingleReq, NimblyPlayerBaseInfo>(
        "FriendDetail", std::move(req),
        [self](std::shared_ptr<NimblyPlayerBaseInfo> info) {
          if (auto* w = self.get()) w->myInfo = std::move(info);
        },
        nullptr);
  }
  // Shared because `cached` is copied when handed on, and each copy must reach the same callback.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  auto cached = [self, done] {
    chatNimblyUIManager* w = self.get();
    // The opener still has to hear that the opening ended, even though there is no window left to
    // fill.
    if (!w) return (*done)();
    if (w->isSysChat) {
      if (plat::ui::Label* l = w->title.get()) l->SetText(Text("AllChat"));
      if (UIPageTable* t = w->pageTable.get()) {
        t->sceneObject()->SetActive(true);
        // Starts on page 1, the general feed. A private talk hides the page table instead, so
        // `current` keeps its initial 1.
        t->Check(1, true);
      }
    } else {
      if (plat::ui::Label* l = w->title.get()) l->SetText(StringFormatArgs(Text("ChatWith"), EscapeMarkup(w->nickName)));
      if (UIPageTable* t = w->pageTable.get()) t->sceneObject()->SetActive(false);
    }
    // Clears the rows and resets the times before the polling routine starts, so the first poll it
    // sends asks from "-1".
    w->NimblyinitChat();
    (*done)();
    w->StartRoutine(kPollTask, w->Poll());
    // Fetches the block list early, because the popup compares senders against it. A null reply
    // keeps the list as it was.
    if (NimblyHttpWrapper* hw = Holder())
      hw->NimblyBlockPlayer("", "",
                            [self](std::shared_ptr<NimblyBlockPlayerResp> resp) {
                              if (auto* again = self.get(); again && resp) again->blockedPlayers = resp->blockPlayers;
                            },
                            nullptr);
    if (UIPageTable* t = w->pageTable.get())
      for (int32_t i = 1; i <= 3; ++i)
        t->ShowTips(i, false, [self](int32_t index) {
          if (auto* again = self.get()) again->hidePages(index);
        });
    // Comes last because NimblyinitChat empties the input; set any earlier, the preset would be
    // wiped.
    if (!w->presetText.empty())
      if (plat::ui::InputField* in = w->input.get()) in->SetValue(w->presetText);
  };
  ObjectCache* cache = ObjectCache::instance();
  // With no cache the window is still set up, but NimblyaddChat needs the cache to create rows and
  // will add none.
  if (!cache) return cached();
  cache->CacheAssets(false, kGroup, nullptr, cached, {"ui_win_chat_detail", kRowAsset, NimblyChatBlockPlayerList::kRowAsset});
}

// The shadow gets the ordinary close handler, so leaving that way also goes through
// NimblyReturnBack.
void chatNimblyUIManager::NimblyDoAfterEnable() { BindShadow(this, &chatNimblyUIManager::OnCloseNimblyClick); }

// Paired with NimblydoUnhide: the main scene is switched off here and back on there, each after
// the base class has done its part.
void chatNimblyUIManager::NimblydoHide() {
  UIManager::NimblydoHide();
  if (NimblyMainSceneLoader* s = NimblyMainSceneLoader::instance()) s->ShowScene(false);
}

void chatNimblyUIManager::NimblydoUnhide() {
  UIManager::NimblydoUnhide();
  if (NimblyMainSceneLoader* s = NimblyMainSceneLoader::instance()) s->ShowScene(true);
}

// The legion feed is chosen for any page but 1, so page 3 also maps to it. A private talk uses the
// general grid whatever `current` says. NimblycurrentChatArea and NimblycurrentTime repeat this
// condition, and the three must agree or rows and times would belong to different feeds.
plat::ui::Grid* chatNimblyUIManager::NimblycurrentGrid() const {
  return isSysChat && current != 1 ? legionGrid.get() : grid.get();
}
plat::ui::ScrollView* chatNimblyUIManager::NimblycurrentChatArea() const {
  return isSysChat && current != 1 ? legionChatArea.get() : chatArea.get();
}
// Returns a reference so that replies can store the new time straight into the feed in use.
std::string& chatNimblyUIManager::NimblycurrentTime() { return isSysChat && current != 1 ? legionChatTime : time; }

// Returns the feed to its starting state: empty input, both times at "-1" and no rows in the
// current grid. Also looks up the trumpet item, which may be null when the player has none.
void chatNimblyUIManager::NimblyinitChat() {
  if (plat::ui::InputField* in = input.get()) in->SetValue("");
  deltaT = 20;
  time = legionChatTime = "-1";
  if (plat::ui::Grid* g = NimblycurrentGrid())
    for (plat::SceneObject* row : g->sceneObject()->children()) LocalUtils::Utils::Free(row);
  NimblyHttpWrapper* h = Holder();
  ITEM_XIAOLABA = h ? h->NimblyGetPackageItem(KEY_XIAOLABA) : nullptr;
}

// Polls at once, then after every wait. deltaT is read anew each round, so a change applies from
// the next wait. A round that finds a request still out sends nothing and simply waits again.
plat::Routine chatNimblyUIManager::Poll() {
  for (;;) {
    NimblydoSyncRequest();
    co_yield plat::WaitSeconds(deltaT);
  }
}

void chatNimblyUIManager::NimblyOnPageShow(int32_t index) {
  // Set before anything else, as the grid, time and request helpers all depend on it.
  current = index;
  if (index == 1 || index == 2) {
    if (plat::ui::Label* l = title.get()) l->SetText(Text(index == 1 ? "AllChat" : "LegionChat"));
    // Lets the new page poll at once even if the old page's request is still out; the page check
    // in the reply drops those late lines.
    isInSyncChat = false;
    currentChatType = index == 1 ? NimblyNewChatType::NativeServer : NimblyNewChatType::Legion;
  } else {
    if (plat::ui::Label* l = title.get()) l->SetText(Text("BlockPlayer"));
    // Raising the flag without a request makes NimblydoSyncRequest return at its first test, which
    // is how this page pauses polling. Going back to page 1 or 2 lowers it.
    isInSyncChat = true;
    if (NimblyChatBlockPlayerList* l = blockPlayerList.get()) {
      // Draws from the list already held; no request is made for it.
      l->UpdateList(blockedPlayers, 0, false);
      l->Reposition();
    }
  }
  NimblydoSyncRequest();
  if (plat::SceneObject* s = selectchatObj.get()) s->SetActive(false);
}

void chatNimblyUIManager::hidePages(int32_t index) {
  if (UIPageTable* t = pageTable.get()) t->Check(index, true);
  if (plat::SceneObject* s = selectchatObj.get()) s->SetActive(false);
}

// Sends one poll for the feed in use. The flag is raised only after the wrapper is known to exist,
// so a missing wrapper does not block later polls.
void chatNimblyUIManager::NimblydoSyncRequest() {
  if (isInSyncChat) return;
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  isInSyncChat = true;
  plat::LiveRef<chatNimblyUIManager> self(this);
  // A failed poll ends this poll only: the next one goes out as usual.
  auto failed = [self](auto&&...) {
    // Without this the flag would stay up after an error and the following rounds would all return
    // at the first test.
    if (auto* w = self.get()) w->isInSyncChat = false;
  };
  if (isSysChat) {
    auto req = std::make_shared<NimblySysChatReq>();
    req->time = NimblycurrentTime();
    req->chatType = current;
    // Remembers the page asked for, since the player can switch before the reply comes. If page 1
    // was asked and `current` is 2 by then, the lines are dropped and neither time changes.
    const int32_t page = current;
    h->NimblysyncChatInfo(
        std::move(req),
        [self, page](std::shared_ptr<NimblyChatInfo> info) {
          chatNimblyUIManager* w = self.get();
          if (!w) return;
          if (info && w->current == page) {
            w->NimblyaddChat(info->detailList);
            // An empty answer leaves the time alone, so the next poll repeats the same question.
            if (!info->detailList.empty()) w->NimblycurrentTime() = info->time;
          }
          w->isInSyncChat = false;
        },
        failed);
    return;
  }
  auto req = std::make_shared<NimblySysSingleChatReq>();
  req->time = sysSingleChatTime;
  req->friendId = playerId;
  h->NimblyHttpRequest<NimblySysSingleChatReq, NimblyChatInfo>(
      "SysSingleChat", std::move(req),
      [self](std::shared_ptr<NimblyChatInfo> info) {
        chatNimblyUIManager* w = self.get();
        if (!w) return;
        if (info) w->NimblyaddChat(info->detailList);
        // The first request carries -1; after any reply, even a null one, the following ones carry
        // 1.
        w->sysSingleChatTime = 1;
        w->isInSyncChat = false;
      },
      failed);
}

// Appends one row per line to the current grid, in list order. Null entries are skipped, and an
// empty list leaves the scroll position untouched.
void chatNimblyUIManager::NimblyaddChat(const std::vector<std::shared_ptr<NimblyChatDetail>>& list) {
  plat::ui::Grid* g = NimblycurrentGrid();
  ObjectCache* cache = ObjectCache::instance();
  if (list.empty() || !g || !cache) return;
  plat::LiveRef<chatNimblyUIManager> self(this);
  for (const auto& detail : list) {
    if (!detail) continue;
    plat::SceneObject* row = cache->CreateObject(kRowAsset, true, nullptr);
    if (!row) return;
    row->SetActive(true);
    // The prefab may or may not carry the component already; either way there is exactly one to
    // bind.
    auto* prop = row->GetOrAddComponent<NimblyChatRowProp>();
    row->SetParent(g->sceneObject(), false);
    LocalUtils::Utils::SetLayer(row, g->sceneObject()->layer());
    // Own lines get no action, so tapping them opens no popup.
    if (detail->isMy) {
      prop->NimblyBindValue(detail, true, currentChatType, nullptr);
    } else {
      prop->NimblyBindValue(detail, false, currentChatType,
                            [self](const std::shared_ptr<NimblyChatDetail>& d, plat::Vec3 at) {
                              if (auto* w = self.get()) w->onHeadNimblyClick(d, at);
                            });
    }
  }
  // One layout pass after the loop serves all the new rows, and the scroll area is reset once they
  // are in place.
  g->Reposition();
  if (plat::ui::ScrollView* sv = NimblycurrentChatArea()) sv->ResetPosition();
}

// ---- speaking ----

void chatNimblyUIManager::OnSpeakNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  // Missing system info gives 0, which lets everyone through. With an unlock level of 10, level 9
  // gets the hint and level 10 may speak.
  const int32_t unlock = h->sysInfo ? h->sysInfo->unlockChat : 0;
  if ((h->playerInfo ? h->playerInfo->Level : 0) < unlock) return Toast(StringFormatArgs(Text("ChatUnlock"), unlock));
  if (!ITEM_XIAOLABA || ITEM_XIAOLABA->count <= 0)
    return NimblyShowAlertView(Text("BuyTitle"), Text("chat_buyxiaolaba"), Text("sure"), nullptr, "", nullptr, false);
  const std::string typed = input.get() ? input.get()->value() : std::string();
  // Page 3 lists blocked players and has no feed to speak into.
  if (typed.empty() || current == 3) return;
  const std::string text = NimblyWordFilter::FilterInvalid(typed);
  plat::LiveRef<chatNimblyUIManager> self(this);
  // Shared by both commands. A null reply stops here, so OnSpeakReply can use info without testing
  // it.
  auto reply = [self](std::shared_ptr<NimblyChatInfo> info) {
    if (auto* w = self.get(); w && info) w->OnSpeakReply(info);
  };
  if (isSysChat) {
    auto req = std::make_shared<NimblyDoChatReq>();
    req->time = NimblycurrentTime();
    req->content = text;
    req->chatType = current;
    return h->NimblydoChat(std::move(req), reply, nullptr);
  }
  auto req = std::make_shared<NimblySingleChatReq>();
  req->time = 1;
  req->friendId = playerId;
  req->content = text;
  h->NimblyHttpRequest<NimblySingleChatReq, NimblyChatInfo>("DoSingleChat", std::move(req), reply, nullptr);
}

// Applies the answer to a sent line: the server's trumpet count replaces the local one, the
// returned lines are shown, and the time moves on so that the next paged poll continues from this
// reply.
void chatNimblyUIManager::OnSpeakReply(const std::shared_ptr<NimblyChatInfo>& info) {
  if (ITEM_XIAOLABA) ITEM_XIAOLABA->count = info->num_xiaolaba;
  NimblyaddChat(info->detailList);
  NimblycurrentTime() = info->time;
  if (plat::ui::InputField* in = input.get()) in->SetValue("");
  if (info->silenced && info->silenceHour > 0) Toast(StringFormatArgs(Text("chatsilencedhour"), info->silenceHour));
  // The gift belongs to the paged chat and to status 2 alone; a private talk ends here whatever
  // the status.
  if (!isSysChat || info->status != 2) return;
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  // Taken before the gift is requested, so the list handed to the reward view shows what the
  // player had beforehand.
  const std::vector<std::string> names = h->GetAllWuJiangNames();
  plat::LiveRef<chatNimblyUIManager> self(this);
  // Copied out because the callback runs later and keeps the rewards without holding the whole
  // reply.
  auto rewards = info->rewardItems;
  h->NimblyGetCallOutGift(*info, [self, rewards, names] {
    chatNimblyUIManager* w = self.get();
    if (!w) return;
    if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance()) top->UpdateValue();
    NimblyReceivedItemView::ShowReceivedItemView(w->sceneObject(), w->viewObj.get(), rewards, names,
                                                 [self](plat::SceneObject* made) {
                                                   // Remembers the view's object so that the next gift
                                                   // can hand it back to ShowReceivedItemView.
                                                   if (auto* again = self.get(); again && made) again->viewObj = made;
                                                 });
  });
}

// ---- the sender's actions ----

void chatNimblyUIManager::onHeadNimblyClick(const std::shared_ptr<NimblyChatDetail>& detail, plat::Vec3) {
  if (!detail) return;
  ShowPopup(true);
  selectDetail = detail;
  const bool blocked = std::any_of(blockedPlayers.begin(), blockedPlayers.end(),
                                   [&](const auto& b) { return b && b->playerID == detail->senderId; });
  NimblyButtonHelper::NimblySetButtonSpeEnabled(addFriendBtn.get(), !detail->isFriend && !detail->isMy, "ui_com_anniu3",
                                                "ui_com_anniu8");
  NimblyButtonHelper::NimblySetButtonSpeEnabled(blockBtn.get(), !blocked, "ui_com_anniu3", "ui_com_anniu8");
}

// Hides the popup but keeps selectDetail, which the next tap on a row replaces.
void chatNimblyUIManager::OnCloseBackNimblyClick(plat::SceneObject*) { ShowPopup(false); }

void chatNimblyUIManager::OnAddFriendNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = Holder();
  if (!selectDetail || !h) return;
  auto req = std::make_shared<NimblySingleReq>();
  req->playerId = selectDetail->senderId;
  plat::LiveRef<chatNimblyUIManager> self(this);
  h->NimblyHttpRequest<NimblySingleReq, NimblySingleApplyResp>(
      "SingleApply", std::move(req),
      [self](std::shared_ptr<NimblySingleApplyResp>) {
        if (auto* w = self.get()) w->ShowPopup(false);
      },
      nullptr);
}

void chatNimblyUIManager::OnDetailNimblyClick(plat::SceneObject*) {
  // Shares `details` with the battle button, so a player looked up by either one is not requested
  // again by the other.
  if (selectDetail) social::PlayerDetailBook::ShowDetail(this, selectDetail->senderId);
}

void chatNimblyUIManager::OnBlockNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = Holder();
  if (!selectDetail || !h) return;
  plat::LiveRef<chatNimblyUIManager> self(this);
  h->NimblyBlockPlayer(selectDetail->senderId, "",
                       [self](std::shared_ptr<NimblyBlockPlayerResp> resp) {
                         chatNimblyUIManager* w = self.get();
                         if (!w) return;
                         // The reply carries the whole list, so it replaces the old one; a null
                         // reply empties it.
                         w->blockedPlayers = resp ? resp->blockPlayers : decltype(w->blockedPlayers){};
                         if (plat::ui::Grid* g = w->NimblycurrentGrid()) {
                           // Each row is checked against the full list, so lines from players
                           // blocked earlier go as well. Rows in the other grid are not touched.
                           for (plat::SceneObject* row : g->sceneObject()->children()) {
                             auto* prop = row ? row->GetComponent<NimblyChatRowProp>() : nullptr;
                             const std::string sender = prop ? prop->NimblySenderId() : std::string();
                             if (std::any_of(w->blockedPlayers.begin(), w->blockedPlayers.end(),
                                             [&](const auto& b) { return b && b->playerID == sender; }))
                               LocalUtils::Utils::Free(row);
                           }
                           g->Reposition();
                         }
                         if (plat::ui::ScrollView* sv = w->NimblycurrentChatArea()) sv->ResetPosition();
                         // The chosen line may just have been removed, so the popup's handlers are
                         // left with nothing to act on until another row is tapped.
                         w->selectDetail.reset();
                         w->ShowPopup(false);
                       },
                       nullptr);
}

void chatNimblyUIManager::OnBattleNimblyClick(plat::SceneObject*) {
  if (!selectDetail) return;
  // The window type is spelled out because a lambda cannot be used to deduce the type inside the
  // std::function parameter.
  social::PlayerDetailBook::With<chatNimblyUIManager>(
      this, selectDetail->senderId, [](chatNimblyUIManager* w, const std::shared_ptr<NimblyPlayerBaseInfo>& opp) {
        w->oppInfo = opp;
        plat::LiveRef<chatNimblyUIManager> self(w);
        // The order is fixed by the battle window: own summary, opponent, then the action that
        // window calls to start. That action leads to DoBattle.
        plat::ValueArray pars{plat::Value(w->myInfo), plat::Value(opp),
                              friendbattleNimblyUIManager::BoxedBattle::Make(
                                  [self](const std::shared_ptr<NimblyPlayerBaseInfo>& my,
                                         const std::shared_ptr<NimblyPlayerBaseInfo>& op) {
                                    if (auto* again = self.get()) again->DoBattle(my, op);
                                  })};
        w->NimblyShowWindow(w->sceneObject(), friendbattleNimblyUIManager::kWindowName, std::move(pars), false,
                            nullptr);
      });
}

// Opens the battle window for the opponent; the player's own summary is not needed. The request is
// prepared here and passed along with the opponent's id, name and head texture, not sent.
void chatNimblyUIManager::DoBattle(const std::shared_ptr<NimblyPlayerBaseInfo>&,
                                   const std::shared_ptr<NimblyPlayerBaseInfo>& opp) {
  UIController* c = UIController::instance();
  if (!opp || !c) return;
  UIManager* top = c->uiManager.get();
  auto req = std::make_shared<NimblySingleReq>();
  req->playerId = opp->playerID;
  // Opened from the controller's current window when there is one, otherwise from this one.
  c->ShowWindowWithOthersHide(top ? top->sceneObject() : sceneObject(), "ui_win_BattleTemp",
                              plat::ValueArray{plat::Value(req), plat::Value(opp->playerID),
                                               plat::Value(opp->playerName), plat::Value(opp->headTexture)},
                              true, nullptr);
}

// Called from the block list's button. The returned list replaces the old one and is redrawn at
// once; chat rows removed by the earlier block are not brought back.
void chatNimblyUIManager::UnBlockPlayer(const std::shared_ptr<NimblyNewBlockPlayer>& player) {
  NimblyHttpWrapper* h = Holder();
  if (!player || !h) return;
  plat::LiveRef<chatNimblyUIManager> self(this);
  h->NimblyUnBlockPlayer(player->playerID, "",
                         [self](std::shared_ptr<NimblyBlockPlayerResp> resp) {
                           chatNimblyUIManager* w = self.get();
                           if (!w) return;
                           w->blockedPlayers = resp ? resp->blockPlayers : decltype(w->blockedPlayers){};
                           if (NimblyChatBlockPlayerList* l = w->blockPlayerList.get()) {
                             l->UpdateList(w->blockedPlayers, 0, false);
                             l->Reposition();
                           }
                         },
                         nullptr);
}

// ---- the head chooser and the channel selector ----

void chatNimblyUIManager::OnChangeLogoNimblyClick(plat::SceneObject*) {
  plat::LiveRef<chatNimblyUIManager> self(this);
  NimblyShowWindow(sceneObject(), chooseheadNimblyUIManager::kWindow,
                   plat::ValueArray{BoxedChatAction::Make([self](std::shared_ptr<NimblyChatInfo> info) {
                                      if (auto* w = self.get()) w->NimblyDoUpdate(info);
                                    }),
                                    plat::Value(NimblycurrentTime()), plat::Value(current)},
                   false, nullptr);
}

void chatNimblyUIManager::NimblyDoUpdate(const std::shared_ptr<NimblyChatInfo>& chatInfo) {
  // Runs before the checks, so the opener refreshes its player even when no chat lines came back.
  // It is empty in a private talk.
  if (updatePlayer) updatePlayer();
  if (!chatInfo || chatInfo->detailList.empty()) return;
  NimblyaddChat(chatInfo->detailList);
  // Moves the time past the lines just added; the early return above leaves it unchanged when
  // there were none.
  NimblycurrentTime() = chatInfo->time;
}

// Toggles the selector. Choosing or showing a page also closes it, so it does not stay open over a
// new page.
void chatNimblyUIManager::OnSelectChatNimblyClick(plat::SceneObject*) {
  if (plat::SceneObject* s = selectchatObj.get()) s->SetActive(!s->activeSelf());
}

void chatNimblyUIManager::OnCloseNimblyClick(plat::SceneObject* sender) {
  // Falls back to the window's own object when the caller passes no sender.
  NimblyReturnBack(sender ? sender : sceneObject(), nullptr);
}
