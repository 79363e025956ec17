#pragma once
// The descendant window "ui_win_Descendant" (group "Descendant"), opened with an optional
// descendant id: the unmarried descendants on page 1 and the married ones on page 2, the selected
// one as a full-body figure that speaks in bubbles, the stage window its stage calls for (made
// once per asset through the stage registry, one shown at a time in the stage panel), the slot
// count with the slot purchase, and the buttons to the master-and-apprentice window, the sworn
// window of the mother general and the rule text.
//
// WidgetLists: labels 0 slot count, 1 quality, 2 name, 3 mother, 4 leader, 5 force, 6 IQ,
// 7 political, 8 the summary view's button title, 9 married count; objects 0 the unmarried list's
// parent, 1 the married list's parent, 2 the stage windows' parent, 4 the summary view, 5 the
// child's bubble anchor, 6 the partner's; panels 0 the stage panel; pageTables 0 (page 1 unmarried,
// page 2 married); clicks 0 the summary view's button. Named buttons reach their handlers by name.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/Camera.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "records/Bonds.h"
#include "social/descendants/DescendantLists.h"
#include "social/descendants/DescendantStageManager.h"
#include "ui/OnClickWrapper.h"
#include "ui/UIManager.h"
#include "ui/UIPageTable.h"

class DescendantNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_Descendant";
  static constexpr const char* kGroup = "Descendant";
  static constexpr float SayDeltaTime = 5.0f;
  static constexpr int32_t kRuleType = 66;
  static constexpr int32_t kBuyType = 0;

  // ---- widgets ----
  plat::LiveRef<plat::ui::Label> posCountLabel, qualityLabel, nameLabel, motherLabel, leaderLabel, forceLabel, iqLabel,
      politicalLabel, viewBtnLabel, marriedCountLabel;
  plat::LiveRef<NimblyUnderageDescendantList> underageList;
  plat::LiveRef<NimblyAdultDescendantList> adultList;
  plat::LiveRef<plat::SceneObject> stageParent, summaryView, childAnchor, partnerAnchor;
  plat::LiveRef<plat::ui::Panel> stagePanel;
  plat::LiveRef<UIPageTable> pageTable;
  plat::LiveRef<OnClickWrapper> viewBtn;

  // ---- state ----
  std::string descendantID;
  std::shared_ptr<InitDescendant> initDescendant;
  std::shared_ptr<Descendant> currentDescendant;
  std::map<std::string, plat::LiveRef<plat::SceneObject>> windowsItem;
  std::string currentWindow;
  int32_t pageIndex = 1;
  plat::LiveRef<plat::SceneObject> ruleObj;
  DescendantStageManager::CloseAction currentStageCloseAction;
  bool windowNeedShow = false;
  float lastSayTime = 0;
  bool isShowSaying = false;
  plat::LiveRef<plat::Camera> PlayerCamera;
  plat::LiveRef<plat::SceneObject> cfwCam;

  // ---- window steps ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDeActive() override;
  void NimblyDoEnable() override;
  void NimblydoHide() override;
  void NimblydoUnhide() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;

  // ---- for the stage windows (found as the controller's current window) ----
  std::shared_ptr<::TrainBookInfo> TrainBookInfo() const;
  std::shared_ptr<MarriageGeneraldata> GetMarriageGeneraldata() const;
  void GetClearHudText();

  // ---- steps ----
  void LoadDescendantPage(const std::string& id);
  void OnDescendantPageChanged(int32_t index);
  void OnDescendantClick(const std::shared_ptr<Descendant>& d);
  void OnStageChangeWindows();
  void ChangeWindows(const std::string& name);
  void WindowOnUpdate(bool isShow);
  void updateDescendant(const std::shared_ptr<Descendant>& d);
  void ShowView();
  void LoadBindView();
  std::vector<std::shared_ptr<Descendant>> Unmarried() const;
  std::vector<std::shared_ptr<Descendant>> Married() const;

  // ---- speech ----
  void NimblyShowChild();
  void ShowDialog();
  void StartSay();
  void NimblySay(const std::string& name, const std::string& line, plat::SceneObject* anchor);
  static std::string GetChildSayContent(const std::string& imageKey);
  void ClearBubbles();

  // ---- handlers ----
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  void OnBuyPosCountBtnNimblyClick(plat::SceneObject* sender);
  void OnMasterApprenticesBtnNimblyClick(plat::SceneObject* sender);
  void OnruleBtnNimblyClick(plat::SceneObject* sender);
  void OnSwornBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;

  // The refusals of a slot purchase by the buy-count rows of that type at the purchase number (none
  // left: the hint noneKey; only for a higher VIP level; the level check's own hint), else the
  // price of the next purchase.
  static std::optional<int32_t> SlotPrice(int32_t type, int32_t bought, const char* noneKey);

 private:
  plat::Routine Say();
  void MakeDialogCamera();
  plat::RoutineRef sayRoutine_;
};
