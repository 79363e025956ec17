/*
 * Binds the cached tower run to the widgets and turns one button into a charge, a sweep or a
 * fight. NimblyLoadDetail does the binding on opening, after a successful sweep or charge and
 * after a restart, so the widgets follow the cache. A fight goes to the detail window, which gets
 * NimblyDoFormationFight as its callback, and from there through the loading screen to the
 * launcher. The 3D scene and its effects are recycled on hiding and have to be shown again on
 * return. Callbacks that outlive a call hold a live reference and check it before touching the
 * window.
 */
#include "modes/challenge/tongtianNimblyUIManager.h"

#include <algorithm>
#include <utility>

#include "core/AudioManager.h"
#include "core/BoxedAction.h"
#include "core/FXManager.h"
#include "core/Format.h"
#include "core/LayerManager.h"
#include "core/NimblyMainSceneLoader.h"
#include "core/SceneUtils.h"
#include "modes/challenge/NimblyHuoDongBottomView.h"
#include "modes/challenge/NimblyTongTianDropItemProp.h"
#include "modes/challenge/NimblyTongTianRewardList.h"
#include "modes/challenge/NimblyTongTianRules.h"
#include "modes/challenge/detail/ChallengeSteps.h"
#include "modes/stages/NimblyCheckStatusHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Screen.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/media/Camera.h"
#include "platform/widgets/SkeletonAnimation.h"
#include "platform/widgets/Texture.h"
#include "records/BattleStarts.h"
#include "records/Challenge.h"
#include "records/EscortTower.h"
#include "records/Generals.h"
#include "resources/NimblyAssetHelper.h"
#include "resources/ObjectCache.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyRuleDialogView.h"
#include "ui/NimblyRuleView.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/NimblyUI3DHelper.h"
#include "ui/UI3DFX.h"

using namespace challenge_detail;

namespace {

using Rules = NimblyTongTianRules;

}  // namespace

void tongtianNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<tongtianNimblyUIManager>("tongtianNimblyUIManager");
}

const UIHandlers& tongtianNimblyUIManager::Handlers() const {
  using W = tongtianNimblyUIManager;
  // Built on the first call and shared by all windows of this type, so it must hold nothing that
  // belongs to one window. It starts from the base's table, which keeps the base's handlers in
  // place.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnFightNimblyClick)
                                      .NIMBLY_ON(W, OnResetNimblyClick)
                                      .NIMBLY_ON(W, OnRuleNimblyClick)
                                      .NIMBLY_ON(W, OnRuleCloseNimblyClick)
                                      .NIMBLY_ON(W, OnRewardCloseNimblyClick)
                                      .NIMBLY_ON(W, OnRewardStretchNimblyClick)
                                      .NIMBLY_ON(W, OnSureNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

// ---- life cycle ----

void tongtianNimblyUIManager::NimblyInitOther() {
  plat::SceneObject* o = sceneObject();
  floorTitle = At<plat::ui::Label>(o, "labels", 0);
  guarderName = At<plat::ui::Label>(o, "labels", 1);
  leaveCount = At<plat::ui::Label>(o, "labels", 2);
  fightLabel = At<plat::ui::Label>(o, "labels", 3);
  // Emptied first, since the loop only appends and a second run would double the list. A missing
  // object is skipped, so the list can be shorter than three.
  dropItems.clear();
  for (size_t i = 0; i < 3; ++i)
    if (plat::SceneObject* d = ObjectAt(o, "objects", i)) dropItems.emplace_back(d->GetOrAddComponent<NimblyTongTianDropItemProp>());
  resetBtn = ObjectAt(o, "objects", 3);
  fightBtn = ObjectAt(o, "objects", 4);
  rewardPanel = ObjectAt(o, "objects", 5);
  if (plat::SceneObject* l = ObjectAt(o, "objects", 6)) rewardList = l->GetOrAddComponent<NimblyTongTianRewardList>();
  bg = At<plat::ui::Texture>(o, "textures", 0);
  cloudFx = At<UI3DFX>(o, "effects", 0);
  // Found by its path, not through the widget lists. Where it is missing the reference stays null
  // and OnSweepOrCharge leaves the celebration out.
  if (plat::SceneObject* f = o->Find("reward/window/flarex/flarex")) flarex = f->GetComponent<plat::ui::SkeletonAnimation>();
  resetTopWindow = true;
}

void tongtianNimblyUIManager::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  // The reward row is cached together with the scene's assets, before the first sweep can need it.
  std::vector<std::string> assets{NimblyTongTianRewardList::kRowAsset};
  NimblyAssetHelper::NimblyAddScene(assets, kScene, LightmapTime::Day);
  plat::LiveRef<tongtianNimblyUIManager> self(this);
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  // Runs once the assets are cached, or directly when there is no cache. The window may be gone by
  // then, and the opening is still reported as done.
  auto cached = [self, done] {
    tongtianNimblyUIManager* w = self.get();
    if (!w) return (*done)();
    SetActive(w->rewardPanel.get(), false);
    w->NimblyLoadDetail();
    if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->Load3DSence(kScene);
    NimblyRuleDialogView::ShowRuleDialogView(w->sceneObject(), kRuleDialogType, nullptr, nullptr);
    // The completion callback is handed to the tab bar, so the opening counts as finished only
    // when the bar reports back.
    NimblyHuoDongBottomView::NimblyShow(NimblyHuoDongBottomView::FirstPanelOf(w->sceneObject()),
                                        NimblyEHuoDongType::TongTian, [done] { (*done)(); });
  };
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, std::move(cached), std::move(assets));
  else
    cached();
}

void tongtianNimblyUIManager::NimblyDoEnable() {
  UIManager::NimblyDoEnable();
  // The camera is made only when none is alive, so enabling the window again does not stack a
  // second one. NimblyDeActive destroys it.
  if (!camObj.get()) {
    plat::SceneObject* o = plat::SceneObject::Create(kCameraName);
    auto* cam = o->AddComponent<plat::Camera>();
    // Clearing only the depth keeps the picture drawn by cameras of a lower depth.
    cam->clearFlags = plat::Camera::ClearFlags::Depth;
    cam->depth = 2;
    cam->cullingMask = plat::Layers::MaskOf(LayerManager::Default) | plat::Layers::MaskOf(LayerManager::Body) |
                       plat::Layers::MaskOf(LayerManager::Weapon);
    const plat::Screen& screen = plat::Screen::Current();
    // The casts come before the division: as integers 1920 / 1080 would give 1 instead of 1.78.
    const float aspect = static_cast<float>(screen.width()) / static_cast<float>(screen.height());
    // Narrower screens get the wider angle: 1920 x 1080 (1.78) takes 38 degrees and 1024 x 768
    // (1.33) takes 42. A ratio of exactly 1.5 also takes 42.
    cam->fieldOfView = aspect > 1.5f ? 38.0f : 42.0f;
    cam->nearClipPlane = 0.01f;
    cam->farClipPlane = 300;
    cam->orthographic = false;
    o->SetLocalPosition({112, 140, 28});
    o->SetLocalEulerAngles({33, -86, 21});
    camObj = o;
  }
  if (NimblyMainSceneLoader* scene = NimblyMainSceneLoader::instance()) scene->ShowScene(false);
  if (AudioManager* audio = AudioManager::instance()) audio->PlayBg("music_main", true, 2.0f, 1.0f);
}

void tongtianNimblyUIManager::NimblyDoShow3D() {
  ShowTowerScene();
  if (plat::ui::Texture* t = bg.get()) LocalUtils::Utils::SetLayer(t->sceneObject(), LayerManager::After3DUILayer);
}

void tongtianNimblyUIManager::NimblyDoShowUI() {
  UIManager::NimblyDoShowUI();
  PlayEffects();
}

// Hiding has recycled the 3D content, so the scene has to be shown and the effects played anew.
// The camera was left alone by the hiding and needs no rebuild here.
void tongtianNimblyUIManager::NimblydoUnhide() {
  UIManager::NimblydoUnhide();
  ShowTowerScene();
  PlayEffects();
}

void tongtianNimblyUIManager::NimblydoHide() {
  UIManager::NimblydoHide();
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->RecycleAll();
}

void tongtianNimblyUIManager::NimblyDeActive() {
  if (plat::SceneObject* c = camObj.get()) plat::Destroy(c);
  // With the reference cleared, the next NimblyDoEnable builds a new camera.
  camObj = nullptr;
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->RecycleAll();
}

void tongtianNimblyUIManager::ShowTowerScene() {
  if (NimblyMainSceneLoader* scene = NimblyMainSceneLoader::instance()) scene->ShowScene(false);
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->ShowScene(kScene, {0, 0, 0}, {0, 0, 0}, LightmapTime::Day);
}

std::vector<std::string> tongtianNimblyUIManager::NimblyEffectNames() const {
  std::vector<std::string> names{kCloudFx, kTowerFx};
  const int32_t floor = info ? info->currentFloor : 0;
  // Clamping before adding 1 keeps the largest floor number from overflowing and bounds the count
  // to 0 to 100. Floor 7 gives 8 glows, floor 150 gives 100 and floor -1 gives none. A missing
  // record counts as floor 0 and gives one glow.
  const int32_t glows = std::clamp(floor, -1, kMaxGlows - 1) + 1;
  for (int32_t i = 1; i <= glows; ++i) names.push_back(kGlowFx + std::to_string(i));
  return names;
}

void tongtianNimblyUIManager::PlayEffects() {
  if (UI3DFX* f = cloudFx.get()) f->Play(nullptr);
  std::vector<std::string> names = NimblyEffectNames();
  // The names are captured by value and the window not at all, because the cache may call this
  // after PlayEffects has returned. The managers are looked up at that moment, and without either
  // of them nothing plays.
  auto play = [names] {
    FXManager* fx = FXManager::instance();
    NimblyUI3DHelper* h = NimblyUI3DHelper::instance();
    if (!fx || !h) return;
    for (const std::string& n : names) fx->PlayLocal(n, h->Root(), nullptr, nullptr);
  };
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, std::move(play), names);
  else
    play();
}

bool tongtianNimblyUIManager::ShowHint(plat::SceneObject*) const { return !RuleDialogOpen(sceneObject()); }

// ---- the floor ----

void tongtianNimblyUIManager::NimblyLoadDetail() {
  NimblyHttpWrapper* h = Holder();
  info = h ? h->NimblyGetTongTianInfo() : nullptr;
  // The floor stays null without a holder or a progress record, and the code below treats that
  // like a floor missing from the list.
  currentItem = h && info ? h->NimblyGetTongTianFloorItem(info->currentFloor) : nullptr;
  // A default record stands in for a missing one, so the rules below can take a reference without
  // null checks.
  const NimblyTongTianInfo none;
  const NimblyTongTianInfo& run = info ? *info : none;
  const NimblyTongTianFloorItem* floor = currentItem.get();
  // A floor the list lacks shows an empty title and guard
  SetText(floorTitle.get(), floor ? Localised("TongTianFloor_" + std::to_string(floor->floorId)) : std::string());
  // The nickname is escaped so that brackets in it are not read as label markup, such as the
  // colour codes in kRunsFormat.
  SetText(guarderName.get(), floor ? EscapeMarkup(floor->guarderNickName) : std::string());
  const int32_t allowance = Rules::Allowance();
  // With 2 runs left of 3 the text is "[ff3917]2[-][ffe5d2]/3[-]", shown as 2/3 in two colours.
  SetText(leaveCount.get(), StringFormatArgs(kRunsFormat, Rules::LeaveCount(run, allowance), allowance));
  for (size_t i = 0; i < dropItems.size(); ++i) {
    NimblyTongTianDropItemProp* d = dropItems[i].get();
    if (!d) continue;
    // A display without a matching drop is hidden: a floor with two drops leaves the third display
    // off, and of five drops the first three are shown.
    const bool shown = floor && i < floor->dropItems.size();
    d->sceneObject()->SetActive(shown);
    if (shown) d->NimblyBindValue(floor->dropItems[i]);
  }
  // The first row that holds; without the floor the button stays disabled
  std::string key;
  bool enabled = true;
  // The order charge, sweep, fight must stay the same as in OnFightNimblyClick, or the label would
  // name another action than the click performs.
  if (Rules::CanChongFeng(run)) {
    key = "chongfeng";
  } else if (Rules::CanSaoDang(run, allowance)) {
    key = "saodang";
  } else if (Rules::CanFight(run, allowance)) {
    key = "tiaozhan";
  } else {
    // Nothing can be started here. A passed tower says so; otherwise the fight label stays on the
    // disabled button.
    key = run.passed ? "passed" : "tiaozhan";
    enabled = false;
  }
  SetText(fightLabel.get(), Localised(key));
  // The floor is required for a charge or a sweep too, not just for a fight.
  NimblyButtonHelper::NimblySetButtonEnabledOrange(fightBtn.get(), enabled && floor != nullptr);
  NimblyButtonHelper::NimblySetButtonEnabledPink(resetBtn.get(), Rules::CanRestart(run, allowance));
}

// ---- clicks ----

void tongtianNimblyUIManager::OnFightNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = Holder();
  if (!h || !info) return;
  const int32_t allowance = Rules::Allowance();
  plat::LiveRef<tongtianNimblyUIManager> self(this);
  // A charge and a sweep answer alike.
  auto onReply = [self](const auto& r) {
    if (tongtianNimblyUIManager* w = self.get(); w && r) w->OnSweepOrCharge(r->success, r->rewardItems);
  };
  // The rules are asked again at the click, because the record is shared with the cache and may
  // have changed since the label was bound. When no branch holds, the click does nothing.
  if (Rules::CanChongFeng(*info)) {
    if (!CheckFightSoulCount()) return;
    h->NimblyTongTianChongFeng(onReply, nullptr);
  } else if (Rules::CanSaoDang(*info, allowance)) {
    if (!CheckFightSoulCount()) return;
    h->NimblyTongTianSaoDang(onReply, nullptr);
  } else if (Rules::CanFight(*info, allowance)) {
    if (!CheckFightSoulCount()) return;
    // The detail window binds the floor: without it there is nothing to fight.
    if (!currentItem) return;
    // No start request is sent yet. The detail window receives this callback as its only
    // parameter, and the fight goes on in NimblyDoFormationFight when it is called.
    plat::Value fight = BoxedValuesAction::Make([self](const plat::ValueArray& pars) {
      if (tongtianNimblyUIManager* w = self.get()) w->NimblyDoFormationFight(pars);
    });
    // Before the 3D layer, as the tower window itself.
    NimblyShowWindow(sceneObject(), kDetailWindow, plat::ValueArray{std::move(fight)}, true, nullptr);
  }
}

void tongtianNimblyUIManager::OnSweepOrCharge(bool success, const std::vector<std::shared_ptr<NimblyRewardItem>>& rewards) {
  if (!success) return;
  // Bound again before the panel opens, so the floor, the runs and the button behind it already
  // show the cache's new state.
  NimblyLoadDetail();
  if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance()) top->UpdateValue();
  SetActive(rewardPanel.get(), true);
  if (plat::ui::SkeletonAnimation* a = flarex.get()) {
    // The celebration starts afresh on each success. An empty animation name falls back to
    // "animation".
    std::string name = a->AnimationName(0);
    a->SetAnimation(0, name.empty() ? std::string("animation") : name, false);
  }
  if (NimblyTongTianRewardList* l = rewardList.get()) {
    // The rewards belong to the reply, which is only borrowed here, so the list gets a copy.
    l->UpdateList(std::vector<std::shared_ptr<NimblyRewardItem>>(rewards), 0, false);
    l->Reposition();
  }
}

void tongtianNimblyUIManager::OnResetNimblyClick(plat::SceneObject*) {
  // Tests the same rule that enables the button, so a click that arrives after the state has
  // changed opens no alert.
  if (!info || !Rules::CanRestart(*info, Rules::Allowance())) return;
  plat::LiveRef<tongtianNimblyUIManager> self(this);
  NimblyShowAlertView(Localised("tip"), Localised("tongtian_resethint"), Localised("cancel"), nullptr, Localised("sure"),
                      [self] {
                        // The holder is looked up when the player confirms, since the alert can
                        // stay open for any length of time. Cancelling has no callback and changes
                        // nothing.
                        NimblyHttpWrapper* h = Holder();
                        if (!h) return;
                        // The reply has been merged, whatever its success: the floor is bound again.
                        h->NimblyResetTongTian(
                            [self] {
                              if (tongtianNimblyUIManager* w = self.get()) w->NimblyLoadDetail();
                            },
                            nullptr);
                      },
                      // On the widget layer: no event camera sees the 3D-effect layer, where the
                      // alert could not be tapped.
                      false);
}

void tongtianNimblyUIManager::NimblyDoFormationFight(const plat::ValueArray& pars) {
  std::vector<std::string> names = TextsAt(pars, 0);
  // A back level that is missing or not a 32-bit integer becomes 1.
  const int32_t backLevel = pars.size() > 1 && pars[1].IsInt32() ? pars[1].AsInt32() : 1;
  std::vector<std::string> ids = TextsAt(pars, 2);
  // Both checks come before the loading screen, so a refusal leaves the windows as they are. The
  // fight-soul check is repeated because time has passed since the click on the fight button.
  if (!NimblyCheckStatusHelper::NimblyCheckFormationWuJiang(names)) return;
  if (!CheckFightSoulCount()) return;
  plat::LiveRef<tongtianNimblyUIManager> self(this);
  // Names and ids are copied into the callback, as it runs after this method has returned. The
  // request is built only there, and nothing is launched if the window has gone.
  AfterLoadingGoBack(plat::LiveRef<plat::EngineObject>(this), backLevel, [self, names, ids] {
    tongtianNimblyUIManager* w = self.get();
    if (!w) return;
    auto req = std::make_shared<NimblyTongTianBattleReq>();
    req->wuJiangs = names;
    req->wiseSkillIds = ids;
    NimblyHttpWrapper* h = Holder();
    // A formation without a boss id gives an empty string; without a formation the request keeps
    // its default.
    if (h && h->BattleFormation()) req->bossID = h->BattleFormation()->bossID.value_or("");
    const NimblyTongTianFloorItem* floor = w->currentItem.get();
    // The launcher's parameters go by position, so the two empty values must stay to keep the last
    // flag in its place. Without a floor the guard's texts are empty strings.
    plat::ValueArray launch{plat::Value(req),
                            plat::Value(floor ? floor->guarderName : std::string()),
                            plat::Value(floor ? floor->guarderNickName : std::string()),
                            plat::Value(floor ? floor->headTexture : std::string()),
                            plat::Value(),
                            plat::Value(),
                            plat::Value(true)};
    w->NimblyTransTo(w->sceneObject(), kLauncher, std::move(launch), true, nullptr);
  });
}

void tongtianNimblyUIManager::OnRuleNimblyClick(plat::SceneObject*) {
  plat::LiveRef<tongtianNimblyUIManager> self(this);
  // The object passed in is null until the callback has stored one; keeping it lets a later click
  // hand the same object back.
  NimblyRuleView::ShowRuleView(sceneObject(), ruleObj.get(), kRuleType, [self](plat::SceneObject* obj) {
    if (tongtianNimblyUIManager* w = self.get()) w->ruleObj = obj;
  });
}

// Only deactivated, not destroyed, so that ruleObj stays valid for the next rule click.
void tongtianNimblyUIManager::OnRuleCloseNimblyClick(plat::SceneObject*) { SetActive(ruleObj.get(), false); }
// This handler and the next two do the same for three different widgets. The panel is only
// switched off, and the next successful sweep or charge refills its list and shows it again.
void tongtianNimblyUIManager::OnRewardCloseNimblyClick(plat::SceneObject*) { SetActive(rewardPanel.get(), false); }
void tongtianNimblyUIManager::OnRewardStretchNimblyClick(plat::SceneObject*) { SetActive(rewardPanel.get(), false); }
void tongtianNimblyUIManager::OnSureNimblyClick(plat::SceneObject*) { SetActive(rewardPanel.get(), false); }
void tongtianNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }
