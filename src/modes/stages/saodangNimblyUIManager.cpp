/*
 * Sweeps stages of five modes in one window, with saodangType deciding which records are read,
 * checked and sent. NimblyDoInitShow fills the fields of the mode, and InitValue reduces them to
 * attempts, power and total for SetButtonActive, which sets labels and buttons. A click passes its
 * checks and goes through Send; the reply comes back to OnSwept and LoadValue, which redraws the
 * counts, generals and drops and then calls the opener. Campaign and biography stages can also
 * have attempts bought, through OnResetNimblyClick and BuyCount. Replies reach the window through
 * a LiveRef, so a closed window ignores them.
 */
#include "modes/stages/saodangNimblyUIManager.h"

#include <algorithm>
#include <utility>

#include "battle/windows/NimblyBattleEndLists.h"
#include "core/BoxedAction.h"
#include "core/Format.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "login/GenSDKHelper.h"
#include "modes/stages/NimblyCheckStatusHelper.h"
#include "modes/stages/StageWidgets.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "records/Bag.h"
#include "records/BattleEnd.h"
#include "records/Campaign.h"
#include "records/CampaignRequests.h"
#include "records/Challenge.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyShadow.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/UI3DFX.h"

using namespace stages_detail;
using Checks = NimblyCheckStatusHelper;

namespace {

NimblyHttpWrapper* Holder() { return NimblyHttpWrapper::instance(); }

using Rows = std::vector<std::shared_ptr<NimblyBattleEndWuJiang>>;

// The generals' rows into the end window's general list on the object, redrawn; with levelUp the
// list's effects stop before and play after (the level-up animation).
void ShowWuJiangs(plat::SceneObject* obj, const Rows& rows, bool levelUp) {
  if (!obj) return;
  auto* list = obj->GetOrAddComponent<NimblyBattleEndPVEWuJiangList>();
  if (levelUp) list->NimblystopFx();
  list->UpdateList(Rows(rows), 0, false);
  list->Reposition();
  if (levelUp) list->NimblyplayFx();
}

// The drops into the end window's drop list on the object, laid out again.
void ShowItems(plat::SceneObject* obj, const std::vector<std::shared_ptr<BattleDropItem>>& items) {
  if (!obj) return;
  auto* list = obj->GetOrAddComponent<NimblyBattleEndItemList>();
  list->UpdateList(std::vector<std::shared_ptr<BattleDropItem>>(items), 0, false);
  list->Reposition();
}

// No player record counts as no power, so a stage with a power cost then allows 0 sweeps in
// CalcSaodangCount.
int32_t PlayerPower() {
  NimblyHttpWrapper* h = Holder();
  const NimblyPlayerInfo* p = h ? h->NimblyPlayerInfo().get() : nullptr;
  return p ? p->power : 0;
}

std::shared_ptr<NimblyBuyCount> VipRow() {
  NimblyHttpWrapper* h = Holder();
  return h ? h->CurrentVIPBuyCount() : nullptr;
}

int32_t BagCount(const std::string& itemId) {
  NimblyHttpWrapper* h = Holder();
  std::shared_ptr<NimblyPackageItemInfo> item = h && !itemId.empty() ? h->NimblyGetPackageItem(itemId) : nullptr;
  return item ? item->count : 0;
}

// The host's report of what a sweep spends (before the request, as every spending report). The
// host's item report carries no amount; the amount is what the request spends.
void ReportUse(const char* /*item*/, int32_t /*amount*/) {
  if (GenSDKHelper* sdk = GenSDKHelper::instance()) sdk->useItem();
}

// Without the top bar there is nothing to ask, and the check passes.
bool CheckPower(int32_t need) {
  NimblyTopWindowContent* top = NimblyTopWindowContent::instance();
  return !top || top->CheckPower(need);
}

}  // namespace

void saodangNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<saodangNimblyUIManager>("saodangNimblyUIManager");
}

const UIHandlers& saodangNimblyUIManager::Handlers() const {
  using W = saodangNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnCloseNimblyClick)
                                      .NIMBLY_ON(W, OnSaoDangNimblyClick)
                                      .NIMBLY_ON(W, OnSaoDang10NimblyClick)
                                      .NIMBLY_ON(W, OnResetNimblyClick);
  return table;
}

// Hands out a redraw for code that may call it long after the click, such as the token check or
// the top bar. The live reference turns a call after the window is gone into nothing.
std::function<void()> saodangNimblyUIManager::Refresh() {
  plat::LiveRef<saodangNimblyUIManager> self(this);
  return [self] {
    if (saodangNimblyUIManager* w = self.get()) w->InitValue();
  };
}

// ---- life cycle ----

void saodangNimblyUIManager::NimblyInitOther() {
  plat::SceneObject* o = sceneObject();
  expAdd = At<plat::ui::Label>(o, "labels", 0);
  moneyAdd = At<plat::ui::Label>(o, "labels", 1);
  saodangTitle = At<plat::ui::Label>(o, "labels", 2);
  saodang10Title = At<plat::ui::Label>(o, "labels", 3);
  // The index jumps from 3 to 6: labels 4 and 5 are not bound here, and the numbers must follow
  // the window's list.
  saodanglingCount = At<plat::ui::Label>(o, "labels", 6);
  leaveCountLabel = At<plat::ui::Label>(o, "labels", 7);
  cunsume = At<plat::ui::Label>(o, "labels", 8);
  desTitle = At<plat::ui::Label>(o, "labels", 9);
  itemList = ObjectAt(o, "objects", 0);
  wujiangList = ObjectAt(o, "objects", 1);
  goAdd = ObjectAt(o, "objects", 2);
  saodang = ObjectAt(o, "objects", 3);
  saodang10 = ObjectAt(o, "objects", 4);
  reset = ObjectAt(o, "objects", 5);
  activityObj = ObjectAt(o, "objects", 6);
  if (plat::SceneObject* a = activityObj.get()) activityFx = a->GetComponentInChildren<UI3DFX>(true);
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
}

void saodangNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& p = pars ? *pars : none;
  auto at = [&p](size_t i) { return i < p.size() ? p[i] : plat::Value(); };
  // The mode and its records
  const plat::Value& type = at(0);
  // The mode may arrive as the enum or as a plain integer; with no first parameter the number is
  // 0.
  saodangType = type.IsEnumOf<NimblyESaodangType>() ? type.AsEnum<NimblyESaodangType>()
                                                     : static_cast<NimblyESaodangType>(type.ToInt64(0));
  // The callback sits in slot 2 for every mode, with the mode's own records around it in slots 1
  // and 3.
  OnBackChange = BoxedAction::From(at(2));
  NimblyHttpWrapper* h = Holder();
  // Only the general names of this formation are used; it is the main one unless hengsao or
  // qunxiong puts its chapter's formation in its place.
  std::shared_ptr<NimblyFormation> formation = h ? h->BattleFormation() : nullptr;
  switch (saodangType) {
    case NimblyESaodangType::pve:
      pveXiaoguan = at(1).As<NimblyXiaoGuan>();
      break;
    case NimblyESaodangType::liezhuan:
      liezhuanXiaoguan = at(1).As<NimblyLieZhuanXiaoGuan>();
      wujiangName = at(3).AsText();
      break;
    case NimblyESaodangType::hengsao:
      hengsaoDaGuan = at(1).As<NimblyHengSaoDaGuanInfo>();
      hengsaoXiaoGuan = at(3).As<NimblyHengSaoXiaoGuanInfo>();
      // The chapter's own formation
      formation = hengsaoDaGuan ? hengsaoDaGuan->formation : nullptr;
      break;
    case NimblyESaodangType::qunxiong:
      qunxiongXiaoguan = at(1).As<NimblyQunXiongXiaoGuanInfo>();
      qunxiongDaguan = at(3).As<NimblyQunXiongDaGuanInfo>();
      formation = h && qunxiongDaguan ? h->NimblyQunXiongFormation(qunxiongDaguan->id) : nullptr;
      break;
    case NimblyESaodangType::activityPve:
      activityXiaoguan = at(1).As<ActivityXiaoGuan>();
      activityPveInitResp = at(3).As<ActivityPveInitResp>();
      wujiangName = activityXiaoguan ? activityXiaoguan->wuJiang : std::string();
      break;
  }
  // The names are copied now, since the lambda can run after this method has returned.
  const std::vector<std::string> names = formation ? formation->wuJiangs : std::vector<std::string>();
  plat::LiveRef<saodangNimblyUIManager> self(this);
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  auto cached = [self, done, names] {
    if (saodangNimblyUIManager* w = self.get()) {
      w->InitValue();
      // The gains stay hidden until LoadValue has a result to show.
      SetActive(w->goAdd.get(), false);
      w->InitWujiangList(names);
    }
    (*done)();
  };
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, cached, {kItemContent, kWuJiangContent});
  else
    cached();
}

void saodangNimblyUIManager::NimblyDoShowUI() {
  UIManager::NimblyDoShowUI();
  // The rows were built by InitWujiangList, so showing again redraws the same ones, with whatever
  // a sweep has copied into them, and plays no effects.
  ShowWuJiangs(wujiangList.get(), wujiangRows, false);
}

void saodangNimblyUIManager::NimblyDoEnable() {
  UIManager::NimblyDoEnable();
  if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance()) top->BindUpdateOther(Refresh());
}

void saodangNimblyUIManager::NimblyDeActive() {
  UIManager::NimblyDeActive();
  if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance()) top->BindUpdateOther(nullptr);
}

void saodangNimblyUIManager::NimblyDoAfterEnable() {
  BindShadow(this, &saodangNimblyUIManager::OnCloseNimblyClick);
}

// A reload closes the window, the same way as the close button, rather than redrawing it from the
// records it holds.
void saodangNimblyUIManager::NimblyAfterReloadValue() { NimblyReturnBack(sceneObject(), nullptr); }

void saodangNimblyUIManager::OnCloseNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }

// ---- counts and buttons ----

void saodangNimblyUIManager::InitValue() {
  std::shared_ptr<NimblyBuyCount> vip = VipRow();
  switch (saodangType) {
    case NimblyESaodangType::pve:
      if (!pveXiaoguan) return;
      // Strictly less: with an allowance of 5, canBuy holds after 4 purchases and fails after 5.
      // No VIP row means nothing can be bought.
      canBuy = vip && pveXiaoguan->buyCount < vip->pveGuanQiaCount;
      return SetButtonActive(pveXiaoguan->leaveCount, pveXiaoguan->power, pveXiaoguan->totalCount);
    case NimblyESaodangType::liezhuan:
      if (!liezhuanXiaoguan) return;
      canBuy = vip && liezhuanXiaoguan->buyCount < vip->liezhuanGuanQiaCount;
      return SetButtonActive(liezhuanXiaoguan->leaveCount, liezhuanXiaoguan->power, liezhuanXiaoguan->totalCount);
    case NimblyESaodangType::hengsao:
      if (!hengsaoDaGuan) return;
      canBuy = false;
      // A power cost of 0 skips the power limit in CalcSaodangCount and writes 0 in the cost row.
      return SetButtonActive(hengsaoDaGuan->leaveCount, 0, hengsaoDaGuan->totalCount);
    case NimblyESaodangType::qunxiong:
      if (!qunxiongDaguan) return;
      canBuy = false;
      return SetButtonActive(qunxiongDaguan->leaveCount, qunxiongDaguan->power, qunxiongDaguan->totalCount);
    case NimblyESaodangType::activityPve: {
      if (!activityXiaoguan) return;
      canBuy = false;
      // While the activity has attempts of its own, they and the stage's limit count; after that
      // the material in the bag does. With 3 activity attempts and 5 for the stage a is 3; with 0
      // attempts, 12 materials and 5 for the stage a is 5.
      const int32_t stageLeft = activityXiaoguan->xiaoguanLeaveCount;
      int32_t a = 0;
      if (activityPveInitResp && activityPveInitResp->leaveCount >= 1)
        a = std::min(activityPveInitResp->leaveCount, stageLeft);
      else
        a = std::min(stageLeft, BagCount(activityPveInitResp ? activityPveInitResp->useMaterial : std::string()));
      activityCount = a;
      // From 10 up the count becomes kMaxSweeps, while 9 and below stay as they are. activityCount
      // keeps the full number for the attempts label and the material prompt.
      activityleaveCount = a > 9 ? kMaxSweeps : a;
      return SetButtonActive(std::min(a, kMaxSweeps), 0, activityXiaoguan->xiaoguanCount);
    }
  }
}

// canBuy has to be set before the call, since the look of the reset button is read from it.
void saodangNimblyUIManager::SetButtonActive(int32_t leaveCount, int32_t needPower, int32_t totalCount) {
  // The weekly activity mark, campaign only
  bool activity = false;
  // Integer division drops the last two digits: a daguanID of 305 asks for 3.
  if (saodangType == NimblyESaodangType::pve && pveXiaoguan)
    if (NimblyHttpWrapper* h = Holder()) activity = h->NimblyShowPVEActivity(pveXiaoguan->daguanID / 100);
  SetActive(activityObj.get(), activity);
  if (activity) PlayFx(activityFx.get());
  maxSaoDangCount = CalcSaodangCount(leaveCount, needPower);
  if (plat::ui::Label* l = saodang10Title.get()) l->SetText(StringFormatArgs(Localised("saodangTitle"), leaveCount));
  if (plat::ui::Label* l = saodangTitle.get()) l->SetText(StringFormatArgs(Localised("saodangTitle"), 1));
  // The attempts line
  const bool activityMode = saodangType == NimblyESaodangType::activityPve;
  if (plat::ui::Label* l = desTitle.get()) l->SetText(Localised(activityMode ? "saodang_count2" : "activityPveHaveCount"));
  // activityPve shows the uncapped activityCount, as its leaveCount argument was already cut to
  // kMaxSweeps.
  if (plat::ui::Label* l = leaveCountLabel.get())
    l->SetText(StringFormatArgs(kCountFormat, activityMode ? activityCount : leaveCount, totalCount));
  // The cost row
  if (plat::ui::Label* l = cunsume.get()) {
    // Hiding the label's parent takes the rest of the cost row with it; a label without a parent
    // is hidden alone.
    plat::SceneObject* row = l->sceneObject()->parent();
    SetActive(row ? row : l->sceneObject(), !activityMode);
    l->SetText(std::to_string(needPower));
  }
  // The buttons
  const bool none = leaveCount < 1;
  // Reset and sweep exclude each other: with 0 attempts the reset button replaces both sweep
  // buttons, and from 1 up they come back.
  SetActive(reset.get(), none);
  if (none && reset) NimblyButtonHelper::NimblySetButtonEnabledOrange(reset.get(), canBuy, true);
  SetActive(saodang.get(), !none);
  SetActive(saodang10.get(), !none);
}

// Finds the smallest of tokens, attempts, affordable power and kMaxSweeps, and writes the token
// label on the way. With 7 tokens, 5 attempts, power 23 and a cost of 6 the count goes to 5 and
// then to 23 / 6 = 3, before the cap. A cost of 0 skips the division.
int32_t saodangNimblyUIManager::CalcSaodangCount(int32_t leaveCount, int32_t needPower) {
  std::shared_ptr<NimblyPackageItemInfo> tokens = Checks::Nimblysaodangling();
  if (!tokens || tokens->count <= 0) {
    if (plat::ui::Label* l = saodanglingCount.get()) l->SetText("0");
    return 0;
  }
  if (plat::ui::Label* l = saodanglingCount.get()) l->SetText(std::to_string(tokens->count));
  int32_t c = std::min(tokens->count, leaveCount);
  // Integer division, truncating as the game does.
  if (needPower > 0) c = std::min(c, PlayerPower() / needPower);
  return std::min(c, kMaxSweeps);
}

bool saodangNimblyUIManager::CheckHengsaoLeaveCount() {
  return Checks::NimblyCheckLeaveCount(hengsaoDaGuan ? hengsaoDaGuan->leaveCount : 0);
}

bool saodangNimblyUIManager::CheckQunXiongLeaveCount() {
  return Checks::NimblyCheckLeaveCount(qunxiongDaguan ? qunxiongDaguan->leaveCount : 0);
}

// ---- the generals and the drops ----

void saodangNimblyUIManager::InitWujiangList(const std::vector<std::string>& names) {
  // The rows are rebuilt from nothing, so opening the window for another stage leaves no general
  // of the last one.
  wujiangRows.clear();
  NimblyHttpWrapper* h = Holder();
  for (const std::string& name : names) {
    std::shared_ptr<WuJiangBase> g = h ? h->NimblyGetWuJiang(name) : nullptr;
    // Names without a general record are passed over, so there can be fewer rows than names.
    if (!g) continue;
    auto row = std::make_shared<NimblyBattleEndWuJiang>();
    row->name = g->name;
    row->oldLevel = g->level;
    row->newLevel = g->level;
    row->star = g->star;
    row->breakLevel = g->breakLevel;
    row->killNum = g->killNum;
    row->expAdd = -1;
    row->isAwake = g->isAwake;
    wujiangRows.push_back(std::move(row));
  }
  ShowWuJiangs(wujiangList.get(), wujiangRows, false);
}

// Results are matched to rows by name and copied into them, so the order on screen holds. Generals
// missing from the reply keep their last values, and ones that only the reply has get no row.
void saodangNimblyUIManager::LoadWujiangList(const std::shared_ptr<NimblyBattleEndResp>& resp) {
  if (!resp) return;
  for (const auto& row : wujiangRows) {
    if (!row) continue;
    for (const auto& got : resp->wuJiangs)
      if (got && got->name == row->name) {
        row->CopyFrom(*got);
        break;
      }
  }
  ShowWuJiangs(wujiangList.get(), wujiangRows, true);
}

void saodangNimblyUIManager::LoadItemList(const std::shared_ptr<NimblyBattleEndResp>& resp) {
  if (!resp) return;
  ShowItems(itemList.get(), resp->items);
  if (GenSDKHelper* sdk = GenSDKHelper::instance())
    for (const auto& item : resp->items)
      if (item) sdk->LogUnlockedAchievementItem(item->name);
}

void saodangNimblyUIManager::LoadValue(const std::shared_ptr<NimblyBattleEndResp>& resp) {
  if (!resp) return;
  battleEndResp = resp;
  SetActive(goAdd.get(), true);
  if (plat::ui::Label* l = expAdd.get()) l->SetText("+" + std::to_string(resp->playerExpAdd));
  if (plat::ui::Label* l = moneyAdd.get()) l->SetText("+" + std::to_string(resp->moneyAdd));
  // The counts are drawn again from the records held before anyone outside is told; the top bar
  // and the opener's callback come last, so they find this window up to date.
  InitValue();
  LoadWujiangList(resp);
  LoadItemList(resp);
  // The level gain is told once the window shows the new state.
  if (resp->playerOldLevel < resp->playerNewLevel)
    if (auto* bus = MsgCenter::instance()) bus->Broadcast(MsgDef::Notify_Player_LevelUp, plat::Value());
  if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance()) top->UpdateValue();
  // For a QunXiong stage this reaches the popup's NimblyChangeValue, which redraws the popup and
  // then the stage list.
  if (OnBackChange) OnBackChange();
}

// ---- sweeps ----

void saodangNimblyUIManager::OnSaoDangNimblyClick(plat::SceneObject*) {
  switch (saodangType) {
    case NimblyESaodangType::pve:
    case NimblyESaodangType::liezhuan: {
      const int32_t power = saodangType == NimblyESaodangType::pve ? (pveXiaoguan ? pveXiaoguan->power : 0)
                                                                    : (liezhuanXiaoguan ? liezhuanXiaoguan->power : 0);
      if (!CheckPower(power)) return;
      if (!Checks::NimblyCheckSaodangling(Refresh(), 1)) return;
      // Both checks come before the reports, so a refused click reports nothing spent.
      ReportUse("Power", power);
      ReportUse("SaoDangLing", 1);
      return Send(1, false);
    }
    case NimblyESaodangType::hengsao:
      if (!CheckHengsaoLeaveCount()) return;
      return Send(1, false);
    case NimblyESaodangType::qunxiong:
      if (!CheckQunXiongLeaveCount()) return;
      if (!Checks::NimblyCheckSaodangling(Refresh(), 1)) return;
      return Send(1, false);
    case NimblyESaodangType::activityPve:
      if (!Checks::NimblyCheckSaodangling(Refresh(), 1)) return;
      ReportUse("SaoDangLing", 1);
      return SendActivity(1, false);
  }
}

void saodangNimblyUIManager::OnSaoDang10NimblyClick(plat::SceneObject*) {
  // This gate comes first for every mode, before attempts, power or tokens are looked at.
  if (!Checks::NimblyCheckSaoDangVIP(Refresh())) return;
  switch (saodangType) {
    case NimblyESaodangType::pve:
    case NimblyESaodangType::liezhuan: {
      const bool pve = saodangType == NimblyESaodangType::pve;
      const int32_t power = pve ? (pveXiaoguan ? pveXiaoguan->power : 0) : (liezhuanXiaoguan ? liezhuanXiaoguan->power : 0);
      // The cost grows with the attempts: 5 left at a power of 6 asks for 30 power and 5 tokens.
      const int32_t left =
          pve ? (pveXiaoguan ? pveXiaoguan->leaveCount : 0) : (liezhuanXiaoguan ? liezhuanXiaoguan->leaveCount : 0);
      // As the game has it: every attempt left is checked and sent; the server holds the limits.
      if (!CheckPower(power * left)) return;
      if (!Checks::NimblyCheckSaodangling(Refresh(), left)) return;
      ReportUse("Power", power * left);
      ReportUse("SaoDangLing", left);
      return Send(left, true);
    }
    case NimblyESaodangType::hengsao:
      if (!CheckHengsaoLeaveCount()) return;
      return Send(hengsaoDaGuan ? hengsaoDaGuan->leaveCount : 0, true);
    case NimblyESaodangType::qunxiong:
      if (!CheckQunXiongLeaveCount()) return;
      return Send(kMaxSweeps, true);
    case NimblyESaodangType::activityPve:
      if (!Checks::NimblyCheckSaodangling(Refresh(), activityleaveCount)) return;
      ReportUse("SaoDangLing", activityleaveCount);
      return SendActivity(activityleaveCount, true);
  }
}

void saodangNimblyUIManager::SendActivity(int32_t count, bool many) {
  // Sweeps on the activity's own attempts go out at once. With none left, or with no activity
  // record, the player is asked first, because InitValue has then counted the sweeps in bag
  // material.
  if (activityPveInitResp && activityPveInitResp->leaveCount > 0) return Send(count, many);
  // The count chosen at the click is captured, so a redraw while the alert is open does not change
  // what is sent.
  plat::LiveRef<saodangNimblyUIManager> self(this);
  NimblyShowAlertView(Localised("tip"), StringFormatArgs(Localised("activityPvesaodangCostMatTip"), activityCount),
                      Localised("cancel"), nullptr, Localised("sure"),
                      [self, count, many] {
                        if (saodangNimblyUIManager* w = self.get()) w->Send(count, many);
                      },
                      false);
}

void saodangNimblyUIManager::Send(int32_t count, bool many) {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  plat::LiveRef<saodangNimblyUIManager> self(this);
  // One callback serves four modes; activityPve has its own because its reply nests the result.
  // The many flag only travels along to OnSwept, where it decides on the toast.
  auto onResult = [self, many](std::shared_ptr<NimblyBattleEndResp> resp) {
    if (saodangNimblyUIManager* w = self.get()) w->OnSwept(resp, many);
  };
  switch (saodangType) {
    case NimblyESaodangType::pve:
      if (pveXiaoguan) h->NimblyPVESaoDang(pveXiaoguan->daguanID, pveXiaoguan->id, count, onResult, nullptr);
      return;
    case NimblyESaodangType::liezhuan:
      if (liezhuanXiaoguan) h->NimblyLieZhuanSaoDang(wujiangName, liezhuanXiaoguan->xiaoguanId, count, onResult, nullptr);
      return;
    case NimblyESaodangType::hengsao:
      if (hengsaoDaGuan && hengsaoXiaoGuan)
        h->NimblyHengSaoSaoDang(hengsaoDaGuan->id, hengsaoXiaoGuan->id, count, onResult, nullptr);
      return;
    case NimblyESaodangType::qunxiong:
      if (qunxiongDaguan && qunxiongXiaoguan)
        h->NimblyQunXiongSaoDang(qunxiongDaguan->id, qunxiongXiaoguan->id, count, onResult, nullptr);
      return;
    case NimblyESaodangType::activityPve:
      if (activityXiaoguan)
        h->ActivityPveSaoDang(
            wujiangName, activityXiaoguan->guanqiaId, count,
            [self, many](std::shared_ptr<ActivityPveBattleResp> reply) {
              saodangNimblyUIManager* w = self.get();
              if (!w || !reply) return;
              // The new activity counts must be in place before OnSwept, because LoadValue runs
              // InitValue, which reads them. A reply without them keeps the old record.
              if (reply->ActivityPve) w->activityPveInitResp = reply->ActivityPve;
              w->OnSwept(reply->battleEndResp ? reply->battleEndResp->resp : nullptr, many);
            },
            nullptr);
      return;
  }
}

void saodangNimblyUIManager::OnSwept(const std::shared_ptr<NimblyBattleEndResp>& resp, bool many) {
  // A null reply and a lost fight end the same way: one toast, with counts, generals and drops
  // left untouched.
  if (!resp || !resp->isWin) return Toast(Localised("saodang_failure"));
  // The number told is the one the reply reports, not the one asked for.
  if (many) Toast(StringFormatArgs(Localised("saodangCount"), resp->count));
  LoadValue(resp);
}

// ---- buying attempts (campaign and biographies) ----

void saodangNimblyUIManager::OnResetNimblyClick(plat::SceneObject*) {
  const bool pve = saodangType == NimblyESaodangType::pve;
  // Modes other than these two have no attempts to buy, and a missing stage ends here too, so the
  // code below can dereference the stage of its mode.
  if (pve ? !pveXiaoguan : (saodangType != NimblyESaodangType::liezhuan || !liezhuanXiaoguan)) return;
  const int32_t buyCount = pve ? pveXiaoguan->buyCount : liezhuanXiaoguan->buyCount;
  if (pve ? !Checks::NimblyCheckPVEBuyCount(buyCount, Refresh()) : !Checks::NimblyCheckLieZhuanBuyCount(buyCount, Refresh()))
    return;
  // The price is read from the stage here and again in BuyCount, so a confirmation uses the price
  // held at that moment.
  const int32_t price = pve ? pveXiaoguan->gold : liezhuanXiaoguan->buyMoney;
  NimblyTopWindowContent* top = NimblyTopWindowContent::instance();
  if (top && !top->CheckGold(price)) return;
  std::shared_ptr<NimblyBuyCount> vip = VipRow();
  const int32_t allowance = vip ? (pve ? vip->pveGuanQiaCount : vip->liezhuanGuanQiaCount) : 0;
  plat::LiveRef<saodangNimblyUIManager> self(this);
  // The hint gets what is left and the whole allowance: 5 allowed and 2 bought give 3 and 5.
  NimblyShowBuyCountAlertView(Localised("BuyTitle"),
                              StringFormatArgs(Localised(pve ? "PVEBuyHint" : "LieZhuanBuyHint"), allowance - buyCount, allowance),
                              price, Localised("cancel"), nullptr, Localised("sure"),
                              [self] {
                                if (saodangNimblyUIManager* w = self.get()) w->BuyCount();
                              },
                              false, "ui_com_yuanbao");
}

// Precondition: the mode is pve or liezhuan and its stage is set, as OnResetNimblyClick checks
// before it opens the alert.
void saodangNimblyUIManager::BuyCount() {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  const bool pve = saodangType == NimblyESaodangType::pve;
  const int32_t price = pve ? pveXiaoguan->gold : liezhuanXiaoguan->buyMoney;
  // The reason names the stage: daguanID 305 and id 4 give BuyPVECount_305_4.
  const std::string why = pve ? StringFormatArgs("BuyPVECount_{0}_{1}", pveXiaoguan->daguanID, pveXiaoguan->id)
                              : StringFormatArgs("BuyLieZhuanCount_{0}_{1}", wujiangName, liezhuanXiaoguan->xiaoguanId);
  // The report goes out ahead of the purchase request, so player->gold is still the balance held
  // before it. Without a player record the report is skipped and the purchase goes on.
  if (GenSDKHelper* sdk = GenSDKHelper::instance())
    if (const NimblyPlayerInfo* player = h->NimblyPlayerInfo().get())
      sdk->consume(h->NimblyserverDbName, h->NimblyserverName, player->playerId, player->nickName, price, why,
                   player->gold, 1);
  // The allowance is the VIP row read at the click.
  std::shared_ptr<NimblyBuyCount> vip = VipRow();
  plat::LiveRef<saodangNimblyUIManager> self(this);
  // Mode and stage are read again from the window when the reply comes, while vip is kept alive by
  // the lambda. A failed purchase changes nothing here.
  auto onBought = [self, vip](bool success) {
    saodangNimblyUIManager* w = self.get();
    if (!w || !success) return;
    if (w->saodangType == NimblyESaodangType::pve && w->pveXiaoguan) {
      w->canBuy = vip && w->pveXiaoguan->buyCount < vip->pveGuanQiaCount;
      w->SetButtonActive(w->pveXiaoguan->leaveCount, w->pveXiaoguan->power, w->pveXiaoguan->totalCount);
    } else if (w->liezhuanXiaoguan) {
      w->canBuy = vip && w->liezhuanXiaoguan->buyCount < vip->liezhuanGuanQiaCount;
      w->SetButtonActive(w->liezhuanXiaoguan->leaveCount, w->liezhuanXiaoguan->power, w->liezhuanXiaoguan->totalCount);
    }
    if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance()) top->UpdateValue();
    if (w->OnBackChange) w->OnBackChange();
  };
  if (pve)
    h->NimblyBuyPVECount(pveXiaoguan->daguanID, pveXiaoguan->id, onBought, nullptr);
  else
    h->NimblyBuyLieZhuanCount(wujiangName, liezhuanXiaoguan->xiaoguanId, onBought, nullptr);
}
