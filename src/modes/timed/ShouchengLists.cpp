#include "modes/timed/ShouchengLists.h"

#include <cstdio>

#include "core/Format.h"
#include "core/SceneUtils.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyStarHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

void PriceLook(const plat::LiveRef<plat::ui::Label>& label, const plat::LiveRef<plat::ui::Sprite>& bg, bool dear) {
  if (plat::ui::Label* l = label.get()) l->color = dear ? ShouchengAddWujiangItem::kRed : plat::Color::Black();
  if (plat::ui::Sprite* s = bg.get())
    s->SetSpriteName(dear ? ShouchengAddWujiangItem::kTooDear : ShouchengAddWujiangItem::kAffordable);
}

std::string OneDecimal(float v, const char* unit) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.1f%s", static_cast<double>(v), unit);
  return buf;
}

}  // namespace

// ---- the general row ----

void ShouchengAddWujiangItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  nickName = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  Lv = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  ATK = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  HP = plat::ui::At<plat::ui::Label>(o, "labels", 3);
  xiaohao1 = plat::ui::At<plat::ui::Label>(o, "labels", 4);
  xiaohao10 = plat::ui::At<plat::ui::Label>(o, "labels", 5);
  xiaohao100 = plat::ui::At<plat::ui::Label>(o, "labels", 6);
  wujiang = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  waikuang = plat::ui::At<plat::ui::Sprite>(o, "sprites", 1);
  background1 = plat::ui::At<plat::ui::Sprite>(o, "sprites", 2);
  background2 = plat::ui::At<plat::ui::Sprite>(o, "sprites", 3);
  background3 = plat::ui::At<plat::ui::Sprite>(o, "sprites", 4);
  xiaohao1Click = widget_steps::ClickAt(o, 0);
  xiaohao10Click = widget_steps::ClickAt(o, 1);
  xiaohao100Click = widget_steps::ClickAt(o, 2);
  plat::LiveRef<ShouchengAddWujiangItem> self(this);
  const auto hook = [&self](OnClickWrapper* w, void (ShouchengAddWujiangItem::*add)()) {
    if (w)
      w->onClick = [self, add](plat::SceneObject*) {
        if (ShouchengAddWujiangItem* me = self.get()) (me->*add)();
      };
  };
  hook(xiaohao1Click.get(), &ShouchengAddWujiangItem::Add1);
  hook(xiaohao10Click.get(), &ShouchengAddWujiangItem::Add10);
  hook(xiaohao100Click.get(), &ShouchengAddWujiangItem::Add100);
}

void ShouchengAddWujiangItem::NimblyDoBindValue(const ShouChengwujiangInfoPtr& v) {
  if (!v) return;
  const ShouChengwujiangInfo& g = *v;
  if (!bound_) {
    bound_ = true;
    sendVal = std::make_shared<ShouchengLevelData>();
    sendVal->LevelUp = 1;
    sendVal->wujiangming = g.nickName;
    name = g.nickName;
  }
  NimblyStarHelper::NimblyBindHeadFrame(waikuang.get(), g.Lv / 10, true);
  SetText(Lv, NimblyStarHelper::NimblyLevelFormat(g.Lv));
  SetText(nickName, ResTableFullNameWrapper::GetItem("actor", g.nickName, "title").value_or(std::string()));
  NimblyAtlasHelper::NimblyBindDropSprite(wujiang.get(), g.nickName, false);
  SetText(ATK, "ATK:" + x(g.ATK));
  SetText(HP, "HP:" + x(g.HP));
  SetText(xiaohao1, "消耗" + x(g.level1));
  SetText(xiaohao10, "消耗" + x(g.level10));
  SetText(xiaohao100, "消耗" + x(g.level100));
}

void ShouchengAddWujiangItem::ChangeColor(int32_t silver) {
  const ShouChengwujiangInfoPtr& v = NimblyValue();
  if (!v) return;
  PriceLook(xiaohao1, background1, silver < v->level1);
  PriceLook(xiaohao10, background2, silver < v->level10);
  PriceLook(xiaohao100, background3, silver < v->level100);
}

void ShouchengAddWujiangItem::Add1() {
  if (const ShouChengwujiangInfoPtr& v = NimblyValue()) changeVal(v->level1, 1);
}
void ShouchengAddWujiangItem::Add10() {
  if (const ShouChengwujiangInfoPtr& v = NimblyValue()) changeVal(v->level10, 2);
}
void ShouchengAddWujiangItem::Add100() {
  if (const ShouChengwujiangInfoPtr& v = NimblyValue()) changeVal(v->level100, 3);
}

void ShouchengAddWujiangItem::changeVal(int32_t price, int32_t step) {
  if (!sendVal) sendVal = std::make_shared<ShouchengLevelData>();
  sendVal->LevelUp = step;
  if (const ShouChengwujiangInfoPtr& v = NimblyValue()) sendVal->wujiangming = v->nickName;
  xiaohaoValuezhi = price;
  if (onLevelup) onLevelup(this);
}

std::string ShouchengAddWujiangItem::x(int32_t value) {
  if (value >= 1000000) return OneDecimal(static_cast<float>(value) / 1000000.0f, "M");
  if (value >= 1000) return OneDecimal(static_cast<float>(value) / 1000.0f, "K");
  return std::to_string(value);
}

// ---- the general list ----

void ShouchengAddWujiangList::NimblyBindValue(const ShouChengwujiangInfoPtr& v, plat::SceneObject* row) {
  NimblyListBase::NimblyBindValue(v, row);
  auto* item = row ? row->GetComponent<ShouchengAddWujiangItem>() : nullptr;
  if (!item) return;
  plat::LiveRef<ShouchengAddWujiangList> self(this);
  item->onLevelup = [self](ShouchengAddWujiangItem* sender) {
    if (ShouchengAddWujiangList* l = self.get(); l && sender) l->OnIconClickEvent(sender->sceneObject());
  };
}

void ShouchengAddWujiangList::OnIconClickEvent(plat::SceneObject* sender) {
  auto* row = LocalUtils::Utils::FindInParents<ShouchengAddWujiangItem>(sender);
  if (row && onIconEvent) onIconEvent(row->sendVal, row->xiaohaoValuezhi);
}

// ---- the ranking row ----

void ShouchengRankItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  background = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  rank = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  playerName = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  guanqia = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  yuanqiu = plat::ui::ObjectAt(o, "objects", 0);
}

std::string ShouchengRankItem::PlaceColour(int32_t place) {
  switch (place) {
    case 1: return "f27c12";
    case 2: return "e864fa";
    case 3: return "26ad3c";
    default: return "333333";
  }
}

void ShouchengRankItem::NimblyDoBindValue(const ShouChengPlayersInfoPtr& v) {
  if (!v) return;
  const ShouChengPlayersInfo& r = *v;
  const std::string colour = PlaceColour(r.rank);
  const bool medal = r.rank <= 3;
  plat::ui::Sprite* m = background.get();
  if (m) {
    SetShown(m->sceneObject(), medal);
    if (medal) m->SetSpriteName(kMedalPrefix + std::to_string(r.rank));
  }
  if (plat::ui::Label* l = rank.get()) SetShown(l->sceneObject(), !medal);
  if (!medal) SetText(rank, std::to_string(r.rank));
  SetShown(yuanqiu.get(), !medal);
  SetText(playerName, StringFormatArgs("[{0}]{1}[-]", colour, EscapeMarkup(r.nickName)));
  SetText(guanqia, StringFormatArgs("[{0}]{1}[-]", colour, std::to_string(r.Guanqia) + "关"));
}
