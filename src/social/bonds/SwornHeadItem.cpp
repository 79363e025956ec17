/*
 * Fills a general's biography card from three sources: the bond reply for the preferences, the
 * "actor" table for the texts, and the player's summary of the general for level, stars and frame.
 * BindValue draws the whole card and ends with UpdatePerfer, which can also be called alone when
 * only the preferences have changed.
 */
#include "social/bonds/SwornHeadItem.h"

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Bonds.h"
#include "records/GeneralRequests.h"
#include "records/Generals.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableFullNameWrapper.h"
#include "social/bonds/GiftTable.h"
#include "ui/NimblyStarHelper.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

// Positions in the card's label list. The order must match the prefab, and kBiography must stay
// last, because SetUp loops up to it.
enum : size_t { kZi, kCountry, kLevel, kName, kPolitics, kForce, kBrains, kCommander, kLikeItems, kLikeTypes, kHateTypes, kBiography };

}  // namespace

void SwornHeadItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  // Cleared first, so that a second SetUp does not append labels behind the fixed positions.
  labels.clear();
  for (size_t i = 0; i <= kBiography; ++i) labels.emplace_back(plat::ui::At<plat::ui::Label>(o, "labels", i));
  portrait = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  frame = plat::ui::At<plat::ui::Sprite>(o, "sprites", 1);
  starParent = plat::ui::ObjectAt(o, "objects", 0);
}

std::string SwornHeadItem::GetCountry(const std::string& code) {
  const char* colour = code == "0" ? "42a9d9" : code == "1" ? "86c23d" : code == "2" ? "e52c2c" : code == "3" ? "af70ea" : "";
  // Code "0" gives "[42a9d9]", the localised "country_0" and the closing "[-]".
  return StringFormatArgs("[{0}]{1}[-]", colour, SysDelegate::Localised("country_" + code));
}

std::string SwornHeadItem::GetPreferInfo(const std::vector<std::shared_ptr<Preference>>& list) {
  std::string out;
  for (const auto& p : list) {
    if (!p) continue;
    // Tested before the id is looked at, so an unrevealed preference gives away neither its gift
    // nor its type.
    if (!p->status)
      out += SysDelegate::Localised("Sworn_Unknown");
    else if (p->itemOrTypeID.rfind("gift_", 0) == 0)
      out += GiftTable::GetSwornGiftName(p->itemOrTypeID);
    else
      out += SysDelegate::Localised("giftType_" + p->itemOrTypeID);
    out += " ";
  }
  return out;
}

void SwornHeadItem::UpdatePerfer(const std::shared_ptr<NimblyWuJiang>& general) {
  // The general, its favour record and its bond may each be null; the three lines are then
  // emptied, not left with the previous general's texts.
  const AfterSwornInfo* s = general && general->favorInfo ? general->favorInfo->swornInfo.get() : nullptr;
  const PreferenceInfo* prefer = s ? s->prefer.get() : nullptr;
  SetText(LabelAt(kLikeItems), prefer ? GetPreferInfo(prefer->likeItems) : std::string());
  SetText(LabelAt(kLikeTypes), prefer ? GetPreferInfo(prefer->likeTypes) : std::string());
  SetText(LabelAt(kHateTypes), prefer ? GetPreferInfo(prefer->hateTypes) : std::string());
}

void SwornHeadItem::BindValue(const std::shared_ptr<InitSwornResp>& resp) {
  const std::shared_ptr<NimblyWuJiang> general = resp ? resp->detail : nullptr;
  if (!general) return;
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const std::shared_ptr<WuJiangBase> summary = h ? h->NimblyGetWuJiang(general->name) : nullptr;
  NimblyAtlasHelper::NimblyBindDropSprite(portrait.get(), general->name, true);
  auto cell = [&](const char* column) {
    return ResTableFullNameWrapper::GetItem("actor", general->name, column).value_or(std::string());
  };
  const std::pair<size_t, const char*> columns[] = {{kName, "title"},      {kZi, "Zi"},         {kPolitics, "politics"},
                                                    {kForce, "force"},     {kBrains, "brains"}, {kCommander, "commander"},
                                                    {kBiography, "Biography"}};
  for (const auto& [label, column] : columns) SetText(LabelAt(label), cell(column));
  SetText(LabelAt(kCountry), GetCountry(cell("country")));
  if (plat::ui::Label* level = LabelAt(kLevel)) {
    // The level label is hidden when the summary is missing or not flagged isWuJiang, so an
    // earlier general's level does not stay visible.
    SetShown(level->sceneObject(), summary && summary->isWuJiang);
    if (summary && summary->isWuJiang) level->SetText(std::to_string(summary->level));
  }
  if (summary) {
    if (plat::SceneObject* stars = starParent.get()) {
      // The card is bound repeatedly, so the old stars are removed before new ones are added. They
      // take the name label's depth, or 0 without that label.
      NimblyStarHelper::NimblyClearStar(stars);
      const plat::ui::Label* name = LabelAt(kName);
      NimblyStarHelper::NimblyShowStar(stars, summary->star, name ? name->depth : 0, {0, 0, 0}, {10, 0, 0}, 13, true, true);
    }
    NimblyStarHelper::NimblyBindHeadFrame(frame.get(), summary->breakLevel, true);
  }
  UpdatePerfer(general);
}
