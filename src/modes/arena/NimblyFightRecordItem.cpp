/*
 * Draws one fight record into a row's widgets. SetUp finds the widgets and remembers the layout's
 * icon sprite and revenge button place; each bind then draws in rank or points mode and undoes
 * what the other mode may have changed. The mode, the unit text and the revenge action have to be
 * set before the bind, which reads the first two while drawing.
 */
#include "modes/arena/NimblyFightRecordItem.h"

#include <cstdint>
#include <string>
#include <utility>

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "platform/widgets/WidgetLists.h"
#include "records/SessionCore.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyStarHelper.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

std::string T(const char* key) { return SysDelegate::Localised(key); }

}  // namespace

std::pair<std::string, std::string> NimblyFightRecordItem::ResultBattle(const std::string& text) {
  const size_t first = text.find('_');
  if (first == std::string::npos) return {text, std::string()};
  const size_t second = text.find('_', first + 1);
  // For "Win_Loss_X" the separators are at 3 and 8, so the second word takes 8 - 3 - 1 = 4
  // characters, "Loss"; a third part is dropped. "Win_Loss" has no second separator and takes the
  // rest.
  return {text.substr(0, first), text.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1)};
}

void NimblyFightRecordItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  playerName = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  level = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  desp = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  result = plat::ui::At<plat::ui::Label>(o, "labels", 3);
  changeValue = plat::ui::At<plat::ui::Label>(o, "labels", 4);
  resultlabel = plat::ui::At<plat::ui::Label>(o, "labels", 5);
  changeValueIcon = plat::ui::At<plat::ui::Sprite>(o, "sprites", 1);
  revengeObj = plat::ui::ObjectAt(o, "objects", 0);
  hurtObj = plat::ui::ObjectAt(o, "objects", 1);
  onDetailNimblyClick = widget_steps::ClickAt(o, 0);
  onBtnNimblyClick = widget_steps::ClickAt(o, 1);
  onRevengeBtnNimblyClick = widget_steps::ClickAt(o, 2);
  if (OnClickWrapper* w = onRevengeBtnNimblyClick.get()) {
    plat::LiveRef<NimblyFightRecordItem> self(this);
    w->onClick = [self](plat::SceneObject*) {
      if (NimblyFightRecordItem* row = self.get()) row->NimblyDoRevengeClick();
    };
  }
  // Both values have to be read before the first bind, which may overwrite the sprite and move the
  // button.
  if (plat::ui::Sprite* icon = changeValueIcon.get()) layoutIconSprite_ = icon->spriteName();
  if (plat::SceneObject* r = revengeObj.get()) layoutRevengePos_ = r->localPosition();
}

void NimblyFightRecordItem::NimblyDoRevengeClick() {
  if (onRevengeBtnAction && val) onRevengeBtnAction(val);
}

void NimblyFightRecordItem::NimblyDoBindValue(const NimblyFightRecordPtr& record) {
  // A null record leaves the row showing what it showed before.
  if (!record) return;
  const NimblyFightRecord& r = *record;
  plat::ui::Sprite* icon = changeValueIcon.get();
  plat::SceneObject* iconObj = icon ? icon->sceneObject() : nullptr;
  // The opponent's name is the other player's own text, shown as written.
  const NimblyPlayerBaseInfo* opp = r.oppInfo.get();
  // Escaped once here, for both the name label and the description at the end.
  const std::string name = opp ? EscapeMarkup(opp->playerName) : std::string();
  SetText(playerName, name);
  SetText(level, opp ? NimblyStarHelper::NimblyLevelFormat(opp->level) : std::string());
  const auto [winWord, lossWord] = ResultBattle(T("PVP_resultBattle"));
  SetText(resultlabel, r.win ? winWord : lossWord);
  const std::string prefix = T(r.myChanllenge ? "pvprecordattack" : "pvprecorddefend") + T(r.win ? "pvprecordwin" : "pvprecordlose");
  auto resultText = [&](bool changed) {
    return prefix + StringFormatArgs(T(changed ? "pvprecordrankchange" : "pvprecordranknotchange"), changeStr);
  };
  // Both flags are worked out before any placing, because each button's place depends on whether
  // the other one is shown.
  const bool revengeShown = !r.win && !r.myChanllenge && !r.revenged;
  const bool hurtShown = !r.hurtRecords.empty();
  if (isRank) {
    // A won attack moved the rank up, a lost defence down; the other two left it.
    const bool changed = r.win == r.myChanllenge;
    SetShown(iconObj, changed);
    if (changed) {
      if (icon) icon->SetSpriteName(r.win ? kUpSprite : kDownSprite);
      // Undoes the half turn that a lost record in points mode leaves on the icon.
      if (iconObj) iconObj->SetLocalEulerAngles({0, 0, 0});
      if (plat::ui::Label* l = changeValue.get()) l->color = r.win ? kUpColour : kDownColour;
    }
    SetText(changeValue, changed ? std::to_string(r.rankChange) : std::string());
    SetText(result, resultText(changed));
    // Puts the button back where the layout had it, since points mode moves it.
    if (plat::SceneObject* o = revengeObj.get()) o->SetLocalPosition(layoutRevengePos_);
  } else {
    // The points as a number; a loss turns the layout's icon over and shows the points lost.
    if (plat::SceneObject* o = revengeObj.get()) o->SetLocalPosition({kButtonX, hurtShown ? -kButtonY : 0, 0});
    const bool changed = r.rankChange != 0;
    SetShown(iconObj, changed);
    if (changed) {
      // Zero is already excluded, so this means negative: -15 turns the icon by 180 degrees and
      // shows "15", while 15 leaves it upright and shows "15".
      const bool lost = r.rankChange < 1;
      // Rank mode may have put its up or down sprite here, so the layout's own one is restored.
      if (icon) icon->SetSpriteName(layoutIconSprite_);
      if (iconObj) iconObj->SetLocalEulerAngles({0, 0, lost ? 180.0f : 0.0f});
      // Negated in 64 bits: the lowest 32-bit value has no 32-bit negation.
      SetText(changeValue, std::to_string(lost ? -static_cast<int64_t>(r.rankChange) : static_cast<int64_t>(r.rankChange)));
    } else {
      SetText(changeValue, std::string());
    }
    SetText(result, resultText(changed));
  }
  SetShown(revengeObj.get(), revengeShown);
  SetShown(hurtObj.get(), hurtShown);
  // Placed in both modes: y 33 when the revenge button is shown as well, otherwise 0. A hidden
  // button is not moved.
  if (plat::SceneObject* o = hurtObj.get(); o && hurtShown) o->SetLocalPosition({kButtonX, revengeShown ? kButtonY : 0, 0});
  if (plat::ui::Label* l = resultlabel.get()) l->MakePixelPerfect();
  SetText(desp, StringFormatArgs(T(r.myChanllenge ? "pvprecordattackdesp" : "pvprecorddefenddesp"), EscapeMarkup(r.time), name));
}
