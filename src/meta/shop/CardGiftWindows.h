#pragma once
// The card gift windows: "ui_win_monthcardgift" (monthcardgiftNimblyUIManager, group
// "monthcardgift") and "ui_win_lifetimecardgift" (LifeTimeCardGiftNimblyUIManager, group
// "lifetimecardgift"). A card's gift is 0 not on offer, 1 on offer and to be bought (the button
// leads to the card's purchase in the recharge window), 2 ready to claim. The windows draw the
// cached card and send no request to load it.
//
// Open parameters: 0 an update action (run after every claim); the month card window takes 1, true
// when opened from the main window (its details button then opens the reward hub instead of going
// back).
//
// WidgetLists: labels 0 despCountLabel (month) / desp (lifetime), 1 btnlabel; objects 0 btn, 1-4
// the reward cells, 5 showSkillBtn (lifetime); effects 0 fx, 1 rewardFx. Handlers by widget name:
// LingquBtn, CloseBtn, DetailsBtn (month), ShowSkillBtn (lifetime); the dimming background closes.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "ui/UIManager.h"

class NimblyPayGiftItemRewardProp;
class UI3DFX;
struct NimblyMonthCardResp;
struct LifeTimeCardResp;
struct NimblyRewardItem;

// What the two windows share.
class CardGiftWindow : public UIManager {
 public:
  using UIManager::UIManager;
  plat::LiveRef<plat::SceneObject> btn;
  plat::LiveRef<plat::ui::Label> btnlabel;
  std::array<plat::LiveRef<NimblyPayGiftItemRewardProp>, 4> receiveList;
  plat::LiveRef<plat::SceneObject> viewObj;
  std::function<void()> onUpdate;
  plat::LiveRef<UI3DFX> fx, rewardFx;

  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoShowUI() override;
  void NimblyDoAfterEnable() override;
  void OnLingquBtnNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

 protected:
  // The kind's parts.
  virtual void TakeParameters(const plat::ValueArray& pars);
  virtual void Load() = 0;  // takes the cached card and draws it
  virtual int32_t GiftStatus() const = 0;
  virtual const std::vector<std::shared_ptr<NimblyRewardItem>>* GiftRewards() const = 0;
  // Sends the claim; done(success, rewards) on the reply.
  virtual void Claim(std::function<void(bool, std::vector<std::shared_ptr<NimblyRewardItem>>)> done) = 0;
  virtual const char* Reason() const = 0;
  virtual void AfterClaim(const std::vector<std::shared_ptr<NimblyRewardItem>>&, const std::vector<std::string>&) {}
  // The drawing both share: the button by the gift's state and the reward cells.
  void DrawGift();
  // onUpdate, then the values again.
  void Update();
};

class monthcardgiftNimblyUIManager : public CardGiftWindow {
 public:
  static constexpr const char* kWindowName = "ui_win_monthcardgift";
  static constexpr const char* kClassName = "monthcardgiftNimblyUIManager";
  static constexpr const char* kGroup = "monthcardgift";
  using CardGiftWindow::CardGiftWindow;

  plat::LiveRef<plat::ui::Label> despCountLabel;
  std::shared_ptr<NimblyMonthCardResp> myResp;
  bool isMain = false;

  static void RegisterWindowType();
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyInitOther() override;
  const UIHandlers& Handlers() const override;
  void NimblyLoadValue(std::function<void()> onFinished);
  void NimblyBindValue();
  void NimblyUpdateValue() { Update(); }
  void OnDetailsBtnNimblyClick(plat::SceneObject* sender);

 protected:
  void TakeParameters(const plat::ValueArray& pars) override;
  void Load() override { NimblyLoadValue(nullptr); }
  int32_t GiftStatus() const override;
  const std::vector<std::shared_ptr<NimblyRewardItem>>* GiftRewards() const override;
  void Claim(std::function<void(bool, std::vector<std::shared_ptr<NimblyRewardItem>>)> done) override;
  const char* Reason() const override { return "MonthCardGift"; }
};

class LifeTimeCardGiftNimblyUIManager : public CardGiftWindow {
 public:
  static constexpr const char* kWindowName = "ui_win_lifetimecardgift";
  static constexpr const char* kClassName = "LifeTimeCardGiftNimblyUIManager";
  static constexpr const char* kGroup = "lifetimecardgift";
  using CardGiftWindow::CardGiftWindow;

  plat::LiveRef<plat::ui::Label> desp;
  plat::LiveRef<plat::SceneObject> showSkillBtn;
  std::string wuJiangName;
  std::shared_ptr<LifeTimeCardResp> myResp;

  static void RegisterWindowType();
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyInitOther() override;
  const UIHandlers& Handlers() const override;
  void LoadValue(std::function<void()> onFinished);
  void BindValue();
  void UpdateValue() { Update(); }
  void OnShowSkillBtnNimblyClick(plat::SceneObject* sender);
  // The generals ("wujiang_" rewards) among rewards that are not among owned, in reward order.
  static std::vector<std::string> NewGenerals(const std::vector<std::shared_ptr<NimblyRewardItem>>& rewards,
                                              const std::vector<std::string>& owned);

 protected:
  void Load() override { LoadValue(nullptr); }
  int32_t GiftStatus() const override;
  const std::vector<std::shared_ptr<NimblyRewardItem>>* GiftRewards() const override;
  void Claim(std::function<void(bool, std::vector<std::shared_ptr<NimblyRewardItem>>)> done) override;
  const char* Reason() const override { return "LifeTimeCardGift"; }
  // The generals among the rewards that were not owned before go to the destiny popup.
  void AfterClaim(const std::vector<std::shared_ptr<NimblyRewardItem>>& rewards, const std::vector<std::string>& owned) override;
};
