#pragma once
// The notice window "ui_win_notice": the server's notice text (the login window passes the
// handshake's notice and activity texts), else the notice packaged with the client. The text
// label's drag area is sized to the laid-out text at the end of the first frame, so that a long
// notice scrolls over its whole height. A third parameter (a BoxedAction) runs once the window
// has closed.
//
// Texts are shown as they come: colour markup that does not parse stays visible as plain text.
#include <functional>
#include <string>

#include "platform/engine/Routine.h"
#include "ui/UIManager.h"

namespace plat::ui {
class Label;
class ScrollView;
}  // namespace plat::ui
class UI3DFX;

class noticeNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindow = "ui_win_notice";
  static constexpr const char* kGroup = "notice";

  using UIManager::UIManager;

  // ---- fields ----
  plat::LiveRef<plat::ui::Label> content;           // label 0: the notice text
  plat::LiveRef<plat::ui::ScrollView> scrollView;  // the scroll view on object 0
  plat::LiveRef<UI3DFX> fx;                         // effect slot 0
  std::string notice;
  std::string activity;  // kept, not shown
  std::function<void()> onCloseAction;

  // ---- window steps ----
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoShowUI() override;
  void NimblyDoAfterEnable() override;

  // ---- handlers ----
  void OnCloseBtnNimblyClick(plat::SceneObject*);
  const UIHandlers& Handlers() const override;

  // Whether the drag area has been fitted to the text since the last open.
  bool laidOut() const { return laidOut_; }

 private:
  static plat::Routine BindValue(plat::LiveRef<noticeNimblyUIManager> self);
  bool laidOut_ = false;
};
