/*
 * Shows one general's damage as numbers and bars: normal attacks, up to three skills and the
 * total. Every bar is a share of the same MaxHurt, so rows can be compared with each other; the
 * list has to set it before the bind. A null record hides the row's content.
 */
#include "battle/windows/NimblyHurtInfoDetailItem.h"

#include "battle/windows/detail/EndWidgets.h"
#include "core/Format.h"
#include "core/SysDelegate.h"

using namespace end_detail;

namespace {

void SetBar(plat::ui::Slider* s, float v) {
  if (s) s->SetValue(v);
}

}  // namespace

void NimblyHurtInfoDetailItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  headFrame = At<plat::ui::Sprite>(o, "sprites", 1);
  talent = At<plat::ui::Sprite>(o, "sprites", 2);
  hurt = At<plat::ui::Label>(o, "labels", 0);
  level = At<plat::ui::Label>(o, "labels", 1);
  skill0 = At<plat::ui::Label>(o, "labels", 2);
  skill1 = At<plat::ui::Label>(o, "labels", 3);
  skill2 = At<plat::ui::Label>(o, "labels", 4);
  total = At<plat::ui::Label>(o, "labels", 5);
  starRoot = ObjectAt(o, "objects", 0);
  totalSlider = At<plat::ui::Slider>(o, "sliders", 0);
  // The skill sliders are stored in the reverse order of the skill labels: position 1 is skill2
  // and position 3 is skill0.
  skill2Slider = At<plat::ui::Slider>(o, "sliders", 1);
  skill1Slider = At<plat::ui::Slider>(o, "sliders", 2);
  skill0Slider = At<plat::ui::Slider>(o, "sliders", 3);
  hurtSlider = At<plat::ui::Slider>(o, "sliders", 4);
}

std::string NimblyHurtInfoDetailItem::CalNumFormat(int64_t num) {
  constexpr int64_t kTenThousands = 100000;
  constexpr int64_t kHundredMillions = 1000000000;
  // Numbers up to 99999 stay plain. From 100000 on they are divided by 10000, so 123456 is passed
  // on as 12.3456, and from 1000000000 on by 100000000, so 2500000000 becomes 25.
  if (num < kTenThousands) return std::to_string(num);
  if (num < kHundredMillions)
    return StringFormatArgs(SysDelegate::Localised("hurtinfo_hurtNumberFormat1"),
                            FormatValue(plat::Value(static_cast<float>(static_cast<double>(num) / 10000.0)), "#.#"));
  return StringFormatArgs(SysDelegate::Localised("hurtinfo_hurtNumberFormat2"),
                          FormatValue(plat::Value(static_cast<float>(static_cast<double>(num) / 100000000.0)), "#.#"));
}

void NimblyHurtInfoDetailItem::NimblyDoBindValue(const NimblyHurtRecordItemPtr& item) {
  if (!item) {
    ShowRowContent(sceneObject(), false);
    return;
  }
  ShowRowContent(sceneObject(), true);
  NimblyHurtHead{icon.get(), headFrame.get(), talent.get(), level.get(), starRoot.get()}.Bind(*item);
  SetText(hurt.get(), CalNumFormat(item->normalDam));
  SetBar(hurtSlider.get(), NimblyHurtShare(item->normalDam, MaxHurt));
  plat::ui::Label* labels[] = {skill0.get(), skill1.get(), skill2.get()};
  plat::ui::Slider* bars[] = {skill0Slider.get(), skill1Slider.get(), skill2Slider.get()};
  for (size_t i = 0; i < 3; ++i) {
    // A general may have fewer than three skill entries. The unused places get empty text and an
    // empty bar, which also clears what a previous record left there.
    const bool has = i < item->skillTotalDams.size();
    SetText(labels[i], has ? CalNumFormat(item->skillTotalDams[i]) : std::string());
    SetBar(bars[i], has ? NimblyHurtShare(item->skillTotalDams[i], MaxHurt) : 0.0f);
  }
  SetText(total.get(), CalNumFormat(item->hurt));
  SetBar(totalSlider.get(), NimblyHurtShare(item->hurt, MaxHurt));
}
