/*
 * Runs the idle window: it asks the server for the squad, ranking and boss, stages the boss in a
 * 3D scene with its own camera, and sends level-ups and challenges. Opening sends the configured
 * squad, caches assets, loads the scene and fills the lists before it reports itself finished.
 * Level-up and debug replies meet in OnPlayerData, which refreshes the squad and labels through
 * Fuzhi2. bossName, set there, is what the 3D model and the challenge use later, and lightMaps,
 * gathered during opening, is what ShowSceneBehind binds. Callbacks hold live references, since
 * the window may be gone when they run.
 */
#include "meta/idle/guajiNimblyUIManager.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "battle/windows/NimblyBattleLoading.h"
#include "core/AudioManager.h"
#include "core/ConfigValue.h"
#include "core/LightmapWrapper.h"
#include "meta/idle/detail/IdleSteps.h"
#include "modes/timed/TimedSteps.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/media/Camera.h"
#include "platform/widgets/WidgetLists.h"
#include "records/BattleStarts.h"
#include "records/LightmapInfo.h"
#include "records/SessionCore.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableFullNameWrapper.h"
#include "resources/ResourceManager.h"
#include "ui/NimblyUI3DHelper.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetText;

namespace {

const ResourceManager::ConfigDict* Config() {
  ResourceManager* rm = ResourceManager::instance();
  return rm ? &rm->LoadConfig() : nullptr;
}

// A key's value as text, the empty text by default (also for a value of another type).
std::string ConfigText(const ResourceManager::ConfigDict* config, const char* key) {
  return LoadConfigValue<std::string>(config, key, std::string()).value_or(std::string());
}

// A number of the configuration, or def (logged once for the key) when it is not one.
float ConfigNumber(const ResourceManager::ConfigDict* config, const char* key, float def) {
  const std::string text = ConfigText(config, key);
  if (auto v = ParseConfigNumber(text)) return *v;
  plat::EngineLog::Error(std::string("idle: configuration value \"") + key + "\" is not a number: " + text);
  return def;
}

// An "x,y,z" vector of the configuration, or def (logged once for the key) when it is not one.
plat::Vec3 ConfigVector(const ResourceManager::ConfigDict* config, const char* key, plat::Vec3 def) {
  const std::string text = ConfigText(config, key);
  if (auto v = ParseConfigVector(text)) return *v;
  plat::EngineLog::Error(std::string("idle: configuration value \"") + key + "\" is not an x,y,z vector: " + text);
  return def;
}

std::string ActorTitle(const std::string& name) {
  return ResTableFullNameWrapper::GetItem("actor", name, "title").value_or(std::string());
}

// Runs then once the window's group has its assets (nothing new to load).
void WhenGroupReady(std::vector<std::string> assets, std::function<void()> then) {
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, guajiNimblyUIManager::kGroup, nullptr, std::move(then), std::move(assets));
  else
    then();
}

void AddOnce(std::vector<std::string>& list, const std::string& name) {
  if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

// Leaves out null rows and keeps the order of the rest; the records themselves are shared with the
// reply, not copied.
template <class T>
std::vector<std::shared_ptr<T>> Present(const std::vector<std::shared_ptr<T>>& rows) {
  std::vector<std::shared_ptr<T>> out;
  for (const auto& r : rows)
    if (r) out.push_back(r);
  return out;
}

}  // namespace

void guajiNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<guajiNimblyUIManager>("guajiNimblyUIManager");
}

const UIHandlers& guajiNimblyUIManager::Handlers() const {
  using W = guajiNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OntiaozhanBtnNimblyClick)
                                      .NIMBLY_ON(W, OngmBtnNimblyClick);
  return table;
}

std::string guajiNimblyUIManager::SceneName() const { return ConfigText(Config(), kSceneKey); }

// ---- life cycle ----

void guajiNimblyUIManager::NimblyInitOther() {
  plat::SceneObject* o = sceneObject();
  if (plat::SceneObject* r = plat::ui::ObjectAt(o, "objects", 0)) RankList = r->GetOrAddComponent<GuajiRankItemScrollList>();
  if (plat::SceneObject* g = plat::ui::ObjectAt(o, "objects", 1)) AddwujiangList = g->GetOrAddComponent<AddWujiangList>();
  gmBtn = plat::ui::ObjectAt(o, "objects", 2);
  Yinbishu = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  Guanqiashu = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  BossNameLabel = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  plat::LiveRef<guajiNimblyUIManager> self(this);
  if (AddWujiangList* list = AddwujiangList.get())
    list->onIconEvent = [self](std::shared_ptr<LevelData> val, int32_t zhi) {
      if (guajiNimblyUIManager* w = self.get()) w->onIconEvent(val, zhi);
    };
#if !NIMBLY_DEV_TOOLS
  if (plat::SceneObject* b = gmBtn.get()) b->SetActive(false);
#endif
  hideTopWindow = true;
}

// Each branch ends in `done`, with or without a reply or a live window, so the opening is reported
// finished even when the window stays empty.
void guajiNimblyUIManager::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  const ResourceManager::ConfigDict* config = Config();
  auto req = std::make_shared<GuajiPlayerInfo>();
  for (const char* key : kSquadKeys) req->wujiang.push_back(ConfigText(config, key));
  req->BossName = ConfigText(config, kBossKey);
  // Read once and captured, so the light maps, the cached asset and the loaded scene belong to the
  // same scene.
  const std::string scene = ConfigText(config, kSceneKey);
  plat::LiveRef<guajiNimblyUIManager> self(this);
  const bool sent = idle_detail::Send<GuajiPlayerInfo, GuajiResp>(
      idle_detail::kEnterCommand, req, [self, done, scene](std::shared_ptr<GuajiResp> reply) {
        guajiNimblyUIManager* w = self.get();
        if (!w || !reply) return (*done)();
        std::vector<std::string> assets;
        // The row prefabs must be cached before UpdateList builds rows from them; AddOnce keeps a
        // name from being listed twice.
        for (const char* a : {"ui_win_rule", "ui_item_xianren", GuajiRankItemScrollList::kRowAsset,
                              AddWujiangList::kRowAsset})
          AddOnce(assets, a);
        AddOnce(assets, ResTableFullNameWrapper::GetSceneFullName(scene));
        std::vector<std::string> maps;
        if (NimblyUI3DHelper* helper = NimblyUI3DHelper::instance()) helper->checkLightMapNames(scene, maps);
        // Cleared first so that a second opening doesn't add to the light maps of the first. The
        // names go both into the assets to cache and into the member.
        w->lightMaps.clear();
        for (const auto& m : maps) {
          AddOnce(assets, m);
          AddOnce(w->lightMaps, m);
        }
        WhenGroupReady(std::move(assets), [self, done, reply, scene] {
          guajiNimblyUIManager* me = self.get();
          // The window may have closed while the assets loaded, so it is looked up again; the
          // captured reply keeps its records alive until then.
          if (!me) return (*done)();
          if (NimblyUI3DHelper* helper = NimblyUI3DHelper::instance()) helper->Load3DSence(scene);
          if (GuajiRankItemScrollList* l = me->RankList.get()) l->UpdateList(Present(reply->ranks), 0, false);
          me->Fuzhi(*reply);
          (*done)();
        });
      },
      // The request path has shown the error; the window opens with its labels and lists empty.
      [done] { (*done)(); });
  // Send returned false, so neither callback will run and the opening must be finished here.
  if (!sent) (*done)();
}

void guajiNimblyUIManager::Fuzhi(const GuajiResp& reply) {
  // A reply without player data is shown as default data, so the list and labels are overwritten
  // and bossName is replaced as well.
  static const PlayerData kNone;
  Fuzhi2(reply.playerData ? *reply.playerData : kNone);
}

void guajiNimblyUIManager::Fuzhi2(const PlayerData& data) {
  if (AddWujiangList* l = AddwujiangList.get()) l->UpdateList(Present(data.guanQiaWuJiangList), 0, false);
  bossName = data.bossName;
  // Must stay plain digits: ShownSilver parses this label's text back into the number that
  // level-ups are checked against.
  SetText(Yinbishu, std::to_string(data.sliver));
  SetText(Guanqiashu, "第" + std::to_string(data.guaQia) + "关");
  SetText(BossNameLabel, ActorTitle(bossName));
}

void guajiNimblyUIManager::ShowSceneBehind() {
  // The main scene is hidden before this one is shown. NimblyDoEnable and NimblyDoShow3D both come
  // here, so the steps must bear being repeated.
  timed_detail::ShowMainScene(false);
  if (NimblyUI3DHelper* helper = NimblyUI3DHelper::instance())
    helper->ShowScene(SceneName(), plat::Vec3{}, plat::Vec3{}, LightmapTime::None);
  LightmapWrapper::Bind(lightMaps);
}

void guajiNimblyUIManager::NimblyDoEnable() {
  UIManager::NimblyDoEnable();
  ShowSceneBehind();
  // NimblyDeActive destroys the camera, so one is made again on the next enabling; a second
  // enabling without that keeps the existing one.
  if (!cam.get()) InitCamera();
  if (AudioManager* a = AudioManager::instance()) a->PlayBg(kMainMusic, true, 2.0f, 1.0f);
}

void guajiNimblyUIManager::InitCamera() {
  const ResourceManager::ConfigDict* config = Config();
  const plat::Camera defaults;
  const plat::Vec3 pos = ConfigVector(config, "guajiposition", plat::Vec3{});
  const plat::Vec3 euler = ConfigVector(config, "guajirotation", plat::Vec3{});
  const float fov = ConfigNumber(config, "guajifieldOfView", defaults.fieldOfView);
  const float far = ConfigNumber(config, "guajifarClipPlane", defaults.farClipPlane);
  cam = timed_detail::MakeModeCamera(kCameraName, 2, fov, far, pos, plat::Quat::Euler(euler));
}

void guajiNimblyUIManager::NimblyDoShow3D() {
  const ResourceManager::ConfigDict* config = Config();
  const plat::Vec3 pos = ConfigVector(config, "guajiwuJPos", plat::Vec3{});
  const plat::Vec3 rotate = ConfigVector(config, "guajiwuJRotate", plat::Vec3{});
  // The fallback is 1 on each axis, as a scale of 0 would shrink the model to nothing.
  const plat::Vec3 scale = ConfigVector(config, "guajiwuJScale", plat::Vec3{1, 1, 1});
  ShowSceneBehind();
  NimblyUI3DHelper* helper = NimblyUI3DHelper::instance();
  if (!helper || bossName.empty()) return;
  const std::string weapon = ResTableFullNameWrapper::GetItem("startAni", bossName, "weapon").value_or(std::string());
  // Copied because a level-up reply can change bossName while the model loads, and the effects
  // must match the model that was asked for.
  const std::string boss = bossName;
  plat::LiveRef<guajiNimblyUIManager> self(this);
  helper->Load3DAniModel(boss, 0, weapon, std::string(), kBossAction, pos, rotate, scale,
                         [self, boss](plat::SceneObject* model) {
                           if (guajiNimblyUIManager* w = self.get()) w->bossModel = model;
                           NimblyUI3DHelper* h = NimblyUI3DHelper::instance();
                           if (model && h) h->LoadWuJiangFx(model, boss, kBossStar, kGroup, nullptr);
                         },
                         false);
}

void guajiNimblyUIManager::NimblyDeActive() {
  if (plat::SceneObject* c = cam.get()) plat::Destroy(c);
  cam = nullptr;
  if (NimblyUI3DHelper* helper = NimblyUI3DHelper::instance()) helper->RecycleAll();
}

// ---- the level-up ----

int32_t guajiNimblyUIManager::ShownSilver() const {
  const plat::ui::Label* l = Yinbishu.get();
  if (!l) return 0;
  const std::string& t = l->text();
  int32_t v = 0;
  // The whole text must be a number that fits 32 bits: "1200" gives 1200, while "1200x", an empty
  // label or a larger figure gives 0, which refuses each positive price.
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  return ec == std::errc() && end == t.data() + t.size() ? v : 0;
}

// A price equal to the silver shown passes: with 500 shown, 500 is sent and 501 only brings the
// toast.
void guajiNimblyUIManager::onIconEvent(const std::shared_ptr<LevelData>& val, int32_t zhi) {
  if (!val) return;
  // The last figure shown decides here; the server decides again.
  if (ShownSilver() < zhi) return timed_detail::Toast(kNoSilver);
  plat::LiveRef<guajiNimblyUIManager> self(this);
  // Sends a copy, since the row refills the same LevelData on the next press while this request
  // may still be waiting.
  idle_detail::Send<LevelData, PlayerData>(idle_detail::kLevelUpCommand, std::make_shared<LevelData>(*val),
                                           [self](std::shared_ptr<PlayerData> reply) {
                                             if (guajiNimblyUIManager* w = self.get()) w->OnPlayerData(std::move(reply));
                                           });
}

void guajiNimblyUIManager::OnPlayerData(std::shared_ptr<PlayerData> data) {
  if (!data) return;
  plat::LiveRef<guajiNimblyUIManager> self(this);
  // No new assets are named, but the refresh still goes through the cache when there is one. The
  // scene is loaded before the figures are replaced; the ranking stays as it was.
  WhenGroupReady({}, [self, data] {
    guajiNimblyUIManager* w = self.get();
    if (!w) return;
    if (NimblyUI3DHelper* helper = NimblyUI3DHelper::instance()) helper->Load3DSence(w->SceneName());
    w->Fuzhi2(*data);
  });
}

// ---- the challenge ----

void guajiNimblyUIManager::OntiaozhanBtnNimblyClick(plat::SceneObject*) {
  plat::LiveRef<guajiNimblyUIManager> self(this);
  // The launch is handed to the loading screen as a callback; without a loading screen it runs at
  // once.
  auto start = [self] {
    guajiNimblyUIManager* w = self.get();
    if (!w) {
      // The loading screen was shown for this launch, so it is hidden again when there is no
      // window left to leave from.
      if (NimblyBattleLoading* l = NimblyBattleLoading::instance()) l->NimblyHide();
      return;
    }
    auto req = std::make_shared<TiaozhanGuajiData>();
    NimblyHttpWrapper* h = timed_detail::Holder();
    // Without a session or player record the request keeps its default playerId and the change
    // still goes ahead.
    if (h && h->NimblyPlayerInfo()) req->playerId = h->NimblyPlayerInfo()->playerId;
    w->NimblyTransTo(w->sceneObject(), kLauncherWindow,
                     plat::ValueArray{plat::Value(req), plat::Value(true), plat::Value(w->bossName)}, true, nullptr);
  };
  if (NimblyBattleLoading* loading = NimblyBattleLoading::instance())
    loading->NimblyResetShow(std::move(start));
  else
    start();
}

// ---- the developer data ----

void guajiNimblyUIManager::OngmBtnNimblyClick(plat::SceneObject*) {
#if NIMBLY_DEV_TOOLS
  // Asks for a squad of the same general twice with a fixed debug boss; the reply takes the same
  // way as a level-up's.
  auto req = std::make_shared<GuajiPlayerInfo>();
  req->wujiang = {kDebugGeneral, kDebugGeneral};
  req->BossName = kDebugBoss;
  plat::LiveRef<guajiNimblyUIManager> self(this);
  idle_detail::Send<GuajiPlayerInfo, PlayerData>(idle_detail::kDebugCommand, req,
                                                 [self](std::shared_ptr<PlayerData> reply) {
                                                   if (guajiNimblyUIManager* w = self.get()) w->OnPlayerData(std::move(reply));
                                                 });
#endif
}
