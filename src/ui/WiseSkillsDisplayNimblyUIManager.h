#pragma once
// The window base of windows that show three formations per side (see
// WiseSkillDisplayNimblyUIManager.h for the cells, the lists and the shared helpers).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "ui/UIManager.h"
#include "ui/WiseSkillDisplayNimblyUIManager.h"

struct NimblyFormation;

class WiseSkillsDisplayNimblyUIManager : public UIManager {
 public:
  using Formations = std::vector<std::shared_ptr<NimblyFormation>>;

  WiseSkillsDisplayNimblyUIManager() = default;
  explicit WiseSkillsDisplayNimblyUIManager(FromTemplate t) : UIManager(t) {}

  // ---- fields, in order ----
  wise_skill_display::Cells _myWiseSkillParents;
  wise_skill_display::Cells _enemySkillParents;
  wise_skill_display::Cells bossItems;
  wise_skill_display::Cells enemyBossItems;

  void NimblyInitOther() override;
  void NimblyDeActive() override;

  // How many of an opponent's three formations stay hidden at a rank: 3 at rank 1, 2 at ranks 2 to
  // 50, 1 at ranks 51 to 300, else 0 (the player's own side passes -1).
  static int32_t HiddenFormationCount(int32_t rank);

  // The player's parents from the player's formations (rank -1) and, when the window has opponent
  // parents, the opponent's at the opponent's rank. A parent without a formation shows no cells.
  void NimblyInitWiseSkillInfo(const Formations* myFormations, const Formations* enemyFormations, plat::Vec3 tipsOffset,
                               int32_t rank);
  // Every boss cell of a side shows that side's boss.
  void InitBindBossItemsInfo(const std::optional<std::string>& myBossID, const std::optional<std::string>& enemyBossID);
  void BindBossItemsSprite(const std::optional<std::string>& bossID);
  void BindEnemyBossItemsSprite(const std::optional<std::string>& bossID);

 private:
  void BindParents(const wise_skill_display::Cells& parents, const Formations* formations, plat::Vec3 tipsOffset,
                   int32_t rank);
};
