/*
 * Looks up the labels and star objects of a name plate by their list index and fills them from a
 * value array. The array is checked as a whole before anything is written, so a malformed one
 * leaves the plate as it was.
 */
#include "battle/hud/HudWuJiangTitle.h"

#include <string>

#include "core/Debuger.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetLists.h"
#include "ui/NimblyStarHelper.h"

namespace {

void Dropped(const plat::Component* c, const std::string& why) {
  Debuger::Log("head title values dropped: " + why, c, LogLevel::Error);
}

}  // namespace

void HudWuJiangTitle::Bind() {
  auto* lists = GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  playerName = lists->At<plat::ui::Label>("labels", 0);
  level = lists->At<plat::ui::Label>("labels", 1);
  stars.clear();
  // Positions matter here: the index in this list is what gets compared with the star count.
  for (size_t i = 0; i < kStarCount; ++i) stars.emplace_back(lists->ObjectAt("objects", i));
}

void HudWuJiangTitle::NimblyDoBindValue(const Pars& pars) {
  // Repeats the lookup if the name label is missing, in case values arrive before it succeeded.
  if (!playerName) Bind();
  if (pars.size() < 3 || !pars[0].IsText() || !pars[1].IsInt32() || !pars[2].IsInt32()) {
    Dropped(this, "a name plate binds with [string name, int32 level, int32 stars]");
    return;
  }
  if (plat::ui::Label* l = playerName.get()) l->SetText(pars[0].AsText());
  if (plat::ui::Label* l = level.get()) l->SetText(NimblyStarHelper::NimblyLevelFormat(pars[1].AsInt32()));
  const int32_t shown = pars[2].AsInt32();
  // With 3 stars, indices 0 to 2 show and 3 and 4 hide; zero or less hides all five, and 5 or more
  // shows them all.
  for (size_t i = 0; i < stars.size(); ++i)
    if (plat::SceneObject* s = stars[i].get()) s->SetActive(static_cast<int32_t>(i) < shown);
}
