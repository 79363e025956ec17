/*
 * Paints an item id onto whichever widgets the caller supplies, choosing the marks and frame from
 * the id alone. Bind switches the soul mark, skill badge and token badge on or off on each call,
 * so the same widgets can go from one id to another without leftovers. BindEmpty is the
 * counterpart for a cell that holds nothing.
 */
#include "generals/equipment/NimblyPackageItemIcon.h"

#include "generals/equipment/NimblyEItemType.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Sprite.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/WiseSkillNimblyUIManager.h"

namespace {

using Kind = NimblyPackageItemKind;

plat::SceneObject* ObjectOf(plat::ui::Sprite* s) { return s ? s->sceneObject() : nullptr; }

void Show(plat::SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

void NimblyPackageItemIcon::Bind(const std::string& itemId) const {
  NimblyAtlasHelper::NimblyBindDropSprite(icon, itemId, false);
  const bool soul = Kind::IsSoul(itemId);
  const bool token = Kind::IsJiangling(itemId);
  Show(soulMark, soul);
  // One frame for the id: frames bind once their atlas is there, so a frame bound first and
  // replaced at once could land after its replacement.
  if (soul) NimblyStarHelper::NimblyBindHeadFrame(frame, kSoulFrameBreakLevel, false);
  else if (token) NimblyStarHelper::NimblyBindHeadFrame(frame, kTokenFrameBreakLevel, false);
  else NimblyStarHelper::NimblyBindItemFrame(frame, NimblyDropHelper::NimblyDropColor(itemId), false);
  WiseSkillNimblyUIManager::LoadWiseskillChip(soulMark, itemId, frame, false);
  const bool skill = Kind::IsSkillBook(itemId);
  Show(ObjectOf(skillBadge), skill);
  // The badge name is looked up for skill books only; for other ids the hidden badge keeps its
  // former sprite name.
  if (skill && skillBadge) skillBadge->SetSpriteName(NimblyDropHelper::NimblyjinengshuIcon(itemId));
  Show(tokenBadge, token);
}

void NimblyPackageItemIcon::BindEmpty() const {
  if (icon) icon->SetSpriteName(std::string());
  if (skillBadge) skillBadge->SetSpriteName(std::string());
  // No quality applies here, so -1 is passed in the colour's place to get the empty frame.
  NimblyStarHelper::NimblyBindItemFrame(frame, -1, false);
  Show(soulMark, false);
  Show(ObjectOf(skillBadge), false);
  Show(tokenBadge, false);
}
