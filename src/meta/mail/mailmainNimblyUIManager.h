#pragma once
// The mail list window "ui_win_mailmain" (group "MAIN_MAIL"), which the main window opens in its
// place: the player's mails from "RefreshMail" on two tabs (page 1 the notice mails, the other the
// reward mails), the tab hints, claim all and delete all; a row click reads the mail again
// ("readMail") and opens the detail popup "ui_win_maildetail" over the window. The rows show the
// cached mail objects themselves, so a reply that changes a mail changes what the row draws.
//
// The window's WidgetLists: objects 0 the mail list, 1 the tab group, 2 the notice tab's hint,
// 3 the reward tab's hint, 4 the claim-all button, 5 the delete-all button.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "meta/mail/MailLists.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "ui/UIManager.h"
#include "ui/UIPageTable.h"

class mailmainNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_mailmain";
  static constexpr const char* kGroup = "MAIN_MAIL";
  static constexpr const char* kDetailWindow = "ui_win_maildetail";
  static constexpr int32_t kNoticeType = 1;
  static constexpr int32_t kRewardType = 2;
  static constexpr int32_t kNoticePage = 1;
  static constexpr const char* kRewardReason = "RewardMail";
  // The buttons' label colours, enabled and disabled.
  static constexpr plat::Color COLOR_SELECTED{85 / 255.0f, 43 / 255.0f, 11 / 255.0f, 1};
  static constexpr plat::Color COLOR_UNSELECTED{177 / 255.0f, 169 / 255.0f, 168 / 255.0f, 1};

  std::vector<NimblyMailPtr> mails;
  std::vector<NimblyMailPtr> tempmails;
  plat::LiveRef<plat::SceneObject> viewObj;
  plat::LiveRef<NimblyMailList> mailList;
  plat::LiveRef<UIPageTable> pageTable;
  plat::LiveRef<plat::SceneObject> hintGongGao, hintJiangLi, allattachBtn, alldeleteBtn;
  // The type the selected tab shows.
  int32_t shownType = kRewardType;

  bool NimblyHaveReward() const;
  bool NimblyHaveMailToDelete() const;
  bool NimblyHasGongGao() const;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoAfterEnable() override;
  void NimblyDoShowUI() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;

  void NimblyInitList(int32_t type);
  void NimblyOnPageChanged(int32_t index, plat::SceneObject* target);
  void NimblyLoadHint();
  void NimblyUpdateAllattachBtn();
  void NimblyUpdateAlldeleteBtn();
  void NimblyUpdateValue(const NimblyMailPtr& mail);

  void OnRowNimblyClick(const NimblyMailPtr& mail);
  void OnallAttachNimblyClick(plat::SceneObject* sender);
  void OnalldeleteNimblyClick(plat::SceneObject* sender);
  void OnCloseNimblyClick(plat::SceneObject* sender);
  const UIHandlers& Handlers() const override;

  // The toast of both mail windows (move time 2 s, wait time 0.5 s).
  static void Toast(const std::string& key);
  // The gold the player holds now (0 without a player record).
  static int32_t GoldNow();
  // Tells the host of the gold gained since goldBefore, when there is a gain.
  static void ReportGoldGain(int32_t goldBefore);

  // Makes both mail windows known by name.
  static void RegisterWindowTypes();

 private:
  void DrawButton(plat::SceneObject* button, bool enabled);
  void AfterChange();
};
