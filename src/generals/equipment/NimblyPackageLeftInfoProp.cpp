/*
 * Fills the item panel from either a bag item or a horse-grid cell, and blanks it when there is
 * nothing to show. Both paths write the texts and pictures, then call NimblyShowBtns, which picks
 * a button set by type through NimblySetActive and places the shown buttons. One set of widgets
 * serves both sources, so each path also clears what only the other one fills.
 */
#include "generals/equipment/NimblyPackageLeftInfoProp.h"

#include <string>

#include "core/Format.h"
#include "generals/equipment/NimblyEItemType.h"
#include "generals/equipment/NimblyHorsePackageItem.h"
#include "generals/equipment/NimblyPackageItemIcon.h"
#include "generals/equipment/packageNimblyUIManager.h"
#include "generals/horses/HorseTables.h"
#include "platform/engine/Math.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Bag.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyStarHelper.h"

namespace {

void Show(plat::SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}

// Sets the local x; y and z stay.
void SetX(plat::SceneObject* o, float x) {
  if (!o) return;
  plat::Vec3 p = o->localPosition();
  p.x = x;
  o->SetLocalPosition(p);
}

// Sets the local x and takes y and z from the sell button.
void SetXOnSellRow(plat::SceneObject* o, float x, const plat::SceneObject* sell) {
  if (!o) return;
  // Without a sell button the object keeps its own y and z, and only x changes.
  plat::Vec3 p = sell ? sell->localPosition() : o->localPosition();
  p.x = x;
  o->SetLocalPosition(p);
}

}  // namespace

void NimblyPackageLeftInfoProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  using plat::ui::ObjectAt;
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  frame = At<plat::ui::Sprite>(o, "sprites", 1);
  skillBadge = At<plat::ui::Sprite>(o, "sprites", 2);
  tokenBadge = At<plat::ui::Sprite>(o, "sprites", 3);
  nameLabel = At<plat::ui::Label>(o, "labels", 0);
  despLabel = At<plat::ui::Label>(o, "labels", 1);
  // Label position 2 has no field here, so the indexes jump from 1 to 3 and must not be closed up.
  priceLabel = At<plat::ui::Label>(o, "labels", 3);
  levelLabel = At<plat::ui::Label>(o, "labels", 4);
  countLabel = At<plat::ui::Label>(o, "labels", 5);
  soulMark = ObjectAt(o, "objects", 0);
  sellBtn = ObjectAt(o, "objects", 1);
  useBtn = ObjectAt(o, "objects", 2);
  sellPrice = ObjectAt(o, "objects", 3);
  batchUseBtn = ObjectAt(o, "objects", 4);
  compoundBtn = ObjectAt(o, "objects", 5);
  decomposeBtn = ObjectAt(o, "objects", 6);
  batchDecomposeBtn = ObjectAt(o, "objects", 7);
}

void NimblyPackageLeftInfoProp::Clear(plat::ui::Label* l) {
  if (l) l->SetText(std::string());
}

void NimblyPackageLeftInfoProp::NimblyBindValue(const std::shared_ptr<NimblyPackageItemInfo>& item) {
  // The soul mark is already held as an object, while the token badge is a sprite whose object has
  // to be fetched for the look.
  const NimblyPackageItemIcon look{icon.get(), frame.get(), soulMark.get(), skillBadge.get(),
                                   tokenBadge ? tokenBadge->sceneObject() : nullptr};
  Clear(despLabel.get());
  if (!item || item->itemId.empty()) return BindEmpty();
  // Only horse cells write the count and level, so a bag item shown after one must clear both or
  // the old numbers would stay beside it.
  Clear(countLabel.get());
  Clear(levelLabel.get());
  if (plat::ui::Label* l = priceLabel.get()) l->SetText(std::to_string(item->price));
  if (plat::ui::Label* l = nameLabel.get()) l->SetText(NimblyDropHelper::NimblyDropTitle(item->itemId));
  if (plat::ui::Label* l = despLabel.get()) l->SetText(NimblyDropHelper::NimblyDropDescription(item->itemId));
  look.Bind(item->itemId);
  NimblyShowBtns(item->itemType);
}

// Serves as the blank state and also as the first step of BindHorseValue, so whatever either bind
// path can fill has to be reset here.
void NimblyPackageLeftInfoProp::BindEmpty() {
  const NimblyPackageItemIcon look{icon.get(), frame.get(), soulMark.get(), skillBadge.get(),
                                   tokenBadge ? tokenBadge->sceneObject() : nullptr};
  for (plat::ui::Label* l : {despLabel.get(), priceLabel.get(), nameLabel.get(), countLabel.get(), levelLabel.get()})
    Clear(l);
  look.BindEmpty();
  NimblySetActive(false, false, false, false, false, false);
}

// The texts and soul mark follow the cell's isHorse, while the buttons follow type alone. The
// caller must therefore pass a type that matches the cell, or a horse could appear with the souls'
// button.
void NimblyPackageLeftInfoProp::BindHorseValue(const std::shared_ptr<NimblyHorsePackageItem>& cell, int32_t type) {
  if (!cell || !cell->IsKnown()) return BindEmpty();
  const std::string& kind = cell->horseName;
  // What an item showed before goes: no price, no skill-book badge, no token badge.
  BindEmpty();
  if (plat::ui::Label* l = nameLabel.get()) l->SetText(NimblyHorseTbl::Get(kind, NimblyHorseTbl::horseChName));
  if (plat::ui::Label* l = despLabel.get()) l->SetText(NimblyHorseTbl::Get(kind, NimblyHorseTbl::desp));
  NimblyAtlasHelper::NimblyBindSprite(icon.get(), NimblyHorseTbl::Get(kind, NimblyHorseTbl::atlasName),
                                      NimblyHorseTbl::Get(kind, NimblyHorseTbl::icon), false);
  NimblyStarHelper::NimblyBindItemFrame(frame.get(), cell->star, false);
  // BindEmpty has just hidden the soul mark, so this turns it back on for souls and leaves it off
  // for a horse.
  Show(soulMark.get(), !cell->isHorse);
  if (cell->isHorse) {
    if (plat::ui::Label* l = levelLabel.get()) l->SetText(std::to_string(cell->level));
  } else if (plat::ui::Label* l = countLabel.get()) {
    // The held count goes in first and the needed count second. The level label stays blank for
    // souls, as the count label does for a horse.
    l->SetText(StringFormatArgs(packageNimblyUIManager::kSoulCount, cell->count, cell->needCount));
  }
  NimblyShowBtns(type);
  // Sets only the button's look; whether the button is visible was settled by NimblyShowBtns from
  // type.
  if (!cell->isHorse) NimblyButtonHelper::NimblySetButtonEnabledOrange(compoundBtn.get(), cell->CanCompound());
}

// By type: BOX and TILI use -360 and batch use -160; JINGYAN use -360 and sell -160; CANNOTUSE,
// CAILIAO, JIANGHUN and JIANGLING sell -270; Horse decompose -360 and batch decompose -160;
// HorseSoul compound -270; LOOKFOR, HorseTalent and every value outside 0 to 10 use -270. The horse
// buttons take the sell button's y and z.
void NimblyPackageLeftInfoProp::NimblyShowBtns(int32_t type) {
  using T = NimblyEItemType;
  plat::SceneObject* sell = sellBtn.get();
  // The cast accepts any number: a value that matches no case label lands in default and gets the
  // single use button.
  switch (static_cast<T>(type)) {
    case T::BOX:
    case T::TILI:
      // The flags run sell, use, batch use, compound, decompose, batch decompose. Here the second
      // and third are set, so use goes to -360 and batch use to -160.
      NimblySetActive(false, true, true, false, false, false);
      SetX(useBtn.get(), kFirstX);
      SetX(batchUseBtn.get(), kSecondX);
      return;
    case T::JINGYAN:
      NimblySetActive(true, true, false, false, false, false);
      // Positions are set again on each call because a button's place depends on the type: use
      // sits at -360 here and for JINGYAN, but at -270 when it stands alone.
      SetX(useBtn.get(), kFirstX);
      SetX(sell, kSecondX);
      return;
    case T::CANNOTUSE:
    case T::CAILIAO:
    case T::JIANGHUN:
    case T::JIANGLING:
      NimblySetActive(true, false, false, false, false, false);
      // The sell button likewise needs its x restored, since JINGYAN leaves it at -160.
      SetX(sell, kSingleX);
      return;
    case T::Horse:
      NimblySetActive(false, false, false, false, true, true);
      // The sell button is hidden for this type but still gives the row's y and z; only its
      // position is read.
      SetXOnSellRow(decomposeBtn.get(), kFirstX, sell);
      SetXOnSellRow(batchDecomposeBtn.get(), kSecondX, sell);
      return;
    case T::HorseSoul:
      NimblySetActive(false, false, false, true, false, false);
      SetXOnSellRow(compoundBtn.get(), kSingleX, sell);
      return;
    case T::LOOKFOR:
    case T::HorseTalent:
    default:
      NimblySetActive(false, true, false, false, false, false);
      SetX(useBtn.get(), kSingleX);
      return;
  }
}

void NimblyPackageLeftInfoProp::NimblySetActive(bool sell, bool use, bool batchUse, bool compound, bool decompose,
                                                bool batchDecompose) {
  Show(sellBtn.get(), sell);
  // The price block has no flag of its own, so it cannot be shown without the sell button.
  Show(sellPrice.get(), sell);
  Show(useBtn.get(), use);
  Show(batchUseBtn.get(), batchUse);
  Show(compoundBtn.get(), compound);
  Show(decomposeBtn.get(), decompose);
  Show(batchDecomposeBtn.get(), batchDecompose);
}
