/*
 * Fills the rows of two lists: squad rows that offer level-ups at three prices, and ranking rows
 * coloured by place. A price button passes its price and a step number to changeVal, and the list
 * hands the row's request on through onIconEvent. Helpers in timed_lists do the widget lookup and
 * the level-up handling, so a change there reaches these rows too.
 */
#include "meta/idle/GuajiLists.h"

#include "core/Format.h"
#include "core/SceneUtils.h"
#include "modes/timed/ListRowSteps.h"
#include "modes/timed/ShouchengLists.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyStarHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;

// ---- the squad row ----

void AddWujiangItem::SetUp() { timed_lists::BindGeneralRow(*this); }

// The break level is whole tens: level 37 gives 3, level 9 gives 0.
void AddWujiangItem::NimblyDoBindValue(const GuajiwujiangInfoPtr& v) {
  if (!v) return;
  const GuajiwujiangInfo& g = *v;
  // A negative level reads as break level 0.
  timed_lists::ShowGeneralFigures(*this, g, g.Lv > 0 ? g.Lv / 10 : 0);
}

void AddWujiangItem::Add1() {
  if (const GuajiwujiangInfoPtr& v = NimblyValue()) changeVal(v->level1, 1);
}
void AddWujiangItem::Add10() {
  // The second argument numbers the button, not the levels: +10 passes 2 and +100 passes 3.
  if (const GuajiwujiangInfoPtr& v = NimblyValue()) changeVal(v->level10, 2);
}
void AddWujiangItem::Add100() {
  if (const GuajiwujiangInfoPtr& v = NimblyValue()) changeVal(v->level100, 3);
}

void AddWujiangItem::changeVal(int32_t price, int32_t step) {
  timed_lists::ChooseLevelUp<LevelData>(*this, price, step);
}

// The city-defence rows write their figures the same way.
std::string AddWujiangItem::x(int32_t z) { return ShouchengAddWujiangItem::x(z); }

// ---- the squad list ----

void AddWujiangList::NimblyBindValue(const GuajiwujiangInfoPtr& v, plat::SceneObject* row) {
  NimblyListBase::NimblyBindValue(v, row);
  timed_lists::RelayLevelUp<AddWujiangList, AddWujiangItem>(this, row);
}

void AddWujiangList::OnIconClickEvent(plat::SceneObject* sender) {
  timed_lists::SendIconEvent<AddWujiangItem>(sender, onIconEvent);
}

// ---- the ranking row ----

void GuajiRankItem::SetUp() {
  timed_lists::BindRankRow(sceneObject(), medal, rank, playerName, guanqia, line);
}

std::string GuajiRankItem::PlaceColour(int32_t place) { return timed_lists::PlaceColour(place, "ffffff"); }

void GuajiRankItem::NimblyDoBindValue(const GuajiPlayersInfoPtr& v) {
  if (!v) return;
  const GuajiPlayersInfo& r = *v;
  const std::string colour = PlaceColour(r.rank);
  // Ranks below 4 wear a medal; rank 0 and negative ones (a faulty reply) count as places without.
  const bool withMedal = r.rank >= 1 && r.rank <= 3;
  if (plat::ui::Sprite* m = medal.get()) {
    // Medal and place number exclude each other, and both are set on each bind so that a row bound
    // again carries nothing over: place 3 shows "ui_com_paiming3", place 4 the text "4".
    SetShown(m->sceneObject(), withMedal);
    if (withMedal) m->SetSpriteName(kMedalPrefix + std::to_string(r.rank));
  }
  if (plat::ui::Label* l = rank.get()) SetShown(l->sceneObject(), !withMedal);
  if (!withMedal) SetText(rank, std::to_string(r.rank));
  // The name is escaped since it sits inside colour markup; place 1 gives "[f27c12]", the name,
  // then "[-]".
  SetText(playerName, StringFormatArgs("[{0}]{1}[-]", colour, EscapeMarkup(r.nickName)));
  SetText(guanqia, StringFormatArgs("[{0}]{1}[-]", colour, std::to_string(r.Guanqia) + "关"));
  SetShown(line.get(), r.rank % 2 == 0);
}
