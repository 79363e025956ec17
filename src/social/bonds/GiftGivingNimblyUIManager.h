#pragma once
// The gift window "ui_win_GiftGiving" (group "giftGiving"): the player gives bond gifts from the bag
// to one general. Before the bond a gift raises the general's favour and is limited per day; after
// it a gift raises the bond's experience and only the gifts owned limit it. A gift's gain depends on
// the general's preference for it, one rate per preference; an unrevealed preference shows "???".
//
// Opened on top with [the general's name, a callback taking the last `UseGiftResp` or none]. The
// window's WidgetLists: "labels" in the order of the Label enum below; "objects" 0 the gift detail,
// 1 the gift list, 2 the number pad, 3 the daily count group, 4 the favour stage marks, 5 the use
// button; "sprites" 0 the gift icon, 1 its quality frame, 2 the preference icon, 3 its copy;
// "sliders" 0 the result bar; "panels" 0 the result panel. Buttons reach their handlers by name; the
// number pad's keys are every button under the pad, named by their object: a digit, "cehui" (undo)
// or any other name (closes the pad).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"
#include "records/ConquestTavern.h"
#include "records/Generals.h"
#include "social/bonds/GiftList.h"
#include "ui/UIManager.h"

class GiftGivingNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_GiftGiving";
  static constexpr const char* kGroup = "giftGiving";
  static constexpr const char* kTavernWindow = "ui_win_tavernInvite";
  static constexpr const char* kEnabledSprite = "ui_com_anniu1";
  static constexpr const char* kDisabledSprite = "ui_com_anniu2";
  static constexpr const char* kUndoKey = "cehui";
  static constexpr int kBarFrames = 20;

  enum Label : size_t {
    kGainLabel, kCountLabel, kGainAfterLabel, kDespLabel, kTypeLabel, kNameLabel, kResultTitleLabel, kDailyCountLabel,
    kFullHintLabel, kLabelCount
  };

  // ---- state ----
  std::string currentWujName;
  std::shared_ptr<NimblyWuJiang> currentWuj;
  std::function<void(const std::shared_ptr<UseGiftResp>&)> OnUpdate;
  std::shared_ptr<InitGiftResp> initResp;
  GiftItemPtr currentItem;
  std::vector<std::string> infos;  // "name", "desp", "color", "type", "addNum" of the selected gift
  int32_t useCount = 0;
  float curExp = 0;
  std::shared_ptr<UseGiftResp> useGiftResp;
  std::vector<plat::LiveRef<plat::SceneObject>> inputBtns;

  // ---- widgets ----
  std::vector<plat::LiveRef<plat::ui::Label>> labels;
  plat::LiveRef<plat::SceneObject> giftObj, numberPad, dailyCountObj, stageObj, useBtn, resultPanel;
  plat::LiveRef<GiftList> giftList;
  plat::LiveRef<plat::ui::Sprite> icon, frame, preferenceIcon, preferenceCopy;
  plat::LiveRef<plat::ui::Slider> resultBar;

  // ---- life cycle ----
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblydoHide() override;
  void NimblydoUnhide() override;

  // ---- steps ----
  bool Sworn() const;
  // The most of the selected gift that may be given now: its count, and before the bond no more
  // than the gifts left today (0 with none selected).
  int32_t AllowedCount() const;
  // True when no gift is selected or the count exceeds the allowed count.
  bool CheckCount() const;
  void initValue();
  void LoadValue();
  void SelectedBind(const GiftItemPtr& gift);
  // The count and gain labels and the preference sprite for n pieces.
  void GetGiftPerfer(const GiftItemPtr& gift, int32_t addNum, int32_t n);
  // The rate of a preference number; a number the reply holds no rate for counts as 1 (logged once).
  float RateOf(int32_t status);
  void UpdateResultPanel(const std::shared_ptr<NimblyFavorInfo>& favor, int32_t gain);
  void OnKeyNimblyClick(const std::string& key);

  // ---- handlers ----
  void OnItemNimblyClick(const GiftItemPtr& gift);
  void OnconfirmUseNimblyClick(plat::SceneObject* sender);
  void OnUseAddNimblyClick(plat::SceneObject* sender);
  void OnUseReduceNimblyClick(plat::SceneObject* sender);
  void OnMaxCountNimblyClick(plat::SceneObject* sender);
  void OnNumCountNimblyClick(plat::SceneObject* sender);
  void OnbackgroundNimblyClick(plat::SceneObject* sender);
  void OnTavernNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;

 private:
  void BindWidgets();
  void WireKeys(bool on);
  int32_t AddNum() const;
  plat::ui::Label* LabelAt(Label i) const { return i < labels.size() ? labels[i].get() : nullptr; }
  plat::Routine BarAnimation(float change, bool atMax);
  bool rateLogged_ = false;
};
