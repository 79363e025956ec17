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
// An entry row (PveChapterRewardProp, with a hit area): WidgetLists labels 0 passTitle and, in rows
// with more than three labels, 3 count; sprites 0 icon and, in rows with more than one sprite, 1
// frame; objects 0 rewardedObj and, in rows with a count, 1 canRewardObj; clicks 0 the tap target;
// the effect is the first UI3DFX below the row. Rows with a frame show the first reward's icon and
// quality frame and its tooltip while held; rows without one show the entry's small icon from the
// atlas "atlas_pve".
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Events.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Texture.h"
#include "records/Campaign.h"
#include "ui/OnClickWrapper.h"
#include "ui/UIManager.h"

class UI3DFX;
class OnClickWrapper;
class NimblyRewardItemProp;
struct NimblyPveChapterRewardResp;

using NimblyPveChapterRewardPtr = std::shared_ptr<NimblyPveChapterRewardResp>;

class PveChapterRewardProp : public plat::Component, public plat::ui::EventHandler {
 public:
  using ClickAction = std::function<void(const NimblyPveChapterRewardPtr&)>;
  static constexpr const char* kAtlas = "atlas_pve";

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> passTitle;
  plat::LiveRef<plat::ui::Label> count;
  plat::LiveRef<plat::SceneObject> canRewardObj;
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::ui::Sprite> frame;
  plat::LiveRef<UI3DFX> fx;
  plat::LiveRef<plat::SceneObject> rewardedObj;
  plat::LiveRef<OnClickWrapper> clickWrapper;
  ClickAction clickAction;
  NimblyPveChapterRewardPtr myVal;
  std::string itemName;
  int32_t depth = -1;

  void SetUp() override;
  void NimblyBindValue(const NimblyPveChapterRewardPtr& val, int32_t chapterRewardMode, ClickAction clickEvent);
  void DoClick(plat::SceneObject* sender);
  // Rows with a frame: the first reward's tooltip while pressed.
  void OnPress(bool isDown);
  void OnUiPress(bool pressed) override { OnPress(pressed); }
};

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
