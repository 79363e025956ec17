#pragma once
// The chapter reward window "ui_win_pveChapterReward": the three chapter reward entries of a
// chapter (the campaign's, or the gate mode's chapter rewards in the same window), the progress bar
// the opener computes, the texts and portrait of the first entry and the first reward of the third
// entry shown large. A claimable entry (state 1) is claimed with "GetPassChapterReward"; its
// rewards show in the received-items popup and its row turns to the claimed look at once. The close
// and sure buttons go back one window; IsShowing is true from the opening until that return has
// finished.
//
// Opened with [entries (an array of NimblyPveChapterRewardResp), ChapterRewardMode (the enum or
// its number: 1 campaign, 2 gate mode), progress (boxed float, 0 to 1)].
//
// The window's WidgetLists: labels 0 desTitle, 1 jiangliName, 2 rewardDes; sprites 0
// progressSprite; textures 0 wujiangTexture; objects 0 bigRewardProp (a reward cell); rows 0 to 2
// the entry rows. Buttons by name: CloseBtn, SureBtn.
//
// The entry rows are PveChapterRewardProp.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "modes/stages/PveChapterRewardProp.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Texture.h"
#include "records/Campaign.h"
#include "ui/OnClickWrapper.h"
#include "ui/UIManager.h"

class NimblyRewardItemProp;

class PveChapterRewardNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_pveChapterReward";
  static constexpr const char* kGroup = "PveChapterReward";

  // The window's statics: shared by every instance and live for the run.
  struct Statics {
    bool isShowing = false;
  };
  static Statics& statics();
  static void ResetStatics();
  static bool IsShowing() { return statics().isShowing; }

  // ---- fields ----
  plat::LiveRef<plat::ui::Label> desTitle, jiangliName, rewardDes;
  plat::LiveRef<plat::ui::Sprite> progressSprite;
  plat::LiveRef<plat::ui::Texture> wujiangTexture;
  plat::LiveRef<NimblyRewardItemProp> bigRewardProp;
  std::vector<plat::LiveRef<PveChapterRewardProp>> rewardProps;
  std::vector<NimblyPveChapterRewardPtr> myResps;
  plat::LiveRef<plat::SceneObject> viewObj;
  int32_t chapterRewardMode = static_cast<int32_t>(ChapterRewardMode::PVE);
  float currentProgress = 0;

  static void RegisterWindowType();

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  const UIHandlers& Handlers() const override;

  void NimblyLoadValue();
  void NimblyBindChapterReward();
  void NimblyOnRewardBoxClick(const NimblyPveChapterRewardPtr& item);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  void OnSureBtnNimblyClick(plat::SceneObject* sender);

 private:
  void Close(plat::SceneObject* sender);
};
