#include "battle/windows/battleendNimblyUIManager.h"

#include <algorithm>
#include <utility>

#include "battle/LevelBehaviour.h"
#include "battle/windows/NimblyBattleEndLists.h"
#include "battle/windows/NimblyBattleLoading.h"
#include "battle/windows/battleNimblyUIManager.h"
#include "battle/windows/detail/EndWidgets.h"
#include "core/BoxedAction.h"
#include "core/MyTween.h"
#include "login/GenSDKHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Grid.h"
#include "records/ArenaRequests.h"
#include "records/BattleEnd.h"
#include "records/BattleStarts.h"
#include "records/CampaignRequests.h"
#include "records/Challenge.h"
#include "records/SessionCore.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/UI3DFX.h"

using namespace end_detail;

namespace {

// The in-battle window, under the end window, remembers a won battle's stars.
void RememberStars(int32_t star) { battleNimblyUIManager::statics().star = star; }

void PlayFxIn(plat::SceneObject* obj) {
  if (!obj) return;
  if (auto* fx = obj->GetComponentInChildren<UI3DFX>(true)) fx->Play(nullptr);
}

}  // namespace

battleendNimblyUIManager::Seams& battleendNimblyUIManager::seams() {
  static Seams s;
  return s;
}

void battleendNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<battleendNimblyUIManager>("battleendNimblyUIManager");
}

bool battleendNimblyUIManager::CanRestart(const plat::Value& request) {
  return request.Is<NimblyStartPVEPB>() || request.Is<NimblyStartLieZhuanReq>() || request.Is<NimblyStartQunXiongReq>();
}

void battleendNimblyUIManager::NimblyInitOther() {
  BattleEndManager::NimblyInitOther();
  plat::SceneObject* o = sceneObject();
  if (plat::SceneObject* w = ObjectAt(o, "objects", 1))
    wujiangList = w->GetOrAddComponent<NimblyBattleEndPVEWuJiangList>();
  if (plat::SceneObject* i = ObjectAt(o, "objects", 2)) itemList = i->GetOrAddComponent<NimblyBattleEndItemList>();
  goldIcon = ObjectAt(o, "objects", 3);
  expIcon = ObjectAt(o, "objects", 4);
  starObj = ObjectAt(o, "objects", 5);
  stars.clear();
  for (size_t i = 6; i <= 8; ++i) stars.emplace_back(ObjectAt(o, "objects", i));
  refightBtn = ObjectAt(o, "objects", 10);
  sureBtn = ObjectAt(o, "objects", 11);
  activityObj = ObjectAt(o, "objects", 12);
  hurtInfoBtn = ObjectAt(o, "objects", 13);
  soulWeekActivity = ObjectAt(o, "objects", 14);
  goldAdd = At<plat::ui::Label>(o, "labels", 0);
  expAdd = At<plat::ui::Label>(o, "labels", 1);
}

void battleendNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  std::function<void()> finished = [done] { (*done)(); };
  const plat::ValueArray none;
  const plat::ValueArray& args = pars ? *pars : none;
  info = args.size() > 0 ? args[0].As<BattleEndInfo>() : nullptr;
  if (!info) {
    plat::EngineLog::Error("battleend: opened without the battle's end record", this);
    info = std::make_shared<BattleEndInfo>();
  }
  duration = args.size() > 1 && args[1].IsInt32() ? args[1].AsInt32() : 0;
  hurtRecords = args.size() > 2 ? HurtRecordsOf(args.back()) : std::vector<std::shared_ptr<NimblyHurtRecord>>{};
  SetActive(refightBtn.get(), false);
  SetActive(sureBtn.get(), false);
  SetActive(hurtInfoBtn.get(), false);
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  if (auto pve = info->info.As<NimblyStartPVEPB>()) {
    const bool week = holder && holder->NimblyShowPVEActivity(pve->daguanID / 100);
    SetActive(activityObj.get(), week);
    if (week) PlayFxIn(activityObj.get());
    const bool soul = holder && holder->NimblyShowPVEDoubleSoulActivity();
    SetActive(soulWeekActivity.get(), soul);
    if (soul) PlayFxIn(soulWeekActivity.get());
  } else {
    SetActive(activityObj.get(), false);
    SetActive(soulWeekActivity.get(), false);
  }
  allWuJiangNames = holder ? holder->GetAllWuJiangNames() : std::vector<std::string>{};
  killItems.clear();
  for (const auto& p : info->playerInfo) {
    if (!p) continue;
    auto k = std::make_shared<KillWuJiangItem>();
    k->wuJiang = p->name;
    k->killCount = p->killCnt;
    killItems.push_back(std::move(k));
  }
  LevelBehaviour* director = LevelBehaviour::instance();
  if (director && director->SpecId() == 3) {
    auto resp = std::make_shared<NimblyBattleEndResp>();
    resp->isWin = true;
    battleEndRespInfo = resp;
    SetActive(sureBtn.get(), true);
    if (plat::SceneObject* icon = expIcon.get(); icon && icon->parent()) icon->parent()->SetActive(false);
    StartRoutine("ShowStar", ShowStar(3, false));
    LoadBattleEndValue(resp, std::move(finished), nullptr);
    return;
  }
  SendEnd(std::move(finished));
}

void battleendNimblyUIManager::SendEnd(std::function<void()> onFinished) {
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  const plat::Value& req = info->info;
  const bool known = req.Is<NimblyStartPVEPB>() || req.Is<NimblyStartLieZhuanReq>() ||
                     req.Is<NimblyStartQunXiongReq>() || req.Is<NimblyStartGlobalPVEPB>();
  if (auto pve = req.As<NimblyStartPVEPB>(); pve && holder) {
    if (GenSDKHelper* sdk = GenSDKHelper::instance()) {
      const auto& player = holder->NimblyPlayerInfo();
      sdk->submitPVEMission(holder->NimblyserverDbName, holder->NimblyserverName, player ? player->playerId : "",
                            player ? player->nickName : "", holder->NimblyCurrentDaGuanIndex(),
                            holder->NimblyCurrentXiaoGuanIndex());
    }
  }
  if (!known || !holder) {
    auto resp = std::make_shared<NimblyBattleEndResp>();
    resp->isWin = info->isWin;
    return NimblyLoadValue(resp, std::move(onFinished));
  }
  if (info->bSkip) {
    auto resp = std::make_shared<NimblyBattleEndResp>();
    resp->isWin = false;
    return NimblyLoadValue(resp, std::move(onFinished));
  }
  plat::LiveRef<battleendNimblyUIManager> self(this);
  // The request path shows a failure's alert; its confirmation comes here.
  auto shared = std::make_shared<std::function<void()>>(std::move(onFinished));
  auto done = [self, shared](std::shared_ptr<NimblyBattleEndResp> resp) {
    if (battleendNimblyUIManager* me = self.get()) me->NimblyLoadValue(std::move(resp), *shared);
  };
  auto failed = [self, shared] {
    if (battleendNimblyUIManager* me = self.get()) me->ShowFailedEnd(*shared);
  };
  const bool isWin = info->isWin;
  const int32_t alive = info->alivePlayerCnt;
  if (auto r = req.As<NimblyStartPVEPB>()) {
    holder->NimblyDoPVEBattleEnd(r->daguanID, r->xiaoguanID, isWin, alive, killItems, duration, done, failed);
  } else if (auto r = req.As<NimblyStartLieZhuanReq>()) {
    holder->NimblyLieZhuanBattleEnd(r->wuJiangName, r->xiaoguanId, isWin, alive, killItems, duration, done, failed);
  } else if (auto r = req.As<NimblyStartQunXiongReq>()) {
    holder->NimblyQunXiongBattleEnd(r->daGuanId, r->xiaoGuanId, isWin, alive, killItems, duration, done, failed);
  } else if (auto r = req.As<NimblyStartGlobalPVEPB>()) {
    holder->NimblyGlobalPVEBattleEnd(r->activityID, r->levelID, isWin, alive, killItems, duration, done, failed);
  }
}

void battleendNimblyUIManager::ShowFailedEnd(std::function<void()> onFinished) {
  endFailed_ = true;
  LoadLostEnd(std::move(onFinished));
}

void battleendNimblyUIManager::NimblyLoadValue(std::shared_ptr<NimblyBattleEndResp> resp,
                                               std::function<void()> onFinished) {
  plat::LiveRef<battleendNimblyUIManager> self(this);
  LoadEndThen(std::move(resp), std::move(onFinished), [self] {
    if (battleendNimblyUIManager* me = self.get()) me->DisplayStep();
  });
}

void battleendNimblyUIManager::DisplayStep() {
  const auto& resp = battleEndRespInfo;
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  if (resp->isWin) {
    RememberStars(resp->star);
    StartRoutine("ShowStar", ShowStar(resp->star, true));
    FillStageEndLists(itemList.get(), wujiangList.get(), *resp);
    const bool silver = resp->moneyAdd >= 1;
    SetActive(goldIcon.get(), silver);
    SetShown(goldAdd.get(), silver);
    if (silver) SetText(goldAdd.get(), "+" + std::to_string(resp->moneyAdd));
    const bool exp = resp->playerExpAdd >= 1;
    SetActive(expIcon.get(), exp);
    SetShown(expAdd.get(), exp);
    if (exp) SetText(expAdd.get(), "+" + std::to_string(resp->playerExpAdd));
    // The showcase of won generals.
    plat::ValueArray showcase;
    std::vector<std::string> listed;
    for (const auto& drop : resp->items) {
      if (!drop || !drop->name.starts_with("wujiang_")) continue;
      auto e = std::make_shared<NimblyShowWuJiangItem>();
      e->itemName = drop->name;
      e->star = ResTableFullNameWrapper::GetIntItem("actor", drop->name, "initialstar");
      const bool earlier = std::find(listed.begin(), listed.end(), drop->name) != listed.end();
      const bool owned = std::find(allWuJiangNames.begin(), allWuJiangNames.end(), drop->name) != allWuJiangNames.end();
      e->isNew = !earlier && !owned;
      listed.push_back(drop->name);
      showcase.emplace_back(std::move(e));
    }
    if (showcase.empty()) {
      showWuJiang = false;
    } else {
      showWuJiang = true;
      plat::LiveRef<battleendNimblyUIManager> self(this);
      plat::Value reset = BoxedAction::Make([self] {
        if (battleendNimblyUIManager* me = self.get()) me->NimblyResetShowWuJiang();
      });
      ShowWindowWhenIdle(kShowWuJiangWindow, plat::ValueArray{plat::Value(std::move(showcase)), reset});
    }
    return;
  }
  if (endFailed_) return;
  // A loss.
  if (info && info->info.Is<NimblyStartPVEPB>() && seams().backXiaoGuan) seams().backXiaoGuan();
  const auto* player = holder ? holder->NimblyPlayerInfo().get() : nullptr;
  const auto* sys = holder ? holder->NimblySysInfo().get() : nullptr;
  if (player && sys && player->Level < sys->showRechargeBattleLose) {
    if (holder->NimblyFirstPayHint())
      ShowWindowWhenIdle(kFirstPayWindow, plat::ValueArray{plat::Value(), plat::Value(true)});
    else
      ShowWindowWhenIdle(kAccumulateWindow, plat::ValueArray{plat::Value(true)});
  }
}

plat::Routine battleendNimblyUIManager::ShowStar(int32_t count, bool showKillFx) {
  using LocalUtils::Animations::MyTween;
  plat::LiveRef<battleendNimblyUIManager> self(this);
  co_yield plat::WaitSeconds(kStarDelay);
  plat::Clock& clock = plat::Engine::Current().clock();
  const int32_t n = std::min<int32_t>(count, static_cast<int32_t>(stars.size()));
  for (int32_t i = 0; i < n; ++i) {
    battleendNimblyUIManager* me = self.get();
    if (!me) co_return;
    plat::LiveRef<plat::SceneObject> star = me->stars[static_cast<size_t>(i)];
    if (!star) continue;
    star->SetActive(true);
    struct Phase {
      float from, to;
      double seconds;
    };
    for (const Phase& ph : {Phase{0.1f, 1.5f, 0.2}, Phase{1.5f, 1.0f, 0.1}}) {
      const double start = clock.realtimeD();
      for (;;) {
        me = self.get();
        if (!me || !star) co_return;
        if (!me->isActiveAndEnabled()) break;
        const float t = static_cast<float>(std::min((clock.realtimeD() - start) / ph.seconds, 1.0));
        star->SetLocalScale(
            Lerp({ph.from, ph.from, ph.from}, {ph.to, ph.to, ph.to}, t, MyTween::TweenType::EaseOutQuint));
        if (t >= 1) break;
        co_yield plat::NextFrame();
      }
    }
    star->SetLocalScale({1, 1, 1});
  }
  battleendNimblyUIManager* me = self.get();
  if (me && showKillFx) me->StartRoutine("ShowKillFx", me->ShowKillFx());
}

plat::Routine battleendNimblyUIManager::ShowKillFx() {
  plat::LiveRef<battleendNimblyUIManager> self(this);
  if (NimblyBattleEndPVEWuJiangList* l = wujiangList.get()) l->NimblyplayFx();
  co_yield plat::WaitSeconds(kButtonsDelay);
  battleendNimblyUIManager* me = self.get();
  if (!me) co_return;
  SetActive(me->refightBtn.get(), info && CanRestart(info->info));
  SetActive(me->sureBtn.get(), true);
  SetActive(me->hurtInfoBtn.get(), true);
}

void battleendNimblyUIManager::OnreFightNimblyClick(plat::SceneObject*) {
  const auto& resp = battleEndRespInfo;
  if (!resp || !info || !CanRestart(info->info)) return;
  NimblyTopWindowContent* top = NimblyTopWindowContent::instance();
  if (top && !top->CheckPower(resp->needPower)) return;
  if (resp->leaveCount == 0) {
    NimblyShowWarning("", SysDelegate::Localised("warning_not_enough_leaveCount"), SysDelegate::Localised("sure"),
                      nullptr, false);
    return;
  }
  plat::LiveRef<battleendNimblyUIManager> self(this);
  auto shown = [self] {
    if (battleendNimblyUIManager* me = self.get()) {
      me->startLevel();
    } else if (NimblyBattleLoading* l = NimblyBattleLoading::instance()) {
      l->NimblyHide();
    }
  };
  if (NimblyBattleLoading* l = NimblyBattleLoading::instance()) {
    l->NimblyResetShow(std::move(shown));
  } else {
    shown();
  }
}

void battleendNimblyUIManager::startLevel() {
  if (!info) return;
  LevelBehaviour* director = LevelBehaviour::instance();
  if (director && CanRestart(info->info))
    if (auto request = info->info.As<plat::proto::Record>()) director->StartLevel(info->url, std::move(request));
  NimblyReturnBack(sceneObject(), nullptr);
}

const UIHandlers& battleendNimblyUIManager::Handlers() const {
  using W = battleendNimblyUIManager;
  static const UIHandlers table =
      UIHandlers::Of<W>(BattleEndManager::Handlers()).NIMBLY_ON(W, OnreFightNimblyClick);
  return table;
}
