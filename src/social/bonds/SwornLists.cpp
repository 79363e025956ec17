/*
 * Draws the three kinds of row in the sworn window. The general and property rows are bound by
 * their lists, while an AdditionItem is bound directly and returns its percentage, so that its
 * caller can add up the rows.
 */
#include "social/bonds/SwornLists.h"

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "platform/widgets/WidgetLists.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;

void SwornWujiangItem::NimblyDoBindValue(const WuJiangBasePtr& v) {
  // The base draws first; hiding the marks before it would let its drawing bring them back.
  WuJiangDetailWuJiangItem::NimblyDoBindValue(v);
  SetShown(hint.get(), false);
  SetShown(yishangzhen.get(), false);
  SetShown(lockObj.get(), false);
}

void PropertyItem::SetUp() {
  typeLabel = plat::ui::At<plat::ui::Label>(sceneObject(), "labels", 0);
  valueLabel = plat::ui::At<plat::ui::Label>(sceneObject(), "labels", 1);
}

std::string PropertyItem::ValueText(int32_t type, float addValue) {
  if (type >= 0 && type <= 7) return "+" + FloatToString(addValue);
  if (type == 8 || type == 9) return "+" + FloatToString(addValue * 100.0f) + "%";
  return std::string();
}

void PropertyItem::NimblyDoBindValue(const AddPropertyPtr& v) {
  if (!v) return;
  SetText(typeLabel, SysDelegate::Localised("PropertyType_" + std::to_string(v->type)));
  if (v->type >= 0 && v->type <= 9) SetText(valueLabel, ValueText(v->type, v->addValue));
}

void AdditionItem::SetUp() {
  valueLabel = plat::ui::At<plat::ui::Label>(sceneObject(), "labels", 0);
  countLabel = plat::ui::At<plat::ui::Label>(sceneObject(), "labels", 1);
}

double AdditionItem::BindValue(const std::vector<WuJiangBasePtr>& generals, int32_t index, float bonus) {
  int32_t n = 0;
  // The comparison adds 0 or 1, and a null general adds 0. Row index 0 counts the generals with
  // one star.
  for (const auto& g : generals) n += g && g->star == index + 1;
  SetText(countLabel, std::to_string(n) + SysDelegate::Localised("Buffs_Num"));
  // Three generals with a bonus of 0.5 give 150, shown as a percentage.
  const float value = static_cast<float>(n) * bonus * 100.0f;
  SetText(valueLabel, FloatToString(value) + SysDelegate::Localised("%"));
  return value;
}
