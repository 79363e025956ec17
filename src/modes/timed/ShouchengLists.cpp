/*
 * Fills the rows of the general list and of the ranking list. A row finds its widgets once in
 * SetUp and is then filled by NimblyDoBindValue; steps that other lists can use as well sit in
 * timed_lists and work on references to the row's own fields. A pressed level-up button goes
 * through changeVal with its price and step code, and the list passes the row's record on to the
 * window. ChangeColor is separate from binding, so it has to be called again when the silver or
 * the row's value changes.
 */
#include "modes/timed/ShouchengLists.h"

#include <cstdio>

#include "core/Format.h"
#include "core/SceneUtils.h"
#include "modes/timed/ListRowSteps.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyStarHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

// Label and background are checked one by one, so a row that lacks one of them still gets the
// other updated.
void PriceLook(const plat::LiveRef<plat::ui::Label>& label, const plat::LiveRef<plat::ui::Sprite>& bg, bool dear) {
  if (plat::ui::Label* l = label.get()) l->color = dear ? ShouchengAddWujiangItem::kRed : plat::Color::Black();
  if (plat::ui::Sprite* s = bg.get())
    s->SetSpriteName(dear ? ShouchengAddWujiangItem::kTooDear : ShouchengAddWujiangItem::kAffordable);
}

std::string OneDecimal(float v, const char* unit) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.1f%s", static_cast<double>(v), unit);
  return buf;
}

}  // namespace

// ---- the general row ----

void ShouchengAddWujiangItem::SetUp() {
  timed_lists::BindGeneralRow(*this);
  plat::SceneObject* o = sceneObject();
  background1 = plat::ui::At<plat::ui::Sprite>(o, "sprites", 2);
  background2 = plat::ui::At<plat::ui::Sprite>(o, "sprites", 3);
  background3 = plat::ui::At<plat::ui::Sprite>(o, "sprites", 4);
}

void ShouchengAddWujiangItem::NimblyDoBindValue(const ShouChengwujiangInfoPtr& v) {
  if (!v) return;
  const ShouChengwujiangInfo& g = *v;
  // The record to send and the general's key are made only at the first binding; later bindings
  // refresh just the figures. A row therefore has to stay with the same general.
  if (!bound_) {
    bound_ = true;
    sendVal = std::make_shared<ShouchengLevelData>();
    sendVal->LevelUp = 1;
    sendVal->wujiangming = g.nickName;
    name = g.nickName;
  }
  // Integer division: level 37 passes 3.
  timed_lists::ShowGeneralFigures(*this, g, g.Lv / 10);
}

void ShouchengAddWujiangItem::ChangeColor(int32_t silver) {
  const ShouChengwujiangInfoPtr& v = NimblyValue();
  if (!v) return;
  // The comparison is strict, so silver equal to the price still counts as enough: with 500 silver
  // a price of 500 is black and one of 501 is red.
  PriceLook(xiaohao1, background1, silver < v->level1);
  PriceLook(xiaohao10, background2, silver < v->level10);
  PriceLook(xiaohao100, background3, silver < v->level100);
}

void ShouchengAddWujiangItem::Add1() {
  if (const ShouChengwujiangInfoPtr& v = NimblyValue()) changeVal(v->level1, 1);
}
void ShouchengAddWujiangItem::Add10() {
  if (const ShouChengwujiangInfoPtr& v = NimblyValue()) changeVal(v->level10, 2);
}
void ShouchengAddWujiangItem::Add100() {
  if (const ShouChengwujiangInfoPtr& v = NimblyValue()) changeVal(v->level100, 3);
}

void ShouchengAddWujiangItem::changeVal(int32_t price, int32_t step) {
  timed_lists::ChooseLevelUp<ShouchengLevelData>(*this, price, step);
}

std::string ShouchengAddWujiangItem::x(int32_t value) {
  // The larger unit is tested first, as a value in the millions would pass the thousands test too.
  // 2,340,000 gives 2.3M, 1,500 gives 1.5K and 999 stays 999.
  if (value >= 1000000) return OneDecimal(static_cast<float>(value) / 1000000.0f, "M");
  if (value >= 1000) return OneDecimal(static_cast<float>(value) / 1000.0f, "K");
  return std::to_string(value);
}

// ---- the general list ----

void ShouchengAddWujiangList::NimblyBindValue(const ShouChengwujiangInfoPtr& v, plat::SceneObject* row) {
  // The base binds the row's value first; the relay then works on a row that is already filled.
  NimblyListBase::NimblyBindValue(v, row);
  timed_lists::RelayLevelUp<ShouchengAddWujiangList, ShouchengAddWujiangItem>(this, row);
}

void ShouchengAddWujiangList::OnIconClickEvent(plat::SceneObject* sender) {
  timed_lists::SendIconEvent<ShouchengAddWujiangItem>(sender, onIconEvent);
}

// ---- the ranking row ----

void ShouchengRankItem::SetUp() {
  timed_lists::BindRankRow(sceneObject(), background, rank, playerName, guanqia, yuanqiu);
}

std::string ShouchengRankItem::PlaceColour(int32_t place) { return timed_lists::PlaceColour(place, "333333"); }

void ShouchengRankItem::NimblyDoBindValue(const ShouChengPlayersInfoPtr& v) {
  if (!v) return;
  const ShouChengPlayersInfo& r = *v;
  const std::string colour = PlaceColour(r.rank);
  const bool medal = r.rank <= 3;
  plat::ui::Sprite* m = background.get();
  if (m) {
    // Medal and plain place exclude each other, and both are set on each binding, so a row that
    // goes from place 2 to place 7 loses its medal and gets its number back.
    SetShown(m->sceneObject(), medal);
    if (medal) m->SetSpriteName(kMedalPrefix + std::to_string(r.rank));
  }
  if (plat::ui::Label* l = rank.get()) SetShown(l->sceneObject(), !medal);
  if (!medal) SetText(rank, std::to_string(r.rank));
  SetShown(yuanqiu.get(), !medal);
  // The player's name is free text, so it passes through EscapeMarkup before it goes between the
  // colour tags; the stage text is built from a number and needs no such step.
  SetText(playerName, StringFormatArgs("[{0}]{1}[-]", colour, EscapeMarkup(r.nickName)));
  SetText(guanqia, StringFormatArgs("[{0}]{1}[-]", colour, std::to_string(r.Guanqia) + "关"));
}

namespace timed_lists {

// The fields come in as references, so a row class of another ranking can bind its own members
// with the same widget layout.
void BindRankRow(plat::SceneObject* row, plat::LiveRef<plat::ui::Sprite>& medal, plat::LiveRef<plat::ui::Label>& rank,
                 plat::LiveRef<plat::ui::Label>& playerName, plat::LiveRef<plat::ui::Label>& guanqia,
                 plat::LiveRef<plat::SceneObject>& line) {
  medal = plat::ui::At<plat::ui::Sprite>(row, "sprites", 0);
  rank = plat::ui::At<plat::ui::Label>(row, "labels", 0);
  playerName = plat::ui::At<plat::ui::Label>(row, "labels", 1);
  guanqia = plat::ui::At<plat::ui::Label>(row, "labels", 2);
  line = plat::ui::ObjectAt(row, "objects", 0);
}

// The first three colours are fixed; the caller gives the one for the other places, and the
// pointer must stay valid until the string is built.
std::string PlaceColour(int32_t place, const char* others) {
  switch (place) {
    case 1: return "f27c12";
    case 2: return "e864fa";
    case 3: return "26ad3c";
    default: return others;
  }
}

}  // namespace timed_lists
