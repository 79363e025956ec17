/*
 * Fills one talent skill cell from a skill record and the general's break level. SetUp takes the
 * widgets, and NimblyBindValue then writes them all, so one call fully redraws the cell. The
 * frame's quality comes from FrameQuality, which reads a localised text through WholeNumber and
 * falls back to 0.
 */
#include "generals/WuJiangTalentSkillItem.h"

#include <charconv>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "core/Debuger.h"
#include "core/Format.h"
#include "core/SysDelegate.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/widgets/WidgetLists.h"
#include "records/SessionCore.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/WidgetSteps.h"

namespace {

using plat::ui::At;
using plat::ui::ObjectAt;

using widget_steps::SetShown;
using widget_steps::SetText;

// The whole text as a 32-bit integer (surrounding blanks and a leading "+" or "-" allowed).
std::optional<int32_t> WholeNumber(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  // std::from_chars accepts a leading "-" but not a "+", so the plus is taken off by hand.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  int32_t v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The parse must use up the whole text: " 12 " gives 12, while "12a" stops early and gives
  // nothing. An empty text and a number outside 32 bits give nothing too.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

}  // namespace

int32_t WuJiangTalentSkillItem::FrameQuality(int32_t skillLevel) {
  // Level 3 looks up "wuJiangTS_framColor3".
  const std::string key = kFrameKey + std::to_string(skillLevel);
  const std::string text = SysDelegate::Localised(key);
  if (std::optional<int32_t> n = WholeNumber(text)) return *n;
  static std::set<std::string> logged;
  // insert reports true only the first time a key is added, which keeps repeated bindings of the
  // same level from filling the log.
  if (logged.insert(key).second)
    Debuger::Log("talent skill frame: \"" + key + "\" reads \"" + text + "\", not a number; the frame of 0 is shown",
                 LogLevel::Warning);
  return 0;
}

void WuJiangTalentSkillItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  frame = At<plat::ui::Sprite>(o, "sprites", 1);
  skillName = At<plat::ui::Label>(o, "labels", 0);
  effect = At<plat::ui::Label>(o, "labels", 1);
  level = At<plat::ui::Label>(o, "labels", 2);
  locked = ObjectAt(o, "objects", 0);
  onSkillNimblyClick = ObjectAt(o, "clicks", 0);
}

void WuJiangTalentSkillItem::NimblyBindValue(const std::shared_ptr<FactionSkillInfo>& skill, int32_t curBreakLevel,
                                             Click clickSkill) {
  if (plat::SceneObject* c = onSkillNimblyClick.get()) c->GetOrAddComponent<OnClickWrapper>()->onClick = std::move(clickSkill);
  // A null skill is drawn as level 0 with an empty name, and table cells that are not found become
  // empty texts.
  const std::string name = skill ? skill->factionSkillName : std::string();
  const int32_t currentLevel = skill ? skill->currentLevel : 0;
  NimblyAtlasHelper::NimblyBindSkillSprite(icon.get(), name, false);
  NimblyStarHelper::NimblyBindItemFrame(frame.get(), FrameQuality(currentLevel), false);
  auto cell = [&](const char* column) {
    return ResTableFullNameWrapper::GetItem("skill", name, column).value_or(std::string());
  };
  // The colour code opens a markup span around the title and "[-]" closes it.
  SetText(skillName, StringFormatArgs("[{0}]{1}[-]", NimblyStarHelper::NimblyLabelColor(currentLevel), cell("title")));
  SetText(effect, cell("effect"));
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // Without the session's system info the threshold is 0, so a break level of 0 or more counts as
  // open. With a threshold of 3, break level 2 is locked and 3 is open.
  const int32_t unlock = h && h->sysInfo ? h->sysInfo->unLockFactionSkill : 0;
  const bool isLocked = curBreakLevel < unlock;
  SetText(level, isLocked ? std::string() : NimblyStarHelper::NimblyLevelFormat(currentLevel));
  SetShown(locked.get(), isLocked);
}
