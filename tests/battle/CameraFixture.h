#pragma once
// The camera suites' base: the battle world (BattleTest) with a battle camera on its own object
// "BattleCam", closed as start-up leaves it; a stand-in sequence set that plays each situation as a
// cut to one named state of "cam_def"; small tables put in the table store (StoreTables); and a
// recorded story dialogue slot.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BattleTestFixture.h"
#include "StoreTables.h"
#include "battle/BattleCamera.h"
#include "battle/CamStates.h"
#include "core/GlobalDelegate.h"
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
    tables.Clear();
    GlobalDelegate::debate = nullptr;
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

  // A table of the given columns (the first is the key column) and rows in the table store,
  // until the test ends.
  void PutTable(const std::string& name, const std::vector<std::string>& columns,
                const std::vector<std::vector<std::string>>& rows) {
    tables.Put(name, columns, rows);
  }
  // The sample "cam_def" with one more state, "cam_pve_orbit", of a type no state is made of
  // ("orbit"); the templates are read again.
  void PutOrbitState() {
    const std::vector<std::string> columns = {"camName", "camType", "posX", "posY", "posZ", "rotX", "rotY",
                                              "rotZ", "fov", "minFov", "maxFov", "offsetX", "offsetY", "offsetZ"};
    std::vector<std::vector<std::string>> rows;
    auto sample = ResTableContainer::GetTable("cam_def");
    ASSERT_TRUE(sample);
    for (const std::string& name : sample->GetCol("camName").value_or(std::vector<std::string>{})) {
      std::vector<std::string> row{name};
      for (size_t c = 1; c < columns.size(); ++c) row.push_back(sample->Get(name, columns[c]).value_or(""));
      rows.push_back(std::move(row));
    }
    rows.push_back({"cam_pve_orbit", "orbit", "0", "10", "0", "30", "0", "0", "40"});
    PutTable("cam_def", columns, rows);
    BattleCamera::ResetTables();
  }
  // A sequence table: rows of id, situation, camName, transFrame, tweenType, waitSec.
  void PutSequences(const std::string& theme, const std::vector<std::vector<std::string>>& rows) {
    PutTable(theme, {"id", "situation", "camName", "transFrame", "tweenType", "waitSec"}, rows);
  }

  // The story dialogue slot, recorded: each dialogue asked for, with the time scale when it was
  // asked; it stays open until Close.
  struct Dialogue {
    std::string key;
    std::string player;
    bool redialog = false;
    float timeScale = 0;
    GlobalDelegate::Action close;
    bool closed = false;
  };
  void RecordDialogues() {
    GlobalDelegate::debate = [this](const std::string& key, GlobalDelegate::Action, GlobalDelegate::Action onFinished,
                                    const std::string& player, bool redialog) {
      dialogues.push_back(Dialogue{key, player, redialog, clock().timeScale(), std::move(onFinished), false});
    };
  }
  // Closes the last dialogue asked for (it must be open).
  void CloseDialogue() {
    ASSERT_FALSE(dialogues.empty());
    Dialogue& d = dialogues.back();
    ASSERT_FALSE(d.closed);
    d.closed = true;
    if (d.close) d.close();
  }
  bool DialogueOpen() const { return !dialogues.empty() && !dialogues.back().closed; }

  BattleCamera* cam = nullptr;
  std::vector<std::string> themes;
  StoreTables tables;
  std::vector<Dialogue> dialogues;
};
