// The legion window: its set-up, opening, tabs and drawing, and the operations the windows it opens
// call back. The member rows' duel, red packet and detail, the applications and the feature
// entries are in legionNimblyUIManagerActions.cpp.
#include "guild/legion/legionNimblyUIManager.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <utility>

#include "core/AudioManager.h"
#include "core/Debuger.h"
#include "core/NimblyMainSceneLoader.h"
#include "guild/legion/NimblyLegionFlagHelper.h"
#include "guild/legion/detail/LegionSteps.h"
#include "guild/legion/legionsetNimblyUIManager.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableContainer.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyShadow.h"
#include "ui/NimblyStarHelper.h"
#include "ui/UIPageTable.h"
#include "ui/WidgetSteps.h"

using legion_steps::L;
using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

constexpr const char* kMusic = "music_main";
constexpr const char* kFlagRowAsset = "ui_item_chooseFlag";
constexpr const char* kTechRowAsset = "ui_item_legiontech";
constexpr const char* kActivityRowAsset = "ui_item_legionActivity";

// The keys of "legionActivities" already reported as not numbers.
std::set<std::string>& Reported() {
  // Static, so a bad key is reported once for the whole run and not at each opening of the window;
  // ResetReported empties the set.
  static std::set<std::string> keys;
  return keys;
}

// The whole text as a 32-bit number (surrounding blanks allowed); nothing otherwise.
std::optional<int32_t> WholeNumber(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  int32_t v = 0;
  const char* end = text.data() + text.size();
  // from_chars stops at the first character that does not fit, so the end has to be compared as
  // well: "12" gives 12, while "12a" parses 12 but leaves ptr before end and is rejected. An empty
  // text and a value beyond 32 bits, such as 2147483648, also give nothing.
  auto [ptr, ec] = std::from_chars(text.data(), end, v);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return v;
}

}  // namespace

legionNimblyUIManager::Seams& legionNimblyUIManager::seams() {
  // One set of hooks shared by all windows of this type. A hook left empty is skipped by its user,
  // as the mail tab does with bindMail.
  static Seams s;
  return s;
}

void legionNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<legionNimblyUIManager>("legionNimblyUIManager");
}

const UIHandlers& legionNimblyUIManager::Handlers() const {
  using W = legionNimblyUIManager;
  // Built on the first call and shared afterwards; it starts from the base class's handlers, so
  // those stay reachable.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnCloseNimblyClick)
                                      .NIMBLY_ON(W, OnShowDescNimblyClick)
                                      .NIMBLY_ON(W, OnLegionRuleNimblyClick)
                                      .NIMBLY_ON(W, OnExpNimblyClick)
                                      .NIMBLY_ON(W, OnDonateBtnNimblyClick)
                                      .NIMBLY_ON(W, OnLegionTecNimblyClick)
                                      .NIMBLY_ON(W, OnLegionActivityNimblyClick)
                                      .NIMBLY_ON(W, OnLegionPVENimblyClick)
                                      .NIMBLY_ON(W, OnLegionPVPNimblyClick)
                                      .NIMBLY_ON(W, OnLegionStoreNimblyClick)
                                      .NIMBLY_ON(W, OnStoreNimblyClick);
  return table;
}

// ---- window steps ----

void legionNimblyUIManager::NimblyInitOther() {
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  using plat::ui::ObjectAt;
  legionName = At<plat::ui::Label>(o, "labels", 0);
  legionId = At<plat::ui::Label>(o, "labels", 1);
  memberCount = At<plat::ui::Label>(o, "labels", 2);
  level = At<plat::ui::Label>(o, "labels", 3);
  exp = At<plat::ui::Label>(o, "labels", 4);
  declaration = At<plat::ui::Label>(o, "labels", 5);
  flagIcon = At<plat::ui::Sprite>(o, "sprites", 0);
  expSlider = At<plat::ui::Slider>(o, "sliders", 0);
  mailObj = ObjectAt(o, "objects", 0);
  storeBtn = ObjectAt(o, "objects", 1);
  applyTabBtn = ObjectAt(o, "objects", 2);
  setTabBtn = ObjectAt(o, "objects", 3);
  mailTabBtn = ObjectAt(o, "objects", 4);
  memberHint = ObjectAt(o, "objects", 5);
  applyHint = ObjectAt(o, "objects", 6);
  donateHint = ObjectAt(o, "objects", 7);
  memberView = ObjectAt(o, "objects", 8);
  logView = ObjectAt(o, "objects", 9);
  applyView = ObjectAt(o, "objects", 10);
  activityObj = ObjectAt(o, "objects", 11);
  setObj = ObjectAt(o, "objects", 12);

  plat::LiveRef<legionNimblyUIManager> self(this);
  // Turns a member handler into a list callback that first checks the window is still there, so a
  // row tapped late does nothing.
  auto to = [self](void (legionNimblyUIManager::*handler)(const MemberPtr&)) {
    return [self, handler](const MemberPtr& m) {
      if (legionNimblyUIManager* w = self.get()) (w->*handler)(m);
    };
  };
  if (plat::SceneObject* v = memberView.get()) {
    // The list component is added when the page object does not carry one yet. A missing page
    // object leaves memberList empty, which is why its users test it first.
    auto* list = v->GetOrAddComponent<LegionMemberList>();
    list->OnBtnNimblyClick(to(&legionNimblyUIManager::OnMemberBtnNimblyClick));
    list->OnDetailNimblyClick(to(&legionNimblyUIManager::OnMemberDetailNimblyClick));
    list->OnPacketNimblyClick(to(&legionNimblyUIManager::OnMemberPacketNimblyClick));
    memberList = list;
  }
  if (plat::SceneObject* v = logView.get()) logList = v->GetOrAddComponent<NimblyLegionLogList>();
  if (plat::SceneObject* v = applyView.get()) {
    auto* list = v->GetOrAddComponent<NimblyLegionApplyList>();
    // On application rows the list's detail button means accept and its other button, set below,
    // means refuse.
    list->OnDetailNimblyClick([self](const ApplyPtr& a) {
      if (legionNimblyUIManager* w = self.get()) w->OnApplyAcceptNimblyClick(a);
    });
    list->OnBtnNimblyClick([self](const ApplyPtr& a) {
      if (legionNimblyUIManager* w = self.get()) w->OnApplyRefuseNimblyClick(a);
    });
    applyList = list;
  }
  tabs = At<UIPageTable>(o, "pageTables", 0);
  if (UIPageTable* t = tabs.get())
    t->doOnShow = [self](int32_t pageIndex, plat::SceneObject* sender) {
      if (legionNimblyUIManager* w = self.get()) w->NimblyDoOnPageShow(pageIndex, sender);
    };
  resetTopWindow = true;
}

void legionNimblyUIManager::NimblyDoAfterEnable() { BindShadow(this, &legionNimblyUIManager::OnCloseNimblyClick); }

void legionNimblyUIManager::NimblyDoEnable() {
  if (NimblyMainSceneLoader* scene = NimblyMainSceneLoader::instance()) scene->ShowScene(true);
  // The records are set in NimblyDoInitShow, so selfInfo can still be null when the window is
  // enabled before that. On later enablings this brings the hint up to date with hasDonate.
  if (selfInfo) SetShown(donateHint.get(), !selfInfo->hasDonate);
}

void legionNimblyUIManager::NimblydoUnhide() {
  // The base class restores the window first; the main scene and its music are then brought back,
  // each only if its manager exists.
  UIManager::NimblydoUnhide();
  if (NimblyMainSceneLoader* scene = NimblyMainSceneLoader::instance()) scene->ShowScene(true);
  if (AudioManager* audio = AudioManager::instance()) audio->PlayBg(kMusic, true, 2.0f, 1.0f);
}

void legionNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& p = pars ? *pars : none;
  // Entry 0 is the bundle of legion records and entry 1 the update action, which is kept as a raw
  // value. Either may be absent.
  const std::shared_ptr<NimblyInitLegionInfo> init = p.empty() ? nullptr : p[0].As<NimblyInitLegionInfo>();
  updateAction = p.size() > 1 ? p[1] : plat::Value();
  if (!init || !init->legionInfo || !init->selfInfo || !init->myInfo)
    Debuger::Log("legion window: the legion's records arrived incomplete; the missing ones are shown empty",
                 LogLevel::Warning);
  // Each missing record is replaced by an empty one, because the drawing code and the requests
  // dereference all three without a check.
  legionInfo = init && init->legionInfo ? init->legionInfo : std::make_shared<NimblyLegionInfo>();
  selfInfo = init && init->selfInfo ? init->selfInfo : std::make_shared<NimblySelfInfo>();
  myInfo = init && init->myInfo ? init->myInfo : std::make_shared<NimblyPlayerBaseInfo>();
  members.clear();
  if (init)
    for (const MemberPtr& m : init->members)
      if (m) members.push_back(m);
  std::vector<std::string> assets{kFlagRowAsset};
  NimblyCheckAssets(assets);
  plat::LiveRef<legionNimblyUIManager> self(this);
  // Held through a shared pointer, so copies of the cached callback share one onFinished instead
  // of each needing its own.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  auto cached = [self, done] {
    if (legionNimblyUIManager* w = self.get()) {
      // The tab buttons are set before the first tab is shown. Checking the tab is expected to
      // reach NimblyDoOnPageShow through doOnShow; without a page table it is called directly.
      w->NimblyBindSelfInfo();
      if (UIPageTable* t = w->tabs.get())
        t->Check(kInfoTab, false);
      else
        w->NimblyDoOnPageShow(kInfoTab, nullptr);
    }
    (*done)();
  };
  ObjectCache* cache = ObjectCache::instance();
  // With no cache to load from, the window opens at once on the same path.
  if (!cache) return cached();
  cache->CacheAssets(false, kGroup, nullptr, cached, std::move(assets));
}

void legionNimblyUIManager::NimblyCheckAssets(std::vector<std::string>& assets) {
  // The activities are read here and not when their window opens, because their textures have to
  // join the list of assets to load.
  activities = ReadActivities();
  for (const char* row : {LegionMemberList::kRowAsset, kTechRowAsset, NimblyLegionApplyList::kRowAsset, kActivityRowAsset})
    NimblyAddAsset(assets, row);
  for (const NimblyLegionActivity& a : activities) NimblyAddAsset(assets, a.Texture);
}

std::vector<NimblyLegionActivity> legionNimblyUIManager::ReadActivities() {
  std::vector<NimblyLegionActivity> out;
  std::shared_ptr<IResTable> table = ResTableContainer::GetTable(kActivityTable);
  if (!table) return out;
  const std::optional<IResTable::Texts> keys = table->GetCol("activityID");
  if (!keys) return out;
  for (const std::string& key : *keys) {
    const std::optional<int32_t> id = WholeNumber(key);
    if (!id) {
      // insert returns true in second only for a key not seen before, which limits the log to one
      // line per bad key.
      if (Reported().insert(key).second)
        Debuger::Log("legionActivities: the row \"" + key + "\" has no number for its id and is left out", LogLevel::Error);
      continue;
    }
    const std::optional<IResTable::Texts> row = table->GetRow(key, {"activityName", "activityStatus", "Texture"});
    // A row that cannot be read or lacks a column is left out silently; the indexes below follow
    // the column order requested above.
    if (!row || row->size() < 3) continue;
    NimblyLegionActivity a;
    a.activityID = *id;
    a.activityName = (*row)[0];
    // A status that is not a whole number becomes 0 and the row is kept, whereas a bad id drops
    // the row.
    a.activityStatus = WholeNumber((*row)[1]).value_or(0);
    a.Texture = (*row)[2];
    out.push_back(std::move(a));
  }
  return out;
}

void legionNimblyUIManager::ResetReported() { Reported().clear(); }

// ---- tabs ----

void legionNimblyUIManager::NimblyDoOnPageShow(int32_t pageIndex, plat::SceneObject*) {
  // Stored before the page is drawn, so it names the tab last shown even when that tab's data is
  // still on its way.
  index = pageIndex;
  switch (pageIndex) {
    case kInfoTab:
      NimblyBindLegionInfo();
      NimblyBindMembers();
      break;
    case kLogTab:
      ShowLog();
      break;
    case kApplyTab:
      ShowApplies();
      break;
    case kSetTab:
      // The page is bound only while it is really visible. It works on the shared legionInfo and
      // reports changes back through NimblyUpdateLegionInfo, which redraws the header.
      if (plat::SceneObject* page = setObj.get(); page && page->activeInHierarchy()) {
        plat::LiveRef<legionNimblyUIManager> self(this);
        page->GetOrAddComponent<legionsetNimblyUIManager>()->NimblyBindValue(
            legionInfo, [self](const std::shared_ptr<NimblyLegionInfo>& info) {
              if (legionNimblyUIManager* w = self.get()) w->NimblyUpdateLegionInfo(info);
            });
      }
      break;
    case kMailTab:
      if (plat::SceneObject* page = mailObj.get(); page && page->activeInHierarchy() && seams().bindMail) {
        plat::LiveRef<legionNimblyUIManager> self(this);
        seams().bindMail(page, legionInfo, selfInfo, myInfo, [self](const std::shared_ptr<NimblyLegionInfo>& info) {
          if (legionNimblyUIManager* w = self.get()) w->NimblyUpdateLegionInfo(info);
        });
      }
      break;
    default:
      break;
  }
}

// Asks for the log at each showing of the tab, unlike the applications, so the lines are replaced
// and not added to.
void legionNimblyUIManager::ShowLog() {
  auto req = std::make_shared<NimblyLegionLogReq>();
  req->playerId = legion_steps::OwnPlayerId();
  req->armyId = legionInfo->id;
  plat::LiveRef<legionNimblyUIManager> self(this);
  legion_steps::Send<NimblyLegionLogReq, NimblyLegionLogResp>(
      "CheckLegionLog", std::move(req), [self](std::shared_ptr<NimblyLegionLogResp> resp) {
        legionNimblyUIManager* w = self.get();
        if (!w || !resp) return;
        if (!resp->success) return legion_steps::Warn("hasLogoutLegion");
        w->logs.clear();
        for (const LogPtr& line : resp->logs)
          if (line) w->logs.push_back(line);
        auto fill = [self] {
          // The rows' asset may finish loading after the window has closed, so the window is
          // looked up again here; the check made when the reply came is not enough.
          legionNimblyUIManager* me = self.get();
          NimblyLegionLogList* list = me ? me->logList.get() : nullptr;
          if (!list) return;
          list->UpdateList(me->logs, 0, false);
          list->Reposition();
        };
        ObjectCache* cache = ObjectCache::instance();
        if (!cache) return fill();
        cache->CacheAssets(false, kGroup, nullptr, fill, {NimblyLegionLogList::kRowAsset});
      });
}

void legionNimblyUIManager::ShowApplies() {
  // A filled optional means the list was already fetched, even if it was empty, so the request is
  // not repeated. A failed or missing reply leaves it unset, and the next showing of the tab asks
  // again.
  if (applies) return;
  auto req = std::make_shared<NimblyLegionApplyReq>();
  req->playerId = legion_steps::OwnPlayerId();
  req->armyId = legionInfo->id;
  plat::LiveRef<legionNimblyUIManager> self(this);
  legion_steps::Send<NimblyLegionApplyReq, NimblyLegionApplyResp>(
      "CheckLegionApply", std::move(req), [self](std::shared_ptr<NimblyLegionApplyResp> resp) {
        legionNimblyUIManager* w = self.get();
        if (!w || !resp) return;
        if (resp->status != 0) return legion_steps::Warn("hasLogoutLegion");
        w->applies.emplace();
        for (const ApplyPtr& a : resp->records)
          if (a) w->applies->push_back(a);
        auto fill = [self] {
          legionNimblyUIManager* me = self.get();
          if (!me || !me->applies) return;
          if (NimblyLegionApplyList* list = me->applyList.get()) list->UpdateList(*me->applies, 0, true);
          // Replaces the first guess from hasApply, drawn by NimblyBindSelfInfo, with what the
          // fetched list really holds.
          SetShown(me->applyHint.get(), !me->applies->empty());
        };
        ObjectCache* cache = ObjectCache::instance();
        if (!cache) return fill();
        cache->CacheAssets(false, kGroup, nullptr, fill, {NimblyLegionApplyList::kRowAsset});
      });
}

// ---- drawing ----

bool legionNimblyUIManager::Leads() const {
  const std::string& duty = selfInfo->memberType;
  return duty == NimblyMemberType::DUTY_CHIEF || duty == NimblyMemberType::DUTY_SUBCHIEF;
}

// Redraws the whole header and the two tab buttons that depend on duty. It reads legionInfo and
// selfInfo, so callers change the records first and then call this.
void legionNimblyUIManager::NimblyBindLegionInfo() {
  const NimblyLegionInfo& info = *legionInfo;
  NimblyLegionFlagHelper::NimblyBindFlag(flagIcon.get(), info.flag, true);
  SetText(legionName, EscapeMarkup(info.name));
  SetText(legionId, std::to_string(info.id));
  SetText(memberCount, std::to_string(info.member) + "/" + std::to_string(info.maxMember));
  SetText(level, NimblyStarHelper::NimblyLevelFormat(info.level));
  // A bar without a next threshold (bad input below the top level) stays empty.
  const bool top = info.level >= info.maxLevel;
  SetShown(exp ? exp->sceneObject() : nullptr, !top);
  if (!top) SetText(exp, std::to_string(info.currentExp) + "/" + std::to_string(info.nextExp));
  // At the top level the bar is full and the text hidden. Otherwise the fill is the share of the
  // next threshold, so 300 of 1200 gives 0.25; the cast to double comes before the division to
  // keep the fraction.
  if (plat::ui::Slider* bar = expSlider.get())
    bar->SetValue(top ? 1.0f : info.nextExp > 0 ? static_cast<float>(static_cast<double>(info.currentExp) / info.nextExp) : 0.0f);
  SetText(declaration, info.declaration.empty() ? L("Legion_NoDeclaration") : EscapeMarkup(info.declaration));
  SetShown(setTabBtn.get(), Leads());
  // Mail is open to a wider circle than settings: any duty other than soldier sees the tab, while
  // settings need Leads.
  SetShown(mailTabBtn.get(), selfInfo->memberType != NimblyMemberType::DUTY_SOLDIER);
}

void legionNimblyUIManager::NimblyBindSelfInfo() {
  const bool leads = Leads();
  SetShown(applyTabBtn.get(), leads);
  // The hint is left untouched for members who do not lead, as their applications tab is hidden
  // anyway.
  if (leads) SetShown(applyHint.get(), legionInfo->hasApply);
}

void legionNimblyUIManager::NimblyBindMembers() {
  // The player's remaining duels are one value for all rows: 2 of 3 used still allows one, 3 of 3
  // does not. It is written into the member records before the list is given them.
  const bool duelLeft = selfInfo->todayBattleCount < selfInfo->maxBattleCount;
  for (const MemberPtr& m : members) m->hasBattleCount = duelLeft;
  if (LegionMemberList* list = memberList.get()) list->UpdateList(members, 0, true);
  NimblyUpdateMemberHint();
}

// Same flag update as in NimblyBindMembers, but the list only refreshes what it has; it is not
// handed members again, and the hint is not recomputed.
void legionNimblyUIManager::NimblyRefreshMembers() {
  const bool duelLeft = selfInfo->todayBattleCount < selfInfo->maxBattleCount;
  for (const MemberPtr& m : members) m->hasBattleCount = duelLeft;
  if (LegionMemberList* list = memberList.get()) list->NimblyRefresh();
}

// One member with at least one packet is enough to show the hint; an empty member list hides it.
void legionNimblyUIManager::NimblyUpdateMemberHint() {
  SetShown(memberHint.get(),
           std::any_of(members.begin(), members.end(), [](const MemberPtr& m) { return !m->packets.empty(); }));
}

// ---- operations the windows opened from here call back ----

void legionNimblyUIManager::NimblyDoUpdateMember(const MemberPtr& member) {
  if (LegionMemberList* list = memberList.get()) list->NimblyUpdateValue(member);
}

void legionNimblyUIManager::NimblyDoDeleteMember(const MemberPtr& member) { RemoveMember(member); }

void legionNimblyUIManager::RemoveMember(const MemberPtr& member) {
  // Compares shared pointers, not player ids, so the caller has to pass the very object held in
  // members; a copy with the same playerId would remove nothing here.
  std::erase(members, member);
  if (LegionMemberList* list = memberList.get()) list->Remove(member);
}

void legionNimblyUIManager::NimblyDoUpdateDuty(const std::string& duty) {
  // The duty decides which tab buttons are visible, so it is stored before both drawing steps read
  // it.
  selfInfo->memberType = duty;
  NimblyBindLegionInfo();
  NimblyBindSelfInfo();
}

void legionNimblyUIManager::NimblyUpdateLegionInfo(const std::shared_ptr<NimblyLegionInfo>& info) {
  // Copies into the existing object, so pages bound to the same pointer see the change. Null, or
  // the record itself after an in-place edit, skips the copy and just redraws.
  if (info && info != legionInfo) legionInfo->CopyFrom(*info);
  NimblyBindLegionInfo();
}

void legionNimblyUIManager::NimblyDoUpdateInfo(const std::shared_ptr<NimblyLegionInfo>& legion,
                                               const std::shared_ptr<NimblySelfInfo>& self, const MemberPtr& member) {
  // The record is swapped for the given object, not copied into, and null keeps the present one.
  // Nothing is drawn in this method.
  if (legion) legionInfo = legion;
  if (self) selfInfo = self;
  if (!member) return;
  for (const MemberPtr& m : members)
    if (m->playerId == member->playerId) {
      // Matched by playerId, since the given member may be a separate object from a reply. Its
      // values are copied into the held record, so the pointer in members stays the same, and a
      // record given back as itself is not copied.
      if (m != member) m->CopyFrom(*member);
      return;
    }
}

// ---- click handlers without a request ----

void legionNimblyUIManager::OnCloseNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }
