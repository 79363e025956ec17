#pragma once
// The player information window "ui_win_mainplayerinfo", opened over the main window from its
// name plate: the player's own record (name, head, level and experience, VIP progress, player id,
// zone), the server clock shown in UTC+8, the client settings (music, sound, graphics quality),
// and the doors to the account actions (rename, head choice, password change, feedback, account
// binding, the host's user centre, the privacy notice) and the logout.
//
// The nickname panel of the layout stays hidden: nothing in the window shows it.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "ui/UIManager.h"

namespace plat::ui {
class Label;
class Slider;
class Sprite;
}  // namespace plat::ui
struct NimblyPlayerInfo;

// What the window reaches in subsystems above the hub; start-up fills it, tests and the logout
// reset it.
struct PlayerInfoSeams {
  // The player name the chat manager sends with messages (ChatManager::UpdateNickName).
  std::function<void(const std::string& name)> updateChatNickName;

  static PlayerInfoSeams& Current();
  static void Reset();
};

class mainplayerinfoNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_mainplayerinfo";
  static constexpr const char* kGroup = "MainPlayerInfo";
  static constexpr const char* kDefaultHead = "ui_head_npc54";
  // A server time at or below this instant (ms since 1970, UTC) is no time yet: the clock is blank.
  static constexpr int64_t kNoTimeMs = 946656000000LL;
  // The label colours of SetButtonEnabled (components of 255, opaque).
  static constexpr uint8_t kEnabledRgb[3] = {226, 201, 183};
  static constexpr uint8_t kDisabledRgb[3] = {177, 169, 168};
  using UIManager::UIManager;

  // ---- widgets ----
  plat::LiveRef<plat::ui::Label> nickName, playerName, level, exp, playerId, lbLevel, serverTime, zoneLb, privacyTitle,
      privacyContent;
  plat::LiveRef<plat::ui::Slider> expSlider;
  plat::LiveRef<plat::ui::Sprite> playerHead;
  plat::LiveRef<plat::SceneObject> musicToggle, soundToggle, bindUserObj, usercenterBtn, musicClose, soundClose, musicOpen,
      soundOpen, spMax, quitBtn, qualityToggle, qualityLow, qualityHigh, bindUserBtn, changePSWBtn, nickNamePanel,
      privacyPanel, curVipBtn;

  // ---- state ----
  std::function<void()> updatePlayer;
  bool music_off = false;
  bool sound_off = false;
  int32_t quality = 0;

  // ---- life cycle ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoEnable() override;
  void NimblyDoAfterEnable() override;
  void NimblyDeActive() override;

  // ---- binding ----
  void NimblyBindPlayerInfo();
  void NimblyUpdatePlayerInfo();
  void NimblyBindVip();
  void NimblyInitSetting();
  void NimblyBindSetting();
  void UpdatePlayerName();
  // "yyyy-MM-dd HH:mm:ss" of milliseconds since 1 January 1970 UTC, shown in UTC+8 whatever the
  // machine's time zone.
  static std::string ToDateTime(int64_t javaTime);
  static void SetButtonEnabled(plat::SceneObject* button, bool enable, const std::string& enableSprite,
                               const std::string& disableSprite, bool forceEnabled);

  // ---- handlers ----
  void OncloseBtnNimblyClick(plat::SceneObject* sender);
  void OnchangeNameBtnNimblyClick(plat::SceneObject* sender);
  void OnChangeHeadBtnNimblyClick(plat::SceneObject* sender);
  void OnChangePswBtnNimblyClick(plat::SceneObject* sender);
  void OnBugBtnNimblyClick(plat::SceneObject* sender);
  void OnBindUserNimblyClick(plat::SceneObject* sender);
  void onUserBtnNimblyClick(plat::SceneObject* sender);
  void onquitBtnNimblyClick(plat::SceneObject* sender);
  void OnCopyBtnNimblyClick(plat::SceneObject* sender);
  void OnprivacyBtnNimblyClick(plat::SceneObject* sender);
  void OnprivacyCloseBtnNimblyClick(plat::SceneObject* sender);
  void OnMusicBtnNimblyClick(plat::SceneObject* sender);
  void OnSoundBtnNimblyClick(plat::SceneObject* sender);
  void OnQualityBtnNimblyClick(plat::SceneObject* sender);
  void OncancelBtnNimblyClick(plat::SceneObject* sender);
  void OnnickNameCloseBtnNimblyClick(plat::SceneObject* sender);
  void OnnickNameStretchNimblyClick(plat::SceneObject* sender);
  const UIHandlers& Handlers() const override;

  // The logout: back one level, then the shared logout sequence and the shadow hidden.
  void NimblyDoQuit();

 private:
  plat::Routine ShowServerTime();
  plat::Value UpdatePlayerAction();
};
