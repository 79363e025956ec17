#pragma once
// The services that script windows use of subsystems outside this client (the battle loading
// screen, the campaign's precondition checks and stage cursor, the general head cell, the drop
// list, the wise-skill description press, the skill description): slots that the owner of each
// service fills. An empty slot does nothing and answers false, 0 or an empty text. One state object; Reset clears it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"

namespace Client::Library {

struct ScriptServices {
  // ---- the battle loading screen ----
  // Shows the screen and calls onShown once it is shown.
  std::function<void(std::function<void()> onShown)> battleLoadingResetShow;
  std::function<void()> battleLoadingHide;

  // ---- the campaign's precondition checks (each shows its own refusal) ----
  std::function<bool(const std::vector<std::string>& wuJiangs)> checkFormationWuJiang;
  std::function<bool(int32_t needCount)> checkSaodanglingEnough;
  std::function<bool(std::function<void()> onUpdate, int32_t saodanglingCount)> checkSaodangling;
  std::function<std::string(int32_t levelId)> levelTitle;
  // The campaign window's cursor chapter (pveNimblyUIManager's currentDaGuan); unset: 0.
  std::function<int32_t()> currentSelectDaGuan;

  // ---- the generals' views ----
  // One general head cell as the formation heads show it.
  struct HeadCell {
    std::string name;
    int32_t star = 0;
    int32_t level = 0;
    int32_t breakLevel = -1;
    bool isAwake = false;
    // The cell binding's display values, the same for every head of a formation row.
    bool display = true;
    int32_t displayA = 10;
    int32_t displayB = 15;
  };
  std::function<void(plat::SceneObject* head, const HeadCell& cell)> bindHeadCell;
  std::function<std::string(const std::string& skill, int32_t level)> checkSkillDesp;
  // A press on frame shows the wise skill's description at the offset.
  std::function<void(plat::SceneObject* frame, const std::string& skillId, const std::vector<double>& offset)>
      wiseSkillPress;

  // ---- the drop list: the item names under the object, from position 0 ----
  std::function<void(plat::SceneObject* obj, const std::vector<std::string>& items)> showDrops;

  static ScriptServices& Get();
  static void Reset();
};

}  // namespace Client::Library
