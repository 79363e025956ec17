/*
 * Fills the result screen of a country-war battle from three opening parameters. NimblyInitOther
 * looks up the widgets, then NimblyDoInitShow stores the hurt records and the general ids and
 * hands the reply to NimblyLoadValue through CacheThenBind. The ids are turned into rows by way of
 * the general cache, while the hurt records just wait for a tap on the hurt button. The reply is
 * not kept in a field: it lives in the bind callback, so a later redraw would need it passed in
 * again.
 */
#include "guild/countrywar/CountryWarBattleEndNimblyUIManager.h"

#include <utility>

#include "battle/BattleCamera.h"
#include "battle/windows/NimblyBattleEndLists.h"
#include "core/Format.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/SysDelegate.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetLists.h"
#include "records/CampaignRequests.h"
#include "records/Challenge.h"
#include "records/Generals.h"
#include "guild/countrywar/detail/CountryWarSteps.h"
#include "ui/WidgetSteps.h"

using W = CountryWarBattleEndNimblyUIManager;
using widget_steps::SetShown;
using widget_steps::SetText;

void W::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>("CountryWarBattleEndNimblyUIManager"); }

// The table is built on the first call and shared by later ones. It starts from UIManager's own
// handlers, and a new button method needs its NIMBLY_ON entry here.
const UIHandlers& W::Handlers() const {
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnHurtInfoBtnNimblyClick)
                                      .NIMBLY_ON(W, OnToStrongNimblyClick)
                                      .NIMBLY_ON(W, OnStretchNimblyClick);
  return table;
}

void W::NimblyInitOther() {
  plat::SceneObject* o = sceneObject();
  m_WinPanel = plat::ui::ObjectAt(o, "objects", 0);
  m_LosePanel = plat::ui::ObjectAt(o, "objects", 1);
  // The list component is taken from the object or added to it, so the window asset need not carry
  // it. If the object is missing the reference is not set, which is why NimblyLoadValue tests both
  // lists before use.
  if (plat::SceneObject* l = plat::ui::ObjectAt(o, "objects", 2)) m_WuJiangList = l->GetOrAddComponent<NimblyBattleEndWuJiangList>();
  if (plat::SceneObject* l = plat::ui::ObjectAt(o, "objects", 3)) m_ItemList = l->GetOrAddComponent<NimblyBattleEndItemList>();
  m_LoseForcePanel = plat::ui::ObjectAt(o, "objects", 4);
  m_MyLose = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  m_EnemyLose = plat::ui::At<plat::ui::Label>(o, "labels", 1);
}

void W::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // Both are emptied first because the ids below are appended: a second opening would otherwise
  // add its team to the former one, and an opening without records would keep the old ones.
  m_HurtRecords.clear();
  m_WuJiangIds.clear();
  if (pars && !pars->empty() && (*pars)[0].IsArray()) m_HurtRecords = (*pars)[0].AsArray();
  if (pars && pars->size() > 1 && (*pars)[1].IsArray())
    for (const plat::Value& id : (*pars)[1].AsArray())
      if (id.IsText()) m_WuJiangIds.push_back(id.AsText());
  // Null when fewer than three parameters came, which NimblyLoadValue accepts. The callback holds
  // its own shared pointer, so the reply lives until the binding runs.
  std::shared_ptr<CountryWarBattleEndResp> resp = pars && pars->size() > 2 ? (*pars)[2].As<CountryWarBattleEndResp>() : nullptr;
  countrywar_detail::CacheThenBind(this, NimblygroupName(),
                                   {NimblyBattleEndItemList::kRowAsset, NimblyBattleEndWuJiangList::kRowAsset},
                                   std::move(onFinished), [resp](W& w) { w.NimblyLoadValue(resp); });
}

void W::NimblyLoadValue(const std::shared_ptr<CountryWarBattleEndResp>& resp) {
  // A missing reply reads as a lost battle with nothing lost.
  const CountryWarBattleEndResp none;
  const CountryWarBattleEndResp& r = resp ? *resp : none;
  SetShown(m_WinPanel.get(), r.isWin);
  SetShown(m_LosePanel.get(), !r.isWin);
  // A general the cache lacks has no row
  std::vector<std::shared_ptr<NimblyBattleEndWuJiang>> rows;
  if (NimblyHttpWrapper* h = NimblyHttpWrapper::instance())
    for (const std::string& id : m_WuJiangIds)
      if (std::shared_ptr<WuJiangBase> g = h->NimblyGetWuJiang(id)) {
        auto row = std::make_shared<NimblyBattleEndWuJiang>();
        row->name = g->name;
        row->star = g->star;
        row->oldLevel = g->level;
        row->newLevel = g->level;
        row->breakLevel = g->breakLevel;
        row->isAwake = g->isAwake;
        row->addNum = -1;
        rows.push_back(std::move(row));
      }
  if (NimblyBattleEndWuJiangList* l = m_WuJiangList.get()) l->UpdateList(std::move(rows), 0, false);
  // Holds one entry at most. Without a reward the list is still updated, with no items.
  std::vector<std::shared_ptr<BattleDropItem>> items;
  if (r.reward) {
    auto item = std::make_shared<BattleDropItem>();
    item->name = r.reward->itemName;
    item->count = r.reward->count;
    items.push_back(std::move(item));
  }
  if (NimblyBattleEndItemList* l = m_ItemList.get()) l->UpdateList(std::move(items), 0, false);
  // One side's loss is enough: 0 and 250 shows the panel with both texts, 0 and 0 hides it and
  // leaves the labels as they were.
  const bool lost = r.myLoseForce >= 1 || r.enemyLoseForce >= 1;
  SetShown(m_LoseForcePanel.get(), lost);
  if (lost) {
    SetText(m_MyLose, StringFormatArgs(SysDelegate::Localised("countryWar_strikeResultMyLose"), r.myLoseForce));
    SetText(m_EnemyLose, StringFormatArgs(SysDelegate::Localised("countryWar_strikeResultEnemyLose"), r.enemyLoseForce));
  }
}

void W::NimblyDeActive() {
  if (BattleCamera* cam = BattleCamera::instance()) cam->Close();
  if (auto* bus = MsgCenter::instance()) bus->Broadcast(SysMsgDef::Notify_Battle_Recyle, plat::Value());
}

void W::OnHurtInfoBtnNimblyClick(plat::SceneObject* sender) {
  // The records are wrapped as one parameter, so the hurt window gets a single array at index 0
  // and not one parameter per record.
  NimblyShowWindow(sender, kHurtInfoWindow, plat::ValueArray{plat::Value(m_HurtRecords)}, true, nullptr);
}

void W::OnToStrongNimblyClick(plat::SceneObject* sender) {
  NimblyChangeWindow(sender, kStrengthenWindow, std::nullopt, true, nullptr);
}

void W::OnStretchNimblyClick(plat::SceneObject* sender) { NimblyReturnBack(sender, kStretchBack, nullptr); }
