#pragma once
// "ui_win_hurtinfoDetail": one side's damage of one fight broken into normal attacks, the three
// skills and the total, on the scale of the largest damage of both sides (the rows and the list are
// NimblyHurtInfoDetailItem and NimblyHurtDetaiInfoList). It dims the background and closes on
// a tap on it.
#include <cstdint>
#include <memory>
#include <string>

#include "battle/windows/NimblyHurtDetaiInfoList.h"
#include "platform/engine/Object.h"
#include "records/ArenaRequests.h"
#include "ui/UIManager.h"

class UIPageTable;

class hurtinfoDetailNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_hurtinfoDetail";
  static constexpr const char* kGroup = "hurtinfoDetail";

  // ---- fields, in order ----
  plat::LiveRef<NimblyHurtDetaiInfoList> list;
  plat::LiveRef<UIPageTable> pageTable;
  std::shared_ptr<NimblyHurtRecord> curRecord;
  int32_t index = 0;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoAfterEnable() override;
  // pars = [side (0 the player's, 1 the enemy's), the record].
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyOnPageChanged(int32_t index, plat::SceneObject* target);
  void NimblyBindValue();
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;
};
