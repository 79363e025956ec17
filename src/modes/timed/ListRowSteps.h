#pragma once
// Steps the city-defence lists share with the idle mode's squad and ranking lists: a general row's
// widgets, figures and level-up buttons, the list's relay of a row's level-up, and a ranking row's
// widgets and place colours.
#include <cstdint>
#include <memory>
#include <string>

#include "core/SceneUtils.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/WidgetSteps.h"

namespace timed_lists {

// A general row's widgets: labels 0 to 6 the name, level, attack, life and the three prices;
// sprites 0 the general's picture, 1 its head frame; clicks 0 to 2 the level-ups by 1, 10 and 100
// (Add1, Add10, Add100 on the row while it exists).
template <class Item>
void BindGeneralRow(Item& row) {
  plat::SceneObject* o = row.sceneObject();
  row.nickName = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  row.Lv = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  row.ATK = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  row.HP = plat::ui::At<plat::ui::Label>(o, "labels", 3);
  row.xiaohao1 = plat::ui::At<plat::ui::Label>(o, "labels", 4);
  row.xiaohao10 = plat::ui::At<plat::ui::Label>(o, "labels", 5);
  row.xiaohao100 = plat::ui::At<plat::ui::Label>(o, "labels", 6);
  row.wujiang = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  row.waikuang = plat::ui::At<plat::ui::Sprite>(o, "sprites", 1);
  row.xiaohao1Click = widget_steps::ClickAt(o, 0);
  row.xiaohao10Click = widget_steps::ClickAt(o, 1);
  row.xiaohao100Click = widget_steps::ClickAt(o, 2);
  plat::LiveRef<Item> self(&row);
  const auto hook = [&self](OnClickWrapper* w, void (Item::*add)()) {
    if (w)
      w->onClick = [self, add](plat::SceneObject*) {
        if (Item* me = self.get()) (me->*add)();
      };
  };
  hook(row.xiaohao1Click.get(), &Item::Add1);
  hook(row.xiaohao10Click.get(), &Item::Add10);
  hook(row.xiaohao100Click.get(), &Item::Add100);
}

// A general row's figures: the head frame of the break level, the level, the name and picture of
// the general, the attack, the life and the three prices.
template <class Item, class Info>
void ShowGeneralFigures(Item& row, const Info& g, int32_t breakLevel) {
  using widget_steps::SetText;
  NimblyStarHelper::NimblyBindHeadFrame(row.waikuang.get(), breakLevel, true);
  SetText(row.Lv, NimblyStarHelper::NimblyLevelFormat(g.Lv));
  SetText(row.nickName, ResTableFullNameWrapper::GetItem("actor", g.nickName, "title").value_or(std::string()));
  NimblyAtlasHelper::NimblyBindDropSprite(row.wujiang.get(), g.nickName, false);
  SetText(row.ATK, "ATK:" + Item::x(g.ATK));
  SetText(row.HP, "HP:" + Item::x(g.HP));
  SetText(row.xiaohao1, "消耗" + Item::x(g.level1));
  SetText(row.xiaohao10, "消耗" + Item::x(g.level10));
  SetText(row.xiaohao100, "消耗" + Item::x(g.level100));
}

// A pressed level-up: the request's step code (1, 2, 3) and general, the button's price, then
// the row's onLevelup.
template <class Data, class Item>
void ChooseLevelUp(Item& row, int32_t price, int32_t step) {
  if (!row.sendVal) row.sendVal = std::make_shared<Data>();
  row.sendVal->LevelUp = step;
  if (const auto& v = row.NimblyValue()) row.sendVal->wujiangming = v->nickName;
  row.xiaohaoValuezhi = price;
  if (row.onLevelup) row.onLevelup(&row);
}

// A general row's level-up reaches the list's icon event.
template <class List, class Item>
void RelayLevelUp(List* list, plat::SceneObject* row) {
  auto* item = row ? row->GetComponent<Item>() : nullptr;
  if (!item) return;
  plat::LiveRef<List> self(list);
  item->onLevelup = [self](Item* sender) {
    if (List* l = self.get(); l && sender) l->OnIconClickEvent(sender->sceneObject());
  };
}

// The row among the sender's parents gives its request and price to the list's handler.
template <class Item, class Handler>
void SendIconEvent(plat::SceneObject* sender, const Handler& onIconEvent) {
  auto* row = LocalUtils::Utils::FindInParents<Item>(sender);
  if (row && onIconEvent) onIconEvent(row->sendVal, row->xiaohaoValuezhi);
}

// A ranking row's widgets: sprites 0 the place's medal or background; labels 0 the place, 1 the
// player's name, 2 the stage; objects 0 the row's marker.
void BindRankRow(plat::SceneObject* row, plat::LiveRef<plat::ui::Sprite>& medal, plat::LiveRef<plat::ui::Label>& rank,
                 plat::LiveRef<plat::ui::Label>& playerName, plat::LiveRef<plat::ui::Label>& guanqia,
                 plat::LiveRef<plat::SceneObject>& line);

// The colour of a place: the first three their own, every other place `others`.
std::string PlaceColour(int32_t place, const char* others);

}  // namespace timed_lists
