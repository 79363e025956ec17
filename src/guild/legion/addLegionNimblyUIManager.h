#pragma once
// The join window "ui_win_addLegion" (group "AddLegion", currency bar reset) of a player without a
// legion. The main window replaces the window stack with it, opened with
//   [the NimblyAddLegionResp of the "InitLegion" reply, the boxed 64-bit milliseconds before he may
//    join a legion again, an optional update action (handed on to the pay and founding windows)].
// It lists the legions of the reply, searches them by id or name, shows the chosen legion's detail
// ("legionDetail" once per legion in the window's life), applies to it ("addLegion") or withdraws
// the application ("cancelAddLegion"), counts the wait down and leads to the founding window. A
// direct join leaves the window and tells the main window to open the legion (event 1002). The
// description window opens over this one every time it is opened.
//
// The window's WidgetLists: labels 0 needed level, 1 declaration, 2 applied count, 3 join
// condition, 4 the apply button's title, 5 the countdown; sprites 0 the flag; inputs 0 the search;
// objects 0 the apply button, 1 the list view, 2 the empty-list mark, 3 the countdown. "Close",
// "ShowDesc", "Search", "Add" and "Create" reach the handlers by their names.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "guild/legion/NimblyLegionList.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Legion.h"
#include "ui/UIManager.h"

class addLegionNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_addLegion";
  static constexpr const char* kGroup = "AddLegion";
  static constexpr const char* kDescWindow = "ui_win_LuaUILegionDesc";
  static constexpr const char* kCreateWindow = "ui_win_createLegion";
  static constexpr int32_t kDefaultNeedLevel = 70;
  static constexpr const char* kEnabledSprite = "ui_com_anniu1";
  static constexpr const char* kDisabledSprite = "ui_com_anniu2";

  // ---- widgets ----
  plat::LiveRef<plat::ui::Sprite> flagIcon;
  plat::LiveRef<plat::ui::Label> needLevel, declaration, applied, cond, addTitle, timeLabel;
  plat::LiveRef<plat::ui::InputField> searchInput;
  plat::LiveRef<plat::SceneObject> addBtn, listView, emptyMark, timeObj;

  // ---- state, in order ----
  plat::LiveRef<NimblyLegionList> legionList;
  std::vector<NimblyLegionPtr> legions;
  std::vector<NimblyLegionPtr> allLegions;
  std::optional<std::vector<NimblyLegionPtr>> searchLegions;
  std::shared_ptr<NimblyLegionDetail> detail;
  std::shared_ptr<NimblyAddLegionInfo> info = std::make_shared<NimblyAddLegionInfo>();
  int64_t remainingTime = 0;
  plat::Value updateAction;
  std::map<int32_t, std::shared_ptr<NimblyLegionDetail>> details;

  // The legions whose id in decimal or whose name contains the text (ordinal, case-sensitive), in
  // list order.
  static std::vector<NimblyLegionPtr> Search(const std::vector<NimblyLegionPtr>& all, std::string_view text);
  // The countdown's text: the hours of the day, minutes and seconds, two digits each.
  static std::string TimeText(int64_t ms);

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;

  void NimblyBindValue();
  void NimblyBindInfo();
  void NimblyBindDetail();
  void NimblyBindList();
  void OnLegionDetail(const NimblyLegionPtr& legion);
  void OnSearchInputChanged();

  void OnCloseNimblyClick(plat::SceneObject* sender);
  void OnShowDescNimblyClick(plat::SceneObject* sender);
  void OnSearchNimblyClick(plat::SceneObject* sender);
  void OnAddNimblyClick(plat::SceneObject* sender);
  void OnCreateNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;

 private:
  // The chosen legion (the detail's), or null.
  NimblyLegionPtr Chosen() const { return detail ? detail->legion : nullptr; }
  void StartCountdown();
  void EndSearch();
  // The legion of the id leaves the shown, the full and the search lists and the list view.
  void RemoveLegion(int32_t id);
  void WarnAndLeave();
  void OnAddResp(const std::shared_ptr<NimblyLegionAddResp>& resp);
};
