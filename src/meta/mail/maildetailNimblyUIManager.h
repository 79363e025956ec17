#pragma once
// The mail detail popup "ui_win_maildetail" (group "MAIN_MAIL_DETAIL"), opened over the mail list
// window with [0] the mail (the cached object the list row shows), [1] the callback that hears of
// a changed mail (anything else: none). It shows the title, sender, text and attachments, and one
// action button: delete a rewarded mail (then the popup closes), claim any other, nothing for a
// deleted one. A claim leaves the popup open.
//
// The popup's WidgetLists: labels 0 the title, 1 the content, 2 the sender, 3 the button's label;
// objects 0 the attachment grid, 1 the content's scroll view, 2 the action button.
#include <memory>
#include <string>

#include "core/BoxedAction.h"
#include "meta/mail/MailLists.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "ui/UIManager.h"

class maildetailNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_maildetail";
  static constexpr const char* kGroup = "MAIN_MAIL_DETAIL";
  static constexpr const char* kCellAsset = "ui_win_mail_attachement";
  static constexpr const char* kDeleteKey = "MailAttach_delete";
  static constexpr const char* kClaimKey = "MailAttach_DoReward";
  using OnUpdate = BoxedRecordAction<NimblyPlayerMailDetail>::Action;

  NimblyMailPtr tempDetail;
  OnUpdate onUpdate;
  plat::LiveRef<plat::SceneObject> viewObj;
  plat::LiveRef<plat::ui::Label> title, content, sender, status;
  plat::LiveRef<plat::SceneObject> grid, contentView, button;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoAfterEnable() override;
  void NimblyDoShowUI() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyLoadDetail(const NimblyMailPtr& mail);
  void NimblyUpdateValue();
  void onAttachNimblyClick(plat::SceneObject* sender);
  void OnCloseNimblyClick(plat::SceneObject* sender);
  const UIHandlers& Handlers() const override;

 private:
  void ResetViews();
  void FillAttachments();
};
