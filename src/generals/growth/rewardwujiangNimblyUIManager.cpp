/*
 * Shows a daily offer of one general's souls and lets the player claim today's portion. The offer
 * record, myResp, drives the window: NimblyDoInitShow fetches it, caches the scene for the local
 * hour and draws, and NimblyDoShow3D takes the general's name from the same record to load the
 * model, so the fetch has to come first. LoadWuJiangDetail turns the record and the general's
 * "actor" row into texts, sprites and the button state. A successful claim starts ShowResult,
 * which plays the reward in timed steps; a background click puts the result away and draws the
 * detail again.
 */
#include "generals/growth/rewardwujiangNimblyUIManager.h"

#include <algorithm>
#include <utility>

#include "battle/BattleCamera.h"
#include "core/AudioManager.h"
#include "core/Format.h"
#include "core/NimblyMainSceneLoader.h"
#include "core/SysDelegate.h"
#include "core/Utility.h"
#include "generals/DetailSteps.h"
#include "generals/growth/FeaturedGeneralStage.h"
#include "generals/growth/NimblySummonSkillProp.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Draws.h"
#include "records/LightmapInfo.h"
#include "resources/NimblyAssetHelper.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyRuleView.h"
#include "ui/NimblyStarHelper.h"
#include "ui/NimblyUI3DHelper.h"
#include "ui/UI3DFX.h"
#include "ui/WidgetSteps.h"

namespace {

using W = rewardwujiangNimblyUIManager;
using generals_detail::L;
using generals_detail::SetScale;
using widget_steps::SetShown;
using widget_steps::SetText;

constexpr const char* kActor = "actor";

// A missing cell reads as an empty string, so callers need to test for empty only.
std::string ActorCell(const std::string& general, const char* column) {
  return ResTableFullNameWrapper::GetItem(kActor, general, column).value_or(std::string());
}

float FrameSeconds() { return plat::Engine::Exists() ? plat::Engine::Current().clock().deltaTime() : 0.0f; }

}  // namespace

void rewardwujiangNimblyUIManager::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>(kClassName); }

const UIHandlers& rewardwujiangNimblyUIManager::Handlers() const {
  // Built once, at the first call, on top of the base window's handlers; a new button needs its
  // handler added to this chain.
  static const UIHandlers table = UIHandlers::Of<W>(BaseNimblyUIManager::Handlers())
                                      .NIMBLY_ON(W, OnRewardBtnNimblyClick)
                                      .NIMBLY_ON(W, OnBackgroundNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

std::string rewardwujiangNimblyUIManager::NimblyWuJiangName() const {
  // The cut is by length, five characters, without a look at the prefix: "soul_wujiang_x" gives
  // "wujiang_x". No offer, or a name of five characters or fewer, gives an empty name, which
  // NimblyDoShow3D takes as "no model".
  const std::string soul = myResp ? myResp->soulName : std::string();
  return soul.size() > 5 ? soul.substr(5) : std::string();
}

int32_t rewardwujiangNimblyUIManager::LocalHour() { return Client::Library::LocalClock::Now().hour; }

std::string rewardwujiangNimblyUIManager::SceneName(int32_t hour) {
  // Both ends count as day: hours 7 and 18 give the day scene, 6 and 19 the night scene.
  return hour >= 7 && hour <= 18 ? kDayScene : kNightScene;
}

LightmapTime rewardwujiangNimblyUIManager::LightTime(int32_t hour) {
  // The exact complement of the test in SceneName. Change the two together, or a scene would be
  // paired with the lightmap of the other time of day.
  return hour <= 6 || hour >= 19 ? LightmapTime::Night : LightmapTime::Day;
}

// ---- window steps ----

void rewardwujiangNimblyUIManager::NimblyInitOther() {
  resetTopWindow = true;
  const auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  nameLabel = lists->At<plat::ui::Label>("labels", 0);
  tip = lists->At<plat::ui::Label>("labels", 1);
  count = lists->At<plat::ui::Label>("labels", 2);
  auto obj = [lists](size_t i) { return plat::LiveRef<plat::SceneObject>(lists->ObjectAt("objects", i)); };
  // Emptied first, so that a second run does not append the same widgets again.
  stars.clear();
  // A star keeps its slot even when its object is missing, because the slot number is compared
  // with the star count.
  for (size_t i = 0; i < kStars; ++i) stars.push_back(obj(i));
  skills.clear();
  // Missing cells are skipped here, and a cell's place in this vector is the digit that ends its
  // skill's name in LoadWuJiangDetail.
  for (size_t i = 5; i <= 7; ++i)
    if (plat::SceneObject* o = obj(i).get()) skills.emplace_back(o->GetOrAddComponent<NimblySummonSkillProp>());
  goDetail = obj(8);
  result = obj(9);
  goContinue = obj(10);
  goContinueHint = obj(11);
  stretch = obj(12);
  // The order of this array is the order of the "sprites" list: entry 0 goes to talent, entry 4 to
  // resultFrame.
  plat::LiveRef<plat::ui::Sprite>* sprites[] = {&talent, &posSprite, &country, &resultIcon, &resultFrame};
  for (size_t i = 0; i < std::size(sprites); ++i) *sprites[i] = lists->At<plat::ui::Sprite>("sprites", i);
  rewardBtn = lists->ObjectAt("buttons", 0);
  uiFx = lists->At<UI3DFX>("effects", 0);
}

void rewardwujiangNimblyUIManager::NimblyDoActive() {
  if (BattleCamera* cam = BattleCamera::instance()) cam->Close();
}

void rewardwujiangNimblyUIManager::NimblyDeActive() {
  if (plat::SceneObject* cam = cfwCam.get()) plat::Destroy(cam);
  // Cleared so that the next NimblyDoEnable makes a new camera.
  cfwCam = nullptr;
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->RecycleAll();
}

void rewardwujiangNimblyUIManager::NimblyDoEnable() {
  BaseNimblyUIManager::NimblyDoEnable();
  // A camera that is still there is kept; enabling the window twice must not stack a second one.
  if (!cfwCam) cfwCam = growth::FeaturedGeneralStage::CreateCamera(growth::FeaturedMember::RewardWuJiang);
  if (AudioManager* a = AudioManager::instance()) a->PlayBg("music_main", true, 2.0f, 1.0f);
}

void rewardwujiangNimblyUIManager::NimblyDoShow3D() {
  if (NimblyMainSceneLoader* m = NimblyMainSceneLoader::instance()) m->ShowScene(false);
  const int32_t hour = LocalHour();
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->ShowScene(SceneName(hour), {0, 0, 0}, {0, 0, 0}, LightTime(hour));
  const std::string general = NimblyWuJiangName();
  // Without a usable offer the scene stands empty and no model is asked for.
  if (general.empty()) return;
  // The model may arrive after the window has gone, so the callback holds a LiveRef and tests it
  // instead of keeping this.
  plat::LiveRef<W> self(this);
  growth::FeaturedGeneralStage::NimblyLoad3DWuJiang(this, growth::FeaturedMember::RewardWuJiang, general,
                                                    [self](plat::SceneObject* model) {
                                                      if (W* w = self.get()) w->obj = model;
                                                    });
}

void rewardwujiangNimblyUIManager::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // Null without the HTTP wrapper. The drawing code tests myResp before each use for that reason.
  myResp = h ? h->NimblyGetRewardWuJiangInit() : nullptr;
  // The scene of the hour with its lightmap.
  const int32_t hour = LocalHour();
  const std::string scene = SceneName(hour);
  std::vector<std::string> assets;
  NimblyAssetHelper::NimblyAddScene(assets, scene, LightTime(hour));
  // Copies of the lambda below share this one callback through the pointer.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<W> self(this);
  auto cached = [self, scene, done] {
    if (W* w = self.get()) {
      // The widgets of a claim start hidden; they appear in the course of a successful claim.
      for (auto* o : {w->result.get(), w->goContinue.get(), w->goContinueHint.get(), w->stretch.get()}) SetShown(o, false);
      if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->Load3DSence(scene);
      w->NimblyLoadValue();
    }
    // Stands outside the window test, so the opener hears of the end even when the window has gone
    // meanwhile.
    if (*done) (*done)();
  };
  if (ObjectCache* cache = ObjectCache::instance()) cache->CacheAssets(false, kGroup, nullptr, cached, assets);
  else cached();
}

void rewardwujiangNimblyUIManager::NimblyAfterReloadValue() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // Fetches the record again before drawing; the scene and the model are left as they are.
  myResp = h ? h->NimblyGetRewardWuJiangInit() : nullptr;
  NimblyLoadValue();
}

// ---- drawing ----

void rewardwujiangNimblyUIManager::NimblyLoadValue() {
  SetShown(goDetail.get(), true);
  LoadWuJiangDetail();
}

void rewardwujiangNimblyUIManager::LoadWuJiangDetail() {
  const std::string general = NimblyWuJiangName();
  SetText(nameLabel, ActorCell(general, "title"));
  const std::string rule =
      ResTableFullNameWrapper::GetItem(NimblyRuleTbl::Rule_table, std::string(kRuleRow), NimblyRuleTbl::Rule_content)
          .value_or(std::string());
  // Read back from the label, so the rule text names the general just as the label shows it. The
  // label therefore has to be set before this.
  const std::string name = nameLabel ? nameLabel->text() : std::string();
  // The argument order is a contract with the placeholders in the rule text: validity, total days,
  // name, daily count, then the "desp" cell. Without an offer the text is blank.
  SetText(tip, myResp ? StringFormatArgs(rule, myResp->validity, myResp->totalDay, name, myResp->dailyCount,
                                         ActorCell(general, "desp"))
                      : std::string());
  SetShown(talent ? talent->sceneObject() : nullptr, false);
  if (plat::ui::Sprite* s = posSprite.get()) {
    const std::string pos = ActorCell(general, "posType");
    // An empty cell counts like "0" and gives "ui_com_qian1"; any other value gives "ui_com_hou1".
    s->SetSpriteName(!pos.empty() && pos != "0" ? "ui_com_hou1" : "ui_com_qian1");
  }
  const int32_t starCount = ResTableFullNameWrapper::GetIntItem(kActor, general, "initialstar");
  // With a star count of 3, slots 0, 1 and 2 are shown and the others hidden.
  for (size_t i = 0; i < stars.size(); ++i) SetShown(stars[i].get(), static_cast<int32_t>(i) < starCount);
  if (plat::ui::Sprite* s = country.get()) {
    static const char* const kCountries[] = {"ui_com_wei1", "ui_com_shu1", "ui_com_wu1", "ui_com_qun1"};
    const std::string c = ActorCell(general, "country");
    // Accepts a single digit from 0 to 3, so the index stays inside the array: "2" picks
    // "ui_com_wu1". Anything else leaves the sprite's name as it was.
    if (c.size() == 1 && c[0] >= '0' && c[0] <= '3') s->SetSpriteName(kCountries[c[0] - '0']);
    s->MakePixelPerfect();
  }
  // Drops the eight characters of "wujiang_": "wujiang_x" becomes "x", and the cells then bind
  // "x0", "x1" and "x2".
  const std::string base = general.size() > 8 ? general.substr(8) : std::string();
  for (size_t i = 0; i < skills.size(); ++i)
    if (NimblySummonSkillProp* p = skills[i].get()) p->NimblyBindValue(base + std::to_string(i), kSkillLogo, kSkillStartHeight);
  // A missing offer counts as not claimable, which also gives the button the received text.
  const bool canReceive = myResp && myResp->rewardWuJiangStatus == TODAY_CANRECEIVE;
  NimblyButtonHelper::NimblySetButtonEnabledOrange(rewardBtn.get(), canReceive);
  if (plat::SceneObject* b = rewardBtn.get())
    if (auto* l = b->GetComponentInChildren<plat::ui::Label>(true)) l->SetText(L(canReceive ? "monthCard_lingqu" : "MailAttach_Rewarded"));
}

// ---- the claim ----

void rewardwujiangNimblyUIManager::OnRewardBtnNimblyClick(plat::SceneObject*) {
  // A received or finished offer has nothing to claim (the button only looks disabled).
  if (!myResp || myResp->rewardWuJiangStatus != TODAY_CANRECEIVE) return;
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  plat::LiveRef<W> self(this);
  h->NimblyRewardWuJiang(
      [self](bool success) {
        // The reply may come after the window has closed; a failed claim leaves the window
        // unchanged.
        W* w = self.get();
        if (!w || !success) return;
        // Shown for as long as the animation runs; the last step of ShowResult hides it again.
        SetShown(w->stretch.get(), true);
        w->StartRoutine(w->ShowResult());
      },
      nullptr);
}

plat::Routine rewardwujiangNimblyUIManager::ShowResult() {
  // Runs over several frames: a pause of 0.2 s, the filling and growing of the result group, then
  // the effect and the hint to continue.
  SetShown(goContinue.get(), true);
  co_yield plat::WaitSeconds(kPopFor);
  SetShown(result.get(), true);
  NimblyAtlasHelper::NimblyBindDropSprite(resultIcon.get(), NimblyWuJiangName(), true);
  NimblyStarHelper::NimblyBindHeadFrame(resultFrame.get(), 0, true);
  SetText(count, "x" + std::to_string(myResp ? myResp->dailyCount : 0));
  // Starts almost at nothing, so the group does not flash at full size before the first growing
  // frame.
  SetScale(result.get(), 0.0001f);
  float t = 0;
  while (t < kPopFor) {
    co_yield plat::NextFrame();
    t += FrameSeconds();
    // The scale follows t / 0.3 while the loop lasts 0.2 s: at t = 0.15 it is 0.5. The cap at 1
    // covers a long last frame, and full size is set after the loop.
    SetScale(result.get(), std::min(1.0f, t / kPopGrow));
  }
  SetScale(result.get(), 1.0f);
  if (UI3DFX* fx = uiFx.get())
    if (!fx->IsPlaying()) fx->Play(nullptr);
  SetShown(goContinueHint.get(), true);
  SetShown(stretch.get(), false);
}

void rewardwujiangNimblyUIManager::OnBackgroundNimblyClick(plat::SceneObject*) {
  for (auto* o : {result.get(), goContinue.get(), goContinueHint.get()}) SetShown(o, false);
  // Draws from myResp again, so the button follows the status the record has by now.
  NimblyLoadValue();
}

void rewardwujiangNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) { NimblyReturnBack(sender, nullptr); }
