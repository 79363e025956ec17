/*
 * Runs one panel of the escort choice, which shows a single offer out of the grades of its kind.
 * SetUp wires the clicks once; BindValue supplies the offers, the chosen type and the callback,
 * and settles which offer is shown. The arrow handlers move currentItem through the list, and both
 * they and BindValue finish in UpdateValue, which redraws the whole panel from the fields. An
 * arrow click changes only this panel and does not call onClick.
 */
#include "modes/timed/NimblyHuSongItemProp.h"

#include <string>
#include <utility>

#include "modes/timed/NimblyHuBaoTbl.h"
#include "modes/timed/TimedSteps.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/TimedModes.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/UI3DFX.h"
#include "ui/WidgetSteps.h"

using namespace timed_detail;
using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

constexpr plat::Color kSelected{90.0f / 255.0f, 226.0f / 255.0f, 246.0f / 255.0f, 1.0f};
constexpr plat::Color kGrey{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f};

void Colour(const plat::LiveRef<plat::ui::Label>& label, const plat::Color& c) {
  if (plat::ui::Label* l = label.get()) l->color = c;
}

// Shows or hides an arrow with its effect.
void ShowArrow(plat::SceneObject* arrow, UI3DFX* fx, bool on) {
  // The arrow object is shown before its effect is started, so the effect does not start under a
  // hidden arrow.
  SetShown(arrow, on);
  if (on)
    PlayFx(fx);
  else
    StopFx(fx);
}

}  // namespace

void NimblyHuSongItemProp::RegisterComponents() {
  plat::TypeRegistry::Instance().Register<NimblyHuSongItemProp>("NimblyHuSongItemProp");
}

void NimblyHuSongItemProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  nameLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  despLabel = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  captionLabel1 = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  captionLabel2 = plat::ui::At<plat::ui::Label>(o, "labels", 3);
  hourLabel = plat::ui::At<plat::ui::Label>(o, "labels", 4);
  icon = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  rewardIcon = plat::ui::At<plat::ui::Sprite>(o, "sprites", 1);
  selectObj = plat::ui::ObjectAt(o, "objects", 0);
  leftObj = plat::ui::ObjectAt(o, "objects", 1);
  rightObj = plat::ui::ObjectAt(o, "objects", 2);
  leftFx = plat::ui::At<UI3DFX>(o, "effects", 0);
  rightFx = plat::ui::At<UI3DFX>(o, "effects", 1);
  onClickWrapper = widget_steps::ClickAt(o, 0);
  leftClick = widget_steps::ClickAt(o, 1);
  rightClick = widget_steps::ClickAt(o, 2);
  // The handlers are installed once and look up the panel and its fields when clicked, so a later
  // BindValue only has to replace the fields. The LiveRef keeps a late click from reaching a
  // destroyed panel.
  plat::LiveRef<NimblyHuSongItemProp> self(this);
  if (OnClickWrapper* w = onClickWrapper.get())
    w->onClick = [self](plat::SceneObject*) {
      NimblyHuSongItemProp* p = self.get();
      if (p && p->onClick && p->currentItem) p->onClick(p->currentItem);
    };
  if (OnClickWrapper* w = leftClick.get())
    w->onClick = [self](plat::SceneObject*) {
      if (NimblyHuSongItemProp* p = self.get()) p->OnLeftNimblyClick();
    };
  if (OnClickWrapper* w = rightClick.get())
    w->onClick = [self](plat::SceneObject*) {
      if (NimblyHuSongItemProp* p = self.get()) p->OnRightNimblyClick();
    };
}

// The type passed in is the chosen one and need not match the type of the offers; Selected
// compares the two. The offers should be ordered by grade, since the arrows step by position.
void NimblyHuSongItemProp::BindValue(std::vector<OfferPtr> gradeItems, int32_t type, OnClick click) {
  onClick = std::move(click);
  items = std::move(gradeItems);
  currentType = type;
  // The grade shown before, when the kind still offers it; else the last grade
  OfferPtr shown;
  // The match is by grade, not by pointer, so the player's choice survives a bind with new offer
  // objects. With grade 1 shown and new grades 0, 1, 2, the new offer of grade 1 is taken; with
  // only grade 0 offered, the last entry is used. An empty list leaves no offer.
  if (currentItem)
    for (const OfferPtr& o : items)
      if (o && o->grade == currentItem->grade) {
        shown = o;
        break;
      }
  if (!shown && !items.empty()) shown = items.back();
  currentItem = std::move(shown);
  UpdateValue();
}

bool NimblyHuSongItemProp::Selected() const { return currentItem && currentItem->type == currentType; }

// Finds the shown offer's position by its grade. The result is -1 when no offer is shown or none
// in the list has that grade, and the callers treat that as no position. If a grade occurred
// twice, the first position would win.
int32_t NimblyHuSongItemProp::CurrentIndex() const {
  if (!currentItem) return -1;
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i] && items[i]->grade == currentItem->grade) return static_cast<int32_t>(i);
  return -1;
}

void NimblyHuSongItemProp::OnLeftNimblyClick() {
  const int32_t i = CurrentIndex();
  // Covers both the first position and -1, so the index below cannot go under zero.
  if (i <= 0) return;
  currentItem = items[static_cast<size_t>(i - 1)];
  UpdateValue();
}

void NimblyHuSongItemProp::OnRightNimblyClick() {
  const int32_t i = CurrentIndex();
  // The negative test has to come before the cast, as -1 would turn into a huge unsigned number.
  // With three offers, position 2 gives 3 >= 3 and stays where it is.
  if (i < 0 || static_cast<size_t>(i) + 1 >= items.size()) return;
  currentItem = items[static_cast<size_t>(i + 1)];
  UpdateValue();
}

// Redraws the panel from currentItem, items and currentType alone, so it can be called after any
// change to them. Without an offer the texts and picture names become empty and both arrows are
// hidden.
void NimblyHuSongItemProp::UpdateValue() {
  const bool selected = Selected();
  SetShown(selectObj.get(), selected);
  const plat::Color& colour = selected ? kSelected : kGrey;
  Colour(captionLabel1, colour);
  Colour(captionLabel2, colour);
  Colour(hourLabel, colour);
  const NimblyHuSongItem* offer = currentItem.get();
  const std::string key = offer ? NimblyHuBaoTbl::GetKey(offer->type, offer->grade) : std::string();
  // An empty key stands for no offer and skips the table lookup.
  auto cell = [&key](const char* column) { return key.empty() ? std::string() : NimblyHuBaoTbl::Cell(key, column); };
  SetText(nameLabel, cell(NimblyHuBaoTbl::name));
  SetText(despLabel, cell(NimblyHuBaoTbl::desp));
  NimblyAtlasHelper::NimblyBindSprite(icon.get(), NimblyHuBaoTbl::kAtlas, cell(NimblyHuBaoTbl::icon), true);
  if (plat::ui::Sprite* s = rewardIcon.get()) {
    s->SetSpriteName(cell(NimblyHuBaoTbl::rewardIcon));
    s->MakePixelPerfect();
  }
  SetText(hourLabel, offer ? std::to_string(offer->hour) : std::string());
  // The arrows: on the chosen panel only, where a grade lies that way (index 0 tested first, so a
  // kind with a single grade shows the right arrow, which then does nothing).
  const int32_t index = CurrentIndex();
  // For an empty list this is -1, but then the index is -1 as well and the test below keeps both
  // arrows off.
  const int32_t last = static_cast<int32_t>(items.size()) - 1;
  bool left = false, right = false;
  // With three offers on the chosen panel, position 0 shows the right arrow, 1 shows both and 2
  // shows the left.
  if (selected && index >= 0) {
    if (index == 0) {
      right = true;
    } else if (index == last) {
      left = true;
    } else {
      left = right = true;
    }
  }
  ShowArrow(leftObj.get(), leftFx.get(), left);
  ShowArrow(rightObj.get(), rightFx.get(), right);
}
