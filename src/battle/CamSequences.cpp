// The battle camera's sequences: the sequence tables of the camera themes, their playing (holds,
// blends and cuts between camera states in game time), and the special-win shot of table
// "cam_spec_win".
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string_view>
#include <utility>

#include "battle/BattleCamera.h"
#include "battle/BattleTime.h"
#include "battle/CamStates.h"
#include "core/DataUtils.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/Camera.h"
#include "resources/ResTableContainer.h"

using LocalUtils::Animations::MyTween;
using plat::Quat;
using plat::Vec3;

namespace {

// A blend's end is reached within this much of its length, so that a sum of frame steps that
// lands a hair short of it does not cost a further frame.
constexpr double kTimeEps = 1e-6;

struct SeqTables {
  // Themes the table store had no table for: not asked for again.
  std::set<std::string> missingThemes;
  bool specWinLoaded = false;
  std::map<std::string, std::shared_ptr<const BattleCamera::CamSpecWin>> specWins;
};
SeqTables& Tables() {
  static SeqTables t;
  return t;
}

// The member named exactly so or given by its number; empty is the first member.
MyTween::TweenType TweenOf(std::string_view s, const std::string& table) {
  if (s.empty()) return MyTween::TweenType::EaseInQuad;
  for (int i = 0; i < MyTween::kTypeCount; ++i)
    if (MyTween::kTypeNames[static_cast<size_t>(i)] == s) return static_cast<MyTween::TweenType>(i);
  const int32_t n = LocalUtils::Utils::TryParse(s, int32_t{-1});
  if (n >= 0 && n < MyTween::kTypeCount) return static_cast<MyTween::TweenType>(n);
  plat::EngineLog::Warning("camera sequences " + table + ": no easing " + std::string(s) + ", EaseInQuad used");
  return MyTween::TweenType::EaseInQuad;
}

}  // namespace

// ---- loading ----

BattleCamera::CamSeqDict::CamSeqDict(const std::string& camTblName) {
  std::shared_ptr<IResTable> tbl = ResTableContainer::GetTable(camTblName);
  if (!tbl) return;
  const auto idCol = tbl->GetCol("id");
  if (!idCol) {
    plat::EngineLog::Error("camera sequences " + camTblName + ": no id column");
    return;
  }
  // Whole numbers 0 or above, ascending; the text of each is its row key.
  std::vector<std::pair<int32_t, std::string>> ids;
  for (const std::string& text : *idCol) {
    const int32_t id = LocalUtils::Utils::TryParse(std::string_view(text), int32_t{-1});
    if (id >= 0) ids.emplace_back(id, text);
  }
  std::stable_sort(ids.begin(), ids.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [id, key] : ids) {
    const auto row = tbl->GetRowAll(key);
    if (!row) continue;
    auto cell = [&row](size_t i) -> std::string_view { return i < row->size() ? std::string_view((*row)[i]) : ""; };
    CamSeq step;
    const std::string camName(cell(1));
    step.cam = CamDict::NewInstance(camName);
    if (!step.cam) {
      plat::EngineLog::Error("camera sequences " + camTblName + ": step " + key + " names no camera state " +
                             camName);
      camTopics.clear();
      return;
    }
    step.transFrame = LocalUtils::Utils::TryParse(cell(2), int32_t{0});
    step.tweenType = TweenOf(cell(3), camTblName);
    step.waitSec = LocalUtils::Utils::TryParse(cell(4), 0.0f);
    camTopics[std::string(cell(0))].push_back(std::move(step));
  }
  loaded_ = true;
}

std::shared_ptr<BattleCamera::CamSeqDict> BattleCamera::LoadSeqs(const std::string& theme) {
  if (seams().loadSeqs) return seams().loadSeqs(theme);
  SeqTables& t = Tables();
  if (theme.empty() || t.missingThemes.count(theme)) return nullptr;
  if (!ResTableContainer::GetTable(theme)) {
    // The table store has logged it; the theme is not asked for again.
    t.missingThemes.insert(theme);
    return nullptr;
  }
  auto dict = std::make_shared<CamSeqDict>(theme);
  return dict->Loaded() ? dict : nullptr;
}

// ---- playing ----

plat::Routine BattleCamera::CamSeqDict::PlaySeqs(BattleCamera& bc, std::string situation) {
  // The playing keeps its set alive (a caller may drop it meanwhile).
  std::shared_ptr<CamSeqDict> self = weak_from_this().lock();
  if (!self) self = std::shared_ptr<CamSeqDict>(std::shared_ptr<CamSeqDict>(), this);
  return Play(std::move(self), bc, std::move(situation));
}

plat::Routine BattleCamera::CamSeqDict::Play(std::shared_ptr<CamSeqDict> self, BattleCamera& bc,
                                             std::string situation) {
  auto it = self->camTopics.find(situation);
  if (it == self->camTopics.end() || it->second.empty()) co_return;
  std::vector<CamSeq> steps;
  steps.reserve(it->second.size() + 1);
  // With a state in charge the sequence leaves from it; without one its first step is applied at
  // once and its own hold and blend are not used.
  if (bc.nowCam) steps.push_back(CamSeq{bc.nowCam, 0, TweenType::EaseInQuad, 0});
  for (const CamSeq& s : it->second) {
    CamSeq c = s;
    c.cam = s.cam->Clone();
    steps.push_back(std::move(c));
  }
  if (!bc.nowCam) {
    bc.nowCam = steps.front().cam;
    bc.nowCam->UpdateCamera(bc);
  }
  while (self->WaitFlag) co_yield plat::NextFrame();
  for (size_t i = 1; i < steps.size(); ++i) {
    const CamSeq& step = steps[i];
    Cam& prev = *steps[i - 1].cam;
    if (step.waitSec > 0) co_yield plat::WaitSeconds(step.waitSec);
    if (step.transFrame > 0) {
      const double length = step.transFrame / 30.0;
      const double start = battle_time::GameD();
      for (double elapsed = 0; elapsed < length - kTimeEps; elapsed = battle_time::GameD() - start) {
        const auto t = static_cast<float>(elapsed / length);
        Cam::TransUpdateCamera(prev, *step.cam, MyTween::Tween(step.tweenType, 0, 1, t), bc);
        co_yield plat::NextFrame();
      }
    } else {
      step.cam->UpdateCamera(bc);
    }
  }
  bc.nowCam = steps.back().cam;
}

// ---- the special win ----

std::shared_ptr<const BattleCamera::CamSpecWin> BattleCamera::CamSpecWinDict::Get(const std::string& theme) {
  SeqTables& t = Tables();
  if (!t.specWinLoaded) {
    t.specWinLoaded = true;
    if (std::shared_ptr<IResTable> tbl = ResTableContainer::GetTable(kTable))
      if (const auto themes = tbl->GetCol("theme"))
        for (const std::string& name : *themes) {
          const auto row = tbl->GetRowAll(name);
          if (!row) continue;
          auto num = [&row](size_t i, float def) {
            return i < row->size() ? LocalUtils::Utils::TryParse(std::string_view((*row)[i]), def) : def;
          };
          auto shot = std::make_shared<CamSpecWin>();
          shot->playerPos = Vec3{num(0, 0), num(1, 0), num(2, 0)};
          shot->playerRot = Quat::Euler(num(3, 0), num(4, 0), num(5, 0));
          shot->camPos = Vec3{num(6, 0), num(7, 0), num(8, 0)};
          shot->camRot = Quat::Euler(num(9, 0), num(10, 0), num(11, 0));
          shot->camFov = num(12, 30);
          shot->rotAngle = num(13, 0);
          shot->rotSec = num(14, 0);
          t.specWins.emplace(name, std::move(shot));
        }
  }
  auto it = t.specWins.find(theme);
  return it == t.specWins.end() ? nullptr : it->second;
}

void BattleCamera::CamSpecWinDict::Reset() {
  Tables() = SeqTables{};
}

void BattleCamera::PlaySpecialWin(plat::SceneObject* player) {
  std::shared_ptr<const CamSpecWin> csw = camTheme.empty() ? nullptr : CamSpecWinDict::Get(camTheme);
  if (!csw) return;
  // Every camera task stops before the shot starts (a task that stopped its own camera's tasks
  // would end itself with them), so the per-frame placement of the PVE mode leaves the shot alone.
  ClearStates();
  StartRoutine(DoSpecialWin(plat::LiveRef<plat::SceneObject>(player), std::move(csw)));
}

plat::Routine BattleCamera::DoSpecialWin(plat::LiveRef<plat::SceneObject> player,
                                         std::shared_ptr<const CamSpecWin> csw) {
  if (plat::SceneObject* p = player.get()) {
    p->SetPosition(csw->playerPos);
    p->SetRotation(csw->playerRot);
  }
  plat::SceneObject* o = sceneObject();
  pos = csw->camPos;
  o->SetPosition(csw->camPos);
  o->SetRotation(csw->camRot);
  if (plat::Camera* cam = Camera()) cam->fieldOfView = csw->camFov;
  if (!(csw->rotAngle > 0)) co_return;
  // The swing goes the shorter way round: 270 degrees turn by -90.
  float swing = csw->rotAngle - std::floor(csw->rotAngle / 360.0f) * 360.0f;
  if (swing > 180) swing -= 360;
  const Vec3 dir = csw->camPos - csw->playerPos;
  const double length = csw->rotSec;
  const double start = battle_time::GameD();
  for (double elapsed = 0; elapsed < length - kTimeEps; elapsed = battle_time::GameD() - start) {
    const float angle = swing * static_cast<float>(elapsed / length);
    const Quat yaw = Quat::AngleAxis(angle, Vec3::Up());
    pos = csw->playerPos + yaw * dir;
    o->SetPosition(pos);
    o->SetRotation(csw->camRot * yaw);
    co_yield plat::NextFrame();
  }
}
