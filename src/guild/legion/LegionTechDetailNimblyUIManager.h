#pragma once
// The legion research panel: a component on a panel object inside a window layout (the research
// window hosts it). Its host hands it the technologies of "InitLegionTech" and the player's legion
// through NimblyBindLegionTechValue; the panel lists the technologies (the first chosen), shows the
// chosen one's detail, and researches it with one of three currencies (contribution, gold, tokens)
// a chosen number of times: one research sends "LegionResearch", more send one
// "LegionResearchten". The results animate: the experience bar moves over ten frames, floating
// labels show each gain and its crit, a level-up panel shows the old and new level and bonus, and a
// rising label shows the gain in the player's top fight.
//
// Widgets by position in the panel object's WidgetLists:
//   labels   0 techName, 1 desc, 2 exp, 3 level, 4 fromLevel, 5 fromAddVal, 6 toLevel, 7 toAddVal,
//            8 upfromLevel, 9 upfromAddVal, 10 uptoLevel, 11 uptoAddVal, 12 fightAdd,
//            13 lingpaiNeedVal, 14 yuanbaoNeedVal, 15 gongxianNeedVal, 16 researchLabe, 17 needCount,
//            18 condNumLable
//   sprites  0 icon, 1 upIcon, 2 expIcon (the filled bar), 3 needIcon
//   objects  0 techList, 1 fromObj, 2 toObj, 3 maxLevel, 4 success (the level-up panel), 5 upfromObj,
//            6 uptoObj, 7-13 the seven float labels, 14 fightAddPanel, 15 gonaxianBtn, 16 yuanbaoBtn,
//            17 lingoaiBtn (toggles), 18 research
//   clicks   0 research, 1 plus, 2 minus, 3 level-up close
//   inputs   0 the count
// The level-up animation is the skeleton at "success/success/content/LevelUp/Uplog" below the
// panel object.
//
// Rules beyond the plain ones: a technology without an offer of a currency counts 0 researches of
// it (the button looks disabled and a press is refused with "legiontech_3"); an empty list shows no
// detail and a press does nothing; the count field's text counts 0 unless it is a non-negative whole
// number; a multi-research reply without results animates nothing and shows no hint.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "generals/equipment/NimblygetexpresultProp.h"
#include "guild/legion/NimblyLegionTechList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/SkeletonAnimation.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Toggle.h"
#include "records/BossForgeWiseRequests.h"
#include "records/Legion.h"
#include "ui/OnClickWrapper.h"

class LegionTechDetailNimblyUIManager : public plat::Component {
 public:
  static constexpr const char* kSkeletonPath = "success/success/content/LevelUp/Uplog";
  static constexpr const char* kLevelUpAnimation = "animation";
  static constexpr const char* kBarRoutine = "expMoving";
  static constexpr const char* kFightRoutine = "FightAdd";
  static constexpr const char* kFloatRoutine = "floatExp";
  static constexpr const char* kFloatOneRoutine = "floatExpOne";
  static constexpr const char* kCloseRoutine = "CloseSuccess";
  static constexpr const char* kEnabledSprite = "ui_com_anniu1";
  static constexpr const char* kDisabledSprite = "ui_com_anniu2";
  static constexpr int kBarSteps = 10;
  static constexpr size_t kFloatLabels = 7;
  static constexpr float kFloatFirstGame = 0.8f;   // game seconds before the first result
  static constexpr float kFloatSpacing = 0.3f;     // real seconds between results (and after the first wait)
  static constexpr float kFloatOneSeconds = 1.5f;  // game seconds before a single level-up's label
  static constexpr float kCloseSeconds = 2.0f;     // game seconds the level-up panel stays
  static constexpr float kFightSeconds = 1.0f;     // real seconds the fight gain rises
  static constexpr float kFightHeight = 80.0f;
  static constexpr float kUpFromWithNext = -105.0f;
  static constexpr float kUpFromAtTop = -15.0f;

  // ---- fields, in order ----
  std::shared_ptr<NimblyLegionTechResp> legionTech;
  std::shared_ptr<NimblyLegionInfo> legionInfo;
  std::shared_ptr<NimblyLegionTech> currentTech;
  std::shared_ptr<NimblyLegionResearch> lingpai, yuanbao, gongxian;
  int32_t legionResearchType = -1;
  int32_t condNum = 1;
  int32_t floatIndex = 0;
  int64_t oldFight = 0, newFight = 0;

  plat::LiveRef<plat::ui::Label> techName, desc, exp, level, fromLevel, fromAddVal, toLevel, toAddVal, upfromLevel,
      upfromAddVal, uptoLevel, uptoAddVal, fightAdd, lingpaiNeedVal, yuanbaoNeedVal, gongxianNeedVal, researchLabe,
      needCount, condNumLable;
  plat::LiveRef<plat::ui::Sprite> icon, upIcon, expIcon, needIcon;
  plat::LiveRef<NimblyLegionTechList> techList;
  plat::LiveRef<plat::SceneObject> fromObj, toObj, maxLevel, success, upfromObj, uptoObj, fightAddPanel, research;
  plat::LiveRef<plat::SceneObject> gonaxianBtn, yuanbaoBtn, lingoaiBtn;
  std::vector<plat::LiveRef<NimblygetexpresultProp>> expList;
  plat::LiveRef<plat::ui::SkeletonAnimation> skeleton;
  plat::LiveRef<OnClickWrapper> researchBtn, addValBtn, reduceValBtn, upClose;
  plat::LiveRef<plat::ui::InputField> input;

  void SetUp() override;

  // Keeps the records, chooses tokens when no currency was chosen yet, lists the technologies with
  // the legion's level (the first chosen, which shows it) and stops the float labels.
  void NimblyBindLegionTechValue(std::shared_ptr<NimblyLegionTechResp> techs, std::shared_ptr<NimblyLegionInfo> legion);
  void OnTechNimblyClick(const std::shared_ptr<NimblyLegionTech>& tech);
  void NimblybindTechDetail();
  void NimblyrefreshResearchBtnStatus();
  void NimblyOnGongxianResearchType();
  void NimblyOnYuanbaoResearchType();
  void NimblyOnLingpaiResearchType();
  void OnInputChang();
  void OnValueAddNimblyClick(plat::SceneObject* sender);
  void OnValueReduceNimblyClick(plat::SceneObject* sender);
  void OnResearchNimblyClick(plat::SceneObject* sender);
  void NimblyResearch(int32_t researchType, int32_t count);
  void NimblyDoResearch(int32_t researchType, int32_t count);
  void NimblyUpdateValue();
  void NimblyShowFightAdd();
  void ClosesSuccessClick(plat::SceneObject* sender);
  void StopMove();

  // The text of a bonus: ×100 with "%" when the table shows the type in percent, one decimal with
  // halves to even, in its shortest form.
  static std::string BonusText(const std::string& techType, double value);
  // The offer of a currency of the shown technology (null when it has none).
  std::shared_ptr<NimblyLegionResearch> Offer(int32_t researchType) const;
  // How many researches the chosen currency allows: the offer's researches left (contribution,
  // gold) or the tokens held; 0 for none.
  int32_t AvailableCount(int32_t researchType) const;
  // The fill of a technology's bar: exp / needExp, full when needExp is not above 0.
  static float Fill(const NimblyLegionTech& tech);
  float BarFill() const { return barFill; }

  plat::Routine expMoving(int32_t oldLevel, float oldRate, std::function<void()> onFinished);
  plat::Routine floatExp(std::vector<std::shared_ptr<NimblyLegionResearchResult>> results);
  plat::Routine floatExpOne(std::shared_ptr<NimblyLegionResearchResult> result);
  plat::Routine FightAdd(int64_t gain);
  plat::Routine CloseSuccess();

 private:
  struct Before {
    int32_t level = 0;
    double addVal = 0;
    float fill = 0;
  };
  void ChooseWay(int32_t way, const char* sprite);
  void SetBar(float fill);
  void WriteCount();
  void ShowLevelUp(const Before& before);
  std::string CostHint(int32_t researchType) const;
  void OnSingleReply(const NimblyLegionResearchResp& reply, const Before& before, int32_t researchType);
  void OnMultiReply(const NimblyListLegionResearchResp& reply, const Before& before, int32_t researchType);
  void AfterBar(bool fightCheck);

  float barFill = 0;
};
