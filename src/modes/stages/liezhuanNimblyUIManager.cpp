/*
 * Runs the biography window from its opening request to the start of a battle. The opening answer
 * is kept in liezhuanResp and fills the general list; choosing a general requests that general's
 * biography, which fills the name, stars, country and stage list and loads the 3D model. Taps,
 * swipes, purchases and sweeps all work on the biography that Shown() reads out of liezhuanResp,
 * so it has to be stored there before anything is redrawn. A stage tap notes the stage's id, and
 * the later fight event combines that id with the line-up it carries. Callbacks hold the window
 * through a LiveRef and test it first, because answers can come after the window is gone.
 */
#include "modes/stages/liezhuanNimblyUIManager.h"

#include <utility>

#include "battle/BattleCamera.h"
#include "battle/windows/battleNimblyUIManager.h"
#include "core/AudioManager.h"
#include "core/BoxedAction.h"
#include "core/Format.h"
#include "core/LayerManager.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/NimblyMainSceneLoader.h"
#include "generals/growth/ModelStage.h"
#include "login/GenSDKHelper.h"
#include "modes/stages/ActivityPveNimblyUIManager.h"
#include "modes/stages/NimblyCheckStatusHelper.h"
#include "modes/stages/NimblyESaodangType.h"
#include "modes/stages/NimblyLieZhuanLists.h"
#include "modes/stages/StagePopupSteps.h"
#include "modes/stages/StageWidgets.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TypeRegistry.h"
#include "records/BattleStarts.h"
#include "records/Campaign.h"
#include "records/CampaignRequests.h"
#include "records/Generals.h"
#include "records/LightmapInfo.h"
#include "records/SessionCore.h"
#include "resources/NimblyAssetHelper.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/FingerMove.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/NimblyUI3DHelper.h"
#include "ui/UI3DFX.h"

using namespace stages_detail;

namespace {

using W = liezhuanNimblyUIManager;

// May be null; each caller tests it before use.
NimblyHttpWrapper* Holder() { return NimblyHttpWrapper::instance(); }

// Sets the layer on the object and then on all its descendants, since one SetLayer call is made
// per object. A null object is ignored, so a missing panel needs no test by the caller.
void SetLayerDeep(plat::SceneObject* o, int32_t layer) {
  if (!o) return;
  o->SetLayer(layer);
  for (plat::SceneObject* c : o->children()) SetLayerDeep(c, layer);
}

// The country sprites by the general's country code; none for any other code.
const char* CountrySprite(int32_t county) {
  // Code 2 gives "ui_com_wu1", for example, while code 4 gives null, on which
  // NimblyLoadWuJiangDetail leaves the sprite as it was.
  switch (county) {
    case 0:
      return "ui_com_wei1";
    case 1:
      return "ui_com_shu1";
    case 2:
      return "ui_com_wu1";
    case 3:
      return "ui_com_qun1";
    default:
      return nullptr;
  }
}

}  // namespace

void liezhuanNimblyUIManager::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>("liezhuanNimblyUIManager"); }

// The table is built on the first call and shared by all windows of this class. It starts from the
// base's handlers, so those stay reachable. ShowHint goes through a lambda because the guide hands
// over a scene object while the method takes a Value.
const UIHandlers& liezhuanNimblyUIManager::Handlers() const {
  static const UIHandlers table =
      UIHandlers::Of<W>(UIManager::Handlers())
          .NIMBLY_ON(W, OnCloseBtnNimblyClick)
          .NIMBLY_GUIDE_VIA(W, ShowHint, [](const W& w, plat::SceneObject* target) { return w.ShowHint(plat::Value(target)); });
  return table;
}

// ---- life cycle ----

void liezhuanNimblyUIManager::NimblyInitOther() {
  plat::SceneObject* o = sceneObject();
  wuJiangName = At<plat::ui::Label>(o, "labels", 0);
  // Emptied first, so that a repeated set-up does not append a second row of seven.
  stars.clear();
  // Widget 10 becomes stars[0] and widget 16 stars[6]. A missing widget still takes its place as
  // an empty reference, which keeps the index equal to the star's rank.
  for (size_t i = 10; i <= 16; ++i) stars.emplace_back(ObjectAt(o, "objects", i));
  country = At<plat::ui::Sprite>(o, "sprites", 0);
  bgPanel = ObjectAt(o, "panels", 0);
  plat::LiveRef<W> self(this);
  if (plat::SceneObject* l = ObjectAt(o, "objects", 0)) {
    auto* list = l->GetOrAddComponent<NimblyLieZhuanXiaoGuanList>();
    // A stage row reports two taps: this one opens the stage, and the "detail" one below starts a
    // sweep.
    list->OnBtnNimblyClick([self](const NimblyLieZhuanXiaoGuanPtr& stage) {
      if (W* w = self.get()) w->NimblyOnXiaoGuanDetail(stage);
    });
    list->OnDetailNimblyClick([self](const NimblyLieZhuanXiaoGuanPtr& stage) {
      if (W* w = self.get()) w->OnSaoDangNimblyClick(stage);
    });
    xiaoguanList = list;
  }
  if (plat::SceneObject* l = ObjectAt(o, "objects", 1)) {
    auto* list = l->GetOrAddComponent<NimblyLieZhuanWuJiangList>();
    // Both a tapped row and Select's choice end in NimblyOnLieZhuanDetail, which requests the
    // biography.
    list->OnDetailNimblyClick([self](const WuJiangBasePtr& general) {
      if (W* w = self.get()) w->NimblyOnLieZhuanDetail(general);
    });
    wujiangList = list;
  }
  if (plat::SceneObject* area = ObjectAt(o, "objects", 2)) {
    auto* swipe = area->GetOrAddComponent<FingerMove>();
    swipe->onSlideLeft = [self] {
      if (W* w = self.get()) w->OnSlideLeft();
    };
    swipe->onSlideRight = [self] {
      if (W* w = self.get()) w->OnSlideRight();
    };
    fingerMove = swipe;
  }
  backFx = At<UI3DFX>(o, "effects", 0);
  jiantouxia = At<UI3DFX>(o, "effects", 1);
  leftFX = At<UI3DFX>(o, "effects", 2);
  rightFX = At<UI3DFX>(o, "effects", 3);
  resetTopWindow = true;
}

void liezhuanNimblyUIManager::NimblyDoActive() {
  if (BattleCamera* cam = BattleCamera::instance()) cam->Close();
}

// Works out which general to ask for, requests the biographies, loads the row assets, then fills
// the lists. onFinished is reported before the general is selected, so the window can open without
// waiting for the biography request and the model.
void liezhuanNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  hintable = false;
  NimblyHttpWrapper* h = Holder();
  const plat::ValueArray none;
  const plat::ValueArray& p = pars ? *pars : none;
  // A text parameter wins. Otherwise the first non-empty name of the battle formation is taken:
  // with the slots "", "A", "B" it is "A". With neither, the request goes out with an empty name.
  wujiangName.clear();
  if (!p.empty() && p[0].IsText()) {
    wujiangName = p[0].AsText();
  } else if (h && h->BattleFormation()) {
    for (const std::string& n : h->BattleFormation()->wuJiangs)
      if (!n.empty()) {
        wujiangName = n;
        break;
      }
  }
  // Cleared on each opening, so that a stage id from an earlier opening is not acted on again.
  openStage.reset();
  if (p.size() > 1 && p[1].IsNumber()) openStage = static_cast<int32_t>(p[1].ToInt64());
  if (!h) return onFinished();
  // Reported once, whichever answer comes.
  struct Once {
    InitShowDone done;
    bool reported = false;
  };
  // Shared, because the success and failure callbacks each hold a copy of finish and must see the
  // same flag.
  auto once = std::make_shared<Once>(Once{std::move(onFinished)});
  auto finish = [once] {
    if (once->reported) return;
    once->reported = true;
    once->done();
  };
  plat::LiveRef<W> self(this);
  h->NimblyInitLieZhuan(
      wujiangName,
      [self, finish](std::shared_ptr<NimblyLieZhuanInitResp> resp) {
        W* w = self.get();
        if (!w) return;
        if (!resp) return finish();
        // Stored before the assets are asked for, since the cached step reads the answer back from
        // the window.
        w->liezhuanResp = resp;
        auto cached = [self, finish] {
          W* win = self.get();
          if (!win) return finish();
          const std::shared_ptr<NimblyLieZhuanInitResp>& r = win->liezhuanResp;
          // 3.1 and 3.2
          win->NimblyLoadValue(r);
          finish();
          // 3.3
          win->checkIndex = win->NimblyFindIndex(r->liezhuanDetail ? r->liezhuanDetail->wuJiang : std::string());
          // Requests the biography and model. The stage step after it does not wait for that
          // request: it searches the biography that Shown() gives at that moment, at first the one
          // from the opening answer.
          win->Select(win->checkIndex);
          // 3.4
          if (win->openStage) win->NimblyClickXiaoGuan(*win->openStage);
          // 3.5: the scene, with nothing to run once it is loaded
          std::vector<std::string> scene;
          NimblyAssetHelper::NimblyAddScene(scene, SceneName, static_cast<LightmapTime>(LightTime));
          if (ObjectCache* cache = ObjectCache::instance()) cache->CacheAssets(false, kGroup, nullptr, nullptr, std::move(scene));
        };
        // The lists are filled once the assets of both row kinds are cached; without a cache the
        // step runs at once.
        if (ObjectCache* cache = ObjectCache::instance())
          cache->CacheAssets(false, kGroup, nullptr, cached,
                             {NimblyLieZhuanWuJiangList::kRowAsset, NimblyLieZhuanXiaoGuanList::kRowAsset});
        else
          cached();
      },
      // A failed request has shown its error; the window opens with what it has.
      [finish] { finish(); });
}

void liezhuanNimblyUIManager::NimblyDoEnable() {
  // Created when none is alive, so that enabling the window again does not leave a second camera.
  // DestroyModelAndCamera clears the reference this test relies on.
  if (!cfwCam.get()) cfwCam = growth::CreateModelCamera(growth::ModelCamera::StageDetail);
  plat::LiveRef<W> self(this);
  // The action is identified by this window and the text name, which is how NimblyDoDisable finds
  // it again. The fight event is thus heard between enable and disable.
  if (auto* bus = MsgCenter::instance())
    bus->Subscribe(MsgDef::Notify_StartFightClick, MsgAction::Named(this, "NimblyStartFightClick", [self](const plat::Value& v) {
                     if (W* w = self.get()) w->NimblyStartFightClick(v);
                   }));
  // The top window's updates redraw the biography through this hook, which stays bound until
  // NimblyDeActive clears it.
  if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance())
    top->BindUpdateOther([self] {
      if (W* w = self.get()) w->NimblyChangeValue();
    });
  if (AudioManager* a = AudioManager::instance()) a->PlayBg("music_main", true, 2.0f, 1.0f);
}

void liezhuanNimblyUIManager::NimblyDoDisable() {
  // No function is needed here: owner and name are enough to match the action subscribed in
  // NimblyDoEnable.
  if (auto* bus = MsgCenter::instance())
    bus->Unsubscribe(MsgDef::Notify_StartFightClick, MsgAction::Named(this, "NimblyStartFightClick", nullptr));
}

void liezhuanNimblyUIManager::NimblyDoShowUI() {
  UIManager::NimblyDoShowUI();
  SetLayerDeep(bgPanel.get(), LayerManager::After3DUILayer);
  if (NimblyLieZhuanWuJiangList* l = wujiangList.get()) l->Reposition();
  // Stopping a wait that is still running keeps at most one hint routine alive when the window is
  // shown again.
  StopRoutine(kHintTask);
  StartRoutine(kHintTask, doHint());
  NimblyPlayFX();
}

void liezhuanNimblyUIManager::NimblyDoShow3D() {
  if (NimblyMainSceneLoader* scene = NimblyMainSceneLoader::instance()) scene->ShowScene(true);
}

// Shared by hiding and deactivating, so it may run twice in a row; the second time the references
// are empty and there is nothing left to destroy.
void liezhuanNimblyUIManager::DestroyModelAndCamera() {
  // The idle loop plays on the model, so it ends before the model is destroyed.
  StopRoutine(kAniTask);
  if (plat::SceneObject* m = obj.get()) plat::Destroy(m);
  obj = nullptr;
  if (plat::SceneObject* c = cfwCam.get()) plat::Destroy(c);
  cfwCam = nullptr;
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->RecycleAll();
}

void liezhuanNimblyUIManager::NimblydoHide() {
  UIManager::NimblydoHide();
  DestroyModelAndCamera();
}

void liezhuanNimblyUIManager::NimblydoUnhide() {
  UIManager::NimblydoUnhide();
  // The scene may have been switched off by NimblyStartFightClick, so it is shown again here.
  NimblyDoShow3D();
  // The general of the biography shown before, with its biography and model again.
  if (std::shared_ptr<NimblyLieZhuanItem> shown = Shown(); shown && liezhuanResp)
    for (const auto& g : liezhuanResp->wuJiangs)
      if (g && g->name == shown->wuJiang) {
        // NimblydoHide destroyed the model, so the biography is requested again although the
        // general has not changed; the answer refills the stages and loads the model.
        NimblyDoOnLieZhuanDetail(g);
        break;
      }
  NimblyPlayFX();
}

void liezhuanNimblyUIManager::NimblyDeActive() {
  DestroyModelAndCamera();
  // Replaces the hook bound in NimblyDoEnable, so that the top window stops calling this one.
  if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance()) top->BindUpdateOther(nullptr);
}

// Asks again with the name settled at opening, not with a general chosen since. The answer
// replaces the whole of liezhuanResp, including the biography shown, and refills the general list.
void liezhuanNimblyUIManager::NimblyAfterReloadValue() {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  plat::LiveRef<W> self(this);
  h->NimblyInitLieZhuan(
      wujiangName,
      [self](std::shared_ptr<NimblyLieZhuanInitResp> resp) {
        W* w = self.get();
        if (!w || !resp) return;
        w->liezhuanResp = resp;
        w->NimblyLoadValue(resp);
      },
      nullptr);
}

plat::Routine liezhuanNimblyUIManager::doHint() {
  // ShowHint answers false until one frame after the window is shown; NimblyDoInitShow sets it
  // back to false for the next opening.
  co_yield plat::NextFrame();
  hintable = true;
}

// ---- values ----

std::shared_ptr<NimblyLieZhuanItem> liezhuanNimblyUIManager::Shown() const {
  // Null until an answer has brought a biography, so callers have to allow for that.
  return liezhuanResp ? liezhuanResp->liezhuanDetail : nullptr;
}

int32_t liezhuanNimblyUIManager::NimblyFindIndex(const std::string& name) const {
  if (!liezhuanResp) return 0;
  const auto& list = liezhuanResp->wuJiangs;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] && list[i]->name == name) return static_cast<int32_t>(i);
  // The same value as for a match in the first place: looking for D among A, B, C leads to A.
  return 0;
}

void liezhuanNimblyUIManager::NimblyLoadValue(const std::shared_ptr<NimblyLieZhuanInitResp>& resp) {
  if (!resp) return;
  NimblyLoadWuJiangs(resp->wuJiangs, resp->liezhuanDetail ? resp->liezhuanDetail->wuJiang : std::string());
}

void liezhuanNimblyUIManager::NimblyLoadWuJiangs(const std::vector<std::shared_ptr<WuJiangBase>>& wuJiangs,
                                                 const std::string& name) {
  NimblyLieZhuanWuJiangList* list = wujiangList.get();
  if (!list) return;
  // An unknown or empty name marks the first row. Null entries are passed over in the search but
  // stay in the list, so the index found fits the vector handed to UpdateList.
  int index = 0;
  for (size_t i = 0; i < wuJiangs.size(); ++i)
    if (wuJiangs[i] && wuJiangs[i]->name == name) {
      index = static_cast<int>(i);
      break;
    }
  list->UpdateList(std::vector<WuJiangBasePtr>(wuJiangs), index, false);
  list->Reposition();
}

void liezhuanNimblyUIManager::Select(int32_t index) {
  // An empty general list ends here too, since index 0 is already past its end.
  if (!liezhuanResp || index < 0 || static_cast<size_t>(index) >= liezhuanResp->wuJiangs.size()) return;
  const WuJiangBasePtr& g = liezhuanResp->wuJiangs[static_cast<size_t>(index)];
  // With a list, the choice goes through its checked row, so that the marked row and the biography
  // agree; without one, the biography is requested directly.
  if (NimblyLieZhuanWuJiangList* list = wujiangList.get())
    list->NimblyCheckedValue(g);
  else
    NimblyOnLieZhuanDetail(g);
}

void liezhuanNimblyUIManager::NimblyOnLieZhuanDetail(const std::shared_ptr<WuJiangBase>& general) {
  NimblyDoOnLieZhuanDetail(general);
}

void liezhuanNimblyUIManager::NimblyDoOnLieZhuanDetail(const std::shared_ptr<WuJiangBase>& general) {
  NimblyHttpWrapper* h = Holder();
  if (!general || !h) return;
  plat::LiveRef<W> self(this);
  h->NimblyLieZhuanDetail(
      general->name,
      [self](std::shared_ptr<NimblyLieZhuanItem> biography) {
        W* w = self.get();
        if (!w || !biography || !w->liezhuanResp) return;
        // Comes first, because Shown() and with it the later refreshes, purchases and fights read
        // the biography from here.
        w->liezhuanResp->liezhuanDetail = biography;
        w->NimblyLoadWuJiangDetail(biography);
        w->NimblyLoad3DModel(biography);
        // Brings the swipe position in line with the general now shown, so the next swipe starts
        // from a tapped row as well.
        w->checkIndex = w->NimblyFindIndex(biography->wuJiang);
      },
      nullptr);
}

void liezhuanNimblyUIManager::OnSlideLeft() {
  if (!liezhuanResp) return;
  // The size is made signed before 1 is taken off, so an empty list gives -1 and no step. With
  // five generals, index 3 moves to 4 and index 4 stays.
  if (checkIndex < static_cast<int32_t>(liezhuanResp->wuJiangs.size()) - 1) Select(++checkIndex);
}

void liezhuanNimblyUIManager::OnSlideRight() {
  // Stops at the first general; swiping does not wrap round to the other end.
  if (checkIndex > 0) Select(--checkIndex);
}

// Redraws from records already held, without a request. If the general's own record is not found,
// the name, stars and country stay as they were, but the stage list is still refilled.
void liezhuanNimblyUIManager::NimblyLoadWuJiangDetail(const std::shared_ptr<NimblyLieZhuanItem>& biography) {
  if (!biography) return;
  NimblyHttpWrapper* h = Holder();
  std::shared_ptr<WuJiangBase> g = h ? h->NimblyGetWuJiang(biography->wuJiang) : nullptr;
  if (g) {
    // An awakened general uses one key whatever the break level; otherwise level 3 gives
    // "breakcolorwhite_3". The localised text is a format that takes the title.
    const std::string key = g->isAwake ? std::string("breakcolorAwake_0") : "breakcolorwhite_" + std::to_string(g->breakLevel);
    const std::string title = ResTableFullNameWrapper::GetItem("actor", g->name, "title").value_or(std::string());
    if (plat::ui::Label* l = wuJiangName.get()) l->SetText(StringFormatArgs(Localised(key), title));
    // With 5 stars, objects 0 to 4 are shown and 5 and 6 hidden. Each one is set both ways,
    // because the general shown before may have had more stars.
    for (size_t i = 0; i < stars.size(); ++i) SetActive(stars[i].get(), static_cast<int32_t>(i) < g->star);
    if (plat::ui::Sprite* s = country.get())
      if (const char* name = CountrySprite(g->county)) {
        s->SetSpriteName(name);
        // Sizes the widget to the new sprite, so it has to follow the change of name.
        s->MakePixelPerfect();
      }
  }
  if (NimblyLieZhuanXiaoGuanList* l = xiaoguanList.get()) {
    // The list gets its own vector, but the entries still point to the biography's stages, so taps
    // hand back the same records.
    l->UpdateList(std::vector<NimblyLieZhuanXiaoGuanPtr>(biography->xiaoGuans), 0, false);
    l->Reposition();
  }
  NimblyDoAfterChangeWindow();
}

// Enough after a purchase or sweep, because those change the held biography in place.
void liezhuanNimblyUIManager::NimblyChangeValue() { NimblyLoadWuJiangDetail(Shown()); }

void liezhuanNimblyUIManager::NimblyPlayFX() {
  PlayFx(backFx.get());
  // With seven generals the arrows stay off, with eight they play. Before the first answer there
  // is no list to count, and backFx alone plays.
  if (liezhuanResp && liezhuanResp->wuJiangs.size() >= kArrowGenerals) {
    PlayFx(leftFX.get());
    PlayFx(rightFX.get());
  }
}

// ---- the model ----

void liezhuanNimblyUIManager::NimblyRecycle3DModel() { growth::RecycleModels(ActivityPveNimblyUIManager::kKeptModel); }

void liezhuanNimblyUIManager::NimblyLoad3DModel(const std::shared_ptr<NimblyLieZhuanItem>& biography) {
  if (!biography) return;
  StopRoutine(kAniTask);
  // Dropped before the old model is recycled; a hide that comes before the new model has arrived
  // then finds no recycled object to destroy.
  obj = nullptr;
  NimblyRecycle3DModel();
  NimblyUI3DHelper* h3d = NimblyUI3DHelper::instance();
  NimblyHttpWrapper* h = Holder();
  std::shared_ptr<WuJiangBase> g = h ? h->NimblyGetWuJiang(biography->wuJiang) : nullptr;
  if (!h3d || !g) return;
  // Name and star are copied for the callback, which runs after loading and so works with the
  // values the load began with.
  const std::string name = g->name;
  const int32_t star = g->star;
  const std::vector<std::string> actions = growth::IdleLoopActions(growth::IdleLoopRow::StageDetail, name);
  plat::LiveRef<NimblyUI3DHelper> helper(h3d);
  plat::LiveRef<W> self(this);
  // The model is loaded at x -100 and moved to the origin in the last callback, after its idle
  // loop and effects have been started. The first callback has the helper add the animation assets
  // for the chosen actions to the load.
  h3d->DoLoad3DModel(
      h3d->UI3DGroup(), name, g->weaponHandType, g->weapon, g->assistWeapon, {-100, 0, 0}, {0, -15, 0}, {1, 1, 1}, false,
      actions,
      [helper](const std::string& charName, const NimblyUI3DHelper::Names& acts, NimblyUI3DHelper::Names& list) {
        if (NimblyUI3DHelper* x = helper.get()) x->ActionAniAsset(charName, acts, list);
      },
      [self, helper, actions, name, star](plat::SceneObject* m) {
        W* w = self.get();
        NimblyUI3DHelper* x = helper.get();
        // Nothing is set up when loading gave no model, or when the window or the helper has gone
        // in the meantime.
        if (!m || !w || !x) return;
        // DestroyModelAndCamera reaches the model through this reference.
        w->obj = m;
        // A general without action names shows its model without animation.
        if (!actions.empty())
          w->StartRoutine(kAniTask, growth::IdleLoop(plat::LiveRef<plat::SceneObject>(m), actions,
                                                     growth::IdleLoopRow::StageDetail));
        x->LoadWuJiangFx(m, name, star, "", nullptr);
        x->SetPosition(m, {0, 0, 0}, false);
      },
      true, false);
}

// ---- stages ----

void liezhuanNimblyUIManager::NimblyClickXiaoGuan(int32_t xiaoguanId) {
  std::shared_ptr<NimblyLieZhuanItem> shown = Shown();
  if (!shown) return;
  for (const auto& s : shown->xiaoGuans)
    if (s && s->xiaoguanId == xiaoguanId) return NimblyOnXiaoGuanDetail(s);
}

void liezhuanNimblyUIManager::NimblyOnXiaoGuanDetail(const std::shared_ptr<NimblyLieZhuanXiaoGuan>& stage) {
  if (!stage) return;
  // The checks run in order, and the first that fails gives the message: a stage blocked by the
  // previous one reports that even if the player's level is too low as well.
  if (liezhuan::PreviousBlocks(*stage)) return Toast(Localised("liezhuanxiaoguanlocked"));
  if (liezhuan::PlayerLevel() < stage->unlockLevel)
    return Toast(StringFormatArgs(Localised("UnLockLevel"), stage->unlockLevel));
  // A count above 0 opens the popup, exactly 0 offers a purchase, and a negative count does
  // nothing.
  if (stage->leaveCount > 0) {
    // Must be noted before the popup opens: the fight event brings only the line-up, and
    // NimblyStartFight takes the stage id from here.
    currentXiaoGuan = stage->xiaoguanId;
    NimblyHttpWrapper* h = Holder();
    std::shared_ptr<NimblyFormation> formation = h ? h->BattleFormation() : nullptr;
    plat::LiveRef<W> self(this);
    // The popup receives the stage record itself, the battle formation or an empty value, and a
    // refresh that redraws this window if it is still there.
    NimblyShowWindow(sceneObject(), kStagePopup,
                     plat::ValueArray{plat::Value(stage->wuJiang), plat::Value(stage),
                                      formation ? plat::Value(formation) : plat::Value(), BoxedAction::Make([self] {
                                        if (W* w = self.get()) w->NimblyChangeValue();
                                      })},
                     true, nullptr);
    return;
  }
  if (stage->leaveCount < 0) return;
  OfferPurchase(stage);
}

void liezhuanNimblyUIManager::OfferPurchase(const std::shared_ptr<NimblyLieZhuanXiaoGuan>& stage) {
  plat::LiveRef<W> self(this);
  auto refresh = [self] {
    if (W* w = self.get()) w->NimblyChangeValue();
  };
  // The number of purchases is checked before the gold, and the dialog appears only when both
  // pass. The refresh is handed on for use by the check.
  if (!NimblyCheckStatusHelper::NimblyCheckLieZhuanBuyCount(stage->buyCount, refresh)) return;
  NimblyTopWindowContent* top = NimblyTopWindowContent::instance();
  if (top && !top->CheckGold(stage->buyMoney)) return;
  const std::optional<int32_t> allowance = liezhuan::Allowance();
  // The hint reads the VIP row: without one the purchase is refused as a used-up allowance.
  if (!allowance) return NimblyCheckStatusHelper::NimblyShowVip(Localised("buycountnotenough"), refresh);
  // The hint shows the purchases left and the total: with an allowance of 5 and 2 already bought,
  // it gets 3 and 5. Nothing is bought until the dialog is confirmed.
  NimblyShowBuyCountAlertView(Localised("BuyTitle"),
                              StringFormatArgs(Localised("LieZhuanBuyHint"), *allowance - stage->buyCount, *allowance),
                              stage->buyMoney, Localised("cancel"), nullptr, Localised("sure"),
                              [self, stage] {
                                if (W* w = self.get()) w->BuyCount(stage);
                              },
                              false, kGoldIcon);
}

void liezhuanNimblyUIManager::BuyCount(const std::shared_ptr<NimblyLieZhuanXiaoGuan>& stage) {
  NimblyHttpWrapper* h = Holder();
  if (!h || !stage) return;
  if (GenSDKHelper* sdk = GenSDKHelper::instance())
    if (const NimblyPlayerInfo* player = h->NimblyPlayerInfo().get())
      sdk->consume(h->NimblyserverDbName, h->NimblyserverName, player->playerId, player->nickName, stage->buyMoney,
                   StringFormatArgs("BuyLieZhuanCount_{0}_{1}", stage->wuJiang, stage->xiaoguanId), player->gold, 1);
  plat::LiveRef<W> self(this);
  h->NimblyBuyLieZhuanCount(
      stage->wuJiang, stage->xiaoguanId,
      [self](bool success) {
        W* w = self.get();
        // On failure the window is left unchanged; on success the top bar is updated first, then
        // the stage list is redrawn with the new count.
        if (!w || !success) return;
        if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance()) top->UpdateValue();
        // The catalogue has already merged the stage into the biography shown.
        w->NimblyLoadWuJiangDetail(w->Shown());
      },
      nullptr);
}

// A sweep needs enough power, then the star rating, then the check made for one sweep; the first
// that fails ends the tap. Without a top window the power check is left out.
void liezhuanNimblyUIManager::OnSaoDangNimblyClick(const std::shared_ptr<NimblyLieZhuanXiaoGuan>& stage) {
  if (!stage) return;
  NimblyTopWindowContent* top = NimblyTopWindowContent::instance();
  if (top && !top->CheckPower(stage->power)) return;
  if (!NimblyCheckStatusHelper::NimblyCheckThreeStar(stage->star)) return;
  plat::LiveRef<W> self(this);
  if (!NimblyCheckStatusHelper::NimblyCheckSaodangling(
          [self] {
            if (W* w = self.get()) w->NimblyChangeValue();
          },
          1))
    return;
  std::shared_ptr<NimblyLieZhuanItem> shown = Shown();
  // The sweep window gets the kind of sweep, the stage record, the callback for its report and the
  // general's name, which comes from the stage when no biography is shown.
  NimblyShowWindow(sceneObject(), kSweepWindow,
                   plat::ValueArray{plat::Value(NimblyESaodangType::liezhuan), plat::Value(stage), BoxedAction::Make([self] {
                                      if (W* w = self.get()) w->doSaoDangBack();
                                    }),
                                    plat::Value(shown ? shown->wuJiang : stage->wuJiang)},
                   true, nullptr);
}

// The sweep's results are already in the held records, so refilling both lists needs no request.
void liezhuanNimblyUIManager::doSaoDangBack() {
  NimblyLoadWuJiangDetail(Shown());
  if (NimblyLieZhuanWuJiangList* l = wujiangList.get(); l && liezhuanResp) {
    l->UpdateList(std::vector<WuJiangBasePtr>(liezhuanResp->wuJiangs), 0, false);
    l->Reposition();
  }
}

// ---- the fight ----

void liezhuanNimblyUIManager::NimblyStartFightClick(const plat::Value& payload) {
  // Scene and window are switched off before the launcher opens; NimblydoUnhide brings the scene
  // back.
  if (NimblyMainSceneLoader* scene = NimblyMainSceneLoader::instance()) scene->ShowScene(false);
  sceneObject()->SetActive(false);
  // Entry 0 holds the generals and entry 1 the wise-skill ids; later entries of the payload are
  // not read.
  NimblyStartFight(TextsAt(payload, 0), TextsAt(payload, 1));
}

void liezhuanNimblyUIManager::NimblyStartFight(const std::vector<std::string>& wuJiangs,
                                               const std::vector<std::string>& wiseskillIds) {
  auto req = std::make_shared<NimblyStartLieZhuanReq>();
  std::shared_ptr<NimblyLieZhuanItem> shown = Shown();
  // The general comes from the biography shown and the stage from the last popup opened, so both
  // must still belong together when the event arrives.
  req->wuJiangName = shown ? shown->wuJiang : std::string();
  req->xiaoguanId = currentXiaoGuan;
  req->wuJiangs = wuJiangs;
  req->wiseskillIds = wiseskillIds;
  NimblyHttpWrapper* h = Holder();
  // The boss is taken from the battle formation, not from the event, and is empty when none is
  // set.
  if (h && h->BattleFormation()) req->bossID = h->BattleFormation()->bossID.value_or("");
  // This value is shared by all battles, so it is reset before the launcher opens; otherwise the
  // last battle's stars would still stand.
  battleNimblyUIManager::statics().star = 0;
  NimblyShowWindowWithOthersHide(sceneObject(), kLauncher, plat::ValueArray{plat::Value(req), plat::Value(true)}, true,
                                 nullptr);
}

void liezhuanNimblyUIManager::NimblyStartFight(const std::vector<std::string>& wuJiangs) {
  auto req = std::make_shared<NimblyStartLieZhuanReq>();
  std::shared_ptr<NimblyLieZhuanItem> shown = Shown();
  req->wuJiangName = shown ? shown->wuJiang : std::string();
  req->xiaoguanId = currentXiaoGuan;
  req->wuJiangs = wuJiangs;
  battleNimblyUIManager::statics().star = 0;
  NimblyShowWindowWithOthersHide(sceneObject(), kLauncher, plat::ValueArray{plat::Value(req), plat::Value(true)}, true,
                                 nullptr);
}

// ---- buttons ----

void liezhuanNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) {
  // Leaves for the fixed window kCloseTo, whichever window opened this one.
  NimblyChangeWindow(sender, kCloseTo, std::nullopt, false, nullptr);
}
