#pragma once
// The recruitment draw window "ui_win_lookfor" (asset group "lookforWuJiang"), a window of the
// bottom feature bar: gold and silver draws, once or ten times. It shows the session's draw state
// (the cached record itself, which the session counts down once a second), sends "DoLookFor" and
// presents what was drawn one item at a time: a title card per item, each drawn general (and each
// bundle of more than six souls) through the new-general showcase.
//
// Opened from the feature bar without parameters, or by the draw-gift panel with [an action run
// after the window has gone back].
//
// The window's WidgetLists:
//   objects  0 right (the draw panel), 1 continueObj, 2 hei (the result backdrop), 3 one (the single
//            card), 4 to 13 the ten cards, 14 icon, 15 (not bound), 16 goFreeTime, 17 free, 18 goMoney,
//            19 tendesp, 20 goSilverFreeTime, 21 silverFree, 22 goSilverMoney, 23 (not bound),
//            24 closeBtn; the cards get NimblyTitleScript
//   labels   0 freeTime, 1 money, 2 tenmoney, 3 silverFreeTime, 4 silverFreeCount, 5 silverMoney,
//            6 silverTenmoney
//   effects  0 silverFx0, 1 silverFx1, 2 goldFx0, 3 goldFx1; textures 0 background
//   the skeletal animation at "result/flarex/flarex"
// Handlers by widget name: lookfor, lookforten, silverlookfor, silverlookforten, background,
// CloseBtn.
//
// A draw the server refuses, or one whose transport fails, brings the panel and the currency bar
// back and ends the draw in flight (the request path shows its own error). A reply without items
// presents nothing and redraws the panel.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Texture.h"
#include "ui/BaseNimblyUIManager.h"

class NimblyTitleScript;
class UI3DFX;
struct NimblyLookForInitResp;
struct NimblyLookForResp;
struct NimblyLookForRespItem;
namespace plat::ui {
class SkeletonAnimation;
}

class lookforNimblyUIManager : public BaseNimblyUIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_lookfor";
  static constexpr const char* kClassName = "lookforNimblyUIManager";
  static constexpr const char* kGroup = "lookforWuJiang";
  static constexpr const char* kGoldTask = "ShowTime";
  static constexpr const char* kSilverTask = "ShowSilverTime";
  static constexpr const char* kBackground = "ui_background_xf";
  static constexpr const char* kSkeletonPath = "result/flarex/flarex";
  static constexpr size_t kCards = 10;
  // The card pop-in: the scale grows as t / kPopGrow for kPopFor seconds, then snaps to 1; a card
  // that is not the draw's last waits kPopNext more before the next item.
  static constexpr float kPopGrow = 0.3f;
  static constexpr float kPopFor = 0.2f;
  static constexpr float kPopNext = 0.05f;
  static constexpr float kPopStart = 0.0001f;

  // ---- fields, in order ----
  std::shared_ptr<NimblyLookForInitResp> myInitResp;
  std::shared_ptr<NimblyLookForResp> resp;
  size_t index = 0;
  bool inLookFor = false;
  bool ShowFreeTime = false;
  bool ShowSilverFreeTime = false;
  std::function<void()> backAction;

  plat::LiveRef<plat::SceneObject> right, continueObj, hei, one, icon, goFreeTime, free, goMoney, tendesp,
      goSilverFreeTime, silverFree, goSilverMoney, closeBtn;
  std::vector<plat::LiveRef<plat::SceneObject>> ten;
  plat::LiveRef<plat::ui::Label> freeTime, money, tenmoney, silverFreeTime, silverFreeCount, silverMoney,
      silverTenmoney;
  plat::LiveRef<UI3DFX> silverFx0, silverFx1, goldFx0, goldFx1;
  plat::LiveRef<plat::ui::Texture> background;
  plat::LiveRef<plat::ui::SkeletonAnimation> skeletonAni;

  // ---- window steps, in slot order ----
  void NimblyInitOther() override;
  void NimblyDoActive() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDeActive() override;
  void NimblyDoEnable() override;
  void NimblydoUnhide() override;
  void NimblyDoShowUI() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyAfterReloadValue() override;
  const UIHandlers& Handlers() const override;

  // ---- the panel ----
  void NimblyDoLoad(const std::shared_ptr<NimblyLookForInitResp>&) { NimblyDoRefreshUI(); }
  void NimblyDoInit(const std::shared_ptr<NimblyLookForInitResp>&) { NimblyDoRefreshUI(); }
  void NimblyDoRefreshUI();
  void NimblyShowCommon();
  void NimblyShowTimeEx();
  void NimblyShowSilverTimeEx();
  // The countdown text of a remaining time; empty below 1 ms (the label is then left as it is).
  static std::string CountdownText(int64_t ms);
  plat::Routine ShowTime();
  plat::Routine ShowSilverTime();

  // ---- drawing ----
  void NimblyDoLookFor(bool allowed, int32_t count);
  void NimblyDoSilverLookFor(bool allowed, int32_t count);
  void NimblyOnRespSuccess(const std::shared_ptr<NimblyLookForResp>& result);
  void NimblyPresent(size_t i);
  void NimblyLoad3D(size_t i);
  void ShowSoul(size_t i);
  void OnZhaohuanFinished(const std::string& name, int32_t star, bool isNew);
  plat::Routine ShowSoulFX(plat::LiveRef<plat::SceneObject> card, bool last, std::function<void()> onEnd);
  void DoOnbackgroundNimblyClick(bool automatic);
  plat::Routine DelayDoOnbackgroundNimblyClick();

  // ---- handlers ----
  void OnlookforNimblyClick(plat::SceneObject* sender);
  void OnlookfortenNimblyClick(plat::SceneObject* sender);
  void OnsilverlookforNimblyClick(plat::SceneObject* sender);
  void OnsilverlookfortenNimblyClick(plat::SceneObject* sender);
  void OnbackgroundNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  // ---- tutorial conditions ----
  bool ShowHint(plat::SceneObject* obj) const;
  bool NimblyShowHintClose(plat::SceneObject* obj) const;

  static void RegisterWindowType();

 private:
  // The card of item i: card i of a draw of several items, else the single card.
  plat::SceneObject* CardOf(size_t i) const;
  NimblyTitleScript* ScriptOf(plat::SceneObject* card) const;
  size_t Count() const;
  void ShowPanel(bool on);
  void ShowGoldFree();
  void ShowSilverFree();
  void TakeState();
  void SendDraw(int32_t count, bool isSilver);
  // The purchase offer of a currency the draw is short of.
  void OfferCurrency(bool silver);
  void DrawFailed();
  bool holdsResult() const;
  // Where the currency bar was shown before the window hid it for a draw (no layer yet: -1).
  int32_t barLayer_ = -1;
  int32_t barDepth_ = 0;
};
