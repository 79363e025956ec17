#pragma once
// The pop-up "ui_win_destinyunlock" that announces newly completed destinies, one after another:
// opened by name with one parameter, the list of destinies (NimblyDestinyHelper opens it after
// generals are gained). Each tap on the background or the close button shows the next destiny, as
// the window pops in again; the tap after the last goes back one window.
//
// The window's WidgetLists: objects 0 the destiny row (a NimblyDestinyItem is added to it). Handlers
// by widget name: close.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "ui/UIManager.h"

struct NimblyDestiny;
class NimblyDestinyItem;

class destinyunlockNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kClassName = "destinyunlockNimblyUIManager";
  static constexpr const char* kShowRoutine = "ShowUnlockItem";
  // The pop-in of each destiny, in seconds of real time.
  static constexpr float kPopSeconds = 0.5f;

  // ---- fields, in order ----
  plat::LiveRef<NimblyDestinyItem> item;
  std::vector<std::shared_ptr<NimblyDestiny>> destinies;
  size_t index = 0;

  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoAfterEnable() override;
  const UIHandlers& Handlers() const override;

  // Shows the destiny at index, when there is one, and moves index on.
  void NimblyLoadValue();
  plat::Routine ShowUnlockItem(std::shared_ptr<NimblyDestiny> destiny);
  // The next destiny, or back one window after the last.
  void OncloseNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();
};
