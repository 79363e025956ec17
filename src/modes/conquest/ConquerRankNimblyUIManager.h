#pragma once
// The conquest rank "ui_win_ConquerRank" (group "conquerRank", opening and closing animations, the
// shared shadow), opened over the conquest map with [the NimblyRespZlzyRankInfo]: the ranked
// players in the order received, and the player's own place (empty, with the `unRank` mark shown,
// above 100), level and conquest power. It shows that one reply and closes by its close button or a
// tap on the shadow.
//
// The window's WidgetLists: objects 0 the list (NimblyConquerRankList), 1 unRank; labels 0 myRank,
// 1 myLevel, 2 myPower. Handlers by widget name: CloseBtn.
#include <cstdint>
#include <memory>
#include <string>

#include "modes/conquest/NimblyConquerRankList.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "records/Conquest.h"
#include "ui/UIManager.h"

class ConquerRankNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_ConquerRank";
  static constexpr const char* kGroup = "conquerRank";
  // Own places above this show no number but the `unRank` mark.
  static constexpr int32_t kRanked = 100;

  // ---- fields, in order ----
  std::shared_ptr<NimblyRespZlzyRankInfo> conquerRank = std::make_shared<NimblyRespZlzyRankInfo>();
  plat::LiveRef<NimblyConquerRankList> conquerRankList;
  plat::LiveRef<plat::SceneObject> unRank;
  plat::LiveRef<plat::ui::Label> myRank;
  plat::LiveRef<plat::ui::Label> myLevel;
  plat::LiveRef<plat::ui::Label> myPower;

  std::string NimblygroupName() const override { return kGroup; }
  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoAfterEnable() override;

  void NimblyLoadValue();
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;
};
