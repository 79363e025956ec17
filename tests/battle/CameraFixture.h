#pragma once
// The camera suites' base: the battle world (BattleTest) with a battle camera on its own object
// "BattleCam", closed as start-up leaves it, and a stand-in sequence set that plays each situation
// as a cut to one named state of "cam_def".
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BattleTestFixture.h"
#include "battle/BattleCamera.h"
#include "battle/CamStates.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/media/Camera.h"

// Each situation cuts to one state; the situations played are listed in order.
class CutSequences : public BattleCamera::CamSeqDict {
 public:
  explicit CutSequences(std::map<std::string, std::string> cuts) : cuts_(std::move(cuts)) {}
  plat::Routine PlaySeqs(BattleCamera& bc, std::string situation) override {
    auto it = cuts_.find(situation);
    if (it == cuts_.end()) co_return;
    played.push_back(situation);
    bc.nowCam = BattleCamera::CamDict::NewInstance(it->second);
    if (bc.nowCam) bc.nowCam->UpdateCamera(bc);
  }
  std::vector<std::string> played;

 private:
  std::map<std::string, std::string> cuts_;
};

class CameraTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    if (HasFatalFailure()) return;
    BattleCamera::ResetTables();
    BattleCamera::ResetSeams();
    BattleCamera::ResetInstance();
    plat::Screen::Current().SetResolution(1280, 720);
    plat::Screen::Current().SetDpi(0);
    plat::SceneObject* o = plat::SceneObject::Create("BattleCam");
    o->AddComponent<plat::Camera>();
    cam = o->AddComponent<BattleCamera>();
    cam->Close();
  }
  void TearDown() override {
    plat::InputState::Current().Clear();
    BattleCamera::ResetSeams();
    BattleCamera::ResetTables();
    BattleTest::TearDown();
  }
  // Sequences for every theme asked for, cutting as given; the themes asked for are listed.
  std::shared_ptr<CutSequences> UseSequences(std::map<std::string, std::string> cuts) {
    auto seqs = std::make_shared<CutSequences>(std::move(cuts));
    BattleCamera::seams().loadSeqs = [this, seqs](const std::string& theme) {
      themes.push_back(theme);
      return seqs;
    };
    return seqs;
  }
  // Sets the camera up for the director's mode (as the field set-up does) and opens it.
  void Open(Mode mode, const std::string& theme = std::string(), bool openWait = false) {
    cam->ClearStates();
    cam->Init(mode, theme);
    cam->Open(openWait);
  }
  // The director set to the mode with these units on plain objects, placed and listed on their
  // sides (not begun).
  struct At {
    Camp camp;
    WarriorData wd;
    plat::Vec2 pos;
  };
  std::vector<Soldier*> Units(Mode mode, const std::vector<At>& units) {
    Field().Mode(mode).Build();
    std::vector<Soldier*> out;
    for (const At& u : units) {
      Soldier* s = Soldier::Attach(u.wd, u.camp, plat::SceneObject::Create(u.wd.warriorName));
      s->Place(u.pos.x, u.pos.y, u.camp == Camp::Red ? plat::Vec2{0, 1} : plat::Vec2{0, -1});
      (u.camp == Camp::Red ? director->player : director->activeEnemy).emplace_back(s);
      out.push_back(s);
    }
    return out;
  }
  static WarriorData General(const std::string& name) { return Definition(name, WarriorData::FLAG_WUJIANG); }
  static WarriorData Boss(const std::string& name) { return Definition(name, WarriorData::FLAG_MAIN_BOSS); }
  static WarriorData Trooper(const std::string& name) { return Definition(name, 0); }
  plat::Vec3 CamPosition() const { return cam->sceneObject()->position(); }

  BattleCamera* cam = nullptr;
  std::vector<std::string> themes;
};
