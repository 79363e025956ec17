/*
 * Shows the exclusive weapons of generals and, for the selected one, the panels that fit its
 * state: quenching, forging, countdown or completion. NimblyInitOther binds the widgets,
 * NimblyDoInitShow keeps the requested general and caches the row assets, and NimblyDoShowUI picks
 * the weapon, reads the limits and fills the list. Every selection ends in NimblyLoadWeaponDetail,
 * which refreshes _currentWeapon, the state shared by the rest, and switches the panels.
 * NimblyDoEnable creates the two cameras and starts the fire effect; hiding and deactivating take
 * them down again. Callbacks hold the window through a LiveRef, because they can run after it is
 * gone.
 */
#include "generals/equipment/ExclusiveForgeNimblyUIManager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/BoxedAction.h"
#include "core/Format.h"
#include "core/LayerManager.h"
#include "core/SceneUtils.h"
#include "core/MyTween.h"
#include "generals/DetailSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/media/Camera.h"
#include "platform/widgets/EventCamera.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableContainer.h"
#include "ui/NimblyRuleView.h"
#include "ui/NimblyStarHelper.h"
#include "ui/NimblyUI3DHelper.h"
#include "ui/ScaleManager.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"

using generals_detail::L;
using generals_detail::RealNow;
using generals_detail::Toast;
using widget_steps::SetShown;
using widget_steps::SetText;
using W = ExclusiveForgeNimblyUIManager;

namespace {

NimblyHttpWrapper* Holder() { return NimblyHttpWrapper::instance(); }

// A missing table and a missing cell both come back as an empty string, so callers need only one
// check.
std::string TableCell(const char* table, const std::string& key, const char* column) {
  auto t = ResTableContainer::GetTable(table);
  return t ? t->Get(key, column).value_or("") : std::string();
}

// A number cell of the "equip_mod" row; the fallback for a missing row, cell or a cell that is not
// a number.
float ModNumber(const std::string& weapon, const char* column, float fallback) {
  const std::string cell = TableCell(ResTableContainer::equip_mod, weapon, column);
  if (cell.empty()) return fallback;
  size_t used = 0;
  try {
    // stof stops at the first character it can't use and reports how many it read. "12px" gives 12
    // with used 2 against a size of 4, so the fallback is returned instead of a half-read number.
    // Text without a number, or one out of range, throws and ends in the fallback too.
    const float v = std::stof(cell, &used);
    return used == cell.size() ? v : fallback;
  } catch (...) {
    return fallback;
  }
}

}  // namespace

// The base handles the press first, so onDragFinished runs after the slider's own release
// handling. It fires on release only, not while the thumb moves, and may be left unset.
void NimblyForgeInputSlider::OnUiPress(bool pressed) {
  plat::ui::Slider::OnUiPress(pressed);
  if (!pressed && onDragFinished) onDragFinished();
}

void W::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>("ExclusiveForgeNimblyUIManager"); }

void RegisterExclusiveForgeComponents() {
  W::RegisterWindowType();
  auto& types = plat::TypeRegistry::Instance();
  types.Register<NimblyExclusiveWeaponList>("NimblyExclusiveWeaponList");
  types.Register<NimblyExclusiveWeaponItem>("NimblyExclusiveWeaponItem");
  types.Register<NimblyExclusiveForgeAttributeList>("NimblyExclusiveForgeAttributeList");
  types.Register<NimblyExclusiveForgeAttributeItem>("NimblyExclusiveForgeAttributeItem");
  types.Register<NimblyExclusiveQuenchingMaterialList>("NimblyExclusiveQuenchingMaterialList");
  types.Register<NimblyExclusiveQuenchingMaterialItem>("NimblyExclusiveQuenchingMaterialItem");
  types.Register<NimblyExclusiveForgeMatProp>("NimblyExclusiveForgeMatProp");
  types.Register<NimblyForgeInputSlider>("NimblyForgeInputSlider");
}

// The table is built once, on the first call, and starts from the base's handlers, so the window
// adds its clicks to the inherited ones.
const UIHandlers& W::Handlers() const {
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick)
                                      .NIMBLY_ON(W, OnRuleBtnNimblyClick)
                                      .NIMBLY_ON(W, OnRuleCloseNimblyClick)
                                      .NIMBLY_ON(W, OnQuenchingBtnNimblyClick)
                                      .NIMBLY_ON(W, OnCloseQuenchingMaterialWindowBtnNimblyClick)
                                      .NIMBLY_ON(W, OnShadeNimblyClick)
                                      .NIMBLY_ON(W, OnSweepBtnNimblyClick)
                                      .NIMBLY_ON(W, OnReduceBtnNimblyClick)
                                      .NIMBLY_ON(W, OnAddBtnNimblyClick)
                                      .NIMBLY_ON(W, OnConfirmQuenchingBtnNimblyClick)
                                      .NIMBLY_ON(W, OnForgeBtnNimblyClick)
                                      .NIMBLY_ON(W, OnFastForgeBtnNimblyClick)
                                      .NIMBLY_ON(W, OnForgeCompleteBtnNimblyClick);
  return table;
}

// ---- window steps ----

void W::NimblyInitOther() {
  // Widgets are found by position, so the order of the arrays below is a contract with the asset's
  // lists. Inserting an entry in the middle shifts every later binding.
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  using plat::ui::ObjectAt;
  plat::LiveRef<W> self(this);
  auto listAt = [o](size_t i) { return ObjectAt(o, "lists", i); };
  if (plat::SceneObject* l = listAt(0)) weaponList = l->GetOrAddComponent<NimblyExclusiveWeaponList>();
  if (plat::SceneObject* l = listAt(1)) attributeList = l->GetOrAddComponent<NimblyExclusiveForgeAttributeList>();
  if (plat::SceneObject* l = listAt(2)) materialList = l->GetOrAddComponent<NimblyExclusiveQuenchingMaterialList>();
  plat::LiveRef<plat::ui::Label>* labels[] = {&weaponName,    &ownerLabel,    &progressLabel,    &precisionLabel,
                                              &materialName,  &inputLabel,    &totalExpLabel,    &silverLabel,
                                              &alreadyInputLabel, &forgeTimeLabel, &successText, &fightGainLabel};
  for (size_t i = 0; i < std::size(labels); ++i) *labels[i] = At<plat::ui::Label>(o, "labels", i);
  plat::LiveRef<plat::ui::Sprite>* sprites[] = {&weaponIcon, &weaponFrame, &materialIcon, &materialFrame,
                                                &progressBar, &previewBar, &forgingBar};
  for (size_t i = 0; i < std::size(sprites); ++i) *sprites[i] = At<plat::ui::Sprite>(o, "sprites", i);
  plat::LiveRef<plat::SceneObject>* objects[] = {&attributePanel, &quenchingPanel,  &materialWindow,
                                                 &forgePanel,     &forgeBtn,        &forgingPanel,
                                                 &forgeCompletePanel, &successPanel, &fightGainObj,
                                                 &weaponDisplayObj, &backgroundPanel, &weaponParent};
  for (size_t i = 0; i < std::size(objects); ++i) *objects[i] = ObjectAt(o, "objects", i);
  forgeSlots.clear();
  for (size_t i = 0; i < static_cast<size_t>(kSlotCount); ++i) {
    // The twelve entries of the objects array above take positions 0 to 11, so slot i sits at 12 +
    // i. A missing object still adds an empty entry, which keeps forgeSlots at kSlotCount and its
    // indexes aligned.
    plat::SceneObject* s = ObjectAt(o, "objects", 12 + i);
    forgeSlots.emplace_back(s ? s->GetOrAddComponent<NimblyExclusiveForgeMatProp>() : nullptr);
  }
  inputSlider = At<NimblyForgeInputSlider>(o, "sliders", 0);
  fireFx = At<UI3DFX>(o, "effects", 0);
  SetShown(successPanel.get(), false);
}

void W::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // Cleared first so that a general from an earlier opening does not carry over when this one
  // passes no text as its first parameter.
  initWujiangName.clear();
  if (pars && !pars->empty() && (*pars)[0].IsText()) initWujiangName = (*pars)[0].AsText();
  plat::LiveRef<W> self(this);
  // Held by shared pointer so that copies of the lambda below all refer to the same completion
  // callback.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  auto cached = [self, done] {
    W* w = self.get();
    // If the window was destroyed while the assets loaded, nothing more happens and the completion
    // callback is not called.
    if (!w) return;
    (*done)();
    if (NimblyForgeInputSlider* s = w->inputSlider.get())
      s->onDragFinished = [self] {
        if (W* x = self.get()) x->OnDragFinished();
      };
    if (plat::SceneObject* bg = w->backgroundPanel.get())
      LocalUtils::Utils::SetLayer(bg, LayerManager::After3DUILayer);
  };
  ObjectCache* cache = ObjectCache::instance();
  // Without a cache there is nothing to wait for, so the completion steps run at once, inside this
  // call.
  if (!cache) return cached();
  cache->CacheAssets(false, kGroup, nullptr, std::move(cached),
                     {NimblyExclusiveWeaponList::kRowAsset, NimblyExclusiveForgeAttributeList::kRowAsset,
                      NimblyExclusiveQuenchingMaterialList::kRowAsset});
}

void W::NimblyDoShowUI() {
  UIManager::NimblyDoShowUI();
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  // With no general requested, the first weapon of the list is chosen on each call. A requested
  // general is looked up only while no weapon is current, so showing the window again after a hide
  // keeps what the player selected since.
  if (initWujiangName.empty()) {
    const auto& list = h->NimblyGetExclusiveWeaponList();
    if (!list.empty() && list.front()) SetCurrentWeapon(list.front()->wuJiangName);
    else _currentWeapon = nullptr;
  } else if (!_currentWeapon) {
    SetCurrentWeapon(initWujiangName);
  }
  // These limits must be read before LoadExclusiveWeaponListInfo at the end, because the detail it
  // loads compares the forge level with _maxForgeLevel.
  _limitNum = h->NimblyGetLimitNum();
  _maxQuenchingExp = h->NimblyGetQequireQuenchingExp();
  _maxForgeLevel = h->NimblyGetMaxForgeLevel();
  _forgeTotalTime = h->NimblyGetForgeTotalTime();
  plat::LiveRef<W> self(this);
  // Both lists get their callbacks before the list is filled below, since
  // LoadExclusiveWeaponListInfo may leave loading the detail to the weapon list's selection.
  if (NimblyExclusiveWeaponList* l = weaponList.get())
    l->OnDetailNimblyClick([self](const ExclusiveWeaponPtr& wpn) {
      if (W* w = self.get()) w->NimblyLoadWeaponDetail(wpn);
    });
  if (NimblyExclusiveQuenchingMaterialList* l = materialList.get())
    l->OnDetailNimblyClick([self](const QuenchingMaterialPtr& m) {
      if (W* w = self.get()) w->OnQuenchingMaterialItemBtnNimblyClick(m);
    });
  // A missing record counts as level 0. The display object needs both the unlock level and at
  // least one weapon whose state is not negative: at level 30 with an unlock level of 30, a list
  // holding only negative states still hides it.
  const int32_t level = h->playerInfo ? h->playerInfo->Level : 0;
  const int32_t displayLevel = h->sysInfo ? h->sysInfo->unLockWeaponDisplayLevel : 0;
  bool anyOpen = false;
  for (const auto& wpn : h->NimblyGetExclusiveWeaponList()) anyOpen = anyOpen || (wpn && wpn->weaponState >= 0);
  SetShown(weaponDisplayObj.get(), level >= displayLevel && anyOpen);
  LoadExclusiveWeaponListInfo();
}

// Cameras that still exist are only switched on again. The weapon camera is rebuilt after each
// hide, as NimblydoHide destroys it, while the selection camera lasts until NimblyDeActive.
void W::MakeCameras() {
  if (plat::SceneObject* cam = weaponCam.get()) {
    cam->SetActive(true);
  } else {
    plat::SceneObject* o = plat::SceneObject::Create(kWeaponCamera);
    auto* c = o->AddComponent<plat::Camera>();
    c->orthographic = false;
    c->clearFlags = plat::Camera::ClearFlags::Depth;
    c->depth = 1;
    c->cullingMask = plat::Layers::MaskOf(LayerManager::Default) | plat::Layers::MaskOf(LayerManager::Body) |
                     plat::Layers::MaskOf(LayerManager::Weapon);
    c->fieldOfView = 32;
    c->nearClipPlane = 0.01f;
    c->farClipPlane = 500;
    c->rect = {0, 0, 1, 1};
    o->SetLocalPosition({0, 2.1f, 5});
    o->SetLocalEulerAngles({7.5f, 180, 0});
    weaponCam = o;
  }
  if (plat::SceneObject* cam = selectedCam.get()) {
    cam->SetActive(true);
    return;
  }
  const float scale = ScaleManager::instance() ? ScaleManager::instance()->Scale() : 1.0f;
  plat::SceneObject* o = plat::SceneObject::Create(kSelectedCamera);
  auto* c = o->AddComponent<plat::Camera>();
  c->orthographic = true;
  c->clearFlags = plat::Camera::ClearFlags::Depth;
  c->depth = 6;
  c->cullingMask = plat::Layers::MaskOf(LayerManager::UI3DFxLayer);
  c->transparencySortMode = plat::Camera::TransparencySortMode::Orthographic;
  c->nearClipPlane = -200;
  c->farClipPlane = 200;
  // Half of a 640-unit-high view, scaled. It has to agree with the 640 in the viewport below, or
  // the picture is stretched.
  c->orthographicSize = 320 * scale;
  const float height = static_cast<float>(plat::Screen::Current().height());
  // The screen height in unscaled units. The viewport is a band 640 units high whose centre lies
  // 40 below the middle of the screen, matching the camera's own offset of -40 * scale. With scale
  // 1 and height 960, the bottom is (480 - 360) / 960 = 0.125 and the height 640 / 960, about
  // 0.667. A height of zero leaves the rect untouched, which avoids a division by zero.
  const float k = scale > 0 ? height / scale : height;
  if (k > 0) c->rect = {0, (k / 2 - 360) / k, 1, 640 / k};
  o->SetLocalPosition({0, -40 * scale, 0});
  o->SetLocalEulerAngles({0, 0, 0});
  o->AddComponent<plat::ui::EventCamera>()->eventMask = plat::Layers::MaskOf(LayerManager::UI3DFxLayer);
  selectedCam = o;
}

void W::NimblyDoEnable() {
  UIManager::NimblyDoEnable();
  if (UI3DFX* fx = fireFx.get()) {
    // An effect that is already playing is not restarted. UI3DFxLayer applies only while Play
    // starts, and only if that layer exists; in both cases the effect ends up on After3DUILayer.
    if (!fx->IsPlaying()) {
      if (LayerManager::UI3DFxLayer >= 0) fx->sceneObject()->SetLayer(LayerManager::UI3DFxLayer);
      fx->Play(nullptr);
    }
    LocalUtils::Utils::SetLayer(fx->sceneObject(), LayerManager::After3DUILayer);
  }
  _inputTips = L("exclusiveForge_tips2");
  MakeCameras();
}

// Only the weapon camera, the 3D models and the fire effect are released here. The selection
// camera and a running countdown stay, unlike in NimblyDeActive.
void W::NimblydoHide() {
  UIManager::NimblydoHide();
  if (plat::SceneObject* cam = weaponCam.get()) plat::Destroy(cam);
  weaponCam = nullptr;
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->RecycleAll();
  if (UI3DFX* fx = fireFx.get()) fx->Stop();
}

// Goes through the whole show step again, so the limits, the list and the current weapon's detail
// are read afresh.
void W::NimblydoUnhide() {
  UIManager::NimblydoUnhide();
  NimblyDoShowUI();
}

void W::NimblyDeActive() {
  UIManager::NimblyDeActive();
  // Each reference is cleared along with its camera, so that the next MakeCameras creates new ones
  // instead of switching on a destroyed object.
  for (auto* cam : {&weaponCam, &selectedCam}) {
    if (plat::SceneObject* c = cam->get()) plat::Destroy(c);
    *cam = nullptr;
  }
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->RecycleAll();
  if (UI3DFX* fx = fireFx.get()) fx->Stop();
  StopCountdown();
}

void W::ShowSelectedCamera(bool on) { SetShown(selectedCam.get(), on); }

// ---- the weapon ----

void W::SetCurrentWeapon(const std::string& wuJiangName) {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  _currentWeapon = h->NimblyGetExclusiveWeapon(wuJiangName);
  if (auto g = h->NimblyGetWuJiang(wuJiangName)) _oldFightVal = g->fight;
}

void W::LoadExclusiveWeaponListInfo() {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  const auto& list = h->NimblyGetExclusiveWeaponList();
  // The list opens at the current weapon, matched by weaponName. Without a match it starts from
  // the first row.
  int from = 0;
  if (_currentWeapon)
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i] && list[i]->weaponName == _currentWeapon->weaponName) {
        from = static_cast<int>(i);
        break;
      }
  if (NimblyExclusiveWeaponList* l = weaponList.get()) {
    std::vector<ExclusiveWeaponPtr> values(list.begin(), list.end());
    l->UpdateList(values, from, false);
    l->Reposition();
  }
  if (!_currentWeapon) {
    plat::EngineLog::Warning(kNoWeaponWarning);
    return;
  }
  NimblyExclusiveWeaponList* l = weaponList.get();
  // If the current weapon is already the checked one, selecting it again would change nothing, so
  // the detail is loaded directly. Otherwise the selection is moved, and the callback set in
  // NimblyDoShowUI is what loads the detail.
  if (!l || l->NimblyCheckedValue() == _currentWeapon) NimblyLoadWeaponDetail(_currentWeapon);
  else l->NimblyCheckedValue(_currentWeapon);
}

void W::NimblyLoadWeaponDetail(const ExclusiveWeaponPtr& weapon) {
  if (!weapon) return;
  // Looks the weapon up again by its general, so what follows uses the holder's present record and
  // not the pointer passed in. The lookup can come back empty, hence the second check.
  SetCurrentWeapon(weapon->wuJiangName);
  if (!_currentWeapon) return;
  NimblyLoadCurrentWeaponInfo();
  const int32_t state = _currentWeapon->weaponState;
  // A state that WeaponState does not know keeps the attribute panel hidden, even if its number is
  // above Quenching.
  const bool known = WeaponState::Known(state);
  const bool open = known && state >= WeaponState::Quenching;
  SetShown(attributePanel.get(), open);
  if (open)
    if (NimblyExclusiveForgeAttributeList* l = attributeList.get()) {
      // Set before UpdateList, so the flag is already right when the rows are filled.
      l->NimblyIsMaxLevel = _currentWeapon->forgeLevel >= _maxForgeLevel;
      l->UpdateList(_currentWeapon->exclusiveAttributes, 0, false);
      l->Reposition();
    }
  SetShown(quenchingPanel.get(), state == WeaponState::Quenching);
  // The amount chosen so far is passed on, so reloading the same weapon keeps the player's input.
  // In every other state the material window is closed, as it belongs to quenching.
  if (state == WeaponState::Quenching) SetQuenchingSliderInfo(_selectItemInputNum);
  else ShowMaterialWindow(false);
  const bool forge = state == WeaponState::Forge;
  SetShown(forgePanel.get(), forge);
  SetShown(forgeBtn.get(), forge);
  if (forge) LoadForgeWindowInfo(_currentWeapon);
  SetShown(forgingPanel.get(), state == WeaponState::Forging);
  if (state == WeaponState::Forging) {
    // A weapon can still be in the Forging state with no time left. The rest time is raised to 1
    // in the record itself, so the countdown does not start from 0.
    if (_currentWeapon->forgeRestTime == 0) _currentWeapon->forgeRestTime = 1;
    StartCountdown();
  } else {
    // Ends the countdown left over from a previously shown weapon or state.
    StopCountdown();
  }
  SetShown(forgeCompletePanel.get(), state == WeaponState::ForgeComplete);
}

// Needs a non-null _currentWeapon, which NimblyLoadWeaponDetail checks before calling.
void W::NimblyLoadCurrentWeaponInfo() {
  const ExclusiveWeapon& wpn = *_currentWeapon;
  SetText(weaponName, L(TableCell(ResTableContainer::equip, wpn.weaponName, ResTableContainer::equip_title)));
  // Offsets and angles fall back to 0 and scales to 1, so a weapon without an "equip_mod" row is
  // shown unmoved and at its normal size, not shrunk to nothing.
  const plat::Vec3 pos{ModNumber(wpn.weaponName, "positionX", 0), ModNumber(wpn.weaponName, "positionY", 0),
                       ModNumber(wpn.weaponName, "positionZ", 0)};
  const plat::Vec3 rot{ModNumber(wpn.weaponName, "rotationX", 0), ModNumber(wpn.weaponName, "rotationY", 0),
                       ModNumber(wpn.weaponName, "rotationZ", 0)};
  const plat::Vec3 scale{ModNumber(wpn.weaponName, "e_scaleX", 1), ModNumber(wpn.weaponName, "e_scaleY", 1),
                         ModNumber(wpn.weaponName, "e_scaleZ", 1)};
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) {
    // The previous model goes back first; otherwise switching weapons would leave both on display.
    h->RecycleAll();
    plat::SceneObject* holder = plat::SceneObject::Create(kWeaponHolder);
    if (plat::SceneObject* root = h->Root()) holder->SetParent(root, false);
    h->Load3DWeapon(holder, wpn.weaponName, pos, rot, scale, true);
  }
  NimblyAtlasHelper::NimblyBindEquipSprite(weaponIcon.get(), wpn.weaponName, false);
  NimblyStarHelper::NimblyBindHeadFrame(weaponFrame.get(), wpn.breakLevel, false);
  SetText(ownerLabel, L("e_tips_belong") +
                          L(TableCell(ResTableContainer::actor, wpn.wuJiangName, ResTableContainer::actor_title)));
}

void W::ShowSuccessAnimation(const std::string& tips) {
  // A sequence still running would move the same panel and hide it at its own end, cutting the new
  // message short.
  StopRoutine(kSuccessRoutine);
  // The gain is left out for a started forge and for a quenching success that leaves the weapon in
  // state 0. Other messages show it, including a quenching success that moves the weapon on to
  // another state.
  const bool stillQuenching =
      tips == ExclusiveForgeTips::QuenchingSuccess && _currentWeapon && _currentWeapon->weaponState == 0;
  const bool showGain = tips != ExclusiveForgeTips::StartForge && !stillQuenching;
  int32_t gain = 0;
  // Compares the general's present fight value with the baseline from SetCurrentWeapon, so this
  // must run before the weapon is loaded again. If the general is not found the gain stays 0.
  if (NimblyHttpWrapper* h = Holder(); h && _currentWeapon)
    if (auto g = h->NimblyGetWuJiang(_currentWeapon->wuJiangName)) gain = g->fight - _oldFightVal;
  SetShown(fightGainObj.get(), showGain);
  if (plat::SceneObject* p = successPanel.get()) {
    p->SetActive(true);
    p->SetLocalPosition({0, 0, 0});
  }
  SetText(successText, L(tips));
  StartRoutine(kSuccessRoutine, SuccessAnimation(showGain, gain));
}

// Moves the panel up from y 0 towards kSuccessRise, one step per frame, and hides it after
// kSuccessSeconds. Progress comes from the real time elapsed, not from counted frames, so the
// duration does not depend on the frame rate. The panel is fetched anew each frame because it may
// vanish between two of them.
plat::Routine W::SuccessAnimation(bool showGain, int32_t gain) {
  const float start = RealNow();
  for (;;) {
    const float t = RealNow() - start;
    if (t >= kSuccessSeconds) break;
    if (plat::SceneObject* p = successPanel.get()) p->SetLocalPosition({0, LocalUtils::Animations::MyTween::EaseOutBack(0, kSuccessRise, t), 0});
    if (showGain) SetText(fightGainLabel, "+" + std::to_string(gain));
    co_yield plat::NextFrame();
  }
  SetShown(successPanel.get(), false);
}

// ---- click handlers of the window ----

void W::OnCloseBtnNimblyClick(plat::SceneObject* sender) { NimblyReturnBack(sender, nullptr); }

void W::OnRuleBtnNimblyClick(plat::SceneObject*) {
  plat::LiveRef<W> self(this);
  // The view returned through the callback is kept in ruleViewObj and handed in again at the next
  // click. OnRuleCloseNimblyClick therefore only hides it.
  NimblyRuleView::ShowRuleView(sceneObject(), ruleViewObj.get(), kRuleType, [self](plat::SceneObject* view) {
    if (W* w = self.get()) w->ruleViewObj = view;
  });
}

void W::OnRuleCloseNimblyClick(plat::SceneObject*) { SetShown(ruleViewObj.get(), false); }
