#include "meta/idle/GuajiLists.h"

#include "core/Format.h"
#include "core/SceneUtils.h"
#include "modes/timed/ShouchengLists.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyStarHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;

// ---- the squad row ----

void AddWujiangItem::SetUp() {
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
  xiaohao1Click = widget_steps::ClickAt(o, 0);
  xiaohao10Click = widget_steps::ClickAt(o, 1);
  xiaohao100Click = widget_steps::ClickAt(o, 2);
  plat::LiveRef<AddWujiangItem> self(this);
  const auto hook = [&self](OnClickWrapper* w, void (AddWujiangItem::*add)()) {
    if (w)
      w->onClick = [self, add](plat::SceneObject*) {
        if (AddWujiangItem* me = self.get()) (me->*add)();
      };
  };
  hook(xiaohao1Click.get(), &AddWujiangItem::Add1);
  hook(xiaohao10Click.get(), &AddWujiangItem::Add10);
  hook(xiaohao100Click.get(), &AddWujiangItem::Add100);
}

void AddWujiangItem::NimblyDoBindValue(const GuajiwujiangInfoPtr& v) {
  if (!v) return;
  const GuajiwujiangInfo& g = *v;
  // A negative level reads as break level 0.
  NimblyStarHelper::NimblyBindHeadFrame(waikuang.get(), g.Lv > 0 ? g.Lv / 10 : 0, true);
  SetText(Lv, NimblyStarHelper::NimblyLevelFormat(g.Lv));
  SetText(nickName, ResTableFullNameWrapper::GetItem("actor", g.nickName, "title").value_or(std::string()));
  NimblyAtlasHelper::NimblyBindDropSprite(wujiang.get(), g.nickName, false);
  SetText(ATK, "ATK:" + x(g.ATK));
  SetText(HP, "HP:" + x(g.HP));
  SetText(xiaohao1, "消耗" + x(g.level1));
  SetText(xiaohao10, "消耗" + x(g.level10));
  SetText(xiaohao100, "消耗" + x(g.level100));
}

void AddWujiangItem::Add1() {
  if (const GuajiwujiangInfoPtr& v = NimblyValue()) changeVal(v->level1, 1);
}
void AddWujiangItem::Add10() {
  if (const GuajiwujiangInfoPtr& v = NimblyValue()) changeVal(v->level10, 2);
}
void AddWujiangItem::Add100() {
  if (const GuajiwujiangInfoPtr& v = NimblyValue()) changeVal(v->level100, 3);
}

void AddWujiangItem::changeVal(int32_t price, int32_t step) {
  if (!sendVal) sendVal = std::make_shared<LevelData>();
  sendVal->LevelUp = step;
  if (const GuajiwujiangInfoPtr& v = NimblyValue()) sendVal->wujiangming = v->nickName;
  xiaohaoValuezhi = price;
  if (onLevelup) onLevelup(this);
}

// The city-defence rows write their figures the same way.
std::string AddWujiangItem::x(int32_t z) { return ShouchengAddWujiangItem::x(z); }

// ---- the squad list ----

void AddWujiangList::NimblyBindValue(const GuajiwujiangInfoPtr& v, plat::SceneObject* row) {
  NimblyListBase::NimblyBindValue(v, row);
  auto* item = row ? row->GetComponent<AddWujiangItem>() : nullptr;
  if (!item) return;
  plat::LiveRef<AddWujiangList> self(this);
  item->onLevelup = [self](AddWujiangItem* sender) {
    if (AddWujiangList* l = self.get(); l && sender) l->OnIconClickEvent(sender->sceneObject());
  };
}

void AddWujiangList::OnIconClickEvent(plat::SceneObject* sender) {
  auto* row = LocalUtils::Utils::FindInParents<AddWujiangItem>(sender);
  if (row && onIconEvent) onIconEvent(row->sendVal, row->xiaohaoValuezhi);
}

// ---- the ranking row ----

void GuajiRankItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  medal = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  rank = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  playerName = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  guanqia = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  line = plat::ui::ObjectAt(o, "objects", 0);
}

std::string GuajiRankItem::PlaceColour(int32_t place) {
  switch (place) {
    case 1: return "f27c12";
    case 2: return "e864fa";
    case 3: return "26ad3c";
    default: return "ffffff";
  }
}

void GuajiRankItem::NimblyDoBindValue(const GuajiPlayersInfoPtr& v) {
  if (!v) return;
  const GuajiPlayersInfo& r = *v;
  const std::string colour = PlaceColour(r.rank);
  // Ranks below 4 wear a medal; rank 0 and negative ones (a faulty reply) count as places without.
  const bool withMedal = r.rank >= 1 && r.rank <= 3;
  if (plat::ui::Sprite* m = medal.get()) {
    SetShown(m->sceneObject(), withMedal);
    if (withMedal) m->SetSpriteName(kMedalPrefix + std::to_string(r.rank));
  }
  if (plat::ui::Label* l = rank.get()) SetShown(l->sceneObject(), !withMedal);
  if (!withMedal) SetText(rank, std::to_string(r.rank));
  SetText(playerName, StringFormatArgs("[{0}]{1}[-]", colour, EscapeMarkup(r.nickName)));
  SetText(guanqia, StringFormatArgs("[{0}]{1}[-]", colour, std::to_string(r.Guanqia) + "关"));
  SetShown(line.get(), r.rank % 2 == 0);
}
