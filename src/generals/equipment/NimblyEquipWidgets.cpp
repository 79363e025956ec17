/*
 * Draws equipment into two widgets from the table "equip" and the general's record. Each widget
 * takes its parts by position once, and the binds then write to those parts. The item cell also
 * remembers the name and break level of its last bind, because its tooltip reads them later, on a
 * press. The slot tab stores nothing from the record and works out its texts, frame and red dot
 * anew on each bind.
 */
#include "generals/equipment/NimblyEquipWidgets.h"

#include "core/Format.h"
#include "generals/DetailSteps.h"
#include "generals/GeneralTables.h"
#include "generals/WuJiangHintDots.h"
#include "generals/equipment/NimblyEquipRecords.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Generals.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/DescProp.h"
#include "ui/NimblyStarHelper.h"
#include "ui/WidgetSteps.h"

namespace {

using generals_detail::L;
using plat::ui::At;
using plat::ui::ObjectAt;
using widget_steps::SetShown;
using widget_steps::SetText;

constexpr const char* kEquipTable = "equip";

// A cell that the lookup does not find reads as empty text, just as an empty key does, so callers
// cannot tell it from a cell that is blank.
std::string EquipCell(const std::string& key, const char* column) {
  if (key.empty()) return std::string();
  return generals::TableCell(kEquipTable, key, column).value_or(std::string());
}

void ClearSprite(const plat::LiveRef<plat::ui::Sprite>& s) {
  if (plat::ui::Sprite* sprite = s.get()) sprite->SetSpriteName("");
}

}  // namespace

// ---- NimblyEquipItem ----

void NimblyEquipItem::InitItem() {
  plat::SceneObject* o = sceneObject();
  logo = At<plat::ui::Sprite>(o, "sprites", 0);
  frame = At<plat::ui::Sprite>(o, "sprites", 1);
  title = At<plat::ui::Label>(o, "labels", 0);
  level = At<plat::ui::Label>(o, "labels", 1);
  effice = At<plat::ui::Label>(o, "labels", 2);
}

// Shared part of both binds; the title is left to the caller. The null mark is cleared here
// because a reused cell may still carry it from NimblyBindNull.
void NimblyEquipItem::BindCommon(const std::string& equipName, int32_t pieceBreakLevel, int32_t equipLevel) {
  isNull = false;
  itemName = equipName;
  breakLevel = pieceBreakLevel;
  NimblyStarHelper::NimblyBindHeadFrame(frame.get(), pieceBreakLevel, true);
  NimblyAtlasHelper::NimblyBindEquipSprite(logo.get(), equipName, true);
  SetText(level, StringFormatArgs(L("equipupgrade_level"), equipLevel));
  const std::string desp = EquipCell(equipName, "desp");
  // An empty "desp" blanks the label; formatting it would leave the fixed words of the text with
  // nothing filled in.
  SetText(effice, desp.empty() ? std::string() : StringFormatArgs(L("equipupgrade_effect"), desp));
}

void NimblyEquipItem::NimblyBindLevelUp(const std::string& equipName, int32_t pieceBreakLevel, int32_t equipLevel) {
  BindCommon(equipName, pieceBreakLevel, equipLevel);
  SetText(title, NimblyStarHelper::NimblyLevelFormat(equipLevel));
}

// BindCommon takes the break level before the level, and both are plain integers, so swapped
// arguments would compile and draw the wrong frame.
void NimblyEquipItem::NimblyBindBreakUp(const std::string& equipName, int32_t pieceBreakLevel, int32_t, int32_t Level) {
  BindCommon(equipName, pieceBreakLevel, Level);
  SetText(title, EquipCell(equipName, "title"));
}

void NimblyEquipItem::NimblyBindNull() {
  isNull = true;
  itemName.clear();
  breakLevel = 0;
  ClearSprite(logo);
  // The empty frame is asked for with -1, since 0 is a break level that a real piece can have.
  NimblyStarHelper::NimblyBindHeadFrame(frame.get(), -1, true);
  for (const auto* l : {&title, &level, &effice}) SetText(*l, "");
}

void NimblyEquipItem::BindDesc(bool isDown) {
  if (DescProp* tip = DescProp::instance()) tip->ShowEuqipDetail(sceneObject(), itemName, isDown, depth, breakLevel);
}

// ---- NimblyEquipItemProp ----

void NimblyEquipItemProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  frame = At<plat::ui::Sprite>(o, "sprites", 1);
  equipName = At<plat::ui::Label>(o, "labels", 0);
  level = At<plat::ui::Label>(o, "labels", 1);
  selected = ObjectAt(o, "objects", 0);
  hint = ObjectAt(o, "objects", 1);
}

void NimblyEquipItemProp::NimblyBindValue(const std::shared_ptr<NimblyWuJiang>& wuJiang, int32_t, int32_t bindType,
                                          int32_t currentType) {
  // Set before the range check, so a tab with an unknown slot number still gains or loses its mark
  // while its other parts keep what they showed.
  SetShown(selected.get(), bindType == currentType);
  if (bindType < NimblyEquipType::Equip_Weapon || bindType > NimblyEquipType::Equip_Accessory) return;
  // A null general is treated as a missing piece, so the early return below also guards the later
  // uses of *wuJiang.
  std::shared_ptr<NimblyEquipment> piece = wuJiang ? equipment::Piece(*wuJiang, bindType) : nullptr;
  if (!piece) {
    ClearSprite(icon);
    NimblyStarHelper::NimblyBindHeadFrame(frame.get(), -1, true);
    SetText(equipName, "");
    SetText(level, "");
    SetShown(hint.get(), false);
    return;
  }
  const std::string key = equipment::EquipKey(piece.get(), bindType);
  const int32_t pieceBreakLevel = equipment::BreakLevelOf(piece.get());
  NimblyAtlasHelper::NimblyBindEquipSprite(icon.get(), key, true);
  // The break level picks the text format: level 2 looks up "breakcolorwhite_2" and puts the row's
  // title into it.
  SetText(equipName, StringFormatArgs(L("breakcolorwhite_" + std::to_string(pieceBreakLevel)), EquipCell(key, "title")));
  SetText(level, NimblyStarHelper::NimblyLevelFormat(equipment::LevelOf(piece.get())));
  NimblyStarHelper::NimblyBindHeadFrame(frame.get(), pieceBreakLevel, true);
  const auto needs = equipment::Needs(*wuJiang, bindType);
  // Either chance lights the dot; the level-up test runs only when the break-up test fails.
  SetShown(hint.get(), generals::CanBreakupEquip(*wuJiang, piece.get(), needs.first.get(), needs.second.get(),
                                                 equipment::NextBreakUpLevel(*wuJiang, bindType)) ||
                           generals::CanLevelUpEquip(*wuJiang, piece.get()));
}
