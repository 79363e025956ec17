#pragma once
// The endless attack's formation window "ui_win_alwaysAttackformation" (cache group
// "ChangeAlwaysAttackWuJiang", cells "ui_item_alwaysattackformationwujiang"), on the formation
// window of the modes that carry losses (detail/CarriedFormationWindow.h, whose layout it has)
// over the endless attack's candidates (the catalogue's NimblyAlwaysAttackFormation): every owned
// general with the HP it carries in the run (life − the carried loss) and its fallen mark. The
// slots start from the run's line-up, keeping only the names that have a carried state and have
// not fallen (a run that has not fought yet starts empty); the wise skills are the run's.
//
// Opening parameters: 0 the fight callback (BoxedValuesAction), 1 the back level (below 2 it
// becomes 1).
#include <string>

#include "modes/challenge/NimblyAlwaysAttackFormationWuJiang.h"
#include "modes/challenge/NimblyAlwaysAttackFormationWuJiangList.h"
#include "modes/challenge/detail/CarriedFormationWindow.h"
#include "records/ChallengeRequests.h"

class alwaysAttackformationNimblyUIManager
    : public challenge_detail::CarriedFormationWindow<AlwaysAttackWuJiangEx, NimblyAlwaysAttackFormationWuJiang,
                                                      NimblyAlwaysAttackFormationWuJiangList> {
 public:
  using Carried = challenge_detail::CarriedFormationWindow<AlwaysAttackWuJiangEx, NimblyAlwaysAttackFormationWuJiang,
                                                           NimblyAlwaysAttackFormationWuJiangList>;

  static constexpr const char* kWindowName = "ui_win_alwaysAttackformation";
  static constexpr const char* kGroup = "ChangeAlwaysAttackWuJiang";

  alwaysAttackformationNimblyUIManager() = default;
  explicit alwaysAttackformationNimblyUIManager(UIManager::FromTemplate t) : Carried(t) {}

  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;

  static void RegisterWindowType();
};
