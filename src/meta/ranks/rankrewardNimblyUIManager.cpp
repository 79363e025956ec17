/*
 * Fills a popup with reward bands, one list row per band, and opens it at the band that holds the
 * player's place. NimblyDoInitShow turns the opening parameters into rewardResp and the two text
 * keys, asks the cache for the row asset, and only then runs NimblyLoadValue. That step puts the
 * place and keys on the list, which copies them to each row before the row binds its band. The
 * window title lives in RankRewardTitle, outside the window, so it is filled in before loading and
 * reset when the window is destroyed.
 */
#include "meta/ranks/rankrewardNimblyUIManager.h"

#include <utility>

#include "core/Debuger.h"
#include "core/Format.h"
#include "core/SysDelegate.h"
#include "meta/ranks/RankRewardTitle.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/ObjectCache.h"
#include "script/HttpAdapter.h"
#include "script/LuaPbInfo.h"
#include "ui/NimblyShadow.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

std::string L(const std::string& key) { return SysDelegate::Localised(key); }

// Both ends count: a band 4 to 10 holds places 4 and 10, but not 11.
bool Holds(const NimblyRewardRecord& band, int32_t rank) { return band.minRank <= rank && rank <= band.maxRank; }

std::shared_ptr<NimblyRewardItem> Reward(const std::string& name, int32_t count) {
  auto r = std::make_shared<NimblyRewardItem>();
  r->itemName = name;
  r->count = count;
  return r;
}

}  // namespace

// ---- the band row ----

void NimblyRankRewardItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  medalObj = plat::ui::ObjectAt(o, "objects", 0);
  titleObj = plat::ui::ObjectAt(o, "objects", 1);
  mine = plat::ui::ObjectAt(o, "objects", 2);
  for (size_t i = 0; i < kCells; ++i)
    if (plat::SceneObject* c = plat::ui::ObjectAt(o, "objects", 3 + i)) cells[i] = c->GetOrAddComponent<NimblyRankRewardItemProp>();
  medal = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  title = plat::ui::At<plat::ui::Label>(o, "labels", 0);
}

// 90 gives the hours text with 1 followed by the minutes text with 30. 120 gives only the hours
// text with 2, and 45 only the minutes text. Zero gives an empty string.
std::string NimblyRankRewardItem::DurationText(int32_t minutes) {
  std::string text;
  if (minutes >= 60) text = StringFormatArgs(L("createRole_hours"), minutes / 60);
  if (minutes % 60 > 0) text += StringFormatArgs(L("createRole_minutes"), minutes % 60);
  return text;
}

void NimblyRankRewardItem::NimblyDoBindValue(const NimblyRewardRecordPtr& val) {
  if (!val) return;
  const NimblyRewardRecord& band = *val;
  // The medal of a single place 1 to 3, else the title
  const bool single = band.minRank == band.maxRank;
  // Under the create-role hint minRank is a number of minutes, so a value of 1 to 3 must not turn
  // into a medal. Otherwise band 2 to 2 gets medal 2, while band 2 to 3 gets a title because it
  // spans two places.
  const bool medalled = rankHint != kCreateRoleHint && single && band.minRank >= 1 && band.minRank <= 3;
  SetShown(medalObj.get(), medalled);
  SetShown(titleObj.get(), !medalled);
  if (medalled) {
    if (plat::ui::Sprite* m = medal.get()) {
      m->SetSpriteName(StringFormatArgs(kMedalSprite, band.minRank));
      m->MakePixelPerfect();
    }
  } else if (rankHint == kCreateRoleHint) {
    // Only minRank carries the duration here; maxRank is not shown.
    SetText(title, StringFormatArgs(L(kCreateRoleHint), DurationText(band.minRank)));
  } else if (single) {
    SetText(title, StringFormatArgs(L(NimblyRankLabel()), band.minRank));
  } else {
    SetText(title, StringFormatArgs(L(NimblyRankHint()), band.minRank, band.maxRank));
  }
  // Silver, gold, then the items, as far as the cells go
  std::vector<std::shared_ptr<NimblyRewardItem>> rewards;
  // The order decides what is cut off. With silver, gold and three items there are five rewards
  // for four cells, so the third item is not shown. An amount below 1 takes up no cell.
  if (band.silver >= 1) rewards.push_back(Reward(kSilver, band.silver));
  if (band.gold >= 1) rewards.push_back(Reward(kGold, band.gold));
  for (const auto& item : band.items)
    if (item) rewards.push_back(item);
  // Cells past the last reward are bound to null rather than skipped, so that a row bound again is
  // told about each cell.
  for (size_t i = 0; i < kCells; ++i)
    if (NimblyRankRewardItemProp* cell = cells[i].get()) cell->NimblyBindValue(i < rewards.size() ? rewards[i] : nullptr);
  SetShown(mine.get(), Holds(band, currentRank));
}

void NimblyRankRewardList::NimblyBindValue(const NimblyRewardRecordPtr& v, plat::SceneObject* obj) {
  if (auto* row = obj ? obj->GetComponent<NimblyRankRewardItem>() : nullptr) {
    // These must be set before the base call below, since the row's own binding reads them to
    // choose between medal and title, to pick the text key and to show the own-band marker.
    row->currentRank = NimblyCurrentBank;
    row->rankHint = NimblyRankHint;
    row->rankLabel = NimblyRankLabel;
  }
  NimblyListBase<NimblyRewardRecordPtr>::NimblyBindValue(v, obj);
}

// ---- the popup ----

const UIHandlers& rankrewardNimblyUIManager::Handlers() const {
  using W = rankrewardNimblyUIManager;
  // Built on the first call and shared by all instances; it extends the base class's table with
  // the close click.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

std::shared_ptr<NimblyCheckRewardResp> rankrewardNimblyUIManager::BandsOf(const plat::Value& v) {
  if (auto resp = v.As<NimblyCheckRewardResp>()) return resp;
  if (auto info = v.As<Client::Library::LuaPbInfo>()) {
    std::string why;
    // On failure the reason is logged and null goes back to NimblyDoInitShow, which puts an empty
    // response in its place.
    auto resp = Client::Library::HttpAdapter::SerializerData<NimblyCheckRewardResp>(info->Bytes, &why);
    if (!resp) Debuger::Log("rank reward bands that do not decode: " + why, LogLevel::Error);
    return resp;
  }
  return nullptr;
}

// With bands 1-1, 2-3 and 4-10, place 5 gives index 2. Place 50 lies in no band and gives 0.
int rankrewardNimblyUIManager::StartBand(const NimblyCheckRewardResp& resp) {
  for (size_t i = 0; i < resp.records.size(); ++i)
    if (resp.records[i] && Holds(*resp.records[i], resp.myRank)) return static_cast<int>(i);
  return 0;
}

void rankrewardNimblyUIManager::NimblyInitOther() {
  ShowWindowAni = BackWindowAni = true;
  ShowShadow = true;
  if (plat::SceneObject* o = plat::ui::ObjectAt(sceneObject(), "objects", 0))
    rewardList = o->GetOrAddComponent<NimblyRankRewardList>();
  if (plat::SceneObject* t = sceneObject()->Find(kTitlePath)) titleLabel = t->GetComponent<plat::ui::Label>();
}

void rankrewardNimblyUIManager::NimblyDoAfterEnable() { BindShadow(this, &rankrewardNimblyUIManager::OnCloseBtnNimblyClick); }

void rankrewardNimblyUIManager::NimblyDoShowUI() {
  UIManager::NimblyDoShowUI();
  if (NimblyRankRewardList* list = rewardList.get()) list->Reposition();
}

void rankrewardNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  rewardResp = pars && !pars->empty() ? BandsOf((*pars)[0]) : nullptr;
  if (!rewardResp) {
    Debuger::Log("the rank reward popup opened without bands: an empty list", LogLevel::Warning);
    rewardResp = std::make_shared<NimblyCheckRewardResp>();
  }
  // A missing or non-text parameter leaves the member as it is. While a key is empty, the row
  // falls back to its default key.
  if (pars && pars->size() > 1 && (*pars)[1].IsText()) rankHint = (*pars)[1].AsText();
  if (pars && pars->size() > 2 && (*pars)[2].IsText()) rankLabel = (*pars)[2].AsText();
  // Has to come before NimblyLoadValue reads the title. A title that is already set is kept.
  if (RankRewardTitle::Current().empty()) RankRewardTitle::Reset();
  // The cache may call back after the window is gone, so the callback holds a live reference and
  // checks it instead of capturing this.
  plat::LiveRef<rankrewardNimblyUIManager> self(this);
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  auto then = [self, done] {
    // The list is filled before onFinished runs, so the opening waits for the row asset.
    // onFinished is still called when the window no longer exists.
    if (rankrewardNimblyUIManager* w = self.get()) w->NimblyLoadValue(w->rewardResp);
    if (*done) (*done)();
  };
  // Without a cache the same callback runs at once, so both paths fill the list and finish the
  // opening.
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, std::move(then), {NimblyRankRewardList::kRowAsset});
  else
    then();
}

void rankrewardNimblyUIManager::NimblyLoadValue(const std::shared_ptr<NimblyCheckRewardResp>& resp) {
  if (!resp) return;
  if (NimblyRankRewardList* list = rewardList.get()) {
    // The list needs these before UpdateList, because binding a row copies them from the list.
    list->NimblyCurrentBank = resp->myRank;
    list->NimblyRankHint = rankHint;
    list->NimblyRankLabel = rankLabel;
    std::vector<NimblyRewardRecordPtr> bands;
    for (const auto& b : resp->records)
      if (b) bands.push_back(b);
    list->UpdateList(bands, StartBand(*resp), false);
  }
  SetText(titleLabel, RankRewardTitle::Current());
}

void rankrewardNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) {
  NimblyReturnBack(sender ? sender : sceneObject(), nullptr);
}

void rankrewardNimblyUIManager::OnDestroy() {
  // The title is shared state that outlives the window; without the reset, the next popup would
  // find this one's title and keep it.
  RankRewardTitle::Reset();
  UIManager::OnDestroy();
}

void rankrewardNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<rankrewardNimblyUIManager>("rankrewardNimblyUIManager");
}
