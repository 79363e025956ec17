// The skill show level of the battle director: one general's skill at a chosen grade in a small
// local battle built from the level file "showSkill", and skill and grade swaps inside the running
// show without a reload.
#include <string>

#include "battle/LevelBehaviour.h"
#include "core/BattleDelegate.h"
#include "core/Format.h"
#include "platform/engine/Log.h"
#include "records/LevelInfo.h"

namespace {

constexpr const char* kWujiangPrefix = "wujiang_";
constexpr const char* kCrystal = "shuijing0";
constexpr const char* kCrystalBanners[] = {"zhaohuan_shuijing0_baqihong", "zhaohuan_shuijing0_baqihuang",
                                           "zhaohuan_shuijing0_baqilan", "zhaohuan_shuijing0_baqilv"};
// The main skill of a show fires at these trigger values by rage.
constexpr float kShowTriggerWithSummon = 50;
constexpr float kShowTriggerPlain = 20;
constexpr float kDefaultCritMulti = 1.5f;
constexpr float kDefaultSkillCritMulti = 1.8f;

// The part must not be empty: an empty one is found at every position and erases nothing, so the
// loop would not end.
std::string WithoutAll(std::string text, const std::string& part) {
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
  return text;
}

}  // namespace

// Both buff lists are flat runs of fixed-size records, one value longer for a multi-stage skill.
// The buff id comes first in a debuff record (3 or 4 values) and second in an enbuff record (4 or
// 5), hence the different offsets.
bool LevelBehaviour::HasSummon(const SkillData& skill) {
  const bool multi = skill.IsMultiStage();
  const size_t debuffStep = multi ? 4 : 3;
  const size_t enbuffStep = multi ? 5 : 4;
  for (size_t i = 0; i < skill.debuffs.size(); i += debuffStep)
    if (skill.debuffs[i] == SkillData::BuffIds::summon) return true;
  for (size_t i = 0; i + 1 < skill.enbuffs.size(); i += enbuffStep)
    if (skill.enbuffs[i + 1] == SkillData::BuffIds::summon) return true;
  return false;
}

// Works on a copy that it narrows twice, first to the grade, then to the chosen skill and its
// companion. The skillId is therefore a position among the skills of that grade, not in the
// general's whole list. Everything dropped goes to removed, null entries included, so callers must
// check for null.
std::shared_ptr<WarriorData> LevelBehaviour::PatchShowSkill(const WarriorData& wd, int32_t skillId, int32_t grade,
                                                            bool& hasSummon,
                                                            std::vector<std::shared_ptr<SkillData>>& removed) {
  std::shared_ptr<WarriorData> copy = WarriorData::Create(wd);
  removed.clear();
  auto& skills = copy->skill;
  // Only the skills of the grade stay.
  for (size_t i = skills.size(); i-- > 0;)
    if (!skills[i] || skills[i]->grade != grade) {
      removed.push_back(skills[i]);
      skills.erase(skills.begin() + static_cast<std::ptrdiff_t>(i));
    }
  // The companion skill that the chosen skill's trigger parameter names.
  std::string companion;
  if (skillId >= 0 && static_cast<size_t>(skillId) < skills.size()) {
    const SkillData& chosen = *skills[static_cast<size_t>(skillId)];
    const size_t step = chosen.IsMultiStage() ? 5 : 4;
    for (size_t i = 0; i + 3 < chosen.enbuffs.size(); i += step)
      if (chosen.enbuffs[i + 1] == SkillData::BuffIds::triggerParam) {
        // The parameter is the fourth value of the record. For "wujiang_abc" and a companion
        // number of 2 the name sought is "abc2".
        companion = WithoutAll(wd.warriorName, kWujiangPrefix) + std::to_string(CompanionNumber(chosen.enbuffs[i + 3]));
        break;
      }
  }
  // Of those, the chosen skill and its companion stay (an empty companion names none).
  for (size_t i = skills.size(); i-- > 0;)
    if (static_cast<int32_t>(i) != skillId && (companion.empty() || skills[i]->name != companion)) {
      // Walking from the back keeps the comparison with skillId right: an erase shifts just the
      // places already visited. With skillId 1 of four skills, dropping 3 and 2 leaves the chosen
      // one at 1.
      removed.push_back(skills[i]);
      skills.erase(skills.begin() + static_cast<std::ptrdiff_t>(i));
    }
  hasSummon = !skills.empty() && HasSummon(*skills.front());
  if (skillId == wd.mainSkillId) {
    // The old index no longer fits the shortened list, so the main skill becomes the first one
    // left. A skill triggered by rage then fires at 50 if it summons, otherwise at 20.
    copy->mainSkillId = 0;
    if (!skills.empty() && skills.front()->triggerType == SkillData::TRIGGER_QI)
      skills.front()->triggerVal = hasSummon ? kShowTriggerWithSummon : kShowTriggerPlain;
  } else {
    copy->mainSkillId = -1;
  }
  return copy;
}

void LevelBehaviour::AddSummon(LevelInfo& level, const SkillData& sd) const {
  const std::string prefix = Soldier::GetSummonPrefix(sd.name);
  // A unit with the prefix already in the level ends the call, so asking again for the same summon
  // adds no duplicate.
  for (const auto& wd : level.playerWarrior)
    if (wd && wd->warriorName.find(prefix) != std::string::npos) return;
  for (const auto& [name, wd] : wujiangCache.definitions())
    if (wd && name.find(prefix) != std::string::npos) {
      level.playerWarrior.push_back(WarriorData::Create(*wd));
      break;
    }
  if (sd.name != kCrystal) return;
  for (const char* banner : kCrystalBanners)
    if (std::shared_ptr<WarriorData> wd = wujiangCache.GetWarriorData(banner))
      level.playerWarrior.push_back(WarriorData::Create(*wd));
}

// Puts the patched general in the first player place, which ShowSkill later reads to tell whose
// show is running. A skillId outside the general's whole list is logged and leaves the level as
// loaded.
void LevelBehaviour::PatchShowSkillLevel(LevelInfo& level, const WarriorData& wd, int32_t skillId) const {
  if (skillId < 0 || static_cast<size_t>(skillId) >= wd.skill.size()) {
    plat::EngineLog::Error(StringFormatArgs("Wrong skillId {0} of {1}", skillId, wd.warriorName), this);
    return;
  }
  bool hasSummon = false;
  std::vector<std::shared_ptr<SkillData>> removed;
  std::shared_ptr<WarriorData> patched = PatchShowSkill(wd, skillId, 0, hasSummon, removed);
  if (level.playerWarrior.empty())
    level.playerWarrior.push_back(patched);
  else
    level.playerWarrior.front() = patched;
  level.oriSkill = wd.skill;
  if (!patched->skill.empty() && hasSummon) AddSummon(level, *patched->skill.front());
  // Summons of the dropped skills are added too, because a later swap in ShowSkill changes only
  // the skills and adds no units to the level.
  for (const auto& r : removed)
    if (r && HasSummon(*r)) AddSummon(level, *r);
  for (const auto& w : level.playerWarrior) {
    if (!w) continue;
    // A multiplier of 0 counts as not given; other values stay.
    if (w->data.critMulti == 0) w->data.critMulti = kDefaultCritMulti;
    if (w->data.skillCritMulti == 0) w->data.skillCritMulti = kDefaultSkillCritMulti;
  }
}

// Swaps the skill in place when the same general's show is running, otherwise loads a new show.
// The grade matters just for the swap: asking first for skill 1 at grade 2 builds grade 0, and
// asking again swaps to grade 2. False means that nothing was started or changed, or that the swap
// left no skill.
bool LevelBehaviour::ShowSkill(const std::string& warriorName, int32_t skillId, int32_t grade) {
  std::shared_ptr<WarriorData> wd = wujiangCache.GetWarriorData(warriorName);
  if (!wd) return false;
  if (gaming || showingSkillId >= 0) {
    if (showingSkillId < 0) return false;  // a battle that is no show runs
    Soldier* first = player.empty() ? nullptr : player.front().get();
    if (!first) return false;
    if (first->sceneObject()->name() == warriorName) {
      if (skillId == showingSkillId && grade == showingSkillGrade) return false;
      showingSkillId = skillId;
      showingSkillGrade = grade;
      ClearFX();
      bool hasSummon = false;
      std::vector<std::shared_ptr<SkillData>> removed;
      std::shared_ptr<WarriorData> patched = PatchShowSkill(*wd, skillId, grade, hasSummon, removed);
      first->ReloadSkillForShow(*patched);
      return !patched->skill.empty();
    }
  }
  std::shared_ptr<LevelInfo> level = LoadLevelFromPB(kShowSkillLevelFile);
  if (!level) {
    BadSetUp(std::string("the skill show level \"") + kShowSkillLevelFile + "\" cannot be read");
    return false;
  }
  PatchShowSkillLevel(*level, *wd, skillId);
  showingSkillId = skillId;
  // A new show is built at grade 0: a later ask for grade 0 is the skill already shown.
  showingSkillGrade = 0;
  StartLocalLevel(std::move(level));
  return true;
}

void LevelBehaviour::StopShowSkill() {
  ClearFX();
  if (BattleDelegate::setGaming) BattleDelegate::setGaming(false);
  gaming = false;
  // Together with gaming being false, this sends the next ShowSkill down the path that loads a
  // level instead of swapping.
  showingSkillId = -1;
  mode = Mode::None;
  Recycle(plat::Value());
}
