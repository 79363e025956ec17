#pragma once
// The steps of the formation window with wise skills that do not depend on the candidate type,
// compiled once (with the window, FormationWithWiseSkillNimblyUIManager.cpp), and what its slots
// and list share: the wise-skill state pointer and the tabs of the wise-skill list.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "records/Generals.h"

using WiseSkillDataPtr = std::shared_ptr<NimblyWiseSkillData>;

enum class NimblyWiseSkillFormationTab : int32_t { All = 0, Start = 1, Middle = 2, Damage = 3 };

// The steps that do not depend on the candidate type, compiled once.
namespace formation_wise {

constexpr const char* kCellAsset = "ui_item_WiseSkillFormation";
constexpr const char* kSlotAsset = "ui_item_AddWiseSkill";

// The open levels of the cached wise-skill reply (empty without the session).
const std::vector<int32_t>& OpenLevels();
// 1 + the largest index whose open level the player has reached; 1 when none (logged
// "openNum = ").
int32_t OpenAddBtnNum();
// Whether the player has reached the open level of slot index (false past the levels).
bool IsOpen(int32_t index);
// The open level of slot index (0 past the levels).
int32_t OpenLevel(int32_t index);
// The skill's type from its definition (-1 when the session has none).
int32_t SkillType(const std::string& skillId);
// Whether a tab lists a skill of that type: All every one, Start 0, Middle 1, Damage 2.
bool TabAccepts(NimblyWiseSkillFormationTab tab, int32_t type);
// Higher intensifyLevel first; equal levels by skillId ascending.
void SortByLevelThenId(std::vector<WiseSkillDataPtr>& datas);
// The player's states without those whose id is in `excluded`.
std::vector<WiseSkillDataPtr> Offered(const std::vector<WiseSkillDataPtr>& all, const std::vector<std::string>& excluded);
// The entries of `offered`, in their order, whose id is among `ids`.
std::vector<WiseSkillDataPtr> Chosen(const std::vector<WiseSkillDataPtr>& offered, const std::vector<std::string>& ids);
// The cached main formation's boss (none without the session).
std::optional<std::string> MainBossID();
float FightCoefficient(const std::vector<std::string>& ids);
void Log(const std::string& text);
// Caches the two assets in the group, then runs done.
void CacheAssets(const std::string& group, std::function<void()> done);
// Asks the session for the player's wise skills (cached first).
void CheckWiseSkills(std::function<void(std::shared_ptr<NimblyInitWiseSkillResp>)> onReply);

}  // namespace formation_wise
