#pragma once
// The tower's floor detail window "ui_win_tongtiandetail" (cache group "TongTianDetail"; opening
// and closing animations, a dimmed background whose tap closes it), opened over the tower window
// or the tower's battle-end window with the fight callback as its first parameter (a further
// parameter is not read). It shows the floor `currentFloor` of the tower cache against the run's
// formation: the guard, its fight value and five guard generals with their fallen marks, the run's
// own generals (a fallen one as an empty cell) and fight value, and both sides' wise skills and
// therion bosses. The challenge button fights with the run's saved line-up as it stands, fallen
// generals included; the formation button opens the tower's formation window.
//
// The window's WidgetLists: labels 0 the floor, 1 the guard's name, 2 the guard's title, 3 the
// guard's fight, 4 the own fight; objects 0 to 4 the guard cells, 5 to 9 their fallen marks, 10 to
// 14 the own cells (WuJiangItem each), 15 the formation button, 16 the challenge button; clicks 0
// a further receiver of the formation button; "objects2" and "objects3" the base's wise-skill and
// boss cells. Handlers by widget name: Formation, TiaoZhan, CloseBtn.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"
#include "platform/widgets/Label.h"
#include "ui/WiseSkillDisplayNimblyUIManager.h"

class WuJiangItem;
struct NimblyTongTianFloorItem;
struct NimblyTongTianInfo;

class tongtiandetailNimblyUIManager : public WiseSkillDisplayNimblyUIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_tongtiandetail";
  static constexpr const char* kGroup = "TongTianDetail";
  static constexpr const char* kFormationWindow = "ui_win_tongtianformation";

  tongtiandetailNimblyUIManager() = default;
  explicit tongtiandetailNimblyUIManager(FromTemplate t) : WiseSkillDisplayNimblyUIManager(t) {}

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> floorLabel, guarderName, guarderTitle, guarderFight, myFight;
  std::vector<plat::LiveRef<WuJiangItem>> guardCells;
  std::vector<plat::LiveRef<plat::SceneObject>> deadMarks;
  std::vector<plat::LiveRef<WuJiangItem>> myCells;
  plat::LiveRef<plat::SceneObject> formationBtn, tiaoZhanBtn;
  // The fight callback as it came (handed on to the formation window) and as a function.
  plat::Value fightValue;
  std::function<void(const plat::ValueArray&)> onFight;
  std::shared_ptr<NimblyTongTianInfo> info;
  std::shared_ptr<NimblyTongTianFloorItem> floor;

  // ---- overrides, in slot order ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoAfterEnable() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  const UIHandlers& Handlers() const override;

  // The own fight value: the summed fight of the run formation's generals, fallen ones included,
  // times its wise skills' coefficient, as a whole number.
  void NimblyUpdateFight();
  int64_t MyFight() const;

  void OnFormationNimblyClick(plat::SceneObject* sender);
  void OnTiaoZhanNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();

 private:
  void NimblyLoadValue();
};
