#pragma once
// The applications window "ui_win_applyfriend" (group "friends"), opened by the friend window in its
// place: the players who asked to become the player's friends ("CheckApplies", once per window
// object), accepted ("SingleAgree", "AgreeAll") or refused ("RefuseOnce" naming the player, or with
// nothing named for all). An application's rows go on any reply to the command about it, every row
// of that player at once; the window never reads the new friends.
//
// The window's WidgetLists: objects 0 the list, 1 accept-all button, 2 refuse-all button; labels 0
// and 1 their labels. Named buttons reach their handlers by name.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "records/Chat.h"
#include "social/chat/PlayerDetails.h"
#include "social/friends/NimblyPlayerRecordLists.h"
#include "ui/UIManager.h"

class applyfriendNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_applyfriend";
  static constexpr const char* kGroup = "friends";

  std::shared_ptr<std::vector<NimblyPlayerRecordPtr>> applyFriends;  // none before "CheckApplies"
  social::PlayerDetailBook details;  // `players`
  bool hasApply = false;  // never set by this window

  plat::LiveRef<NimblyApplyFriendList> list;
  plat::LiveRef<plat::SceneObject> agreeAllBtn, refuseAllBtn;
  plat::LiveRef<plat::ui::Label> agreeAllLabel, refuseAllLabel;

  void NimblyInitOther() override;
  void NimblyDoEnable() override;
  std::string NimblygroupName() const override { return kGroup; }

  bool NimblyhasApplies() const;
  void NimblyLoadList();
  void NimblycheckApplyFriendBtn();
  void NimblyAgreeFriend(const NimblyPlayerRecordPtr& record);
  void NimblyRefuseFriend(const NimblyPlayerRecordPtr& record);
  void NimblyFriendDetail(const std::string& id);
  void OnAgreeOnceNimblyClick(plat::SceneObject* sender);
  void OnRefuseOnceNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;

 private:
  void Rebind();
  void RemoveAll(const std::string& id);
};
