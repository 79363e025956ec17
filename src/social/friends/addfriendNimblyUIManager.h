#pragma once
// The add-friend window "ui_win_addfriend" (group "friends"), opened by the friend window in its
// place: the players the server proposes ("RefreshFriend", fetched by itself only the first time the
// window becomes current), a search by player id ("SearchFriend", the typed text sent as it stands)
// and applications to one proposed player ("SingleApply") or to all of them ("MultApply"). A
// candidate goes on any reply to its application.
//
// The window's WidgetLists: objects 0 the list; inputs 0 the search input. Named buttons reach
// their handlers by name.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/widgets/InputField.h"
#include "records/Chat.h"
#include "social/chat/PlayerDetails.h"
#include "social/friends/NimblyPlayerRecordLists.h"
#include "ui/UIManager.h"

class addfriendNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_addfriend";
  static constexpr const char* kGroup = "friends";

  std::shared_ptr<std::vector<NimblyPlayerRecordPtr>> addFriends;  // none before the first reply
  social::PlayerDetailBook details;  // `players`

  plat::LiveRef<NimblyAddFriendList> list;
  plat::LiveRef<plat::ui::InputField> searchInput;

  void NimblyInitOther() override;
  void NimblyDoEnable() override;
  std::string NimblygroupName() const override { return kGroup; }

  bool canApply() const { return addFriends && !addFriends->empty(); }
  void LoadList();
  void NimblyApplyFriend(const NimblyPlayerRecordPtr& record);
  void NimblyFriendDetail(const std::string& id);
  void OnRefreshNimblyClick(plat::SceneObject* sender);
  void onSearchNimblyClick(plat::SceneObject* sender);
  void OnApplyOnceNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;

 private:
  void Take(const std::vector<NimblyPlayerRecordPtr>& players);
  void Rebind();
};
