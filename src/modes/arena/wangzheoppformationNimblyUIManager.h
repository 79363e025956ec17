#pragma once
// The read-only window "ui_win_wangzheoppformation" (group "WangZheOppFormation") of another
// player's three best-of-three formations, titled with the player's name; the formations are drawn
// by the three-formation panel, hidden by the player's arena rank, with the fights the server sent.
// Opened with [a NimblyWangZheRankPlayerInfo] from the arena main window's ranking rows and fight
// records, from the ranking window and from the opponent and VS windows.
//
// The window's WidgetLists: labels 0 the title; objects 0 the panel. Handlers by widget name:
// CloseBtn (the shadow acts as it).
#include <memory>
#include <string>

#include "modes/arena/NimblyWangZheBaseWindow.h"
#include "platform/engine/Object.h"
#include "ui/UIManager.h"

namespace plat::ui {
class Label;
}
struct NimblyWangZheRankPlayerInfo;

class wangzheoppformationNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_wangzheoppformation";
  static constexpr const char* kGroup = "WangZheOppFormation";

  wangzheoppformationNimblyUIManager() = default;
  explicit wangzheoppformationNimblyUIManager(FromTemplate t) : UIManager(t) {}

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> title;
  plat::LiveRef<NimblyWangZheBaseWindow> baseWindow;
  std::shared_ptr<NimblyWangZheRankPlayerInfo> playerInfo;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoAfterEnable() override;

  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  const UIHandlers& Handlers() const override;

  static void RegisterWindowType();
};
