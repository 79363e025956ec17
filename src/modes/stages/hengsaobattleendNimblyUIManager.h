#pragma once
// The HengSao end window "ui_win_hengsaobattleend", opened by the in-battle window over itself
// with [the battle's BattleEndInfo]. It reports each general's kills with "HengSaoBattleEnd" (no
// win flag: the kill count is the result) and shows the server's answer: the kill count counting
// up in real time, the player's rank, the generals with their gains and the items won. It derives
// from UIManager itself, not from the end-window base, and runs none of the base's steps.
//
// A failed end command leaves the window without content; once the request path's error has been
// confirmed, the sure button shows so that the player can leave.
//
// The window's WidgetLists: labels 0 killCount, 1 rankBlock/rank; objects 0 rankBlock, 1 the
// generals list, 2 the items list, 3 the week-activity marker (its first UI3DFX below it plays
// while shown), 4 the sure button, 5 the kill effect, 6 the smoke effect (each a UI3DFX). Handler
// by widget name: Sure.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "ui/UIManager.h"

class NimblyBattleEndItemList;
class NimblyBattleEndPVEWuJiangList;
class UI3DFX;
struct BattleEndInfo;
struct NimblyHengSaoBattleEnd;
struct NimblyHengSaoEndPB;

class hengsaobattleendNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_hengsaobattleend";
  static constexpr const char* kGroup = "hengsaoBattleEnd";
  // The presentation, in real seconds.
  static constexpr double kFirstPause = 0.2;
  static constexpr double kSmokePause = 0.5;
  static constexpr double kLabelPause = 0.2;
  static constexpr double kCountSeconds = 2.0;

  hengsaobattleendNimblyUIManager() = default;
  explicit hengsaobattleendNimblyUIManager(FromTemplate t) : UIManager(t) {}

  // ---- fields, in order ----
  std::shared_ptr<BattleEndInfo> info;
  std::shared_ptr<NimblyHengSaoBattleEnd> battleEnd;
  plat::LiveRef<plat::ui::Label> killCount;
  plat::LiveRef<plat::ui::Label> rankLabel;
  plat::LiveRef<plat::SceneObject> rankObj;
  plat::LiveRef<NimblyBattleEndPVEWuJiangList> wujiangList;
  plat::LiveRef<NimblyBattleEndItemList> itemList;
  plat::LiveRef<plat::SceneObject> activityObj;
  plat::LiveRef<UI3DFX> activityFx;
  plat::LiveRef<plat::SceneObject> sureBtn;
  plat::LiveRef<UI3DFX> killFx;
  plat::LiveRef<UI3DFX> smokeFx;

  // ---- life cycle ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDeActive() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  const UIHandlers& Handlers() const override;

  // The end report of a battle: the stage of its start request and every entry's kills, in the
  // entries' order, those without a kill included.
  static std::shared_ptr<NimblyHengSaoEndPB> NimblyMakeEndPB(const BattleEndInfo& info);
  // The count-up's value at that many real seconds after it began.
  static int32_t NimblyCountAt(int32_t killCount, double seconds);

  void LoadValue(std::shared_ptr<NimblyHengSaoBattleEnd> end, std::function<void()> onFinished);
  void OnSureNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();

 private:
  plat::Routine ShowKillFx(plat::LiveRef<hengsaobattleendNimblyUIManager> self);
  plat::Routine ShowKillLabel(plat::LiveRef<hengsaobattleendNimblyUIManager> self);
};
