#pragma once
// The skill preview window "ui_win_showskill": plays one of a general's three skills at a time on
// the director's local preview level under the battle camera, one grade at a time for generals
// with skill grades, with floating texts over every unit and head bars over the bosses.
//
// Widgets by position in the window's WidgetLists: for skill i (0 active, 1 and 2 automatic):
// sprites 2i icon, 2i + 1 frame; labels 4i name, 4i + 1 effect, 4i + 2 detail name, 4i + 3 detail
// description, 12 + i detail effect; objects i the selected mark, 3 + i the detail box. The grade
// button is the descendant "GradeBtn".
//
// The preview battle is the director's skill show (LevelBehaviour::ShowSkill / StopShowSkill).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/UIManager.h"

class Soldier;
namespace plat {
class Camera;
}

enum class NimblySkillType : int32_t { Skill_Active = 1, Skill_Auto1 = 2, Skill_Auto2 = 3 };

class showskillNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindow = "ui_win_showskill";
  static constexpr const char* kGroup = "showskill";
  static constexpr const char* kHudText = "ui_item_decreasebloodtext";
  static constexpr const char* kHudBlood = "ui_item_hudblood";
  static constexpr int kHudBloodClones = 30;
  static constexpr int kHudTextClones = 50;
  static constexpr int kSkills = 3;

  // ---- state ----
  std::string wuJiangName;
  bool isMainWindow = false;
  NimblySkillType curType = NimblySkillType::Skill_Active;
  bool loaded = false;
  plat::LiveRef<plat::Camera> battleCamera;
  int32_t nowGrade = 0;
  int32_t maxGrade = 0;
  int32_t nowSkillId = 0;
  plat::LiveRef<plat::ui::Label> gradeLabel;
  std::vector<plat::LiveRef<Soldier>> hudObj;

  // ---- widgets ----
  std::vector<plat::LiveRef<plat::ui::Sprite>> icons, frames;
  std::vector<plat::LiveRef<plat::ui::Label>> names, effects, detailNames, detailDesps, detailEffects;
  std::vector<plat::LiveRef<plat::SceneObject>> selected, details;
  plat::LiveRef<plat::SceneObject> gradeBtn;

  // ---- window steps ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoActive() override;
  void NimblyDeActive() override;
  void NimblyDoDisable() override;
  void OnDestroy() override;

  // ---- event handlers ----
  void OnLevelLoaded(const plat::Value& payload);
  void OnSoldierCreate(const plat::Value& payload);
  void OnDecreaseBlood(const plat::Value& payload);
  void OnGradeUp(const plat::Value& payload);
  void OnGradeClear();

  // Shows the grade label (grade + 1 with grades) and asks the director for the skill; whether
  // the director started or switched a show.
  bool NimblyShowSkill(int32_t index, int32_t grade);
  void NimblyChangeTab(NimblySkillType type);

  // ---- click handlers ----
  void OnActiveSkillNimblyClick(plat::SceneObject*) { NimblyChangeTab(NimblySkillType::Skill_Active); }
  void OnAutoSkill1NimblyClick(plat::SceneObject*) { NimblyChangeTab(NimblySkillType::Skill_Auto1); }
  void OnAutoSkill2NimblyClick(plat::SceneObject*) { NimblyChangeTab(NimblySkillType::Skill_Auto2); }
  void OnGradeBtnNimblyClick(plat::SceneObject*);
  void OnCloseBtnNimblyClick(plat::SceneObject*);
  void OnSkillDetailNimblyPress(plat::SceneObject*) { ShowDetail(0, true); }
  void OnSkillDetailNimblyRelease(plat::SceneObject*) { ShowDetail(0, false); }
  void OnSkillDetail1NimblyPress(plat::SceneObject*) { ShowDetail(1, true); }
  void OnSkillDetail1NimblyRelease(plat::SceneObject*) { ShowDetail(1, false); }
  void OnSkillDetail2NimblyPress(plat::SceneObject*) { ShowDetail(2, true); }
  void OnSkillDetail2NimblyRelease(plat::SceneObject*) { ShowDetail(2, false); }
  const UIHandlers& Handlers() const override;

 private:
  void BindWidgets();
  void Subscribe(bool on, bool active);
  void ShowDetail(int i, bool on);
  void LoadSkills();
  // Once the preview has loaded: the texts over every unit reported so far, head bars over bosses.
  void CreateHuds();
  static bool CallShowSkill(const std::string& name, int32_t index, int32_t grade);
};

namespace generals {
// Makes "showskillNimblyUIManager" known by name.
void RegisterShowSkillWindow();
}  // namespace generals
