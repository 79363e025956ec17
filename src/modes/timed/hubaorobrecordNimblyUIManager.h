#pragma once
// The robbery list "ui_win_hubaorobrecord" (cache group "RobRecord", shadow, open and back
// animations, a background tap closes it) that the escort window opens. It asks for the last ten
// robberies of the player's escorts ("GetRobRecords") and lists them as they come. A row's revenge
// button asks, after the silver and rob-stamina checks, with the buy dialog whether to pay a
// search aimed at that robber; a found escort opens the search dialog over the list with back
// level 3 and the robber's id (so a search again keeps looking at him); a failed search floats
// "hubaosearchfail".
//
// The window's WidgetLists: objects 0 the row list. Handlers by widget name: CloseBtn.
#include <cstdint>
#include <memory>
#include <string>

#include "modes/timed/NimblyHuBaoRobRecordList.h"
#include "platform/engine/Object.h"
#include "ui/UIManager.h"

struct NimblyHuBaoResp;
struct NimblyRobRecordResp;

class hubaorobrecordNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_hubaorobrecord";
  static constexpr const char* kGroup = "RobRecord";
  static constexpr const char* kSearchWindow = "ui_win_hubaosearch";
  static constexpr const char* kSearchFailKey = "hubaosearchfail";
  static constexpr const char* kAskKey = "hubaorevengesearch";
  static constexpr const char* kSilverPicture = "ui_com_yinbi1";
  static constexpr int32_t kRecordCount = 10;
  // The search dialog goes back this far before a robbery starts (to the escort window's place).
  static constexpr int32_t kSearchBackLevel = 3;

  hubaorobrecordNimblyUIManager() = default;
  explicit hubaorobrecordNimblyUIManager(FromTemplate t) : UIManager(t) {}

  // ---- fields, in order ----
  plat::LiveRef<NimblyHuBaoRobRecordList> recordList;
  std::shared_ptr<NimblyRobRecordResp> resp;
  // The cached escort state.
  std::shared_ptr<NimblyHuBaoResp> myResp;

  // ---- life cycle, in slot order ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoAfterEnable() override;
  void NimblyDoShowUI() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  const UIHandlers& Handlers() const override;

  void NimblyLoadValue();
  void OnRevengeNimblyClick(const NimblyRobRecordPtr& record);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();

 private:
  void Revenge(const std::string& playerId);
};
