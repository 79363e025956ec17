/*
 * Directs a battle: it starts levels, keeps the unit lists of both camps and forwards camera
 * calls. A networked or local start drops the old scene, runs a timed loading bar, and only then
 * gets its level. The ways to start meet in LevelResponse, which swaps in a scripted level where
 * needed and hands over to DoLevelResponse. Units come from a pool keyed by name and camp or are
 * made anew, and Cache puts them back. Delayed steps hold live references to the director, so they
 * do nothing once it is gone.
 */
#include "battle/LevelBehaviour.h"

#include <algorithm>

#include "battle/BattleCamera.h"
#include "battle/DefinitionPatch.h"
#include "core/BoxedAction.h"
#include "core/Format.h"
#include "core/GlobalDelegate.h"
#include "core/InitBehaviour.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/SceneUtils.h"
#include "core/SysDelegate.h"
#include "net/HttpBehaviour.h"
#include "platform/crypto/Base64.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/proto/Record.h"
#include "records/LevelInfo.h"
#include "resources/MyPBFileHelper.h"
#include "resources/ResTableContainer.h"
#include "resources/ResTableFullNameWrapper.h"

namespace {

bool Contains(const LevelBehaviour::SoldierList& list, const Soldier* unit) {
  return std::any_of(list.begin(), list.end(), [unit](const plat::LiveRef<Soldier>& s) { return s.get() == unit; });
}

}  // namespace

// One set shared by all directors and built on first use. A seam that is set can take over a step
// completely, as in LoadLevelFromPB.
LevelBehaviour::Seams& LevelBehaviour::seams() {
  static Seams s;
  return s;
}

LevelBehaviour::Observers& LevelBehaviour::observers() {
  static Observers o;
  return o;
}

void LevelBehaviour::RegisterComponent() { plat::TypeRegistry::Instance().Register<LevelBehaviour>(kClassName); }

void LevelBehaviour::AfterAwake() {
  wisePlayer.reserve(4);
  wiseEnemy.reserve(4);
  crowdPlayer.reserve(8);
  crowdEnemy.reserve(8);
  playerMainSkilling.reserve(8);
  enemyMainSkilling.reserve(8);
  wujiangCache = WarriorCache::Build();
  RegisterMsgCenter();
}

// ---- Highlight ----

void LevelBehaviour::Highlight::Enable(Soldier* soldier, Type type) {
  if (!Soldier::Alive(soldier)) return;
  // Only a Release is counted and needs its own DisableOne. A hit is listed without being counted,
  // so it stays lit until the last counted release ends or Clear is called.
  if (type == Type::Release) {
    DoHighlight(soldier, releaseFactor, otherFactor);
    // Raised after DoHighlight, which changes the scene only while the count is still 0.
    ++cnt;
  } else {
    DoHighlight(soldier, hitFactor, otherFactor);
  }
}

void LevelBehaviour::Highlight::DoHighlight(Soldier* soldier, float factor, float other) {
  if (cnt == 0)
    if (InitBehaviour* scene = InitBehaviour::instance()) {
      scene->Highlight(true);
      scene->Intensity(other);
    }
  // The unit's value is relative to the scene's: factor 1.5 with other 0.5 gives 3, and 3 times
  // 0.5 is 1.5 again. other must not be 0.
  soldier->SetLocalIntensity(factor / other);
  highlighted.emplace_back(soldier);
}

void LevelBehaviour::Highlight::DisableOne() {
  // A surplus call is ignored, so the count cannot fall below 0.
  if (cnt < 1) return;
  --cnt;
  if (cnt == 0) Clear();
}

void LevelBehaviour::Highlight::Clear() {
  // A unit lit twice is listed twice, and setting 1 again changes nothing. Entries whose unit is
  // gone are skipped.
  for (auto it = highlighted.rbegin(); it != highlighted.rend(); ++it)
    if (Soldier* s = it->get(); Soldier::Alive(s)) s->SetLocalIntensity(1);
  highlighted.clear();
  if (InitBehaviour* scene = InitBehaviour::instance()) {
    scene->Highlight(false);
    scene->Intensity(1);
  }
  cnt = 0;
}

// ---- sides ----

LevelBehaviour::SoldierList LevelBehaviour::GetEnemies(CampType camp) const {
  const SoldierList& them = camp == CampType::Red ? activeEnemy : player;
  SoldierList out;
  out.reserve(them.size());
  for (const auto& s : them) {
    Soldier* u = s.get();
    if (!u || u->IsTherion()) continue;
    // In the level with specId 5, units whose object is switched off do not count as enemies.
    if (specId == 5 && !u->sceneObject()->activeInHierarchy()) continue;
    out.push_back(s);
  }
  // Adds up the entries copied, not the calls: two calls that return 3 and 4 units add 7.
  enemyListCopies += out.size();
  return out;
}

// Returns the live list, not a copy, so changes through the reference change the battle. A camp
// other than Red gets activeEnemy.
LevelBehaviour::SoldierList& LevelBehaviour::GetUs(CampType camp) { return camp == CampType::Red ? player : activeEnemy; }

// Each list is copied just before its own run, so a unit that the action adds to the second list
// during the first run is still visited.
void LevelBehaviour::Foreach(CampType camp, bool withUs, bool withEnemies, const std::function<void(Soldier*)>& action) {
  auto run = [&action](const SoldierList& list) {
    // A copy: the action may change the lists.
    const SoldierList units = list;
    // The copy holds live references: a unit destroyed by an earlier action reads null here and is
    // skipped.
    for (const auto& s : units)
      if (Soldier* u = s.get()) action(u);
  };
  if (withUs) run(GetUs(camp));
  if (withEnemies) run(GetUs(GetEnemyCamp(camp)));
}

std::vector<std::shared_ptr<WarriorData>> LevelBehaviour::GetWarriorData(CampType camp) const {
  return camp == CampType::Red ? playerData : enemyData;
}

// ---- directions and road ----

bool LevelBehaviour::FromLeftToRight(CampType camp) const {
  // In PVE_DEF the sides are swapped, and Black is the camp that goes from left to right.
  return mode == Mode::PVE_DEF ? camp == CampType::Black : camp == CampType::Red;
}

void LevelBehaviour::SetRoad(float width, float length, float yOffset) {
  roadMaxX = width * 0.5f;
  roadLength = length;
  originYOffset = yOffset;
}

// Clamps pos in place and tells whether that moved it. With width 10, length 50 and offset 5, x is
// held to -5..5 and y to -5..45, so (7, 20) becomes (5, 20) and gives true; a point on the border
// gives false.
bool LevelBehaviour::TestIfOutOfWall(plat::Vec2& pos) const {
  const plat::Vec2 before = pos;
  pos.x = plat::Clamp(pos.x, -roadMaxX, roadMaxX);
  pos.y = plat::Clamp(pos.y, -originYOffset, roadLength - originYOffset);
  return !(pos == before);
}

// ---- battle state ----

bool LevelBehaviour::NoEnemy(CampType camp) const {
  // For Red an empty activeEnemy is not enough: enemyFlock must be empty as well.
  if (camp == CampType::Red) return activeEnemy.empty() && enemyFlock.empty();
  return player.empty();
}

int32_t LevelBehaviour::EstimateCnt(CampType camp) const {
  // Only Black in a PVE-like battle asks the scene for its count; Red, other battles and a missing
  // scene get 5.
  if (camp == CampType::Black && IsPVELikeBattleLevel())
    if (InitBehaviour* b = InitBehaviour::instance()) return b->PreCacheEnemySoldierCnt();
  return 5;
}

// ---- main skills ----

LevelBehaviour::SoldierList* LevelBehaviour::GetMainSkilling(CampType camp) {
  if (camp == CampType::Red) return &playerMainSkilling;
  if (camp == CampType::Black) return &enemyMainSkilling;
  return nullptr;
}

void LevelBehaviour::AddMainSkilling(Soldier* unit) {
  if (!unit) return;
  SoldierList* list = GetMainSkilling(unit->camp);
  // A unit is listed once however often it is added, and a camp without a list is ignored.
  if (list && !Contains(*list, unit)) list->emplace_back(unit);
}

void LevelBehaviour::RemoveMainSkilling(Soldier* unit) {
  if (!unit) return;
  if (SoldierList* list = GetMainSkilling(unit->camp))
    std::erase_if(*list, [unit](const plat::LiveRef<Soldier>& s) { return s.get() == unit; });
}

// ---- crowds ----

void LevelBehaviour::AddCrowdMove(Soldier* unit) {
  if (!unit) return;
  SoldierList& list = unit->camp == CampType::Red ? crowdPlayer : crowdEnemy;
  if (!Contains(list, unit)) list.emplace_back(unit);
}

// Goes from the newest entry back and makes only the first living unit wait. With A, B and C
// listed and C dead, B waits and A walks on. The whole list is then dropped, so units that still
// touch must be reported again.
void LevelBehaviour::DealWithCrowd(SoldierList& crowds) {
  for (auto it = crowds.rbegin(); it != crowds.rend(); ++it)
    if (Soldier* s = it->get(); Soldier::Alive(s)) {
      s->Wait();
      break;
    }
  crowds.clear();
}

// ---- definitions ----

void LevelBehaviour::PatchData(WarriorData& wd) { DefinitionPatch::PatchData(wd); }

// ---- units ----

std::string LevelBehaviour::KeyOfSoldier(const std::string& name, CampType camp) {
  // The camp is part of the key, so a name used on both sides has two separate pools.
  return name + (camp == CampType::Red ? "Red" : "Black");
}

Soldier* LevelBehaviour::CreateSoldier(CampType camp, const WarriorData& warrior) {
  // The pool comes first, then a newly created unit, and last a unit attached to a model that
  // already stands in the scene. A null result means that this model was not found.
  if (Soldier* pooled = LoadCache(warrior.warriorName, camp)) {
    pooled->Revive(warrior);
    return pooled;
  }
  if (!WarriorData::MeshInScene(warrior.flag)) return Soldier::Create(warrior, camp);
  auto actor = ResTableContainer::GetTable(ResTableContainer::actor);
  const std::string job = actor ? actor->Get(warrior.warriorName, ResTableContainer::actor_job).value_or("") : "";
  const std::string modName = actor ? actor->Get(warrior.warriorName, ResTableContainer::actor_modName).value_or("") : "";
  const std::string modFullName = ResTableFullNameWrapper::GetModFullName(job, modName);
  plat::SceneObject* root = scene.get();
  plat::SceneObject* model = root ? root->FindDeep(modFullName) : nullptr;
  if (!model) {
    plat::EngineLog::Error(StringFormatArgs("find no mod {0} in scene {1}", modFullName, root ? root->name() : std::string()),
                           this);
    return nullptr;
  }
  return Soldier::Attach(warrior, camp, model);
}

void LevelBehaviour::Cache(Soldier* dead) {
  if (!dead) return;
  // The unit leaves deading before it enters the pool, so it is not in both lists.
  std::erase_if(deading, [dead](const plat::LiveRef<Soldier>& s) { return s.get() == dead; });
  dead->RecycleState(true);
  plat::SceneObject* o = dead->sceneObject();
  // Without a parent, the pooled unit is not destroyed along with the object it used to hang
  // under.
  o->SetParent(nullptr, true);
  o->SetActive(false);
  // The key uses the object's name here but the warrior's name in CreateSoldier, so a unit is
  // found again only where the two are equal.
  inactive[KeyOfSoldier(o->name(), dead->camp)].emplace_back(dead);
}

Soldier* LevelBehaviour::LoadCache(const std::string& name, CampType camp) {
  auto it = inactive.find(KeyOfSoldier(name, camp));
  if (it == inactive.end()) return nullptr;
  // Takes the newest entry first and drops those whose unit has been destroyed in the meantime,
  // until a live one turns up or the pool is empty.
  while (!it->second.empty()) {
    plat::LiveRef<Soldier> last = it->second.back();
    it->second.pop_back();
    if (last) return last.get();
  }
  return nullptr;
}

void LevelBehaviour::StartSoldier(Soldier* soldier) {
  if (!soldier) return;
  soldier->Begin();
  // A wise unit begins like the others but is not announced.
  if (soldier->IsWise()) return;
  if (auto* bus = MsgCenter::instance()) bus->Broadcast(MsgDef::Notify_SoldierCreate, plat::Value(soldier->sceneObject()));
}

// ---- the battle camera ----

void LevelBehaviour::Record(const char* what, plat::SceneObject* target, float value, float value2) {
  // The camera methods report here before they look for a camera, so an observer sees the call
  // even when no BattleCamera exists.
  if (observers().cameraCalled)
    observers().cameraCalled(CameraCall{what, plat::LiveRef<plat::SceneObject>(target), value, value2});
}

void LevelBehaviour::CameraStartCloseup(Soldier* unit, float seconds) {
  Record("BattleCamera.StartCloseup", unit ? unit->sceneObject() : nullptr, seconds);
  if (BattleCamera* bc = BattleCamera::instance()) bc->StartCloseup(unit, seconds);
}
void LevelBehaviour::CameraStopCloseup(Soldier* unit, float seconds) {
  Record("BattleCamera.StopCloseup", unit ? unit->sceneObject() : nullptr, seconds);
  if (BattleCamera* bc = BattleCamera::instance()) bc->StopCloseup(unit, seconds);
}
void LevelBehaviour::CameraShake(float strength, float seconds) {
  Record("BattleCamera.Shake", nullptr, strength, seconds);
  if (BattleCamera* bc = BattleCamera::instance()) bc->Shake(strength, seconds);
}
void LevelBehaviour::CameraTrackZ(plat::SceneObject* obj, float seconds) {
  Record("BattleCamera.TrackZ", obj, seconds);
  if (BattleCamera* bc = BattleCamera::instance()) bc->TrackZ(obj, seconds);
}
void LevelBehaviour::CameraWorldBossFocusLength(float length) {
  Record("BattleCamera.WorldBossFocusLength", nullptr, length);
  if (BattleCamera* bc = BattleCamera::instance()) bc->SetWorldBossFocusLength(length);
}
void LevelBehaviour::CameraOpen(bool openWait) {
  Record("BattleCamera.Open", nullptr, openWait ? 1.0f : 0.0f);
  if (BattleCamera* bc = BattleCamera::instance()) bc->Open(openWait);
}
void LevelBehaviour::CameraClearSeqWait() {
  Record("BattleCamera.ClearSeqWait", nullptr, 0);
  if (BattleCamera* bc = BattleCamera::instance()) bc->SetCamSeqWait(false);
}

void LevelBehaviour::CameraPlaySpecialWin(Soldier* winner) {
  plat::SceneObject* o = winner ? winner->sceneObject() : nullptr;
  Record("BattleCamera.PlaySpecialWin", o, 0);
  if (BattleCamera* bc = BattleCamera::instance()) bc->PlaySpecialWin(o);
}
void LevelBehaviour::CameraStopSpecialEffect() {
  Record("BattleCamera.StopSpecialEffect", nullptr, 0);
  if (BattleCamera* bc = BattleCamera::instance()) bc->StopSpecialEffect();
}

// The strings are taken by value because the routine lives on across frames: a coroutine keeps its
// own copies of value parameters, while references could outlast the caller's strings.
plat::Routine LevelBehaviour::DebuteInBattle(std::string debuteKey, std::string playerName, bool stopTime) {
  // Without a dialogue the routine ends at once, so whoever waits for it goes on instead of
  // hanging.
  if (!GlobalDelegate::debate) {
    plat::EngineLog::Warning("LevelBehaviour: no story dialogue for " + debuteKey, this);
    co_return;
  }
  plat::Clock& clock = plat::Engine::Current().clock();
  // The scale found here is put back at the end, rather than 1, so a battle running at 2 goes on
  // at 2.
  const float savedScale = clock.timeScale();
  // Time is almost stopped but not zero: one real second moves the game by 0.0001 seconds.
  if (stopTime) clock.SetTimeScale(0.0001f);
  // The flag outlives this step, which may be stopped before the dialogue closes.
  auto closed = std::make_shared<bool>(false);
  GlobalDelegate::debate(debuteKey, nullptr, [closed] { *closed = true; }, playerName, true);
  while (!*closed) co_yield plat::NextFrame();
  if (stopTime) clock.SetTimeScale(savedScale);
}

// ---- starting a battle ----

namespace {

// The start error dialog; confirming it returns home.
void ShowStartError(const std::string& err) {
  if (!SysDelegate::showWarning) {
    plat::EngineLog::Error("LevelBehaviour: no warning dialog to show the start error " + err);
    return;
  }
  SysDelegate::showWarning(LevelBehaviour::kErrorTitle, LevelBehaviour::kErrorText + err, LevelBehaviour::kErrorButton,
                           SysDelegate::Action([] {
                             // The delegate is looked up when the button is pressed, not when the
                             // dialog opens.
                             if (GlobalDelegate::returnHome) GlobalDelegate::returnHome();
                           }),
                           false);
}

void ReportLoading(float progress) {
  if (SysDelegate::onBattleLoading) SysDelegate::onBattleLoading(progress);
}

plat::Routine FakeLoadingRoutine(std::function<void()> onFinish) {
  // Real time is used, so the bar takes equally long at any time scale. Halfway through, t is 0.5
  // and half of kFakeLoadingShare is reported.
  const double start = plat::Engine::Current().clock().realtimeD();
  for (;;) {
    const double t = (plat::Engine::Current().clock().realtimeD() - start) / LevelBehaviour::kFakeLoadingSeconds;
    if (t > 1) break;
    ReportLoading(LevelBehaviour::kFakeLoadingShare * static_cast<float>(t));
    co_yield plat::NextFrame();
  }
  // The last frame of the loop usually falls short of the full share, so it is reported once more
  // exactly before onFinish starts the real work.
  ReportLoading(LevelBehaviour::kFakeLoadingShare);
  if (onFinish) onFinish();
}

}  // namespace

void LevelBehaviour::DestroyScene() {
  if (plat::SceneObject* s = scene.get()) plat::Destroy(s);
  // Cleared at once, so that nobody reaches the old scene through this reference while its
  // destruction is pending.
  scene = plat::LiveRef<plat::SceneObject>();
}

void LevelBehaviour::StartLevel(const std::string& url, std::shared_ptr<plat::proto::Record> request) {
  // Keeps the request of this start; without one, an empty value replaces that of an earlier
  // start.
  info = request ? plat::Value(request) : plat::Value();
  keepScene = false;
  this->url = url;
  DestroyScene();
  // The bar and the reply both take time, so the director is looked up twice: when the bar ends
  // and again when the reply arrives.
  plat::LiveRef<LevelBehaviour> self(this);
  FakeLoading([self, url, request] {
    if (LevelBehaviour* me = self.get())
      me->RequestLevel(url, request, [self](const std::optional<std::string>& err, std::shared_ptr<LevelInfo> level) {
        if (LevelBehaviour* d = self.get()) d->LevelResponse(err, std::move(level));
      });
  });
}

void LevelBehaviour::RequestLevel(const std::string& url, std::shared_ptr<plat::proto::Record> request,
                                  OnLevel onResponse) {
  HttpBehaviour* http = HttpBehaviour::instance();
  if (!http) {
    plat::EngineLog::Error("LevelBehaviour.RequestLevel " + url + ": no transport");
    // A missing transport is reported through the same callback as a failed request, so the caller
    // needs only one error path.
    if (onResponse) onResponse(std::to_string(HttpBehaviour::kNetworkFailure), nullptr);
    return;
  }
  // Read before the call below, which moves request away; the order in which arguments are
  // evaluated is not fixed. Without a request, LevelInfo's schema serves as the type.
  const plat::proto::RecordInfo& type = request ? request->Info() : LevelInfo::Schema();
  http->RequestRecord(
      url, type, std::move(request), LevelInfo::Schema(),
      [onResponse = std::move(onResponse)](const std::optional<std::string>& err, std::shared_ptr<plat::proto::Record> r) {
        // A reply of another record type becomes null here, which LevelResponse reports as a
        // missing battle set-up.
        if (onResponse) onResponse(err, std::dynamic_pointer_cast<LevelInfo>(std::move(r)));
      },
      RequestOptions{.er = true, .dr = true, .showLoading = false, .retry = true, .includeOther = false,
                     .isRetrying = false});
}

// The common end for a set-up that cannot be used: the loading display is hidden before the dialog
// shows, and the startFailed seam is told last.
void LevelBehaviour::BadSetUp(const std::string& why) {
  plat::EngineLog::Error("LevelBehaviour: " + why + "; no battle");
  if (SysDelegate::hideBattleLoading) SysDelegate::hideBattleLoading();
  ShowStartError(std::to_string(HttpBehaviour::kBadReply));
  if (seams().startFailed) seams().startFailed(why);
}

void LevelBehaviour::LevelResponse(const std::optional<std::string>& err, std::shared_ptr<LevelInfo> level) {
  // An empty error text counts as success, just like no error.
  if (err && !err->empty()) {
    ShowStartError(*err);
    if (seams().startFailed) seams().startFailed("the start request failed with " + *err);
    return;
  }
  if (!level) return BadSetUp("the reply holds no battle set-up");
  // A specId of 0 or 1 plays the level as received. A specId of 3 loads "spec3" and replaces the
  // received level completely; the specId of the loaded level is not tested again.
  if (level->specId > 1) {
    const std::string file = "spec" + std::to_string(level->specId);
    std::shared_ptr<LevelInfo> local = LoadLevelFromPB(file);
    if (!local) return BadSetUp("the scripted level \"" + file + "\" cannot be read");
    level = std::move(local);
  }
  DoLevelResponse(std::move(level));
}

void LevelBehaviour::FakeLoading(std::function<void()> onFinish) {
  StartRoutine("FakeLoading", FakeLoadingRoutine(std::move(onFinish)));
}

void LevelBehaviour::StartLocalLevel(std::shared_ptr<LevelInfo> level) {
  keepScene = false;
  DestroyScene();
  plat::LiveRef<LevelBehaviour> self(this);
  FakeLoading([self, level = std::move(level)] {
    if (LevelBehaviour* me = self.get()) me->LevelResponse(std::nullopt, level);
  });
}

void LevelBehaviour::LuaStartLevel(const std::vector<uint8_t>& datas, const std::string& pb) {
  // The raw bytes are only kept in info; the start itself goes by pb.
  info = plat::Value(plat::Bytes(datas));
  keepScene = false;
  DestroyScene();
  plat::LiveRef<LevelBehaviour> self(this);
  FakeLoading([self, pb] {
    if (LevelBehaviour* me = self.get()) me->RequestLevel(pb);
  });
}

// Decodes in two steps, Base64 and then the record. A failure in either ends in BadSetUp, so
// LevelResponse sees only a decoded level.
void LevelBehaviour::GetLevelInfo(const std::string& pb) {
  std::optional<plat::Bytes> bytes = plat::crypto::Base64Decode(pb);
  if (!bytes) return BadSetUp("the script's battle set-up is not Base64");
  std::string error;
  std::shared_ptr<LevelInfo> level = plat::proto::Decode<LevelInfo>(*bytes, &error);
  if (!level) return BadSetUp("the script's battle set-up is not a LevelInfo (" + error + ")");
  LevelResponse(std::nullopt, std::move(level));
}

// Goes straight to the response without a loading bar and does not destroy the scene here.
// keepScene is set first because LevelResponse may already start the battle.
void LevelBehaviour::StartSeqLevel(std::shared_ptr<LevelInfo> level, bool keep) {
  keepScene = keep;
  LevelResponse(std::nullopt, std::move(level));
}

void LevelBehaviour::StartPrologueLevel() {
  if (seams().startPrologueLevel) return seams().startPrologueLevel(*this);
  std::shared_ptr<LevelInfo> level = LoadLevelFromPB(kPrologueLevelFile);
  if (!level) return BadSetUp(std::string("the prologue level \"") + kPrologueLevelFile + "\" cannot be read");
  StartLocalLevel(std::move(level));
}

void LevelBehaviour::StartSpecLevel(int32_t id) {
  auto level = std::make_shared<LevelInfo>();
  // The level is only a carrier for the id: with 5, LevelResponse finds specId above 1 and puts
  // the content of "spec5" in its place.
  level->specId = id;
  StartLocalLevel(std::move(level));
}

std::shared_ptr<LevelInfo> LevelBehaviour::LoadLevelFromPB(const std::string& pbName) {
  if (seams().loadLevelFromPB) return seams().loadLevelFromPB(pbName);
  std::shared_ptr<PBLevelInfo> file = MyPBFileHelper::ReadPb<PBLevelInfo>(pbName, true);
  // Only the first level of the file is used. Null means an unreadable file or one without a
  // level, so callers must test the result.
  return file ? file->firstLevelInfo : nullptr;
}

// Only logs and hides the loading display; unlike BadSetUp it opens no dialog and tells no seam.
void LevelBehaviour::StartFailed(const std::string& url, const std::string& code) {
  plat::EngineLog::Warning("LevelBehaviour: the start of " + url + " failed (" + code + "); no battle");
  if (SysDelegate::hideBattleLoading) SysDelegate::hideBattleLoading();
}

