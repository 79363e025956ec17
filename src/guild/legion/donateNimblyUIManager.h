#pragma once
// The donation window "ui_win_donate" (group "donate"; shadow, open animation), opened over the
// legion window with [the NimblyLegionInfo, the NimblySelfInfo (both the legion window's own,
// changed in place), a BoxedUpdateInfoAction the changed records go to]. A member donates once a
// day in one of three tiers: 0 and 1 paid in silver, 2 in gold, each with its value and experience
// from the legion record. The buttons look usable while donating is open to the player and he has
// not donated today; they always take taps, and a tap on a dimmed one is answered with the reason.
//
// The window's WidgetLists: labels 0-2 tier 0's value, experience and price, 3-5 tier 1's, 6-8
// tier 2's; objects 0-2 the tiers' buttons. "Item0Btn", "Item1Btn", "Item2Btn" and "CloseBtn" reach
// the handlers by their names; a tap on the shadow closes the window.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "guild/legion/BoxedUpdateInfoAction.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "records/Legion.h"
#include "ui/UIManager.h"

class donateNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_donate";
  static constexpr const char* kGroup = "donate";
  static constexpr const char* kBuySilverWindow = "ui_win_buysilver";
  static constexpr int32_t kTiers = 3;

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> item0Desp0, item0Desp1, item0Num;
  plat::LiveRef<plat::ui::Label> item1Desp0, item1Desp1, item1Num;
  plat::LiveRef<plat::ui::Label> item2Desp0, item2Desp1, item2Num;
  plat::LiveRef<plat::SceneObject> donateItem0Btn, donateItem1Btn, donateItem2Btn;
  BoxedUpdateInfoAction::Action doUpdate;
  std::shared_ptr<NimblyLegionInfo> legionInfo;
  std::shared_ptr<NimblySelfInfo> selfInfo;

  // One tier as the legion record prices it.
  struct Tier {
    int32_t type = 0;  // NimblyDonateType
    int32_t money = 0;
    int32_t val = 0;
    int32_t exp = 0;
    bool gold = false;
  };
  // The tier of the donate type (0, 1 or 2) from the legion record; an empty record prices nothing.
  Tier TierOf(int32_t type) const;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoAfterEnable() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;

  void BindLegionDonate();
  void refreshDonateBtn();
  void DoDonate(int32_t type, int32_t money, int32_t val, int32_t exp);

  void OnItem0BtnNimblyClick(plat::SceneObject* sender);
  void OnItem1BtnNimblyClick(plat::SceneObject* sender);
  void OnItem2BtnNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;

 private:
  void OnDonateResp(const Tier& tier, const std::shared_ptr<NimblyDonateResp>& resp);
  // The reply's present records handed to the update callback (an absent one keeps the window's).
  void HandOver(const std::shared_ptr<NimblyDonateResp>& resp);
};
