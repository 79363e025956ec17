#pragma once
// The activity hub "ui_win_jianianhua" (cache group "jianianhua"): the server's running activities
// in a single-choice list on the left, and in the right area the panel of the selected activity,
// chosen by its type, with the activity's title, content, background, countdown to its end and
// rule button above it.
//
// Open parameters: none (the hub asks "getActivityList" itself; an empty list floats
// "jianianhua_notopen" and goes back), or [reply] (the first entry of the reply's list is selected,
// also when it is hidden), or [reply, type] (the first entry of that type).
//
// The data are the hub's class-wide state (state()): the last reply, the selected type and id, the
// exchange refetch flag and the currencies last noted; the panels read and change them. Panels are
// shown by kind through ActivityPanels (a kind whose panel class has not registered its show shows
// its asset as it is); script types show "ui_win_activity<type>" panels, one per activity id.
//
// The window asset's WidgetLists: labels 0 title, 1 time, 2 content, 3 dayLabel, 4 timeDesp,
// 5 dayDesp; objects 0 the list's root, 1 the panel area, 2 the rule button; effects 0 the lantern;
// textures 0 the background.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <memory>
#include <string>

#include "meta/activities/ActivityPanels.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Texture.h"
#include "records/Activities.h"
#include "ui/UIManager.h"

class JiaNiaHuaList;
class UI3DFX;

class jianianhuaNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_jianianhua";
  static constexpr const char* kGroup = "jianianhua";
  static constexpr const char* kRowAsset = "ui_item_jianianhua";
  static constexpr const char* kRuleWindow = "ui_win_jianianhuarule";
  static constexpr const char* kCommand = "getActivityList";
  using Entry = std::shared_ptr<LeftSingledata>;
  using UIManager::UIManager;

  // The class-wide state shared with the panels; it outlives the window. Reset with the account
  // and by tests.
  struct State {
    plat::LiveRef<JiaNiaHuaList> jianianhuaList;
    std::shared_ptr<TotalDataResp> totaldataresp = std::make_shared<TotalDataResp>();
    int32_t activityType = 0;
    int32_t curActivityID = 0;
    bool isSocket = false;
    int32_t playInfo_gold = 0;
    int64_t playInfo_silver = 0;
  };
  static State& state();
  static void ResetState();

  // ---- widgets ----
  plat::LiveRef<plat::ui::Label> title, time, content, dayLabel, timeDesp, dayDesp;
  plat::LiveRef<plat::ui::Texture> topBackGround;
  plat::LiveRef<UI3DFX> denglong;
  plat::LiveRef<plat::SceneObject> window, checkBtn;

  // ---- window state ----
  Entry curLeftSingledata;
  std::string activityRule, activityTitle;
  std::array<plat::LiveRef<plat::SceneObject>, kActivityPanelKinds> panelObjs;
  plat::LiveRef<plat::SceneObject> currentObj;
  std::map<int32_t, plat::LiveRef<plat::SceneObject>> luaUIObjs;

  static void RegisterWindowType();

  std::string NimblygroupName() const override { return kGroup; }
  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoEnable() override;
  void NimblyDoAfterEnable() override;
  void NimblyDeActive() override;
  void NimblyDoShowUI() override;
  void NimblyDoShow3D() override;
  void NimblydoUnhide() override;
  void NimblyAfterReloadValue() override { LoadValue(); }
  const UIHandlers& Handlers() const override;

  // Fills the list, starts the lowering of the end times, selects `selected` and notes the
  // currencies.
  void ShowViewData(const Entry& selected);
  // Marks the red dots and binds the list to the entries that are not hidden.
  void LoadValue();
  // The list's selection: the entry's texts, its countdown and its panel.
  void OnJiaNianHuaItemNimblyClick(const Entry& entry);
  // Deactivates every panel object but currentObj.
  void ChangeWindow();
  // Every row drawn again (the panels' update callback).
  void UpdateValue();
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  void OnCheckBtnNimblyClick(plat::SceneObject* sender);

  // ---- class-wide operations of the panels ----
  // Notes the cached player's gold and silver.
  static void updateplayerdata();
  // Sets each target and task activity's entry's red dot, then the main window's hub hint.
  static void addJiaNianHuaList(TotalDataResp& data);
  // On a currency bar refresh: when gold or silver changed, fetches the list again and reselects.
  static void UpdateAll();
  // Fetches the list again and only replaces the stored reply.
  static void UpdateDuiHuan();

 private:
  // The first entry of data's list of that type (any entry when type is null), hidden ones too.
  static Entry SelectedOf(const TotalDataResp& data, const std::optional<int32_t>& type);
  void ShowPanel(const Entry& entry);
  void ShowNothing(const Entry& entry, const char* what);
  plat::Routine ReduceEndTime();
  plat::Routine ShowTime();
};

// The rule window "ui_win_jianianhuarule" (cache group "jianianhuarule"): parameter 1 (the rule
// text) in its content label; parameter 0 (the title) is not shown, the title keeps the layout's
// text. The stretched background and the close button both go back to the hub.
//
// The window asset's WidgetLists: clicks 0 the background, 1 the close button; labels 0 the title,
// 1 the content; objects 0 the content's scroll area.
class jianianhuaruleNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_jianianhuarule";
  static constexpr const char* kGroup = "jianianhuarule";
  using UIManager::UIManager;

  plat::LiveRef<plat::ui::Label> titleLabel, contentLabel;
  plat::LiveRef<plat::SceneObject> background, closeBtn;

  static void RegisterWindowType();
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
};
