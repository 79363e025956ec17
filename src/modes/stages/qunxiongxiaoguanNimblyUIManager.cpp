/*
 * Runs the stage list of one chapter and turns a chosen line-up into a fight. NimblyDoInitShow
 * takes the chapter from the parameters and waits for the row asset before NimblyLoadValue fills
 * title, attempts and rows. A row click keeps the stage in currentXiaoGuan and, if the stage is
 * unlocked, opens the popup. The fight message comes back later through MsgCenter with the line-up
 * but not the stage, so NimblyDoStartFightClick takes the stage from currentXiaoGuan. Callbacks
 * that may outlive the window hold a LiveRef and do nothing once it is gone.
 */
#include "modes/stages/qunxiongxiaoguanNimblyUIManager.h"

#include <utility>
#include <vector>

#include "battle/windows/battleNimblyUIManager.h"
#include "core/AudioManager.h"
#include "core/BoxedAction.h"
#include "core/Format.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "modes/stages/NimblyQunXiongTbl.h"
#include "modes/stages/ChapterModeSteps.h"
#include "modes/stages/StageWidgets.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "records/BattleStarts.h"
#include "resources/ObjectCache.h"
#include "ui/UI3DFX.h"
#include "ui/UIEvent.h"

using namespace stages_detail;

// ---- the window ----

void qunxiongxiaoguanNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<qunxiongxiaoguanNimblyUIManager>("qunxiongxiaoguanNimblyUIManager");
}

const UIHandlers& qunxiongxiaoguanNimblyUIManager::Handlers() const {
  using W = qunxiongxiaoguanNimblyUIManager;
  static const UIHandlers table =
      UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void qunxiongxiaoguanNimblyUIManager::NimblyInitOther() {
  plat::SceneObject* o = sceneObject();
  title = At<plat::ui::Label>(o, "labels", 0);
  leaveCount = At<plat::ui::Label>(o, "labels", 1);
  if (plat::SceneObject* l = ObjectAt(o, "objects", 0)) {
    xiaoguanList = l->GetOrAddComponent<NimblyQunXiongXiaoGuanList>();
    plat::LiveRef<qunxiongxiaoguanNimblyUIManager> self(this);
    xiaoguanList->OnDetailNimblyClick([self](const NimblyQunXiongXiaoGuanPtr& stage) {
      if (qunxiongxiaoguanNimblyUIManager* w = self.get()) w->OnXiaoGuanNimblyClick(stage);
    });
  }
  if (plat::SceneObject* l = ObjectAt(o, "objects", 1)) leftFx = l->GetComponentInChildren<UI3DFX>(true);
  if (plat::SceneObject* r = ObjectAt(o, "objects", 2)) rightFx = r->GetComponentInChildren<UI3DFX>(true);
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
}

void qunxiongxiaoguanNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // A stage chosen in an earlier showing must not be started for the new chapter, so the choice is
  // cleared first.
  currentXiaoGuan = nullptr;
  // Missing or empty parameters leave a null chapter; the window then still opens, and
  // NimblyLoadValue returns without filling it.
  daguan = pars && !pars->empty() ? (*pars)[0].As<NimblyQunXiongDaGuanAll>() : nullptr;
  plat::LiveRef<qunxiongxiaoguanNimblyUIManager> self(this);
  // The completion moves into shared storage because the lambda below may be copied, and the
  // copies must all reach the same one.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  auto cached = [self, done] {
    if (qunxiongxiaoguanNimblyUIManager* w = self.get()) w->NimblyLoadValue();
    (*done)();
  };
  // The rows need kRowAsset, so filling waits for the cache; without a cache object it runs at
  // once, so that onFinished is still called.
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, cached, {NimblyQunXiongXiaoGuanList::kRowAsset});
  else
    cached();
}

void qunxiongxiaoguanNimblyUIManager::NimblyLoadValue() {
  if (!daguan || !daguan->info) return;
  if (plat::ui::Label* l = title.get())
    l->SetText(NimblyQunXiongTbl::Cell(NimblyQunXiongTbl::GetDaGuanKey(daguan->info->id), NimblyQunXiongTbl::title));
  if (plat::ui::Label* l = leaveCount.get())
    l->SetText(StringFormatArgs(kAttemptsFormat, daguan->info->leaveCount, daguan->info->totalCount));
  if (NimblyQunXiongXiaoGuanList* l = xiaoguanList.get()) {
    // The list gets its own copy of the vector, while the stage pointers in it still lead to the
    // cached records.
    l->UpdateList(std::vector<NimblyQunXiongXiaoGuanPtr>(daguan->xiaoguans), 0, false);
    l->Reposition();
  }
}

void qunxiongxiaoguanNimblyUIManager::NimblyDoShowUI() {
  UIManager::NimblyDoShowUI();
  if (NimblyQunXiongXiaoGuanList* l = xiaoguanList.get()) l->Reposition();
}

void qunxiongxiaoguanNimblyUIManager::NimblyDoAfterEnable() { BindShadowToClose(this); }

void qunxiongxiaoguanNimblyUIManager::NimblyDoEnable() {
  UIManager::NimblyDoEnable();
  if (auto* bus = MsgCenter::instance()) {
    plat::LiveRef<qunxiongxiaoguanNimblyUIManager> self(this);
    // The action is named by owner and name so that NimblyDoDisable can take it off again; the
    // string must be the same in both places.
    bus->Subscribe(MsgDef::Notify_StartFightClick, MsgAction::Named(this, "NimblyStartFightClick", [self](const plat::Value& v) {
                     if (qunxiongxiaoguanNimblyUIManager* w = self.get()) w->NimblyStartFightClick(v);
                   }));
  }
  if (AudioManager* audio = AudioManager::instance()) audio->PlayBg("music_main", true, 2.0f, 1.0f);
  PlayFx(leftFx.get());
  PlayFx(rightFx.get());
}

void qunxiongxiaoguanNimblyUIManager::NimblyDoDisable() {
  UIManager::NimblyDoDisable();
  if (auto* bus = MsgCenter::instance())
    bus->Unsubscribe(MsgDef::Notify_StartFightClick, MsgAction::Named(this, "NimblyStartFightClick", nullptr));
}

void qunxiongxiaoguanNimblyUIManager::OnXiaoGuanNimblyClick(const NimblyQunXiongXiaoGuanPtr& stage) {
  currentXiaoGuan = stage;
  // Equality is enough to open: with unlockLevel 30, a player at 30 gets the popup and one at 29
  // gets nothing.
  if (!stage || !daguan || PlayerLevel() < stage->unlockLevel) return;
  plat::LiveRef<qunxiongxiaoguanNimblyUIManager> self(this);
  NimblyShowWindow(sceneObject(), kDetailWindow,
                   plat::ValueArray{plat::Value(daguan->info), plat::Value(stage), BoxedAction::Make([self] {
                                      if (qunxiongxiaoguanNimblyUIManager* w = self.get()) w->NimblyLoadValue();
                                    })},
                   true, nullptr);
}

void qunxiongxiaoguanNimblyUIManager::NimblyStartFightClick(const plat::Value& payload) { NimblyDoStartFightClick(payload); }

void qunxiongxiaoguanNimblyUIManager::NimblyDoStartFightClick(const plat::Value& payload) {
  // With no row clicked since the window was opened there is no stage to fight, and the message is
  // dropped.
  if (!currentXiaoGuan) return;
  auto req = std::make_shared<NimblyStartQunXiongReq>();
  req->daGuanId = currentXiaoGuan->daguanId;
  req->xiaoGuanId = currentXiaoGuan->id;
  Lineup lineup = LineupOf(payload);
  req->wuJiangs = std::move(lineup.wuJiangs);
  req->wiseSkillIds = std::move(lineup.wiseSkillIds);
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // The boss comes from the main battle formation, not from the chapter's own; an unset one goes
  // out as an empty string.
  if (h && h->BattleFormation()) req->bossID = h->BattleFormation()->bossID.value_or("");
  // The battle must not inherit the automatic skill release of an earlier starred win.
  battleNimblyUIManager::statics().star = 0;
  ReturnThenOpenLauncher(this, plat::Value(req));
}

void qunxiongxiaoguanNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }
