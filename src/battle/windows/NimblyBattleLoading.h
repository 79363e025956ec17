#pragma once
// The battle loading screen on the long-lived view "BattleLoading": a full-screen picture with a
// progress bar and a tip that covers every window while a battle is requested and its level is
// built. Mode windows show it with a continuation (NimblyResetShow), the level's loading moves its
// bar (NimblyOnLoading, through SysDelegate::onBattleLoading) and the launcher or the battle window
// hides it (NimblyHide). While the resource update manager shows a background download, the screen
// also offers that download and shows its progress.
//
// The template exposes its widgets through its WidgetLists: "textures" 0 the picture, "sprites" 0
// the bar (filled), "panels" 0 the screen's panel, "labels" 0 the tip; the label at
// "window/Anchor/DownTips" shows the download progress. Hidden, every direct child is inactive.
//
// The fades count frames (seven steps, alpha i / 6), never time: they take seven frames whatever
// the time scale.
#include <cstdint>
#include <functional>
#include <string>

#include "core/Singleton.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"

namespace plat::ui {
class Label;
class Panel;
class Sprite;
class Texture;
}  // namespace plat::ui

class NimblyBattleLoading : public SingletonBehaviour<NimblyBattleLoading> {
 public:
  static constexpr const char* kViewName = "BattleLoading";
  // The asset group of the picture, and the tables of pictures ("texture") and tips ("tip"),
  // keyed "1" to N in the column kKeyColumn.
  static constexpr const char* kGroup = "battleloading";
  static constexpr const char* kPictureTable = "battleloading";
  static constexpr const char* kPictureColumn = "texture";
  static constexpr const char* kTipTable = "tips";
  static constexpr const char* kTipColumn = "tip";
  static constexpr const char* kKeyColumn = "id";
  static constexpr const char* kPressPath = "window/Anchor/DownTips";
  // The screen lies this far above the current window's depth offset.
  static constexpr int32_t kDepthAbove = 50;
  static constexpr int32_t fadeFrame = 6;

  // ---- widgets ----
  plat::LiveRef<plat::ui::Texture> background;
  plat::LiveRef<plat::ui::Sprite> bar;
  plat::LiveRef<plat::ui::Panel> panel;
  plat::LiveRef<plat::ui::Label> tip;
  plat::LiveRef<plat::ui::Label> PressLabel;

  // ---- state ----
  bool isLoading = false;
  std::string formatStr;  // the download progress format; empty until first needed

  // Shows the screen with a new picture and tip, then calls callback (when given) once the fade-in
  // has ended. A show that is still running starts over with a new picture and an empty bar.
  void NimblyResetShow(std::function<void()> callback);
  // Moves the bar forward to percent (0 to 1); it never moves back until the next show.
  void NimblyOnLoading(float percent);
  // Fades the screen out and hides it. A show not yet faded in stops: its callback never runs.
  void NimblyHide();
  // True from the start of the fade-in until the fade-out has ended.
  bool NimblyisShowing() const { return isLoading; }

  // The class by name ("NimblyBattleLoading"), for the view that start-up makes.
  static void RegisterComponent();

 protected:
  void AfterAwake() override;
  void OnDisable() override;

 private:
  plat::Routine ShowTask(std::function<void()> callback);
  plat::Routine HideTask();
  void ShowDownloadOffer();
  void SetChildrenActive(bool on);
  void SetAlpha(float a);

  // Every show and hide takes a new generation; a picture load of an older one does nothing.
  uint64_t generation_ = 0;
};
