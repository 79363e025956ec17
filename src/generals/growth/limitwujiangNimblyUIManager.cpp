/*
 * Runs the window of a limited-time featured general: his picture and model, single and ten draws,
 * reward boxes, and the ranking by points. Opening caches the rank row asset, asks the session for
 * the state, keeps the reply in myResp and draws the window from it; later redraws read that same
 * record. Two tasks run while the window is up, one leaving when the activity ends, the other
 * showing the wait for a free draw. Draws and box claims note the owned generals before the
 * request goes out, because the result views need that earlier list to tell new generals from
 * known ones.
 */
#include "generals/growth/limitwujiangNimblyUIManager.h"

#include <algorithm>
#include <set>
#include <utility>

#include "battle/BattleCamera.h"
#include "core/AudioManager.h"
#include "core/FXManager.h"
#include "core/Format.h"
#include "core/LightmapWrapper.h"
#include "core/NimblyMainSceneLoader.h"
#include "core/SocialMetaDelegate.h"
#include "generals/DetailSteps.h"
#include "generals/NimblyDestinyHelper.h"
#include "generals/growth/FeaturedGeneralStage.h"
#include "generals/growth/ShowWujiangNimblyUIManager.h"
#include "generals/growth/summonNimblyUIManager.h"
#include "hub/mainNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/SkeletonAnimation.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Bag.h"
#include "records/RouletteRequests.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/BoxProgress.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyRewardItemProp.h"
#include "ui/NimblyRuleView.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/NimblyUI3DHelper.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"

namespace {

using W = limitwujiangNimblyUIManager;
using generals_detail::L;
using generals_detail::SetScale;
using widget_steps::SetShown;
using widget_steps::SetText;

constexpr const char* kActor = "actor";
constexpr const char* kRankReward = "ui_win_rankreward";
constexpr const char* kShowSkill = "ui_win_showskill";

NimblyHttpWrapper* Session() { return NimblyHttpWrapper::instance(); }

// The clock is read after Exists() holds; without an engine the frame counts as 0 seconds.
float FrameSeconds() { return plat::Engine::Exists() ? plat::Engine::Current().clock().deltaTime() : 0.0f; }

// A missing row or column gives an empty string, so a label filled from it goes blank instead of
// keeping the previous general's text.
std::string ActorCell(const std::string& general, const char* column) {
  return ResTableFullNameWrapper::GetItem(kActor, general, column).value_or(std::string());
}

void SetSprite(const plat::LiveRef<plat::ui::Sprite>& s, const std::string& name) {
  if (plat::ui::Sprite* x = s.get()) x->SetSpriteName(name);
}

// Tells generals from other rewards by the item name's prefix, underscore included: "wujiang_x"
// passes, "wujiang" alone does not.
bool IsGeneral(const std::string& name) { return name.starts_with("wujiang_"); }

}  // namespace

// ---- the rank rows ----

void NimblyPointRankItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  // Widgets are taken by position, so the order in the row's asset must match these indexes: medal
  // then background, and rank, name, points.
  onDetailNimblyClick = widget_steps::ClickAt(o, 0);
  medal = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  background = plat::ui::At<plat::ui::Sprite>(o, "sprites", 1);
  rankLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  nameLabel = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  pointsLabel = plat::ui::At<plat::ui::Label>(o, "labels", 2);
}

// Rows may be bound again to other players, so each widget is set in both cases, shown or hidden,
// filled or emptied. A null row leaves the widgets as they were.
void NimblyPointRankItem::NimblyDoBindValue(const NimblyRankPlayerInfoPtr& row) {
  if (!row) return;
  // Even ranks get the background, which stripes the list: ranks 2 and 4 have it, 1 and 3 do not.
  if (plat::ui::Sprite* b = background.get()) b->sceneObject()->SetActive(row->rank % 2 == 0);
  // The top three show a medal in place of a number. Rank 2 gives an empty rank label and the
  // sprite "ui_paihangbang_xiao2"; rank 4 hides the medal and prints "4".
  const bool medalled = row->rank <= 3;
  SetText(rankLabel, medalled ? std::string() : std::to_string(row->rank));
  if (plat::ui::Sprite* m = medal.get()) {
    m->sceneObject()->SetActive(medalled);
    if (medalled) m->SetSpriteName("ui_paihangbang_xiao" + std::to_string(row->rank));
  }
  // The name is text chosen by a player, so it goes through EscapeMarkup before the label can read
  // it as markup.
  SetText(nameLabel, row->playerBaseInfo ? EscapeMarkup(row->playerBaseInfo->playerName) : std::string());
  SetText(pointsLabel, std::to_string(row->val));
}

void NimblyPointRankList::BindRanking(const std::shared_ptr<NimblySingleRankResp>& ranking) {
  // Null entries are dropped here, and a null ranking still passes on an empty list, so rows from
  // an earlier ranking do not stay listed.
  std::vector<NimblyRankPlayerInfoPtr> rows;
  if (ranking)
    for (const auto& r : ranking->players)
      if (r) rows.push_back(r);
  UpdateList(std::move(rows), 0, false);
  Reposition();
}

// ---- the window ----

limitwujiangNimblyUIManager::limitwujiangNimblyUIManager() : myResp(std::make_shared<NimblyLimitWuJiangResp>()) {}

void limitwujiangNimblyUIManager::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>(kClassName); }

const UIHandlers& limitwujiangNimblyUIManager::Handlers() const {
  // Built once, on the first call, by extending the base window's table; every window of this type
  // then shares it. A new click method needs its own entry here to join the handlers.
  static const UIHandlers table = UIHandlers::Of<W>(BaseNimblyUIManager::Handlers())
                                      .NIMBLY_ON(W, OnLimitWuJiangBtnNimblyClick)
                                      .NIMBLY_ON(W, OnLimitWuJiangTenBtnNimblyClick)
                                      .NIMBLY_ON(W, OnRewardNimblyClick)
                                      .NIMBLY_ON(W, OnRuleNimblyClick)
                                      .NIMBLY_ON(W, OnShowSkillBtnNimblyClick)
                                      .NIMBLY_ON(W, OnContinueNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

// ---- window steps ----

void limitwujiangNimblyUIManager::NimblyInitOther() {
  resetTopWindow = true;
  const auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  // Objects are read by fixed position: boxes from 0, rank list at 6, the free and price objects
  // at 7 to 9, stars from 10, result panel at 15, ten-draw cells from 16, then 26 to 28. The
  // ranges stay apart while kBoxes is at most 6, kStars at most 5 and kTenCells at most 10.
  auto obj = [lists](size_t i) { return plat::LiveRef<plat::SceneObject>(lists->ObjectAt("objects", i)); };
  // The vectors are emptied before being filled, so running this step again does not double the
  // cells.
  boxCells.clear();
  for (size_t i = 0; i < kBoxes; ++i) boxCells.push_back(obj(i));
  if (plat::SceneObject* o = obj(6).get()) rankList = o->GetOrAddComponent<NimblyPointRankList>();
  freeObj = obj(7);
  nextFreeObj = obj(8);
  moneyObj = obj(9);
  stars.clear();
  for (size_t i = 0; i < kStars; ++i) stars.push_back(obj(10 + i));
  resultPanel = obj(15);
  tenCells.clear();
  for (size_t i = 0; i < kTenCells; ++i) tenCells.push_back(obj(16 + i));
  oneCell = obj(26);
  continueObj = obj(27);
  stretchObj = obj(28);
  // The array order is the order of the labels in the asset: index 0 is the name, index 3 the end
  // time. Moving an entry here without moving the widget puts texts in the wrong places.
  plat::LiveRef<plat::ui::Label>* labels[] = {&nameLabel,     &pointsLabel, &startLabel, &endLabel,
                                              &freeTimeLabel, &moneyLabel,  &tenMoneyLabel, &rankLabel,
                                              &goldLabel,     &orientationLabel, &qualityLabel};
  for (size_t i = 0; i < std::size(labels); ++i) *labels[i] = lists->At<plat::ui::Label>("labels", i);
  plat::LiveRef<plat::ui::Sprite>* sprites[] = {&countrySprite, &progressSprite, &tenIcon, &qualityIcon};
  for (size_t i = 0; i < std::size(sprites); ++i) *sprites[i] = lists->At<plat::ui::Sprite>("sprites", i);
  bars.clear();
  for (size_t i = 0; i < kBars; ++i) bars.emplace_back(lists->At<plat::ui::Slider>("sliders", i));
  backPanel = lists->At<plat::ui::Panel>("panels", 0);
  // The flare is found by its path under the window, not through the widget lists. If it is absent
  // the reference stays empty and ShowResult goes on without it.
  if (plat::SceneObject* s = sceneObject()->Find(kFlarePath)) flare = s->GetComponent<plat::ui::SkeletonAnimation>();
}

void limitwujiangNimblyUIManager::NimblyDoActive() {
  if (BattleCamera* cam = BattleCamera::instance()) cam->Close();
}

// Undoes what enabling and showing set up: the camera, effects, models, both tasks and the top
// bar's callback.
void limitwujiangNimblyUIManager::NimblyDeActive() {
  if (plat::SceneObject* cam = cfwCam.get()) plat::Destroy(cam);
  // Cleared so that the next NimblyDoEnable sees no camera and creates a new one.
  cfwCam = nullptr;
  if (FXManager* fx = FXManager::instance()) fx->HaltAll();
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->RecycleAll();
  LightmapWrapper::Clear();
  StopRoutine(kRefreshTask);
  StopRoutine(kFreeTimeTask);
  if (ObjectCache* cache = ObjectCache::instance()) cache->ClearGroup(NimblygroupName(), false);
  if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->BindUpdateOther(nullptr);
}

void limitwujiangNimblyUIManager::NimblyDoEnable() {
  BaseNimblyUIManager::NimblyDoEnable();
  // A camera that still exists is kept, so enabling twice does not leave two of them.
  if (!cfwCam) cfwCam = growth::FeaturedGeneralStage::CreateCamera(growth::FeaturedMember::LimitWuJiang);
  if (AudioManager* a = AudioManager::instance()) a->PlayBg("music_main", true, 2.0f, 1.0f);
  plat::LiveRef<W> self(this);
  // The top bar's updates redraw this window too, which keeps its gold and token figures in step.
  // The callback holds a LiveRef and does nothing once the window is gone; NimblyDeActive unbinds
  // it.
  if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance())
    bar->BindUpdateOther([self] {
      if (W* w = self.get()) w->NimblyLoadValue();
    });
}

void limitwujiangNimblyUIManager::NimblyDoShowUI() {
  BaseNimblyUIManager::NimblyDoShowUI();
  if (plat::ui::Panel* p = backPanel.get()) p->sceneObject()->SetLayer(8);
  if (NimblyPointRankList* list = rankList.get()) list->Reposition();
  // Each task is stopped before it is started, so showing the window again leaves one copy of it
  // running.
  StopRoutine(kRefreshTask);
  StartRoutine(kRefreshTask, Refresh());
  StopRoutine(kFreeTimeTask);
  StartRoutine(kFreeTimeTask, ShowFreeTime());
}

void limitwujiangNimblyUIManager::NimblyDoShow3D() {
  if (NimblyMainSceneLoader* m = NimblyMainSceneLoader::instance()) m->ShowScene(true);
  LoadModel();
}

// Hiding keeps the camera but switches it off, and gives the models back. That is why
// NimblydoUnhide has to load the model again besides switching the camera on.
void limitwujiangNimblyUIManager::NimblydoHide() {
  BaseNimblyUIManager::NimblydoHide();
  if (plat::SceneObject* cam = cfwCam.get()) cam->SetActive(false);
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->RecycleAll();
}

void limitwujiangNimblyUIManager::NimblydoUnhide() {
  BaseNimblyUIManager::NimblydoUnhide();
  if (plat::SceneObject* cam = cfwCam.get()) cam->SetActive(true);
  LoadModel();
}

void limitwujiangNimblyUIManager::LoadModel() {
  // Before the first reply myResp is a fresh record, so an empty general name means there is no
  // model to load yet.
  if (!myResp || myResp->limitWuJiang.empty()) return;
  plat::LiveRef<W> self(this);
  growth::FeaturedGeneralStage::NimblyLoad3DWuJiang(this, growth::FeaturedMember::LimitWuJiang, myResp->limitWuJiang,
                                                    [self](plat::SceneObject* model) {
                                                      if (W* w = self.get()) w->obj = model;
                                                    });
}

void limitwujiangNimblyUIManager::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  // The callback is held through a shared pointer because it passes through two nested lambdas;
  // both then refer to the same one.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<W> self(this);
  // The steps after caching: hide the result panel left from an earlier draw, then fetch and draw
  // the state. The caller's callback comes last, once the window has its values.
  auto cached = [self, done] {
    W* w = self.get();
    if (!w) return;
    SetShown(w->resultPanel.get(), false);
    w->InitValue([done] {
      if (*done) (*done)();
    });
  };
  // The rank row asset is cached first because drawing the state fills the rank list. Without a
  // cache the next step runs at once.
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, cached, {NimblyPointRankList::kRowAsset});
  else
    cached();
}

void limitwujiangNimblyUIManager::InitValue(std::function<void()> onFinished) {
  NimblyHttpWrapper* h = Session();
  if (!h) return;
  plat::LiveRef<W> self(this);
  // A null reply changes nothing: the earlier myResp stays and onFinished is not called. Otherwise
  // myResp is replaced before NimblyLoadValue, which reads it.
  h->NimblyInitLimitWuJiang(
      [self, onFinished = std::move(onFinished)](const std::shared_ptr<NimblyLimitWuJiangResp>& resp) {
        W* w = self.get();
        if (!w || !resp) return;
        w->myResp = resp;
        w->NimblyLoadValue();
        if (onFinished) onFinished();
      },
      nullptr);
}

// ---- drawing the state ----

int32_t limitwujiangNimblyUIManager::limitWujiangLing() const {
  // The count of the item limitWujiangMat in the player's package; no session or no such item
  // counts as 0.
  NimblyHttpWrapper* h = Session();
  const auto item = h ? h->NimblyGetPackageItem(limitWujiangMat) : nullptr;
  return item ? item->count : 0;
}

// Free by the reply's flag or by a wait below 1, so a wait of 0 is free even with the flag unset.
// Without a record it is not free.
bool limitwujiangNimblyUIManager::IsFree() const { return myResp && (myResp->isFree || myResp->nextFreeTime < 1); }

// Redraws everything from myResp, the package and the player's gold. It sends no request, so it
// can be called after any change to those.
void limitwujiangNimblyUIManager::NimblyLoadValue() {
  if (!myResp) return;
  const NimblyLimitWuJiangResp& s = *myResp;
  const std::string& general = s.limitWuJiang;
  if (NimblyPointRankList* list = rankList.get()) list->BindRanking(s.singleRankResp);
  // The box cells that have a box; the others hidden.
  plat::LiveRef<W> self(this);
  for (size_t i = 0; i < boxCells.size(); ++i) {
    plat::SceneObject* cell = boxCells[i].get();
    if (!cell) continue;
    const bool has = i < s.rewards.size() && s.rewards[i];
    cell->SetActive(has);
    // The click closure checks that the window still exists, then hands the box on to
    // OnLimitWuJiangRewardNimblyClick, which decides whether it can be claimed.
    if (has)
      SocialMetaDelegate::bindBoxReward(cell, static_cast<int32_t>(i), s.rewards[i], [self](const BoxPtr& box) {
        if (W* w = self.get()) w->OnLimitWuJiangRewardNimblyClick(box);
      });
  }
  const int32_t starCount = ResTableFullNameWrapper::GetIntItem(kActor, general, "initialstar");
  // An initialstar of 3 shows the stars at 0, 1 and 2 and hides the rest; a missing value would be
  // no reason to touch indexes past the list.
  for (size_t i = 0; i < stars.size(); ++i) SetShown(stars[i].get(), static_cast<int32_t>(i) < starCount);
  SetSprite(qualityIcon, ActorCell(general, "qualityIcon"));
  SetText(qualityLabel, ActorCell(general, "quality"));
  const auto& abilities = summonNimblyUIManager::AbilitiesOf(general);
  // Stops at the shorter of the two lists, so a general with fewer abilities leaves the remaining
  // bars unchanged.
  for (size_t i = 0; i < bars.size() && i < abilities.size(); ++i)
    if (plat::ui::Slider* b = bars[i].get()) b->SetValue(abilities[i]);
  static const char* const kCountries[] = {"ui_com_wei1", "ui_com_shu1", "ui_com_wu1", "ui_com_qun1"};
  const std::string country = ActorCell(general, "country");
  // The country column is a one-character index: "2" picks "ui_com_wu1". The check guards the
  // array, and other text leaves the sprite as it is.
  if (country.size() == 1 && country[0] >= '0' && country[0] <= '3') SetSprite(countrySprite, kCountries[country[0] - '0']);
  const int32_t tokens = limitWujiangLing();
  // The icon and the ten-draw label switch together. With 3 tokens the token icon stands beside
  // "3", the number held; with 0 the other icon stands beside tenMoney, the price in gold.
  SetSprite(tenIcon, tokens > 0 ? "ui_com_jiasu02" : "ui_com_yuanbao");
  SetText(nameLabel, general.empty() ? std::string() : NimblyDropHelper::NimblyDropTitle(general));
  SetText(orientationLabel, ActorCell(general, "orientation"));
  SetText(pointsLabel, std::to_string(s.limitWuJiangCount));
  SetText(startLabel, s.startTimeString);
  SetText(endLabel, s.endTimeString);
  SetText(moneyLabel, std::to_string(s.money));
  SetText(tenMoneyLabel, std::to_string(tokens >= 1 ? tokens : s.tenMoney));
  NimblyHttpWrapper* h = Session();
  SetText(goldLabel, std::to_string(h && h->playerInfo ? h->playerInfo->gold : 0));
  // A rank below 1 means the player is not ranked, and a text takes the number's place.
  SetText(rankLabel, s.myRank >= 1 ? std::to_string(s.myRank) : L("limitwujiang_unrank"));
  NimblyBindFreeTime();
  NimblyBindProgress();
}

// The free mark excludes both the wait and the price, so the three objects are set from a single
// IsFree result.
void limitwujiangNimblyUIManager::NimblyBindFreeTime() {
  const bool free = IsFree();
  SetShown(freeObj.get(), free);
  SetShown(nextFreeObj.get(), !free);
  SetShown(moneyObj.get(), !free);
}

std::optional<float> limitwujiangNimblyUIManager::ProgressFill(const std::vector<BoxPtr>& boxes, int32_t count) {
  return BoxProgressFill(progressVals, boxes, count);
}

void limitwujiangNimblyUIManager::NimblyBindProgress() {
  if (!myResp) return;
  const auto fill = ProgressFill(myResp->rewards, myResp->limitWuJiangCount);
  // With no fill value the bar keeps its present length.
  if (!fill) return;
  if (plat::ui::Sprite* s = progressSprite.get()) s->SetFillAmount(*fill);
}

std::string limitwujiangNimblyUIManager::FreeTimeText(int64_t ms) { return mainNimblyUIManager::Countdown(ms, false); }

// ---- tasks ----

plat::Routine limitwujiangNimblyUIManager::Refresh() {
  // Checks every frame and goes back as soon as the session is gone or no longer shows the
  // activity. It has no other end of its own, so NimblyDeActive must stop it.
  while (true) {
    NimblyHttpWrapper* h = Session();
    if (!h || !h->NimblyShowLimitWuJiangActivity()) break;
    co_yield plat::NextFrame();
  }
  NimblyReturnBack(sceneObject(), nullptr);
}

plat::Routine limitwujiangNimblyUIManager::ShowFreeTime() {
  while (true) {
    // The task does not count time itself: it rereads nextFreeTime each second and prints it. Once
    // that reaches 0 it draws the free state and ends, so a later wait needs the task started
    // again, as Draw does.
    if (!myResp || myResp->nextFreeTime <= 0) {
      NimblyBindFreeTime();
      co_return;
    }
    SetShown(nextFreeObj.get(), true);
    SetShown(freeObj.get(), false);
    SetText(freeTimeLabel, FreeTimeText(myResp->nextFreeTime));
    co_yield plat::WaitSeconds(1);
  }
}

plat::Routine limitwujiangNimblyUIManager::ShowItem(plat::LiveRef<plat::SceneObject> cell) {
  // The cell starts almost invisible and grows with elapsed time: after half of kPopGrow its scale
  // is 0.5, and from kPopGrow on it is held at 1.
  SetScale(cell.get(), 0.0001f);
  float t = 0;
  while (t < kPopFor) {
    co_yield plat::NextFrame();
    t += FrameSeconds();
    SetScale(cell.get(), std::min(1.0f, t / kPopGrow));
  }
  // Sets the full size whatever the last frame reached, since the loop ends by kPopFor and not by
  // the scale.
  SetScale(cell.get(), 1.0f);
}

// Plays the draw's result in order: cells one by one, the continue button, then the view of drawn
// generals. The rewards are taken by value because this routine outlives the reply callback that
// started it.
plat::Routine limitwujiangNimblyUIManager::ShowResult(std::vector<RewardPtr> rewardItems, bool isOne) {
  SetShown(resultPanel.get(), true);
  if (plat::ui::SkeletonAnimation* f = flare.get()) {
    f->sceneObject()->SetActive(true);
    f->SetAnimation(0, f->AnimationName(), false);
  }
  SetShown(stretchObj.get(), true);
  SetShown(continueObj.get(), false);
  SetShown(oneCell.get(), false);
  // Both cell sets are hidden first, so a single draw after a ten draw does not show the older
  // rewards.
  for (const auto& c : tenCells) SetShown(c.get(), false);
  auto bind = [](plat::SceneObject* cell, const RewardPtr& item) {
    if (!cell) return;
    cell->SetActive(true);
    if (auto* prop = cell->GetOrAddComponent<NimblyRewardItemProp>()) prop->BindValue(item, false);
  };
  // The cells that have an item.
  const size_t n = isOne ? std::min<size_t>(1, rewardItems.size()) : std::min(tenCells.size(), rewardItems.size());
  // The count is capped by the cells as well as the items: 12 items with 10 cells would show 10,
  // and an empty reward list shows none.
  for (size_t i = 0; i < n; ++i) {
    plat::LiveRef<plat::SceneObject> cell = isOne ? oneCell : tenCells[i];
    bind(cell.get(), rewardItems[i]);
    // The pop runs as its own routine while this one waits the same kPopFor, so the next cell
    // appears when this one is done. Ten cells therefore take ten times kPopFor before the
    // continue button shows.
    StartRoutine(ShowItem(cell));
    co_yield plat::WaitSeconds(kPopFor);
  }
  SetShown(continueObj.get(), true);
  // Every drawn general, the first of a name not owned before the draw new.
  const std::set<std::string> owned(allWuJiangNames.begin(), allWuJiangNames.end());
  plat::ValueArray list;
  std::set<std::string> listed;
  std::vector<std::string> unlocked;
  for (const RewardPtr& item : rewardItems) {
    if (!item || !IsGeneral(item->itemName)) continue;
    const std::string& name = item->itemName;
    // New means neither owned before the draw nor already met in this one. With A owned and B, B,
    // A drawn, the flags are true, false, false.
    const bool isNew = !owned.count(name) && !listed.count(name);
    listed.insert(name);
    list.emplace_back(std::make_shared<NimblyShowWuJiangItem>(
        name, ResTableFullNameWrapper::GetIntItem(kActor, name, "initialstar"), isNew));
    if (!owned.count(name)) unlocked.push_back(name);
  }
  // A draw without generals opens no further window. The list is wrapped in a second array because
  // the window receives it as one argument.
  if (!list.empty())
    if (UIController* c = UIController::instance())
      c->ShowWindow(sceneObject(), ShowWujiangNimblyUIManager::kWindowName, plat::ValueArray{plat::Value(std::move(list))},
                    true, nullptr);
  NimblyDestinyHelper::NimblyShowUnlockedDestines(unlocked);
}

// ---- draws ----

void limitwujiangNimblyUIManager::Draw(bool isOne) {
  NimblyHttpWrapper* h = Session();
  if (!h) return;
  // The owned names must be taken before the request: once the draw has been added to the
  // collection, a new general could not be told from an old one. ShowResult reads this list later.
  allWuJiangNames = h->GetAllWuJiangNames();
  plat::LiveRef<W> self(this);
  // Also read before sending, as the reply is compared with it to find the gold spent.
  const int32_t goldBefore = generals_detail::GoldHeld();
  h->NimblyStartLimitWuJiang(
      isOne,
      [self, isOne, goldBefore](const std::shared_ptr<NimblyStartLimitWuJiangResp>& resp) {
        // The gold the reply shows taken: none for a free draw or one paid by tokens.
        if (resp && resp->success) generals_detail::ReportGoldSpent(goldBefore, StringFormatArgs("LimitWuJiang_{0}", isOne ? 1 : 10));
        // The window is checked after the spending report, so a draw is reported even if the
        // window has closed meanwhile. The rest only draws.
        W* w = self.get();
        if (!w || !resp || !resp->success) return;
        w->NimblyLoadValue();
        // A single draw can use up the free one, and the countdown task may already have ended, so
        // it is restarted on the new wait.
        if (isOne) {
          w->StopRoutine(kFreeTimeTask);
          w->StartRoutine(kFreeTimeTask, w->ShowFreeTime());
        }
        w->StartRoutine(w->ShowResult(resp->rewardItems, isOne));
      },
      nullptr);
}

void limitwujiangNimblyUIManager::OnLimitWuJiangBtnNimblyClick(plat::SceneObject*) {
  if (!myResp) return;
  // A free draw skips the price. Otherwise the top bar must confirm the gold first, and without a
  // bar no draw is sent.
  if (!IsFree()) {
    NimblyTopWindowContent* bar = NimblyTopWindowContent::instance();
    if (!bar || !bar->CheckGold(myResp->money)) return;
  }
  Draw(true);
}

void limitwujiangNimblyUIManager::OnLimitWuJiangTenBtnNimblyClick(plat::SceneObject*) {
  if (!myResp) return;
  // One token is enough to skip the gold check for the ten draw; with none, tenMoney has to be
  // covered.
  if (limitWujiangLing() <= 0) {
    NimblyTopWindowContent* bar = NimblyTopWindowContent::instance();
    if (!bar || !bar->CheckGold(myResp->tenMoney)) return;
  }
  Draw(false);
}

// ---- boxes and the other buttons ----

void limitwujiangNimblyUIManager::OnLimitWuJiangRewardNimblyClick(const BoxPtr& box) {
  NimblyHttpWrapper* h = Session();
  // Only a box with status 1 sends a claim; clicks on others end here.
  if (!h || !box || box->status != 1) return;
  allWuJiangNames = h->GetAllWuJiangNames();
  plat::LiveRef<W> self(this);
  // The box is named to the session by its needCount. The closure holds the box itself, so its
  // rewards can still be shown when the reply comes.
  h->NimblyRewardLimitWuJiang(
      box->needCount,
      [self, box](const std::shared_ptr<NimblyRewardLimitWuJiangResp>& resp) {
        W* w = self.get();
        if (!w || !resp || !resp->success) return;
        w->NimblyLoadValue();
        if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->UpdateValue();
        // The earlier view, if any, is passed in, and the callback stores the one it gets for the
        // next claim. A null view leaves the stored one in place.
        NimblyReceivedItemView::ShowReceivedItemView(
            w->sceneObject(), w->viewObj.get(), box->rewardItems, w->allWuJiangNames,
            [self](plat::SceneObject* view) {
              if (W* w = self.get(); w && view) w->viewObj = view;
            },
            true);
      },
      nullptr);
}

void limitwujiangNimblyUIManager::OnRewardNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = Session();
  if (!h) return;
  plat::LiveRef<W> self(this);
  // The reward window opens from the reply, with the reply as its argument, so a null reply or a
  // closed window opens nothing.
  h->NimblyCheckRankReward(2, [self](const std::shared_ptr<NimblyCheckRewardResp>& resp) {
    W* w = self.get();
    if (!w || !resp) return;
    w->NimblyShowWindow(w->sceneObject(), kRankReward, plat::ValueArray{plat::Value(resp)}, true, nullptr);
  });
}

void limitwujiangNimblyUIManager::OnRuleNimblyClick(plat::SceneObject*) {
  plat::LiveRef<W> self(this);
  // The view is kept in ruleObj and offered again on the next click, as with the received items.
  NimblyRuleView::ShowRuleView(sceneObject(), ruleObj.get(), kRuleType, [self](plat::SceneObject* view) {
    if (W* w = self.get(); w && view) w->ruleObj = view;
  });
}

void limitwujiangNimblyUIManager::OnShowSkillBtnNimblyClick(plat::SceneObject*) {
  if (!myResp) return;
  NimblyShowWindowWithOthersHide(sceneObject(), kShowSkill, plat::ValueArray{plat::Value(myResp->limitWuJiang)}, true,
                                 nullptr);
}

// Hides the result panel alone; the window and its state stay as the draw left them.
void limitwujiangNimblyUIManager::OnContinueNimblyClick(plat::SceneObject*) { SetShown(resultPanel.get(), false); }

void limitwujiangNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) { NimblyReturnBack(sender, nullptr); }
