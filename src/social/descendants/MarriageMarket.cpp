/*
 * Prices marriage postings, tests which qualities a search reaches, turns remaining time into
 * minutes and animates a change in fight. The posting price builds on the base price look-up.
 * Nothing is kept between calls; only the animation spans frames, as a routine holding live
 * references.
 */
#include "social/descendants/MarriageMarket.h"

#include <string>

#include "core/MyTween.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace descendant {

namespace {
float RealNow() { return plat::Engine::Exists() ? plat::Engine::Current().clock().realtimeSinceStartup() : 0.0f; }
}  // namespace

int32_t GetMarragGold(const MarriageGeneraldata& data, int32_t marriageType, int32_t childQuality) {
  for (const auto& m : data.marriageInfoList)
    if (m && m->marriageType == marriageType && m->childType == childQuality) return m->count;
  plat::EngineLog::Error("上架子嗣消耗元宝表格配置不正确");
  return 0;
}

int32_t GetPostMarragGold(const MarriageGeneraldata& data, int32_t marriageType, int32_t myChildQuality,
                          int32_t timeType, bool isShowID) {
  // A missing base row logs its own error and counts as 0 here. With base 100, count 20 and
  // hideCost 5 the result is 125 when isShowID is true, else 120.
  const int32_t base = GetMarragGold(data, marriageType, myChildQuality);
  for (const auto& p : data.publishCostList)
    if (p && p->id == myChildQuality && p->type == timeType) return base + p->count + (isShowID ? p->hideCost : 0);
  plat::EngineLog::Error("联姻消耗元宝表配置不正确");
  return 0;
}

bool InReach(int32_t own, int32_t searchFloat, int32_t quality) {
  // Widened to 64 bits so neither sum nor difference can overflow. Own 2 with reach 1 accepts 1 to
  // 3.
  const int64_t q = own, f = searchFloat, i = quality;
  return q - f <= i && i <= q + f;
}

int64_t SearchMinutes(int64_t leaveShowTime) {
  // a time span's parts: truncated toward zero, hours within the day
  const int64_t totalMinutes = leaveShowTime / 60000;
  // For example 91,800,000 ms is 1530 minutes: hours part 1, minutes part 30, result 90.
  const int64_t hours = (totalMinutes / 60) % 24;
  const int64_t minutes = totalMinutes % 60;
  if (hours <= 0 && minutes < 0) return 1;
  return hours * 60 + minutes;
}

plat::Routine FightGain(plat::LiveRef<plat::SceneObject> panel, plat::LiveRef<plat::ui::Label> label, int64_t oldVal,
                        int64_t finalVal) {
  if (!panel.get()) co_return;
  panel->SetActive(true);
  const int64_t gain = finalVal - oldVal;
  if (plat::ui::Label* l = label.get()) l->SetText(finalVal < oldVal ? std::to_string(gain) : "+" + std::to_string(gain));
  const float start = RealNow();
  while (true) {
    const float t = RealNow() - start;
    // The panel may be destroyed between frames, so it is fetched anew on each pass.
    plat::SceneObject* o = panel.get();
    if (!o) co_return;
    if (t >= 1.0f) {
      o->SetActive(false);
      co_return;
    }
    o->SetLocalPosition({0, LocalUtils::Animations::MyTween::EaseOutBack(0, 80, t), 0});
    co_yield plat::NextFrame();
  }
}

}  // namespace descendant
