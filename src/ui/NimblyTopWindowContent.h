#pragma once
// The currency bar at the top of the screen, on the object made from the asset "topwindow" (or
// "topwindowAudit" in review mode): the player's silver, gold, power and maximum power from the
// cached player record, with the three buy buttons. A value that grew counts up over one second of
// real time while the bar is active in the scene; a value that fell, or any change while the bar is
// inactive, is shown at once. The bar is hidden by layer ("NoShow"), not by deactivation. It also
// offers the spending checks that windows run before a paid command: each answers true when the
// player has enough, and otherwise offers the purchase in an alert and answers false.
//
// The asset's WidgetLists: labels 0 silver, 1 gold, 2 power, 3 maxPower, 4 symbol; clicks 0 the
// silver, 1 the gold, 2 the power buy button; panels 0 the bar's panel. The recharge button is the
// object at "window/top/value/gold/addgold".
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"

class NimblyTopWindowContent : public SingletonBehaviour<NimblyTopWindowContent> {
 public:
  using Action = std::function<void()>;

  static constexpr const char* kAssetName = "topwindow";
  static constexpr const char* kAuditAssetName = "topwindowAudit";
  static constexpr const char* kPayBtnPath = "window/top/value/gold/addgold";
  // The purchase windows over which the buy buttons do nothing.
  static const std::vector<std::string>& windows();

  // ---- widgets ----
  plat::LiveRef<plat::ui::Label> silver, gold, power, maxPower, symbol;
  plat::LiveRef<plat::SceneObject> onAddSilverNimblyClick, onAddGoldNimblyClick, onAddPowerNimblyClick;
  plat::LiveRef<plat::ui::Panel> panel;
  plat::LiveRef<plat::SceneObject> payBtn;
  Action onUpdateOther, onUpdateAnother;

  // ---- showing ----
  void Init();
  void Show(bool before3D, int32_t depth);
  void Show(int32_t layer, int32_t depth);
  void Hide();

  // ---- values ----
  void BindValue();
  void UpdateValue();
  void UpdateValueWithOutOther();
  void UpdateGold();
  void BindUpdateOther(Action updateOther) { onUpdateOther = std::move(updateOther); }
  void BindUpdateAnother(Action updateOther) { onUpdateAnother = std::move(updateOther); }
  void setPowerText();
  // Counts the label up from the number it shows to finalCount over one second of real time.
  void AddCount(plat::ui::Label* lb, int64_t finalCount, const std::string& color = std::string(),
                Action onFinished = nullptr);
  // The number a label shows: a text with "[" carries a colour, dropped as its first 8 and last 3
  // characters; 0 for a text that holds no number.
  static int64_t ShownNumber(const plat::ui::Label* lb);

  // ---- purchases (sender: the clicked object) ----
  void AddSilver(plat::SceneObject* sender);
  void AddGold(plat::SceneObject* sender);
  void AddPower(plat::SceneObject* sender);
  void VIPRight(plat::SceneObject* sender);

  // ---- spending checks ----
  bool CheckSilver(int32_t needSilver);
  bool CheckGold(int32_t needGold);
  bool CheckPower(int32_t needPower);

  void PlayerInfoChanged(const plat::Value&) { UpdateValue(); }

  // Points SysDelegate::ShowTopWindowContent, HideTopWindow and BindValue at the live bar; a call
  // while there is none does nothing. Each bar does so when it is made (the logout reset empties
  // them, and the next second stage makes a new bar).
  static void BindDelegates();
  // Points SysDelegate::hasTopWindow at whether a bar lives (start-up, once; false while none).
  static void BindPresence();

  void OnDestroy() override;

 protected:
  void AfterAwake() override;

 private:
  plat::Routine Count(plat::LiveRef<plat::ui::Label> lb, int64_t finalCount, std::string color, Action onFinished);
  plat::Routine PowerAdd();
  // Step 1-2 of the refresh for one label towards value (power has its own rule).
  void Refresh(plat::ui::Label* lb, int64_t value);
  void RefreshPower();
  bool ActiveInScene() const;
  // The current window's name, or "" without one.
  static std::string CurrentWindowName();
  // Opens a purchase window from the current window with this bar's refresh as its parameter.
  enum class Open { OthersHide, Over, Change };
  void OpenPurchase(const std::string& name, Open how);
  bool subscribed_ = false;
};
