#pragma once
// The head choice window "ui_win_choosehead": the player's generals as head pictures. Opened with
// [the player refresh] from the player information window, or with [the chat window's callback,
// its time mark, its channel] from the chat window; a touch on a head sends "chooseChatHead",
// returns, and calls the opener back.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Value.h"
#include "ui/UIManager.h"

namespace plat::ui {
class Grid;
}  // namespace plat::ui
struct NimblyChatInfo;

// A callback taking the chat record, boxed for window parameters.
struct BoxedChatAction : plat::Boxed {
  explicit BoxedChatAction(std::function<void(std::shared_ptr<NimblyChatInfo>)> a) : action(std::move(a)) {}
  std::function<void(std::shared_ptr<NimblyChatInfo>)> action;
  static plat::Value Make(std::function<void(std::shared_ptr<NimblyChatInfo>)> a) {
    return plat::Value(std::make_shared<BoxedChatAction>(std::move(a)));
  }
  static std::function<void(std::shared_ptr<NimblyChatInfo>)> From(const plat::Value& v) {
    auto b = std::dynamic_pointer_cast<BoxedChatAction>(v.AsObject());
    return b ? b->action : nullptr;
  }
};

class chooseheadNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindow = "ui_win_choosehead";
  static constexpr const char* kGroup = "ChooseHead";
  static constexpr const char* kRowAsset = "ui_win_chat_head";

  using UIManager::UIManager;

  plat::LiveRef<plat::ui::Grid> headsGrid;
  std::string time = "-1";
  int32_t chatType = 0;
  std::function<void()> updatePlayer;
  std::function<void(std::shared_ptr<NimblyChatInfo>)> updateChat;
  bool sending = false;

  std::string NimblygroupName() const override { return kGroup; }
  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& objs, InitShowDone onFinished) override;
  void NimblyDoShowUI() override;
  void NimblyDoAfterEnable() override;
  void OnCloseNimblyClick(plat::SceneObject*);
  void NimblychooseHead(const std::string& wujiangId);
  const UIHandlers& Handlers() const override;

 private:
  void FillGrid(const std::vector<std::string>& names);
};
