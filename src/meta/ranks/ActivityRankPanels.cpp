/*
 * Draws the two rank panels: rows of places with medals, rewards and heads, plus the player's own
 * place and amount. Show adjusts the record, stores it in the class's static slot and asks the
 * base to open the panel by type name; LoadValue later binds from that slot. Prepare has to run
 * before the rows bind, since they pass on the isSlider flag it changes. A tap on a row goes
 * through the list's callback to the player details.
 */
#include "meta/ranks/ActivityRankPanels.h"

#include "meta/ranks/RankPlayerDetails.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/SessionCore.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;

namespace {
constexpr int32_t kActivityRankType = 6;
}  // namespace

// ---- rows ----

void secondActivityItemProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  background = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  head = plat::ui::At<plat::ui::Sprite>(o, "sprites", 1);
  rank = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  name = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  // The four reward cells take objects 0 to 3 and the head's frame takes 4, so a fifth cell would
  // collide with it. A missing object leaves its cell reference empty.
  for (size_t i = 0; i < cells.size(); ++i)
    if (plat::SceneObject* c = plat::ui::ObjectAt(o, "objects", i)) cells[i] = c->GetOrAddComponent<NimblyPayGiftItemRewardProp>();
  headObj = plat::ui::ObjectAt(o, "objects", 4);
  if (plat::SceneObject* c = plat::ui::ObjectAt(o, "clicks", 0)) onDetailNimblyClick = c->GetOrAddComponent<OnClickWrapper>();
}

// Anything other than 1 or 2 gets the third medal, so the caller has to rule out places above 3
// first.
std::string secondActivityItemProp::MedalOf(int32_t place) {
  if (place == 1) return "ui_paihangbang_one";
  if (place == 2) return "ui_paihangbang_two";
  return "ui_paihangbang_three";
}

void secondActivityItemProp::NimblyDoBindValue(const SecondSingleActivityPtr& v) {
  if (!v) return;
  NimblyPayGiftItemRewardProp::BindCells(cells, v->rewardItemList, v->isSlider);
  // Place 2 shows a medal and hides the number; place 7 shows "7" and hides the medal. Both are
  // set on every bind, so a row bound to another place keeps nothing of the old one.
  const bool medal = v->rank <= 3;
  SetShown(background.get() ? background->sceneObject() : nullptr, medal);
  SetShown(rank.get() ? rank->sceneObject() : nullptr, !medal);
  if (medal) {
    if (plat::ui::Sprite* s = background.get()) s->SetSpriteName(MedalOf(v->rank));
  } else {
    SetText(rank, std::to_string(v->rank));
  }
  SetText(name, v->nickName);
  // Without a head the frame is hidden and the sprite is left untouched.
  SetShown(headObj.get(), v->head.has_value());
  if (v->head) NimblyAtlasHelper::NimblyBindDropSprite(head.get(), *v->head, true);
}

// ---- the panels ----

void ActivityRankPanel::SetUp() {
  JiaNianHuaUIBase::SetUp();
  plat::SceneObject* o = sceneObject();
  unRank = plat::ui::ObjectAt(o, "objects", 1);
  amount = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  myRank = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  plat::SceneObject* root = plat::ui::ObjectAt(o, "objects", 0);
  // The labels and the marker are already found at this point. Without a list the panel still
  // shows them, and Bind skips the rows.
  if (!root) {
    plat::EngineLog::Error("activity rank panel: the layout has no place list", o);
    return;
  }
  secondActivityList* l = root->GetOrAddComponent<secondActivityList>();
  list = l;
  plat::LiveRef<ActivityRankPanel> self(this);
  l->OnDetailNimblyClick([self](const SecondSingleActivityPtr& v) {
    if (ActivityRankPanel* p = self.get()) p->OnDetailNimblyClick(v);
  });
}

void ActivityRankPanel::Prepare(const std::shared_ptr<SecondActivity>& data) {
  // Changes the caller's record in place. Two places get isSlider false, while with three or more
  // the flags stay as they came. Null entries are skipped.
  if (!data || data->secondsinglelist.size() > 2) return;
  for (const auto& p : data->secondsinglelist)
    if (p) p->isSlider = false;
}

void ActivityRankPanel::Bind(const std::shared_ptr<SecondActivity>& data) {
  if (!data) return;
  // An empty amount leaves the label as it is.
  if (!data->consume.empty()) SetText(amount, data->consume);
  // Place 5 shows "5" without the marker; 0 or less clears the label and shows the marker.
  const bool ranked = data->myRank >= 1;
  SetText(myRank, ranked ? std::to_string(data->myRank) : std::string());
  SetShown(unRank.get(), !ranked);
  if (secondActivityList* l = list.get()) {
    std::vector<SecondSingleActivityPtr> rows = data->secondsinglelist;
    l->UpdateList(rows, 0, false);
    l->Reposition();
  }
}

void ActivityRankPanel::OnDetailNimblyClick(const SecondSingleActivityPtr& val) {
  // A place without player info ignores the tap.
  if (!val || !val->playerBaseInfo) return;
  rank_details::Show(sceneObject(), kActivityRankType, val->playerBaseInfo);
}

// Returned by reference so that Show and the reset can assign to it. All instances of this panel
// share the one slot.
std::shared_ptr<SecondActivity>& xiaofeirankNimblyUIManager::xiaofeirankItems() {
  static std::shared_ptr<SecondActivity> items;
  return items;
}

void xiaofeirankNimblyUIManager::Show(plat::SceneObject* parent, plat::SceneObject* obj, std::function<void()> update,
                                      OnFinished cacheObj, std::shared_ptr<SecondActivity> data) {
  // Prepare comes first because data is null once it has been moved into the slot.
  Prepare(data);
  xiaofeirankItems() = std::move(data);
  JiaNianHuaUIBase::Show(parent, obj, kAsset, kTypeName, std::move(update), std::move(cacheObj),
                         {secondActivityList::kRowAsset});
}

void xiaofeirankNimblyUIManager::LoadValue() {
  JiaNianHuaUIBase::LoadValue();
  BindXiaoFeiRankGift();
}

std::shared_ptr<SecondActivity>& zhanlirankNimblyUIManager::zhanlirankrankItems() {
  static std::shared_ptr<SecondActivity> items;
  return items;
}

void zhanlirankNimblyUIManager::Show(plat::SceneObject* parent, plat::SceneObject* obj, std::function<void()> update,
                                     OnFinished cacheObj, std::shared_ptr<SecondActivity> data) {
  Prepare(data);
  // This slot is separate from the other panel's, so opening one leaves the other's record alone.
  zhanlirankrankItems() = std::move(data);
  JiaNianHuaUIBase::Show(parent, obj, kAsset, kTypeName, std::move(update), std::move(cacheObj),
                         {secondActivityList::kRowAsset});
}

void zhanlirankNimblyUIManager::LoadValue() {
  JiaNianHuaUIBase::LoadValue();
  BindZhanLiRankGift();
}

void RegisterActivityRankPanels() {
  auto& types = plat::TypeRegistry::Instance();
  // The Has test lets this function run more than once without registering a class twice.
  if (!types.Has(xiaofeirankNimblyUIManager::kTypeName))
    types.Register<xiaofeirankNimblyUIManager>(xiaofeirankNimblyUIManager::kTypeName);
  if (!types.Has(zhanlirankNimblyUIManager::kTypeName))
    types.Register<zhanlirankNimblyUIManager>(zhanlirankNimblyUIManager::kTypeName);
}

void ResetActivityRankPanels() {
  // Releases the records the slots would otherwise keep alive. A bind after this gets null and
  // changes nothing.
  xiaofeirankNimblyUIManager::xiaofeirankItems() = nullptr;
  zhanlirankNimblyUIManager::zhanlirankrankItems() = nullptr;
}
