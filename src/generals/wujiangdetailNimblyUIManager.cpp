/*
 * Runs the detail window of one general. Opening is a chain of asynchronous steps (window record,
 * cached assets, added attributes, exclusive weapons), each started from the callback of the one
 * before, and the opening counts as finished at the end of it. From then on initResp is the shared
 * state: its summary list feeds the row list and the slide navigation through checkIndex, and its
 * detail is the general on show, which picking another row replaces. The model, the value panel
 * and the page contents are all redrawn from that record. oldFightVal remembers the power last
 * drawn, so a refresh after an upgrade has to compare against it before the values are drawn
 * again.
 */
#include "generals/wujiangdetailNimblyUIManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "api/GeneralDetailRequests.h"
#include "battle/AnimationBehaviour.h"
#include "core/AudioManager.h"
#include "core/CampaignDelegate.h"
#include "core/Format.h"
#include "core/LayerManager.h"
#include "core/MyTween.h"
#include "core/NimblyMainSceneLoader.h"
#include "core/SysDelegate.h"
#include "generals/AttributeBreakdown.h"
#include "generals/DetailSteps.h"
#include "generals/GeneralListTables.h"
#include "generals/NimblyDestinyHelper.h"
#include "generals/NimblyDestinyList.h"
#include "generals/WuJiangDetailWuJiangList.h"
#include "generals/WuJiangFight.h"
#include "generals/WuJiangHintDots.h"
#include "generals/YaoShuiPropList.h"
#include "generals/fightsoulNimblyUIManager.h"
#include "generals/wujiangkillNimblyUIManager.h"
#include "hub/mainNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/media/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/EventCamera.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/SkeletonAnimation.h"
#include "platform/widgets/WidgetLists.h"
#include "records/BossForgeWiseRequests.h"
#include "records/ConquestTavern.h"
#include "records/GeneralRequests.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "resources/IResTable.h"
#include "resources/NimblyAssetHelper.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableContainer.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/FingerMove.h"
#include "ui/ModelWrapper.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblySpinWithMouse.h"
#include "ui/NimblyUI3DHelper.h"
#include "ui/NimblyWuJiangGradeHelper.h"
#include "ui/OverlayDelegate.h"
#include "ui/SceneCamera.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"
#include "ui/UIPageTable.h"
#include "ui/WidgetSteps.h"

namespace {

using widget_steps::SetText;
using widget_steps::SetShown;
// An unbound sprite is skipped, so callers can pass a widget straight from the lists without
// testing it.
void SetSprite(const plat::LiveRef<plat::ui::Sprite>& s, const std::string& name) {
  if (plat::ui::Sprite* p = s.get()) p->SetSpriteName(name);
}
// Null counts as inactive. An object that is itself on but sits under a switched-off parent is
// inactive too.
bool ActiveInScene(plat::SceneObject* o) { return o && o->activeInHierarchy(); }

using generals_detail::Toast;

// A missing table, row or column gives an empty string, so the result can go to a label or sprite
// without a test.
std::string ActorCell(const std::string& name, const char* column) {
  if (auto t = ResTableContainer::GetTable("actor"))
    if (auto c = t->Get(name, column)) return *c;
  return std::string();
}

// The sprites a button greys: its own and those of its children.
void ColourSprites(plat::SceneObject* o, plat::Color c) {
  // The recursion goes through children of children, so sprites at any depth take the colour, and
  // an object without a sprite still passes it down.
  if (!o) return;
  if (auto* s = o->GetComponent<plat::ui::Sprite>()) s->color = c;
  for (plat::SceneObject* child : o->children()) ColourSprites(child, c);
}

}  // namespace

// ---- set-up ----

void wujiangdetailNimblyUIManager::BindWidgets() {
  // Widgets are found by their position in the window's lists, so the order of the arrays below
  // must match the window asset. If the lists are absent everything stays unbound, and later
  // methods meet empty references.
  auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  auto label = [&](size_t i) { return plat::LiveRef<plat::ui::Label>(lists->At<plat::ui::Label>("labels", i)); };
  auto sprite = [&](size_t i) { return plat::LiveRef<plat::ui::Sprite>(lists->At<plat::ui::Sprite>("sprites", i)); };
  auto object = [&](size_t i) { return plat::LiveRef<plat::SceneObject>(lists->ObjectAt("objects", i)); };
  // The place in this array is the index in "labels": wuJiangNameLabel is 0 and percent is 17.
  // Adding an entry moves the grade and kill labels too, since both are counted from the size of
  // this array.
  plat::LiveRef<plat::ui::Label>* labels[] = {&wuJiangNameLabel, &detail_level, &detail_exp, &detail_fight,
                                               &detail_life, &detail_hurt, &detail_normalDefense, &detail_magicDefense,
                                               &detail_hitRate, &detail_dodge, &detail_crit, &detail_defCrit, &pos,
                                               &qualityLv, &hurtDespL, &starUpL, &fightAdd, &percent};
  for (size_t i = 0; i < std::size(labels); ++i) *labels[i] = label(i);
  // Cleared first so that a second binding replaces the entries and does not append duplicates.
  grateInfoLabels.clear();
  // The grade labels follow directly, so with 18 entries above they start at index 18.
  for (size_t i = 0; i < kGradeLabels; ++i) grateInfoLabels.push_back(label(std::size(labels) + i));
  plat::LiveRef<plat::ui::Sprite>* sprites[] = {&detail_country, &detail_talent, &detail_pos,
                                                 &qualityIcon,    &lockSprite,    &Sworn};
  for (size_t i = 0; i < std::size(sprites); ++i) *sprites[i] = sprite(i);
  // These take objects 0 to 10. Objects 11 to 14 are hosts for components and are bound further
  // down, which is why leftFX continues at 15.
  plat::LiveRef<plat::SceneObject>* objects[] = {
      &jingyanWindow, &btnWindow, &starUpWindows, &windows, &detailObj, &killTblObj, &KillPanel,
      &wujiangAttributeDetail, &fightAddPanel, &wujiangTitle, &killTitleObj};
  for (size_t i = 0; i < std::size(objects); ++i) *objects[i] = object(i);
  leftFX = object(15);
  rightFX = object(16);
  killPanel = object(17);
  success = object(18);
  Favorability_panel = object(19);
  Favorability_Btn = object(20);
  Sworn_Btn = object(21);
  starUpLockObj = object(22);
  killLockObj = object(23);
  descendantBtn = object(24);
  hints.clear();
  for (const auto& h : lists->Get("hints")) hints.push_back(h);
  growthButtons.clear();
  const auto& buttons = lists->Get("buttons");
  // The cap matters because growthButtons[i] is paired with enabled[i] in NimblyLoadBtns, and the
  // two entries after it in the same list are the star-up and kill buttons, which are not greyed
  // that way.
  for (size_t i = 0; i < buttons.size() && i < generals::kGrowthButtonCount; ++i) growthButtons.push_back(buttons[i]);
  startUpbtn = lists->ObjectAt("buttons", generals::kGrowthButtonCount);
  killBtn = lists->ObjectAt("buttons", generals::kGrowthButtonCount + 1);
  stars = lists->Get("stars");
  backStars = lists->Get("backStars");
  detail_expSlider = lists->At<plat::ui::Slider>("sliders", 0);
  Favorability_Slider = lists->At<plat::ui::Slider>("sliders", 1);
  background = lists->At<plat::ui::Texture>("textures", 0);
  BrgTexture = lists->At<plat::ui::Texture>("textures", 1);
  // These labels belong to the attribute panel's own widget lists, not the window's. Entry i
  // matches kBreakdownLabels[i], the key NimblyLoadDetailAddVal uses to fetch its text.
  breakdownLabels.clear();
  if (plat::SceneObject* panel = wujiangAttributeDetail.get())
    if (auto* panelLists = panel->GetComponent<plat::ui::WidgetLists>())
      for (size_t i = 0; i < std::size(generals::kBreakdownLabels); ++i)
        breakdownLabels.emplace_back(panelLists->At<plat::ui::Label>("labels", i));
  // The list components are attached to their host objects here if not already there, so binding
  // twice reuses them. The page table at object 25 is merely looked up and has to be on the object
  // beforehand.
  if (plat::SceneObject* o = lists->ObjectAt("objects", 11)) wuJiangList = o->GetOrAddComponent<WuJiangDetailWuJiangList>();
  if (plat::SceneObject* o = lists->ObjectAt("objects", 12)) yaoshuiList = o->GetOrAddComponent<YaoShuiPropList>();
  if (plat::SceneObject* o = lists->ObjectAt("objects", 13)) destinyList = o->GetOrAddComponent<NimblyDestinyList>();
  if (plat::SceneObject* o = lists->ObjectAt("objects", 14)) fingerMove = o->GetOrAddComponent<FingerMove>();
  if (plat::SceneObject* o = lists->ObjectAt("objects", 25)) pageTable = o->GetComponent<UIPageTable>();
  killSuccess = object(26);
  uiFx = lists->At<UI3DFX>("objects", 27);
  Sworn_Panel = object(28);
  swornResult = object(29);
  anifx = lists->At<UI3DFX>("objects", 30);
  if (plat::SceneObject* page = KillPanel.get()) wujiangkillUIManager = page->GetOrAddComponent<wujiangkillNimblyUIManager>();
  // The kill labels start after both earlier groups, at 18 + kGradeLabels.
  const size_t killLabels = std::size(labels) + kGradeLabels;
  plat::LiveRef<plat::ui::Label>* kill[] = {&killDesp, &killAddVal1, &killAddVal2, &killBeforFight, &killAfterFight};
  for (size_t i = 0; i < std::size(kill); ++i) *kill[i] = label(killLabels + i);
  killPanelDepth = lists->At<plat::ui::Panel>("panels", 0);
  killSkeletonPanel = lists->At<plat::ui::Panel>("panels", 1);
  killSuccessFx = lists->At<plat::ui::SkeletonAnimation>("skeletons", 0);
}

// Binding has to come before the callbacks are attached, because the lists, the page table and the
// finger component are empty references until then. The callbacks hold a LiveRef and not a bare
// pointer, so one that arrives after the window has gone finds nothing and returns.
void wujiangdetailNimblyUIManager::NimblyInitOther() {
  UIManager::NimblyInitOther();
  resetTopWindow = true;
  BindWidgets();
  plat::LiveRef<wujiangdetailNimblyUIManager> self(this);
  if (UIPageTable* t = pageTable.get())
    t->doOnShow = [self](int32_t index, plat::SceneObject* page) {
      if (auto* w = self.get()) w->OnPageChanged(index, page);
    };
  if (WuJiangDetailWuJiangList* l = wuJiangList.get())
    l->OnDetailNimblyClick([self](const WuJiangBasePtr& summary) {
      if (auto* w = self.get()) w->NimblyOnDetail(summary);
    });
  if (YaoShuiPropList* l = yaoshuiList.get()) {
    // The potion list has two separate actions: picking an item and pressing its button, which go
    // to different methods.
    l->OnDetailNimblyClick([self](const NimblyYaoShuiItemPtr& kind) {
      if (auto* w = self.get()) w->OnYaoShuiNimblyClick(kind);
    });
    l->OnBtnNimblyClick([self](const NimblyYaoShuiItemPtr& kind) {
      if (auto* w = self.get()) w->NimblyNimblyOnYaoShuiAdd(kind);
    });
  }
  if (NimblyDestinyList* l = destinyList.get())
    l->OnDetailNimblyClick([self](const NimblyDestinyPtr& destiny) {
      if (auto* w = self.get()) w->OnDestinyDetailClick(destiny);
    });
  if (FingerMove* f = fingerMove.get()) {
    // Sliding left brings in the next general and sliding right the previous one, as when turning
    // pages.
    f->onSlideLeft = [self] {
      if (auto* w = self.get()) w->MoveNext();
    };
    f->onSlideRight = [self] {
      if (auto* w = self.get()) w->MoveBefore();
    };
  }
}

// Called from the opening's callback, which captures no window pointer for it, so it has to stay
// static and use no window state. It appends to the list it is given.
void wujiangdetailNimblyUIManager::NimblyCheckAssets(std::vector<std::string>& list) {
  for (const char* a : {"ui_item_wujiangdetailwujiang", "ui_item_exp", "ui_item_destiny", "ui_item_horse",
                        "ui_item_fodder", "ui_item_booktech", "ui_item_wujiangkill"})
    NimblyAddAsset(list, a);
}

// ---- window steps ----

void wujiangdetailNimblyUIManager::NimblyDeActive() {
  // The reference is cleared together with the camera, so the test in NimblyDoEnable finds none
  // and builds a new one. Hiding, by contrast, keeps the camera and switches it off.
  if (plat::SceneObject* c = cfwCam.get()) plat::Destroy(c);
  cfwCam = nullptr;
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->RecycleAll();
}

// The battle camera is switched off while the window is active.
void wujiangdetailNimblyUIManager::NimblyDoActive() {
  // The hook may be unset, hence the test before the call.
  if (SysDelegate::closeBattleCam) SysDelegate::closeBattleCam();
}

void wujiangdetailNimblyUIManager::NimblyDoEnable() {
  // Repeated enabling must not stack up cameras, so one is made just when none is held.
  if (!cfwCam.get()) {
    plat::SceneObject* o =
        ui_scene::MakeSceneCamera(kCameraName, {-1, 1.9f, 6.23f}, {7, 165.5f, 0}, 30, 300)->sceneObject();
    auto* events = o->AddComponent<plat::ui::EventCamera>();
    // Limits the pointer events of this camera to objects on the Default layer.
    events->eventMask = plat::Layers::MaskOf(LayerManager::Default);
    cfwCam = o;
  }
  if (AudioManager* a = AudioManager::instance()) a->PlayBg("music_main", true, 2.0f, 1.0f);
}

// The camera object and the loaded record are kept for NimblydoUnhide, while the models go back to
// the helper and must be loaded again there.
void wujiangdetailNimblyUIManager::NimblydoHide() {
  UIManager::NimblydoHide();
  SetShown(cfwCam.get(), false);
  SetShown(fightAddPanel.get(), false);
  PlayArrows(false);
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->RecycleAll();
}

void wujiangdetailNimblyUIManager::NimblydoUnhide() {
  UIManager::NimblydoUnhide();
  SetShown(cfwCam.get(), true);
  if (NimblyMainSceneLoader* m = NimblyMainSceneLoader::instance()) m->ShowScene(false);
  // Hiding recycled the model, so it is loaded anew from the record still held, and the values are
  // redrawn with it.
  if (auto current = Current()) {
    NimblyLoad3D(current);
    NimblyLoadDetailValue(current);
  }
  // The arrows appear when there are more than kArrowThreshold generals, the same rule as in
  // NimblyDoShowUI.
  if (initResp && initResp->wujiangs.size() > kArrowThreshold) PlayArrows(true);
}

// The object is switched on before its effect is played. Either arrow may be missing or lack an
// effect component, and the other is still handled.
void wujiangdetailNimblyUIManager::PlayArrows(bool on) {
  for (auto* fx : {leftFX.get(), rightFX.get()}) {
    SetShown(fx, on);
    if (UI3DFX* f = fx ? fx->GetComponent<UI3DFX>() : nullptr) {
      if (on) f->Play(nullptr);
      else f->Stop();
    }
  }
}

void wujiangdetailNimblyUIManager::NimblyDoShowUI() {
  UIManager::NimblyDoShowUI();
  // Kept for FightAdd, which places the power gain panel relative to this depth.
  if (UIController* c = UIController::instance()) depth = c->CalcDepthOffset();
  const std::string name = Current() ? Current()->name : std::string();
  // An unknown name gives index 0, so the first row is checked then. The size test below covers an
  // empty list, where even 0 is out of range.
  checkIndex = NimblyFindIndex(name);
  if (initResp && checkIndex < static_cast<int32_t>(initResp->wujiangs.size()))
    if (WuJiangDetailWuJiangList* l = wuJiangList.get()) l->NimblyCheckedValue(initResp->wujiangs[checkIndex]);
  PlayArrows(initResp && initResp->wujiangs.size() > kArrowThreshold);
  if (plat::ui::Texture* t = background.get())
    t->SetTextureName(hideSubmit ? "ui_background_main1_audit" : "ui_background_jc");
}

void wujiangdetailNimblyUIManager::NimblyDoShow3D() {
  if (NimblyMainSceneLoader* m = NimblyMainSceneLoader::instance()) m->ShowScene(false);
}

// The first parameter, if it is text, names the general to open; otherwise the request goes out
// with an empty name. Each later step is nested in the callback of the one before because it needs
// what that one stored.
void wujiangdetailNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  hideSubmit = OverlayDelegate::HideSubmit ? OverlayDelegate::HideSubmit() : false;
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // Taken once at opening and used for the page locks at the end of the chain.
  // OnStarupNimblyClickBack reads the stage afresh.
  openedStage = h ? h->CurrentLevelId() : 0;
  std::string name;
  if (pars && !pars->empty()) {
    if ((*pars)[0].IsText()) name = (*pars)[0].AsText();
  }
  // Success and failure callbacks both need the finishing function, so it is moved into one shared
  // holder that lives as long as the last of them.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<wujiangdetailNimblyUIManager> self(this);
  // A failed load ends the opening and goes back to the window before.
  auto failed = [self, done] {
    (*done)();
    if (auto* w = self.get()) w->ReturnAfterFailure();
  };
  // Without the request wrapper nothing can be loaded, so the opening fails at once by the same
  // route as a failed request.
  if (!h) return failed();
  h->NimblyLoadInitWuJiangDetail(
      name,
      [self, done, failed](std::shared_ptr<NimblyWuJiangInitResp> resp) {
        auto* w = self.get();
        // The window may have been closed while the request was under way. The later steps repeat
        // this test for the same reason.
        if (!w) return;
        // Stored before the assets are cached, because the steps after that read the summaries and
        // the current general from it.
        w->initResp = std::move(resp);
        std::vector<std::string> assets;
        NimblyCheckAssets(assets);
        // Runs when the assets are ready. The inner panels are hidden here, before any values are
        // filled in, so they do not show over the window as it opens.
        auto cached = [self, done, failed] {
          auto* w = self.get();
          NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
          if (!w || !h) return;
          for (auto* o : {w->fightAddPanel.get(), w->killPanel.get(), w->Favorability_panel.get(), w->success.get()})
            SetShown(o, false);
          SetShown(w->Sworn_Panel.get(), false);
          SetShown(w->swornResult.get(), false);
          w->NimblyLoadBtns();
          api::GetWujiangAttrInfo(*h, [self, done, failed](std::shared_ptr<WuJiangDetailAddAttribute> added) {
            auto* w = self.get();
            NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
            if (!w || !h) return;
            w->addAttribute = std::move(added);
            // The rows are filled after caching, when the item assets they are built from are at
            // hand.
            w->NimblyLoadWuJiangs(w->initResp ? w->initResp->wujiangs : std::vector<WuJiangBasePtr>{},
                                  w->Current() ? w->Current()->name : std::string());
            if (UIPageTable* t = w->pageTable.get()) t->Check(1, false);
            api::ExclusiveWeapons(*h, [self, done](std::shared_ptr<::ExclusiveWeaponsAttributeResp> weapons) {
              auto* w = self.get();
              NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
              if (!w || !h) return;
              w->exclusiveWeaponsResp = std::move(weapons);
              if (!*done) return;
              (*done)();
              const NimblySysInfo* sys = h->sysInfo.get();
              const int32_t level = h->playerInfo ? h->playerInfo->Level : 0;
              // Both conditions must hold. With a needed level of 30 and a needed stage of 12, a
              // player at level 30 and stage 11 is still refused. Missing system settings count as
              // closed.
              auto open = [&](int32_t needLevel, int32_t needStage) {
                return sys && level >= needLevel && w->openedStage >= needStage;
              };
              if (UIPageTable* t = w->pageTable.get()) {
                auto refuse = [self](int32_t page) {
                  if (auto* x = self.get()) x->OnStarupNimblyClickBack(page);
                };
                // The leading test of sys is needed although the lambda tests it too, because the
                // arguments read sys before the lambda runs. A refused page calls back into
                // OnStarupNimblyClickBack, which tells the player the reason.
                t->ShowTips(2, sys && open(sys->starupLevel, sys->starupLevelId), refuse);
                t->ShowTips(3, sys && open(sys->unlockKillLevel, sys->unlockKillLevelId), refuse);
              }
              if (plat::ui::Texture* b = w->BrgTexture.get()) b->sceneObject()->SetLayer(LayerManager::After3DUILayer);
            }, failed);
          }, failed);
        };
        // Without an object cache the next step runs directly, so the chain does not stall.
        if (ObjectCache* cache = ObjectCache::instance()) cache->CacheAssets(false, kGroup, nullptr, cached, std::move(assets));
        else cached();
      },
      failed);
}

void wujiangdetailNimblyUIManager::ReturnAfterFailure() { NimblyReturnBack(sceneObject(), nullptr); }

// Returns shared ownership, so a caller keeps its record even if NimblyOnDetail replaces the
// current one meanwhile. It is null until the window record has loaded, and callers test for that.
std::shared_ptr<NimblyWuJiang> wujiangdetailNimblyUIManager::Current() const {
  return initResp ? initResp->detail : nullptr;
}

// ---- pages ----

void wujiangdetailNimblyUIManager::OnPageChanged(int32_t index, plat::SceneObject*) {
  // Remembered so that NimblyOnDetail can refresh the page on show when another general is picked.
  // Here 1 is the potion page, 2 star-up, 3 kill and 4 destiny.
  pageIndex = index;
  if (index == 1) NimblyLoadYaoShui(initResp);
  // The star-up windows are not closed by the page itself, so moving to any other page hides them
  // here.
  if (index != 2) SetShown(starUpWindows.get(), false);
  if (index == 2) NimblyStarup();
  if (index == 3) {
    // Switched on before the bind and off again in its callback, after NimblyLoadKillPanel has
    // filled the page.
    SetShown(killTblObj.get(), true);
    if (wujiangkillNimblyUIManager* k = wujiangkillUIManager.get()) {
      plat::LiveRef<wujiangdetailNimblyUIManager> self(this);
      k->NimblyBindValue([self] {
        auto* w = self.get();
        if (!w) return;
        w->NimblyLoadKillPanel();
        SetShown(w->killTblObj.get(), false);
      });
    }
  }
  if (index == 4) {
    SetShown(btnWindow.get(), true);
    NimblyLoadDestinyList();
  }
}

// Builds the message for a page that is still locked. Level and stage are read again here and not
// taken from the opening, so the message fits the player's present state.
void wujiangdetailNimblyUIManager::OnStarupNimblyClickBack(int32_t page) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const NimblySysInfo* sys = h ? h->sysInfo.get() : nullptr;
  const int32_t level = h && h->playerInfo ? h->playerInfo->Level : 0;
  const int32_t stage = h ? h->CurrentLevelId() : 0;
  // Gives an empty title when the campaign hook is unset.
  auto title = [](int32_t levelId) { return CampaignDelegate::levelTitle ? CampaignDelegate::levelTitle(levelId) : std::string(); };
  std::string text;
  if (sys && page == 3) {
    // The level is tested first, so a player short of both requirements is told about the level,
    // and about the stage once the level is reached.
    if (level < sys->unlockKillLevel) {
      text = StringFormatArgs(SysDelegate::Localised("wujiangkillUnlock"), sys->unlockKillLevel);
    } else if (stage < sys->unlockKillLevelId) {
      text = StringFormatArgs(SysDelegate::Localised("wujiangkillUnlockLevelId"), title(sys->unlockKillLevelId));
    }
  } else if (sys && page == 2) {
    text = StringFormatArgs(SysDelegate::Localised("starupUnlockLevelId"), title(sys->starupLevelId));
  }
  Toast(text);
}

void wujiangdetailNimblyUIManager::NimblyLoadYaoShui(const std::shared_ptr<NimblyWuJiangInitResp>& resp) {
  YaoShuiPropList* l = yaoshuiList.get();
  // Value refreshes call this on whatever page is open, so a list that is not in the scene is left
  // alone. OnPageChanged fills it when page 1 is shown.
  if (!l || !resp || !l->sceneObject()->activeInHierarchy()) return;
  l->UpdateList(std::vector<NimblyYaoShuiItemPtr>(resp->yaoshuis), 0, false);
  if (ActiveInScene(jingyanWindow.get())) l->Reposition();
}

// Sorts in place and returns the same vector: destinies that can be levelled up come first, then
// ascending id. For ids 3 and 1 that cannot and 5 that can, the result is 5, 1, 3. Null entries
// count as not upgradable with id 0.
std::vector<std::shared_ptr<NimblyDestiny>>& wujiangdetailNimblyUIManager::SortDestinyList(
    std::vector<std::shared_ptr<NimblyDestiny>>& d) {
  std::stable_sort(d.begin(), d.end(), [](const auto& a, const auto& b) {
    // Evaluated again for each comparison, so CanlevelUp has to answer the same throughout the
    // sort; otherwise the ordering would contradict itself.
    const bool ua = a && NimblyDestinyHelper::CanlevelUp(*a), ub = b && NimblyDestinyHelper::CanlevelUp(*b);
    if (ua != ub) return ua;
    return (a ? a->id : 0) < (b ? b->id : 0);
  });
  return d;
}

void wujiangdetailNimblyUIManager::NimblyLoadDestinyList() {
  NimblyDestinyList* l = destinyList.get();
  auto current = Current();
  if (!l || !current) return;
  // A copy: the helper's list is its index's own, kept in the settings' order.
  std::vector<NimblyDestinyPtr> destinies;
  // If the helper has no destinies for this general the list stays empty and is still handed on,
  // so the rows of the previous general do not remain the list's content.
  if (auto own = NimblyDestinyHelper::NimblyGetDestinies(current->name, false)) destinies = *own;
  SortDestinyList(destinies);
  l->UpdateList(destinies, 0, false);
  l->Reposition();
}

// ---- navigation ----

void wujiangdetailNimblyUIManager::NimblyLoadWuJiangs(const std::vector<std::shared_ptr<WuJiangBase>>& generals,
                                                       const std::string& name) {
  WuJiangDetailWuJiangList* l = wuJiangList.get();
  if (!l) return;
  // The index is looked up in initResp's summaries and not in the list passed in, so it fits when
  // both hold the same generals in the same order.
  l->UpdateList(std::vector<WuJiangBasePtr>(generals), NimblyFindIndex(name), false);
  l->Reposition();
}

// Returns 0 both for the first general and for a name that is not found, so callers must not read
// 0 as a match. Null summaries are skipped.
int32_t wujiangdetailNimblyUIManager::NimblyFindIndex(const std::string& name) const {
  if (!initResp) return 0;
  for (size_t i = 0; i < initResp->wujiangs.size(); ++i)
    if (initResp->wujiangs[i] && initResp->wujiangs[i]->name == name) return static_cast<int32_t>(i);
  return 0;
}

// Stops at the first general and does not wrap round.
void wujiangdetailNimblyUIManager::MoveBefore() {
  if (!initResp || checkIndex <= 0) return;
  --checkIndex;
  if (WuJiangDetailWuJiangList* l = wuJiangList.get()) l->NimblyCheckedValue(initResp->wujiangs[checkIndex]);
}

void wujiangdetailNimblyUIManager::MoveNext() {
  // The size is cast to signed before 1 is taken off: an empty list gives -1 and the method
  // returns, where an unsigned size would wrap to a huge number. With 5 generals the last index is
  // 4, and moving on from it does nothing.
  if (!initResp || checkIndex >= static_cast<int32_t>(initResp->wujiangs.size()) - 1) return;
  ++checkIndex;
  if (WuJiangDetailWuJiangList* l = wuJiangList.get()) l->NimblyCheckedValue(initResp->wujiangs[checkIndex]);
}

// Loads the full record behind a row and makes it the current general. A failed request has no
// handler here, so the general on show stays.
void wujiangdetailNimblyUIManager::NimblyOnDetail(const std::shared_ptr<WuJiangBase>& summary) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!summary || !h) return;
  plat::LiveRef<wujiangdetailNimblyUIManager> self(this);
  // Copied now because the callback runs later and holds neither the summary nor the window's
  // list. The lock icon therefore shows the state at the moment of the click.
  const bool locked = summary->isLocked;
  h->NimblyLoadWuJiangDetail(
      summary->name,
      [self, locked](std::shared_ptr<NimblyWuJiang> record) {
        auto* w = self.get();
        if (!w || !record || !w->initResp) return;
        // Replaced first, since the refreshes below read the general through Current().
        w->initResp->detail = record;
        SetSprite(w->lockSprite, locked ? "ui_sz_bangdingzhanghao" : "ui_sz_bangdingzhanghao_1");
        w->NimblyLoad3D(record);
        w->NimblyLoadDetailValue(record);
        // A general can also be picked by tapping a row, so the index is brought into line with
        // the record and the next slide continues from there.
        w->checkIndex = w->NimblyFindIndex(record->name);
        // The kill and destiny contents depend on the general, so whichever is on show is rebuilt.
        // The other is rebuilt when its page is opened.
        if (w->pageIndex == 3) w->NimblyLoadKillPanel();
        if (w->pageIndex == 4) w->NimblyLoadDestinyList();
      },
      nullptr);
}

// Redraws the row whose summary has this name and stops at the first match. A name that is not in
// the list changes nothing.
void wujiangdetailNimblyUIManager::NimblyUpdateWuJiangInfo(const std::string& name) {
  if (name.empty() || !initResp) return;
  WuJiangDetailWuJiangList* l = wuJiangList.get();
  if (!l) return;
  for (const auto& s : initResp->wujiangs)
    if (s && s->name == name) {
      l->NimblyUpdateValue(s);
      return;
    }
}

// ---- the 3D model ----

std::vector<std::string> wujiangdetailNimblyUIManager::ActionsOf(const std::string& name) {
  // Collects up to three clip names; the first is what DoAni uses as the standing loop. Empty
  // cells are skipped, so positions close up: if cell 10 is empty, the clip from cell 11 becomes
  // action 1. An unknown general gives an empty list, and DoAni then ends at once.
  std::vector<std::string> actions;
  auto table = ResTableContainer::GetTable("mainAni");
  if (!table) return actions;
  // The row's cells after its key, in column order.
  const std::optional<IResTable::Texts> row = table->GetRowAll(name);
  if (!row) return actions;
  for (size_t i : {size_t{0}, size_t{10}, size_t{11}})
    if (i < row->size() && !(*row)[i].empty()) actions.push_back((*row)[i]);
  return actions;
}

void wujiangdetailNimblyUIManager::NimblyLoad3D(const std::shared_ptr<NimblyWuJiang>& general) {
  NimblyUI3DHelper* h = NimblyUI3DHelper::instance();
  if (!h || !general) return;
  // The previous model goes back before the new one is requested, so two generals do not stand in
  // the scene together.
  h->RecycleAll3DModel();
  const std::vector<std::string> actions = ActionsOf(general->name);
  const auto& weapon = general->weapon;
  // A general without a weapon is loaded with hand 0 and empty model names.
  const int32_t hand = weapon ? weapon->extra : 0;
  const std::string model = weapon && weapon->detail ? weapon->detail->modelName : std::string();
  const std::string assist = weapon && weapon->detail ? weapon->detail->assistModelName : std::string();
  // Name and star are copied out because the load callback may run after the record has been
  // replaced.
  const std::string name = general->name;
  const int32_t star = general->detail ? general->detail->star : 0;
  plat::LiveRef<NimblyUI3DHelper> helper(h);
  plat::LiveRef<wujiangdetailNimblyUIManager> self(this);
  // The model is first placed at x = -100, far to the side of the scene camera at x = -1, and the
  // final callback moves it to the origin after its effects have been requested.
  h->DoLoad3DModel(
      h->UI3DGroup(), name, hand, model, assist, {-100, 0, 0}, {0, -7, 0}, {1, 1, 1}, false, actions,
      [helper](const std::string& charName, const NimblyUI3DHelper::Names& acts, NimblyUI3DHelper::Names& list) {
        if (NimblyUI3DHelper* x = helper.get()) x->ActionAniAsset(charName, acts, list);
      },
      [self, helper, actions, name, star](plat::SceneObject* m) {
        auto* w = self.get();
        NimblyUI3DHelper* x = helper.get();
        if (!m || !w || !x) return;
        w->obj = m;
        // The idle routine of the model before is stopped first, so that one routine at a time
        // runs under this name.
        w->StopRoutine(kIdleRoutine);
        w->StartRoutine(kIdleRoutine, w->DoAni(plat::LiveRef<plat::SceneObject>(m), actions));
        x->LoadWuJiangFx(m, name, star, "", nullptr);
        x->SetPosition(m, {0, 0, 0}, true);
        m->GetOrAddComponent<NimblySpinWithMouse>();
        // With height 2 and centre 0.9 the capsule spans y from -0.1 to 1.9 in the model's own
        // space.
        auto* capsule = m->GetOrAddComponent<plat::CapsuleCollider>();
        capsule->height = 2;
        capsule->center = {0, 0.9f, 0};
      },
      true, true);
}

// Plays the idle behaviour as a small state machine held in *last: 0 standing, 1 the first extra
// clip running, 2 the second extra clip due. The parameters are taken by value because the routine
// is suspended between frames, and references to the caller's variables could dangle by then.
plat::Routine wujiangdetailNimblyUIManager::DoAni(plat::LiveRef<plat::SceneObject> model,
                                                  std::vector<std::string> actions) {
  if (!model || actions.empty()) co_return;
  AnimationBehaviour* ani = nullptr;
  for (size_t i = 0; i < actions.size(); ++i) {
    // A name without an adjusted form is used as it stands.
    const std::string full =
        ResTableFullNameWrapper::AjustActionFullName(actions[i]).value_or(actions[i]);
    // Action i goes into slot i, so the numbers passed to Play and IsPlaying below are positions
    // in the actions list.
    AnimationBehaviour* bound = ModelWrapper::BindAni(model.get(), static_cast<int32_t>(i), full, 0.1f);
    if (i == 0) ani = bound;
  }
  if (!ani) co_return;
  plat::LiveRef<AnimationBehaviour> anim(ani);
  // Shared with the finish step of a once-played clip, which may run after this routine ends.
  auto last = std::make_shared<int32_t>(0);
  anim->Play(0, true, false);
  // Checked again after the waits, since the model can be recycled or switched off in the
  // meantime. The routine then ends, and loading a model starts a new one.
  auto alive = [&] { return model && model->activeInHierarchy() && anim; };
  const size_t count = actions.size();
  while (alive()) {
    // Extra clips need at least two actions. With one, the loop merely passes frame after frame in
    // the last branch while the standing clip goes on.
    if (*last == 0 && count >= 2) {
      co_yield plat::WaitSeconds(3);
      while (alive() && anim->bPlaying() && !anim->IsPlaying(0)) co_yield plat::NextFrame();
      if (!alive()) co_return;
      // Draws 0 and 1 start an extra clip. Any other number goes back to the top for another wait
      // of 3 seconds, so the clips come at irregular intervals.
      const int draw = plat::Random::Range(0, 7);
      if (draw == 0 || draw == 1) {
        // *last is 0 here, so this is clip 1. Raising the state at the same time keeps the loop
        // from drawing again while the clip runs.
        const int32_t id = ++*last;
        anim->PlayAnimationOnce(id, nullptr, nullptr, [model, anim, count, last] {
          if (!model || !model->activeInHierarchy() || !anim) return;
          // With two actions the finished clip leads straight back to standing, so the state goes
          // 0, 1, 0. With three it goes on to 2, and the loop plays the second extra clip before
          // returning to 0.
          if (count == 2) {
            *last = 0;
            anim->Play(0, false, true);
          } else {
            ++*last;
          }
        }, true, 1.0f);
      }
    } else if (*last == 2) {
      anim->Play(2, false, true);
      // One frame passes before IsPlaying is asked, so that the clip just requested has had time
      // to start and the wait below does not end at once.
      co_yield plat::NextFrame();
      while (alive() && anim->IsPlaying(2)) co_yield plat::NextFrame();
      if (!alive()) co_return;
      *last = 0;
      anim->Play(0, false, true);
    } else {
      // State 1 waits here for the finish step to change *last. The yield is essential: without it
      // the loop would spin inside one frame and the step could not run.
      co_yield plat::NextFrame();
    }
  }
}

// Uses slot 1 because DoAni keeps the standing clip in slot 0. Of the actions passed in, the first
// alone is played.
void wujiangdetailNimblyUIManager::NimblyDoAni(plat::SceneObject* model, const std::vector<std::string>& actions) {
  if (!model || actions.empty()) return;
  if (AnimationBehaviour* ani = ModelWrapper::BindAni(model, 1, actions.front(), 0.1f)) ani->Play(1, false, false);
}

// ---- values ----

void wujiangdetailNimblyUIManager::NimblyLoadDetailValue(const std::shared_ptr<NimblyWuJiang>& general) {
  // Also resets oldFightVal, so a power gain has to be compared before this method is called, as
  // NimblyPropUpdate does.
  NimblyLoadDetail(general);
  NimblyLoadYaoShui(initResp);
  NimblyLoadOtherDetail(general);
  NimblyloadFavorability(general);
}

void wujiangdetailNimblyUIManager::NimblyLoadDetail(const std::shared_ptr<NimblyWuJiang>& general) {
  if (!general) return;
  const NimblyWuJiang& g = *general;
  // Recorded before the visibility test, so NimblyShowFightAdd has the right starting value even
  // when the value panel is hidden.
  oldFightVal = generals::GetFight(g);
  if (!ActiveInScene(detailObj.get())) return;
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const NimblySysInfo* sys = h ? h->sysInfo.get() : nullptr;
  // Used when the record carries no attribute detail, so the code below can read its fields
  // without testing for null.
  static const NimblyWuJiangAttrDetail kNone;
  const NimblyWuJiangAttrDetail& d = g.detail ? *g.detail : kNone;

  SetSprite(detail_talent, NimblyAssetHelper::NimblyTalentIcon(g.name));
  SetSprite(detail_pos, g.posType != 0 ? "ui_com_hou1" : "ui_com_qian1");
  // Experience.
  const int32_t maxLevel = sys ? sys->maxWuJiangLevel : 0;
  // Below the top level the bar shows progress: 150 of 600 fills it to 0.25, and a needed amount
  // of 0 leaves it empty instead of dividing by zero. At the top level the text is blank and the
  // bar full. Missing system settings give a maximum of 0, which counts as the top level for any
  // level from 0 up.
  if (d.level < maxLevel) {
    SetText(detail_exp, StringFormatArgs("{0} / {1}", g.currentExp, g.nextLevelExp));
    if (auto* s = detail_expSlider.get())
      s->SetValueSilently(g.nextLevelExp != 0 ? static_cast<float>(g.currentExp) / static_cast<float>(g.nextLevelExp) : 0.0f);
  } else {
    SetText(detail_exp, "");
    if (auto* s = detail_expSlider.get()) s->SetValueSilently(1);
  }
  // Stars.
  const int32_t maxStar = sys ? sys->maxWuJiangStar : 0;
  // Two rows are used: backStars shows how many stars are possible and stars how many are earned.
  // With a maximum of 7 and 4 earned, seven of the first and four of the second are on.
  for (size_t i = 0; i < backStars.size(); ++i) SetShown(backStars[i].get(), static_cast<int32_t>(i) < maxStar);
  for (size_t i = 0; i < stars.size(); ++i) SetShown(stars[i].get(), static_cast<int32_t>(i) < d.star);
  // Level, role and quality.
  SetText(detail_level, StringFormatArgs(SysDelegate::Localised("equipupgrade_level"), d.level));
  SetText(pos, StringFormatArgs(SysDelegate::Localised("wujiangdetail_dingwei1"), ActorCell(g.name, "orientation")));
  SetSprite(qualityIcon, ActorCell(g.name, "qualityIcon"));
  SetText(qualityLv, ActorCell(g.name, "quality"));
  // Numbers.
  SetText(detail_fight, std::to_string(oldFightVal));
  const std::pair<plat::LiveRef<plat::ui::Label>*, int32_t> numbers[] = {
      {&detail_life, d.life},         {&detail_hurt, d.hurt},       {&detail_normalDefense, d.normalDefense},
      {&detail_magicDefense, d.magicDefense}, {&detail_hitRate, d.hitRate}, {&detail_dodge, d.dodge},
      {&detail_crit, d.crit}};
  for (const auto& [l, v] : numbers) SetText(*l, std::to_string(v));
  SetText(detail_defCrit, "0");
  // Grades: the entries present; labels without an entry are hidden.
  for (size_t i = 0; i < grateInfoLabels.size(); ++i) {
    plat::ui::Label* l = grateInfoLabels[i].get();
    if (!l) continue;
    const bool has = i < g.fightGrades.size() && g.fightGrades[i];
    l->sceneObject()->SetActive(has);
    if (!has) continue;
    const GradeInfo& grade = *g.fightGrades[i];
    // The type picks the text, so type 2 uses "fightGrade_2". The percentage is passed on as a
    // fraction: 85 becomes 0.85.
    l->SetText(StringFormatArgs(SysDelegate::Localised("fightGrade_" + std::to_string(grade.type)),
                                NimblyWuJiangGradeHelper::NimblyGetFightGrade(grade.percent / 100.0f)));
  }
  // Country and damage type.
  static const char* const kCountries[] = {"ui_com_wei1", "ui_com_shu1", "ui_com_wu1", "ui_com_qun1"};
  // The range test keeps the index inside the four names.
  if (g.county >= 0 && g.county <= 3) SetSprite(detail_country, kCountries[g.county]);
  SetText(hurtDespL, SysDelegate::Localised(g.hurtType != 0 ? "maghurt" : "phyhurt"));
  NimblyLoadDetailAddVal(g);
  NimblyLoadHint(g);
  // Star-up caption and name.
  const bool awake = g.wujiangAwakeInfo && g.wujiangAwakeInfo->NimblyWuJiangIsAwake();
  // The awakening caption appears for an awakened general and also from star 7 on, before
  // awakening.
  SetText(starUpL, SysDelegate::Localised(awake || d.star > 6 ? "wujiangAwakeup_1" : "StarUp"));
  // The break level is part of the text key, so at break level 3 the name uses "breakcolorAwake_3"
  // when awake and "breakcolorwhite_3" otherwise. Texts must exist for each level that can occur.
  const std::string key = (awake ? "breakcolorAwake_" : "breakcolorwhite_") + std::to_string(g.CurBreakLevel());
  SetText(wuJiangNameLabel, StringFormatArgs(SysDelegate::Localised(key), ActorCell(g.name, "title")));
  // Kill title.
  if (g.killLevel < 1) {
    SetShown(killTitleObj.get(), false);
  } else {
    SetShown(killTitleObj.get(), true);
    if (plat::SceneObject* t = killTitleObj.get())
      if (auto* l = t->GetComponent<plat::ui::Label>()) l->SetText(WuJiangKillTbl::getTitle(g.killLevel, true));
  }
}

void wujiangdetailNimblyUIManager::NimblyloadFavorability(const std::shared_ptr<NimblyWuJiang>& general) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const NimblySysInfo* sys = h ? h->sysInfo.get() : nullptr;
  // When sys is set, h is set too, since sys was read through it; that is why h can be used here
  // without its own test. A closed feature hides both buttons.
  if (!general || !sys || !h->IsFeatureOpen(sys->unlockSwornLevel, sys->unlockSwornLevelId)) {
    SetShown(Favorability_Btn.get(), false);
    SetShown(Sworn_Btn.get(), false);
    return;
  }
  // Without a favour record the general counts as not sworn, so the favour button is shown and the
  // gauge is left as it was.
  const auto& f = general->favorInfo;
  const bool sworn = f && f->isSworn;
  SetShown(Favorability_Btn.get(), !sworn);
  SetShown(Sworn_Btn.get(), sworn);
  if (!f) return;
  if (sworn) {
    SetSprite(Sworn, f->sex != 0 ? "ui_jc_fudi" : "ui_jc_jiuguan");
    return;
  }
  // A maximum of 0 gives an empty gauge instead of a division by zero.
  const float fill = f->maxDegree != 0 ? static_cast<float>(f->curDegree) / static_cast<float>(f->maxDegree) : 0.0f;
  if (auto* s = Favorability_Slider.get()) s->SetValueSilently(fill);
  if (plat::ui::Label* l = percent.get()) {
    // The percentage is hidden once the gauge is full.
    l->sceneObject()->SetActive(f->curDegree != f->maxDegree);
    // The cast drops the fraction, so 2 of 3 shows as 66%, not 67%.
    l->SetText(std::to_string(static_cast<int32_t>(fill * 100)) + "%");
  }
}

void wujiangdetailNimblyUIManager::NimblyLoadDetailAddVal(const NimblyWuJiang& general) {
  // Both extra records are passed as plain pointers and can be null, as when values are drawn
  // before the opening has fetched them.
  const generals::AttributeBreakdown b =
      generals::NimblyComputeDetailAddVal(general, addAttribute.get(), exclusiveWeaponsResp.get());
  for (size_t i = 0; i < breakdownLabels.size(); ++i) SetText(breakdownLabels[i], b.Text(generals::kBreakdownLabels[i]));
}

void wujiangdetailNimblyUIManager::NimblyLoadHint(const NimblyWuJiang& general) {
  // Used while no window record is loaded, so the hints can still be computed from the general
  // alone.
  static const generals::YaoShuiList kNoPotions;
  const generals::WuJiangHintDots d =
      generals::NimblyLoadHint(general, initResp ? initResp->yaoshuis : kNoPotions, exclusiveWeaponsResp.get());
  // The order here is the order of the window's "hints" list and must change together with it. The
  // level-up dot appears twice because the first two hint objects share it.
  const bool dots[] = {d.levelup, d.levelup, d.weaponBreakup, d.skillLevelup, d.fightSoul, d.horse,
                       d.book,    d.exclusiveForge, d.startup, d.kill, d.destiny, d.magicWeapon};
  for (size_t i = 0; i < hints.size() && i < std::size(dots); ++i) SetShown(hints[i].get(), dots[i]);
  SetShown(starUpLockObj.get(), d.starUpLock);
  SetShown(killLockObj.get(), d.killLock);
  SetShown(descendantBtn.get(), d.descendantBtn);
}

void wujiangdetailNimblyUIManager::NimblyLoadBtns() {
  // The namespace has to be written out: inside this method the bare name would mean the method
  // itself.
  const generals::WuJiangButtonStates s = generals::NimblyLoadBtns();
  for (size_t i = 0; i < growthButtons.size(); ++i) NimblyLoadBtn(growthButtons[i].get(), s.enabled[i]);
}

void wujiangdetailNimblyUIManager::NimblyLoadIsHideBtn() {
  const generals::WuJiangButtonVisibility v = generals::NimblyLoadIsHideBtn(hideSubmit);
  // The numbers below are positions in growthButtons: 4 fight soul, 5 horse, 6 book, 7 exclusive
  // forge. A window with fewer buttons yields null here instead of reading past the end.
  auto button = [this](size_t i) { return i < growthButtons.size() ? growthButtons[i].get() : nullptr; };
  SetShown(button(5), v.horseBtn);
  SetShown(button(6), v.bookBtn);
  SetShown(button(4), v.fightSoulBtn);
  SetShown(button(7), v.exclusiveForgeBtn);
  SetShown(startUpbtn.get(), v.startUpbtn);
  SetShown(killBtn.get(), v.killBtn);
}

void wujiangdetailNimblyUIManager::NimblyLoadBtn(plat::SceneObject* button, bool enabled) {
  if (enabled) NimblyEnableBtn(button);
  else NimblyDisableBtn(button);
}

// Sets plain white and does not bring back an earlier colour, so a sprite that had a tint of its
// own ends up white.
void wujiangdetailNimblyUIManager::NimblyEnableBtn(plat::SceneObject* button) { ColourSprites(button, plat::Color::White()); }

void wujiangdetailNimblyUIManager::NimblyDisableBtn(plat::SceneObject* button) {
  // Changes the colour and nothing else: a greyed button is not switched off, so its click handler
  // still has to cope with being called.
  ColourSprites(button, {0.5f, 0.5f, 0.5f, 1.0f});
}

// ---- inner windows and refresh ----

void wujiangdetailNimblyUIManager::NimblySetActiveWindow(plat::SceneObject* window, bool active) {
  if (!window) return;
  if (!active) {
    window->SetActive(false);
  } else if (!window->activeSelf()) {
    window->SetActive(true);
  }
}

void wujiangdetailNimblyUIManager::NimblyHideObj() {
  // The value panel gives way to the equipment level-up panel only while that panel shows.
  if (equipUpObj && equipUpObj->activeSelf()) SetShown(detailObj.get(), true);
  // Comes after the test above, which needs to see whether the equipment panel was still on.
  // Closing the panels first would leave the value panel hidden.
  for (plat::SceneObject* panel : {skillUpObj.get(), fightSoulObj.get(), weaponUpObj.get(), equipUpObj.get()})
    if (panel && panel->activeSelf()) panel->SetActive(false);
}

void wujiangdetailNimblyUIManager::NimblyChangeWindow(bool active) {
  // The experience window and the button window take turns: showing one hides the other.
  NimblySetActiveWindow(jingyanWindow.get(), active);
  NimblySetActiveWindow(btnWindow.get(), !active);
  if (active) {
    if (YaoShuiPropList* l = yaoshuiList.get()) l->Reposition();
  } else {
    NimblyHideObj();
  }
  // Drawn after the switch, because NimblyHideObj may have just brought the value panel back, and
  // NimblyLoadDetail skips a hidden panel.
  NimblyLoadDetail(Current());
}

void wujiangdetailNimblyUIManager::NimblyPropUpdate() {
  canShowCloth = true;
  // Must stay ahead of NimblyLoadDetailValue, which overwrites oldFightVal with the new power.
  // After that both values would be equal and no gain would be shown.
  NimblyShowFightAdd();
  auto current = Current();
  NimblyLoadDetailValue(current);
  if (initResp)
    if (WuJiangDetailWuJiangList* l = wuJiangList.get())
      for (const auto& s : initResp->wujiangs)
        if (s) l->NimblyUpdateValue(s);
  // The main window shows generals as well, so it is told which one has changed.
  if (current) mainNimblyUIManager::refreshWuJiang(current->name);
  if (NimblyHttpWrapper* h = NimblyHttpWrapper::instance())
    if (const auto& f = h->BattleFormation())
      for (const auto& n : f->wuJiangs)
        if (!n.empty()) NimblyUpdateWuJiangInfo(n);
}

void wujiangdetailNimblyUIManager::NimblyShowFightAdd() {
  auto current = Current();
  if (!current) return;
  // The general's power now is compared with the one last drawn, and an unchanged value starts no
  // animation.
  const int64_t now = generals::GetFight(*current);
  if (now != oldFightVal) StartRoutine("FightAdd", FightAdd(now));
}

plat::Routine wujiangdetailNimblyUIManager::FightAdd(int64_t newFight) {
  // Copied to a local because NimblyLoadDetail changes the field while the animation is still
  // running.
  const int64_t old = oldFightVal;
  plat::LiveRef<plat::SceneObject> panel = fightAddPanel;
  if (plat::SceneObject* p = panel.get()) {
    if (auto* w = p->GetComponent<plat::ui::Widget>()) w->depth = depth + 21;
    p->SetActive(true);
  }
  const int64_t diff = newFight - old;
  // A plus sign is added by hand, while a loss brings its own minus: 1000 to 1250 shows "+250",
  // 1000 to 900 shows "-100".
  SetText(fightAdd, diff >= 0 ? "+" + std::to_string(diff) : std::to_string(diff));
  // Uses real time, so the animation keeps its length whatever the game's time scale is.
  auto clock = [] { return plat::Engine::Exists() ? plat::Engine::Current().clock().realtimeSinceStartup() : 0.0f; };
  const float start = clock();
  // The animation lasts one second, so the elapsed seconds serve directly as the progress from 0
  // to 1.
  while (clock() - start < 1.0f) {
    const float elapsed = clock() - start;
    // The panel rises from 0 to 80, shooting slightly past the target before it settles.
    if (plat::SceneObject* p = panel.get()) p->SetLocalPosition({0, LocalUtils::Animations::MyTween::EaseOutBack(0, 80, elapsed), 0});
    // The clock is read again after the loop test, so elapsed can just pass 1; the clamp keeps the
    // counter from overshooting the new value.
    const float fraction = std::clamp(LocalUtils::Animations::MyTween::Linear(0, 1, elapsed), 0.0f, 1.0f);
    const double shown = static_cast<double>(old) + static_cast<double>(diff) * fraction;
    // Going from 1000 to 1250, the label reads 1125 halfway. For a loss the larger value wins, so
    // going from 1000 to 900 it stays at 1000 until the final text is set.
    SetText(detail_fight, std::to_string(std::max(old, static_cast<int64_t>(shown))));
    co_yield plat::NextFrame();
  }
  SetShown(panel.get(), false);
  // The last frame usually falls a little short of the full second, so the exact value is written
  // at the end.
  SetText(detail_fight, std::to_string(newFight));
}

// The guide's hint applies while the button window is in the scene, whichever object it asks
// about.
bool wujiangdetailNimblyUIManager::NimblyShowSkillHint(plat::SceneObject*) const { return ActiveInScene(btnWindow.get()); }

// ---- clicks ----

void wujiangdetailNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }

void wujiangdetailNimblyUIManager::OnwujiangdetailBtnNimblyClick(plat::SceneObject*) {
  // The same button opens and closes the attribute panel.
  if (plat::SceneObject* p = wujiangAttributeDetail.get()) p->SetActive(!p->activeSelf());
  // The experience window is closed so that it does not stay open beside the attribute panel.
  if (ActiveInScene(jingyanWindow.get())) jingyanWindow->SetActive(false);
}

void wujiangdetailNimblyUIManager::OnCloseExpAddNimblyClick(plat::SceneObject*) { SetShown(jingyanWindow.get(), false); }

void wujiangdetailNimblyUIManager::OnCloseAttributeDetailNimblyClick(plat::SceneObject*) {
  SetShown(wujiangAttributeDetail.get(), false);
}

const UIHandlers& wujiangdetailNimblyUIManager::Handlers() const {
  using M = wujiangdetailNimblyUIManager;
  // Built once, on the first call, and shared by all instances. It starts from the base class's
  // handlers, so those keep working; a new click or guide method has to be added here to be found
  // through the table.
  static const UIHandlers table = UIHandlers::Of<M>(UIManager::Handlers())
                                      .NIMBLY_ON(M, OnCloseBtnNimblyClick)
                                      .NIMBLY_ON(M, OnwujiangdetailBtnNimblyClick)
                                      .NIMBLY_ON(M, OnCloseExpAddNimblyClick)
                                      .NIMBLY_ON(M, OnCloseAttributeDetailNimblyClick)
                                      .NIMBLY_ON(M, OnBackgroundNimblyClick)
                                      .NIMBLY_ON(M, OnLevelupNimblyClick)
                                      .NIMBLY_ON(M, OnLevelUpOneBtnNimblyClick)
                                      .NIMBLY_ON(M, OnautoLevelUpBtnNimblyClick)
                                      .NIMBLY_ON(M, OnStarupNimblyClick)
                                      .NIMBLY_ON(M, OnBreakupNimblyClick)
                                      .NIMBLY_ON(M, OnEquipupNimblyClick)
                                      .NIMBLY_ON(M, OnSkillupNimblyClick)
                                      .NIMBLY_ON(M, OnFightSoulNimblyClick)
                                      .NIMBLY_ON(M, OnSoulBtnNimblyClick)
                                      .NIMBLY_ON(M, OnKillUpBtnNimblyClick)
                                      .NIMBLY_ON(M, OnKillUpDetailBtnNimblyClick)
                                      .NIMBLY_ON(M, OnCloseWujiangkillDetailNimblyClick)
                                      .NIMBLY_ON(M, OnKillCloseNimblyClick)
                                      .NIMBLY_ON(M, OnKillStretchNimblyClick)
                                      .NIMBLY_ON(M, OnExclusiveForgeBtnNimblyClick)
                                      .NIMBLY_ON(M, OnBookBtnNimblyClick)
                                      .NIMBLY_ON(M, OnHorseBtnNimblyClick)
                                      .NIMBLY_ON(M, OnMagicWeaponBtnNimblyClick)
                                      .NIMBLY_ON(M, OnShowSkillBtnNimblyClick)
                                      .NIMBLY_ON(M, OnFormationBtnNimblyClick)
                                      .NIMBLY_ON(M, OnLockWuJiangNimblyClick)
                                      .NIMBLY_ON(M, OnFavorability_BtnNimblyClick)
                                      .NIMBLY_ON(M, OnCloseFavorability_BtnNimblyClick)
                                      .NIMBLY_ON(M, OnGift_BtnNimblyClick)
                                      .NIMBLY_ON(M, OnSworn_BtnNimblyClick)
                                      .NIMBLY_ON(M, OnSureSworn_BtnNimblyClick)
                                      .NIMBLY_ON(M, OnCancelSworn_BtnNimblyClick)
                                      .NIMBLY_ON(M, OnWujiangInhertBtnNimblyClick)
                                      .NIMBLY_ON(M, OnDescendantBtnNimblyClick)
                                      .NIMBLY_GUIDE(M, ShowHint)
                                      .NIMBLY_GUIDE(M, ShowHintKill)
                                      .NIMBLY_GUIDE(M, NimblyShowSkillHint)
                                      .NIMBLY_GUIDE(M, ShowHintWeaponUp)
                                      .NIMBLY_GUIDE(M, NimblyShowBreakHint);
  return table;
}

namespace generals {
// Registration makes the window known under its text name. The fight soul and kill panels and the
// effect components are registered along with it, so this one call covers what the window uses
// from them.
void RegisterWuJiangDetailWindow() {
  plat::TypeRegistry::Instance().Register<wujiangdetailNimblyUIManager>("wujiangdetailNimblyUIManager");
  RegisterFightSoulPanel();
  RegisterKillPanel();
  // The window's and its skill panel's assets hold effect slots.
  RegisterUi3DFxComponents();
}
}  // namespace generals
