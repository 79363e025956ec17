#pragma once
// The first general choice: a new character picks its first general from the three the server
// offers ("getPlayerFirstWujiangList"), shown as models side by side in the scene "xrjm"; the
// choice goes out as "confirmFirstWujiang" and the window gives way to the prologue with
// [nickname, the chosen general's name]. Window asset "ui_win_ChooseFirstWujiang"; slot i is
// object i of its "objects" list, with a child label "name" and a selection mark "choose".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "login/NimblyChooseFirstWujiangContent.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "ui/UIManager.h"

namespace plat::ui {
class Label;
}
struct WujiangInfo;
struct FirstWuJiangList;
struct ServerAccept;

class ChooseFirstWujiang : public UIManager {
 public:
  static constexpr const char* kWindow = "ui_win_ChooseFirstWujiang";
  static constexpr const char* kGroup = "ChooseFirst";
  static constexpr const char* SceneName = "xrjm";
  static constexpr const char* kCameraName = "cfwLookForCam";
  static constexpr int32_t kSlots = 3;

  using UIManager::UIManager;

  std::vector<plat::LiveRef<NimblyChooseFirstWujiangContent>> chooseWuJiangs;
  int32_t chooseIndex = -1;
  std::vector<std::shared_ptr<WujiangInfo>> wujiangs;
  std::string nickName;
  plat::LiveRef<plat::SceneObject> cfwCam;
  std::vector<plat::LiveRef<plat::SceneObject>> models;  // the models loaded, by slot
  // A confirmation is on its way: a second press sends nothing until its exchange has ended,
  // answered or not.
  bool confirming = false;

  // Where the i-th general stands and how it is turned (degrees about the vertical axis).
  static plat::Vec3 ModelPosition(int32_t i) { return {1.8f - 1.8f * static_cast<float>(i), 0, 0}; }
  static plat::Vec3 ModelRotation(int32_t i) { return {0, -24.0f + 12.0f * static_cast<float>(i), 0}; }

  std::string NimblygroupName() const override { return kGroup; }
  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoShowUI() override;
  void NimblyDoShow3D() override;
  void NimblyDoEnable() override;
  void NimblyDeActive() override;

  void CheckAssets(std::vector<std::string>& list) const;
  void DoInitShow();
  void LoadScene();
  void Choose(int32_t index);

  void Onwujiang1NimblyClick(plat::SceneObject*) { Choose(0); }
  void Onwujiang2NimblyClick(plat::SceneObject*) { Choose(1); }
  void Onwujiang3NimblyClick(plat::SceneObject*) { Choose(2); }
  void OnConfirmNickNameNimblyClick(plat::SceneObject*);
  const UIHandlers& Handlers() const override;

 private:
  void AfterList(const std::optional<std::string>& error, std::shared_ptr<FirstWuJiangList> reply,
                 std::shared_ptr<InitShowDone> done);
  void AfterConfirm(const std::string& general, const std::optional<std::string>& error,
                    std::shared_ptr<ServerAccept> reply);
  // Clears `confirming` once the confirmation's exchange has ended without an answer.
  plat::Routine WaitConfirmEnd();
};
