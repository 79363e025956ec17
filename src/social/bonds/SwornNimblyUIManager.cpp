/*
 * Runs the window of one bonded general: it loads the bond, draws it with a 3D model, and sends
 * the talk, drink, night, gift, prestige and chapter requests. The reply held in initSwornResp is
 * the shared state. LoadValue redraws the bond and compares it with curLevel and curExpValue to
 * choose between setting the bar, animating it and playing a relation scene. InitValue must run
 * first, since it fills those two and the sex that later texts and clicks depend on. Callbacks
 * hold live references and return early once the window is gone, and timed effects run as named
 * routines.
 */
#include "social/bonds/SwornNimblyUIManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/AnimationBehaviour.h"
#include "battle/hud/HUDTextManager.h"
#include "core/AudioManager.h"
#include "core/BoxedAction.h"
#include "core/Format.h"
#include "core/LayerManager.h"
#include "core/MyTween.h"
#include "core/SysDelegate.h"
#include "generals/WuJiangFight.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/media/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/EventCamera.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Bag.h"
#include "records/SessionCore.h"
#include "resources/IResTable.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableContainer.h"
#include "resources/ResTableFullNameWrapper.h"
#include "social/bonds/PrestigeInfoProp.h"
#include "social/bonds/SwornHeadItem.h"
#include "social/bonds/SwornHelper.h"
#include "ui/ModelWrapper.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyRuleView.h"
#include "ui/NimblySayDialoghudText.h"
#include "ui/NimblySpinWithMouse.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/NimblyUI3DHelper.h"
#include "ui/SceneCamera.h"
#include "ui/UI3DFX.h"
#include "ui/UIPageTable.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

using Self = plat::LiveRef<SwornNimblyUIManager>;

std::string L(const std::string& key) { return SysDelegate::Localised(key); }

void Toast(const std::string& text) {
  if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(text, 2.0f, 0.5f);
}

std::string ActorTitle(const std::string& name) {
  return ResTableFullNameWrapper::GetItem("actor", name, "title").value_or(std::string());
}

// The pointer is borrowed from the general's record. After a reply has replaced that record it
// must be fetched again.
AfterSwornInfo* BondOf(const std::shared_ptr<NimblyWuJiang>& g) {
  return g && g->favorInfo ? g->favorInfo->swornInfo.get() : nullptr;
}

// The fraction of a level's experience; 0 when the level has no experience to complete.
float Fraction(const AfterSwornInfo& s) {
  // 30 of 120 gives 0.25.
  return s.nextSwornExp == 0 ? 0.0f : static_cast<float>(s.curSwornExp) / static_cast<float>(s.nextSwornExp);
}

bool AtTop(const AfterSwornInfo& s) { return s.curSwornLevel == s.maxSwornLevel; }

std::string TwoDecimals(double v) { return FormatValue(plat::Value(v), "F2"); }

void SetSceneLayer(plat::SceneObject* o, int layer) {
  if (!o) return;
  o->SetLayer(layer);
  // The recursion takes in the whole tree below, so the background and everything beside it under
  // the same parent change layer together.
  for (plat::SceneObject* c : o->children()) SetSceneLayer(c, layer);
}

// The length in bytes of the UTF-8 character that begins with this byte.
size_t CharLength(unsigned char c) {
  // The tests run from the highest lead byte down, because 0xE4 would also pass the 0xC0 test. It
  // gives 3 here. A continuation byte gives 1, so a walk over damaged text still moves forward.
  if (c >= 0xF0) return 4;
  if (c >= 0xE0) return 3;
  if (c >= 0xC0) return 2;
  return 1;
}

float Delta(bool unscaled) {
  if (!plat::Engine::Exists()) return 0.0f;
  const plat::Clock& c = plat::Engine::Current().clock();
  // Scaled time stands still while the game's time scale is 0, unscaled time does not.
  return unscaled ? c.unscaledDeltaTime() : c.deltaTime();
}

}  // namespace

void SwornNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<SwornNimblyUIManager>("SwornNimblyUIManager");
}

const UIHandlers& SwornNimblyUIManager::Handlers() const {
  using W = SwornNimblyUIManager;
  // Built on the first call and shared by later ones. The base class's handlers are passed in, so
  // this window's clicks are added to them.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnDailyTalkNimblyClick)
                                      .NIMBLY_ON(W, OnDrinkOrSleepNimblyClick)
                                      .NIMBLY_ON(W, OnDrinkOnceNimblyClick)
                                      .NIMBLY_ON(W, OnDrinkTenthNimblyClick)
                                      .NIMBLY_ON(W, OnGiftNimblyClick)
                                      .NIMBLY_ON(W, OnDetailNimblyClick)
                                      .NIMBLY_ON(W, OnShadowNimblyClick)
                                      .NIMBLY_ON(W, OnRuleNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick)
                                      .NIMBLY_ON(W, OnResultNimblyClick)
                                      .NIMBLY_ON(W, OnCheckDescendantNimblyClick)
                                      .NIMBLY_ON(W, OnCloseDescendantNimblyClick)
                                      .NIMBLY_ON(W, OnPrestigeLevelUpBtnNimblyClick)
                                      .NIMBLY_ON(W, OnLevelSuccessStretchNimblyClick);
  return table;
}

// ---- life cycle ----

void SwornNimblyUIManager::BindWidgets() {
  plat::SceneObject* o = sceneObject();
  auto* lists = o ? o->GetComponent<plat::ui::WidgetLists>() : nullptr;
  // Without the lists nothing is bound. The drawing code tests each reference before use for this
  // reason.
  if (!lists) return;
  // Cleared before filling, as are the labels and additions below: a second binding would
  // otherwise append its entries behind the fixed indices.
  panels.clear();
  for (const auto& p : lists->Get("panels")) panels.emplace_back(p);
  if (plat::SceneObject* l = lists->ObjectAt("objects", 0)) swornList = l->GetOrAddComponent<SwornWuJiangList>();
  biographyListObj = lists->ObjectAt("objects", 1);
  if (plat::SceneObject* l = biographyListObj.get()) biographyList = l->GetOrAddComponent<BiographyList>();
  if (plat::SceneObject* l = lists->ObjectAt("objects", 2)) propertyList = l->GetOrAddComponent<PropertyList>();
  headObj = lists->ObjectAt("objects", 3);
  if (plat::SceneObject* card = headObj.get()) headItem = card->GetOrAddComponent<SwornHeadItem>();
  relationTitleObj = lists->ObjectAt("objects", 4);
  prestigeObj = lists->ObjectAt("objects", 5);
  if (plat::SceneObject* p = prestigeObj.get()) prestigeProp = p->GetOrAddComponent<PrestigeInfoProp>();
  prestigeHintObj = lists->ObjectAt("objects", 6);
  labels.clear();
  for (size_t i = 0; i < kLabelCount; ++i) labels.emplace_back(lists->At<plat::ui::Label>("labels", i));
  expBar = lists->At<plat::ui::Slider>("sliders", 0);
  actionIcon = lists->At<plat::ui::Sprite>("sprites", 0);
  shadow = lists->At<plat::ui::Sprite>("sprites", 1);
  background = lists->At<plat::ui::Texture>("textures", 0);
  resultTexture = lists->At<plat::ui::Texture>("textures", 1);
  relationFx = lists->At<UI3DFX>("effects", 0);
  resultFx = lists->At<UI3DFX>("effects", 1);
  prestigeHintFx = lists->At<UI3DFX>("effects", 2);
  pageTable = lists->At<UIPageTable>("tabs", 0);
  additions.clear();
  // The order of the rows carries meaning, since InitValue gives row i the generals with i + 1
  // stars.
  for (const auto& row : lists->Get("additions"))
    if (plat::SceneObject* r = row.get()) additions.emplace_back(r->GetOrAddComponent<AdditionItem>());
  // The skeletons are looked up by path below the window, not through the widget lists. A path
  // that is not found gives an empty reference.
  auto spine = [o](const char* path) {
    plat::SceneObject* s = o->Find(path);
    return plat::LiveRef<plat::ui::SkeletonAnimation>(s ? s->GetComponent<plat::ui::SkeletonAnimation>() : nullptr);
  };
  swornSpine = spine(kSwornSkeleton);
  marrySpine = spine(kMarrySkeleton);
  uplogSpine = spine(kUplogSkeleton);
}

void SwornNimblyUIManager::NimblyInitOther() {
  UIManager::NimblyInitOther();
  BindWidgets();
  // The page table and the lists keep these callbacks, so they capture a live reference and not
  // the bare pointer.
  Self self(this);
  if (UIPageTable* t = pageTable.get())
    t->doOnShow = [self](int32_t index, plat::SceneObject*) {
      if (auto* w = self.get()) w->OnPageTable(index);
    };
  if (SwornWuJiangList* l = swornList.get())
    l->OnDetailNimblyClick([self](const WuJiangBasePtr& summary) {
      if (auto* w = self.get()) w->NimblyOnDetail(summary);
    });
  if (BiographyList* l = biographyList.get())
    l->OnDetailNimblyClick([self](const BiographyInfoPtr& chapter) {
      if (auto* w = self.get()) w->OnReceive(chapter);
    });
}

void SwornNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  std::string name;
  // The parameters go by position: the general's name, the opener's prestige record, and a
  // callback that is run after a prestige level-up. Each may be missing; a first value that is no
  // text leaves the name empty, and the request is still sent.
  if (pars && !pars->empty() && (*pars)[0].IsText()) name = (*pars)[0].AsText();
  if (pars && pars->size() > 1) prestigeInfo = (*pars)[1].As<PrestigeInfo>();
  if (pars && pars->size() > 2) onUpdate = BoxedAction::From((*pars)[2]);
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  Self self(this);
  // Shared by the success and the failure callback, so that the failure path can empty the same
  // object the success path would call.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  // The operation calls back only for a reply with `success`: without one the opening never ends.
  h->NimblyInitSworn(
      name,
      [self, done](std::shared_ptr<InitSwornResp> resp) {
        auto* w = self.get();
        if (!w || !resp) return;
        // Stored before the caching starts, because the cached step reads it.
        w->initSwornResp = std::move(resp);
        auto cached = [self, done] {
          // Looked up again, since the window may have gone while the assets were being cached.
          auto* w = self.get();
          if (!w) return;
          if (*done) (*done)();
          w->InitValue();
          if (w->initSwornResp) w->NimblyLoad3D(w->initSwornResp->detail);
        };
        ObjectCache* cache = ObjectCache::instance();
        // Without a cache the step runs at once, so the opening still completes.
        if (!cache) return cached();
        cache->CacheAssets(false, kGroup, nullptr, cached,
                           {"ui_item_Biography", SwornWuJiangList::kRowAsset, PropertyList::kRowAsset,
                            "ui_item_maindialogleft"});
      },
      // A failed request leaves the window unopened once its alert is confirmed: the request path
      // keeps the reply callback for a retry, so the completion is let go here.
      [done] { InitShowDone dropped = std::move(*done); });
}

void SwornNimblyUIManager::NimblyDoEnable() {
  // A camera still held is kept, so enabling twice does not leave a second one in the scene.
  // NimblyDeActive destroys it.
  if (!cfwCam.get()) {
    plat::SceneObject* o =
        ui_scene::MakeSceneCamera(kCameraName, {-1.51f, 1.9f, 6.23f}, {7, 165.5f, 0}, 30, 300)->sceneObject();
    o->AddComponent<plat::ui::EventCamera>()->eventMask = plat::Layers::MaskOf(LayerManager::Default);
    cfwCam = o;
  }
  if (AudioManager* a = AudioManager::instance()) a->PlayBg("music_main", true, 2.0f, 1.0f);
  if (SwornHeadItem* card = headItem.get()) card->BindValue(initSwornResp);
}

void SwornNimblyUIManager::NimblyDeActive() {
  if (plat::SceneObject* c = cfwCam.get()) plat::Destroy(c);
  // Cleared by hand as well, so that the next enable builds a new camera whatever the moment at
  // which the destruction takes effect.
  cfwCam = nullptr;
  if (HUDTextManager* t = HUDTextManager::instance()) t->NimblyClear();
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->RecycleAll();
}

void SwornNimblyUIManager::NimblydoUnhide() {
  UIManager::NimblydoUnhide();
  // LoadValue starts the hint effect on the same condition; here it is started again when the
  // window comes back.
  if (initSwornResp && initSwornResp->canLevelUpPrestige)
    if (UI3DFX* f = prestigeHintFx.get()) f->Play(nullptr);
}

// ---- drawing ----

AfterSwornInfo* SwornNimblyUIManager::Bond() const { return initSwornResp ? BondOf(initSwornResp->detail) : nullptr; }

int64_t SwornNimblyUIManager::Fight() const {
  // The actions on the general take this value before their request and again after the reply;
  // NimblyShowFightAdd floats the difference.
  return initSwornResp && initSwornResp->detail ? generals::GetFight(*initSwornResp->detail) : 0;
}

void SwornNimblyUIManager::InitValue() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!initSwornResp || !h) return;
  const auto& general = initSwornResp->detail;
  allWwujiangs = h->NimblyGetAllWuJiangs();
  wujiangname = general ? ActorTitle(general->name) : std::string();
  if (AfterSwornInfo* s = Bond()) {
    // The drawn level and fraction are set to the bond's own values before LoadValue compares
    // them. It therefore finds no change, and opening the window plays neither a bar animation nor
    // a relation scene.
    curLevel = s->curSwornLevel;
    curExpValue = Fraction(*s);
  }
  allSwornOrMarriedWujiangs.clear();
  // Keeps the order of the reply's names. A name without a matching summary is skipped, and the
  // break keeps a name from adding two summaries.
  for (const auto& name : initSwornResp->wujNames)
    for (const auto& g : allWwujiangs)
      if (g && g->name == name) {
        allSwornOrMarriedWujiangs.push_back(g);
        break;
      }
  double total = 0;
  for (size_t i = 0; i < additions.size(); ++i)
    if (AdditionItem* row = additions[i].get()) {
      // a reply with fewer bonuses than rows counts the missing ones as 0
      const float bonus = i < initSwornResp->buffs.size() ? initSwornResp->buffs[i] : 0.0f;
      // Each row returns count × bonus × 100. Two generals at 0.25 and one at 0.5 give 50 + 50,
      // and the total is written as "100.00".
      total += row->BindValue(allSwornOrMarriedWujiangs, static_cast<int32_t>(i), bonus);
    }
  if (plat::SceneObject* details = PanelAt(2))
    SetText(plat::ui::At<plat::ui::Label>(details, "labels", 0), StringFormatArgs(L("Total_Buff"), TwoDecimals(total)));
  // Must come before LoadValue, which picks the relation title by the sex set here.
  CheckSexForScene(general, total);
  LoadValue(general);
  if (UIPageTable* t = pageTable.get()) t->Check(0, false);
  InitTalkDic();
  SetResultHide();
  // the opener's prestige record is drawn; without one the cached record is held and drawn after a
  // level-up
  if (prestigeInfo) {
    if (PrestigeInfoProp* p = prestigeProp.get()) p->NimblyBindValue(prestigeInfo);
  } else {
    prestigeInfo = h->wuJCache.prestigeInfo;
  }
}

void SwornNimblyUIManager::CheckSexForScene(const std::shared_ptr<NimblyWuJiang>& general, double total) {
  if (plat::ui::Texture* b = background.get())
    if (plat::SceneObject* parent = b->sceneObject()->parent()) SetSceneLayer(parent, LayerManager::After3DUILayer);
  // A missing general or favour record leads to the same scene as a sex other than 0.
  const bool man = general && general->favorInfo && general->favorInfo->sex == 0;
  // Every value other than 0 is the bedroom, whatever its relation title says.
  SetText(LabelAt(kSceneTitleLabel), L(man ? "Sworn_SceneName" : "Sleep_SceneName"));
  SetText(LabelAt(kActionTitleLabel), L(man ? "Sworn_Drink" : "Sworn_Sleep"));
  SetText(LabelAt(kTotalLabel), StringFormatArgs(L(man ? "Sworn_Total" : "Sleep_Total"), TwoDecimals(total)));
  SetText(LabelAt(kDespLabel), L(man ? "Sworn_Desp" : "Sleep_Desp"));
  if (plat::ui::Sprite* s = actionIcon.get()) s->SetSpriteName(man ? "ui_com_yinjiu" : "ui_com_shiqin");
  SetText(LabelAt(kListTabLabel), L(man ? "Sworn_List" : "Sleep_List"));
  if (plat::ui::Texture* b = background.get()) b->SetTextureName(man ? "ui_background_jg" : "ui_background_ws");
  colorFont = man ? "e2c9b7" : "552b0b";
  sex = man ? NimblySex::Man : NimblySex::Woman;
  // The night count is also held outside the record, because NimblyOnDetail writes it into the
  // record of the next general shown.
  if (!man)
    if (AfterSwornInfo* s = Bond()) currentSleepCount = s->curDailyDrinkOrSleepCount;
}

void SwornNimblyUIManager::LoadValue(const std::shared_ptr<NimblyWuJiang>& general) {
  AfterSwornInfo* s = BondOf(general);
  if (!s || !initSwornResp) return;
  float change = 0;
  if (AtTop(*s)) {
    SetText(LabelAt(kExpLabel), L("Sworn_Max"));
    // At the top level the bar counts as full whatever the record's experience is. The change
    // stays 0, so only a level step can still animate it.
    curExpValue = 1;
  } else {
    SetText(LabelAt(kExpLabel), std::to_string(s->curSwornExp) + "/" + std::to_string(s->nextSwornExp));
    const float f = Fraction(*s);
    // The change can be negative when the level has risen: from 0.8 at level 3 to 0.1 at level 4
    // it is -0.7. BarAnimation adds the level steps to it.
    change = f - curExpValue;
    curExpValue = f;
  }
  SetText(LabelAt(kNameLabel), ActorTitle(general->name));
  SetText(LabelAt(kRelationLabel), SwornHelper::GetRelationTxt(s->curSwornLevel, static_cast<int32_t>(sex)));
  if (PropertyList* l = propertyList.get()) {
    // Null entries are left out, since a PropertyItem bound to null keeps the texts its cell
    // showed before.
    std::vector<AddPropertyPtr> rows;
    for (const auto& p : s->addProperties)
      if (p) rows.push_back(p);
    l->UpdateList(rows, 0, false);
    l->Reposition();
  }
  if (BiographyList* l = biographyList.get()) {
    // Set before UpdateList, so that rows drawn by the update already find the right general.
    l->detail = general;
    std::vector<BiographyInfoPtr> chapters;
    for (const auto& c : s->biographies)
      if (c) chapters.push_back(c);
    l->UpdateList(chapters, 0, false);
  }
  const int32_t maxTalk = initSwornResp->maxDailyTalkCount;
  // The labels show what is left, so 2 of 5 talks used gives 3 and 5. The talk counts belong to
  // the reply as a whole, the drink or night counts below to the bond.
  SetText(LabelAt(kTalkCountLabel), StringFormatArgs(L("Sworn_Count"), maxTalk - initSwornResp->curDailyTalkCount, maxTalk));
  SetText(LabelAt(kDrinkSleepCountLabel),
          StringFormatArgs(L("Sworn_Count"), s->maxDailyDrinkOrSleepCount - s->curDailyDrinkOrSleepCount,
                           s->maxDailyDrinkOrSleepCount));
  const bool canUp = initSwornResp->canLevelUpPrestige;
  SetShown(prestigeHintObj.get(), canUp);
  if (UI3DFX* f = prestigeHintFx.get()) {
    // LoadValue runs after replies and page changes alike, so an effect that is already playing is
    // not started over.
    if (canUp && !f->IsPlaying()) f->Play(nullptr);
    if (!canUp) f->Stop();
  }

  auto setAtOnce = [&] {
    if (plat::ui::Slider* b = expBar.get()) b->SetValue(curExpValue);
    SetText(LabelAt(kLevelLabel), std::to_string(s->curSwornLevel));
  };
  int32_t steps = 0;
  bool goOn = false;
  if (curLevel != s->curSwornLevel) {
    // The old level is kept for the comparison before curLevel takes the new one. Going from 19 to
    // 20 lifts the relation level from 1 to 2 and plays the scene; going from 20 to 21 only moves
    // the bar. The relation label is already written at this point, and ShowFx copies its text.
    const int32_t old = curLevel;
    curLevel = s->curSwornLevel;
    if (SwornHelper::GetRelateLevel(old) < SwornHelper::GetRelateLevel(curLevel)) ShowSpine(sex);
    steps = curLevel - old;
    goOn = true;
  } else if (std::fabs(change) > 0.001f) {
    // The level is the same but the fraction moved by more than 0.001 in either direction. Smaller
    // changes are set directly.
    goOn = true;
  } else {
    setAtOnce();
  }
  if (goOn) {
    // After a switch of general the difference lies between two bonds and is no progress, so
    // nothing is animated.
    if (isChangeDetail) {
      setAtOnce();
    } else {
      const float from = expBar.get() ? expBar.get()->value() : 0.0f;
      // Stopped first, so that two animations never write the slider in turn.
      StopRoutine("BarAnimation");
      StartRoutine("BarAnimation", BarAnimation(from, change, steps, curLevel == s->maxSwornLevel));
    }
  }
  if (isChangeDetail) {
    // The name label already holds the new general's title, so the toasts and speech that follow
    // name the right one.
    if (plat::ui::Label* n = LabelAt(kNameLabel)) wujiangname = n->text();
    isChangeDetail = false;
  }
}

plat::Routine SwornNimblyUIManager::BarAnimation(float from, float change, int32_t steps, bool atMax) {
  // The whole way the bar travels, in full bars. A change of -0.7 with one level step makes 0.3:
  // starting at 0.8 the bar climbs to the end, wraps and stops at 0.1.
  const float total = change + static_cast<float>(steps);
  float value = from;
  for (int i = 0; i < kBarFrames; ++i) {
    // The way is split over a fixed number of frames, so the duration follows the frame rate.
    value += total / kBarFrames;
    // The wrap needs a level step. Without that test a plain gain ending at 0.995 would jump back
    // to the start of the bar.
    if (value > 0.99f && steps != 0) value -= 1.0f;
    if (plat::ui::Slider* b = expBar.get()) b->SetValue(value);
    co_yield plat::NextFrame();
  }
  if (atMax)
    if (plat::ui::Slider* b = expBar.get()) b->SetValue(1.0f);
  // Written after the last frame, so the number changes once the bar has arrived. The bond is
  // fetched anew because a reply may have replaced the record during the animation.
  if (AfterSwornInfo* s = Bond()) SetText(LabelAt(kLevelLabel), std::to_string(s->curSwornLevel));
}

// Brings the relation scene back to its hidden state. It runs at opening, before a new scene and
// at the end of one, so each step must stand being repeated.
void SwornNimblyUIManager::SetResultHide() {
  for (auto* spine : {swornSpine.get(), marrySpine.get()})
    if (spine) SetShown(spine->sceneObject(), false);
  if (plat::ui::Sprite* s = shadow.get()) SetShown(s->sceneObject(), false);
  SetShown(relationTitleObj.get(), false);
  StopRoutine("ShowTitle");
  StopRoutine("showFX");
  // an effect of the stopped title task that ends later shows nothing
  ++resultRun;
}

void SwornNimblyUIManager::ShowSpine(NimblySex forSex) {
  // Ends an earlier scene first; its routines would otherwise go on and change the title of the
  // new one.
  SetResultHide();
  const bool woman = forSex == NimblySex::Woman;
  plat::ui::SkeletonAnimation* spine = woman ? marrySpine.get() : swornSpine.get();
  if (plat::ui::Sprite* s = shadow.get()) SetShown(s->sceneObject(), true);
  // Runs beside the skeleton: this routine shows the title after its wait, while the end of "play"
  // starts the routine that fades it out.
  StartRoutine("showFX", ShowFx(woman ? 1.5f : 1.0f));
  if (!spine) return;
  SetShown(spine->sceneObject(), true);
  Self self(this);
  plat::LiveRef<plat::ui::SkeletonAnimation> ref(spine);
  // The scene is a chain. When "play" ends, the fade routine starts and "loop2" runs once; when
  // that ends, everything is hidden. The window and the skeleton are both held by live references,
  // since either may be gone by then.
  spine->PlayOnce(0, "play", [self, ref] {
    auto* w = self.get();
    plat::ui::SkeletonAnimation* a = ref.get();
    if (!w || !a) return;
    w->StartRoutine("ShowTitle", w->ShowTitle());
    a->PlayOnce(0, "loop2", [self] {
      if (auto* x = self.get()) x->SetResultHide();
    });
  });
}

plat::Routine SwornNimblyUIManager::ShowFx(float wait) {
  const bool woman = sex == NimblySex::Woman;
  const std::string relation = LabelAt(kRelationLabel) ? LabelAt(kRelationLabel)->text() : std::string();
  // The texts are filled in before the wait, while the title is still hidden, so they are complete
  // when it appears.
  SetText(LabelAt(kRelationUpTitleLabel), StringFormatArgs("[{0}]{1}[-]", colorFont, relation));
  SetText(LabelAt(kRelationUpLineLabel), StringFormatArgs(L(woman ? "Sleep_Femaleps" : "Sleep_Maleps"), colorFont, wujiangname));
  co_yield plat::WaitSeconds(wait);
  auto showTitle = [](plat::SceneObject* c) {
    if (!c) return;
    // ShowTitle leaves the panel at alpha 0 after its fade, so it must be made opaque again for
    // the next scene.
    if (auto* p = c->GetComponent<plat::ui::Panel>()) p->alpha = 1;
    c->SetActive(true);
  };
  if (woman) {
    showTitle(relationTitleObj.get());
  } else if (UI3DFX* f = relationFx.get()) {
    Self self(this);
    // SetResultHide raises resultRun. If 4 was captured here and the scene has been hidden since,
    // the member holds 5 and the late callback does nothing.
    const int32_t run = resultRun;
    f->Play([self, run, showTitle] {
      if (auto* w = self.get(); w && w->resultRun == run) showTitle(w->relationTitleObj.get());
    });
  } else {
    showTitle(relationTitleObj.get());
  }
}

plat::Routine SwornNimblyUIManager::ShowTitle() {
  co_yield plat::WaitSeconds(2);
  plat::SceneObject* c = relationTitleObj.get();
  auto* panel = c ? c->GetComponent<plat::ui::Panel>() : nullptr;
  if (!panel) co_return;
  plat::LiveRef<plat::ui::Panel> ref(panel);
  // Read after the two seconds, so the fade starts from whatever alpha the panel has then.
  const float start = panel->alpha;
  float elapsed = 0;
  while (true) {
    co_yield plat::NextFrame();
    // Resolved again after each yield, because the panel can be destroyed between two frames.
    plat::ui::Panel* p = ref.get();
    if (!p) co_return;
    elapsed += Delta(false);
    // A linear fade over one second of game time: from alpha 1, a quarter of a second leaves 0.75.
    // Limiting elapsed to 1 makes the last value exactly 0, which ends the loop.
    p->alpha = std::max(0.0f, start * (1.0f - std::min(elapsed, 1.0f)));
    if (p->alpha <= 0) co_return;
  }
}

// ---- switching general ----

void SwornNimblyUIManager::NimblyOnDetail(const std::shared_ptr<WuJiangBase>& summary) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!summary || !h) return;
  Self self(this);
  h->NimblyLoadWuJiangDetail(
      summary->name,
      [self](std::shared_ptr<NimblyWuJiang> record) {
        auto* w = self.get();
        if (!w || !record || !w->initSwornResp) return;
        w->initSwornResp->detail = record;
        // The speech hangs on the old model, so it is cleared before NimblyLoad3D recycles that
        // model.
        if (HUDTextManager* t = HUDTextManager::instance(); t && w->obj.get()) t->NimblyClearText(w->obj.get());
        w->NimblyLoad3D(record);
        w->isChangeDetail = true;
        AfterSwornInfo* s = BondOf(record);
        // Taken over before LoadValue. Otherwise a switch from a level 10 bond to a level 30 bond
        // would count as a rise and play the relation scene.
        if (s) w->curLevel = s->curSwornLevel;
        // the wives share one night count on screen
        if (s && w->sex == NimblySex::Woman) s->curDailyDrinkOrSleepCount = w->currentSleepCount;
        w->LoadValue(record);
        // a record without a bond still ends the switch
        w->isChangeDetail = false;
      },
      nullptr);
}

void SwornNimblyUIManager::OnPageTable(int32_t page) {
  if (page == 1) {
    if (SwornWuJiangList* l = swornList.get()) {
      // The list is filled when its page opens, from the selection InitValue made.
      l->UpdateList(allSwornOrMarriedWujiangs, 0, false);
      l->Reposition();
    }
  }
  if (page == 0)
    if (SwornHeadItem* card = headItem.get()) card->BindValue(initSwornResp);
  if (initSwornResp) LoadValue(initSwornResp->detail);
}

// ---- talks ----

void SwornNimblyUIManager::InitTalkDic() {
  // Emptied first, since the lines are appended below and a second run would double them.
  dic.clear();
  auto table = ResTableContainer::GetTable(SwornTalkTable::tblName);
  if (!table) return;
  const auto keys = table->GetCol(SwornTalkTable::contentId);
  if (!keys) return;
  for (const std::string& key : *keys) {
    auto cell = [&](const char* column) {
      return ResTableFullNameWrapper::GetItem(SwornTalkTable::tblName, key, column).value_or(std::string());
    };
    const std::string content = cell(SwornTalkTable::content);
    // Rows with the same general, type and relation level collect under one key as alternatives.
    // ShowContent must build its key in the same order, with the same underscores.
    dic[cell(SwornTalkTable::wujId) + "_" + cell(SwornTalkTable::type) + "_" + cell(SwornTalkTable::relLevelId)]
        .push_back(content);
  }
}

void SwornNimblyUIManager::OnDailyTalkNimblyClick(plat::SceneObject*) {
  AfterSwornInfo* s = Bond();
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!s || !h) return;
  // Both refusals use the counts of the last reply and send no request.
  if (AtTop(*s)) return Toast(L("SwornLevel_Max"));
  if (initSwornResp->curDailyTalkCount >= initSwornResp->maxDailyTalkCount) return Toast(L("DailyTalk_NoCount"));
  // Taken before the request, because the reply replaces the record this value is computed from.
  oldFightVal = Fight();
  // Copied, so the callback does not depend on which general is held when the reply arrives.
  const std::string name = initSwornResp->detail->name;
  Self self(this);
  h->SwornDailyTalk(
      name,
      [self, name](std::shared_ptr<SwornTalkResp> r) {
        auto* w = self.get();
        if (!w || !r || !w->initSwornResp) return;
        w->initSwornResp->curDailyTalkCount = r->curDailyTalkCount;
        w->initSwornResp->maxDailyTalkCount = r->maxDailyTalkCount;
        w->ShowActionReply(r->detail, r->canLevelUpPrestige, name, r->val, ETalkOrDrink::talk);
      },
      nullptr);
}

void SwornNimblyUIManager::ShowActionReply(const std::shared_ptr<NimblyWuJiang>& detail, bool canLevelUpPrestige,
                                           const std::string& name, int32_t value, ETalkOrDrink kind) {
  if (!initSwornResp) return;
  // The order matters from here on. The new record goes in first, since LoadValue, the relation
  // level in ShowContent and the new fight value are all read from it. A reply without a record
  // keeps the present one.
  if (detail) initSwornResp->detail = detail;
  initSwornResp->canLevelUpPrestige = canLevelUpPrestige;
  LoadValue(initSwornResp->detail);
  ShowContent(name, value, kind);
  newFightVal = Fight();
  NimblyShowFightAdd();
}

void SwornNimblyUIManager::ShowContent(const std::string& name, int32_t value, ETalkOrDrink kind) {
  AfterSwornInfo* s = Bond();
  // Read from the updated bond, so an action that lifts the level from 19 to 20 already speaks a
  // line for relation level 2. Without a bond the relation level is 0.
  const int32_t relation = SwornHelper::GetRelateLevel(s ? s->curSwornLevel : 0);
  const std::string key = name + "_" + std::to_string(static_cast<int32_t>(kind)) + "_" + std::to_string(relation);
  // Shown before the line is looked up, so the gain is reported even when the table has nothing to
  // say.
  Toast(StringFormatArgs(L("Sworn_AddFavor"), wujiangname, value));
  auto it = dic.find(key);
  // a key without lines, or with an empty list, draws nothing at random
  if (it == dic.end() || it->second.empty()) {
    plat::EngineLog::Warning("it not exist this type of the content in the table!");
    return;
  }
  const std::string& line = it->second[static_cast<size_t>(plat::Random::Range(0, static_cast<int>(it->second.size())))];
  HUDTextManager* texts = HUDTextManager::instance();
  plat::SceneObject* model = obj.get();
  plat::SceneObject* camObj = cfwCam.get();
  if (!texts || !model) return;
  const float height = initSwornResp && initSwornResp->detail ? initSwornResp->detail->height : 0.0f;
  texts->NimblyCreateHudText(camObj ? camObj->GetComponent<plat::Camera>() : nullptr, model, "ui_item_maindialogleft",
                             height, 0);
  // Emptied between creating and adding, so that an earlier line does not stay beside the new one.
  texts->NimblyClearText(model);
  texts->NimblyAddText(model, {plat::Value(wujiangname), plat::Value(line)}, NimblyHudItemType::Of<NimblySayDialoghudText>());
}

// ---- the fight-value float ----

void SwornNimblyUIManager::NimblyShowFightAdd() {
  if (newFightVal == oldFightVal) return;
  // A newer difference replaces a float that is still running.
  StopRoutine("FightAdd");
  StartRoutine("FightAdd", FightAdd(newFightVal - oldFightVal));
}

plat::Routine SwornNimblyUIManager::FightAdd(int64_t diff) {
  // Held as a live reference, since the panel is used again after each yield.
  plat::LiveRef<plat::SceneObject> panel(PanelAt(5));
  SetShown(panel.get(), true);
  // to_string writes the minus sign itself, so only the plus has to be added: 120 becomes "+120"
  // and -30 stays "-30".
  SetText(LabelAt(kFightAddLabel), diff >= 0 ? "+" + std::to_string(diff) : std::to_string(diff));
  // real time: the float runs while the game's time scale is 0
  float elapsed = 0;
  // One second of rising from 0 towards 80. The curve passes its end value and settles back, and
  // the panel is hidden afterwards.
  while (elapsed < 1.0f) {
    if (plat::SceneObject* p = panel.get())
      p->SetLocalPosition({0, LocalUtils::Animations::MyTween::EaseOutBack(0, 80, elapsed), 0});
    co_yield plat::NextFrame();
    elapsed += Delta(true);
  }
  SetShown(panel.get(), false);
}

// ---- the model ----

void SwornNimblyUIManager::NimblyLoad3D(const std::shared_ptr<NimblyWuJiang>& general) {
  NimblyUI3DHelper* h = NimblyUI3DHelper::instance();
  if (!h || !general) return;
  // The models shown so far are given back first, so switching generals does not leave two of them
  // in the scene.
  h->RecycleAll3DModel();
  const std::string stand = ResTableFullNameWrapper::GetItem("mainAni", general->name, "stand").value_or(std::string());
  // A general without a stand action asks for no actions, and the callback then binds no
  // animation.
  const std::vector<std::string> actions = stand.empty() ? std::vector<std::string>{} : std::vector<std::string>{stand};
  const auto& weapon = general->weapon;
  // A general without a weapon loads with hand 0 and empty model names.
  const int32_t hand = weapon ? weapon->extra : 0;
  const std::string model = weapon && weapon->detail ? weapon->detail->modelName : std::string();
  const std::string assist = weapon && weapon->detail ? weapon->detail->assistModelName : std::string();
  // Name and star are copied out, so the load callback does not have to keep the general's record.
  const std::string name = general->name;
  const int32_t star = general->detail ? general->detail->star : 0;
  plat::LiveRef<NimblyUI3DHelper> helper(h);
  Self self(this);
  h->DoLoad3DModel(
      h->UI3DGroup(), name, hand, model, assist, {-100, 0, 0}, {0, -7, 0}, {1, 1, 1}, false, actions,
      [helper](const std::string& charName, const NimblyUI3DHelper::Names& acts, NimblyUI3DHelper::Names& list) {
        if (NimblyUI3DHelper* x = helper.get()) x->ActionAniAsset(charName, acts, list);
      },
      [self, helper, stand, name, star](plat::SceneObject* m) {
        auto* w = self.get();
        NimblyUI3DHelper* x = helper.get();
        // The model, the window and the helper can each be missing when the load ends, and each is
        // needed below.
        if (!m || !w || !x) return;
        // From here on this is the model that speech texts are attached to and cleared from.
        w->obj = m;
        if (!stand.empty()) {
          const std::string full = ResTableFullNameWrapper::AjustActionFullName(stand).value_or(stand);
          if (AnimationBehaviour* anim = ModelWrapper::BindAni(m, 0, full, 0.1f)) anim->Play(0, true, false);
        }
        x->LoadWuJiangFx(m, name, star, "", nullptr);
        x->SetPosition(m, {0, 0, 0}, true);
        // The model comes from a helper that recycles, so it may already carry these components;
        // get-or-add keeps them from piling up.
        m->GetOrAddComponent<NimblySpinWithMouse>();
        auto* capsule = m->GetOrAddComponent<plat::CapsuleCollider>();
        capsule->height = 2;
        // With its centre at 0.9 and a height of 2, the capsule reaches from -0.1 to 1.9 in the
        // model's own space.
        capsule->center = {0, 0.9f, 0};
      },
      true, true);
}

// ---- gifts, details, rules, close ----

void SwornNimblyUIManager::OnGiftNimblyClick(plat::SceneObject*) {
  AfterSwornInfo* s = Bond();
  if (!s) return;
  if (AtTop(*s)) return Toast(L("SwornLevel_Max"));
  oldFightVal = Fight();
  Self self(this);
  // The gift window hands its result back through this action. An empty value list becomes a null
  // reply, which DoUpdate ignores.
  auto onClose = BoxedValuesAction::Make([self](const plat::ValueArray& pars) {
    if (auto* w = self.get()) w->DoUpdate(pars.empty() ? nullptr : pars[0].As<UseGiftResp>());
  });
  NimblyShowWindow(sceneObject(), "ui_win_GiftGiving", plat::ValueArray{plat::Value(initSwornResp->detail->name), onClose},
                   true, nullptr);
}

void SwornNimblyUIManager::DoUpdate(const std::shared_ptr<UseGiftResp>& reply) {
  if (!reply || !initSwornResp) return;
  initSwornResp->canLevelUpPrestige = reply->canLevelUpPrestige;
  // LoadValue runs before the new fight value is taken, so a rise in level starts its scene first
  // and the fight float follows.
  if (reply->detail) LoadValue(reply->detail);
  if (SwornHeadItem* card = headItem.get()) card->UpdatePerfer(reply->detail);
  newFightVal = Fight();
  NimblyShowFightAdd();
}

void SwornNimblyUIManager::OnDetailNimblyClick(plat::SceneObject*) {
  if (plat::SceneObject* d = PanelAt(2)) d->SetActive(!d->activeSelf());
}

void SwornNimblyUIManager::OnShadowNimblyClick(plat::SceneObject*) { SetShown(PanelAt(3), false); }

void SwornNimblyUIManager::OnRuleNimblyClick(plat::SceneObject*) {
  Self self(this);
  // The view kept from an earlier click is handed in, and the callback stores the one in use for
  // the next click.
  NimblyRuleView::ShowRuleView(sceneObject(), ruleObj.get(), sex == NimblySex::Man ? kRuleSworn : kRuleMarry,
                               [self](plat::SceneObject* view) {
                                 if (auto* w = self.get()) w->ruleObj = view;
                               });
}

void SwornNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }

// ---- drinks and nights ----

void SwornNimblyUIManager::OnDrinkOrSleepNimblyClick(plat::SceneObject*) {
  AfterSwornInfo* s = Bond();
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!s || !h) return;
  const bool man = sex == NimblySex::Man;
  // The top level refuses drinks only. Nights stay open, since this test applies to the man branch
  // alone.
  if (man && s->curSwornLevel >= s->maxSwornLevel) return Toast(L("SwornLevel_Max"));
  if (s->curDailyDrinkOrSleepCount >= s->maxDailyDrinkOrSleepCount)
    return Toast(man ? L("Drink_NoCount") : StringFormatArgs(L("Sleep_NoCount"), wujiangname));
  // A drink only opens the price panel here, and its request follows from the panel's buttons. A
  // night sends its request at once, with a count of 1.
  if (man) {
    const int32_t price = initSwornResp->drinkOrSleepPrice;
    SetShown(PanelAt(3), true);
    SetText(LabelAt(kDrinkTitleLabel), StringFormatArgs(L("Drink_Title"), price));
    // As the server counts it: what is left while fewer than 10 were used today, else 10, but never
    // more than are left.
    const int32_t left = s->maxDailyDrinkOrSleepCount - s->curDailyDrinkOrSleepCount;
    // With a daily limit of 30, 4 used gives 26, 12 used gives 10, and 25 used gives the remaining
    // 5. DoDrink later takes this count from the member.
    count = s->curDailyDrinkOrSleepCount < 10 ? left : std::min(10, left);
    SetText(LabelAt(kTenthCountLabel), StringFormatArgs(L("TenthSureLab_Count"), count));
    // Multiplied in 64 bits, so that a high price does not overflow the product.
    SetText(LabelAt(kDrinkPriceLabel), StringFormatArgs(L("DrinkPrice_Total"), static_cast<int64_t>(count) * price));
    return;
  }
  oldFightVal = Fight();
  Self self(this);
  h->SwornDrinkOrSleep(
      initSwornResp->detail->name, 1,
      [self](std::shared_ptr<SwornDrinkOrSleepResp> r) {
        if (auto* w = self.get()) w->OnSleepReply(r);
      },
      nullptr);
}

void SwornNimblyUIManager::OnDrinkOnceNimblyClick(plat::SceneObject*) { DoDrink(1); }

void SwornNimblyUIManager::OnDrinkTenthNimblyClick(plat::SceneObject*) { DoDrink(count); }

void SwornNimblyUIManager::DoDrink(int32_t n) {
  SetShown(PanelAt(3), false);
  // A count below 2 skips the confirmation and is sent as a single drink, even if the count was 0.
  if (n < 2) return comfirmDrink(1);
  const int64_t cost = static_cast<int64_t>(n) * (initSwornResp ? initSwornResp->drinkOrSleepPrice : 0);
  Self self(this);
  NimblyShowBuyCountAlertView("", StringFormatArgs(L("Drink_Title"), cost), static_cast<int32_t>(cost), L("reg_cancel"),
                              nullptr, L("reg_confirm"),
                              [self, n] {
                                if (auto* w = self.get()) w->comfirmDrink(n);
                              },
                              false, "ui_com_yuanbao");
}

void SwornNimblyUIManager::comfirmDrink(int32_t n) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // Tested again, because this can run from the alert's confirm button well after the click that
  // opened it.
  if (!h || !initSwornResp || !initSwornResp->detail) return;
  const int64_t cost = static_cast<int64_t>(n) * initSwornResp->drinkOrSleepPrice;
  const int64_t gold = h->playerInfo ? h->playerInfo->gold : 0;
  Self self(this);
  // Without a player record the gold counts as 0. Ten drinks at 20 cost 200, so a player with 150
  // is offered the way to buy gold and no drink is sent.
  if (gold < cost) {
    NimblyShowAlertView(L("BuyTitle"), L("buy_gold"), L("cancel"), nullptr, L("sure"),
                        [self] {
                          NimblyTopWindowContent* bar = NimblyTopWindowContent::instance();
                          if (auto* w = self.get(); w && bar) bar->AddGold(w->sceneObject());
                        },
                        false);
    return;
  }
  oldFightVal = Fight();
  const std::string name = initSwornResp->detail->name;
  h->SwornDrinkOrSleep(
      name, n,
      [self, name](std::shared_ptr<SwornDrinkOrSleepResp> r) {
        auto* w = self.get();
        if (w && r) w->ShowActionReply(r->detail, r->canLevelUpPrestige, name, r->val, ETalkOrDrink::drink);
      },
      nullptr);
}

void SwornNimblyUIManager::OnSleepReply(const std::shared_ptr<SwornDrinkOrSleepResp>& r) {
  if (!r || !initSwornResp) return;
  if (r->detail) initSwornResp->detail = r->detail;
  initSwornResp->canLevelUpPrestige = r->canLevelUpPrestige;
  LoadValue(initSwornResp->detail);
  // Taken from the new record, so that the next general switched to shows the night just spent.
  if (AfterSwornInfo* s = Bond()) currentSleepCount = s->curDailyDrinkOrSleepCount;
  descendant = r->descendant;
  sleepVal = r->val;
  // Both are stopped by name, since the text runs as a routine of its own beside the one waiting
  // for it. The new run then starts with neither left over.
  StopRoutine("ShowAni");
  StopRoutine("ShowResult");
  StartRoutine("ShowAni", ShowAni());
  newFightVal = Fight();
  NimblyShowFightAdd();
}

plat::Routine SwornNimblyUIManager::ShowAni() {
  SetShown(PanelAt(4), true);
  if (UI3DFX* f = resultFx.get()) f->Play(nullptr);
  // Kept in a member, so that a click during the typing can show the whole text at once.
  sleepStr = StringFormatArgs(L("Sleep_Success"), wujiangname, sleepVal);
  // The pause of five seconds begins only after the text routine has ended. The panel then closes
  // by itself and any birth is announced.
  co_yield plat::WaitFor(StartRoutine("ShowResult", ShowResult()));
  co_yield plat::WaitSeconds(5);
  SetShown(PanelAt(4), false);
  ShowDescendantPanel();
}

plat::Routine SwornNimblyUIManager::ShowResult() {
  SetText(LabelAt(kSleepResultLabel), "");
  inTextFormat = true;
  const std::string text = sleepStr;
  size_t shown = 0;
  while (shown < text.size() && inTextFormat) {
    co_yield plat::WaitSeconds(0.1);
    // Tested again after the wait, because a click may have completed the text in the meantime and
    // a further step would cut it short.
    if (!inTextFormat) break;
    // Moves on by whole characters, one every tenth of a second: a three-byte character followed
    // by a letter shows 3 bytes, then 4. The limit keeps a character cut off at the end from
    // running past the text.
    shown = std::min(text.size(), shown + CharLength(static_cast<unsigned char>(text[shown])));
    SetText(LabelAt(kSleepResultLabel), text.substr(0, shown));
  }
  inTextFormat = false;
}

void SwornNimblyUIManager::OnResultNimblyClick(plat::SceneObject*) {
  // The first click during the typing completes the text and leaves the panel open; the next one
  // closes it.
  if (inTextFormat) {
    StopRoutine("ShowResult");
    SetText(LabelAt(kSleepResultLabel), sleepStr);
    inTextFormat = false;
    return;
  }
  // Stopped before the panel is closed by hand, so the routine does not close it and announce the
  // birth a second time.
  StopRoutine("ShowAni");
  SetShown(PanelAt(4), false);
  ShowDescendantPanel();
}

void SwornNimblyUIManager::ShowDescendantPanel() {
  // A night without a descendant ends here and shows no birth panel.
  if (!descendant) return;
  SetText(LabelAt(kBirthLabel), L("DescendantBirth_" + std::to_string(descendant->sex)));
  SetShown(PanelAt(7), true);
}

void SwornNimblyUIManager::OnCloseDescendantNimblyClick(plat::SceneObject*) {
  SetShown(PanelAt(7), false);
  // Let go, so that the same birth is not announced again.
  descendant = nullptr;
}

void SwornNimblyUIManager::OnCheckDescendantNimblyClick(plat::SceneObject*) {
  if (!descendant) return;
  // Copied out before the record is let go, which may free it.
  const std::string id = descendant->id;
  descendant = nullptr;
  NimblyChangeWindow(sceneObject(), "ui_win_Descendant", plat::ValueArray{plat::Value(id)}, false, nullptr);
}

// ---- the prestige level-up ----

void SwornNimblyUIManager::OnPrestigeLevelUpBtnNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || !initSwornResp || !initSwornResp->canLevelUpPrestige) return;
  // This level-up is measured with NimblyTopFight before and after, not with the value of the
  // shown general.
  oldFightVal = h->NimblyTopFight();
  // A copy and not another reference: the operation raises the cached record in place, and the
  // success panel compares the values before and after.
  auto old = std::make_shared<PrestigeInfo>();
  old->CopyFrom(prestigeInfo);
  Self self(this);
  h->PrestigeLevelUp(
      [self, old](std::shared_ptr<PrestigeLevelUpResp> r) {
        auto* w = self.get();
        NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
        if (!w || !r || !h || !w->initSwornResp) return;
        // A status other than 0 changes nothing here, so the hint stays and the button can be
        // tried again.
        if (r->status != 0) return;
        // the cached record the operation has just raised
        if (!w->prestigeInfo) w->prestigeInfo = h->wuJCache.prestigeInfo;
        w->BindPrestigeInfo(old);
        SetShown(w->PanelAt(6), true);
        if (plat::ui::SkeletonAnimation* a = w->uplogSpine.get()) a->SetAnimation(0, "Uplog", false);
        // Lowered before LoadValue, which then hides the hint and stops its effect. The click
        // handler also returns early until a later reply sets it again.
        w->initSwornResp->canLevelUpPrestige = false;
        w->LoadValue(w->initSwornResp->detail);
        w->newFightVal = h->NimblyTopFight();
        w->NimblyShowFightAdd();
      },
      nullptr);
}

void SwornNimblyUIManager::BindPrestigeInfo(const std::shared_ptr<PrestigeInfo>& old) {
  // Stands in for a missing record, so the six labels are written in any case.
  const PrestigeInfo none;
  const PrestigeInfo& before = old ? *old : none;
  const PrestigeInfo& after = prestigeInfo ? *prestigeInfo : none;
  // The order is that of six neighbouring labels from kPrestigeLabel0 on: three values before the
  // level-up, then the same three after it.
  const int32_t values[] = {before.prestige, before.crit, before.defCrit, after.prestige, after.crit, after.defCrit};
  for (size_t i = 0; i < std::size(values); ++i)
    SetText(LabelAt(static_cast<Label>(kPrestigeLabel0 + i)), std::to_string(values[i]));
  if (PrestigeInfoProp* p = prestigeProp.get()) p->NimblyBindValue(prestigeInfo);
  // Tells the window's opener, once the new values are drawn.
  if (onUpdate) onUpdate();
}

void SwornNimblyUIManager::OnLevelSuccessStretchNimblyClick(plat::SceneObject*) { SetShown(PanelAt(6), false); }

// ---- the biography chapters ----

void SwornNimblyUIManager::OnReceive(const BiographyInfoPtr& chapter) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || !chapter || !initSwornResp || !initSwornResp->detail) return;
  // the owned generals before the claim, so the popup can mark the new ones
  std::vector<std::string> names = h->GetAllWuJiangNames();
  if (chapter->status == 0) return Toast(L("Biography_NO"));
  // Status 0 has its own message above and 1 sends the claim; any other value does nothing.
  if (chapter->status != 1) return;
  Self self(this);
  h->GetBiographyReward(
      initSwornResp->detail->name, chapter->id,
      [self, names = std::move(names)](std::shared_ptr<BiographyResp> r) {
        auto* w = self.get();
        if (!w || !r || !w->initSwornResp) return;
        if (r->detail) w->initSwornResp->detail = r->detail;
        NimblyReceivedItemView::Items items;
        // Each reward is copied into an item of its own and null rewards are left out, so the
        // popup's list has no gaps.
        for (const auto& reward : r->rewards)
          if (reward) items.push_back(std::make_shared<NimblyRewardItem>(*reward));
        NimblyReceivedItemView::ShowReceivedItemView(
            w->sceneObject(), w->viewObj.get(), items, names,
            [self](plat::SceneObject* view) {
              if (auto* w = self.get()) w->viewObj = view;
            },
            false);
        // Draws the chapters again from the record in the reply, so the claimed one shows its new
        // status.
        w->LoadValue(w->initSwornResp->detail);
      },
      nullptr);
}
