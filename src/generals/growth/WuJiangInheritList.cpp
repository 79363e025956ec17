/*
 * Draws one row of the general choice list: SetUp ties the row's widgets to their places in the
 * asset's widget lists, and NimblyDoBindValue then draws a general summary into them. The red dot
 * and the formation badge depend on the shared session object, the rest on the summary and the
 * resource helpers. The window marks a row through SelectedState, and a mark lasts only until the
 * next bind, which clears it.
 */
#include "generals/growth/WuJiangInheritList.h"

#include "net/NimblyHttpWrapper.h"
#include "platform/widgets/WidgetLists.h"
#include "records/SessionCore.h"
#include "resources/NimblyAssetHelper.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/UI3DFX.h"
#include "ui/WidgetSteps.h"

namespace growth {
namespace {

constexpr plat::Color kOwnedTint{1, 1, 1, 1};
// The colour channels drop to about 0.5 (128/255) while alpha stays 1, so the sprite darkens
// without fading.
constexpr plat::Color kNotOwnedTint{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1};

void Tint(plat::ui::Sprite* s, const plat::Color& c) {
  if (s) s->color = c;
}

}  // namespace

void WuJiangInheritListItem::SetUp() {
  using plat::ui::At;
  using plat::ui::ObjectAt;
  plat::SceneObject* o = sceneObject();
  onDetailNimblyClick = widget_steps::ClickAt(o, 0);
  checkObj = ObjectAt(o, "objects", 0);
  starRoot = ObjectAt(o, "objects", 1);
  hint = ObjectAt(o, "objects", 2);
  yishangzhen = ObjectAt(o, "objects", 3);
  lockedObj = ObjectAt(o, "objects", 4);
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  headFrame = At<plat::ui::Sprite>(o, "sprites", 1);
  talent = At<plat::ui::Sprite>(o, "sprites", 2);
  wuJiangName = At<plat::ui::Label>(o, "labels", 0);
  level = At<plat::ui::Label>(o, "labels", 1);
  fx = At<UI3DFX>(o, "effects", 0);
}

void WuJiangInheritListItem::SelectedState(WuJiangSelectedState state) {
  _selectedState = state;
  ShowSelectedObj(state != WuJiangSelectedState::NotSelected);
}

void WuJiangInheritListItem::ShowSelectedObj(bool on) { widget_steps::SetShown(checkObj.get(), on); }

void WuJiangInheritListItem::NimblyDoBindValue(const WuJiangBasePtr& v) {
  // Reset before the null test, so a row bound to nothing loses its mark too; its other widgets
  // keep what they last showed.
  _selectedState = WuJiangSelectedState::NotSelected;
  ShowSelectedObj(false);
  if (!v) return;
  NimblyAtlasHelper::NimblyBindDropSprite(icon.get(), v->name, true);
  widget_steps::SetText(wuJiangName, ResTableFullNameWrapper::GetItem("actor", v->name, "title").value_or(std::string()));
  if (plat::ui::Label* l = level.get()) {
    widget_steps::SetShown(l->sceneObject(), v->isWuJiang);
    if (v->isWuJiang) l->SetText(std::to_string(v->level));
  }
  // The tint is written for owned generals as well, so a row that was grey returns to full colour
  // when it is bound to an owned one.
  const plat::Color& tint = v->isWuJiang ? kOwnedTint : kNotOwnedTint;
  Tint(icon.get(), tint);
  Tint(headFrame.get(), tint);
  Tint(talent.get(), tint);
  if (plat::SceneObject* stars = starRoot.get()) {
    NimblyStarHelper::NimblyClearStar(stars);
    NimblyStarHelper::NimblyShowStar(stars, v->star, wuJiangName ? wuJiangName->depth : 0, {0, 0, 0}, {10, 0, 0}, 13,
                                     true, true);
  }
  if (plat::ui::Sprite* t = talent.get()) t->SetSpriteName(NimblyAssetHelper::NimblyTalentIcon(v->name));
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // Without a session or a hint rule the red dot is hidden, not left over from the row's previous
  // general.
  widget_steps::SetShown(hint.get(), h && h->wuJiangHint && h->wuJiangHint(*v));
  NimblyStarHelper::NimblyBindHeadFrame(headFrame.get(), v->breakLevel, true);
  bool inFormation = false;
  if (h && h->BattleFormation())
    for (const auto& n : h->BattleFormation()->wuJiangs) inFormation = inFormation || n == v->name;
  widget_steps::SetShown(yishangzhen.get(), inFormation);
  widget_steps::SetShown(lockedObj.get(), v->isLocked);
}

}  // namespace growth
