/*
 * Fills one destiny row and its member cells from the current session data. SetUp resolves the
 * widgets by their index in the scene object's lists; each bind then passes one member name to
 * each cell, writes the bonus line made by DescText and shows the button that fits the destiny's
 * state. Each cell decides its own cover from the member's summary, while the row's colour and
 * button come from NimblyDestinyHelper.
 */
#include "generals/NimblyDestinyItem.h"

#include <string>

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "generals/NimblyDestinyHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Generals.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/DescProp.h"
#include "ui/NimblyStarHelper.h"
#include "ui/WidgetSteps.h"

namespace {

using plat::ui::At;
using plat::ui::ObjectAt;

using widget_steps::ClickAt;
using widget_steps::SetShown;
using widget_steps::SetText;

}  // namespace

// ---- member cell ----

void NimblyDestinyWuJiangItem::InitItem() {
  plat::SceneObject* o = sceneObject();
  logo = At<plat::ui::Sprite>(o, "sprites", 0);
  frame = At<plat::ui::Sprite>(o, "sprites", 1);
  hei = ObjectAt(o, "objects", 0);
}

void NimblyDestinyWuJiangItem::NimblyBindValue(const std::string& wujiangName, bool normalSize) {
  isNull = wujiangName.empty();
  itemName = wujiangName;
  // Set on each bind, so a cell hidden for a shorter destiny comes back when the next one fills
  // it.
  sceneObject()->SetActive(!isNull);
  if (isNull) return;
  NimblyAtlasHelper::NimblyBindDropSprite(logo.get(), wujiangName, normalSize);
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  std::shared_ptr<WuJiangBase> g = h ? h->NimblyGetWuJiang(wujiangName) : nullptr;
  // A cached summary alone does not count as owned; without the session holder g is null and the
  // cover stays on.
  const bool owned = g && g->isWuJiang;
  SetShown(hei.get(), !owned);
  NimblyStarHelper::NimblyBindHeadFrame(frame.get(), owned ? g->breakLevel : 0, false);
}

void NimblyDestinyWuJiangItem::BindDesc(bool isDown) {
  if (DescProp* tip = DescProp::instance()) tip->ShowDetail(sceneObject(), itemName, isDown, depth, true);
}

// ---- row ----

void NimblyDestinyItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  onDetailNimblyClick = ClickAt(o, 0);
  destinyName = At<plat::ui::Label>(o, "labels", 0);
  desc = At<plat::ui::Label>(o, "labels", 1);
  // A missing cell object leaves its reference empty and the bind skips it; the three buttons
  // follow the cells at indexes 5 to 7.
  for (size_t i = 0; i < kMembers; ++i)
    if (plat::SceneObject* cell = ObjectAt(o, "objects", i)) wuJiangs[i] = cell->GetOrAddComponent<NimblyDestinyWuJiangItem>();
  levelUpBtn = ObjectAt(o, "objects", kMembers);
  levelDetailBtn = ObjectAt(o, "objects", kMembers + 1);
  levelMaxBtn = ObjectAt(o, "objects", kMembers + 2);
}

// For example hurt 10, life 0, crit 5 and defCrit 0 give the hurt name with "+10%", two blanks,
// then the crit name with "+5" and one blank.
std::string NimblyDestinyItem::DescText(const NimblyDestinyLvItem& level) {
  auto L = [](const char* key) { return SysDelegate::Localised(key); };
  std::string text;
  if (level.hurt > 0) text += StringFormatArgs("{0}+{1}%  ", L("hurt"), level.hurt);
  if (level.life > 0) text += StringFormatArgs("{0}+{1}% ", L("life"), level.life);
  if (level.crit > 0) text += StringFormatArgs("{0}+{1} ", L("crit"), level.crit);
  if (level.defCrit > 0) text += StringFormatArgs("{0}+{1}", L("defcrit"), level.defCrit);
  return text;
}

void NimblyDestinyItem::NimblyBindValue(const NimblyDestinyPtr& destiny, bool normalSize) {
  for (size_t i = 0; i < kMembers; ++i) {
    NimblyDestinyWuJiangItem* cell = wuJiangs[i].get();
    if (!cell) continue;
    // With three members, cells 0 to 2 get names and cells 3 and 4 get the empty name that hides
    // them.
    const bool has = destiny && i < destiny->wuJiangs.size();
    cell->NimblyBindValue(has ? destiny->wuJiangs[i] : std::string(), normalSize);
  }
  const NimblyDestinyLvItem* current = destiny ? destiny->currentdestinyLv.get() : nullptr;
  SetText(destinyName, current ? current->name : std::string());
  // Text and buttons are reset before the null return, so a reused row keeps nothing of its former
  // destiny.
  SetText(desc, std::string());
  for (auto* b : {levelUpBtn.get(), levelDetailBtn.get(), levelMaxBtn.get()}) SetShown(b, false);
  if (!destiny) return;
  if (plat::ui::Label* l = desc.get()) {
    l->color = NimblyDestinyHelper::IsComplete(*destiny) ? kCompleteColor : kIncompleteColor;
    if (current) l->SetText(DescText(*current));
  }
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const int32_t maxLevel = h && h->sysInfo ? h->sysInfo->destinyMaxLevel : 0;
  // The top level is tested first: at lv 10 of 10 CanlevelUp is not asked. A destiny without a
  // current level goes straight to that second test.
  if (current && current->lv >= maxLevel) SetShown(levelMaxBtn.get(), true);
  else if (NimblyDestinyHelper::CanlevelUp(*destiny)) SetShown(levelUpBtn.get(), true);
  else SetShown(levelDetailBtn.get(), true);
}
