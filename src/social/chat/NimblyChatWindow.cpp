/*
 * Runs the chat window as a full view with tabs and as a small bar, both fed from the chat
 * manager's store. Creation looks up the widgets and wires clicks and manager callbacks; the
 * "chatInitInfo" reply then fills the player's lists and limits. Choosing a tab sets both the
 * feed's filter and the send channel. Zone, all-zone and VIP messages need the game server's
 * consent before the chat manager sends them, while legion and private ones go straight to the
 * manager. The player's own record coming back is what completes a send.
 */
#include "social/chat/NimblyChatWindow.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "core/DataUtils.h"
#include "core/Format.h"
#include "core/LayerManager.h"
#include "core/SceneUtils.h"
#include "core/SysDelegate.h"
#include "hub/mainNimblyUIManager.h"
#include "modes/arena/friendbattleNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "records/BattleStarts.h"
#include "records/Bag.h"
#include "records/Envelope.h"
#include "resources/NimblyWordFilter.h"
#include "social/chat/ChatManager.h"
#include "ui/EscapeMarkup.h"
#include "ui/MarkChangedHelper.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblySysNoticeView.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/OnClickWrapper.h"
#include "ui/OverlayDelegate.h"
#include "ui/UIController.h"
#include "ui/UIManager.h"
#include "ui/UIPageTable.h"

using Client::Library::ChatManager;
using plat::SceneObject;

namespace {

// The click wrappers, by their index in the window's list.
enum Click : size_t {
  // The order must match the window's click list, since each value is used as a position in it.
  // kClickCount stays last: it bounds the loop that fills clicks.
  kShade, kOpenDialogue, kCloseDialogue, kVoice, kKeyBoard, kAddFriend, kDetail, kBlock, kBattle, kInteractionPrivate,
  kCurrentSendType, kNativeServer, kLegion, kVip, kWorld, kPrivateChat, kPrivateLegion, kPrivateNativeServer,
  kPrivateVip, kPrivateWorld, kFloat, kSend, kStretch, kClose, kOpenChat, kBgOpenChat, kClickCount
};

NimblyHttpWrapper* Holder() { return NimblyHttpWrapper::instance(); }
std::string Text(const std::string& key) { return SysDelegate::Localised(key); }
// Empty while the holder or its player info is missing, so callers that compare ids test the
// record's id for empty first.
std::string MyId() {
  const NimblyHttpWrapper* h = Holder();
  return h && h->playerInfo ? h->playerInfo->playerId : std::string();
}
std::string MyZone() {
  const NimblyHttpWrapper* h = Holder();
  return h ? h->NimblyserverDbName : std::string();
}
// Only the object itself: what below it is hidden stays hidden.
void Show(SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}
void Show(const plat::LiveRef<SceneObject>& o, bool on) { Show(o.get(), on); }
bool Shown(const plat::LiveRef<SceneObject>& o) { return o.get() && o.get()->activeSelf(); }

// The client's local date and time as text (the server only keeps it).
std::string LocalTimeText() {
  // The text takes 19 characters and the end mark, as in "2024-01-31 08:05:09", so it fits the
  // buffer of 32.
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
  return buf;
}

}  // namespace

// Maps a tab's type to the groups its feed lets through. A VIP record (5) passes on tab 2 but not
// on tab 1, and the system groups 6 and 7 pass on each tab listed. kAllTab is handled apart,
// without a filter.
const std::map<int32_t, std::vector<int32_t>> NimblyChatWindow::filterDic = {
    {1, {1, 6, 7}}, {2, {2, 5, 6, 7}}, {3, {3, 6, 7}}, {4, {4, 6, 7}}, {7, {6, 7}}};
// The names of the UI managers' objects over which the chat may show; NimblyInitMyBaseInfo gives
// up under another name.
const std::vector<std::string> NimblyChatWindow::windows = {"ui_win_main", "ui_win_huodong"};

// ---------------------------------------------------------------- creation

void NimblyChatWindow::AfterAwake() {
  // The hide is asked for before the two windows have been looked up. That works because
  // HideNextFrame touches them one frame later, when the next call has set both references.
  NimblyHide();
  NimblyInitChatStartUI();
  _currentChatMsgList.clear();
}

void NimblyChatWindow::NimblyInitChatStartUI() {
  SceneObject* o = sceneObject();
  chatManager = ChatManager::instance();
  // Marks the next "chatInitInfo" reply as the first one, which makes NimblyOnChatInitInfo enter
  // the chat instead of showing the window at once.
  if (ChatManager* m = chatManager.get()) m->isFirst = true;
  auto obj = [o](size_t i) { return plat::LiveRef<SceneObject>(plat::ui::ObjectAt(o, "objects", i)); };
  mainChatWindow = obj(0);
  smallChatWindow = obj(1);
  _mainHint = obj(3);
  _noPrivateChatBtnWindow = obj(6);
  _currentSendMessageTypeBtn = obj(8);
  _legionTab = obj(9);
  _smallHint = obj(10);
  _privateChatBtn = obj(11);
  _nativeServerBtn = obj(12);
  _worldBtn = obj(13);
  _vipBtn = obj(14);
  _legionBtn = obj(15);
  _interactionWindow = obj(20);
  _shadePanel = obj(21);
  _noPrivateWindowlegionBtn = obj(24);
  _containPrivateWindowlegionBtn = obj(25);
  _addFriendForbidSprite = obj(26);
  _detailForbidSprite = obj(27);
  _battleForbidSprite = obj(28);
  _PrivateForbidSprite = obj(29);
  if (SceneObject* small = plat::ui::ObjectAt(o, "objects", 2))
    _smallchatMessageList = small->GetOrAddComponent<NimblyChatMessageList>();
  if (SceneObject* full = plat::ui::ObjectAt(o, "objects", 4))
    _chatMessageList = full->GetOrAddComponent<NimblyChatMessageList>();
  _input = plat::ui::At<plat::ui::InputField>(o, "inputs", 0);
  if (plat::ui::InputField* in = _input.get()) {
    in->characterLimit = kInputLimit;
    // The callbacks set up here hold a LiveRef and test it before use, since they can be called
    // after this window is gone; a captured this would then dangle.
    plat::LiveRef<NimblyChatWindow> self(this);
    in->onChange.Add([self] {
      // Editing the text ends the sending state, so the player can send again without waiting for
      // the earlier message to come back.
      if (NimblyChatWindow* w = self.get()) w->IsSendingMsg = false;
    });
  }
  clicks.clear();
  // An entry is added for each index even when no wrapper is found, so that a position in clicks
  // keeps matching its Click value.
  for (size_t i = 0; i < kClickCount; ++i) clicks.emplace_back(plat::ui::At<OnClickWrapper>(o, "clicks", i));
  panels.clear();
  // The order found here decides the stacking: NimblyShowChatWindow gives later panels a greater
  // depth.
  for (plat::ui::Panel* p : o->GetComponentsInChildren<plat::ui::Panel>(true)) panels.emplace_back(p);
  rightWindow = plat::ui::At<plat::ui::Panel>(o, "panels", 1);
  sprite_bg = plat::ui::At<plat::ui::Sprite>(o, "sprites", 4);
  pageTable = plat::ui::At<UIPageTable>(o, "pageTables", 0);
  if (UIPageTable* table = pageTable.get()) {
    plat::LiveRef<NimblyChatWindow> self(this);
    // Tab changes come in here, so a Check on the page table elsewhere in the window is how code
    // switches tabs.
    table->doOnShow = [self](int32_t index, SceneObject*) {
      if (NimblyChatWindow* w = self.get()) w->OnPageChanged(index);
    };
  }
  BindClick(kShade, &NimblyChatWindow::OnShadeNimblyClick);
  BindClick(kAddFriend, &NimblyChatWindow::NimblyOnAddFriendBtnNimblyClick);
  BindClick(kDetail, &NimblyChatWindow::NimblyOnDetailBtnNimblyClick);
  BindClick(kBlock, &NimblyChatWindow::NimblyOnBlockBtnNimblyClick);
  BindClick(kBattle, &NimblyChatWindow::NimblyOnBattleBtnNimblyClick);
  BindClick(kInteractionPrivate, &NimblyChatWindow::NimblyOnInteractionPrivateBtnNimblyClick);
  BindClick(kCurrentSendType, &NimblyChatWindow::OnCurrentSendMessageTypeBtnNimblyClick);
  // the chooser's channel buttons and their twins of the layout that offers private chat
  const std::pair<size_t, int32_t> channels[] = {{kNativeServer, 1}, {kLegion, 3},        {kVip, 5},
                                                 {kWorld, 2},        {kPrivateChat, 4},   {kPrivateLegion, 3},
                                                 {kPrivateNativeServer, 1}, {kPrivateVip, 5}, {kPrivateWorld, 2}};
  for (const auto& [index, type] : channels)
    if (OnClickWrapper* c = index < clicks.size() ? clicks[index].get() : nullptr) {
      plat::LiveRef<NimblyChatWindow> self(this);
      // The type is copied by an init capture because it is a structured binding, which a lambda
      // could not capture by name before C++20.
      c->onClick = [self, type = type](SceneObject*) {
        if (NimblyChatWindow* w = self.get()) w->NimblyCurrentChatType(type);
      };
    }
  BindClick(kFloat, &NimblyChatWindow::OnFloatBtnNimblyClick);
  BindClick(kSend, &NimblyChatWindow::NimblyOnSendBtnNimblyClick);
  BindClick(kStretch, &NimblyChatWindow::OnCloseNimblyClick);
  BindClick(kClose, &NimblyChatWindow::OnCloseNimblyClick);
  BindClick(kOpenChat, &NimblyChatWindow::OnOpenChatNimblyClick);
  BindClick(kBgOpenChat, &NimblyChatWindow::OnOpenChatNimblyClick);
  Show(_currentSendMessageTypeBtn, true);
  Show(_noPrivateChatBtnWindow, false);
  if (NimblyChatMessageList* full = _chatMessageList.get()) {
    plat::LiveRef<NimblyChatWindow> self(this);
    full->OnBtnNimblyClick([self](const ChatRecordPtr& r) {
      if (NimblyChatWindow* w = self.get()) w->NimblyOnPrivatChatItemNimblyClick(r);
    });
  }
  if (ChatManager* m = chatManager.get()) {
    plat::LiveRef<NimblyChatWindow> self(this);
    // These are single slots that are assigned, not lists that are added to, so wiring another
    // window replaces this one as the receiver.
    m->_onReceivedMessage = [self](const ChatManager::RecordPtr& r) {
      if (NimblyChatWindow* w = self.get()) w->NimblyOnReceivedMessageClick(r);
    };
    // Called by the manager when entering the chat has finished; on the first run this is the step
    // that shows the window.
    m->_onFinished = [self] {
      if (NimblyChatWindow* w = self.get()) w->NimblyInitMyBaseInfo();
    };
  }
}

// Ties a button to a member function without arguments. An index past the list or a missing
// wrapper is skipped, so a layout may lack a button.
void NimblyChatWindow::BindClick(size_t index, void (NimblyChatWindow::*handler)()) {
  OnClickWrapper* c = index < clicks.size() ? clicks[index].get() : nullptr;
  if (!c) return;
  plat::LiveRef<NimblyChatWindow> self(this);
  c->onClick = [self, handler](SceneObject*) {
    if (NimblyChatWindow* w = self.get()) (w->*handler)();
  };
}

// ---------------------------------------------------------------- "chatInitInfo"

void NimblyChatWindow::NimblyInitChatInfo() {
  // With this flag set no request goes out, so neither the player lists nor the history is asked
  // for from here.
  if (OverlayDelegate::Flag(OverlayDelegate::IsPlatformSubmit)) return;
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  plat::LiveRef<NimblyChatWindow> self(this);
  h->NimblyHttpRequest<ServerAccept, NimblyChatInitInfo>(
      "chatInitInfo", std::make_shared<ServerAccept>(),
      [self](std::shared_ptr<NimblyChatInitInfo> info) {
        // A null reply is dropped and the window keeps the lists it had.
        if (NimblyChatWindow* w = self.get(); w && info) w->NimblyOnChatInitInfo(*info);
      },
      nullptr);
}

void NimblyChatWindow::NimblyOnChatInitInfo(const NimblyChatInitInfo& info) {
  // Everything the feed and the checks read is replaced before the window is shown below, since
  // showing it filters by the blocked list and by legion membership.
  _myBaseInfo = info.playerInfo;
  blockedPlayers = info.blockPlayers;
  _hadJoinLegion = info.isInLegion;
  callOutGiftResp = info.callOutGiftResp;
  friendList = info.friends;
  _limitVipLevel = info.limitVipLevel;
  if (NimblyHttpWrapper* h = Holder()) h->NimblyHasLegion = info.isInLegion;
  // A player who has left the legion can't stay on its tab, so the feed falls back to the one that
  // shows every channel.
  if (!_hadJoinLegion && _curMsgType == ChatGroup::ChatGroup_Legion) _curMsgType = kAllTab;
  const std::string legion = std::to_string(info.legionId);
  ChatManager* m = chatManager.get();
  // The window shows once the history has arrived
  if (m && m->isFirst) {
    // Stands in when the reply has no player info, so the chat is still entered, with a default
    // id, name and level. It must outlive the reference below, hence a local of its own.
    const NimblyPlayerBaseInfo none;
    const NimblyPlayerBaseInfo& me = info.playerInfo ? *info.playerInfo : none;
    m->enterGame(MyZone(), legion, me.playerID, me.playerName, me.vipLevel);
    // The rest is left to _onFinished, which calls NimblyInitMyBaseInfo; going on here would show
    // the feed before its records are in.
    return;
  }
  // On a later reply the chat has already been entered: the window is refreshed at once and only
  // the legion is set again.
  NimblyInitMyBaseInfo();
  if (m) m->resetLegion(legion);
}

// ---------------------------------------------------------------- showing

void NimblyChatWindow::NimblyInitMyBaseInfo() {
  UIController* ctrl = UIController::instance();
  UIManager* current = ctrl ? ctrl->uiManager.get() : nullptr;
  const std::string name = current ? current->sceneObject()->name() : std::string();
  // With no current manager the name is empty, which is not in the list either, so nothing is
  // shown or changed.
  if (std::find(windows.begin(), windows.end(), name) == windows.end()) return;
  if (plat::ui::InputField* in = _input.get()) {
    in->defaultText = Text("chatInputNormalDefault");
    in->RefreshLabel();
  }
  NimblyShowInteractionWindow(false);
  Show(_legionTab, _hadJoinLegion);
  Show(_containPrivateWindowlegionBtn, _hadJoinLegion);
  // The two forms exclude each other, and isMain remembers which one was in use, so coming back to
  // the hub restores it.
  Show(smallChatWindow, !isMain);
  Show(mainChatWindow, isMain);
  // A draft left by NimblyCall selects its channel's tab first and is put into the input last,
  // because a tab change goes through UpdateSendTypeDisplay, which empties the input.
  if (!chatContent.empty()) {
    if (UIPageTable* table = pageTable.get()) table->Check(_currentChatType, true);
    UpdateMarkers();
    if (plat::ui::InputField* in = _input.get()) in->SetValue(chatContent);
  }
  // A null record asks for a full rebuild. It comes after the two Show calls above because only a
  // list whose window is shown gets bound.
  NimblyUpdateChatContent(nullptr);
  LocalUtils::Utils::SetLayer(sceneObject(), LayerManager::After3DUILayer);
  NimblyShowChatWindow(true, false);
  if (shownNotice) shownNotice(name);
}

void NimblyChatWindow::NimblyShowChatWindow(bool enableChatBattle, bool) {
  ShowHint = false;
  sceneObject()->SetActive(true);
  const int32_t d = UIController::instance() ? UIController::instance()->CalcDepthOffset() : 0;
  // Stacks the window's panels above the offset in the order they were found: with an offset of
  // 100, three panels get 101, 102 and 103. A missing panel leaves its number unused.
  for (size_t i = 0; i < panels.size(); ++i)
    if (plat::ui::Panel* p = panels[i].get()) p->depth = d + static_cast<int32_t>(i) + 1;
  // Kept for the action panel, where it opens or closes the detail and battle buttons.
  EnableChatBattle = enableChatBattle;
}

void NimblyChatWindow::Init() {
  MarkChangedHelper::ResetAnchor(sceneObject());
  if (plat::ui::Panel* r = rightWindow.get()) r->sceneObject()->SetActive(false);
}

void NimblyChatWindow::NimblyHide() {
  // An object that is not active in the hierarchy shows nothing already, so no routine is started
  // for it.
  if (!sceneObject()->activeInHierarchy()) return;
  // Stopping the earlier routine first leaves at most one hide pending when this is called twice
  // in a frame.
  StopRoutine(kHideTask);
  StartRoutine(kHideTask, HideNextFrame());
}

plat::Routine NimblyChatWindow::HideNextFrame() {
  co_yield plat::NextFrame();
  // Only the two forms are switched off. The window's own object stays active, so it can still run
  // routines and be shown again.
  Show(mainChatWindow, false);
  Show(smallChatWindow, false);
}

// Shown looks at the form's own switch alone; the hierarchy test adds whether the whole window is
// visible, for instance when a parent has been hidden.
bool NimblyChatWindow::FullShown() const { return Shown(mainChatWindow) && sceneObject()->activeInHierarchy(); }
bool NimblyChatWindow::SmallShown() const { return Shown(smallChatWindow) && sceneObject()->activeInHierarchy(); }

// Prepares a message for the full view but doesn't show it: the next NimblyInitMyBaseInfo reads
// chatContent and isMain. The channel is set first, which empties the input before the new draft
// is kept.
void NimblyChatWindow::NimblyCall(int32_t chatType, const std::string& content) {
  NimblyCurrentChatType(chatType);
  chatContent = content;
  isMain = true;
}

// ---------------------------------------------------------------- tabs and the send channel

void NimblyChatWindow::OnPageChanged(int32_t index) {
  // Page index to send channel and feed type. Page 5 gives 7 for both, and page 8 sends to channel
  // 1 while its feed shows all. Another index keeps both settings, and the feed is still rebuilt.
  static const std::map<int32_t, std::pair<int32_t, int32_t>> pages = {
      {1, {1, 1}}, {2, {2, 2}}, {3, {3, 3}}, {4, {4, 4}}, {5, {7, 7}}, {8, {1, kAllTab}}};
  if (auto it = pages.find(index); it != pages.end()) {
    _curMsgType = it->second.second;
    // Opening the private tab counts as having seen the private messages, so the hint goes out.
    if (index == 4) Show(_mainHint, false);
    NimblyCurrentChatType(it->second.first);
  }
  NimblyUpdateChatContent(nullptr);
}

void NimblyChatWindow::NimblyCurrentChatType(int32_t type) {
  _currentChatType = type;
  UpdateSendTypeDisplay();
}

std::string NimblyChatWindow::InputDefault() const {
  const plat::ui::InputField* in = _input.get();
  return in ? in->defaultText : std::string();
}

void NimblyChatWindow::SetInputLabel(const std::string& text) {
  if (plat::ui::InputField* in = _input.get())
    if (plat::ui::Label* l = in->label.get()) l->SetText(text);
}

// Refreshes what depends on the send channel. The typed text is dropped on each change, so a draft
// meant for one channel isn't sent on another by mistake.
void NimblyChatWindow::UpdateSendTypeDisplay() {
  if (plat::ui::InputField* in = _input.get()) in->SetValue(std::string());
  if (_currentChatType == ChatGroup::ChatGroup_Private) {
    // With a partner chosen the input names them; without one it asks for a choice, and
    // NimblySendMsg refuses to send until there is one.
    if (curPrivatePlayer)
      SetInputLabel(StringFormat(Text("chat_chatingWith"), {plat::Value(EscapeMarkup(curPrivatePlayer->content.nickName))}));
    else
      SetInputLabel(Text("chatInputPrivateDefault"));
  } else {
    SetInputLabel(InputDefault());
  }
  Show(_noPrivateChatBtnWindow, false);
  UpdateMarkers();
}

void NimblyChatWindow::UpdateMarkers() {
  const int32_t t = _currentChatType;
  // The system types 6 and 7 have no marker of their own and share the one of channel 1.
  Show(_nativeServerBtn, t == 1 || t == 6 || t == 7);
  Show(_worldBtn, t == 2);
  Show(_legionBtn, t == 3);
  Show(_privateChatBtn, t == 4);
  Show(_vipBtn, t == 5);
}

void NimblyChatWindow::OnCurrentSendMessageTypeBtnNimblyClick() {
  auto btn = [this](size_t i) { return i < clicks.size() && clicks[i].get() ? clicks[i].get()->sceneObject() : nullptr; };
  // The chooser opens only on the tab for all channels and on the all-zone tab; elsewhere the tab
  // itself fixes the channel and the click does nothing. On the first of these the background is
  // 250 high with the legion button and 197 without it.
  if (_curMsgType == kAllTab) {
    Show(btn(kNativeServer), true);
    Show(_noPrivateWindowlegionBtn, _hadJoinLegion);
    if (plat::ui::Sprite* bg = sprite_bg.get()) bg->SetHeight(_hadJoinLegion ? 250 : 197);
  } else if (_curMsgType == ChatGroup::ChatGroup_AllZone) {
    Show(btn(kNativeServer), false);
    Show(_noPrivateWindowlegionBtn, false);
    if (plat::ui::Sprite* bg = sprite_bg.get()) bg->SetHeight(135);
  } else {
    return;
  }
  // The layout is set before the toggle, so the chooser never appears with the buttons of another
  // tab.
  Show(_noPrivateChatBtnWindow, !Shown(_noPrivateChatBtnWindow));
}

// ---------------------------------------------------------------- the feed

bool NimblyChatWindow::IsBlocked(const std::string& playerId) const {
  // A record without a sender id can't be matched to a player, so it is never treated as blocked.
  if (playerId.empty()) return false;
  return std::any_of(blockedPlayers.begin(), blockedPlayers.end(),
                     [&](const auto& b) { return b && !b->playerID.empty() && b->playerID == playerId; });
}

// Returns the stored records that may be shown, in store order. The store itself is left alone, so
// the records of a player who is unblocked come back with the next rebuild.
std::vector<ChatRecordPtr> NimblyChatWindow::BlockedPlayersMassageOut() const {
  std::vector<ChatRecordPtr> out;
  const ChatManager* m = chatManager.get();
  if (!m) return out;
  for (const auto& r : m->chatItems) {
    if (!r || IsBlocked(r->content.playerId)) continue;
    // Legion records can outlast the membership in the store, so they are left out here once the
    // player is in no legion.
    if (!_hadJoinLegion && r->chatType == ChatGroup::ChatGroup_Legion) continue;
    out.push_back(r);
  }
  return out;
}

// With a null record the feed is rebuilt from the store and filtered by the tab; with a record it
// is only appended. The append checks neither the blocked list nor the tab, so the caller must do
// both, as NimblyOnReceivedMessageClick does.
void NimblyChatWindow::NimblyUpdateChatContent(const ChatRecordPtr& record) {
  if (!record) {
    _currentChatMsgList = BlockedPlayersMassageOut();
    if (_curMsgType != kAllTab) {
      auto it = filterDic.find(_curMsgType);
      // A type missing from filterDic gets an empty set of groups, which leaves the feed empty
      // rather than unfiltered.
      const std::vector<int32_t> groups = it == filterDic.end() ? std::vector<int32_t>{} : it->second;
      std::erase_if(_currentChatMsgList, [&](const ChatRecordPtr& r) {
        return std::find(groups.begin(), groups.end(), r->chatType) == groups.end();
      });
    }
  } else {
    _currentChatMsgList.push_back(record);
  }
  // Trims from the front, so the newest records stay: three over the limit means the first three
  // go. The size test is needed because the end iterator would otherwise step back past the
  // beginning.
  if (_currentChatMsgList.size() > kMaxShown)
    _currentChatMsgList.erase(_currentChatMsgList.begin(),
                              _currentChatMsgList.end() - static_cast<std::ptrdiff_t>(kMaxShown));
  // A hidden list is skipped and keeps its old rows, so code that shows a form must call this
  // again afterwards, as the open and close handlers do.
  if (Shown(mainChatWindow)) BindFeed(_chatMessageList.get());
  if (Shown(smallChatWindow)) BindFeed(_smallchatMessageList.get());
}

void NimblyChatWindow::BindFeed(NimblyChatMessageList* list) {
  if (!list) return;
  // The index of the newest row; an empty feed gives 0 instead of -1.
  const int last = _currentChatMsgList.empty() ? 0 : static_cast<int>(_currentChatMsgList.size()) - 1;
  std::vector<ChatRecordPtr> rows = _currentChatMsgList;
  list->UpdateList(rows, last, false);
  list->Reposition();
}

// Takes each record the manager reports: blocked senders are dropped, VIP records go to the notice
// bar, and under the hub's manager the feed and hints are updated. Under another manager only the
// small hint can change, and the next rebuild takes the record from the store.
void NimblyChatWindow::NimblyOnReceivedMessageClick(const ChatRecordPtr& record) {
  if (!record) return;
  if (IsBlocked(record->content.playerId)) return;
  // This comes before the tab filter and the manager test, so the notice bar gets VIP records
  // whatever tab or screen is open.
  if (record->chatType == ChatGroup::ChatGroup_Vip)
    if (NimblySysNoticeView* bar = NimblySysNoticeView::instance()) bar->ReceiveVipChatMsg(*record);
  const bool isPrivate = record->chatType == ChatGroup::ChatGroup_Private;
  UIController* ctrl = UIController::instance();
  if (ctrl && dynamic_cast<mainNimblyUIManager*>(ctrl->uiManager.get())) {
    // The player's own record coming back means the send went through: the input is emptied, the
    // sending state ends and the draft is forgotten, so that NimblyInitMyBaseInfo doesn't put it
    // back.
    if (!record->content.playerId.empty() && record->content.playerId == MyId()) {
      if (plat::ui::InputField* in = _input.get()) in->SetValue(std::string());
      IsSendingMsg = false;
      chatContent.clear();
      if (_currentChatType == ChatGroup::ChatGroup_Private)
        SetInputLabel(StringFormat(Text("chat_chatingWith"), {plat::Value(EscapeMarkup(record->content.friendNickName))}));
      else
        SetInputLabel(InputDefault());
    }
    if (_curMsgType != kAllTab) {
      // The same rule as in the rebuild, applied here because appending doesn't filter.
      auto it = filterDic.find(_curMsgType);
      if (it == filterDic.end() || std::find(it->second.begin(), it->second.end(), record->chatType) == it->second.end())
        return;
    }
    NimblyUpdateChatContent(record);
    if (FullShown() && isPrivate && _curMsgType != ChatGroup::ChatGroup_Private) Show(_mainHint, true);
    if (SmallShown() && isPrivate) Show(_smallHint, true);
    return;
  }
  // The player's own private messages raise no hint, since there is nothing new for them to read.
  if (isPrivate && record->content.playerId != MyId()) Show(_smallHint, true);
}

// ---------------------------------------------------------------- open, close, side panel

void NimblyChatWindow::OnOpenChatNimblyClick() {
  isMain = true;
  Show(mainChatWindow, true);
  Show(smallChatWindow, false);
  // The small bar's hint is carried over to the full view before it is cleared on the next line;
  // in the reverse order it would be lost.
  if (Shown(_smallHint) && _curMsgType != ChatGroup::ChatGroup_Private) Show(_mainHint, true);
  Show(_smallHint, false);
  // The legion may have been left while only the small bar was showing, so the feed and the send
  // channel are moved off it before the tab is selected.
  if (!_hadJoinLegion && _currentChatType == ChatGroup::ChatGroup_Legion) {
    _curMsgType = kAllTab;
    NimblyCurrentChatType(ChatGroup::ChatGroup_Zone);
  }
  // Turns the feed type back into a page index. Types 1 to 4 are their own pages, but type 7 sits
  // on page 5, the reverse of the table in OnPageChanged.
  if (UIPageTable* table = pageTable.get()) table->Check(_curMsgType == ChatGroup::ChatGroup_SystemAll ? 5 : _curMsgType, true);
  UpdateMarkers();
  // The full list was not bound while its form was hidden, so it has to be filled now.
  NimblyUpdateChatContent(nullptr);
}

void NimblyChatWindow::OnCloseNimblyClick() {
  Show(mainChatWindow, false);
  Show(smallChatWindow, true);
  Show(_noPrivateChatBtnWindow, false);
  // Runs after the small bar is shown, or the bar would be skipped and keep old rows.
  NimblyUpdateChatContent(nullptr);
  StopRoutine("leaveMain");
  // isMain drops a frame later, so code that runs during the rest of this frame still finds the
  // full view marked as open. An earlier pending routine is replaced.
  StartRoutine("leaveMain", LeaveMainNextFrame());
}

plat::Routine NimblyChatWindow::LeaveMainNextFrame() {
  co_yield plat::NextFrame();
  isMain = false;
}

void NimblyChatWindow::OnFloatBtnNimblyClick() {
  ClickFloatBtn = true;
  SceneObject* side = rightWindow.get() ? rightWindow.get()->sceneObject() : nullptr;
  if (!side) return;
  side->SetActive(!side->activeSelf());
  // The state is read again after the toggle: this branch runs when the click has just closed the
  // side panel. ClickFloatBtn then stays true until the next frame, while an opening click leaves
  // it set.
  if (!side->activeSelf()) {
    StopRoutine("clearFloat");
    StartRoutine("clearFloat", ClearFloatNextFrame());
  }
}

plat::Routine NimblyChatWindow::ClearFloatNextFrame() {
  co_yield plat::NextFrame();
  ClickFloatBtn = false;
}

void NimblyChatWindow::OnShadeNimblyClick() { NimblyShowInteractionWindow(false); }

// ---------------------------------------------------------------- sending

void NimblyChatWindow::Toast(const std::string& text) const {
  if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(text, 2.0f, 0.5f);
}

void NimblyChatWindow::NimblyOnSendBtnNimblyClick() {
  // One message at a time: the state is lifted by the player's own record, by a failure or by an
  // edit of the text.
  if (IsSendingMsg) return Toast(Text("chat_sendingMsg"));
  const NimblyHttpWrapper* h = Holder();
  // Without system info the required level is 0, which lets level 0 through; a level equal to the
  // required one is enough.
  const int32_t unlock = h && h->NimblySysInfo() ? h->NimblySysInfo()->unlockChat : 0;
  const int32_t level = h && h->playerInfo ? h->playerInfo->Level : 0;
  if (level < unlock) return Toast(StringFormat(Text("ChatUnlock"), {plat::Value(unlock)}));
  // The text is tested after filtering, so input that consists only of removed characters sends
  // nothing and shows no message.
  const std::string text = NimblyWordFilter::FilterInvalid(_input.get() ? _input.get()->value() : std::string());
  if (text.empty()) return;
  NimblySendMsg(text);
}

// Measures from the last accepted click, as a refused one doesn't renew the time. If the interval
// were 3 seconds, clicks at 10, 12 and 13 would be taken, refused and taken.
bool NimblyChatWindow::NimblyCheckClickTime() {
  const float now = plat::Engine::Current().clock().realtimeSinceStartup();
  if (now - lastClickTime < kSendInterval) {
    Toast(Text("chat_frequencyTooFast"));
    return false;
  }
  lastClickTime = now;
  return true;
}

// True when the player's VIP level reaches the limit from "chatInitInfo", the limit itself
// included. Otherwise it returns false at once, and the alert's confirm button leads to the
// payment window later.
bool NimblyChatWindow::VipCheck() {
  const NimblyHttpWrapper* h = Holder();
  const int32_t vip = h && h->playerInfo ? h->playerInfo->VipLevel : 0;
  if (vip >= _limitVipLevel) return true;
  UIController* ctrl = UIController::instance();
  UIManager* current = ctrl ? ctrl->uiManager.get() : nullptr;
  if (!current) return false;
  // The alert can outlive the screen it was opened on, so the manager is held by a LiveRef and
  // tested again when the button is pressed.
  plat::LiveRef<UIManager> owner(current);
  current->NimblyShowAlertView(Text("tip"), StringFormat(Text("chat_limitVipLevel"), {plat::Value(_limitVipLevel)}),
                               Text("cancel"), nullptr, Text("sure"), [owner] {
                                 UIController* c = UIController::instance();
                                 if (c && owner.get()) c->TransTo(owner.get()->sceneObject(), "ui_win_pay", std::nullopt, false, nullptr);
                               }, false);
  return false;
}

void NimblyChatWindow::ShowBuyAlert(const std::string& text) {
  UIController* ctrl = UIController::instance();
  UIManager* current = ctrl ? ctrl->uiManager.get() : nullptr;
  if (!current) return;
  plat::LiveRef<NimblyChatWindow> self(this);
  plat::LiveRef<UIManager> owner(current);
  current->NimblyShowAlertView(Text("BuyTitle"), text, std::string(), nullptr, Text("sure"), [self, owner] {
    NimblyChatWindow* w = self.get();
    UIController* c = UIController::instance();
    // EnableChatBattle is read when the button is pressed, not when the alert opens; while it is
    // off, confirming leaves the player where they are.
    if (w && w->EnableChatBattle && c && owner.get())
      c->ChangeWindow(owner.get()->sceneObject(), "ui_win_store", plat::ValueArray{plat::Value("yuanbao")}, false, nullptr);
  }, false);
}

// Tells whether the bag holds at least one of the item and offers to buy it if not. Nothing is
// used up here: NimblyUpdateTrumpet takes the new count from the server's reply.
bool NimblyChatWindow::HasTrumpet(const char* item, const char* buyKey) {
  const NimblyHttpWrapper* h = Holder();
  if (h && h->NimblyGetPackageItemNum(item) >= 1) return true;
  ShowBuyAlert(Text(buyKey));
  return false;
}

void NimblyChatWindow::NimblySendMsg(const std::string& text) {
  // The system tab can be read but not written to; it is refused before the click time is taken,
  // so the refusal doesn't delay a real message.
  if (_currentChatType == ChatGroup::ChatGroup_SystemAll) return Toast(Text("chat_canNotSend"));
  // The time is taken before the channel's own checks
  if (!NimblyCheckClickTime()) return;
  plat::LiveRef<NimblyChatWindow> self(this);
  switch (_currentChatType) {
    case ChatGroup::ChatGroup_Zone:
      if (!HasTrumpet(KEY_XIAOLABA, "chat_buyxiaolaba")) return;
      // The manager sends the message only from this callback, which runs after the server has
      // accepted the request, so a refused message is not broadcast.
      return NimblySendChatRequestServer(text, [self, text] {
        if (NimblyChatWindow* w = self.get(); w && w->chatManager.get()) w->chatManager.get()->chatZone(1, text);
      });
    case ChatGroup::ChatGroup_AllZone:
      // The order matters for the player: if the VIP level is too low the item isn't looked at, so
      // one alert appears and not two.
      if (!VipCheck() || !HasTrumpet(KEY_DALABA, "chat_buydalaba")) return;
      return NimblySendChatRequestServer(text, [self, text] {
        if (NimblyChatWindow* w = self.get(); w && w->chatManager.get()) w->chatManager.get()->chatAll(2, text);
      });
    case ChatGroup::ChatGroup_Vip:
      if (!VipCheck() || !HasTrumpet(KEY_JINLABA, "chat_buyjinlaba")) return;
      return NimblySendChatRequestServer(text, [self, text] {
        if (NimblyChatWindow* w = self.get(); w && w->chatManager.get()) w->chatManager.get()->chatVip(5, text);
      });
    case ChatGroup::ChatGroup_Legion:
      // Legion messages cost no item and skip the server request. They don't set the sending state
      // either, so the click interval alone spaces them.
      if (ChatManager* m = chatManager.get()) m->chatLegion(3, text);
      return;
    case ChatGroup::ChatGroup_Private: {
      // Tested before the sending state is set; otherwise a message without a partner would leave
      // the player waiting for a record that never comes.
      if (!curPrivatePlayer) return Toast(Text("chatInputPrivateDefault"));
      IsSendingMsg = true;
      const ChatContent& p = curPrivatePlayer->content;
      // a failed private send ends the sending state (the store keeps nothing)
      if (ChatManager* m = chatManager.get())
        m->chatFriend(4, p.zone, p.playerId, p.nickName, text, [self] {
          if (NimblyChatWindow* w = self.get()) w->IsSendingMsg = false;
        });
      return;
    }
    default:
      return;
  }
}

// Asks the server to accept a message for the current channel and calls doFinish on success.
// Failure, whether in the reply or of the request, ends the sending state so that the player can
// try again.
void NimblyChatWindow::NimblySendChatRequestServer(const std::string& msg, std::function<void()> doFinish) {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  IsSendingMsg = true;
  auto req = std::make_shared<NimblyDoChatReq>();
  req->time = LocalTimeText();
  req->content = msg;
  req->chatType = _currentChatType;
  plat::LiveRef<NimblyChatWindow> self(this);
  h->NimblydoNewChat(
      std::move(req),
      [self, doFinish = std::move(doFinish)](std::shared_ptr<NimblyChatInfo> info) {
        NimblyChatWindow* w = self.get();
        if (!w || !info) return;
        if (info->success) {
          // On success the sending state is left on: it ends when the message comes back through
          // NimblyOnReceivedMessageClick.
          w->NimblyUpdateTrumpet(*info);
          w->NimblyCheckCallOutGift(*info);
          if (doFinish) doFinish();
        } else {
          w->IsSendingMsg = false;
        }
        // Outside the success test, so the player learns of a silence whether or not the message
        // was accepted.
        if (info->silenced) w->Toast(StringFormat(Text("chatsilencedhour"), {plat::Value(info->silenceHour)}));
      },
      // a failed request ends the sending state too (the queue shows its error)
      [self] {
        if (NimblyChatWindow* w = self.get()) w->IsSendingMsg = false;
      });
}

// Writes the count of the item that the current channel uses into the bag. A silenced player's
// reply is only logged and leaves the bag as it is.
void NimblyChatWindow::NimblyUpdateTrumpet(const NimblyChatInfo& info) {
  if (info.silenced) {
    plat::EngineLog::Info("player silence!!!!");
    return;
  }
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  const char* item = nullptr;
  int32_t count = 0;
  switch (_currentChatType) {
    case ChatGroup::ChatGroup_Vip: item = KEY_JINLABA, count = info.num_jinlaba; break;
    case ChatGroup::ChatGroup_AllZone: item = KEY_DALABA, count = info.num_dalaba; break;
    case ChatGroup::ChatGroup_Zone: item = KEY_XIAOLABA, count = info.num_xiaolaba; break;
    default: return;
  }
  // The count is set, not lowered by one, so the bag follows the server: a reply of 4 gives 4
  // whatever was there before. An item the bag doesn't hold is skipped.
  if (auto bagItem = h->NimblyGetPackageItem(item)) bagItem->count = count;
}

void NimblyChatWindow::NimblyCheckCallOutGift(const NimblyChatInfo& info) {
  if (info.status != 2) return;
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  // Taken before the gift is requested, so the reward view gets the names as they stood without
  // the gift.
  const std::vector<std::string> names = h->GetAllWuJiangNames();
  plat::LiveRef<NimblyChatWindow> self(this);
  // Copied because info is a reference that belongs to the chat reply, while the callback runs
  // after the gift request has finished.
  auto rewards = info.rewardItems;
  h->NimblyGetCallOutGift(info, [self, rewards, names] {
    NimblyChatWindow* w = self.get();
    if (!w) return;
    if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance()) top->UpdateValue();
    const size_t own = w->panels.size();
    NimblyReceivedItemView::ShowReceivedItemView(w->sceneObject(), w->viewObj.get(), rewards, names,
                                                 [self, own](SceneObject* made) {
                                                   NimblyChatWindow* cw = self.get();
                                                   if (!cw || !made) return;
                                                   cw->viewObj = made;
                                                   const auto ps = made->GetComponentsInChildren<plat::ui::Panel>(true);
                                                   // Lifts the view's panels over the window's and
                                                   // spreads them. With four window panels, view panels
                                                   // at depth 0, 1 and 2 end at 4, 6 and 8, so their
                                                   // own order is kept.
                                                   for (size_t i = 0; i < ps.size(); ++i)
                                                     ps[i]->depth += static_cast<int32_t>(i + own);
                                                 });
  });
}

// Ends the sending state and empties the input in both cases; a null record differs only in that
// it is logged.
void NimblyChatWindow::NimblyOnSendMsgResp(const ChatRecordPtr& chatRecord) {
  IsSendingMsg = false;
  if (plat::ui::InputField* in = _input.get()) in->SetValue(std::string());
  if (!chatRecord) plat::EngineLog::Info("send msg failed! msg is null!!");
}

// ---------------------------------------------------------------- the action panel

bool NimblyChatWindow::SameZone(const ChatRecord& r) const { return r.content.zone == MyZone(); }

// Null entries in the list are passed over, so the list from the reply can be used as it came.
bool NimblyChatWindow::IsFriend(const std::string& playerId) const {
  return std::any_of(friendList.begin(), friendList.end(), [&](const auto& f) { return f && f->playerId == playerId; });
}

void NimblyChatWindow::NimblyOnPrivatChatItemNimblyClick(const ChatRecordPtr& chatRecord) {
  // No action panel opens for a record without a sender, for the player's own messages or, by the
  // next test, for the system groups.
  if (!chatRecord || chatRecord->content.playerId.empty() || chatRecord->content.playerId == MyId()) return;
  if (chatRecord->chatType == ChatGroup::ChatGroup_SystemZone || chatRecord->chatType == ChatGroup::ChatGroup_SystemAll)
    return;
  // Set before the panel is shown, since NimblyShowInteractionWindow reads it to choose the marks.
  ClickStrangerMsg = chatRecord;
  NimblyShowInteractionWindow(true);
}

void NimblyChatWindow::NimblyShowInteractionWindow(bool isTrue) {
  Show(_interactionWindow, isTrue);
  Show(_shadePanel, isTrue);
  // Hiding leaves the marks and the chosen record as they are, so a handler may close the panel
  // first and still use the record.
  if (!isTrue || !ClickStrangerMsg) return;
  // The marks only show which actions are closed; they don't block a click. The detail, battle,
  // friend and private handlers test the zone again themselves.
  if (SameZone(*ClickStrangerMsg)) {
    for (auto* mark : {&_addFriendForbidSprite, &_PrivateForbidSprite, &_battleForbidSprite, &_detailForbidSprite})
      Show(*mark, false);
    Show(_battleForbidSprite, !EnableChatBattle);
    Show(_detailForbidSprite, !EnableChatBattle);
  } else {
    for (auto* mark : {&_addFriendForbidSprite, &_PrivateForbidSprite, &_battleForbidSprite, &_detailForbidSprite})
      Show(*mark, true);
  }
  Show(_addFriendForbidSprite, IsFriend(ClickStrangerMsg->content.playerId));
}

void NimblyChatWindow::NimblyOnAddFriendBtnNimblyClick() {
  if (!ClickStrangerMsg) return plat::EngineLog::Info("_clickStrangerMsg is null");
  if (!SameZone(*ClickStrangerMsg)) return Toast(Text("chat_notTheSameServer"));
  // The friend list is the one from "chatInitInfo"; a player already on it gets a message and no
  // second request.
  if (IsFriend(ClickStrangerMsg->content.playerId)) return Toast(Text("chat_hadBeenFriend"));
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  auto req = std::make_shared<NimblySingleReq>();
  req->playerId = ClickStrangerMsg->content.playerId;
  plat::LiveRef<NimblyChatWindow> self(this);
  h->NimblyHttpRequest<NimblySingleReq, NimblySingleApplyResp>("SingleApply", std::move(req),
                                                               [self](std::shared_ptr<NimblySingleApplyResp>) {
                                                                 // A reply closes the panel whatever it says, even
                                                                 // when it is null, because its content isn't read
                                                                 // here.
                                                                 if (NimblyChatWindow* w = self.get())
                                                                   w->NimblyShowInteractionWindow(false);
                                                               },
                                                               nullptr);
}

// Hands a player's summary to the callback: at once, within this call, when it is cached,
// otherwise after "FriendDetail" has answered. The callback doesn't run when the request fails or
// the reply is null, so callers must not rely on it.
void NimblyChatWindow::WithSummary(const std::string& playerId,
                                   std::function<void(const std::shared_ptr<NimblyPlayerBaseInfo>&)> then) {
  // A null entry counts as not cached and is fetched again; a cached one is passed on as it was
  // when fetched.
  if (auto it = players.find(playerId); it != players.end() && it->second) return then(it->second);
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  auto req = std::make_shared<NimblySingleReq>();
  req->playerId = playerId;
  plat::LiveRef<NimblyChatWindow> self(this);
  h->NimblyHttpRequest<NimblySingleReq, NimblyPlayerBaseInfo>(
      "FriendDetail", std::move(req),
      [self, playerId, then = std::move(then)](std::shared_ptr<NimblyPlayerBaseInfo> info) {
        NimblyChatWindow* w = self.get();
        if (!w || !info) return;
        w->players[playerId] = info;
        then(info);
      },
      nullptr);
}

void NimblyChatWindow::NimblyOnDetailBtnNimblyClick() {
  if (!EnableChatBattle) return plat::EngineLog::Info("EnableChatBattle is false");
  if (!ClickStrangerMsg) return plat::EngineLog::Info("_clickStrangerMsg is null");
  if (!SameZone(*ClickStrangerMsg)) return Toast(Text("chat_notTheSameServer"));
  // The current manager is looked up when the summary arrives, because the player may have changed
  // screens during the request.
  WithSummary(ClickStrangerMsg->content.playerId, [](const std::shared_ptr<NimblyPlayerBaseInfo>& info) {
    UIController* c = UIController::instance();
    UIManager* current = c ? c->uiManager.get() : nullptr;
    if (c && current)
      c->TransTo(current->sceneObject(), "ui_win_playerdetail", plat::ValueArray{plat::Value(info)}, true, nullptr);
  });
}

void NimblyChatWindow::NimblyOnBlockBtnNimblyClick() {
  if (!ClickStrangerMsg) return;
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  const ChatContent& c = ClickStrangerMsg->content;
  // A copy of the id: by the time the reply comes the player may have clicked another row, and the
  // checks there must still mean the player who was blocked.
  const std::string blocked = c.playerId;
  plat::LiveRef<NimblyChatWindow> self(this);
  // A record without a zone is taken to come from the player's own.
  h->NimblyBlockPlayer(blocked, c.zone.empty() ? MyZone() : c.zone,
                       [self, blocked](std::shared_ptr<NimblyBlockPlayerResp> resp) {
                         NimblyChatWindow* w = self.get();
                         if (!w) return;
                         w->blockedPlayers = resp ? resp->blockPlayers : decltype(w->blockedPlayers){};
                         // The rebuild follows the new blocked list, which makes the player's
                         // earlier messages leave the feed at once.
                         w->NimblyUpdateChatContent(nullptr);
                         // A private chat with the blocked player ends too, so that the next
                         // private message can't still go to them.
                         if (w->curPrivatePlayer && w->curPrivatePlayer->content.playerId == blocked) {
                           w->curPrivatePlayer.reset();
                           if (w->_curMsgType == ChatGroup::ChatGroup_Private) w->SetInputLabel(Text("chatInputPrivateDefault"));
                         }
                         w->ClickStrangerMsg.reset();
                         w->NimblyShowInteractionWindow(false);
                       },
                       nullptr);
}

void NimblyChatWindow::NimblyOnBattleBtnNimblyClick() {
  if (!EnableChatBattle) return plat::EngineLog::Info("EnableChatBattle is false");
  if (!ClickStrangerMsg) return plat::EngineLog::Info("_clickStrangerMsg is null");
  if (!SameZone(*ClickStrangerMsg)) return Toast(Text("chat_notTheSameServer"));
  // The panel closes without waiting for the summary. ClickStrangerMsg stays set, which the
  // request below relies on.
  NimblyShowInteractionWindow(false);
  plat::LiveRef<NimblyChatWindow> self(this);
  WithSummary(ClickStrangerMsg->content.playerId, [self](const std::shared_ptr<NimblyPlayerBaseInfo>& opp) {
    NimblyChatWindow* w = self.get();
    UIController* c = UIController::instance();
    UIManager* current = c ? c->uiManager.get() : nullptr;
    if (!w || !c || !current) return;
    // The friend battle window gets both summaries and a callback, through which it starts the
    // fight in NimblyDoBattle. The callback tests the LiveRef again, since the chat window may be
    // gone by then.
    plat::ValueArray pars{plat::Value(w->_myBaseInfo), plat::Value(opp),
                          friendbattleNimblyUIManager::BoxedBattle::Make(
                              [self](const std::shared_ptr<NimblyPlayerBaseInfo>& my,
                                     const std::shared_ptr<NimblyPlayerBaseInfo>& op) {
                                if (NimblyChatWindow* cw = self.get()) cw->NimblyDoBattle(my, op);
                              })};
    c->ShowWindow(current->sceneObject(), friendbattleNimblyUIManager::kWindowName, std::move(pars), true, nullptr);
  });
}

void NimblyChatWindow::NimblyOnInteractionPrivateBtnNimblyClick() {
  if (!ClickStrangerMsg) return plat::EngineLog::Info("_clickStrangerMsg is null");
  if (!SameZone(*ClickStrangerMsg)) return Toast(Text("chat_notTheSameServer"));
  // Set before the channel changes, because UpdateSendTypeDisplay reads the partner to write the
  // name into the input.
  curPrivatePlayer = ClickStrangerMsg;
  NimblyCurrentChatType(ChatGroup::ChatGroup_Private);
  if (UIPageTable* table = pageTable.get()) table->Check(4, true);
  NimblyShowInteractionWindow(false);
}

void NimblyChatWindow::NimblyDoBattle(const std::shared_ptr<NimblyPlayerBaseInfo>&,
                                      const std::shared_ptr<NimblyPlayerBaseInfo>& oppInfo) {
  // The player's own summary isn't needed to start the fight, so only the opponent's is tested;
  // without it nothing opens.
  if (!oppInfo) return;
  UIController* c = UIController::instance();
  UIManager* current = c ? c->uiManager.get() : nullptr;
  if (!c || !current) return;
  auto req = std::make_shared<NimblySingleReq>();
  req->playerId = oppInfo->playerID;
  c->TransTo(current->sceneObject(), "ui_win_BattleTemp",
             plat::ValueArray{plat::Value(req), plat::Value(oppInfo->playerID), plat::Value(oppInfo->playerName),
                              plat::Value(oppInfo->headTexture)},
             true, nullptr);
}
