/*
 * Fills one result cell of a hunt from one reply item. The base class finds the child widgets by
 * path, and the two derived cells write the frame, icon and text, either from the fight-soul
 * helper or from the "horse" table with the drop look-ups as fallback. Both derived types are
 * registered by class name in RegisterHuntCells.
 */
#include "generals/growth/HuntResultCells.h"

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "records/Draws.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyFightSoulHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/WidgetSteps.h"

namespace {

// Yields an empty reference when the root, the child or its component is absent, so a cell lacking
// a widget still sets up and the null tests come at use.
template <typename T>
plat::LiveRef<T> Child(plat::SceneObject* root, const char* path) {
  plat::SceneObject* o = root ? root->Find(path) : nullptr;
  return plat::LiveRef<T>(o ? o->GetComponent<T>() : nullptr);
}

void DropCell(NimblyHuntCell& c, const std::string& name, int32_t count) {
  widget_steps::SetText(c.name, StringFormatArgs("{0}x{1}", NimblyDropHelper::NimblyDropTitle(name), count));
  NimblyAtlasHelper::NimblyBindDropSprite(c.icon.get(), name, true);
  NimblyStarHelper::NimblyBindItemFrame(c.frame.get(), NimblyDropHelper::NimblyDropColor(name), false);
  // The same cell objects are bound again on later draws, so a marker left on by an earlier horse
  // soul has to be cleared here.
  widget_steps::SetShown(c.soul.get(), false);
}

}  // namespace

void NimblyHuntCell::SetUp() {
  plat::SceneObject* o = sceneObject();
  frame = Child<plat::ui::Sprite>(o, "frame");
  icon = Child<plat::ui::Sprite>(o, "icon");
  name = Child<plat::ui::Label>(o, "name");
  count = Child<plat::ui::Label>(o, "count");
  soul = plat::LiveRef<plat::SceneObject>(o ? o->Find("soul") : nullptr);
}

void NimblyHuntSoulItemProp::BindValue(const NimblyHuntSoulRespItem& item) {
  // Resolves the widgets on demand when neither reference is set, so a cell can be bound before
  // its own SetUp has run.
  if (!frame && !name) SetUp();
  const auto info = NimblyFightSoulHelper::NimblyGetFighSoulInfo(item.name);
  if (plat::ui::Sprite* f = frame.get()) f->SetSpriteName(NimblyFightSoulHelper::NimblyfightSoulFrameSpriteName(info.star));
  NimblyFightSoulHelper::BindIconSprite(icon.get(), info.type, info.star, info.subType, false);
  if (plat::ui::Label* l = name.get()) {
    l->SetText(SysDelegate::Localised("fightsoul_" + std::to_string(info.type) + "_" + std::to_string(info.subType)));
    l->color = NimblyFightSoulHelper::NimblyStarColor(info.star);
  }
  widget_steps::SetText(count, "x" + std::to_string(item.count));
}

void NimblyHuntHorseItemProp::NimblyBindValue(const NimblyHuntHorseRespItem& item) {
  if (!frame && !name) SetUp();
  if (item.name.starts_with("forage")) return DropCell(*this, item.name, item.count);
  const size_t first = item.name.find('_');
  const size_t last = item.name.rfind('_');
  // A name without an underscore has no last part to build a row key from, so it is drawn as a
  // drop.
  if (first == std::string::npos) return DropCell(*this, item.name, item.count);
  // Only the text after the last underscore counts: "horse_3" and "a_b_3" both lead to the row
  // "horse_3", and the first part decides the soul marker below.
  const std::string row = "horse_" + item.name.substr(last + 1);
  const auto chName = ResTableFullNameWrapper::GetItem("horse", row, "horseChName");
  if (!chName) return DropCell(*this, item.name, item.count);
  auto cell = [&row](const char* column) {
    // A column missing from a row that exists becomes an empty string instead of stopping the
    // bind.
    return ResTableFullNameWrapper::GetItem("horse", row, column).value_or(std::string());
  };
  NimblyAtlasHelper::NimblyBindSprite(icon.get(), cell("atlasName"), cell("icon"), false);
  NimblyStarHelper::NimblyBindItemFrame(frame.get(), ResTableFullNameWrapper::GetIntItem("horse", row, "color"), false);
  widget_steps::SetText(name, StringFormatArgs("{0}x{1}", *chName, item.count));
  widget_steps::SetShown(soul.get(), item.name.substr(0, first) != "horse");
}

namespace growth {
void RegisterHuntCells() {
  plat::TypeRegistry::Instance().Register<NimblyHuntSoulItemProp>(NimblyHuntSoulItemProp::kClassName);
  plat::TypeRegistry::Instance().Register<NimblyHuntHorseItemProp>(NimblyHuntHorseItemProp::kClassName);
}
}  // namespace growth
