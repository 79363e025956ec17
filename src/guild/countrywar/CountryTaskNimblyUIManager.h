#pragma once
// The country task window "ui_win_CountryTask" (group "CountryTask", over the dimmed background):
// the country's chain of reward boxes and the player's own, each with its progress bar, the task's
// texts from table "CountryTask" (row taskID: "title", "desc" filled with the aimed-at country's
// name, "suntitle", "targetUnit" filled with the country's vitality, "totalTargetUnit" with the
// last box's threshold), the player's vitality ("CountryWar_CurSingleKill") and the time left
// ("{0}:{1}:{2}" with the hours of the day; "huodongjieshu" once it has run out). The map opens it
// through CountryWarHelper::ShowWindow with [the "initCountryTask" reply]; it leaves through
// CountryWarHelper::DoReturnBack (a tap on the background).
//
// A claim of a claimable box (status 1) sends "getCountryTaskReward" or
// "getCountryTaskPersonalReward"; on success the chain is copied in, its view redrawn, the currency
// bar refreshed and the box's own rewards shown (the popup reused from claim to claim, paused). A
// claim once the task has ended floats "huodongjieshu"; a refused claim shows nothing.
//
// The window's WidgetLists: objects 0 the country boxes' parent, 1 the personal boxes' parent;
// labels 0 title, 1 time left, 2 description, 3 subtitle, 4 country vitality, 5 country target,
// 6 personal vitality; sprites 0 the country bar, 1 the personal bar (filled sprites).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "guild/countrywar/CountryVitalityBoxRewardProp.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "ui/UIManager.h"

namespace plat::ui {
class Label;
class Sprite;
}  // namespace plat::ui
struct NimblyCountryTaskVitalityBox;
struct NimblyInitCountryTaskVitalityBox;
struct NimblySingleTaskVitalityBox;
struct NimblyTaskVitalityBox;

class CountryTaskNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_CountryTask";
  static constexpr const char* kGroup = "CountryTask";
  static constexpr const char* kTable = "CountryTask";
  static constexpr const char* kBoxAsset = "ui_item_CountryTaskReward";
  static constexpr const char* kCountdown = "ActivityLeaveTimeShow";
  using Widgets = std::vector<plat::LiveRef<CountryVitalityBoxRewardProp>>;

  // ---- fields, in order ----
  std::shared_ptr<NimblyInitCountryTaskVitalityBox> boxInfo;
  Widgets countryBoxes;
  Widgets singleBoxes;
  int64_t leaveTimeShown = 0;  // what the countdown shows, lowered by it
  plat::LiveRef<plat::SceneObject> viewObj;  // the received-items popup, once made
  plat::LiveRef<plat::SceneObject> countryBoxRoot, singleBoxRoot;
  plat::LiveRef<plat::ui::Label> titleLabel, timeLabel, descLabel, subtitleLabel, countryVitalityLabel,
      countryTargetLabel, singleVitalityLabel;
  plat::LiveRef<plat::ui::Sprite> countryBar, singleBar;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoAfterEnable() override;

  void SetVitalityBoxReward(const std::shared_ptr<NimblyInitCountryTaskVitalityBox>& info);
  void SetCountryTaskBoxView(const NimblyCountryTaskVitalityBox& task);
  void SetSingleBoxView(const NimblySingleTaskVitalityBox& single);
  // Starts (or restarts) the countdown from the given time.
  void ActivityLeaveTimeShow(int64_t leaveTime);
  void OnCountryTaskBoxRewardNimblyClick(const std::shared_ptr<NimblyTaskVitalityBox>& box);
  void OnSingleTaskBoxRewardNimblyClick(const std::shared_ptr<NimblyTaskVitalityBox>& box);
  void OnReturnBackNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;

 private:
  // The claim of either chain: the ended task, a box not claimable, then the request.
  void Claim(const std::shared_ptr<NimblyTaskVitalityBox>& box, bool country);
};
