#pragma once
// The talent skill window "ui_win_wuJiangTalentSkill" (asset group "wuJiangTalentSkill"), opened on
// top of the general detail window with [the general's record, a refresh action]. The player
// activates the general's talent (faction) skill (level 0 to 1) and raises it level by level with
// silver ("levelUpFactionSkill"); a success plays the level pop-up and, when the general's fight
// value changed, the fight gain.
//
// The window's WidgetLists:
//   labels   0 _skillName, 1 _skillLevel, 2 _skillEffect, 3 _skillDesc, 4 _skillEffectDesc,
//            5 _levelUpConition, 6 _skillCurLevel, 7 _skillSilverCost, 8 _btnLabel,
//            9 _levelupSuccessFromLevel, 10 _levelupSuccessToLevel, 11 _fightAdd
//   sprites  0 _skillIcon, 1 _skillFrame, 2 _levelupSuccessFromIcon, 3 _levelupSuccessFromStar,
//            4 _levelupSuccessToIcon, 5 _levelupSuccessToStar
//   objects  0 _levelUpObj, 1 _maxLevelObj, 2 _levelUpSuccessObj, 3 _fightAddPanel
//   skeletons 0 _levelupSuccessFx
// Handlers by widget name: LevelUp, CloseBtn.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/UIManager.h"

struct NimblyWuJiang;
struct FactionSkillInfo;
namespace plat::ui {
class SkeletonAnimation;
}

class WuJiangTalentSkillNimblyUIManager : public UIManager {
 public:
  // The class name the window stack derives from the window's name.
  static constexpr const char* kClassName = "wuJiangTalentSkillNimblyUIManager";
  static constexpr const char* kGroup = "wuJiangTalentSkill";
  static constexpr const char* kSuccessRoutine = "ShowSuccess";
  static constexpr const char* kFightRoutine = "FightAdd";
  static constexpr const char* kSuccessAnimation = "animation";
  // Seconds of real time: the pop-in and how long the pop-up stays.
  static constexpr float kPopSeconds = 0.5f;
  static constexpr float kStaySeconds = 1.0f;

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> _skillName, _skillLevel, _skillEffect, _skillDesc, _skillEffectDesc, _levelUpConition,
      _skillCurLevel, _skillSilverCost, _btnLabel, _levelupSuccessFromLevel, _levelupSuccessToLevel, _fightAdd;
  plat::LiveRef<plat::ui::Sprite> _skillIcon, _skillFrame, _levelupSuccessFromIcon, _levelupSuccessFromStar,
      _levelupSuccessToIcon, _levelupSuccessToStar;
  plat::LiveRef<plat::SceneObject> _levelUpObj, _maxLevelObj, _levelUpSuccessObj, _fightAddPanel;
  plat::LiveRef<plat::ui::SkeletonAnimation> _levelupSuccessFx;
  std::shared_ptr<NimblyWuJiang> _wuJiang;
  std::function<void()> _onUpdate;
  int32_t _oldFightVal = 0;

  // ---- window steps ----
  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoAfterEnable() override;
  std::string NimblygroupName() const override { return kGroup; }
  const UIHandlers& Handlers() const override;

  // ---- binding ----
  void LoadValue();
  void BindSkillInfo(int32_t fromLevel, int32_t toLevel);
  plat::Routine ShowSuccess();
  void ShowAddFight();
  plat::Routine FightAdd(int32_t newFight);
  // "+" and the gain when the new value is not below the old one, else the difference as it is.
  static std::string FightAddText(int32_t oldFight, int32_t newFight);

  // ---- handlers ----
  void OnLevelUpNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();

 private:
  const FactionSkillInfo* Skill() const;
};
