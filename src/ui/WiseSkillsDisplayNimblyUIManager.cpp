/*
 * Fills two sides' rows of wise skills and boss cells, which NimblyInitOther collects by list
 * position and which must exist before anything is bound. Formations pass through BindParents,
 * which hides what may not be shown and binds the rest in the holder's response callback. Boss ids
 * go straight to their cells. The rank limits only the enemy side, as the player's own side passes
 * -1, which hides nothing.
 */
#include "ui/WiseSkillsDisplayNimblyUIManager.h"

#include <cstdint>

#include "net/NimblyHttpWrapper.h"
#include "records/Generals.h"

using namespace wise_skill_display;

void WiseSkillsDisplayNimblyUIManager::NimblyInitOther() {
  UIManager::NimblyInitOther();
  plat::SceneObject* o = sceneObject();
  _myWiseSkillParents = ListRange(o, "objects2", 0, 3);
  _enemySkillParents = ListRange(o, "objects2", 3, 6);
  bossItems = ListRange(o, "objects3", 0, 3);
  // The enemy boss cells are optional; without them the list stays empty and binding it does
  // nothing.
  if (ListSize(o, "objects3") > 3) enemyBossItems = ListRange(o, "objects3", 3, 6);
}

void WiseSkillsDisplayNimblyUIManager::NimblyDeActive() {
  UIManager::NimblyDeActive();
  RecalTooltipDepth();
}

int32_t WiseSkillsDisplayNimblyUIManager::HiddenFormationCount(int32_t rank) {
  if (rank == 1) return 3;
  if (rank >= 2 && rank <= 50) return 2;
  if (rank >= 51 && rank <= 300) return 1;
  return 0;
}

void WiseSkillsDisplayNimblyUIManager::NimblyInitWiseSkillInfo(const Formations* myFormations,
                                                               const Formations* enemyFormations,
                                                               plat::Vec3 tipsOffset, int32_t rank) {
  BindParents(_myWiseSkillParents, myFormations, tipsOffset, -1);
  if (!_enemySkillParents.empty()) BindParents(_enemySkillParents, enemyFormations, tipsOffset, rank);
}

void WiseSkillsDisplayNimblyUIManager::BindParents(const Cells& parents, const Formations* formations,
                                                   plat::Vec3 tipsOffset, int32_t rank) {
  const int32_t hidden = HiddenFormationCount(rank);
  for (size_t k = 0; k < parents.size(); ++k) {
    Cells cells = ListRange(parents[k].get(), "objects", 0, SIZE_MAX);
    const NimblyFormation* f = formations && k < formations->size() ? (*formations)[k].get() : nullptr;
    // Rows are hidden from the last one backwards: a count of 1 hides row 2, 2 leaves only row 0,
    // and 3 hides all three.
    const bool shown = 2 - static_cast<int32_t>(k) >= hidden;
    if (!shown || !f) {
      HideFrom(cells, 0);
      continue;
    }
    const Datas& datas = f->wiseSkillDatas;
    // Cells past the number of skills are cleared now, without waiting for the response.
    HideFrom(cells, datas.size());
    if (datas.empty()) continue;
    NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
    if (!holder) continue;
    // The capture copies the skill vector although datas is a reference, so the callback does not
    // depend on the formation still existing.
    holder->NimblyCheckWiseSkillResp([cells, datas, tipsOffset](std::shared_ptr<NimblyInitWiseSkillResp>) {
      BindDatas(cells, &datas, tipsOffset, true);
    });
  }
}

void WiseSkillsDisplayNimblyUIManager::InitBindBossItemsInfo(const std::optional<std::string>& myBossID,
                                                             const std::optional<std::string>& enemyBossID) {
  BindBossItemsSprite(myBossID);
  BindEnemyBossItemsSprite(enemyBossID);
}

void WiseSkillsDisplayNimblyUIManager::BindBossItemsSprite(const std::optional<std::string>& bossID) {
  for (const auto& cell : bossItems) BindBoss(cell.get(), bossID);
}

void WiseSkillsDisplayNimblyUIManager::BindEnemyBossItemsSprite(const std::optional<std::string>& bossID) {
  for (const auto& cell : enemyBossItems) BindBoss(cell.get(), bossID);
}
