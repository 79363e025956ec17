/*
 * Lists the stages of the chapter it is given and turns a chosen stage plus a line-up into the
 * request that starts a battle. The stage and the line-up arrive separately: OnXiaoGuanNimblyClick
 * stores the stage in currentXiaoGuan and opens the popup, and the line-up comes later as a
 * message handled by NimblyDoStartFightClick. The message subscription lasts from NimblyDoEnable
 * to NimblyDoDisable, so the window must be enabled when the message is broadcast. NimblyLoadValue
 * does the filling both at opening and after the popup reports a change.
 */
#include "modes/stages/hengsaoxiaoguanNimblyUIManager.h"

#include <utility>

#include "battle/windows/battleNimblyUIManager.h"
#include "core/AudioManager.h"
#include "core/BoxedAction.h"
#include "core/Format.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "modes/stages/NimblyHengSaoTbl.h"
#include "modes/stages/ChapterModeSteps.h"
#include "modes/stages/StageWidgets.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "records/BattleStarts.h"
#include "resources/ObjectCache.h"
#include "ui/OnClickWrapper.h"

using namespace stages_detail;

// ---- the window ----

void hengsaoxiaoguanNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<hengsaoxiaoguanNimblyUIManager>("hengsaoxiaoguanNimblyUIManager");
}

const UIHandlers& hengsaoxiaoguanNimblyUIManager::Handlers() const {
  using W = hengsaoxiaoguanNimblyUIManager;
  static const UIHandlers table =
      UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void hengsaoxiaoguanNimblyUIManager::NimblyInitOther() {
  plat::SceneObject* o = sceneObject();
  title = At<plat::ui::Label>(o, "labels", 0);
  leaveCount = At<plat::ui::Label>(o, "labels", 1);
  if (plat::SceneObject* l = ObjectAt(o, "objects", 0)) {
    xiaoguanList = l->GetOrAddComponent<NimblyHengSaoXiaoGuanList>();
    plat::LiveRef<hengsaoxiaoguanNimblyUIManager> self(this);
    // In spite of its name, OnDetailNimblyClick takes the handler for row clicks here; it is not
    // itself a click. The handler holds a LiveRef so that it does nothing once the window is gone.
    xiaoguanList->OnDetailNimblyClick([self](const NimblyHengSaoXiaoGuanPtr& stage) {
      if (hengsaoxiaoguanNimblyUIManager* w = self.get()) w->OnXiaoGuanNimblyClick(stage);
    });
  }
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
}

void hengsaoxiaoguanNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // Forgets the stage of an earlier opening, so that a line-up message cannot start a fight for it
  // before a new row has been clicked.
  currentXiaoGuan = nullptr;
  daguan = pars && !pars->empty() ? (*pars)[0].As<NimblyHengSaoDaGuanAll>() : nullptr;
  plat::LiveRef<hengsaoxiaoguanNimblyUIManager> self(this);
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  auto cached = [self, done] {
    if (hengsaoxiaoguanNimblyUIManager* w = self.get()) w->NimblyLoadValue();
    (*done)();
  };
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, cached, {NimblyHengSaoXiaoGuanList::kRowAsset});
  else
    cached();
}

void hengsaoxiaoguanNimblyUIManager::NimblyLoadValue() {
  // Without a chapter or its record, the labels and the list stay as they were.
  if (!daguan || !daguan->info) return;
  if (plat::ui::Label* l = title.get())
    l->SetText(NimblyHengSaoTbl::Cell(NimblyHengSaoTbl::GetDaGuanKey(daguan->info->id), NimblyHengSaoTbl::title));
  // With 2 attempts left of 5 the text becomes "[ff5a00]2[-][ffe5d2]/5[-]", the two numbers in
  // different colours.
  if (plat::ui::Label* l = leaveCount.get())
    l->SetText(StringFormatArgs(kAttemptsFormat, daguan->info->leaveCount, daguan->info->totalCount));
  // The vector is copied but its pointers are shared, so the list works on the chapter's own stage
  // objects.
  if (NimblyHengSaoXiaoGuanList* l = xiaoguanList.get()) l->UpdateList(std::vector<NimblyHengSaoXiaoGuanPtr>(daguan->xiaoguans), 0, false);
}

void hengsaoxiaoguanNimblyUIManager::NimblyDoShowUI() {
  UIManager::NimblyDoShowUI();
  if (NimblyHengSaoXiaoGuanList* l = xiaoguanList.get()) l->Reposition();
}

void hengsaoxiaoguanNimblyUIManager::NimblyDoAfterEnable() { BindShadowToClose(this); }

void hengsaoxiaoguanNimblyUIManager::NimblyDoEnable() {
  UIManager::NimblyDoEnable();
  if (auto* bus = MsgCenter::instance()) {
    plat::LiveRef<hengsaoxiaoguanNimblyUIManager> self(this);
    // The action is named by owner and text because NimblyDoDisable has to build a matching one to
    // remove it.
    bus->Subscribe(MsgDef::Notify_StartFightClick, MsgAction::Named(this, "NimblyStartFightClick", [self](const plat::Value& v) {
                     if (hengsaoxiaoguanNimblyUIManager* w = self.get()) w->NimblyStartFightClick(v);
                   }));
  }
  if (AudioManager* audio = AudioManager::instance()) audio->PlayBg("music_main", true, 2.0f, 1.0f);
}

void hengsaoxiaoguanNimblyUIManager::NimblyDoDisable() {
  UIManager::NimblyDoDisable();
  // This action carries no function: the owner and the name identify the one subscribed in
  // NimblyDoEnable, so both must stay the same in the two places.
  if (auto* bus = MsgCenter::instance())
    bus->Unsubscribe(MsgDef::Notify_StartFightClick, MsgAction::Named(this, "NimblyStartFightClick", nullptr));
}

void hengsaoxiaoguanNimblyUIManager::OnXiaoGuanNimblyClick(const NimblyHengSaoXiaoGuanPtr& stage) {
  // Stored before the checks, so a click on a stage that is still closed also replaces the earlier
  // choice, though no popup opens. With an unlockLevel of 30, level 29 is turned away and level 30
  // gets through.
  currentXiaoGuan = stage;
  if (!stage || !daguan || PlayerLevel() < stage->unlockLevel) return;
  plat::LiveRef<hengsaoxiaoguanNimblyUIManager> self(this);
  NimblyShowWindow(sceneObject(), kDetailWindow,
                   plat::ValueArray{plat::Value(daguan->info), plat::Value(stage), BoxedAction::Make([self] {
                                      if (hengsaoxiaoguanNimblyUIManager* w = self.get()) w->UpdateValue();
                                    })},
                   true, nullptr);
}

// The values are copied into the existing record and the pointer is kept, because the popup was
// given that same record and would otherwise go on showing the old one. When the cache already
// holds this very object, there is nothing to copy.
void hengsaoxiaoguanNimblyUIManager::UpdateValue() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (h && daguan && daguan->info) {
    std::shared_ptr<NimblyHengSaoDaGuanInfo> cached = h->NimblyGetHengSaoDaGuanInfo(daguan->info->id);
    if (cached && cached != daguan->info) daguan->info->CopyFrom(*cached);
  }
  NimblyLoadValue();
}

void hengsaoxiaoguanNimblyUIManager::NimblyStartFightClick(const plat::Value& payload) { NimblyDoStartFightClick(payload); }

void hengsaoxiaoguanNimblyUIManager::NimblyDoStartFightClick(const plat::Value& payload) {
  // A line-up that arrives with no stage chosen is ignored.
  if (!currentXiaoGuan) return;
  auto req = std::make_shared<NimblyStartHengSaoReq>();
  req->daGuanId = currentXiaoGuan->daguanId;
  req->xiaoGuanId = currentXiaoGuan->id;
  Lineup lineup = LineupOf(payload);
  req->wuJiangs = std::move(lineup.wuJiangs);
  req->wiseSkillIds = std::move(lineup.wiseSkillIds);
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // The boss comes from the holder's main battle formation, not from the payload or the chapter's
  // formation. A formation without a boss gives an empty id; without a formation the request keeps
  // its default.
  if (h && h->BattleFormation()) req->bossID = h->BattleFormation()->bossID.value_or("");
  ReturnThenOpenLauncher(this, plat::Value(req), [] {
    // The battle must not inherit the automatic skill release of an earlier starred win.
    battleNimblyUIManager::statics().star = 0;
  });
}

void hengsaoxiaoguanNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }
