#pragma once
// The tutorial controller, the component on the long-lived object "guide" (whose asset holds the
// overlay's widgets). It builds the guides from the tables at every login, merges the progress the
// server keeps, is told of every window that becomes current, decides which guide runs and which of
// its steps belongs to that window, finds the step's targets and hints one of them: a copy of the
// target above the darkened screen, with the click catcher on it. A click on the catcher is passed
// on to the target's own click (or to the step's window operation), the step is recorded, the whole
// progress is reported, and the next step is looked for on the same window.
//
// The window operations a step names (its target locator, its hint condition, its action) are the
// operations the window's class registered in its handler table (UIHandlers); a table can reach
// nothing else. The step search, the grid wait, the condition task and the hint task are
// frame-stepped tasks of this component; a window change ends those of the previous step.
//
// Widgets, from the object's WidgetLists: objects 0 the arrow, 1 the bubble, 2 the parent of the
// target's copy, 3 the overlay's window, 4 the shadow; labels 0 the bubble's text; the click
// catcher is the panel of the child "GuideBtnClick" of the window.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "meta/tutorial/Guide.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"

class INewGuideHelper;
class UIManager;
struct NimblyGuideListPB;
namespace plat::ui {
class Label;
class Panel;
}  // namespace plat::ui

class NimblyNewGuideController : public SingletonBehaviour<NimblyNewGuideController> {
 public:
  static constexpr const char* guide_skipUnfinished = "skip";
  static constexpr const char* guide_skipServer = "skipServer";
  static constexpr const char* kClickCatcher = "GuideBtnClick";
  static constexpr const char* kSoundGroup = "GuideSound";
  // The frame-stepped tasks, by name.
  static constexpr const char* kStepSearch = "RefreshGuide";
  static constexpr const char* kGridWait = "RefreshGridHint";
  static constexpr const char* kConditionTask = "checkCondHint";
  static constexpr const char* kHintTask = "DoHintStep";
  // The hand effect on a hinted copy, cached once for good in its own group.
  static constexpr const char* kHandFx = "fx_ui_shou01";
  static constexpr const char* kFxGroup = "Guide";
  // The render queue of the hand effect's particles when the copy hangs under no panel.
  static constexpr int32_t kNoPanelQueue = 3100;

  // ---- state ----
  std::vector<std::shared_ptr<Guide>> guideList;  // in the row order of the table "guide"
  std::shared_ptr<Guide> currentGuide;
  std::shared_ptr<GuideItem> currentGuideItem;  // the step searched for or hinted
  std::string winName;                          // object name of the current window
  plat::LiveRef<UIManager> manager;             // the current window
  std::vector<std::shared_ptr<NimblyGuideStepItem>> currentGuideSteps;
  std::shared_ptr<NimblyGuideStepItem> currentHint;
  float timeScale = 1;  // the time scale saved when a pausing step's hint appeared
  bool isHint = false;
  INewGuideHelper* guideHelper = nullptr;
  bool isInClick = false;
  plat::LiveRef<plat::SceneObject> arrow;
  plat::LiveRef<plat::SceneObject> hint;
  plat::LiveRef<plat::ui::Label> hintLabel;
  plat::LiveRef<plat::SceneObject> parent;
  plat::LiveRef<plat::SceneObject> window;
  plat::LiveRef<plat::SceneObject> shadow;
  plat::LiveRef<plat::ui::Panel> ClicBtnPanel;
  plat::LiveRef<plat::SceneObject> fxTemplate;  // the inactive hand effect every hint copies

  // ---- operations ----
  void GuideHelper(INewGuideHelper* helper) { guideHelper = helper; }
  // Rebuilds every guide from the tables; what ran for the earlier guides stops.
  void InitGuide();
  // Sends the local progress, merges the reply and applies the resume rule, then onFinished. An
  // error "942" reaches neither callback; any other calls onError and keeps the local flags.
  void CheckGuide(std::function<void()> onFinished, std::function<void()> onError);
  // A window has become current.
  void ChangeWindow(UIManager* window);
  // Starts the step search.
  void doRefresh(bool isChangeWindow);
  // The guided click, from the click catcher.
  void onClick(plat::SceneObject* obj);
  // The overlay: shown (isHint set) and hidden (isHint cleared, a paused game time restored);
  // Recycle destroys the target's copy.
  void Show();
  void Hide();
  void Recycle();
  // Hints a target: game time stops for a pausing step, the step's dialogue plays before its first
  // hint, then DoHint.
  void Hint(const std::shared_ptr<NimblyGuideStepItem>& target);
  // Puts the overlay's panels above the current window, then starts the hint task: once the target
  // is active its copy shows above the shadow with the hand effect, the catcher, the arrow and the
  // bubble.
  void DoHint(const std::shared_ptr<NimblyGuideStepItem>& target);

  // ---- the overlay's placement (world space: screen pixels, origin at the screen centre) ----
  struct Bounds {
    plat::Vec3 min;
    plat::Vec3 max;
  };
  // The bounds of every widget at the object and below it, inactive ones included, with the z of
  // the first widget; nothing when the object holds no widget.
  static std::optional<Bounds> Range(plat::SceneObject* obj);
  // The bubble's shift (in interface units) that keeps it inside the screen's top and bottom, or
  // its left and right, for a bubble centred at the point.
  float calcYOffset(plat::Vec3 center) const;
  float calcXOffset(plat::Vec3 center) const;
  // Which of the five arrow placements a copy of these bounds takes (1 to 5), at interface scale s.
  static int PlacementCase(const Bounds& b, float s);
  // The hand effect under the copy, in the copy's layer, queued above the copy's panel.
  void PlayFx(plat::SceneObject* effectTemplate, plat::SceneObject* copy) const;
  // Enables the first button on the object or below it.
  static void EnableButton(plat::SceneObject* obj);

  bool IsHinting() const { return isHint; }
  int32_t CurrentGuideID() const;
  bool canGuide() const { return currentGuide != nullptr; }

  // ---- the rules (each as the tutorial applies it) ----
  // The whole progress: one entry per guide in list order with its steps in step order.
  std::shared_ptr<NimblyGuideListPB> TransToPB() const;
  // Copies a progress reply's flags and levels onto the loaded guides and steps (unknown numbers
  // passed over; a guide that is never reported becomes finished when the reply names it).
  void MergeProgress(const NimblyGuideListPB& reply);
  // The resume rule of a partly done guide.
  static void check(Guide& guide, bool skipUnfinished);
  // The unlock tester's answer for the guide; false without a tester.
  bool isUnlocked(const Guide& guide) const;
  // Whether a running guide exists (choosing one among the resumed guides when none is current).
  bool hasUnlockedButUnFinished();
  // Takes the first guide that may start on the window (or clears currentGuide), then onFinished.
  void checkUnLock(const std::string& windowName, const std::function<void()>& onFinished);
  // The step of the current guide for the window: the first pending one, or, on a window change,
  // the one its returnStep points at when that one is for this window (jumping or rewinding).
  std::shared_ptr<GuideItem> checkItem(const std::string& windowName, bool isChangeWindow);

 protected:
  void AfterAwake() override;
  void OnDestroy() override;

 private:
  plat::Routine RefreshGuide(bool isChangeWindow);
  plat::Routine RefreshGridHint(plat::LiveRef<plat::SceneObject> grid);
  plat::Routine checkCondHint();
  plat::Routine DoHintStep(std::shared_ptr<NimblyGuideStepItem> target);
  // Points the arrow at the copy and sets the bubble beside it.
  void PlaceArrow(plat::SceneObject* copy);
  void PlaySound(const std::string& sound);

  // The step's target object on the current window, or null.
  plat::SceneObject* FindTarget(const GuideItem& item);
  // Collects the targets of the found object; false when the grid wait has taken over.
  bool CollectTargets(plat::SceneObject* obj);
  void TakeChildren(plat::SceneObject* obj);
  void addChildren(plat::SceneObject* obj);
  void addObj(plat::SceneObject* child);
  void addStep(plat::SceneObject* obj, WidgetClick click);
  // Makes the targets collected so far the step's targets.
  void PublishTargets();
  void checkHintable();
  void OnGuideItemFinished(GuideItem& item);
  void doClick();
  void StopStepTasks();
  void RestoreTime();

  bool timePaused_ = false;  // the time scale was set to 0 and timeScale holds the one to restore
  std::vector<NimblyGuideStepItem> collected_;  // the targets of a collection under way
};
