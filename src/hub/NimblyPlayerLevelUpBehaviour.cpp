#include "hub/NimblyPlayerLevelUpBehaviour.h"
#include "hub/HubWindowHelpers.h"

#include <cstdlib>
#include <utility>

#include "core/Format.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/SysDelegate.h"
#include "login/GenSDKHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "records/DailyRewards.h"
#include "records/Payment.h"
#include "records/SessionCore.h"
#include "resources/IResTable.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableContainer.h"
#include "ui/BoxedAction.h"
#include "ui/NimblyRewardItemProp.h"
#include "ui/NimblyShadow.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"

namespace {

NimblyHttpWrapper* Holder() { return NimblyHttpWrapper::instance(); }

void SetText(const plat::LiveRef<plat::ui::Label>& l, const std::string& text) {
  if (plat::ui::Label* p = l.get()) p->SetText(text);
}

void SetActive(const plat::LiveRef<plat::SceneObject>& o, bool on) {
  if (plat::SceneObject* p = o.get()) p->SetActive(on);
}

using hub_detail::ListsOf;

using hub_detail::BindShadow;

// The host's level-up and VIP level-up reports carry the zone, the player and both levels.
void ReportToHost(bool vip) {
  NimblyHttpWrapper* h = Holder();
  GenSDKHelper* sdk = GenSDKHelper::instance();
  if (!h || !sdk || !h->NimblyPlayerInfo()) return;
  const NimblyPlayerInfo& p = *h->NimblyPlayerInfo();
  if (vip) sdk->vipLevelup(h->NimblyserverDbName, h->NimblyserverName, p.playerId, p.nickName, p.Level, p.VipLevel);
  else sdk->levelUp(h->NimblyserverDbName, h->NimblyserverName, p.playerId, p.nickName, p.Level, p.VipLevel);
}

// "updataCache" with no callbacks.
void UpdateCache() {
  if (NimblyHttpWrapper* h = Holder()) h->NimblyUpdateCache(nullptr, nullptr);
}

std::string Cell(const std::shared_ptr<IResTable>& table, const std::string& key, const char* column) {
  if (!table) return std::string();
  return table->Get(key, column).value_or(std::string());
}

std::string Trimmed(std::string s) { return std::string(plat::TrimAscii(s)); }

}  // namespace

// ---- the behaviour ----

void NimblyPlayerLevelUpBehaviour::AfterAwake() {
  if (auto* bus = MsgCenter::instance()) {
    plat::LiveRef<NimblyPlayerLevelUpBehaviour> self(this);
    bus->Subscribe(MsgDef::Notify_Player_LevelUp, MsgAction::Named(this, "levelup", [self](const plat::Value& obj) {
                     if (NimblyPlayerLevelUpBehaviour* b = self.get()) b->levelup(obj);
                   }));
  } else {
    plat::EngineLog::Error("the level-up behaviour found no event bus; level-ups open no popup");
  }
}

void NimblyPlayerLevelUpBehaviour::OnDestroy() {
  if (auto* bus = MsgCenter::instance())
    bus->Unsubscribe(MsgDef::Notify_Player_LevelUp, MsgAction::Named(this, "levelup", nullptr));
  SingletonBehaviour<NimblyPlayerLevelUpBehaviour>::OnDestroy();
}

void NimblyPlayerLevelUpBehaviour::levelup(const plat::Value&) {
  // Event payloads here never carry a scene object: the popup opens without a sender.
  UIController* c = UIController::instance();
  UIManager* current = c ? c->uiManager.get() : nullptr;
  if (!current) {
    plat::EngineLog::Warning("a level-up while no window is current; no popup");
    return;
  }
  current->NimblyShowWindow(nullptr, kPopup, std::nullopt, true, nullptr);
}

void NimblyPlayerLevelUpBehaviour::RegisterTypes() {
  auto& types = plat::TypeRegistry::Instance();
  types.Register<NimblyPlayerLevelUpBehaviour>("NimblyPlayerLevelUpBehaviour");
  types.Register<playerlevelupNimblyUIManager>("playerlevelupNimblyUIManager");
  types.Register<playerlevelupunlockNimblyUIManager>("playerlevelupunlockNimblyUIManager");
  types.Register<viplevelupNimblyUIManager>("viplevelupNimblyUIManager");
}

// ---- level-up popup ----

void playerlevelupNimblyUIManager::NimblyInitOther() {
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
  plat::ui::WidgetLists* lists = ListsOf(sceneObject());
  if (!lists) return;
  plat::LiveRef<plat::ui::Label>* labels[] = {&nowLevel, &nowPower, &nowWujiangLevel, &nextLevel, &nextPower,
                                              &nextWujiangLevel, &gold, &silver, &power, &unlockTitle};
  for (size_t i = 0; i < std::size(labels); ++i) *labels[i] = lists->At<plat::ui::Label>("labels", i);
  unlockIcon = lists->At<plat::ui::Sprite>("sprites", 0);
  unlock = lists->ObjectAt("objects", 0);
}

void playerlevelupNimblyUIManager::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  closed = false;
  resTable = ResTableContainer::GetTable(PlayerLevelUpTbl::kTable);
  NimblyHttpWrapper* h = Holder();
  if (!h) {
    onFinished();
    return StartClose();
  }
  plat::LiveRef<playerlevelupNimblyUIManager> self(this);
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  h->NimblygetPlayerLevelUp(
      nullptr,
      [self, done](std::shared_ptr<NimblyPlayerLevelUpInfo> info) {
        playerlevelupNimblyUIManager* w = self.get();
        if (!w) return;
        if (info) w->NimblyBindValue(*info);
        else w->StartClose();
        // 5
        UpdateCache();
        (*done)();
      },
      [self, done] {
        // The error has been shown; the popup completes its opening and closes on its own.
        (*done)();
        if (playerlevelupNimblyUIManager* w = self.get()) w->StartClose();
      });
}

void playerlevelupNimblyUIManager::NimblyBindValue(const NimblyPlayerLevelUpInfo& info) {
  // 1
  ReportToHost(false);
  // 2
  NimblyHttpWrapper* h = Holder();
  const int32_t playerPower = h && h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->power : 0;
  SetText(nowLevel, std::to_string(info.level - 1));
  SetText(nowWujiangLevel, std::to_string(info.level - 1));
  SetText(nextLevel, std::to_string(info.level));
  SetText(nextWujiangLevel, std::to_string(info.level));
  SetText(nowPower, std::to_string(playerPower - info.powerReward));
  SetText(nextPower, std::to_string(playerPower));
  SetText(gold, "x" + std::to_string(info.yuanbaoReward));
  SetText(silver, "x" + std::to_string(info.yinbiReward));
  SetText(power, "x" + std::to_string(info.powerReward));
  // 3
  if (info.unlocks.empty() || !info.unlocks.front()) {
    SetActive(unlock, false);
    return StartClose();
  }
  // 4
  myUnlock = info.unlocks.front();
  const std::string& id = myUnlock->unlockId;
  const std::string iconName = Cell(resTable, id, PlayerLevelUpTbl::icon);
  if (iconName.empty()) {
    SetActive(unlock, false);
    return StartClose();
  }
  SetActive(unlock, true);
  if (plat::ui::Sprite* s = unlockIcon.get())
    NimblyAtlasHelper::NimblyBindSprite(s, Cell(resTable, id, PlayerLevelUpTbl::atlas), iconName, true);
  SetText(unlockTitle,
          StringFormatArgs(SysDelegate::Localised("playerinfoUnclock"), Cell(resTable, id, PlayerLevelUpTbl::desc)));
  StartBack();
}

void playerlevelupNimblyUIManager::NimblyDoAfterEnable() {
  BindShadow(this, &playerlevelupNimblyUIManager::OncloseNimblyClick);
}

void playerlevelupNimblyUIManager::OncloseNimblyClick(plat::SceneObject*) {
  if (closed) return;
  closed = true;
  NimblyReturnBack(sceneObject(), nullptr);
}

void playerlevelupNimblyUIManager::NimblyCloseWindow(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }

void playerlevelupNimblyUIManager::StartClose() {
  StopRoutine("Close");
  StartRoutine("Close", Close());
}

void playerlevelupNimblyUIManager::StartBack() {
  StopRoutine("Back");
  StartRoutine("Back", Back());
}

plat::Routine playerlevelupNimblyUIManager::Close() {
  co_yield plat::WaitSeconds(kCloseSeconds);
  // A popup the player has closed already is no longer current: the controller refuses the return.
  if (enabled() && !closed) {
    closed = true;
    NimblyReturnBack(sceneObject(), nullptr);
  }
}

plat::Routine playerlevelupNimblyUIManager::Back() {
  co_yield plat::WaitSeconds(kCloseSeconds);
  if (enabled() && !closed) {
    closed = true;
    NimblyReturnBack(sceneObject(), nullptr);
  }
}

const UIHandlers& playerlevelupNimblyUIManager::Handlers() const {
  using M = playerlevelupNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<M>(UIManager::Handlers()).On("OncloseNimblyClick", &M::OncloseNimblyClick);
  return table;
}

// ---- unlock popup ----

void playerlevelupunlockNimblyUIManager::NimblyInitOther() {
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
  if (plat::ui::WidgetLists* lists = ListsOf(sceneObject())) {
    desc = lists->At<plat::ui::Label>("labels", 0);
    icon = lists->At<plat::ui::Sprite>("sprites", 0);
    fx = lists->At<UI3DFX>("effects", 0);
  }
}

void playerlevelupunlockNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  ReportToHost(false);
  unlockInfo.reset();
  if (pars && !pars->empty()) unlockInfo = (*pars)[0].As<NimblyLevelUpUnlock>();
  if (!unlockInfo) {
    // Without its unlock the popup has nothing to show: it opens empty and closes on its own.
    plat::EngineLog::Warning("the unlock popup was opened without an unlock");
    onFinished();
    return StartBack();
  }
  auto table = ResTableContainer::GetTable(PlayerLevelUpTbl::kTable);
  const std::string& id = unlockInfo->unlockId;
  SetText(desc, StringFormatArgs("开启了 {0} 功能！", Cell(table, id, PlayerLevelUpTbl::desc)));
  if (plat::ui::Sprite* s = icon.get())
    NimblyAtlasHelper::NimblyBindSprite(s, Cell(table, id, PlayerLevelUpTbl::atlas), Cell(table, id, PlayerLevelUpTbl::icon),
                                        true);
  onFinished();
}

void playerlevelupunlockNimblyUIManager::NimblyDoShowUI() {
  UIManager::NimblyDoShowUI();
  if (UI3DFX* f = fx.get()) f->Play(nullptr);
}

void playerlevelupunlockNimblyUIManager::NimblyDoAfterEnable() {
  BindShadow(this, &playerlevelupunlockNimblyUIManager::OnStretchNimblyClick);
}

void playerlevelupunlockNimblyUIManager::OnStretchNimblyClick(plat::SceneObject*) {
  NimblyReturnBack(sceneObject(), nullptr);
}

void playerlevelupunlockNimblyUIManager::OnGotoNimblyClick(plat::SceneObject*) {
  if (!unlockInfo) return;
  auto table = ResTableContainer::GetTable(PlayerLevelUpTbl::kTable);
  const std::string& id = unlockInfo->unlockId;
  const std::string window = Trimmed(Cell(table, id, PlayerLevelUpTbl::windowName));
  if (window.empty()) return;
  UIController* c = UIController::instance();
  plat::SceneObject* sender = c ? c->sceneObject() : nullptr;
  const bool before3d = Trimmed(Cell(table, id, PlayerLevelUpTbl::before3d)) == "1";
  if (Trimmed(Cell(table, id, PlayerLevelUpTbl::showwindow)) == "1") NimblyShowWindow(sender, window, std::nullopt, before3d, nullptr);
  else NimblyChangeWindow(sender, window, std::nullopt, before3d, nullptr);
}

void playerlevelupunlockNimblyUIManager::StartBack() {
  StopRoutine("Back");
  StartRoutine("Back", Back());
}

plat::Routine playerlevelupunlockNimblyUIManager::Back() {
  co_yield plat::WaitSeconds(2.0);
  if (enabled()) NimblyReturnBack(sceneObject(), nullptr);
}

const UIHandlers& playerlevelupunlockNimblyUIManager::Handlers() const {
  using M = playerlevelupunlockNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<M>(UIManager::Handlers())
                                      .On("OnStretchNimblyClick", &M::OnStretchNimblyClick)
                                      .On("OnGotoNimblyClick", &M::OnGotoNimblyClick);
  return table;
}

// ---- VIP level-up popup ----

void viplevelupNimblyUIManager::NimblyInitOther() {
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
  plat::ui::WidgetLists* lists = ListsOf(sceneObject());
  if (!lists) return;
  spOldLevel = lists->At<plat::ui::Label>("labels", 0);
  spCurrentLevel = lists->At<plat::ui::Label>("labels", 1);
  spNextLevel = lists->At<plat::ui::Label>("labels", 2);
  items.clear();
  for (size_t i = 0; i < kCells; ++i) {
    plat::SceneObject* o = lists->ObjectAt("objects", i);
    if (!o) {
      items.emplace_back();
      continue;
    }
    auto* cell = o->GetComponent<NimblyRewardItemProp>();
    if (!cell) cell = o->AddComponent<NimblyRewardItemProp>();
    items.emplace_back(cell);
  }
  needPayObj = lists->ObjectAt("objects", 4);
  maxLevel = lists->ObjectAt("objects", 5);
}

void viplevelupNimblyUIManager::NimblyDoInitShow(const Pars& objs, InitShowDone onFinished) {
  ReportToHost(true);
  UpdateCache();
  int32_t oldLevel = 0;
  if (objs && !objs->empty()) {
    const plat::Value& v = (*objs)[0];
    if (v.IsText()) {
      char* end = nullptr;
      const std::string t = v.AsText();
      const long n = std::strtol(t.c_str(), &end, 10);
      if (end != t.c_str()) oldLevel = static_cast<int32_t>(n);
    } else if (v.IsNumber()) {
      oldLevel = static_cast<int32_t>(v.ToInt64());
    }
  }
  NimblyBindValue(oldLevel);
  onFinishedAction = nullptr;
  if (objs && objs->size() > 1) onFinishedAction = BoxedAction::From((*objs)[1]);
  onFinished();
}

void viplevelupNimblyUIManager::NimblyBindValue(int32_t oldLevel) {
  NimblyHttpWrapper* h = Holder();
  const NimblyPlayerInfo* p = h && h->NimblyPlayerInfo() ? h->NimblyPlayerInfo().get() : nullptr;
  const int32_t vip = p ? p->VipLevel : 0;
  // 1
  std::shared_ptr<NimblyVIPLevelGiftItem> gift = h ? h->NimblyGetVIPLevelGiftItem(vip) : nullptr;
  if (!gift) plat::EngineLog::Warning("no VIP gift of level " + std::to_string(vip) + "; the reward cells stay hidden");
  // 2
  for (size_t i = 0; i < items.size(); ++i) {
    NimblyRewardItemProp* cell = items[i].get();
    if (!cell) continue;
    const bool shown = gift && gift->rewardItems.size() > i;
    cell->sceneObject()->SetActive(shown);
    if (shown) cell->BindValue(gift->rewardItems[i], false);
  }
  // 3, 4
  const int32_t maxVip = h && h->NimblySysInfo() ? h->NimblySysInfo()->maxVipLevel : 0;
  if (vip >= maxVip) {
    SetActive(needPayObj, false);
    SetActive(maxLevel, true);
  } else {
    lbNeedPay = std::to_string(p ? p->nextVipNeedMoney - p->currentMoney : 0);
    SetActive(needPayObj, true);
    SetText(spNextLevel, StringFormatArgs(SysDelegate::Localised("viplevelup_des"), lbNeedPay, vip + 1));
    SetActive(maxLevel, false);
  }
  // 5
  SetText(spOldLevel, "VIP" + std::to_string(oldLevel));
  SetText(spCurrentLevel, "VIP" + std::to_string(vip));
}

void viplevelupNimblyUIManager::NimblyDoAfterEnable() { BindShadow(this, &viplevelupNimblyUIManager::OnCloseBtnClick); }

void viplevelupNimblyUIManager::OnCloseBtnClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }

void viplevelupNimblyUIManager::ongotoBtnNimblyClick(plat::SceneObject*) {
  static constexpr const char* kPay = "ui_win_pay";
  UIController* c = UIController::instance();
  // The window this popup returns to.
  std::string below;
  if (c) {
    for (auto it = c->Windows.rbegin(); it != c->Windows.rend(); ++it)
      if (it->windowName != c->currentWindow) {
        below = it->windowName;
        break;
      }
  }
  if (below == kPay) {
    NimblyReturnBack(sceneObject(), [] {
      UIController* ctrl = UIController::instance();
      UIManager* pay = ctrl ? ctrl->uiManager.get() : nullptr;
      if (pay) pay->Invoke(pay->sceneObject(), "OnVipBtnNimblyClick");
    });
    return;
  }
  std::function<void()> then = onFinishedAction;
  NimblyChangeWindow(sceneObject(), kPay, plat::ValueArray{plat::Value(), plat::Value(true)}, false,
                     then ? Callback(then) : Callback());
}

const UIHandlers& viplevelupNimblyUIManager::Handlers() const {
  using M = viplevelupNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<M>(UIManager::Handlers())
                                      .On("OnCloseBtnClick", &M::OnCloseBtnClick)
                                      .On("OnCloseBtnNimblyClick", &M::OnCloseBtnClick)
                                      .On("ongotoBtnNimblyClick", &M::ongotoBtnNimblyClick);
  return table;
}
