/*
 * Runs three donation events through one window template, with the differences held in each
 * event's Config and Set types. Opening takes the state record from the parameters, and LoadValue
 * draws everything from it: held donation items, progress bar, stage picture, target rows and
 * countdown. Donating and claiming send a request, write the reply into that same record and go
 * through AfterReply, which updates the session data before drawing again. DonationFill turns the
 * donated count into a bar fill and a stage from 0 to 3. The explicit instantiations and
 * RegisterDonationEvents at the end make the three windows available.
 */
#include "meta/activities/DonationEvents.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/AudioManager.h"
#include "core/Format.h"
#include "core/LayerManager.h"
#include "core/TimeTools.h"
#include "generals/DetailSteps.h"
#include "meta/ranks/donaterankNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/assets/Asset.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/media/Camera.h"
#include "platform/proto/RecordDefinitions.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/SkeletonAnimation.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Texture.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Bag.h"
#include "records/Envelope.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "records/WelfareRequests.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyPayGiftItemRewardProp.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyRewardItemProp.h"
#include "ui/NimblyRuleView.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/OnClickWrapper.h"
#include "ui/PressedPanel.h"
#include "ui/UI3DFX.h"
#include "ui/WidgetSteps.h"

NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<SnowManTarfgerRewardResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<BuildSnowManResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<CaoChuanJieJianTarfgerRewardResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<BuildCaoChuanJieJianResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<DaYanSanJunTarfgerRewardResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<BuildDaYanSanJunResp>);

namespace {

using generals_detail::L;
using widget_steps::SetShown;
using widget_steps::SetText;

constexpr const char* kCamera = "fxCam";
constexpr const char* kDonateRank = "ui_win_donaterank";

// Fetched anew at each use and may be null, so callers test it first.
NimblyHttpWrapper* Session() { return NimblyHttpWrapper::instance(); }

void Toast(const std::string& text) {
  if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(text, 2.0f, 0.5f);
}

}  // namespace

// ---- the rows ----

void DonationTargetRow::SetUp() { TakeWidgets(); }

void DonationTargetRow::TakeWidgets() {
  plat::SceneObject* o = sceneObject();
  // The flag is set only once the WidgetLists component is found, so a call that comes too early
  // can be repeated. After that the widgets are taken and the click is wired a single time.
  if (taken_ || !o->GetComponent<plat::ui::WidgetLists>()) return;
  taken_ = true;
  starCount = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  starHint = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  rewardProps.clear();
  for (size_t i = 0; i < 4; ++i) {
    plat::SceneObject* c = plat::ui::ObjectAt(o, "objects", i);
    rewardProps.emplace_back(c ? c->GetOrAddComponent<NimblyRewardItemProp>() : nullptr);
  }
  rewardPanel = plat::ui::At<plat::ui::Panel>(o, "panels", 0);
  // The reward panel starts hidden and is shown by OnPress.
  if (plat::ui::Panel* p = rewardPanel.get()) p->sceneObject()->SetActive(false);
  fx = plat::ui::At<UI3DFX>(o, "effects", 0);
  if (plat::SceneObject* c = plat::ui::ObjectAt(o, "clicks", 0)) {
    onBtnNimblyClick = c->GetOrAddComponent<OnClickWrapper>();
    plat::LiveRef<DonationTargetRow> self(this);
    // The handler is wired once and reads clickable_ at the time of the click, so BindTarget can
    // switch a row on or off without touching the handler.
    onBtnNimblyClick->onClick = [self](plat::SceneObject* sender) {
      if (DonationTargetRow* r = self.get(); r && r->clickable_) r->DoClick(sender);
    };
  }
  icon = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
}

// Numbers below 10000 are written in full: 9999 stays 9999, while 15000 is divided to 1.5 before
// the W is added.
std::string DonationTargetRow::TransToNum(int32_t n) {
  if (n < 10000) return std::to_string(n);
  return FloatToString(static_cast<float>(n) / 10000.0f) + "W";
}

void DonationTargetRow::BindTarget(int32_t targetId, int32_t status, int32_t needCount,
                                   const std::vector<std::shared_ptr<NimblyRewardItem>>& rewards, Click onClick) {
  // A row may be bound before SetUp has run; the call returns at once when the widgets are already
  // there.
  TakeWidgets();
  clickAction = std::move(onClick);
  id = targetId;
  SetText(starCount, TransToNum(needCount));
  // Stopped for every bind and played again only for status 1, so a row that has just been claimed
  // loses its effect.
  if (UI3DFX* e = fx.get()) e->Stop();
  for (size_t i = 0; i < rewardProps.size(); ++i) {
    NimblyRewardItemProp* cell = rewardProps[i].get();
    if (!cell) continue;
    // A reward without an item name is treated like a missing one, and its cell is hidden.
    const bool shown = i < rewards.size() && rewards[i] && !rewards[i]->itemName.empty();
    cell->sceneObject()->SetActive(shown);
    if (shown) cell->BindValue(rewards[i], false);
  }
  // Any other status leaves the picture and the click as they were.
  plat::ui::Sprite* s = icon.get();
  // Status 1 is the only one that makes the row clickable; 2 shows the opened picture and 0 the
  // closed one.
  if (status == 2) {
    clickable_ = false;
    if (s) s->SetSpriteName(kOpened);
  } else if (status == 1) {
    clickable_ = true;
    if (s) s->SetSpriteName(kClaimable);
    if (UI3DFX* e = fx.get()) e->Play(nullptr);
  } else if (status == 0) {
    clickable_ = false;
    if (s) s->SetSpriteName(kClosed);
  }
  // Follows the sprite change, so the size is taken from the picture now set.
  if (s) s->MakePixelPerfect();
  SetText(starHint, StringFormatArgs(L("Snowman_Rewardhint"), needCount));
}

void DonationTargetRow::DoClick(plat::SceneObject*) {
  if (clickAction) clickAction(id);
}

// The panel is visible only while the finger is down; depth is passed along to the shared helper.
void DonationTargetRow::OnPress(bool isDown) { ShowPanelWhilePressed(rewardPanel.get(), depth, isDown); }

void DonationYieldRow::SetUp() { TakeWidgets(); }

void DonationYieldRow::TakeWidgets() {
  plat::SceneObject* o = sceneObject();
  // As with the target row, the flag waits for the component, so an early call does not block a
  // later one.
  if (taken_ || !o->GetComponent<plat::ui::WidgetLists>()) return;
  taken_ = true;
  _scoreLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  auto cell = [o](size_t i) -> NimblyPayGiftItemRewardProp* {
    plat::SceneObject* c = plat::ui::ObjectAt(o, "objects", i);
    return c ? c->GetOrAddComponent<NimblyPayGiftItemRewardProp>() : nullptr;
  };
  _donateReward = cell(0);
  // Slot 0 holds the donated item, so the two reward cells begin at slot 1.
  _rewardProps = {cell(1), cell(2)};
}

void DonationYieldRow::BindYield(const std::string& donateItem, int32_t donateScore,
                                 const std::vector<std::shared_ptr<NimblyRewardItem>>& rewards) {
  TakeWidgets();
  SetText(_scoreLabel, StringFormatArgs(L("Snowman_GetScore"), donateScore));
  if (NimblyPayGiftItemRewardProp* c = _donateReward.get()) {
    // The donated item comes only as a name, so a local reward item with a count of 1 is built to
    // show it in an ordinary reward cell. It ends with this block and is passed by reference or
    // value, not as a shared pointer.
    NimblyRewardItem item;
    item.itemName = donateItem;
    item.count = 1;
    c->NimblyBindValue(item, true);
  }
  for (size_t i = 0; i < _rewardProps.size(); ++i) {
    NimblyPayGiftItemRewardProp* c = _rewardProps[i].get();
    if (!c) continue;
    // Rewards past the second have no cell and are not shown.
    const bool shown = i < rewards.size() && rewards[i];
    c->sceneObject()->SetActive(shown);
    if (shown) c->NimblyBindValue(*rewards[i], true);
  }
}

// ---- the three events ----

template <>
const DonationConfig& DonationWindow<SnowmanSet>::Config() {
  // The values are positional and must keep the field order of DonationConfig. The four skeleton
  // names stand in stage order, because they are loaded into data and indexed by stage: stage 0
  // uses fx_spine_xueren_chuji. The null texture names are not read, since ShowStage returns
  // before them for a skeleton.
  static const DonationConfig c{"ui_win_Snowman",
                                "SnowmanNimblyUIManager",
                                " Snowman",
                                {"fx_spine_xueren_chuji", "fx_spine_xueren_zhongji", "fx_spine_xueren_gaoji",
                                 "fx_spine_xueren_shehua"},
                                "SnowManInit",
                                "BuildSnowMan",
                                "RewardSnowMan",
                                25,
                                15,
                                DonationStage::Skeleton,
                                {nullptr, nullptr, nullptr, nullptr},
                                {},
                                "Snowman_TimeOut"};
  return c;
}

// This event shows a texture per stage, so nothing is listed for caching and data stays empty. The
// empty effect positions are not read either, because ShowStage uses them only for
// TextureWithEffect.
template <>
const DonationConfig& DonationWindow<CaoChuanJieJianSet>::Config() {
  static const DonationConfig c{"ui_win_CaoChuanJieJian",
                                "CaoChuanJieJianNimblyUIManager",
                                " CaoChuanJieJian",
                                {},
                                "arrowByGrasShipInit",
                                "arrowByGrasShipDonate",
                                "arrowByGrasShipActivityReward",
                                32,
                                13,
                                DonationStage::Texture,
                                {"ui_ccjj_caochuan01", "ui_ccjj_caochuan02", "ui_ccjj_caochuan03", "ui_ccjj_caochuan04"},
                                {},
                                "Snowman_Timesout"};
  return c;
}

// Textures and effect positions are both indexed by stage and must stay in step: stage 2 shows
// ui_dysj_yanxi03 and moves the effect to (23, 0, 0).
template <>
const DonationConfig& DonationWindow<DaYanSanJunSet>::Config() {
  static const DonationConfig c{"ui_win_DaYanSanJun",
                                "DaYanSanJunNimblyUIManager",
                                " DaYanSanJun",
                                {},
                                "allOfTheArmedForcesInit",
                                "allOfTheArmedForcesDonate",
                                "allOfTheArmedForcesActivityReward",
                                33,
                                14,
                                DonationStage::TextureWithEffect,
                                {"ui_dysj_yanxi01", "ui_dysj_yanxi02", "ui_dysj_yanxi03", "ui_dysj_yanxi04"},
                                {plat::Vec3{-25, 15, 0}, plat::Vec3{-25, 15, 0}, plat::Vec3{23, 0, 0}, plat::Vec3{21, 61, 0}},
                                "Snowman_Timesout"};
  return c;
}

// Each Hint returns a reference to the session field of its own event. LoadValue assigns the
// window's state to it, so the session and the open window share one record.
template <>
std::shared_ptr<SnowmanInitResp>& DonationWindow<SnowmanSet>::Hint(NimblyHttpWrapper& h) {
  return h.SnowmanHint;
}
template <>
std::shared_ptr<CaoChuanJieJianInitResp>& DonationWindow<CaoChuanJieJianSet>::Hint(NimblyHttpWrapper& h) {
  return h.CaoChuanJieJianHint;
}
template <>
std::shared_ptr<DaYanSanJunInitResp>& DonationWindow<DaYanSanJunSet>::Hint(NimblyHttpWrapper& h) {
  return h.DaYanSanJunHint;
}

// ---- the progress ----

DonationProgress DonationFill(int32_t curCount, int32_t needCount, const std::vector<int32_t>& targetIds,
                              const std::vector<int32_t>& targetNeeds) {
  // The fixed fill values at the ends of the bar's segments. Between two targets the bar moves
  // linearly, so it need not match the plain ratio of donated to needed.
  const std::array<float, 5>& P = kDonationProgressVals;
  const float cur = static_cast<float>(curCount);
  // The plain ratio (0 without a total).
  float fill = needCount != 0 ? cur / static_cast<float>(needCount) : 0.0f;
  // The first target not reached, else the number of targets.
  const int32_t n = static_cast<int32_t>(std::min(targetIds.size(), targetNeeds.size()));
  // Stays at the number of targets when all of them are reached. Needs of 100, 200, 400 and 800
  // with a count of 300 stop at the third target, so k is 3.
  int32_t k = n;
  for (int32_t i = 0; i < n; ++i)
    if (curCount < targetNeeds[i]) {
      // k takes the target's id, not its position, yet is used below as a position counted from 1.
      // The ids therefore have to run 1, 2, 3 and on in list order.
      k = targetIds[i];
      break;
    }
  // The segment's start, one below k; with k 3 it is 2, which is also the stage returned.
  const int32_t s = k - 1;
  // Looks up a need by its position counted from 1; a position outside the list gives 0 instead of
  // reading past the vector.
  auto need = [&](int32_t j) { return j >= 1 && j <= n ? static_cast<float>(targetNeeds[j - 1]) : 0.0f; };
  // A k whose segment lies past the values keeps the plain ratio.
  if (s < static_cast<int32_t>(P.size())) {
    // Handled apart because neither value has a segment: k 0 has no start value and k 5 has no end
    // value in P.
    if (k == 0 || k == 5) {
      fill = 1;
    } else if (k == 1) {
      // The first segment starts from nothing donated: a count of 50 towards a need of 100 gives
      // P[0] + P[1] * 0.5.
      const float first = need(1);
      fill = first != 0 ? P[0] + P[1] * (cur / first) : P[0];
    } else if (k >= 2 && k < static_cast<int32_t>(P.size())) {
      // With a count of 300 between needs of 200 and 400 the span is 200, so the fill lies halfway
      // from P[2] to P[3]. Two equal needs give a span of 0 and take the other branch, which
      // avoids the division.
      const float span = need(k) - need(k - 1);
      if (span != 0)
        fill = P[s] + (P[k] - P[s]) * (cur - need(k - 1)) / span;
      else
        fill = k == n && curCount >= need(k) ? 1.0f : P[s];
    }
  }
  // std::clamp lets a NaN through unchanged, so values that are not finite become 0 first.
  if (!std::isfinite(fill)) fill = 0;
  // A count past the last need runs beyond its segment and is cut to 1 here. The stage is limited
  // as well, because s is -1 without targets and 4 when k is 5.
  return DonationProgress{std::clamp(fill, 0.0f, 1.0f), std::clamp(s, 0, 3)};
}

// ---- the window ----

template <class Set>
void DonationWindow<Set>::RegisterWindowType() {
  // Registered under the event's own class name (the named class is the one the stack builds).
  if constexpr (std::is_same_v<Set, SnowmanSet>)
    plat::TypeRegistry::Instance().Register<SnowmanNimblyUIManager>(Config().className);
  else if constexpr (std::is_same_v<Set, CaoChuanJieJianSet>)
    plat::TypeRegistry::Instance().Register<CaoChuanJieJianNimblyUIManager>(Config().className);
  else
    plat::TypeRegistry::Instance().Register<DaYanSanJunNimblyUIManager>(Config().className);
}

template <class Set>
const UIHandlers& DonationWindow<Set>::Handlers() const {
  using W = DonationWindow<Set>;
  // Each event's instantiation has its own static table, built at its first call on top of the
  // base window's handlers.
  static const UIHandlers table = UIHandlers::Of<W>(BaseNimblyUIManager::Handlers())
                                      .NIMBLY_ON(W, OnBulidSonwmanNimblyClick)
                                      .NIMBLY_ON(W, OnShowRewardNimblyClick)
                                      .NIMBLY_ON(W, OnCloseDetailBtnNimblyClick)
                                      .NIMBLY_ON(W, OnRuleBtnNimblyClick)
                                      .NIMBLY_ON(W, OnRankBtnNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

template <class Set>
void DonationWindow<Set>::NimblyInitOther() {
  const auto* lists = this->sceneObject()->template GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  auto obj = [lists](size_t i) { return lists->ObjectAt("objects", i); };
  targetReward.clear();
  for (size_t i = 0; i < 4; ++i) {
    plat::SceneObject* o = obj(i);
    targetReward.emplace_back(o ? o->template GetOrAddComponent<typename Set::Row>() : nullptr);
  }
  singleRewardObj = obj(4);
  BuildSonwmanBtn = obj(5);
  // Only the skeleton layout has a stage object in slot 6, which moves the slots after it by one.
  const bool skeleton = Config().stage == DonationStage::Skeleton;
  if (skeleton)
    if (plat::SceneObject* o = obj(6)) stageAnimation = o->template GetComponent<plat::ui::SkeletonAnimation>();
  donateRewardList.clear();
  // The yield rows sit in slots 7 to 9 with a skeleton and in 6 to 8 without one.
  for (size_t i = 0; i < 3; ++i) {
    plat::SceneObject* o = obj((skeleton ? 7 : 6) + i);
    donateRewardList.emplace_back(o ? o->template GetOrAddComponent<typename Set::YieldRow>() : nullptr);
  }
  // The order is that of the label slots 0 to 3; changing it would put the texts into the wrong
  // labels.
  plat::LiveRef<plat::ui::Label>* labels[] = {&myBuild, &allBuild, &leaveTime, &desLabel};
  for (size_t i = 0; i < std::size(labels); ++i) *labels[i] = lists->template At<plat::ui::Label>("labels", i);
  progress = lists->template At<plat::ui::Sprite>("sprites", 0);
  if (!skeleton) stageTexture = lists->template At<plat::ui::Texture>("textures", 0);
  windowFx = lists->template At<UI3DFX>("effects", 0);
}

template <class Set>
void DonationWindow<Set>::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // Held through a shared pointer so that the callback below can be copied while all copies refer
  // to the same function.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<DonationWindow<Set>> self(this);
  auto cached = [self, done, pars] {
    DonationWindow<Set>* w = self.get();
    if (!w) return;
    // The state record, or an empty one (logged) for a missing or foreign parameter.
    std::shared_ptr<State> state = pars && !pars->empty() ? (*pars)[0].template As<State>() : nullptr;
    if (!state) {
      plat::EngineLog::Error(std::string(Config().window) + ": opened without its state record", w);
      state = std::make_shared<State>();
    }
    // The record is taken over and not copied, so the replies and the countdown change the object
    // that the opener passed in.
    w->info = state;
    w->data.clear();
    // Filled in the order of Config().cached and before LoadValue, because ShowStage picks the
    // skeleton from data by its stage number.
    if (ObjectCache* cache = ObjectCache::instance())
      for (const std::string& name : Config().cached) w->data.push_back(cache->SharedTextAsset(name));
    w->LoadValue();
    // Reported only after the values are drawn, so the opening does not finish on an unfilled
    // window.
    if (*done) (*done)();
    if (UI3DFX* fx = w->windowFx.get()) fx->Play(nullptr);
  };
  // The callback runs once the listed assets are cached; without a cache it runs directly and data
  // stays empty.
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, Config().group, nullptr, cached, Config().cached);
  else
    cached();
}

template <class Set>
void DonationWindow<Set>::NimblyDoEnable() {
  BaseNimblyUIManager::NimblyDoEnable();
  // The camera lives from enable to disable, and the test prevents a second one if enabling is
  // repeated.
  if (!cfwCam) {
    plat::SceneObject* o = plat::SceneObject::Create(kCamera);
    auto* cam = o->AddComponent<plat::Camera>();
    // Clears only the depth, so what was drawn before stays visible beneath this camera's layer.
    cam->clearFlags = plat::Camera::ClearFlags::Depth;
    cam->depth = 6;
    cam->cullingMask = plat::Layers::MaskOf(LayerManager::Before3DUILayer);
    cam->orthographic = true;
    cam->transparencySortMode = plat::Camera::TransparencySortMode::Orthographic;
    cam->nearClipPlane = -400;
    cam->farClipPlane = 200;
    // Half the screen height, so that one unit spans one pixel: a height of 1080 gives 540. The
    // division is on integers, so 1081 gives 540 too.
    cam->orthographicSize = static_cast<float>(plat::Screen::Current().height() / 2);
    cfwCam = o;
  }
  if (AudioManager* a = AudioManager::instance()) a->PlayBg("music_main", true, 2.0f, 1.0f);
}

template <class Set>
void DonationWindow<Set>::NimblyDoDisable() {
  // Destroys the camera made in NimblyDoEnable and clears the reference, so the next enable
  // creates a new one.
  BaseNimblyUIManager::NimblyDoDisable();
  if (plat::SceneObject* cam = cfwCam.get()) plat::Destroy(cam);
  cfwCam = nullptr;
}

template <class Set>
std::string DonationWindow<Set>::NimblyCompleteZero(int n) {
  return LocalUtils::Utils::NimblyCompleteZero(n);
}

template <class Set>
void DonationWindow<Set>::ShowStage(int32_t stage) {
  const DonationConfig& c = Config();
  // Both the skeleton data and the configured pictures are read with this index, so it is kept
  // within the four stages.
  const size_t s = static_cast<size_t>(std::clamp(stage, 0, 3));
  if (c.stage == DonationStage::Skeleton) {
    plat::ui::SkeletonAnimation* anim = stageAnimation.get();
    if (!anim) return;
    // Without loaded data the asset is set to null instead of reading past the vector.
    anim->skeletonDataAsset = s < data.size() ? data[s] : nullptr;
    // The skeleton is rebuilt from the new asset before its animation is set; in the other order
    // the rebuild would discard the animation.
    anim->Initialize(true);
    anim->SetAnimation(0, "loop", true);
    return;
  }
  if (plat::ui::Texture* t = stageTexture.get()) {
    t->SetTextureName(c.stageTextures[s]);
    if (c.stage == DonationStage::TextureWithEffect) t->MakePixelPerfect();
  }
  // The effect belongs to the picture of the stage, so it is moved each time the stage is set.
  if (c.stage == DonationStage::TextureWithEffect)
    if (UI3DFX* fx = windowFx.get()) fx->sceneObject()->SetLocalPosition(c.fxPositions[s]);
}

template <class Set>
void DonationWindow<Set>::LoadValue() {
  if (!info) return;
  const State& st = *info;
  NimblyHttpWrapper* h = Session();
  // LoadValue also runs after each reply, so the running countdown is ended before a new one
  // starts.
  this->StopRoutine(kTimeTask);
  this->StartRoutine(kTimeTask, showLeaveTime());
  // Rebuilt at each load, because a donation changes the counts held in the package. Without a
  // session it stays empty, which disables the donate button.
  matList.clear();
  for (const auto& y : st.singleReward) {
    if (!y || !h) continue;
    auto held = h->NimblyGetPackageItem(y->donateItem);
    if (held && held->count != 0) matList.push_back(held);
  }
  // Off without held donation items (the collider too).
  NimblyButtonHelper::NimblySetButtonEnabledOrange(BuildSonwmanBtn.get(), !matList.empty());
  SetText(desLabel, st.activityDes.value_or(std::string()));
  std::vector<int32_t> ids, needs;
  // A null target adds 0 to both lists, which keeps ids and needs the same length and in step with
  // the rows.
  for (const auto& t : st.rewards) {
    ids.push_back(t ? t->id : 0);
    needs.push_back(t ? t->needCount : 0);
  }
  const DonationProgress p = DonationFill(st.curCount, st.needCount, ids, needs);
  if (plat::ui::Sprite* bar = progress.get()) bar->SetFillAmount(p.fill);
  ShowStage(p.stage);
  // Rows past the targets are hidden.
  plat::LiveRef<DonationWindow<Set>> self(this);
  // Goes over the rows and not the targets, so targets beyond the four rows are not drawn.
  for (size_t i = 0; i < targetReward.size(); ++i) {
    auto* row = targetReward[i].get();
    if (!row) continue;
    const bool has = i < st.rewards.size() && st.rewards[i];
    row->sceneObject()->SetActive(has);
    if (has)
      row->BindValue(st.rewards[i], [self](int32_t id) {
        if (auto* w = self.get()) w->ClickTargetReward(id);
      });
  }
  SetText(myBuild, StringFormatArgs(L("Snowman_BuildOne"), st.myBuildCount));
  SetText(allBuild, StringFormatArgs(L("Snowman_BuildAll"), st.curCount));
  // Publishes the current record to the session after every load, including one made by a reply.
  if (h) Hint(*h) = info;
}

template <class Set>
plat::Routine DonationWindow<Set>::showLeaveTime() {
  dayText = L("day");
  while (true) {
    // An absent time counts as ended.
    const int64_t left = info && info->leaveTime ? *info->leaveTime : 0;
    // An inactive window ends the routine and leaves the label alone; the next LoadValue starts it
    // again.
    if (left <= 0 || !this->sceneObject()->activeInHierarchy()) {
      if (left < 1) SetText(leaveTime, L(Config().timeOver));
      co_return;
    }
    const int64_t now = left - 1000;
    // The remaining milliseconds are kept in the state record itself and lowered once per pass. A
    // later LoadValue goes on from this value unless a reply brought a new one.
    info->leaveTime = now;
    const int64_t secs = now > 0 ? now / 1000 : 0;
    // Worked through for 93785000 ms: one second is taken off, leaving 93784 seconds, which is 1
    // day, 2 hours, 3 minutes and 4 seconds.
    const int64_t days = secs / 86400;
    const std::string clock = StringFormatArgs("{0}:{1}:{2}", NimblyCompleteZero(static_cast<int>((secs / 3600) % 24)),
                                               NimblyCompleteZero(static_cast<int>((secs / 60) % 60)),
                                               NimblyCompleteZero(static_cast<int>(secs % 60)));
    // Below one day the first argument is an empty string, so only the clock is filled into the
    // text.
    SetText(leaveTime, StringFormatArgs(L("Snowman_leaveTime"), days >= 1 ? std::to_string(days) + dayText : std::string(),
                                        clock));
    co_yield plat::WaitSeconds(1);
  }
}

template <class Set>
void DonationWindow<Set>::ShowRewards(const std::vector<std::shared_ptr<NimblyRewardItem>>& rewards) {
  NimblyHttpWrapper* h = Session();
  plat::LiveRef<DonationWindow<Set>> self(this);
  NimblyReceivedItemView::ShowReceivedItemView(
      this->sceneObject(), viewObj.get(), rewards, h ? h->GetAllWuJiangNames() : std::vector<std::string>{},
      [self](plat::SceneObject* view) {
        // The view is kept and handed in again the next time rewards are shown; a null view does
        // not overwrite it.
        if (auto* w = self.get(); w && view) w->viewObj = view;
      },
      false);
}

// Shared end of both replies. Player, package and generals are updated first, because the top bar
// and LoadValue run after them and LoadValue reads the held counts from the package.
template <class Set>
void DonationWindow<Set>::AfterReply(const std::shared_ptr<NimblyPlayerInfo>& player,
                                     const std::vector<std::shared_ptr<WuJiangBase>>& infos,
                                     const std::vector<std::shared_ptr<NimblyPackageItemInfo>>& items) {
  if (NimblyHttpWrapper* h = Session()) {
    // Copied into the existing player record, so that others holding it see the new values.
    if (player && h->playerInfo) h->playerInfo->CopyFrom(player);
    h->NimblyUpdatePackageItems(items);
    h->NimblyUpdateWuJiangs(infos);
  }
  if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->UpdateValue();
  LoadValue();
}

template <class Set>
void DonationWindow<Set>::OnBulidSonwmanNimblyClick(plat::SceneObject*) {
  if (!info) return;
  // The flag reads the other way round from its name: donating and claiming are allowed while it
  // is true and refused while it is false.
  if (!info->timesup) return Toast(L("SnowmanStatus_1"));
  if (matList.empty()) return Toast(L("Snowman_notEnough"));
  // Every held donation item is counted, also past the three listed yields.
  std::string text;
  // One line per held item, with the break put before every line but the first, so the text has no
  // empty line at its end.
  for (size_t i = 0; i < matList.size(); ++i) {
    if (i > 0) text += "\n";
    text += StringFormatArgs(L("SnowmanBulidTips"), NimblyDropHelper::NimblyDropTitle(matList[i]->itemId),
                             matList[i]->count);
  }
  plat::LiveRef<DonationWindow<Set>> self(this);
  // The donation starts only from the confirm button; cancelling has no callback and changes
  // nothing.
  this->NimblyShowAlertView(L("tip"), text, L("cancel"), nullptr, L("sure"),
                            [self] {
                              if (auto* w = self.get()) w->Donate();
                            },
                            false);
}

template <class Set>
void DonationWindow<Set>::Donate() {
  NimblyHttpWrapper* h = Session();
  if (!h || !info) return;
  auto req = std::make_shared<ServerAccept>();
  // The request carries the player id alone and names no item or count. Without a player record
  // the id is empty.
  req->accStr = h->playerInfo ? h->playerInfo->playerId : std::string();
  plat::LiveRef<DonationWindow<Set>> self(this);
  using Resp = typename Set::DonateResp;
  h->NimblyHttpRequest<ServerAccept, Resp>(
      Config().donateCommand, std::move(req),
      [self](std::shared_ptr<Resp> resp) {
        auto* w = self.get();
        // The window may have closed while the request was under way; the reply is then dropped
        // here, the session update in AfterReply included.
        if (!w || !resp || !w->info) return;
        State& st = *w->info;
        // 6.1: status 1 changes nothing; an absent optional field keeps the state's value.
        if (resp->status != 1) {
          // The target list is replaced as a whole, so new statuses reach the rows when AfterReply
          // draws again.
          st.curCount = resp->curCount;
          st.rewards = resp->rewardsItem;
          if (resp->myBuildCount) st.myBuildCount = *resp->myBuildCount;
          if (resp->leaveTime) st.leaveTime = resp->leaveTime;
        }
        // 6.2 to 6.4
        Toast(resp->status == 0 ? L("SnowmanBulid") : L("SnowmanStatus_" + std::to_string(resp->status)));
        if (!resp->rewards.empty()) w->ShowRewards(resp->rewards);
        // Runs for every status, so the window is redrawn even when the state was left as it was.
        w->AfterReply(resp->playerInfo, resp->infos, resp->packageItems);
      },
      nullptr);
}

// Called by a target row with its own id. It works like Donate, but a status of 0 shows no toast,
// because the reward view already tells of the success.
template <class Set>
void DonationWindow<Set>::ClickTargetReward(int32_t id) {
  NimblyHttpWrapper* h = Session();
  if (!h || !info) return;
  if (!info->timesup) return Toast(L("SnowmanStatus_1"));
  auto req = std::make_shared<typename Set::ClaimReq>();
  req->activityID = info->activityID;
  req->id = id;
  plat::LiveRef<DonationWindow<Set>> self(this);
  using Resp = typename Set::ClaimResp;
  h->NimblyHttpRequest<typename Set::ClaimReq, Resp>(
      Config().claimCommand, std::move(req),
      [self, id](std::shared_ptr<Resp> resp) {
        auto* w = self.get();
        if (!w || !resp || !w->info) return;
        State& st = *w->info;
        // 3.1, 3.2
        if (resp->status != 0) Toast(L("SnowmanStatus_" + std::to_string(resp->status)));
        // The same rule as for a donation: status 1 keeps the state, and other statuses take the
        // counts and the new target list over.
        if (resp->status != 1) {
          st.curCount = resp->curCount;
          st.rewards = resp->rewards;
          if (resp->myBuildCount) st.myBuildCount = *resp->myBuildCount;
          if (resp->leaveTime) st.leaveTime = resp->leaveTime;
        }
        // 3.3: the claimed target's rewards; a list without it shows nothing (logged).
        if (!resp->rewards.empty()) {
          // The reply holds the list of all targets, so the clicked one is looked up by its id;
          // null entries are passed over.
          auto it = std::find_if(resp->rewards.begin(), resp->rewards.end(),
                                 [id](const auto& t) { return t && t->id == id; });
          if (it != resp->rewards.end())
            w->ShowRewards((*it)->rewardItems);
          else
            plat::EngineLog::Warning(std::string(Config().window) + ": the claim reply lacks target " + std::to_string(id), w);
        }
        w->AfterReply(resp->playerInfo, resp->infos, resp->packageItems);
      },
      nullptr);
}

// The yield rows are bound here and not in LoadValue, so they show the state as it is when the
// panel opens.
template <class Set>
void DonationWindow<Set>::OnShowRewardNimblyClick(plat::SceneObject*) {
  SetShown(singleRewardObj.get(), true);
  for (size_t i = 0; i < donateRewardList.size(); ++i) {
    auto* row = donateRewardList[i].get();
    if (!row) continue;
    // A missing state hides all rows and does not stop the panel from opening.
    const bool has = info && i < info->singleReward.size() && info->singleReward[i];
    row->sceneObject()->SetActive(has);
    if (has) row->NimblyBindValue(info->singleReward[i]);
  }
}

template <class Set>
void DonationWindow<Set>::OnCloseDetailBtnNimblyClick(plat::SceneObject*) {
  SetShown(singleRewardObj.get(), false);
}

template <class Set>
void DonationWindow<Set>::OnRuleBtnNimblyClick(plat::SceneObject*) {
  plat::LiveRef<DonationWindow<Set>> self(this);
  // An earlier rule view is passed in through ruleObj, and the callback stores the one now in use.
  NimblyRuleView::ShowRuleView(this->sceneObject(), ruleObj.get(), Config().ruleType, [self](plat::SceneObject* view) {
    if (auto* w = self.get(); w && view) w->ruleObj = view;
  });
}

template <class Set>
void DonationWindow<Set>::OnRankBtnNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = Session();
  if (!h) return;
  plat::LiveRef<DonationWindow<Set>> self(this);
  h->NimblyLoadLadder(
      Config().rankType, 10,
      [self](const std::shared_ptr<NimblyRankResp>& ladder) {
        auto* w = self.get();
        if (!w || !ladder) return;
        // A static empty list gives the conditional below a lasting object on both sides, so no
        // temporary vector is made when there is no state.
        static const std::vector<std::shared_ptr<NimblyRewardRecord>> kNone;
        w->NimblyShowWindow(w->sceneObject(), kDonateRank,
                            donaterankNimblyUIManager::DonateRankPars(w->info ? w->info->rankRewards : kNone, *ladder),
                            true, nullptr);
      },
      nullptr);
}

template <class Set>
void DonationWindow<Set>::OnCloseBtnNimblyClick(plat::SceneObject* sender) {
  this->NimblyReturnBack(sender, nullptr);
}

// The member definitions are in this source file, so each event has to be instantiated here, after
// its Config and Hint specialisations. A further event needs those two, a line here, a branch in
// RegisterWindowType, whose last else takes any other Set, and a call below.
template class DonationWindow<SnowmanSet>;
template class DonationWindow<CaoChuanJieJianSet>;
template class DonationWindow<DaYanSanJunSet>;

// Has to run before one of these windows is built by its class name, since this enters the names
// in the type registry.
void RegisterDonationEvents() {
  DonationWindow<SnowmanSet>::RegisterWindowType();
  DonationWindow<CaoChuanJieJianSet>::RegisterWindowType();
  DonationWindow<DaYanSanJunSet>::RegisterWindowType();
}
