#pragma once
// The new-general showcase "ui_win_showwujiang" (asset group of the same name): every window that
// gains generals opens it by name with [list of NimblyShowWuJiangItem, optional after-close action].
// It presents the entries one at a time: the general's model plays its entrance ("visit") once and
// then its idle ("playing") beside its name, quality, biography, role and four skills; a general
// the player already had and that is not new shows the trade text. Once the last entry is loaded
// the destinies its new generals complete are offered (NimblyDestinyHelper), before any tap, as
// soon as the window stack is idle.
//
// Taps on the background and the close button do nothing until the current entry is ready: its
// model and effects are in place, or the model could not be made, or 3 seconds of real time have
// passed since the entry began loading (so the player can always go on).
//
// The window's WidgetLists: labels 0 title (not filled), 1 quality text, 2 name, 3 trade text,
// 4 biography, 5 first skill's description, 6 to 8 skill names 1 to 3, 9 role, 10 skill name 4;
// sprites 0 to 2 skill icons 1 to 3, 3 quality icon, 4 skill icon 4; objects 0 continue hint,
// 1 intro (stretch), 2 back object (not touched), 3 new-general block; effects 0 the window effect.
// Handlers by widget name: Background, CloseBtn.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/UIManager.h"

class UI3DFX;
struct NimblyLookForRespItem;
struct NimblyShowWuJiangItem;

class ShowWujiangNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_showwujiang";
  static constexpr const char* kClassName = "ShowWujiangNimblyUIManager";
  static constexpr const char* kGroup = "ui_win_showwujiang";
  static constexpr const char* kModelFx = "fx_ui_wjhd01";
  static constexpr const char* kShowSound = "sound_choujiang";
  static constexpr const char* kAniTask = "DoAni";
  static constexpr double kContinueAfter = 2;  // seconds of game time
  static constexpr double kReadyAfter = 3;     // seconds of real time
  static constexpr int32_t kFxStar = 5;
  static constexpr plat::Vec3 kLoadPosition{-100, 0, 0};
  static constexpr plat::Vec3 kLoadRotation{0, -15, 0};
  static constexpr plat::Vec3 kModelPosition{-1.11f, 0, 0};
  static constexpr float kTradeShift = 20;
  static constexpr size_t kSkills = 4;

  using Entries = std::vector<std::shared_ptr<NimblyShowWuJiangItem>>;

  // ---- fields, in order ----
  Entries wuJiangs;
  std::function<void()> onClosed;
  size_t index = 0;  // the next entry to show
  bool loadEnd = false;
  plat::LiveRef<plat::SceneObject> currentObj;
  plat::LiveRef<plat::SceneObject> cfwCam;
  plat::LiveRef<plat::ui::Label> titleLabel, qualityLabel, nameLabel, tradeLabel, biographyLabel, skillDescLabel, posLabel;
  std::vector<plat::LiveRef<plat::ui::Label>> skillNames;
  std::vector<plat::LiveRef<plat::ui::Sprite>> skillIcons;
  plat::LiveRef<plat::ui::Sprite> qualityIcon;
  plat::LiveRef<plat::SceneObject> continueHint, stretch, backObj, newBlock;
  plat::LiveRef<UI3DFX> windowFx;

  // ---- life cycle ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDeActive() override;
  void NimblyDoEnable() override;
  void NimblyDoDisable() override;
  void NimblyDoShowUI() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  const UIHandlers& Handlers() const override;

  // ---- steps ----
  plat::Routine ShowContinue();
  void NimblyLoadWuJiang();
  void NimblyRecycleWuJiang();
  void NimblyLoad3DWuJiang(const std::string& name);
  void NimblyDoAni(plat::SceneObject* model, const std::vector<std::string>& names);
  void NimblyLoadValue(const NimblyShowWuJiangItem& entry);
  static void NimblyloadSkill(const std::string& skill, plat::ui::Sprite* icon, plat::ui::Label* nameLabel,
                              plat::ui::Label* descLabel);
  // The entry a recruitment draw's result gives, or null when the result opens no showcase: a drawn
  // general is new; more than six souls of a general give that general (the name without its
  // "soul_"), not new; both with the result's star.
  static std::shared_ptr<NimblyShowWuJiangItem> DrawResultEntry(const NimblyLookForRespItem& result);
  static constexpr int32_t kShowcaseSoulsAbove = 6;

  // ---- handlers ----
  void OnBackgroundNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();

 private:
  void Close(plat::SceneObject* sender);
  void MarkReady(uint64_t load);
  plat::Routine ReadyAfter(uint64_t load);
  plat::Routine OfferDestinies(std::vector<std::string> names);
  // Counts the model loads: a load that finishes after the next one began is dropped.
  uint64_t loadSerial_ = 0;
  bool closing_ = false;
};
