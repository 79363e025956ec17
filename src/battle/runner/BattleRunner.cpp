#include "battle/runner/BattleRunner.h"

#include <openssl/evp.h>

#include <charconv>
#include <cmath>
#include <functional>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/BattleCamera.h"
#include "battle/BattleClock.h"
#include "battle/BattleCourseLog.h"
#include "battle/BattleTime.h"
#include "battle/LevelBehaviour.h"
#include "battle/SceneComponents.h"
#include "battle/SkillColliderNew.h"
#include "battle/Soldier.h"
#include "battle/UnitOfValue.h"
#include "core/BattleDelegate.h"
#include "core/BoxedAction.h"
#include "core/FXManager.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/QualityManager.h"
#include "core/ResDelegate.h"
#include "core/Singleton.h"
#include "core/SysDelegate.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/io/Paths.h"
#include "platform/media/Camera.h"
#include "platform/media/layout/MediaLayouts.h"
#include "platform/physics/Physics.h"
#include "records/BattleEnd.h"
#include "records/BattleStarts.h"
#include "records/LevelInfo.h"
#include "records/Schemas.h"
#include "resources/ObjectCache.h"
#include "resources/ResDelegateBinding.h"
#include "resources/ResManager.h"
#include "resources/ResTableContainer.h"
#include "resources/ResourceManager.h"
#include "ui/BattleSlots.h"

namespace {

bool Fail(std::string* why, const std::string& text) {
  if (why) *why = text;
  return false;
}

// The object the runner's routines run on (the battle window's clock and icons).
class BattleRunnerHost : public plat::Component {};

// The graphics level the runner plays at (the effects it switches on do not change the course).
constexpr int32_t kQualityLevel = 2;
// Frames the content's start-up and asset caching may take before the content counts as missing.
constexpr int kStartFrames = 300;
// Frames the battle camera's leftover effects may take to run out after a battle.
constexpr int kSettleFrames = 600;
// Frames a level may take to load before the run ends with an error.
constexpr int64_t kLoadFrames = 600;

using battle_values::UnitOf;

// A payload as canonical text: units by their battle number, records by their type name, and
// nothing that depends on an address.
std::string Summary(const plat::Value& v, const BattleCourseLog& log) {
  using K = plat::Value::Kind;
  switch (v.kind()) {
    case K::Null: return "-";
    case K::Bool: return v.AsBool() ? "true" : "false";
    case K::Int32:
    case K::Int64:
    case K::Enum: return std::to_string(v.ToInt64());
    case K::Float: return BattleCourseLog::FloatText(v.AsFloat());
    case K::Double: return BattleCourseLog::FloatText(static_cast<float>(v.AsDouble()));
    case K::Text: return "\"" + v.AsText() + "\"";
    case K::Bytes: return "bytes " + std::to_string(v.AsBytes().size());
    case K::EngineRef: {
      Soldier* s = UnitOf(v);
      return s ? "unit " + std::to_string(log.UnitId(s)) : "object";
    }
    case K::Object: {
      if (auto r = std::dynamic_pointer_cast<plat::proto::Record>(v.AsObject())) return r->Info().name;
      return "object";
    }
    case K::Array: {
      std::string out = "[";
      const plat::ValueArray& a = v.AsArray();
      for (size_t i = 0; i < a.size(); ++i) {
        if (i) out += ' ';
        out += Summary(a[i], log);
      }
      return out + "]";
    }
  }
  return "?";
}

// JSON text with sorted keys (nlohmann's objects are ordered maps) and floats as the shortest text
// that reads back as the same float, or as the same double when the value is no float.
void Write(const nlohmann::json& j, std::string& out) {
  switch (j.type()) {
    case nlohmann::json::value_t::object: {
      out += '{';
      bool first = true;
      for (auto it = j.begin(); it != j.end(); ++it) {
        if (!first) out += ", ";
        first = false;
        out += nlohmann::json(it.key()).dump();
        out += ": ";
        Write(it.value(), out);
      }
      out += '}';
      return;
    }
    case nlohmann::json::value_t::array: {
      out += '[';
      for (size_t i = 0; i < j.size(); ++i) {
        if (i) out += ", ";
        Write(j[i], out);
      }
      out += ']';
      return;
    }
    case nlohmann::json::value_t::number_float: {
      const double d = j.get<double>();
      char buf[64];
      std::to_chars_result r{};
      if (std::isfinite(d) && static_cast<double>(static_cast<float>(d)) == d)
        r = std::to_chars(buf, buf + sizeof buf, static_cast<float>(d));
      else
        r = std::to_chars(buf, buf + sizeof buf, d);
      out.append(buf, r.ptr);
      return;
    }
    default: out += j.dump(); return;
  }
}

}  // namespace

// ---- one run ----

struct BattleRunner::World {
  std::unique_ptr<plat::Engine> engine;
  ResManager* res = nullptr;
  ObjectCache* cache = nullptr;
  MsgCenter* bus = nullptr;
  LevelBehaviour* director = nullptr;
  BattleRunnerHost* host = nullptr;
  bool started = false;

  bool StepUntil(const std::function<bool()>& done, int maxFrames) {
    return engine->driver().RunUntil(done, maxFrames);
  }
};

namespace {

// The battle window's roles for one battle, subscribed to the event bus while it runs.
class RunState {
 public:
  RunState(const BattleSetup& setup, MsgCenter& bus, LevelBehaviour& director, BattleRunnerHost& host)
      : log(bus), setup_(setup), bus_(bus), director_(director), host_(host), applied_(setup.inputs.size(), false) {
    for (int32_t id : {MsgDef::Notify_BattleEnd, MsgDef::Notify_SoldierCreate, MsgDef::Notify_LevelLoaded,
                       MsgDef::Notify_NextWave, MsgDef::Notify_Boss, MsgDef::Notify_PVEStart, MsgDef::Notify_EndCombo,
                       MsgDef::Notify_TeamFirstDead, MsgDef::Notify_WiseSkill})
      bus_.Subscribe(id, MsgAction::Named(this, "event" + std::to_string(id),
                                          [this, id](const plat::Value& v) { OnEvent(id, v); }));
    icons_ = host_.StartRoutine("BattleRunnerIcons", Icons(this));
  }
  ~RunState() {
    for (int32_t id : {MsgDef::Notify_BattleEnd, MsgDef::Notify_SoldierCreate, MsgDef::Notify_LevelLoaded,
                       MsgDef::Notify_NextWave, MsgDef::Notify_Boss, MsgDef::Notify_PVEStart, MsgDef::Notify_EndCombo,
                       MsgDef::Notify_TeamFirstDead, MsgDef::Notify_WiseSkill})
      bus_.Unsubscribe(id, MsgAction::Named(this, "event" + std::to_string(id), nullptr));
    host_.StopRoutine(icons_);
    host_.StopRoutine(clockRoutine_);
  }
  RunState(const RunState&) = delete;
  RunState& operator=(const RunState&) = delete;

  bool ended() const { return ended_; }
  // The battle's frames are counted from the frame its level loaded (event 116): how long the
  // loading takes (assets an engine already holds load sooner) does not reach the course.
  bool loaded() const { return loaded_; }
  bool timedOut() const { return timedOut_; }
  std::shared_ptr<BattleEndInfo> end() const { return end_; }
  double battleSeconds() const {
    if (clockStart_ < 0) return 0;
    return static_cast<double>(std::llround((endTime_ - clockStart_) * 1000.0)) / 1000.0;
  }
  int32_t units() const { return static_cast<int32_t>(tracked_.size()); }

  BattleCourseLog log;

 private:
  struct Icon {
    plat::LiveRef<Soldier> unit;
    std::string name;
    bool stopped = false;
    bool tapNow = false;  // the tap-now effect plays (event 130 said so)
  };

  static double Now() { return battle_time::GameD(); }

  void OnEvent(int32_t id, const plat::Value& v) {
    log.Note("event " + std::to_string(id) + ' ' + Summary(v, log));
    switch (id) {
      case MsgDef::Notify_SoldierCreate:
        if (Soldier* s = UnitOf(v); s && tracked_.insert(s->SoldierID()).second) log.Track(s);
        break;
      case MsgDef::Notify_LevelLoaded: OnLevelLoaded(v); break;
      case MsgDef::Notify_PVEStart: OnPVEStart(v); break;
      case MsgDef::Notify_BattleEnd:
        if (!ended_) {
          ended_ = true;
          end_ = v.As<BattleEndInfo>();
          endTime_ = Now();
          host_.StopRoutine(clockRoutine_);
          for (Icon& icon : iconList_) icon.stopped = true;
        }
        break;
      default: break;
    }
  }

  // The battle window's show step and the launcher's completion: the clock, the icons, the
  // camera of the modes without event 129, and the start action at once.
  void OnLevelLoaded(const plat::Value& v) {
    if (!v.IsArray() || v.AsArray().size() < 2) return;
    const plat::ValueArray& a = v.AsArray();
    loaded_ = true;
    iconList_.clear();
    if (a[0].IsArray())
      for (const plat::Value& u : a[0].AsArray()) {
        Soldier* s = UnitOf(u);
        if (!s || !s->IsBoss()) continue;
        if (s->IsObj()) {
          s->SetAutoReleaseMainSkill(true);
          continue;
        }
        iconList_.push_back(Icon{plat::LiveRef<Soldier>(s), s->sceneObject()->name()});
      }
    StartClock();
    if (!LevelBehaviour::IsPVELevel(director_.GameMode())) director_.CameraOpen(false);
    if (std::function<void()> start = BoxedAction::From(a[1])) start();
  }

  // The in-battle window's start, with no dialogue to play.
  void OnPVEStart(const plat::Value& v) {
    if (v.As<NimblyStartPVEPB>()) {
      StartClock();
      director_.CameraOpen(true);
      director_.DoStartBattle();
      director_.CameraClearSeqWait();
      return;
    }
    director_.CameraOpen(false);
    director_.DoStartBattle();
  }

  void StartClock() {
    host_.StopRoutine(clockRoutine_);
    clockStart_ = Now();
    BattleClock::Hooks hooks;
    hooks.enabled = [this] { return !ended_; };
    hooks.timeOut = [this] {
      if (director_.IsGaming()) timedOut_ = true;
      director_.TimeOut();
    };
    clockRoutine_ = host_.StartRoutine("ShowTime", BattleClock::Run(clock_, std::move(hooks)));
  }

  void Broadcast130(Soldier* s, bool on) {
    bus_.Broadcast(MsgDef::Notify_IfCanUseMainSkill, plat::Value(plat::ValueArray{plat::Value(s->sceneObject()), plat::Value(on)}));
  }
  void Release(Icon& icon, Soldier* s) {
    s->TryReleaseMainSkill();
    if (icon.tapNow) {
      icon.tapNow = false;
      Broadcast130(s, false);
    }
  }

  // The inputs of this frame, then every icon's ready watcher, once per frame.
  void OnFrame() {
    for (size_t i = 0; i < setup_.inputs.size(); ++i) {
      const BattleSetup::Input& in = setup_.inputs[i];
      if (applied_[i] || in.frame != log.frame() || ended_) continue;
      applied_[i] = true;
      if (in.skip) {
        log.Note("input skip");
        director_.SkipGame();
        continue;
      }
      bool released = false;
      for (Icon& icon : iconList_) {
        Soldier* s = icon.unit.get();
        if (icon.name != in.release || icon.stopped || setup_.autoRelease || !Soldier::Alive(s) ||
            !s->IsMainSkillReady())
          continue;
        Release(icon, s);
        released = true;
        break;
      }
      log.Note("input release " + in.release + (released ? " 1" : " 0"));
    }
    for (Icon& icon : iconList_) {
      Soldier* s = icon.unit.get();
      if (icon.stopped) continue;
      if (!Soldier::Alive(s)) {
        icon.stopped = true;
        continue;
      }
      if (!s->IsMainSkillReady()) {
        if (icon.tapNow) {
          icon.tapNow = false;
          Broadcast130(s, false);
        }
        continue;
      }
      if (setup_.autoRelease) {
        Release(icon, s);
      } else if (!icon.tapNow) {
        icon.tapNow = true;
        Broadcast130(s, true);
      }
    }
  }

  static plat::Routine Icons(RunState* self) {
    for (;;) {
      self->OnFrame();
      co_yield plat::NextFrame();
    }
  }

  const BattleSetup& setup_;
  MsgCenter& bus_;
  LevelBehaviour& director_;
  BattleRunnerHost& host_;
  std::vector<bool> applied_;
  std::vector<Icon> iconList_;
  std::set<int32_t> tracked_;  // soldier ids already tracked (ordered: creation order is the list's)
  BattleClock clock_;
  plat::RoutineRef clockRoutine_;
  plat::RoutineRef icons_;
  bool loaded_ = false;
  bool ended_ = false;
  bool timedOut_ = false;
  std::shared_ptr<BattleEndInfo> end_;
  double clockStart_ = -1;
  double endTime_ = 0;
};

}  // namespace

// ---- the runner ----

BattleRunner::BattleRunner() = default;
BattleRunner::~BattleRunner() { Close(); }

bool BattleRunner::IsOpen() const { return w_ && w_->started; }

bool BattleRunner::Open(const std::string& contentDataDir, std::string* why) {
  Close();
  w_ = std::make_unique<World>();
  w_->engine = std::make_unique<plat::Engine>();
  w_->engine->clock().SetMode(plat::Clock::Mode::Simulated);
  records::RegisterRecordTypes();
  plat::Paths::SetPersistentDataPath(contentDataDir);
  ResManager::ResetFlags();
  SysDelegate::Reset();
  ResDelegate::Reset();
  BattleDelegate::Reset();
  LevelBehaviour::ResetSeams();
  ResTableContainer::UnloadAll();
  QualityManager::Reset();
  plat::RegisterMediaLayouts();
  ResDelegateBinding::Fill();
  w_->started = true;

  World& w = *w_;
  w.res = plat::SceneObject::Create("ResManager")->AddComponent<ResManager>();
  w.cache = plat::SceneObject::Create("ObjectCache")->AddComponent<ObjectCache>();
  w.res->StartRoutine("Init", w.res->Init());
  if (!w.StepUntil([&w] { return w.res->Initialized; }, kStartFrames)) return Fail(why, "the bundles did not start");
  auto cached = std::make_shared<bool>(false);
  w.cache->CacheAssets(false, "BattleRunner", nullptr, [cached] { *cached = true; }, w.res->GetLocalResourcesList());
  if (!w.StepUntil([cached] { return *cached; }, kStartFrames)) return Fail(why, "the local resources were not cached");
  plat::SceneObject::Create("ResourceManager")->AddComponent<ResourceManager>();
  ResDelegateBinding::BindTableLoader();
  if (!ResTableContainer::GetTable(ResTableContainer::actor)) return Fail(why, "the content has no table \"actor\"");

  plat::SceneObject::Create("FXManager")->AddComponent<FXManager>();
  w.bus = plat::SceneObject::Create("MsgCenter")->AddComponent<MsgCenter>();
  QualityManager::ReloadQualityVars(kQualityLevel);
  BindBattleSlots();
  LevelBehaviour::RegisterComponent();
  BattleCamera::RegisterComponent();
  BattleCamera::BindDirectorSeams();
  SkillColliderNew::RegisterComponent();
  RegisterSceneComponents();

  // The battle camera as the client's start-up makes it: closed until a battle opens it.
  plat::SceneObject* camObj = plat::SceneObject::Create("BattleCam");
  camObj->SetLocalPosition({0, 1, -10});
  auto* cam = camObj->AddComponent<plat::Camera>();
  cam->clearFlags = plat::Camera::ClearFlags::Depth;
  cam->depth = -1;
  cam->fieldOfView = 60;
  cam->nearClipPlane = 0.3f;
  cam->farClipPlane = 1000;
  if (auto* bc = dynamic_cast<BattleCamera*>(plat::TypeRegistry::Instance().AddTo(camObj, BattleCamera::kClassName)))
    bc->Close();

  plat::SceneObject* d = plat::SceneObject::Create(LevelBehaviour::kClassName);
  w.director = dynamic_cast<LevelBehaviour*>(plat::TypeRegistry::Instance().AddTo(d, LevelBehaviour::kClassName));
  if (!w.director) return Fail(why, "no battle director");
  w.host = plat::SceneObject::Create("BattleRunner")->AddComponent<BattleRunnerHost>();
  // Two frames: the new objects' first-frame hooks, then a frame in which nothing is new, so that a
  // battle on a fresh engine starts from the state a battle after another one starts from.
  w.engine->driver().Run(2);
  return true;
}

BattleRunner::Result BattleRunner::Run(const BattleSetup& setup) {
  Result r;
  if (!IsOpen() || !setup.level) {
    r.outcome = "error";
    r.error = IsOpen() ? "no level" : "the runner is not open";
    return r;
  }
  World& w = *w_;
  plat::Random::Seed(setup.engineSeed);
  plat::PhysicsStats& physics = plat::Physics::Stats();
  Soldier::SearchStats& search = Soldier::SearchStats::Current();
  const Work before{physics.pairTests, physics.castShapeTests, search.scored, w.director->enemyListCopies};

  auto state = std::make_unique<RunState>(setup, *w.bus, *w.director, *w.host);
  // A start that comes to nothing ends the run with its reason.
  std::string failed;
  LevelBehaviour::seams().startFailed = [&failed](const std::string& why) {
    if (failed.empty()) failed = why;
  };
  // The director changes the set-up it is given: each run plays a copy.
  w.director->info = setup.request ? plat::Value(plat::proto::Clone(*setup.request)) : plat::Value();
  w.director->StartLocalLevel(plat::proto::Clone(*setup.level));
  int64_t frames = 0, loading = 0;
  while (!state->ended() && frames < setup.frameCap && loading < kLoadFrames && failed.empty()) {
    w.engine->driver().Run(1);
    if (!state->loaded()) {
      ++loading;
      continue;
    }
    state->log.EndFrame();
    ++frames;
    for (const LevelBehaviour::SoldierList* side : {&w.director->player, &w.director->activeEnemy})
      for (const auto& ref : *side) r.liveUnitFrames += Soldier::Alive(ref.get()) ? 1 : 0;
  }
  LevelBehaviour::seams().startFailed = nullptr;
  r.frames = frames;
  r.end = state->end();
  if (!state->loaded()) {
    r.outcome = "error";
    r.error = !failed.empty() ? failed : "the level did not load within " + std::to_string(kLoadFrames) + " frames";
  } else if (!state->ended()) {
    r.outcome = "cap";
  } else if (r.end && r.end->bSkip) {
    r.outcome = "skip";
  } else if (r.end && r.end->isWin) {
    r.outcome = "win";
  } else if (state->timedOut()) {
    r.outcome = "timeout";
  } else {
    r.outcome = "loss";
  }
  r.battleSeconds = state->ended() ? state->battleSeconds() : 0;
  r.units = state->units();
  r.log = state->log.text();
  r.digest = "sha256:" + Sha256Hex(r.log);
  r.work = Work{physics.pairTests - before.pairTests, physics.castShapeTests - before.castShapeTests,
                search.scored - before.scored, w.director->enemyListCopies - before.enemyCopies};
  state.reset();
  // The battle is left: the director clears the field, and the next set-up starts afresh.
  w.bus->Broadcast(SysMsgDef::Notify_Battle_Recyle, plat::Value());
  // What the battle left running on the battle camera (a shake drawing from the engine's random
  // source, a slow motion holding the time scale) runs out before the next set-up seeds that source;
  // then the camera closes, as the client's way home closes it.
  if (BattleCamera* bc = BattleCamera::instance()) {
    w.StepUntil([bc] { return bc->RunningRoutineCount() == 0; }, kSettleFrames);
    bc->Close();
  }
  w.engine->driver().Run(1);
  return r;
}

void BattleRunner::Close() {
  if (!w_) return;
  if (w_->started) {
    if (w_->engine) w_->engine->DestroyAll();
    BattleDelegate::Reset();
    SysDelegate::Reset();
    ResDelegate::Reset();
    LevelBehaviour::ResetSeams();
    ResTableContainer::UnloadAll();
    QualityManager::Reset();
    ResManager::ResetFlags();
    plat::Paths::Reset();
  }
  w_.reset();
  SingletonScriptableRegistry::ResetAll();
}

std::string BattleRunner::Sha256Hex(const std::string& bytes) {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  EVP_Digest(bytes.data(), bytes.size(), md, &len, EVP_sha256(), nullptr);
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < len; ++i) {
    out += hex[md[i] >> 4];
    out += hex[md[i] & 15];
  }
  return out;
}

std::string BattleRunner::Result::OutputJson() const {
  nlohmann::json j = nlohmann::json::object();
  j["format"] = BattleSetup::kFormat;
  j["outcome"] = outcome;
  j["frames"] = frames;
  j["battleSeconds"] = battleSeconds;
  j["result"] = end ? ToJson(*end) : nlohmann::json();
  j["digest"] = digest;
  std::string out;
  Write(j, out);
  out += '\n';
  return out;
}
