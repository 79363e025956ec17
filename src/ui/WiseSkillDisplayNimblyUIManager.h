#pragma once
// The window bases of windows that show the wise skills and the therion boss of formations:
// WiseSkillDisplayNimblyUIManager for one formation per side (up to three wise skills each),
// WiseSkillsDisplayNimblyUIManager (WiseSkillsDisplayNimblyUIManager.h) for three formations per
// side. A wise-skill cell and a boss
// cell are objects with the children "Sprite_icon" and "Sprite_frame"; a cell's tooltip sits on its
// frame (WiseskillItemPressHelper).
//
// Cells come from the window's WidgetLists: the list "objects" is the subclass's own, "objects2"
// holds the wise-skill cells (one formation per side: 0 to 2 the player's, 3 to 5 the opponent's;
// three per side: the parents, 0 to 2 the player's formations, 3 to 5 the opponent's, each parent
// with its cells in its own "objects" list) and "objects3" the boss cells (one per side: 0 the
// player's, 1 the opponent's; three per side: 0 to 2 and 3 to 5).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "ui/UIManager.h"

struct NimblyWiseSkillData;

namespace plat::ui {
class Sprite;
}

// Helpers both bases share, public for the other windows that show the same cells.
namespace wise_skill_display {

using Cells = std::vector<plat::LiveRef<plat::SceneObject>>;
using Datas = std::vector<std::shared_ptr<NimblyWiseSkillData>>;

constexpr const char* kLogNoTips = "tipsOffset is zero,do not show tips!";

plat::ui::Sprite* IconOf(plat::SceneObject* cell);
plat::ui::Sprite* FrameOf(plat::SceneObject* cell);
// Cells from index n on are hidden.
void HideFrom(const Cells& cells, size_t n);
// The cells from wise-skill ids: the ones past the ids hidden at once; with ids, once the player's
// wise-skill reply is cached, cell i shows skill i (icon, an item frame of its frameColor, and the
// tooltip unless the offset is DontShow).
void BindIds(const Cells& cells, const std::vector<std::string>* ids, plat::Vec3 tipsOffset);
// The cells from states, at once (frame: a wise-skill frame of the skill's frameColor, or of the
// state's advanceLevel when byAdvanceLevel).
void BindDatas(const Cells& cells, const Datas* datas, plat::Vec3 tipsOffset, bool byAdvanceLevel);
// A boss cell: nothing without the cell; hidden for an empty id; else the head frame of the boss's
// "qualitycolor" and its "headFullName" from "atlas_head" ("atlas_headGray" for both while the
// player's therion feed is low).
void BindBoss(plat::SceneObject* cell, const std::optional<std::string>& bossID);
// The boss's quality ("qualitycolor" of "actor") and head sprite ("headFullName").
int32_t BossQuality(const std::string& bossID);
std::string BossHead(const std::string& bossID);
// Whether the player's therion feed is low (false without the session).
bool TherionFeedLow();
// The entries from..to (exclusive) of the root's WidgetLists list of the kind, and its length
// (none without the lists).
Cells ListRange(plat::SceneObject* root, const char* kind, size_t from, size_t to);
size_t ListSize(plat::SceneObject* root, const char* kind);
// The tooltip takes a new depth on its next show.
void RecalTooltipDepth();

}  // namespace wise_skill_display

class WiseSkillDisplayNimblyUIManager : public UIManager {
 public:
  WiseSkillDisplayNimblyUIManager() = default;
  explicit WiseSkillDisplayNimblyUIManager(FromTemplate t) : UIManager(t) {}

  // ---- fields, in order ----
  wise_skill_display::Cells _wiseSkillItems;
  wise_skill_display::Cells _enemySkillItems;
  plat::LiveRef<plat::SceneObject> bossItem;
  plat::LiveRef<plat::SceneObject> enemyBossItem;

  // Takes the cells; a subclass that overrides it calls it.
  void NimblyInitOther() override;
  // The base step, then the tooltip takes a new depth on its next show.
  void NimblyDeActive() override;

  // The player's cells from ids and, when the window has opponent cells, the opponent's; a null
  // list counts as no ids.
  void NimblyInitWiseSkillInfo(const std::vector<std::string>* myWiseSkillIds,
                               const std::vector<std::string>* enemyWiseSkillIds, plat::Vec3 tipsOffset);
  void NimblyInitWiseSkillInfo(const std::vector<std::string>& myWiseSkillIds,
                               const std::vector<std::string>& enemyWiseSkillIds, plat::Vec3 tipsOffset) {
    NimblyInitWiseSkillInfo(&myWiseSkillIds, &enemyWiseSkillIds, tipsOffset);
  }
  // The same from states.
  void NimblyInitWiseSkillData(const wise_skill_display::Datas* myWiseSkillDatas,
                               const wise_skill_display::Datas* enemyWiseSkillDatas, plat::Vec3 tipsOffset);
  // The player's boss cell and, when present, the opponent's.
  void InitBossItemInfo(const std::optional<std::string>& bossID, const std::optional<std::string>& enemyBossID);
  void BindBossItemSprite(const std::optional<std::string>& bossID);
  void BindeEnemyBossItemSprite(const std::optional<std::string>& bossID);
};
