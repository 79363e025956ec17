/*
 * Declares a popup whose state is a few widget references filled at set-up and the unlock stored
 * by each show.
 */
#pragma once
// The unlock popup of a level-up: shows one unlocked feature and can open its window.
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "ui/UIManager.h"

namespace plat::ui {
class Label;
class Sprite;
}  // namespace plat::ui
class UI3DFX;
struct NimblyLevelUpUnlock;

class playerlevelupunlockNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kGroup = "playerLevelup";
  using UIManager::UIManager;

  // The widgets belong to the layout; a LiveRef reads as null once its target is gone.
  plat::LiveRef<plat::ui::Label> desc;
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<UI3DFX> fx;
  // Null until a show brings an unlock; OnGotoNimblyClick does nothing while it is null.
  std::shared_ptr<NimblyLevelUpUnlock> unlockInfo;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoShowUI() override;
  void NimblyDoAfterEnable() override;
  void OnStretchNimblyClick(plat::SceneObject* sender);
  void OnGotoNimblyClick(plat::SceneObject* sender);
  const UIHandlers& Handlers() const override;
  // Restarts the two-second self-close, used when there is no unlock to show.
  void StartBack();

 private:
  plat::Routine Back();
};
