/*
 * Shows two chapters, changbanpo and qixingguan, and answers a tap by opening the stage window of
 * an unlocked one or a panel with the text and drops of a locked one. The opening asks the HTTP
 * wrapper for both chapters, keeps them in the window and paints them once the drop row asset is
 * cached. The taps and the guide's choice of chapter later read the same two pointers. Enabling
 * also brings back the main scene and its music, and hiding or deactivating recycles the 3D
 * helper's objects.
 */
#include "modes/stages/hengsaoNimblyUIManager.h"

#include <utility>

#include "battle/BattleCamera.h"
#include "core/AudioManager.h"
#include "core/NimblyMainSceneLoader.h"
#include "modes/stages/NimblyDropItemList.h"
#include "modes/stages/NimblyHengSaoTbl.h"
#include "modes/stages/NimblyRecommendWuJiangTbl.h"
#include "modes/stages/NimblyRecommendWuJiangView.h"
#include "modes/stages/ChapterModeSteps.h"
#include "modes/stages/StageWidgets.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "records/Campaign.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyRuleDialogView.h"
#include "ui/NimblyRuleView.h"
#include "ui/NimblyUI3DHelper.h"
#include "ui/UI3DFX.h"

using namespace stages_detail;

namespace {

// A chapter that is null or has no info counts as locked, so a true result does not mean that the
// chapter can be dereferenced.
bool Locked(const std::shared_ptr<NimblyHengSaoDaGuanAll>& daguan) {
  return !daguan || !daguan->info || daguan->info->islocked;
}

}  // namespace

// One set for the whole class, made on first use. A showTabBar placed in it takes over the end of
// every opening.
hengsaoNimblyUIManager::Seams& hengsaoNimblyUIManager::seams() {
  static Seams s;
  return s;
}

void hengsaoNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<hengsaoNimblyUIManager>("hengsaoNimblyUIManager");
}

const UIHandlers& hengsaoNimblyUIManager::Handlers() const {
  using W = hengsaoNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnChangBanNimblyClick)
                                      .NIMBLY_ON(W, OnQiXingNimblyClick)
                                      .NIMBLY_ON(W, OnRulerStretchNimblyClick)
                                      .NIMBLY_ON(W, OnRulerCloseBtnNimblyClick)
                                      .NIMBLY_ON(W, OnRuleNimblyClick)
                                      .NIMBLY_ON(W, OnRuleCloseNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick)
                                      .NIMBLY_GUIDE(W, CheckGuanQiaObj)
                                      .NIMBLY_GUIDE(W, ShowHint);
  return table;
}

// ---- life cycle ----

void hengsaoNimblyUIManager::NimblyInitOther() {
  plat::SceneObject* o = sceneObject();
  changbanIcon = At<plat::ui::Sprite>(o, "sprites", 0);
  changbanBg = At<plat::ui::Sprite>(o, "sprites", 1);
  qixingIcon = At<plat::ui::Sprite>(o, "sprites", 2);
  qixingBg = At<plat::ui::Sprite>(o, "sprites", 3);
  changban = ObjectAt(o, "objects", 0);
  qixing = ObjectAt(o, "objects", 1);
  rulePanel = ObjectAt(o, "objects", 2);
  if (plat::SceneObject* l = ObjectAt(o, "objects", 3)) dropList = l->GetOrAddComponent<NimblyDropItemList>();
  activityObj = ObjectAt(o, "objects", 4);
  if (plat::SceneObject* a = activityObj.get()) activityFx = a->GetComponentInChildren<UI3DFX>(true);
  if (plat::SceneObject* r = ObjectAt(o, "objects", 5)) recommendView = r->GetOrAddComponent<NimblyRecommendWuJiangView>();
  desp = At<plat::ui::Label>(o, "labels", 0);
  resetTopWindow = true;
}

void hengsaoNimblyUIManager::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  // The cached chapters themselves
  if (NimblyHttpWrapper* h = NimblyHttpWrapper::instance()) {
    // Asked for before the assets are cached, because `cached` paints from the two fields this
    // callback fills. The callback holds a LiveRef, so an answer for a closed window is dropped.
    plat::LiveRef<hengsaoNimblyUIManager> self(this);
    h->NimblyLoadHengSaoDaGuanInfo(
        [self](std::shared_ptr<NimblyHengSaoDaGuanAll> c, std::shared_ptr<NimblyHengSaoDaGuanAll> q) {
          if (hengsaoNimblyUIManager* w = self.get()) {
            w->changbanpo = std::move(c);
            w->qixingguan = std::move(q);
          }
        },
        nullptr);
  }
  plat::LiveRef<hengsaoNimblyUIManager> self(this);
  // Held by shared pointer because `cached` is copied into the cache's callback and may pass the
  // completion on to the tab bar; all of them must reach the same one.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  auto cached = [self, done] {
    hengsaoNimblyUIManager* w = self.get();
    // The opening is reported finished even when the window is gone, so whoever waits for it is
    // not left waiting.
    if (!w) return (*done)();
    NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
    SetActive(w->rulePanel.get(), false);
    const bool activity = h && h->NimblyShowHengSaoActivity();
    // The active state set here is what NimblyDoEnable tests before it plays the activity effect.
    SetActive(w->activityObj.get(), activity);
    w->NimblyLoadDaGuan(w->changbanpo, w->changbanIcon.get(), w->changbanBg.get());
    w->NimblyLoadDaGuan(w->qixingguan, w->qixingIcon.get(), w->qixingBg.get());
    if (NimblyRecommendWuJiangView* v = w->recommendView.get()) v->NimblyBindValue(NimblyRecommendWuJiangTbl::Type_HengSao);
    NimblyRuleDialogView::ShowRuleDialogView(w->sceneObject(), kRuleDialogType, nullptr, nullptr);
    // The challenge tab bar, the last step of the opening
    if (const auto& show = seams().showTabBar) return show(w->sceneObject(), [done] { (*done)(); });
    (*done)();
  };
  // Without a cache the opening goes on at once; otherwise it would never finish.
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, cached, {NimblyDropItemList::kRowAsset});
  else
    cached();
}

void hengsaoNimblyUIManager::NimblyDoEnable() {
  UIManager::NimblyDoEnable();
  // PlayFx leaves an effect alone that already plays, so enabling the window again does not
  // restart it.
  if (plat::SceneObject* a = activityObj.get(); a && a->activeSelf()) PlayFx(activityFx.get());
  if (NimblyMainSceneLoader* scene = NimblyMainSceneLoader::instance()) scene->ShowScene(true);
  if (AudioManager* audio = AudioManager::instance()) audio->PlayBg("music_main", true, 2.0f, 1.0f);
}

void hengsaoNimblyUIManager::NimblyDoActive() {
  if (BattleCamera* cam = BattleCamera::instance()) cam->Close();
}

void hengsaoNimblyUIManager::NimblydoHide() {
  UIManager::NimblydoHide();
  // NimblyDeActive recycles too, so the objects go back whichever of the two steps comes.
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->RecycleAll();
}

void hengsaoNimblyUIManager::NimblyDeActive() {
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->RecycleAll();
}

// ---- chapters ----

void hengsaoNimblyUIManager::NimblyLoadDaGuan(const std::shared_ptr<NimblyHengSaoDaGuanAll>& daguan,
                                              plat::ui::Sprite* icon, plat::ui::Sprite* bg) {
  // Without data the sprites keep the look they have.
  if (!daguan || !daguan->info) return;
  const std::string key = NimblyHengSaoTbl::GetDaGuanKey(daguan->info->id);
  // White is the neutral tint, so an unlocked chapter's background shows in its own colours. A
  // locked chapter changes only its icon, and its background keeps the colour it had.
  if (!daguan->info->islocked) {
    if (icon) icon->SetSpriteName(NimblyHengSaoTbl::Cell(key, NimblyHengSaoTbl::icon));
    if (bg) bg->color = plat::Color::White();
  } else if (icon) {
    icon->SetSpriteName(NimblyHengSaoTbl::Cell(key, NimblyHengSaoTbl::disableicon));
  }
}

std::vector<std::string> hengsaoNimblyUIManager::NimblyDaGuanDrops(const NimblyHengSaoDaGuanAll& daguan) {
  std::vector<std::string> drops;
  // Goes through the stages in order and gathers their drops in one list, passing over null
  // stages.
  for (const auto& stage : daguan.xiaoguans)
    if (stage) AddDropsOnce(drops, stage->dropItems, false);
  return drops;
}

void hengsaoNimblyUIManager::ShowDaGuanInfo(const NimblyHengSaoDaGuanAll& daguan) {
  SetActive(rulePanel.get(), true);
  // The click handler sends locked chapters here, and those include one without info. That is why
  // info is tested again and id 0 stands in for the key.
  if (plat::ui::Label* l = desp.get())
    l->SetText(NimblyHengSaoTbl::Cell(NimblyHengSaoTbl::GetDaGuanKey(daguan.info ? daguan.info->id : 0),
                                      NimblyHengSaoTbl::desp));
  if (NimblyDropItemList* l = dropList.get()) {
    // The names go in before Reposition, so the layout is made for the new rows.
    l->UpdateList(NimblyDaGuanDrops(daguan), 0, false);
    l->Reposition();
  }
}

void hengsaoNimblyUIManager::OnDaGuanNimblyClick(const std::shared_ptr<NimblyHengSaoDaGuanAll>& daguan) {
  // Has to come before the lock test: Locked is also true for null, and the next line would then
  // dereference it.
  if (!daguan) return;
  if (Locked(daguan)) return ShowDaGuanInfo(*daguan);
  NimblyShowWindow(sceneObject(), kXiaoGuanWindow, plat::ValueArray{plat::Value(daguan)}, true, nullptr);
}

plat::SceneObject* hengsaoNimblyUIManager::CheckGuanQiaObj() const {
  // Only the first chapter's lock decides. With changbanpo unlocked the answer is changban, even
  // if qixingguan is open too; with it locked or not loaded, the answer is qixing.
  return Locked(changbanpo) ? qixing.get() : changban.get();
}

// No hint while a rule dialog is open, and the opening itself asks for one.
bool hengsaoNimblyUIManager::ShowHint(plat::SceneObject*) const { return !RuleDialogOpen(sceneObject()); }

// ---- clicks ----

void hengsaoNimblyUIManager::OnChangBanNimblyClick(plat::SceneObject*) { OnDaGuanNimblyClick(changbanpo); }
void hengsaoNimblyUIManager::OnQiXingNimblyClick(plat::SceneObject*) { OnDaGuanNimblyClick(qixingguan); }
// This button and the close button below both only hide the panel, so ShowDaGuanInfo can show it
// again.
void hengsaoNimblyUIManager::OnRulerStretchNimblyClick(plat::SceneObject*) { SetActive(rulePanel.get(), false); }
void hengsaoNimblyUIManager::OnRulerCloseBtnNimblyClick(plat::SceneObject*) { SetActive(rulePanel.get(), false); }

void hengsaoNimblyUIManager::OnRuleNimblyClick(plat::SceneObject*) {
  plat::LiveRef<hengsaoNimblyUIManager> self(this);
  // On the first tap ruleObj is empty; the callback stores the object it is given, and later taps
  // hand that one back in.
  NimblyRuleView::ShowRuleView(sceneObject(), ruleObj.get(), kRuleType, [self](plat::SceneObject* obj) {
    if (hengsaoNimblyUIManager* w = self.get()) w->ruleObj = obj;
  });
}

// Hides the rule object but keeps the reference for the next tap. Before the first one there is
// nothing to hide, and SetActive ignores null.
void hengsaoNimblyUIManager::OnRuleCloseNimblyClick(plat::SceneObject*) { SetActive(ruleObj.get(), false); }

void hengsaoNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }
