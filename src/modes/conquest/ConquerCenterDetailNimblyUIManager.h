#pragma once
// The governor centre "ui_win_ConquerCenterDetail" (group "ConquerCenterDetail"), opened by the
// conquest map's governor button with [configuration, summary, the map's refresh (a BoxedIntAction
// of a state id), the map window, the NimblyWujiangTeamInfoResp]. It has two pages on its main tab
// group: page 1 the generals (by faction on a second tab group, one general's governor detail, the
// title level-up with its popup and fight gain, the way to the token sources) and every other page
// the states (the passed states' faction bonus text, picture, four city slots and the one-key
// appoint-or-remove). The team-bonus panel shows the campaign's team bonuses and counts from the
// old to the new values after every change. The window has its own camera "ConquerCenterCam" while
// it is current and keeps the main-city scene hidden. Closing goes back and refreshes the map's
// current state.
//
// The window's WidgetLists (positions):
//   objects  0 main tab group, 1 faction tab group, 2 to 5 the city slots, 6 the general list,
//            7 the state list, 8 the states page, 9 the generals page, 10 the state tip,
//            11 the general tip, 12 the level-up popup, 13 the fight gain panel,
//            14 attributeDetail, 15 the scroll view of the state bonus text, 16 the level-up button
//   labels   0 state name, 1 state bonus text, 2 one-key caption, 3 to 17 the team-bonus values (in
//            the order of conquest::NimblyTeamPanelFields), 18 general name, 19 governed city,
//            20 title, 21 bonuses, 22 token count, 23 level-up button caption, 24 fight gain,
//            25 popup old title, 26 popup new title, 27 to 35 the popup rows (name, old, new) × 3
//   sprites  0 stretch, 1 to 3 the team-bonus arrows, 4 jiantou, 5 to 7 the popup rows' arrows,
//            8 old head, 9 old frame, 10 new head, 11 new frame
//   textures 0 the state picture;  sliders 0 the token bar;  skeletons 0 the popup's effect
// Handlers by widget name: CloseBtn, QuickAppointTipBtn, StateDetail (press and release), levelUp,
// GetJianglingBtn, WujiangDetail (press and release), shadowSuccess, wujiangTeamDetail.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "modes/conquest/NimblyCityWujiangScrollList.h"
#include "modes/conquest/NimblyStatesManagerList.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/SkeletonAnimation.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Texture.h"
#include "records/Conquest.h"
#include "records/TimedModes.h"
#include "ui/UIManager.h"

class ConquerNimblyUIManager;
class NimblyConquerCityWujiangItem;
class UIPageTable;
struct NimblyWujiangTeamInfoResp;
namespace plat {
class Camera;
}

class ConquerCenterDetailNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_ConquerCenterDetail";
  static constexpr const char* kGroup = "ConquerCenterDetail";
  static constexpr const char* kCameraName = "ConquerCenterCam";
  static constexpr const char* kAppointWindow = "ui_win_ConquerAppointTitle";
  static constexpr const char* kDropGuideWindow = "ui_win_dropguide";
  static constexpr int32_t kGeneralsPage = 1;
  static constexpr int32_t kSlots = 4;
  static constexpr float kCountSeconds = 0.5f;
  static constexpr float kFightAddSeconds = 1.0f;
  static constexpr float kFightAddRise = 80;
  static constexpr const char* kPopupAnimation = "animation";
  static constexpr const char* kEnabledSprite = "ui_com_anniu1";
  static constexpr const char* kDisabledSprite = "ui_com_anniu2";
  static constexpr const char* kGovernorSuffix = "太守";
  // The detail part's two places, and its arrow's turn at each.
  static constexpr plat::Vec3 kDetailUp{26, 142, 0};
  static constexpr plat::Vec3 kDetailDown{26, -107, 0};

  // Positions in the window's WidgetLists (see the comment at the top).
  enum LabelAt : size_t {
    kStateName = 0,
    kStateAttr = 1,
    kQuickCaption = 2,
    kTeamFirst = 3,
    kWujiangName = 18,
    kWujiangCity = 19,
    kWujiangTitle = 20,
    kWujiangBonus = 21,
    kJiangLing = 22,
    kLevelUpCaption = 23,
    kFightAdd = 24,
    kOldTitle = 25,
    kNewTitle = 26,
    kPopupRows = 27,
  };
  enum SpriteAt : size_t {
    kStretch = 0,
    kTeamArrows = 1,
    kJiantou = 4,
    kPopupArrows = 5,
    kOldHead = 8,
    kOldFrame = 9,
    kNewHead = 10,
    kNewFrame = 11,
  };

  ConquerCenterDetailNimblyUIManager() = default;
  explicit ConquerCenterDetailNimblyUIManager(FromTemplate t) : UIManager(t) {}

  // ---- fields, in order ----
  std::shared_ptr<NimblyConquerConfigInfo> conquerConfigInfo;
  std::shared_ptr<NimblyConquerSummaryInfo> conquerSummaryInfo;
  std::function<void(int32_t)> refreshEvent;
  plat::LiveRef<ConquerNimblyUIManager> conquerWindow;
  std::shared_ptr<NimblyWujiangTeamInfoResp> wuJiangTeamInfo;
  std::vector<NimblyStateItemPtr> stateItems;
  int32_t currentStateID = 0;
  int32_t currentCountyIndex = 3;
  std::shared_ptr<NimblyWujiangTeamInfo> currentWujiangTeamInfo;
  std::string curWujiangName;
  std::shared_ptr<NimblyZlzyAttribute> zlzyAttribute;

  // widgets
  plat::LiveRef<UIPageTable> mainTable, countryTable;
  std::vector<plat::LiveRef<NimblyConquerCityWujiangItem>> wujiangItems;
  plat::LiveRef<NimblyCityWujiangScrollList> wujiangList;
  plat::LiveRef<NimblyStatesManagerList> stateList;
  plat::LiveRef<plat::SceneObject> statesPage, wujiangPage, stateTip, wujiangTip, levelUpSuccess, fightAddObj,
      attributeDetail, stateAttrScroll, levelUpBtn;
  std::array<plat::LiveRef<plat::ui::Label>, 36> labels;
  std::array<plat::LiveRef<plat::ui::Sprite>, 12> sprites;
  plat::LiveRef<plat::ui::Texture> statePicture;
  plat::LiveRef<plat::ui::Slider> jiangLingBar;
  plat::LiveRef<plat::ui::SkeletonAnimation> successAnimation;
  // The window camera (null until the window is current, and after it is hidden).
  plat::LiveRef<plat::SceneObject> camObj;

  // ---- life cycle, in slot order ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDeActive() override;
  void NimblyDoAfterEnable() override {}
  void NimblyDoEnable() override;
  void NimblydoHide() override;
  void NimblyDoShow3D() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  const UIHandlers& Handlers() const override;

  // ---- the states tab ----
  void NimblyDoOnPageShow(int32_t index, plat::SceneObject* sender);
  void NimblygetStateInfo();
  void OnStateNimblyClick(const NimblyStateItemPtr& row);
  void NimblyUpdateStateDetailInfo(const NimblyStateItemPtr& row);
  void NimblySetStatePos(int32_t stateID);
  void NimblyShowAppointCity(int32_t stateID);
  void NimblyOnCityManager(int32_t cityID, bool isExitWujiang);
  void NimblyrefreshAppointInfo(int32_t stateId);
  void NimblyUpdateConquerSummaryInfo(std::function<void()> onFinish);

  // ---- the generals tab ----
  void NimblyloadAllWujiang();
  void NimblyDoOnCountrierPageShow(int32_t index, plat::SceneObject* sender);
  void OnWujiangNimblyClick(const NimblyWujiangTeamInfoPtr& record);
  void NimblyUpdateWujiangDetailInfo(const NimblyWujiangTeamInfoPtr& record);
  bool NimblyIsWujiangNotMaxTitle() const;
  void NimblyShowWujiangLevelUp(const NimblyWujiangTeamInfoPtr& from, const NimblyWujiangTeamInfoPtr& to);
  plat::Routine FightAdd(int64_t oldVal, int64_t finalVal);

  // ---- the team-bonus panel ----
  void NimblyBindTeamAtrribute();
  plat::Routine ChangeAttribute(std::shared_ptr<NimblyZlzyAttribute> fromAttribute,
                                std::shared_ptr<NimblyZlzyAttribute> toAttribute);
  // The fifteen labels in the plain form of a record.
  void NimblyShowPlainAttribute(const NimblyZlzyAttribute& v);

  // ---- click handlers ----
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  void OnQuickAppointTipBtnNimblyClick(plat::SceneObject* sender);
  void OnStateDetailNimblyPress(plat::SceneObject* sender);
  void OnStateDetailNimblyRelease(plat::SceneObject* sender);
  void OnlevelUpNimblyClick(plat::SceneObject* sender);
  void OnGetJianglingBtnNimblyClick(plat::SceneObject* sender);
  void OnWujiangDetailNimblyPress(plat::SceneObject* sender);
  void OnWujiangDetailNimblyRelease(plat::SceneObject* sender);
  void OnshadowSuccessNimblyClick(plat::SceneObject* sender);
  void OnwujiangTeamDetailNimblyClick(plat::SceneObject* sender);

  plat::Camera* WindowCamera() const;
  static void RegisterWindowType();

 private:
  std::shared_ptr<NimblyState> ConfigState(int32_t stateId) const;
  std::shared_ptr<NimblyStateFull> SummaryEntry(int32_t stateSid) const;
  std::vector<std::shared_ptr<NimblyWujiangTeamInfo>> Governors() const;
  void BindStateRows(int32_t selectState);
  void NimblyRecycle3DObj();
  void BindCountryList(bool select);
  void NimblyUpdateValue() {}
};
