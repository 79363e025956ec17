/*
 * Shows one skill with its icon, texts, lock and selection effect. SetUp finds the widgets, and
 * each bind replaces the click handler and redraws them from the skill's detail and its row in the
 * "skill" table.
 */
#include "generals/NimblySkillItemProp.h"

#include <string>
#include <utility>

#include "core/Format.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/UI3DFX.h"
#include "ui/UIEvent.h"
#include "ui/WidgetSteps.h"

namespace {

using plat::ui::At;
using plat::ui::ObjectAt;

using widget_steps::SetText;
using widget_steps::SetShown;

// An effect that has already played counts as on too, so it is not started again.
bool FxOn(const UI3DFX* fx) { return fx && (fx->IsPlaying() || fx->isPlayed); }

}  // namespace

void NimblySkillItemProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  frame = At<plat::ui::Sprite>(o, "sprites", 1);
  skillName = At<plat::ui::Label>(o, "labels", 0);
  effect = At<plat::ui::Label>(o, "labels", 1);
  level = At<plat::ui::Label>(o, "labels", 2);
  selected = ObjectAt(o, "objects", 0);
  locked = ObjectAt(o, "objects", 1);
  hint = ObjectAt(o, "objects", 2);
  onSkillNimblyClick = ObjectAt(o, "clicks", 0);
  fx = At<UI3DFX>(o, "effects", 0);
}

void NimblySkillItemProp::NimblyBindValue(const std::shared_ptr<NimblySkill>& value, bool isLocked,
                                          int32_t currentSkillType, Click onClick) {
  skill = value;
  // Done before the null check, so the click handler is replaced even when there is no skill to
  // draw.
  if (plat::SceneObject* c = onSkillNimblyClick.get()) c->GetOrAddComponent<OnClickWrapper>()->onClick = std::move(onClick);
  if (!skill) return;
  const NimblySkillAttr* detail = skill->detail.get();
  // Without a detail the name is empty and the break level and level fall back to 0.
  const std::string resName = detail ? detail->resName : std::string();
  NimblyAtlasHelper::NimblyBindSkillSprite(icon.get(), resName, false);
  NimblyStarHelper::NimblyBindItemFrame(frame.get(), detail ? detail->breakLevel : 0, false);
  // A missing table cell gives an empty text.
  auto cell = [&](const char* column) {
    return ResTableFullNameWrapper::GetItem("skill", resName, column).value_or(std::string());
  };
  SetText(skillName, StringFormatArgs("[{0}]{1}[-]", kNameColor, cell("title")));
  SetText(effect, cell("effect"));
  SetText(level, isLocked ? std::string() : NimblyStarHelper::NimblyLevelFormat(detail ? detail->level : 0));
  SetShown(locked.get(), isLocked);
  UI3DFX* effectFx = fx.get();
  // The cell is selected when its skill's type equals the current one. Binding a selected cell
  // again leaves its effect running, and losing the selection stops it.
  if (currentSkillType == skill->type) {
    SetShown(selected.get(), true);
    if (effectFx && !FxOn(effectFx)) effectFx->Play(nullptr);
  } else {
    SetShown(selected.get(), false);
    if (FxOn(effectFx)) effectFx->Stop();
  }
}
