#pragma once
// The expedition's start windows, opened over the expedition window:
//   exploreformationNimblyUIManager "ui_win_exploreformation" (group "ExploreFormation"): the
//     formation window where exactly as many generals as the expedition window has open slots
//     are placed; slots beyond that count are locked ("explorelocked"). Parameters: the
//     expedition window's callback (a BoxedValuesAction, called with the placed names once both
//     start windows have closed) and the count.
//   exploregradeNimblyUIManager "ui_win_exploregrade" (group "ExploreGrade", a popup): the three
//     grades; a grade the player's level has reached sends "StartExplore" with the names.
//     Parameters: the names and the callback run after a successful start.
//
// The formation window's WidgetLists: labels 0 the fight; buttons 0 the start button; objects 0
// to 4 the slots, 5 the candidate list. The grade window's: objects 0 to 2 the grade cells
// (labels 0 the title, 1 the description; sprites 0 the icon; objects 0 the lock marker; clicks 0
// the cell). Handlers by widget name: FightBtn, CloseBtn.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "generals/FormationBaseNimblyUIManager.h"
#include "generals/NimblyFormationWuJiangList.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/CampaignRequests.h"
#include "ui/UIManager.h"

class OnClickWrapper;

class NimblyExploreFormationWuJiang : public NimblyFormationBaseWuJiang<FormationWuJiangEx> {
 public:
  static constexpr const char* kLockedKey = "explorelocked";
  bool isLocked = false;

  // The base binding, then the lock marker and its title for a locked slot.
  void NimblyBindValue(const std::shared_ptr<FormationWuJiangEx>& data, OnClick onClick) override;
};

class exploreformationNimblyUIManager : public FormationBaseNimblyUIManager<FormationWuJiangEx> {
 public:
  using Base = FormationBaseNimblyUIManager<FormationWuJiangEx>;
  static constexpr const char* kWindowName = "ui_win_exploreformation";
  static constexpr const char* kGroup = "ExploreFormation";
  static constexpr const char* kGradeWindow = "ui_win_exploregrade";
  static constexpr const char* kSelectKey = "exploreselectwujiang";
  static constexpr int kSlots = 5;

  exploreformationNimblyUIManager() = default;
  explicit exploreformationNimblyUIManager(FromTemplate t) : Base(t) {}

  // ---- fields, in order ----
  plat::LiveRef<NimblyFormationWuJiangList> list;
  std::vector<plat::LiveRef<NimblyExploreFormationWuJiang>> formationWuJs;
  int32_t wuJiangCount = 0;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void LoadTemplateValues() override;
  bool isSkipSelect(const Entry& entry) override;
  void LoadFightBtn(int64_t fight) override;
  void SortWuJiangList(std::vector<Entry>& entries) override;
  void DoFightClick() override;

  // Back two windows (the grade and this one), then the expedition window's callback with the names.
  void NimblyOnBack(std::vector<std::string> names);
  bool ShowHint(plat::SceneObject* obj) const;
  // The names placed, in slot order.
  std::vector<std::string> PlacedNames() const;

  static void RegisterWindowType();
};

class NimblyExploreGradeItemProp : public plat::Component {
 public:
  static constexpr const char* kHourKey = "exploregradehour";
  static constexpr const char* kUnlockKey = "exploregradeunlock";

  plat::LiveRef<plat::ui::Label> title, desp;
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<OnClickWrapper> clickWrapper;
  plat::LiveRef<plat::SceneObject> lockObj;
  int32_t grade = 0;
  std::function<void(int32_t)> onGradeNimblyClick;

  void SetUp() override;
  void NimblyBindValue(int32_t grade, std::function<void(int32_t)> onClick);
};

class exploregradeNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_exploregrade";
  static constexpr const char* kGroup = "ExploreGrade";

  exploregradeNimblyUIManager() = default;
  explicit exploregradeNimblyUIManager(FromTemplate t) : UIManager(t) {}

  std::vector<plat::LiveRef<NimblyExploreGradeItemProp>> props;
  std::vector<std::string> wuJiangs;
  std::function<void()> updateValue;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoAfterEnable() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  const UIHandlers& Handlers() const override;

  void NimblyLoadValue();
  void NimblyOnItemNimblyClick(int32_t grade);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();
};
