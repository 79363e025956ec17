#pragma once
// The challenge tab bar: the strip of tabs at the bottom of the challenge windows (and of the
// HengSao, QunXiong and escort windows), one tab per mode of NimblyEHuoDongType. A tab shows once
// the player has unlocked its mode, carries a hint dot while the mode has something to do, and the
// tab of the window being shown plays its selection effect. The strip is not a window: a window
// asks for it with NimblyShow once its own assets are loaded and the strip lives under that
// window's object; a second showing under the same parent reuses it. Nothing is sent.
//
// The asset "huodongbottom" (cache group "huodongbottomview", cleared when a strip is destroyed):
// the first bar of its ButtonListContainer is the tab bar, whose buttons are named as the modes'
// button names; its WidgetLists "objects" 0 to 9 are the tab objects in the order of the modes
// (each with an OnClickWrapper, its hint dot as its first child and its selection effect as the
// first UI3DFX below it), "clicks" 0 the home button.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "modes/challenge/NimblyEHuoDongType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

class ButtonList;
class UI3DFX;
struct NimblyPlayerInfo;
struct NimblySysInfo;

class NimblyHuoDongBottomView : public plat::Component {
 public:
  static constexpr const char* kAssetName = "huodongbottom";
  static constexpr const char* kGroup = "huodongbottomview";

  // ---- fields, in order ----
  plat::LiveRef<ButtonList> bottomList;
  plat::LiveRef<plat::SceneObject> hengSaoObj, alwaysAttackObj, qunXiongObj, moWangObj, huBaoObj, tongTianObj,
      xianRenObj, GuoGuanObj, liezhuanObj, BaZhenTuObj;
  plat::LiveRef<UI3DFX> fx;

  // The one entry point: the strip under `parent` (the one already among its descendants, or a new
  // one from the asset), shown for `mode` (any value; one outside 0 to 9 selects no tab), then
  // onFinished. Without the asset the strip is left out and onFinished still runs.
  static void NimblyShow(plat::SceneObject* parent, int32_t mode, std::function<void()> onFinished);
  static void NimblyShow(plat::SceneObject* parent, NimblyEHuoDongType mode, std::function<void()> onFinished) {
    NimblyShow(parent, static_cast<int32_t>(mode), std::move(onFinished));
  }
  // The parent the windows pass: the object of the first panel found under the window object
  // (the window object itself when it carries the panel or has none).
  static plat::SceneObject* FirstPanelOf(plat::SceneObject* window);
  // Refreshes this strip: the unlock states of the tabs, then the selection, the hint dots, the
  // selection effect and onFinished.
  void NimblyShow(int32_t mode, std::function<void()> onFinished);

  // The unlock test of a tab button by its exact name (any other name passes).
  static bool NimblyIsUnlocked(const std::string& buttonName, const NimblyPlayerInfo& player, const NimblySysInfo& sys,
                               int32_t stage);
  // The tab object of a mode (none outside 0 to 9).
  plat::SceneObject* TabObject(int32_t mode) const;

  // ---- tab clicks, one per tab, and the home button ----
  void OnHengSaoNimblyClick(plat::SceneObject* sender);
  void OnAlwaysAttackNimblyClick(plat::SceneObject* sender);
  void OnQunXiongNimblyClick(plat::SceneObject* sender);
  void OnMoWangNimblyClick(plat::SceneObject* sender);
  void OnHuBaoNimblyClick(plat::SceneObject* sender);
  void OnTongTianNimblyClick(plat::SceneObject* sender);
  void OnXianRenNimblyClick(plat::SceneObject* sender);
  void OnGuoGuanNimblyClick(plat::SceneObject* sender);
  void OnliezhuanNimblyClick(plat::SceneObject* sender);
  void OnBaZhenTuNimblyClick(plat::SceneObject* sender);
  void OnHomeNimblyClick(plat::SceneObject* sender);

  void SetUp() override;
  void OnDestroy() override;

  static void RegisterComponent();

 private:
  std::vector<plat::LiveRef<plat::SceneObject>*> Tabs();
  void OnTabNimblyClick(NimblyEHuoDongType mode, plat::SceneObject* sender);
  void ShowHints(const NimblyPlayerInfo* player);
};
