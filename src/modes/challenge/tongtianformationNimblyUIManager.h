#pragma once
// The tower's formation window "ui_win_tongtianformation" (cache group "ChangeTongTianWuJiang",
// cells "ui_item_tongtianformationwujiang"), on the formation window of the modes that carry
// losses (detail/CarriedFormationWindow.h, whose layout it has) over the tower's candidates: every
// owned general with the run's fallen mark (the catalogue's NimblyTongTianFormation). A fallen
// general is marked, ignores taps and never stands in a slot, and the slots start from the run's
// saved line-up without its fallen generals; the wise skills are the run formation's.
//
// Opening parameters: 0 the fight callback (BoxedValuesAction), 1 the back level (below 2 it
// becomes 1), 2 the update callback (BoxedAction), run after the optimize button refilled the
// formation.
#include <cstdint>
#include <string>

#include "modes/challenge/NimblyTongTianFormationWuJiang.h"
#include "modes/challenge/NimblyTongTianFormationWuJiangList.h"
#include "modes/challenge/detail/CarriedFormationWindow.h"
#include "records/EscortTower.h"

class tongtianformationNimblyUIManager
    : public challenge_detail::CarriedFormationWindow<TongTianWuJiangEx, NimblyTongTianFormationWuJiang,
                                                      NimblyTongTianFormationWuJiangList> {
 public:
  using Carried = challenge_detail::CarriedFormationWindow<TongTianWuJiangEx, NimblyTongTianFormationWuJiang,
                                                           NimblyTongTianFormationWuJiangList>;

  static constexpr const char* kWindowName = "ui_win_tongtianformation";
  static constexpr const char* kGroup = "ChangeTongTianWuJiang";

  tongtianformationNimblyUIManager() = default;
  explicit tongtianformationNimblyUIManager(UIManager::FromTemplate t) : Carried(t) {}

  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;

  // The class of an entry in the candidate order (0 first).
  static int32_t NimblyEntryClass(const Entry& entry);

  static void RegisterWindowType();
};
