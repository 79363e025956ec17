/*
 * Sells limited offers through four panels that share one class and differ by a row in a static
 * table. Showing a panel stores its record in a static slot for its kind, and drawing and buying
 * both read that slot, so the record has to be stored before the base shows the window. A click
 * passes the gold test and a confirmation before the request goes out; the reply then updates the
 * stored entry and the rows are redrawn. Callbacks hold the panel through a LiveRef, because it
 * can close while a dialog or a request is pending.
 */
#include "meta/activities/SalePanels.h"

#include "core/SysDelegate.h"
#include "meta/activities/detail/ClaimSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/proto/RecordDefinitions.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Envelope.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/OnClickWrapper.h"
#include "ui/WidgetSteps.h"

// The purchases' reply envelope is made here (no catalogue operation sends them).
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<QiangGouGiftResp>);

using namespace activities_detail;
using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

using K = ActivityPanelKind;

// Must stay in static storage: panels keep a reference to their row in `spec_`, and the registered
// show operations capture rows by reference.
const std::array<SaleSpec, 4>& Specs() {
  static const std::array<SaleSpec, 4> specs = {{
      {K::XianShi, "xianshiNimblyUIManager", "ui_win_xianshi", "GetPlayerLimitTimeGift", false},
      {K::DayXianShi, "dayxianshiNimblyUIManager", "ui_win_dayxianshi", "GetPlayerLimitTimeDailyGift", false},
      {K::DayQiangGou, "dayqianggouNimblyUIManager", "ui_win_dayqianggou", "GetLimitTimeZoneGift", true},
      {K::QiangGou, "qianggouNimblyUIManager", "ui_win_qianggou", "GetLimitTimeZoneAccGift", true},
  }};
  return specs;
}

// The index picks both the spec and the state slot. A kind that is not in the table resolves to 0,
// the XianShi row.
size_t SpecIndex(ActivityPanelKind kind) {
  const auto& specs = Specs();
  for (size_t i = 0; i < specs.size(); ++i)
    if (specs[i].kind == kind) return i;
  return 0;
}

std::string L(const std::string& key) { return SysDelegate::Localised(key); }

}  // namespace

// ---- the row ----

void fourthActivityItemProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  if (plat::SceneObject* c = plat::ui::ObjectAt(o, "clicks", 0)) onBtnNimblyClick = c->GetOrAddComponent<OnClickWrapper>();
  btnGet = plat::ui::ObjectAt(o, "buttons", 0);
  yuanjia = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  xianjia = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  cishu = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  quanfu = plat::ui::At<plat::ui::Label>(o, "labels", 3);
  spGetBtn = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  if (plat::SceneObject* c = plat::ui::ObjectAt(o, "objects", 0)) items = c->GetOrAddComponent<NimblyPayGiftItemRewardProp>();
  bottomleft = plat::ui::ObjectAt(o, "objects", 1);
  buyButtom = plat::ui::ObjectAt(o, "objects", 2);
}

void fourthActivityItemProp::NimblyDoBindValue(const std::shared_ptr<FourthSingleActivity>& v) {
  if (!v) return;
  // Only the first reward is drawn; an empty list binds null to the cell.
  if (NimblyPayGiftItemRewardProp* cell = items.get())
    cell->NimblyBindValue(v->rewardItemList.empty() ? nullptr : v->rewardItemList.front(), true);
  NimblyButtonHelper::NimblySetButtonEnabled(btnGet.get(), v->isBuy, "ui_com_anniu1", "ui_com_anniu2");
  SetText(yuanjia, v->yuanjia);
  SetText(xianjia, v->xianjia);
  SetText(cishu, v->cishu);
  SetText(quanfu, v->quanfu);
  if (v->quanfu.empty()) {
    SetShown(bottomleft.get(), false);
    // In local units, so the move is the same at every layout scale; the test of the position
    // keeps a second drawing from moving it again.
    if (plat::SceneObject* b = buyButtom.get(); b && b->localPosition().x == kBuyBlockX) {
      // The block goes from x 45 to 45 - 55 = -10, so the equality test fails on the next bind and
      // the block stays put.
      plat::Vec3 p = b->localPosition();
      p.x += kBuyBlockShift;
      b->SetLocalPosition(p);
    }
  }
  // A pooled row may have drawn an entry without drags before: the drag follows this one.
  if (NimblyPayGiftItemRewardProp* cell = items.get())
    if (auto* drag = cell->sceneObject()->GetComponent<plat::ui::DragScroll>()) drag->SetEnabled(v->isSlider);
}

// ---- the panels ----

SalePanel::State& SalePanel::StateOf(ActivityPanelKind kind) {
  static std::array<State, 4> states;
  return states[SpecIndex(kind)];
}

// Drops the records. An open panel then draws no rows on its next bind, and its buy clicks return
// early.
void SalePanel::ResetStates() {
  for (const auto& s : Specs()) StateOf(s.kind) = State{};
}

const SaleSpec& SalePanel::SpecOf(ActivityPanelKind kind) { return Specs()[SpecIndex(kind)]; }

void SalePanel::Show(const SaleSpec& spec, plat::SceneObject* parent, plat::SceneObject* obj, std::function<void()> update,
                     OnFinished cacheObj, std::shared_ptr<FourthActivity> data) {
  // This only clears the flag: with six or more entries each keeps the `isSlider` it came with.
  // The shared entries themselves are changed, so it has to happen before the rows bind.
  if (data && data->fourthsinglelist.size() <= 5)
    for (const auto& e : data->fourthsinglelist)
      if (e) e->isSlider = false;
  State& s = StateOf(spec.kind);
  // The id is read before the next line moves `data` away.
  s.activityId = data ? data->activityID : 0;
  s.items = std::move(data);
  JiaNianHuaUIBase::Show(parent, obj, spec.asset, spec.className, std::move(update), std::move(cacheObj),
                         {fourthActivityList::kRowAsset});
}

void SalePanel::SetUp() {
  JiaNianHuaUIBase::SetUp();
  itemList = AttachList<fourthActivityList>(*this, spec_.asset, &SalePanel::OnGetBtnClick);
}

void SalePanel::LoadValue() {
  JiaNianHuaUIBase::LoadValue();
  BindGift();
}

void SalePanel::BindGift() {
  fourthActivityList* list = itemList.get();
  if (!list) return;
  const State& s = StateOf(spec_.kind);
  std::vector<std::shared_ptr<FourthSingleActivity>> rows;
  // Without a record `rows` stays empty, and the list is still updated, which removes rows drawn
  // earlier.
  if (s.items) rows = s.items->fourthsinglelist;
  list->UpdateList(rows, 0, false);
  list->Reposition();
}

void SalePanel::OnGetBtnClick(const std::shared_ptr<FourthSingleActivity>& entry) {
  if (!entry || !StateOf(spec_.kind).items) return;
  NimblyTopWindowContent* bar = NimblyTopWindowContent::instance();
  if (!bar || !bar->CheckGold(entry->yuanbao)) return;
  // The dialog can outlive the panel, hence the LiveRef; the entry is held by its shared pointer
  // and survives a change of record.
  plat::LiveRef<SalePanel> self(this);
  SysDelegate::showAlertView(
      L("tip"), L("buyxiangou_tips"), L("cancel"), nullptr, L("sure"),
      [self, entry] {
        if (SalePanel* p = self.get()) p->Buy(entry);
      },
      false, false, false, nullptr);
}

void SalePanel::Buy(const std::shared_ptr<FourthSingleActivity>& entry) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const State& s = StateOf(spec_.kind);
  // The record is tested again because it may have been reset between the click and the
  // confirmation.
  if (!h || !s.items) return;
  // Read before the request and carried to ShowClaimed, as MergeClaim will have applied the reply
  // by then.
  auto names = h->GetAllWuJiangNames();
  auto req = std::make_shared<rightActivityClickReq>();
  req->activityID = s.items->activityID;
  req->giftID = entry->giftID;
  plat::LiveRef<SalePanel> self(this);
  h->NimblyHttpRequest<rightActivityClickReq, QiangGouGiftResp>(
      spec_.command, req,
      [self, entry, names](std::shared_ptr<QiangGouGiftResp> reply) {
        NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
        if (!reply || !h) return;
        // Merged before the panel is looked up, so a purchase still reaches the session when the
        // window has closed.
        MergeClaim(*h, *reply);
        SalePanel* p = self.get();
        if (!p) return AfterClaim();
        const State& s = StateOf(p->spec_.kind);
        // Looked up again by gift id, since a later Show may have stored another record while the
        // request was out. If the id is not found, no entry is changed.
        if (auto e = s.items ? s.items->FindFourthSingleActivity(entry->giftID) : nullptr; e && reply->gift) {
          e->isBuy = reply->gift->status;
          e->cishu = reply->gift->cishuWord;
          if (p->spec_.takesQuanfu) e->quanfu = reply->gift->quanfuWord;
        }
        if (fourthActivityList* list = p->itemList.get(); list && list->NimblyData())
          for (const auto& v : *list->NimblyData()) list->NimblyUpdateValue(v);
        AfterClaim();
        if (p->onUpdate) p->onUpdate();
        // The rewards shown are those of the entry that was clicked, not a list from the reply.
        ShowClaimed(*p, reply->success, entry->rewardItemList, names);
      },
      nullptr);
}

void RegisterSalePanels() {
  auto& types = plat::TypeRegistry::Instance();
  // The pointer argument only lets T be deduced and is never dereferenced. The Has test makes a
  // repeated call skip names already registered.
  auto add = [&types]<class T>(const char* name, T*) {
    if (!types.Has(name)) types.Register<T>(name);
  };
  // These names must match `className` in the table, which is what Show passes to the base.
  add("xianshiNimblyUIManager", static_cast<xianshiNimblyUIManager*>(nullptr));
  add("dayxianshiNimblyUIManager", static_cast<dayxianshiNimblyUIManager*>(nullptr));
  add("dayqianggouNimblyUIManager", static_cast<dayqianggouNimblyUIManager*>(nullptr));
  add("qianggouNimblyUIManager", static_cast<qianggouNimblyUIManager*>(nullptr));
  for (const SaleSpec& spec : Specs())
    ActivityPanels::Register(spec.kind, [&spec](const ActivityPanels::ShowArgs& a) {
      SalePanel::Show(spec, a.parent, a.obj, a.update, a.cacheObj, a.fourth);
    });
}
