/*
 * Fills the kill-level panel from one general's record and sends the use of kill items.
 * NimblyBindValue has to come first: it finds the widgets and the list that NimblyLoadValue then
 * fills. Loading and updating both pick a level through Chosen and Choose, and end in
 * OnKillItemNimblyClick, the same method a choice in the list reaches. The general is a shared
 * record, so a redraw shows whatever the record holds by then.
 */
#include "generals/wujiangkillNimblyUIManager.h"

#include <algorithm>
#include <utility>

#include "core/Format.h"
#include "generals/DetailSteps.h"
#include "generals/NimblyWuJiangKillItemProp.h"
#include "generals/WuJiangKillList.h"
#include "login/GenSDKHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "ui/WidgetSteps.h"

namespace {

using generals_detail::L;
using generals_detail::Toast;

using widget_steps::SetText;
int32_t MaxKillLevel() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h && h->sysInfo ? h->sysInfo->maxKillLevel : 0;
}

}  // namespace

void wujiangkillNimblyUIManager::NimblyBindValue(std::function<void()> onFinish) {
  plat::SceneObject* o = sceneObject();
  if (plat::SceneObject* l = plat::ui::ObjectAt(o, "objects", 0)) killList = l->GetOrAddComponent<WuJiangKillList>();
  addVal = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  nextAddVal = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  needNum = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  killNum = plat::ui::At<plat::ui::Label>(o, "labels", 3);
  slider = plat::ui::At<plat::ui::Slider>(o, "sliders", 0);
  // The guard keeps a second binding from appending the same cells again. A missing object is
  // skipped, so props can be shorter than kItemCells and its index counts the cells found, not the
  // widget positions.
  if (props.empty())
    for (size_t i = 2; i < 2 + kItemCells; ++i)
      if (plat::SceneObject* c = plat::ui::ObjectAt(o, "objects", i))
        props.emplace_back(c->GetOrAddComponent<NimblyWuJiangKillItemProp>());
  // Arrows are rebuilt at each binding, and a sprite that is not found still takes its place in
  // the vector, so arrow i keeps belonging to bonus line i.
  arrows.clear();
  for (size_t i = 1; i <= kArrows; ++i) arrows.emplace_back(plat::ui::At<plat::ui::Sprite>(o, "sprites", i));
  plat::LiveRef<wujiangkillNimblyUIManager> self(this);
  if (WuJiangKillList* l = killList.get())
    l->OnDetailNimblyClick([self](const NimblyKillDetailPtr& d) {
      if (auto* s = self.get()) s->OnKillItemNimblyClick(d);
    });
  if (onFinish) onFinish();
}

void wujiangkillNimblyUIManager::NimblyLoadValue(std::shared_ptr<NimblyWuJiang> wujiang,
                                                 std::function<void()> updateWujiang,
                                                 std::function<void(const std::shared_ptr<NimblyYaoShuiItem>&)> yaoshui,
                                                 std::function<void()>) {
  wuJiang = std::move(wujiang);
  updateWuJiang = std::move(updateWujiang);
  yaoshuiItem = std::move(yaoshui);
  if (WuJiangKillList* l = killList.get(); l && wuJiang) {
    l->wuJiang = wuJiang;
    l->UpdateList(std::vector<NimblyKillDetailPtr>(wuJiang->killDetails), 0, false);
  }
  // The choice follows UpdateList, so the list is asked to check an entry it has already been
  // given.
  Choose(Chosen());
  NimblyBindItems();
}

void wujiangkillNimblyUIManager::NimblyUpdateValue() {
  Choose(Chosen());
  NimblyBindItems();
}

// Null comes back when there is no general or it has no kill levels; Choose then leaves the panel
// as it was drawn.
std::shared_ptr<NimblyKillDetail> wujiangkillNimblyUIManager::Chosen() const {
  if (!wuJiang) return nullptr;
  if (auto next = wuJiang->NextKillDetail(MaxKillLevel())) return next;
  return wuJiang->killDetails.empty() ? nullptr : wuJiang->killDetails.front();
}

void wujiangkillNimblyUIManager::Choose(const std::shared_ptr<NimblyKillDetail>& detail) {
  if (!detail) return;
  // Choosing the entry already chosen does not call back; the panel is drawn either way.
  if (WuJiangKillList* l = killList.get()) l->NimblyCheckedValue(detail);
  OnKillItemNimblyClick(detail);
}

float wujiangkillNimblyUIManager::Fill(int32_t made, int32_t required) {
  // Tested before the division, so a requirement of 0 never divides. The casts keep the fraction:
  // 30 of 120 gives 0.25 where whole numbers would give 0, and 150 of 120 gives 1.25, cut to 1.
  if (required <= 0) return 1.0f;
  return std::min(1.0f, static_cast<float>(made) / static_cast<float>(required));
}

void wujiangkillNimblyUIManager::OnKillItemNimblyClick(const std::shared_ptr<NimblyKillDetail>& detail) {
  if (!detail || !wuJiang) return;
  static const NimblyKillDetail kNone;
  const auto currentEntry = wuJiang->CurKillDetail();
  const NimblyKillDetail& current = currentEntry ? *currentEntry : kNone;
  // The higher of the two levels decides which bonuses get a line, the chosen one on a tie. With
  // current life 50 and crit 0, and a higher chosen level with life 80 and crit 5, both get a
  // line: 50 beside 80 and 0 beside 5. For a lower chosen level the current values are tested, so
  // a bonus it lacks still gets its line.
  const bool ahead = detail->level >= current.level;
  const std::pair<int32_t NimblyKillDetail::*, const char*> bonuses[] = {
      {&NimblyKillDetail::life, "life"},         {&NimblyKillDetail::hurt, "hurt"},
      {&NimblyKillDetail::normalDefense, "normalDefense"}, {&NimblyKillDetail::magicDefense, "magicDefense"},
      {&NimblyKillDetail::hitRate, "hitRate"},   {&NimblyKillDetail::dodge, "dodge"},
      {&NimblyKillDetail::crit, "crit"}};
  std::string now, next;
  size_t lines = 0;
  for (const auto& [field, key] : bonuses) {
    const int32_t tested = ahead ? (*detail).*field : current.*field;
    if (tested < 1) continue;
    ++lines;
    // Both labels gain a line in the same pass; a line added to one alone would put the rows out
    // of step.
    now += StringFormatArgs(kLineFormat, L(key), current.*field) + "\n";
    next += std::to_string((*detail).*field) + "\n";
  }
  SetText(addVal, now);
  SetText(nextAddVal, next);
  for (size_t i = 0; i < arrows.size(); ++i)
    if (plat::ui::Sprite* a = arrows[i].get()) a->sceneObject()->SetActive(i < lines);
  const int32_t required = detail->killNum;
  SetText(needNum, std::to_string(required));
  SetText(killNum, StringFormatArgs("{0} / {1}", wuJiang->killNum, required));
  if (plat::ui::Slider* s = slider.get()) s->SetValueSilently(Fill(wuJiang->killNum, required));
}

void wujiangkillNimblyUIManager::NimblyBindItems() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  static const std::vector<std::shared_ptr<NimblyYaoShuiItem>> kNone;
  const auto& items = h ? h->NimblygetWuJiangKillYaoShuiItems() : kNone;
  plat::LiveRef<wujiangkillNimblyUIManager> self(this);
  for (size_t i = 0; i < props.size(); ++i) {
    NimblyWuJiangKillItemProp* cell = props[i].get();
    if (!cell) continue;
    // A null entry hides its cell and later entries do not move up: {a, null, b} shows cells 0 and
    // 2.
    const bool has = i < items.size() && items[i];
    cell->sceneObject()->SetActive(has);
    if (!has) continue;
    cell->NimblyBindValue(
        items[i],
        [self](const std::shared_ptr<NimblyYaoShuiItem>& item) {
          if (auto* s = self.get()) s->OnUseKillItem(item);
        },
        [self](const std::shared_ptr<NimblyYaoShuiItem>& item) {
          auto* s = self.get();
          if (s && s->yaoshuiItem) s->yaoshuiItem(item);
        });
  }
}

void wujiangkillNimblyUIManager::OnUseKillItem(const std::shared_ptr<NimblyYaoShuiItem>& item) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || !item || !wuJiang) return;
  plat::LiveRef<wujiangkillNimblyUIManager> self(this);
  h->NimblyUseWuJiangKillItem(
      wuJiang->name, item->id,
      [self](int32_t status) {
        auto* s = self.get();
        if (!s) return;
        Toast(L("UseWuJiangKillItemStatus_" + std::to_string(status)));
        // Statuses 0 and 4 go on to the redraw; others end here after their toast, with the panel
        // unchanged. Status 4 also plays the list's effect for the general's kill level, once the
        // redraw is done.
        if (status != 0 && status != 4) return;
        // The host's item-use report ("ZhanHunFu_<id>", other texts empty) is empty on this host,
        // and the bridge's useItem takes nothing.
        if (GenSDKHelper* sdk = GenSDKHelper::instance()) sdk->useItem();
        // The callback receives a status and no new record, so the redraw reads wuJiang as it
        // stands. The owner's updateWuJiang follows the panel's own redraw.
        s->NimblyUpdateValue();
        if (s->updateWuJiang) s->updateWuJiang();
        if (status == 4 && s->wuJiang)
          if (WuJiangKillList* l = s->killList.get()) l->playFx(s->wuJiang->killLevel);
      },
      nullptr);
}

void RegisterKillPanel() {
  plat::TypeRegistry::Instance().Register<wujiangkillNimblyUIManager>("wujiangkillNimblyUIManager");
}
