#pragma once
// General growth over the client's real start-up: the sample player's main sync from the sample
// server on a loopback port fills the general cache (the owned generals and their records), the
// main window is current, and the packed sample content gives the models, their animation clips and
// the tables. Models are loaded through the real 3D-in-window service and animated by the battle
// units' animation component; a PlayLog samples which animation id a model plays, frame by frame,
// on game time.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "HubFixture.h"
#include "battle/AnimationBehaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "ui/NimblyUI3DHelper.h"

// A component that hosts routines the way a window does.
class RoutineHost : public plat::Component {};

class GrowthTest : public HubTest {
 protected:
  // Boots to the main window with the texts as "L(key)" except the formats a test names.
  bool Open() {
    if (!OpenMain()) return false;
    Quiet();
    SysDelegate::getLocalStr = [this](const std::string& key) {
      auto it = formats.find(key);
      return it != formats.end() ? it->second : "L(" + key + ")";
    };
    return true;
  }

  // Installs a copy of the sample content whose tables `change` edits (table name -> its JSON).
  void ChangeTables(const std::function<void(const std::string& table, nlohmann::json& t)>& change,
                    const std::vector<std::string>& tables) {
    InstallChangedContent([&](const fs::path& ui) {
      const fs::path dir = ui.parent_path().parent_path().parent_path().parent_path() / "tables";
      for (const std::string& name : tables) {
        const fs::path file = dir / (name + ".json");
        std::ifstream in(file);
        nlohmann::json t = nlohmann::json::parse(in);
        in.close();
        change(name, t);
        std::ofstream(file) << t.dump();
      }
    });
  }
  // Adds columns to a table: the rows named in `cells` get those values, the others "".
  static void AddColumns(nlohmann::json& t, const std::vector<std::string>& columns,
                         const std::map<std::string, std::vector<std::string>>& cells) {
    for (const std::string& c : columns) t["columns"].push_back(c);
    for (auto& row : t["rows"]) {
      auto it = cells.find(row[0].get<std::string>());
      for (size_t i = 0; i < columns.size(); ++i)
        row.push_back(it != cells.end() && i < it->second.size() ? it->second[i] : std::string());
    }
  }

  plat::SceneObject* Root3D() const {
    NimblyUI3DHelper* h = NimblyUI3DHelper::instance();
    return h ? h->Root() : nullptr;
  }
  // Loads a general's model through the 3D service (right hand, no weapon) at x along the row of
  // models and steps until it is placed; the model or null.
  plat::SceneObject* LoadModel(const std::string& general, const std::vector<std::string>& actions, float x = 0) {
    NimblyUI3DHelper* h = NimblyUI3DHelper::instance();
    if (!h) return nullptr;
    plat::SceneObject* made = nullptr;
    bool done = false;
    h->DoLoad3DModel(
        h->UI3DGroup(), general, 0, "", "", {x, 0, 0}, {0, 0, 0}, {1, 1, 1}, false, actions,
        [h](const std::string& c, const NimblyUI3DHelper::Names& a, NimblyUI3DHelper::Names& list) {
          h->ActionAniAsset(c, a, list);
        },
        [&](plat::SceneObject* m) {
          made = m;
          done = true;
        },
        true, false);
    StepUntil([&] { return done; }, 600);
    return made;
  }
  static AnimationBehaviour* AnimOf(plat::SceneObject* m) {
    return m ? m->GetComponentInChildren<AnimationBehaviour>(true) : nullptr;
  }
  RoutineHost* Host() { return plat::SceneObject::Create("routine host")->AddComponent<RoutineHost>(); }

  // Which animation id a model plays, sampled once per frame: each change with its game time and
  // whether the clip had reached its end (normalised time 1) by the frame that changed it: its last
  // sampled normalised time plus one frame's advance.
  struct PlayLog {
    struct Change {
      int id;
      float at;
      float lastNormalised = 0;
      float advance = 0;
      bool PassDone() const { return lastNormalised + advance >= 1 - 1e-4f; }
    };
    PlayLog() = default;
    explicit PlayLog(plat::SceneObject* m) : model(m) {}
    plat::LiveRef<plat::SceneObject> model;
    std::vector<Change> changes;  // id -1: nothing bound plays
    void Sample(float now, float frameSeconds) {
      AnimationBehaviour* a = AnimOf(model.get());
      const int id = a && a->playing ? a->playing->id : -1;
      if (changes.empty() || changes.back().id != id) changes.push_back({id, now});
      if (a && a->playing && a->playing->state && a->playing->state->length() > 0) {
        const auto& st = *a->playing->state;
        changes.back().lastNormalised = st.normalizedTime();
        changes.back().advance = frameSeconds * st.speed / st.length();
      }
    }
    // The ids played, the first `count` of them (all by default).
    std::vector<int> Ids(size_t count = SIZE_MAX) const {
      std::vector<int> out;
      for (const auto& c : changes)
        if (out.size() < count) out.push_back(c.id);
      return out;
    }
  };
  // Steps frames (no wall-time wait: nothing here talks to the server) for `seconds` of game time
  // or until done holds, sampling the logs each frame; whether done held.
  bool Watch(std::vector<PlayLog*> logs, double seconds, const std::function<bool()>& done = nullptr) {
    const double until = engine->clock().timeD() + seconds;
    const float frame = static_cast<float>(engine->clock().simulatedFrameSeconds());
    while (engine->clock().timeD() < until) {
      for (PlayLog* l : logs) l->Sample(engine->clock().time(), frame);
      if (done && done()) return true;
      engine->driver().Step();
    }
    for (PlayLog* l : logs) l->Sample(engine->clock().time(), frame);
    return done ? done() : true;
  }

  std::map<std::string, std::string> formats;
};
