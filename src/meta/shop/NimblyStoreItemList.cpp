/*
 * Draws the store's tabs, its grid of goods and the detail panel of one good. In both the grid row
 * and the detail panel, the prefix of the good's id decides which cell, frame and markers appear;
 * in the detail it also decides where the held count comes from. SetUp fills the widget references
 * that the binds draw through, so it has to run first. Held counts are read on the spot from
 * NimblyHttpWrapper, except for horse souls, whose count arrives in a later reply and is checked
 * against the binding serial.
 */
#include "meta/shop/NimblyStoreItemList.h"

#include <string_view>

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "generals/growth/NimblySummonSkillProp.h"
#include "generals/horses/HorseCommands.h"
#include "meta/shop/storeNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Generals.h"
#include "records/Horses.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyFightSoulHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/WiseSkillNimblyUIManager.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

// The prefixes are matched at the start of an id and none of them begins another, so the order of
// the tests does not change the result: "fightsoul_" contains "soul_" but does not start with it.
constexpr std::string_view kFightSoul = "fightsoul_";
constexpr std::string_view kSoul = "soul_";
constexpr std::string_view kGeneral = "wujiang_";
constexpr std::string_view kToken = "jiangling_";
constexpr std::string_view kHorseSoul = "chip_";
constexpr std::string_view kWiseChip = "wiseskillChip_";
constexpr const char* kActor = "actor";

std::string L(const std::string& key) { return SysDelegate::Localised(key); }
bool Starts(const std::string& s, std::string_view p) { return s.starts_with(p); }
// Call this only after Starts has matched, since the prefix is cut by length without a check.
// "soul_wujiang_x" without "soul_" leaves "wujiang_x", the form used as a key of the actor table.
std::string After(const std::string& s, std::string_view p) { return s.substr(p.size()); }

plat::ui::Sprite* SpriteOf(plat::SceneObject* o) { return o ? o->GetComponent<plat::ui::Sprite>() : nullptr; }
plat::SceneObject* ObjOf(plat::ui::Sprite* s) { return s ? s->sceneObject() : nullptr; }

// The name is set before the resize so that the size is fitted to the new picture.
void Icon(plat::ui::Sprite* s, const std::string& name) {
  if (!s) return;
  s->SetSpriteName(name);
  s->MakePixelPerfect();
}

// An integer cell of "actor"; an absent or unreadable cell reads 0.
int32_t ActorInt(const std::string& general, const char* column) {
  // The undefined marker has to become 0 here, or the posType test for non-zero would take a
  // missing cell for the back row.
  const int32_t v = ResTableFullNameWrapper::GetIntItem(kActor, general, column);
  return v == ResTableFullNameWrapper::kUndefinedInt ? 0 : v;
}

std::string Have(int32_t n) { return StringFormatArgs(L("storehavecount"), n); }

}  // namespace

namespace store_rows {

// Both factors are widened before the multiplication; widening the product would be too late.
// 100000 times 30000 is 3000000000, above the 32-bit limit of 2147483647.
int64_t Total(const StoreItem& item) { return static_cast<int64_t>(item.price) * static_cast<int64_t>(item.count); }

// The index is checked against the child count, so an asset with fewer children gives null, which
// SpriteOf and Icon accept.
plat::SceneObject* Child(plat::SceneObject* parent, size_t i) {
  return parent && i < parent->childCount() ? parent->GetChild(i) : nullptr;
}
plat::ui::Sprite* ChildSprite(plat::SceneObject* parent, size_t i) { return SpriteOf(Child(parent, i)); }

void InitialStars(plat::SceneObject* root, const std::string& general, plat::ui::Sprite* frame) {
  if (!root) return;
  // A frame at depth 5 puts the stars at 6; without a frame they go to 1.
  const int32_t depth = (frame ? frame->depth : 0) + 1;
  NimblyStarHelper::NimblyShowStar(root, ActorInt(general, "initialstar"), depth, plat::Vec3{0, 0, 0},
                                   plat::Vec3{12, 0, 0}, 13, true, true);
}

}  // namespace store_rows

using store_rows::Child;
using store_rows::ChildSprite;

// ---- tabs ----

void StoreTabItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  if (OnClickWrapper* c = widget_steps::ClickAt(o, 0)) onDetailNimblyClick = c;
  tabName = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  if (auto* w = o->GetComponent<plat::ui::WidgetLists>()) checkObj = w->ObjectAt("objects", 0);
}

void StoreTabItem::NimblyDoBindValue(const std::string& type) {
  SetText(tabName, ResTableFullNameWrapper::GetItem(storeNimblyUIManager::kTable, type, "tabName").value_or(""));
}

// ---- rows ----

void NimblyStoreItemProp::RegisterComponent() {
  plat::TypeRegistry::Instance().Register<NimblyStoreItemProp>(kClassName);
  auto& layouts = plat::ui::LayoutRegistry::Instance();
  // The layout is registered only if the name is not yet taken, so a repeated call keeps the first
  // entry.
  if (!layouts.Find(kClassName)) layouts.Register<NimblyStoreItemProp>(kClassName);
}

void NimblyStoreItemProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  if (OnClickWrapper* c = widget_steps::ClickAt(o, 0)) onDetailNimblyClick = c;
  if (auto* w = o->GetComponent<plat::ui::WidgetLists>()) {
    itemObj = w->ObjectAt("objects", 0);
    fightSoulObj = w->ObjectAt("objects", 1);
    soldOut = w->ObjectAt("objects", 2);
    starRoot = w->ObjectAt("objects", 3);
  }
  nameLabel = At<plat::ui::Label>(o, "labels", 0);
  priceLabel = At<plat::ui::Label>(o, "labels", 1);
  countLabel = At<plat::ui::Label>(o, "labels", 2);
  typeIcon = At<plat::ui::Sprite>(o, "sprites", 0);
  discountIcon = At<plat::ui::Sprite>(o, "sprites", 1);
  locked = At<plat::ui::Sprite>(o, "sprites", 2);
}

void NimblyStoreItemProp::NimblyDoBindValue(const StoreItemPtr& item) {
  // Only a whole general draws stars further down, so they are cleared first for every other kind
  // of good and for the empty filler.
  if (plat::SceneObject* s = starRoot.get()) NimblyStarHelper::NimblyClearStar(s);
  plat::SceneObject* cell = itemObj.get();
  plat::SceneObject* soulCell = fightSoulObj.get();
  // The list pads itself with null goods, so this branch must blank each part of the row, not just
  // leave it undrawn.
  if (!item) {
    SetShown(cell, false);
    SetShown(soulCell, false);
    SetText(nameLabel, "");
    SetText(priceLabel, "");
    SetText(countLabel, "");
    SetShown(ObjOf(typeIcon.get()), false);
    SetShown(soldOut.get(), false);
    SetShown(ObjOf(discountIcon.get()), false);
    SetShown(ObjOf(locked.get()), false);
    return;
  }
  const std::string& id = item->itemId;
  if (Starts(id, kFightSoul)) {
    SetShown(cell, false);
    SetShown(soulCell, true);
    const auto info = NimblyFightSoulHelper::NimblyGetFighSoulInfo(id);
    NimblyFightSoulHelper::BindIconSprite(ChildSprite(soulCell, 1), info.type, info.star, info.subType, false);
    SetText(nameLabel, L("fightsoul_" + std::to_string(info.type) + "_" + std::to_string(info.subType)));
    if (plat::ui::Label* l = nameLabel.get()) l->color = NimblyFightSoulHelper::NimblyStarColor(info.star);
    SetText(countLabel, "");
  } else {
    SetShown(cell, true);
    SetShown(soulCell, false);
    const int32_t q = NimblyDropHelper::NimblyDropColor(id);
    plat::ui::Sprite* frame = ChildSprite(cell, 1);
    plat::SceneObject* piece = Child(cell, 2);
    plat::SceneObject* pos = Child(cell, 3);
    plat::SceneObject* token = Child(cell, 4);
    // This gets the piece marker and the frame before the branches below, whose own frame binding
    // and the SetShown calls come after it.
    WiseSkillNimblyUIManager::LoadWiseskillChip(piece, id, frame, true);
    // Each branch names only the markers it needs. All three are applied together afterwards,
    // which also hides those left on by an earlier good.
    bool pieceOn = false, posOn = false, tokenOn = false;
    if (Starts(id, kSoul)) {
      NimblyStarHelper::NimblyBindHeadFrame(frame, 8, true);
      pieceOn = posOn = true;
      // A posType of 0, or none in the table, gives the front-row picture; any other value gives
      // the back-row one.
      Icon(SpriteOf(pos), ActorInt(After(id, kSoul), "posType") != 0 ? kBackRow : kFrontRow);
    } else if (Starts(id, kToken)) {
      NimblyStarHelper::NimblyBindHeadFrame(frame, 14, true);
      tokenOn = true;
    } else {
      NimblyStarHelper::NimblyBindItemFrame(frame, q, true);
      pieceOn = Starts(id, kHorseSoul) || Starts(id, kWiseChip);
      if (Starts(id, kGeneral)) store_rows::InitialStars(starRoot.get(), id, frame);
    }
    SetShown(piece, pieceOn);
    SetShown(pos, posOn);
    SetShown(token, tokenOn);
    SetText(nameLabel, NimblyDropHelper::NimblyDropTitle(id));
    NimblyAtlasHelper::NimblyBindDropSprite(ChildSprite(cell, 0), id, true);
    // A whole general is sold alone: no count.
    SetText(countLabel, Starts(id, kGeneral) ? std::string() : "x" + std::to_string(item->count));
  }
  // The row shows the price of the whole lot: 5 units at 20 each read "100".
  SetText(priceLabel, std::to_string(store_rows::Total(*item)));
  SetShown(ObjOf(typeIcon.get()), true);
  Icon(typeIcon.get(), storeNimblyUIManager::NimblyGetPriceSpirteName(item->typeId));
  SetShown(soldOut.get(), item->isBought);
  SetShown(ObjOf(discountIcon.get()), item->disCount > 0);
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const int32_t stage = h ? h->CurrentLevelId() : 0;
  // A bought good shows no lock. Otherwise a levelId equal to the current one is still locked: at
  // stage 5, goods of level 5 and above are locked and those of level 4 are open. Without the
  // wrapper the stage counts as 0.
  SetShown(ObjOf(locked.get()), !item->isBought && item->levelId >= stage);
}

// ---- detail ----

void NimblyStoreDetailProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  if (auto* w = o->GetComponent<plat::ui::WidgetLists>()) {
    itemObj = w->ObjectAt("objects", 0);
    contentObj = w->ObjectAt("objects", 1);
    skillObj = w->ObjectAt("objects", 2);
    closeObj = w->ObjectAt("objects", 3);
    // Cleared first so that a second SetUp does not append the skill cells again. Objects missing
    // from the asset are skipped, so the list can hold fewer than four.
    skillProps.clear();
    for (size_t i = 4; i <= 7; ++i)
      if (plat::SceneObject* c = w->ObjectAt("objects", i)) skillProps.emplace_back(c->GetOrAddComponent<NimblySummonSkillProp>());
    fightSoulObj = w->ObjectAt("objects", 8);
    starRoot = w->ObjectAt("objects", 9);
  }
  nameL = At<plat::ui::Label>(o, "labels", 0);
  haveCount = At<plat::ui::Label>(o, "labels", 1);
  desc = At<plat::ui::Label>(o, "labels", 2);
  price = At<plat::ui::Label>(o, "labels", 3);
  buyCount = At<plat::ui::Label>(o, "labels", 4);
  buyPrice = At<plat::ui::Label>(o, "labels", 5);
  priceIcon = At<plat::ui::Sprite>(o, "sprites", 0);
  buyPriceIcon = At<plat::ui::Sprite>(o, "sprites", 1);
}

void NimblyStoreDetailProp::SetPositionX(plat::SceneObject* obj, float x) {
  if (!obj) return;
  // Only x changes; y and z are read back and kept.
  plat::Vec3 p = obj->localPosition();
  p.x = x;
  obj->SetLocalPosition(p);
}

void NimblyStoreDetailProp::ShowHave(int32_t count) {
  // The number and its label are written together here so that they agree.
  iHaveCount = count;
  SetText(haveCount, Have(count));
}

void NimblyStoreDetailProp::AskHorseSouls(const std::string& horseName) {
  auto req = std::make_shared<NimblyHorseSoulCountReq>();
  req->horseName = horseName;
  plat::LiveRef<NimblyStoreDetailProp> self(this);
  // The serial is copied before sending. If this request goes out under binding 7 and another good
  // is then bound as 8, the reply no longer matches and cannot overwrite the new good's count.
  const uint64_t askedFor = binding;
  horses::Send(horse_commands::checkHorseSoulCount, req, [self, askedFor](std::shared_ptr<NimblyHorseSoulCountResp> r) {
    // The panel may be destroyed before the reply arrives, so it is reached through the live
    // reference and not through a captured this.
    NimblyStoreDetailProp* d = self.get();
    if (!d || !r) return;
    // A reply for a good the panel no longer shows is dropped.
    if (d->binding != askedFor) {
      plat::EngineLog::Info("store: a horse-soul count for an earlier good is dropped");
      return;
    }
    d->ShowHave(r->count);
  });
}

void NimblyStoreDetailProp::NimblyBindValue(const StoreItemPtr& item) {
  // Raised before the null test, so binding no good also makes replies still on their way
  // outdated.
  ++binding;
  bound = item;
  if (plat::SceneObject* s = starRoot.get()) NimblyStarHelper::NimblyClearStar(s);
  iHaveCount = 0;
  if (!item) return;
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const std::string& id = item->itemId;
  plat::SceneObject* cell = itemObj.get();
  plat::SceneObject* soulCell = fightSoulObj.get();
  if (Starts(id, kFightSoul)) {
    SetShown(cell, false);
    SetShown(soulCell, true);
    const auto info = NimblyFightSoulHelper::NimblyGetFighSoulInfo(id);
    Icon(ChildSprite(soulCell, 0), NimblyFightSoulHelper::NimblyfightSoulFrameSpriteName(info.star));
    NimblyFightSoulHelper::BindIconSprite(ChildSprite(soulCell, 1), info.type, info.star, info.subType, false);
    SetText(nameL, StringFormatArgs(L("fightsoul_{0}_{1}"), info.type, info.subType));
    if (plat::ui::Label* l = nameL.get()) l->color = NimblyFightSoulHelper::NimblyStarColor(info.star);
    // The table key has the star in the middle: type 2, star 4, subType 1 gives "2_4_1". The
    // localisation key for the value title leaves the star out and ends in "2_1".
    const std::string k = StringFormatArgs("{0}_{1}_{2}", info.type, info.star, info.subType);
    auto cellOf = [&k](const char* column) {
      return ResTableFullNameWrapper::GetItem("fightsoul", k, column).value_or(std::string());
    };
    const std::string valTitle =
        StringFormatArgs(L("fightSoulValTitle_" + std::to_string(info.type) + "_" + std::to_string(info.subType)),
                         cellOf("addVal"), cellOf("addVal_1"));
    // The value title is already filled with its two numbers and goes in as argument 1; argument 0
    // is deliberately an empty string.
    SetText(desc, StringFormatArgs(L("storefightsouldesp"), std::string(), valTitle, cellOf("eatAddVal")));
    ShowHave(h ? h->NimblyNimblyFightSoulCount(info.type, info.star, info.subType) : 0);
    // There are two layouts. Without skills the text block sits at 30 and the close button at 145;
    // with skills they move to -50 and 330 to make room. Each branch sets every position, because
    // the previous good may have used the other layout.
    SetPositionX(contentObj.get(), 30);
    SetPositionX(skillObj.get(), 193);
    SetPositionX(closeObj.get(), 145);
    SetShown(skillObj.get(), false);
  } else {
    SetShown(cell, true);
    SetShown(soulCell, false);
    const int32_t q = NimblyDropHelper::NimblyDropColor(id);
    plat::ui::Sprite* frame = ChildSprite(cell, 1);
    plat::SceneObject* piece = Child(cell, 2);
    plat::SceneObject* token = Child(cell, 3);
    if (Starts(id, kSoul) || Starts(id, kGeneral)) {
      SetShown(token, false);
      std::string g;
      if (Starts(id, kSoul)) {
        NimblyStarHelper::NimblyBindHeadFrame(frame, 8, true);
        SetShown(piece, true);
        // Both branches leave g as the general's full key with its "wujiang_" prefix, which the
        // short name below is cut from.
        g = After(id, kSoul);
        // A general the player does not have gives null, and the held count is then 0.
        std::shared_ptr<WuJiangBase> owned = h ? h->NimblyGetWuJiang(g) : nullptr;
        ShowHave(owned ? owned->soulCount : 0);
      } else {
        NimblyStarHelper::NimblyBindHeadFrame(frame, q, true);
        SetShown(piece, false);
        g = id;
        // A whole general shows no held count, so the label is emptied and iHaveCount keeps the 0
        // set at the start.
        SetText(haveCount, "");
        store_rows::InitialStars(starRoot.get(), id, frame);
      }
      // The general's skills are named by its short name followed by 0 to 3.
      const std::string shortName = g.size() > kGeneral.size() ? g.substr(kGeneral.size()) : std::string();
      // Limited by four and by the cells SetUp found. For "wujiang_x" the cells get "x0" to "x3".
      for (size_t i = 0; i < 4 && i < skillProps.size(); ++i)
        if (NimblySummonSkillProp* p = skillProps[i].get())
          p->NimblyBindValue(shortName + std::to_string(i), kSkillLogo, kSkillHeight);
      SetPositionX(contentObj.get(), -50);
      SetPositionX(skillObj.get(), 193);
      SetShown(skillObj.get(), true);
      SetPositionX(closeObj.get(), 330);
    } else {
      if (Starts(id, kToken)) {
        NimblyStarHelper::NimblyBindHeadFrame(frame, 14, true);
        SetShown(piece, false);
        SetShown(token, true);
        std::shared_ptr<WuJiangBase> owned = h ? h->NimblyGetWuJiang(After(id, kToken)) : nullptr;
        ShowHave(owned ? owned->jianglingCount : 0);
      } else if (Starts(id, kHorseSoul)) {
        NimblyStarHelper::NimblyBindItemFrame(frame, q, true);
        SetShown(piece, true);
        SetShown(token, false);
        // The only kind of good whose count is not known yet; ShowHave runs when the reply comes,
        // and iHaveCount is 0 until then.
        AskHorseSouls(After(id, kHorseSoul));
      } else {
        NimblyStarHelper::NimblyBindItemFrame(frame, q, true);
        SetShown(piece, false);
        SetShown(token, false);
        // An empty id is not looked up and counts as none held.
        std::shared_ptr<NimblyPackageItemInfo> held = h && !id.empty() ? h->NimblyGetPackageItem(id) : nullptr;
        ShowHave(held ? held->count : 0);
      }
      SetPositionX(contentObj.get(), 30);
      SetPositionX(skillObj.get(), 193);
      SetShown(skillObj.get(), false);
      SetPositionX(closeObj.get(), 145);
    }
    SetText(nameL, NimblyDropHelper::NimblyDropTitle(id));
    // The fight-soul branch tints this same label by star, so the normal colour has to be set
    // again here.
    if (plat::ui::Label* l = nameL.get()) l->color = plat::Color{226 / 255.0f, 201 / 255.0f, 183 / 255.0f, 1};
    NimblyAtlasHelper::NimblyBindDropSprite(ChildSprite(cell, 0), id, true);
    SetText(desc, NimblyDropHelper::NimblyDropDescription(id));
  }
  // For 5 units at 20 each, price reads "100", buyCount "5" and buyPrice "20"; both prices share
  // one currency icon.
  SetText(price, std::to_string(store_rows::Total(*item)));
  SetText(buyCount, std::to_string(item->count));
  SetText(buyPrice, std::to_string(item->price));
  const std::string icon = storeNimblyUIManager::NimblyGetPriceSpirteName(item->typeId);
  Icon(priceIcon.get(), icon);
  Icon(buyPriceIcon.get(), icon);
}
