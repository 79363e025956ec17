#pragma once
// The state pass-award window "ui_win_ConquerStateAward" (group "ConquerStateAward"; the shared
// shadow and the show and back animations), opened by the conquest map with [the state's progress
// (NimblyStateDso), the NimblyRespStatePassAwardInfo reply, the map's refresh callback (a
// BoxedIntAction of a state id), the difficulty shown]: the state award's first four rewards and
// its button, and one row per city award. Ready awards are received with "reqGetStatePassAward"
// (the state award only once no city award is left ready); a city award not yet earned leads back
// to the map and its frontier city. Closing goes back to the map and hands it the state to refresh.
//
// A reply without the shown difficulty's entry shows empty slots, no rows and the locked state.
//
// The window's WidgetLists: objects 0 the city list (NimblyConquerStateAwardList), 1-4 the state
// reward slots; clicks 0 stateBtn; labels 0 state_label, 1 title_label, 2 difficulty.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "modes/conquest/NimblyConquerStateAwardItem.h"
#include "modes/conquest/NimblyConquerStateAwardProp.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "records/Conquest.h"
#include "ui/UIManager.h"

class ConquerStateAwardNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_ConquerStateAward";
  static constexpr const char* kGroup = "ConquerStateAward";
  static constexpr const char* kStateTable = "ConquerPve_State";
  static constexpr int kSlots = 4;

  // ---- fields, in order ----
  std::shared_ptr<NimblyStateDso> state = std::make_shared<NimblyStateDso>();
  std::shared_ptr<NimblyRespStatePassAwardInfo> statePassAwardInfo = std::make_shared<NimblyRespStatePassAwardInfo>();
  std::function<void(int32_t)> refresh;
  int32_t currentDifficultAward = 0;
  std::shared_ptr<NimblyDifficultyStateAward> currentDifficultStateAward;
  std::vector<std::shared_ptr<NimblyRewardItem>> stateItems;
  std::vector<plat::LiveRef<NimblyConquerStateAwardItem>> stateAwards;
  plat::LiveRef<NimblyConquerStateAwardList> StateAwardScrollList;
  plat::LiveRef<plat::SceneObject> stateBtn;
  plat::LiveRef<plat::ui::Label> state_label;
  plat::LiveRef<plat::ui::Label> title_label;
  plat::LiveRef<plat::ui::Label> difficulty;
  plat::LiveRef<plat::SceneObject> viewObj;

  std::string NimblygroupName() const override { return kGroup; }
  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoAfterEnable() override;

  void NimblyLoadValue();
  void OncloseNimblyClick(plat::SceneObject* sender);
  void OnStateRewardClick(plat::SceneObject* sender);
  void OnCityAwardNimblyClick(const NimblyCityAwardItemPtr& item);
  void NimblyReceiveAward(int32_t difficultyId, int32_t stateSid, std::shared_ptr<NimblyCityAward> cityAward,
                          int32_t citySid);
  std::vector<std::shared_ptr<NimblyRewardItem>> GetStateRewardItem() const;
  static std::vector<std::shared_ptr<NimblyRewardItem>> GetCityRewardItem(const NimblyCityAward& cityAward);

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;
};
