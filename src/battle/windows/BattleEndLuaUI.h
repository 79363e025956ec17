#pragma once
// The end window of battles whose mode lives in scripts. The battle window hands the end record,
// the duration and the damage records to the scripts; they send their own end command and open a
// window of this class, whose script view fills it: the window stores itself in the view under
// "BattleEndUI" and, when its show step runs, calls the view's "LoadValue" with [the end record,
// the completion]. The view answers with LoadValue(result, completion), which shows the result
// through the end window base (music, row templates, the win or the loss panel).
//
// Open parameters: 0 the BattleEndInfo, 1 the duration in seconds, 2 the damage records.
//
// A window without a view, or whose view has no "LoadValue", would never complete its show step:
// it completes at once with a loss (the loss panel with its "sure" button) and logs why once.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/windows/BattleEndManager.h"

namespace plat::lua {
class Vm;
}

class BattleEndLuaUI : public BattleEndManager {
 public:
  static constexpr const char* kViewKey = "BattleEndUI";
  static constexpr const char* kLoadValue = "LoadValue";
  // The class as scripts see it.
  static constexpr const char* kScriptName = "BattleEndLuaUI";

  // ---- fields ----
  std::vector<std::string> allWuJiangNames;

  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;

  // ---- called by scripts ----
  void LoadValue(std::shared_ptr<NimblyBattleEndResp> resp, std::function<void()> onFinshed);
  // Counts the label up to the number (the base's count-up).
  void ShowHurtNumber(plat::ui::Label* label, int64_t hurt);
  // One more level-up notice routine.
  void LuaShowLevelUp();

  // Binds the class for scripts once per script VM.
  static void BindForScripts(plat::lua::Vm& vm);
  static void RegisterWindowType();

 private:
  int32_t counts_ = 0;
};
