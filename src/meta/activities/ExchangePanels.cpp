/*
 * Runs both exchange panels through one ExchangePanel class, with their differences held in a spec
 * table. Show stores the activity record in a per-kind State, which BindGift, the row button and
 * the claim reply then read. Binding a row binds its cost cells, and each cell compares what the
 * player owns with the need, so the row can decide on its button. A claim updates the caches and
 * the hub's horse and forage lists first and redraws after, because the cells read their counts
 * from there.
 */
#include "meta/activities/ExchangePanels.h"

#include <algorithm>

#include "meta/activities/detail/ClaimSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/proto/RecordDefinitions.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/WidgetLists.h"
#include "records/ArenaRequests.h"
#include "records/Envelope.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyRewardItemProp.h"
#include "ui/NimblyStarHelper.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/OnClickWrapper.h"
#include "ui/WiseSkillNimblyUIManager.h"
#include "ui/WidgetSteps.h"

// The claims' reply envelope is made here (no catalogue operation sends them).
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<DuiHuanGiftResp>);

using namespace activities_detail;
using widget_steps::SetShown;
using widget_steps::SetText;
using Hub = jianianhuaNimblyUIManager;

namespace {

using K = ActivityPanelKind;

// The order must match SpecIndex, which picks an element by position. Panels and the registered
// show callbacks keep references to these elements, so the array has to live as long as the
// program.
const std::array<ExchangeSpec, 2>& Specs() {
  static const std::array<ExchangeSpec, 2> specs = {{
      {K::DuiHuan, "duihuanNimblyUIManager", "ui_win_duihuan", "GetDuiHuanGift", true},
      {K::LeiJiDuiHuan, "leijiduihuanNimblyUIManager", "ui_win_leijiduihuan", "GetAccDuiHuanGift", false},
  }};
  return specs;
}

// Indexes both Specs and the states; a kind other than LeiJiDuiHuan gets slot 0, the DuiHuan one.
size_t SpecIndex(ActivityPanelKind kind) { return kind == K::LeiJiDuiHuan ? 1 : 0; }

void SetDrag(plat::SceneObject* cell, bool on) {
  if (auto* drag = cell ? cell->GetComponent<plat::ui::DragScroll>() : nullptr) drag->SetEnabled(on);
}

}  // namespace

// ---- the cost cell ----

void DuiHuanItemRewardProp::InitItem() { TakeWidgets(); }

void DuiHuanItemRewardProp::TakeWidgets() {
  if (logo) return;
  plat::SceneObject* o = sceneObject();
  labelCount = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  logo = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  spItemFrame = plat::ui::At<plat::ui::Sprite>(o, "sprites", 1);
  soul = plat::ui::ObjectAt(o, "objects", 0);
  starRoot = plat::ui::ObjectAt(o, "objects", 1);
}

// The name's prefix picks the source. A missing hub record, player or bag entry counts as 0, so
// the cost then shows as not covered.
int64_t DuiHuanItemRewardProp::OwnedCount(const std::string& name) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const auto& data = Hub::state().totaldataresp;
  const RightData* right = data && data->rightdata ? data->rightdata.get() : nullptr;
  if (name.starts_with("horse_")) {
    auto horse = right ? right->FindHorse(name) : nullptr;
    return horse ? horse->count : 0;
  }
  if (name.starts_with("forage")) {
    auto food = right ? right->FindFood(name) : nullptr;
    return food ? food->count : 0;
  }
  if (!h) return 0;
  if (name == "money_gold") return h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->gold : 0;
  if (name == "money_silver") return h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->silver : 0;
  int64_t owned = 0;
  // The bag list answers at once from the caches.
  h->NimblylistPackageItems(
      [&owned, &name](std::shared_ptr<NimblyPackagePlayerItems> bag) {
        if (!bag) return;
        for (const auto& item : bag->items)
          if (item && item->itemId == name) {
            owned = item->count;
            return;
          }
      },
      nullptr);
  return owned;
}

void DuiHuanItemRewardProp::BindValue(const NimblyRewardItem& item, int32_t logoSize) {
  TakeWidgets();
  const std::string& n = item.itemName;
  if (n.empty() || item.count < 1) {
    isNull = true;
    sceneObject()->SetActive(false);
    return;
  }
  const bool normal = logoSize == kNormalLogo;
  isNull = false;
  sceneObject()->SetActive(true);
  NimblyAtlasHelper::NimblyBindDropSprite(logo.get(), n, normal);
  itemName = n;
  NimblyStarHelper::NimblyBindItemFrame(spItemFrame.get(), NimblyDropHelper::NimblyDropColor(n), normal);
  const bool counted = n.starts_with("horse_") || n.starts_with("forage") || n == "money_gold" || n == "money_silver";
  if (counted) SetShown(soul.get(), false);
  // Written before the branches below, since a wujiang_ item blanks the label again; the isGet set
  // by this call still stands.
  BlackHorse(OwnedCount(n), item);
  if (counted) return;
  NimblyStarHelper::NimblyClearStar(starRoot.get());
  if (n.starts_with("soul_")) {
    SetShown(soul.get(), true);
  } else if (n.starts_with("wujiang_")) {
    SetShown(soul.get(), false);
    NimblyShowGeneralStars(starRoot.get(), n, spItemFrame ? spItemFrame->depth + 1 : 1);
    SetText(labelCount, std::string());
  } else {
    SetShown(soul.get(), n.starts_with("chip_"));
  }
  if (n.starts_with("soul_") || n.starts_with("wujiang_")) NimblyStarHelper::NimblyBindHeadFrame(spItemFrame.get(), 8, normal);
  WiseSkillNimblyUIManager::LoadWiseskillChip(soul.get(), n, spItemFrame.get(), normal);
  // Other sizes keep the frame 7 larger than the icon: a logoSize of 60 gives a 60 by 60 icon in a
  // 67 by 67 frame.
  if (!normal) {
    if (plat::ui::Sprite* s = logo.get()) s->SetDimensions(logoSize, logoSize);
    if (plat::ui::Sprite* s = spItemFrame.get()) s->SetDimensions(logoSize + 7, logoSize + 7);
  }
}

// With 12 owned and 5 needed the label reads 5/5 and isGet is true; with 3 owned it reads 3/5 and
// isGet is false. The comparison uses the uncapped count.
void DuiHuanItemRewardProp::BlackHorse(int64_t owned, const NimblyRewardItem& item) {
  SetText(labelCount, std::to_string(std::min<int64_t>(owned, item.count)) + "/" + std::to_string(item.count));
  isGet = owned >= item.count;
}

// ---- the row ----

void thirdActivityItemProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  if (plat::SceneObject* c = plat::ui::ObjectAt(o, "clicks", 0)) onBtnNimblyClick = c->GetOrAddComponent<OnClickWrapper>();
  btnGet = plat::ui::ObjectAt(o, "buttons", 0);
  word = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  name = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  for (size_t i = 0; i < items.size(); ++i)
    if (plat::SceneObject* c = plat::ui::ObjectAt(o, "objects", i)) items[i] = c->GetOrAddComponent<DuiHuanItemRewardProp>();
  if (plat::SceneObject* c = plat::ui::ObjectAt(o, "objects", 4)) last = c->GetOrAddComponent<NimblyPayGiftItemRewardProp>();
}

// The last reward element is what the player gets and those before it are costs. With three
// elements, cells 0 and 1 show costs, cells 2 and 3 are hidden, and element 2 goes to the reward
// cell. The required count covers the costs bound and the covered count those the player can pay;
// together they decide the button.
void thirdActivityItemProp::NimblyDoBindValue(const std::shared_ptr<ThirdSingleActivity>& v) {
  if (!v) return;
  const auto& rewards = v->rewardItemList;
  const size_t k = rewards.size();
  size_t required = 0, active = 0, covered = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    DuiHuanItemRewardProp* cell = items[i].get();
    if (!cell) continue;
    // k is unsigned, so k - 1 on an empty list would wrap to a huge number; testing k > 0 first
    // keeps rewards[i] in range.
    if (k > 0 && i < k - 1 && rewards[i]) {
      cell->sceneObject()->SetActive(true);
      cell->BindValue(*rewards[i], DuiHuanItemRewardProp::kNormalLogo);
      ++required;
    } else {
      cell->sceneObject()->SetActive(false);
      // A reused row may still hold true from its previous entry, which would count as covered
      // below.
      cell->isGet = false;
    }
    if (cell->sceneObject()->activeSelf()) ++active;
    if (cell->isGet) ++covered;
  }
  if (NimblyPayGiftItemRewardProp* r = last.get()) {
    // Places the reward right after the visible costs at 100 units a cell: x is -200 with none, 0
    // with two and 200 with four.
    r->sceneObject()->SetLocalPosition(plat::Vec3{100.0f * static_cast<float>(active) - 200.0f, 0, 0});
    r->NimblyBindValue(k > 0 ? rewards[k - 1] : nullptr, true);
  }
  SetText(word, v->itemWord);
  // An entry without any reward element offers nothing to exchange.
  NimblyButtonHelper::NimblySetButtonEnabledOrange(btnGet.get(), k > 0 && v->isCan && covered >= required);
  for (const auto& cell : items) SetDrag(cell ? cell->sceneObject() : nullptr, v->isSlider);
  SetDrag(last ? last->sceneObject() : nullptr, v->isSlider);
}

// ---- the panels ----

ExchangePanel::State& ExchangePanel::StateOf(ActivityPanelKind kind) {
  static std::array<State, 2> states;
  return states[SpecIndex(kind)];
}

// After this, BindGift draws an empty list and OnGetBtnClick returns early until Show stores a
// record again.
void ExchangePanel::ResetStates() {
  for (const auto& s : Specs()) StateOf(s.kind) = State{};
}

const ExchangeSpec& ExchangePanel::SpecOf(ActivityPanelKind kind) { return Specs()[SpecIndex(kind)]; }

void ExchangePanel::Show(const ExchangeSpec& spec, plat::SceneObject* parent, plat::SceneObject* obj,
                         std::function<void()> update, OnFinished cacheObj, std::shared_ptr<ThirdActivity> data) {
  if (data && data->thirdsinglelist.size() <= 2)
    for (const auto& e : data->thirdsinglelist)
      if (e) e->isSlider = false;
  // The state is filled before the base Show, so that LoadValue finds the new record when it calls
  // BindGift. The activity id is read before data is moved from.
  State& s = StateOf(spec.kind);
  s.activityId = data ? data->activityID : 0;
  s.items = std::move(data);
  JiaNianHuaUIBase::Show(parent, obj, spec.asset, spec.className, std::move(update), std::move(cacheObj),
                         {thirdActivityList::kRowAsset});
}

void ExchangePanel::SetUp() {
  JiaNianHuaUIBase::SetUp();
  itemList = AttachList<thirdActivityList>(*this, spec_.asset, &ExchangePanel::OnGetBtnClick);
}

void ExchangePanel::LoadValue() {
  JiaNianHuaUIBase::LoadValue();
  BindGift();
}

void ExchangePanel::BindGift() {
  thirdActivityList* list = itemList.get();
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const State& s = StateOf(spec_.kind);
  if (!list || !h) return;
  std::vector<std::shared_ptr<ThirdSingleActivity>> rows;
  if (s.items) rows = spec_.sorted ? h->NimblyGetJiaNianHuaGiftItems(s.items->thirdsinglelist) : s.items->thirdsinglelist;
  list->UpdateList(rows, 0, false);
  list->Reposition();
}

// Rebinds every row where it stands. One claim spends items that other rows may also need, so
// their counts and buttons can change too.
void ExchangePanel::RedrawRows() {
  thirdActivityList* list = itemList.get();
  if (!list || !list->NimblyData()) return;
  for (const auto& v : *list->NimblyData()) list->NimblyUpdateValue(v);
}

void ExchangePanel::OnGetBtnClick(const std::shared_ptr<ThirdSingleActivity>& entry) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const State& s = StateOf(spec_.kind);
  if (!entry || !h || !s.items) return;
  // Fetched before the request goes out, because the reply has already been merged by the time
  // ShowClaimed receives these names.
  auto names = h->GetAllWuJiangNames();
  auto req = std::make_shared<rightActivityClickReq>();
  req->activityID = s.items->activityID;
  req->giftID = entry->giftID;
  // The panel may be gone when the reply arrives, so the callback checks this reference instead of
  // capturing the raw pointer; entry is kept alive by its shared pointer.
  plat::LiveRef<ExchangePanel> self(this);
  h->NimblyHttpRequest<rightActivityClickReq, DuiHuanGiftResp>(
      spec_.command, req,
      [self, entry, names](std::shared_ptr<DuiHuanGiftResp> reply) {
        NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
        if (!reply || !h) return;
        // The merge and the hub's counts come before the panel check, so a claim is recorded even
        // when its panel is gone. They also precede the redraw, which reads its owned counts from
        // them.
        MergeClaim(*h, *reply);
        if (const auto& data = Hub::state().totaldataresp; data && data->rightdata) {
          data->rightdata->horses = reply->horses;
          data->rightdata->horsesFood = reply->horsesFood;
        }
        ExchangePanel* p = self.get();
        if (!p) return;
        // Show may have stored another record since the request, so the entry is looked up again
        // by giftID; if it is absent, no state is taken over.
        const State& s = StateOf(p->spec_.kind);
        if (auto e = s.items ? s.items->FindThirdSingleActivity(entry->giftID) : nullptr; e && reply->gift) {
          e->isCan = reply->gift->status;
          e->itemWord = reply->gift->itemWord;
        }
        NimblyTopWindowContent* bar = NimblyTopWindowContent::instance();
        if (p->spec_.sorted) {
          if (bar) bar->UpdateValueWithOutOther();
          p->BindGift();
        } else {
          p->RedrawRows();
          if (bar) bar->UpdateValueWithOutOther();
        }
        if (p->onUpdate) p->onUpdate();
        std::vector<std::shared_ptr<NimblyRewardItem>> reward;
        if (!entry->rewardItemList.empty()) reward.push_back(entry->rewardItemList.back());
        ShowClaimed(*p, reply->success, reward, names);
        if (p->spec_.sorted)
          if (thirdActivityList* list = p->itemList.get()) {
            list->NimblyUpdateValue(entry);
            p->RedrawRows();
          }
        Hub::updateplayerdata();
      },
      nullptr);
}

void RegisterExchangePanels() {
  auto& types = plat::TypeRegistry::Instance();
  // The Has test makes a repeated call skip the class registration. The names must equal className
  // in Specs, which Show passes to the base.
  if (!types.Has("duihuanNimblyUIManager")) types.Register<duihuanNimblyUIManager>("duihuanNimblyUIManager");
  if (!types.Has("leijiduihuanNimblyUIManager")) types.Register<leijiduihuanNimblyUIManager>("leijiduihuanNimblyUIManager");
  // The lambda keeps a reference to spec, which stays valid because Specs is static; looping over
  // copies would leave it dangling.
  for (const ExchangeSpec& spec : Specs())
    ActivityPanels::Register(spec.kind, [&spec](const ActivityPanels::ShowArgs& a) {
      ExchangePanel::Show(spec, a.parent, a.obj, a.update, a.cacheObj, a.third);
    });
}
