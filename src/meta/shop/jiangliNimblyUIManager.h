#pragma once
// The reward hub "ui_win_jiangli" (cache group "jiangli"): on the left the entries of the table
// "jiangli" that apply to the player now, each with a red dot while something can be claimed; on
// the right the panel of the selected entry. A panel is made from its own asset under the panel
// area the first time its entry is selected and kept for reuse while the hub lives; only the
// current one is visible.
//
// Entry ids are fixed (JiangLiEntries): whether an id is listed, which predicate of the session
// holder lights its dot, and which panel it shows. Panels reach the hub through JiangLiPanels, one
// show per entry id, registered at start-up by the panel's owner; an id without a registered show
// only marks its row.
//
// Other windows open the hub and, once it is shown, call NimblyOnJiangLiItemNimblyClick with an
// entry id (also reached through RewardHubSeam and SocialMetaDelegate::selectJiangLiEntry).
//
// The window asset's WidgetLists: objects 0 the list's root, 1 the panel area; effects 0 the
// lantern. The row asset "ui_item_jiangli": clicks 0 the row; labels 0 the title; objects 0 the
// check mark, 1 the red dot; sprites 0 the unselected background.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/NimblyListBase.h"
#include "ui/UIManager.h"

class UI3DFX;
class NimblyHttpWrapper;

// The table "jiangli": one row per entry, keyed by the id as text.
struct NimblyJiangLiTbl {
  static constexpr const char* tblName = "jiangli";
  static constexpr const char* id = "id";
  static constexpr const char* title = "title";
  static constexpr const char* desp = "desp";
  static constexpr const char* target = "target";
  // The row's "atlas" and "icon" on the sprite, made pixel-perfect and scaled to 0.8.
  static void NimblyBindIcon(plat::ui::Sprite* sprite, const std::string& key);
};

// What the hub knows of each fixed entry id.
struct JiangLiEntries {
  static constexpr int32_t kHighestId = 17;
  static constexpr int32_t kGiftCode = 7;
  // Whether the id goes into the list now (12 and 13 never; ids outside the table always).
  static bool Shown(int32_t id, const NimblyHttpWrapper& h);
  // The red dot of the id: true / false, or nothing when the id leaves the dot as it is (7 is
  // always false).
  static std::optional<bool> Dot(int32_t id, const NimblyHttpWrapper& h);
};

// The panel shows by entry id: Show(parent, obj, update, cacheObj) of the entry's panel class.
struct JiangLiPanels {
  using Show = std::function<void(plat::SceneObject* parent, plat::SceneObject* obj, std::function<void()> update,
                                  std::function<void(plat::SceneObject*)> cacheObj)>;
  static std::map<int32_t, Show>& Table();
  static void Register(int32_t id, Show show) { Table()[id] = std::move(show); }
  static const Show* Find(int32_t id);
};

class NimblyJiangLiItemProp : public NimblyCheckedItemBase<int32_t> {
 public:
  plat::LiveRef<plat::ui::Label> title;
  plat::LiveRef<plat::ui::Sprite> btn;
  plat::LiveRef<plat::SceneObject> hint;

  void SetUp() override;
  void NimblyDoBindValue(const int32_t& id) override;
  void NimblyafterCheck(bool selected) override;
};

class NimblyJiangLiList : public NimblyCheckedListBase<int32_t> {
 public:
  static constexpr const char* kRowAsset = "ui_item_jiangli";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<NimblyJiangLiItemProp>(); }
};

class jiangliNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_jiangli";
  static constexpr const char* kGroup = "jiangli";
  using UIManager::UIManager;

  // ---- fields ----
  plat::LiveRef<NimblyJiangLiList> jiangLiList;
  plat::LiveRef<UI3DFX> denglong;
  plat::LiveRef<plat::SceneObject> window;
  std::vector<int32_t> tabIds;
  int32_t currentId = 0;
  plat::LiveRef<plat::SceneObject> currentObj;
  // The panel slots, by entry id (empty until the entry's panel is first made).
  std::array<plat::LiveRef<plat::SceneObject>, JiangLiEntries::kHighestId + 1> panelObjs;

  // Registers the window and row classes and the hub's own panel shows.
  static void RegisterWindowType();

  // Selects an entry and shows its panel.
  void NimblyOnJiangLiItemNimblyClick(int32_t id);
  // Rebuilds tabIds from the table and rebinds the list.
  void NimblyLoadValue();
  // Redraws every listed row.
  void NimblyUpdateValue();
  // Keeps only currentObj visible.
  void NimblyChangeWindow();
  void NimblyHideObj(plat::SceneObject* obj);

  std::string NimblygroupName() const override { return kGroup; }
  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDeActive() override;
  void NimblyDoAfterEnable() override;
  void NimblyDoEnable() override;
  void NimblydoUnhide() override;
  void NimblyDoShowUI() override;
  void NimblyDoShow3D() override;
  void NimblyAfterReloadValue() override { NimblyLoadValue(); }
  const UIHandlers& Handlers() const override;
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  // The hub when it is the current window, else null.
  static jiangliNimblyUIManager* Current();

 private:
  // Stores the drawing depth of the list's panel for the panels.
  void StoreDepth();
  // The id whose selection is running now (a re-entry from the list with the same id is its own).
  std::optional<int32_t> selecting;
};

// The start-up popup "ui_win_huodong" (cache group "huodong"): the month-card and login-gift
// buttons for players from `mainHuoDongLevel` on, the pay-gift button never, and a line naming the
// sworn-bond unlock level. Closing lets the main window go on with its start-up.
//
// The window asset's WidgetLists: objects 0 the month-card button, 1 the login-gift button, 2 the
// pay-gift button; labels 0 the description.
class huodongNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_huodong";
  static constexpr const char* kGroup = "huodong";
  using UIManager::UIManager;

  plat::LiveRef<plat::SceneObject> monthcardBtn, logingiftBtn, paygiftBtn;
  plat::LiveRef<plat::ui::Label> desLabel;

  static void RegisterWindowType();

  std::string NimblygroupName() const override { return kGroup; }
  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoAfterEnable() override;
  void NimblyLoadValue();
  const UIHandlers& Handlers() const override;
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  void OnmonthcardBtnNimblyClick(plat::SceneObject* sender);
  void OnlogingiftBtnNimblyClick(plat::SceneObject* sender);
  void OnpaygiftBtnNimblyClick(plat::SceneObject* sender);
};
