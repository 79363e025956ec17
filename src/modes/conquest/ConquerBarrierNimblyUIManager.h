#pragma once
// The conquest city window "ui_win_ConquerBarrier" (group "ConquerBarrierDetail"; the screen dimmed
// behind it, the currency bar hidden), opened by the map with [the NimblyBarrierInfoResp, the
// NimblyCity, the close callback (a BoxedIntAction of a state id), the city's shown flag (bool)]:
// the city's four barrier slots on the city's background, the pass panel once every barrier is
// passed (until its button acknowledged it), the stage detail of a clicked open barrier and, on
// event 125 while the window is enabled, the barrier fight through the battle launcher.
//
// Slots beyond the reply's barriers are hidden; statuses beyond the fourth are ignored. A slot
// without a status keeps its configured look and takes no taps.
//
// The window's WidgetLists: objects 0-3 the barrier slots (NimblyConquerBarrierListItem), 4 the
// pass panel; labels 0 the city title, 1 the pass panel's label; textures 0 the background;
// skeletons 0 the pass panel's animation. Handlers by widget name: CloseBtn, SureshowBtn, shadowshow.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "modes/conquest/NimblyConquerBarrierListItem.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/SkeletonAnimation.h"
#include "platform/widgets/Texture.h"
#include "records/Conquest.h"
#include "records/TimedModes.h"
#include "ui/UIManager.h"

class ConquerBarrierNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_ConquerBarrier";
  static constexpr const char* kGroup = "ConquerBarrierDetail";
  static constexpr const char* kDetailWindow = "ui_win_ConquerBarrierdetail";
  static constexpr const char* kLauncher = "ui_win_BattleTemp";
  static constexpr const char* kPassAnimation = "animation";
  static constexpr int kSlots = 4;

  // ---- fields, in order ----
  std::shared_ptr<NimblyBarrierInfoResp> BarriersInfo = std::make_shared<NimblyBarrierInfoResp>();
  std::shared_ptr<NimblyCity> city = std::make_shared<NimblyCity>();
  std::function<void(int32_t)> appointManager;
  bool isShow = false;
  int32_t currentBarrierID = 0;
  int32_t ID = 0;  // not read
  std::array<plat::LiveRef<NimblyConquerBarrierListItem>, kSlots> slots;
  plat::LiveRef<plat::SceneObject> passPanel;
  plat::LiveRef<plat::ui::Label> passLabel;
  plat::LiveRef<plat::ui::SkeletonAnimation> passAnimation;
  plat::LiveRef<plat::ui::Texture> background;
  plat::LiveRef<plat::ui::Label> cityTitle;

  std::string NimblygroupName() const override { return kGroup; }
  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoEnable() override;
  void NimblyDoDisable() override;
  void NimblyDoAfterEnable() override;

  void NimblyLoadValue();
  void ShowPass();
  void OnBarrierNimblyClick(const std::shared_ptr<NimblyBarrierDso>& status, const std::shared_ptr<NimblyBarrier>& barrier);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  void OnshadowshowNimblyClick(plat::SceneObject* sender);
  void OnSureshowBtnNimblyClick(plat::SceneObject* sender);
  // Asks for the city's barriers again (at the difficulty of the reply's first barrier) and loads
  // the new reply.
  void ReloadBarrierInfo();
  // The stage detail's reset: the fights left after a purchase.
  void Nimblyreset(int32_t times);
  void StartFightClick(const plat::Value& payload);
  void DoStartFightClick(const plat::Value& payload);

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;
};
