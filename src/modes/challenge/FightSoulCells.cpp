/*
 * Fills the small cells that show a fight soul, either as a possible drop of a tower floor or as a
 * reward with its count. Take finds a cell's widgets, and the two bind functions work out star and
 * kind from the item's name, then share one step for frame, title and colour.
 */
#include "modes/challenge/detail/FightSoulCells.h"

#include "modes/challenge/detail/ChallengeSteps.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/FightSoulType.h"
#include "ui/NimblyFightSoulHelper.h"

namespace challenge_detail {

namespace {

// The sixth kind of fight soul shows as itself among a floor's drops.
constexpr const char* kOwnKindPrefix = "fightsoul_6_";

// The star picks both the frame picture and the title's colour, so the two stay in step.
void BindFrameAndName(const FightSoulCell& cell, int32_t star, const std::string& title) {
  if (plat::ui::Sprite* f = cell.frame.get()) f->SetSpriteName(NimblyFightSoulHelper::NimblyfightSoulFrameSpriteName(star));
  SetText(cell.name.get(), title);
  if (plat::ui::Label* l = cell.name.get()) l->color = NimblyFightSoulHelper::NimblyStarColor(star);
}

}  // namespace

void FightSoulCell::Take(plat::SceneObject* o) {
  frame = At<plat::ui::Sprite>(o, "sprites", 0);
  icon = At<plat::ui::Sprite>(o, "sprites", 1);
  name = At<plat::ui::Label>(o, "labels", 0);
  count = At<plat::ui::Label>(o, "labels", 1);
}

// The star is the last character of the name when that is a digit, else 0: "fightsoul_6_3" gives
// star 3 and takes the branch for the sixth kind. Other kinds show a picture and title chosen by
// star alone, which keeps the exact soul hidden.
void BindTowerDrop(const FightSoulCell& cell, const std::string& dropName) {
  const char last = dropName.empty() ? '\0' : dropName.back();
  const int32_t star = last >= '0' && last <= '9' ? last - '0' : 0;
  if (dropName.starts_with(kOwnKindPrefix)) {
    NimblyFightSoulHelper::BindIconSprite(cell.icon.get(), FightSoulType::FightSoulType_Exp, star, 0, false);
    BindFrameAndName(cell, star, Localised("fightsoul_6_0"));
    return;
  }
  NimblyAtlasHelper::NimblyBindSprite(cell.icon.get(), "atlas_wujiangDetail", "ui_zhanhun_wenhao_" + std::to_string(star),
                                      false);
  BindFrameAndName(cell, star, Localised("fightsoulpinzhi_" + std::to_string(star)) + Localised("fightsoul"));
}

// Unlike a tower drop, a reward names its exact soul: type and sub-type choose the title, so type
// 2 with sub-type 1 reads the text "fightsoul_2_1".
void BindFightSoulReward(const FightSoulCell& cell, const std::string& itemName, int32_t count) {
  const NimblyFightSoulHelper::Info info = NimblyFightSoulHelper::NimblyGetFighSoulInfo(itemName);
  NimblyFightSoulHelper::BindIconSprite(cell.icon.get(), info.type, info.star, info.subType, false);
  BindFrameAndName(cell, info.star, Localised("fightsoul_" + std::to_string(info.type) + "_" + std::to_string(info.subType)));
  SetText(cell.count.get(), "x" + std::to_string(count));
}

}  // namespace challenge_detail
