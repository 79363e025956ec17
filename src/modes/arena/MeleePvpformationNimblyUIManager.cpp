/*
 * Drives the melee arena's formation window, from reading the opening parameters to handing the
 * chosen line-up to the fight operation. Opening runs from NimblyDoInitShow to LoadSnapshot, which
 * trims the saved line-up, waits for the row asset and then fills the widgets NimblyInitOther
 * resolved. The rules in mode decide which generals are barred, how many slots show and how full
 * the line-up must be. formationInfo holds the candidates and the line-up, initResp the arena's
 * own copies of the generals; one-click equipment replaces initResp and refreshes the fights.
 * Callbacks that touch the window hold a LiveRef and test it first.
 */
#include "modes/arena/MeleePvpformationNimblyUIManager.h"

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <utility>

#include "core/BoxedAction.h"
#include "core/DataUtils.h"
#include "core/Format.h"
#include "generals/WuJiangFight.h"
#include "modes/arena/ArenaSteps.h"
#include "modes/arena/MeleeCommands.h"
#include "modes/stages/StagePopupSteps.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Generals.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/WidgetSteps.h"

using arena_detail::CacheThen;
using arena_detail::Localised;
using arena_detail::Toast;
using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

bool NamesHold(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// A general is female when its "isgirl" cell of table "actor" is a non-zero number.
bool IsGirl(const std::string& name) {
  // A missing row or cell becomes empty text, which is no non-zero number, so such a general
  // counts as male.
  const std::string cell = ResTableFullNameWrapper::GetItem("actor", std::optional<std::string>(name), "isgirl").value_or("");
  return LocalUtils::Utils::TryParse(cell, 0) != 0;
}

// Returns the first entry of that name, skipping null entries, or null when there is none. The
// pointer is borrowed from the list and must not outlive it.
const NimblyWuJiang* Find(const std::vector<std::shared_ptr<NimblyWuJiang>>& list, const std::string& name) {
  for (const auto& g : list)
    if (g && g->name == name) return g.get();
  return nullptr;
}

}  // namespace

void MeleePvpformationNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<MeleePvpformationNimblyUIManager>("MeleePvpformationNimblyUIManager");
}

const UIHandlers& MeleePvpformationNimblyUIManager::Handlers() const {
  using W = MeleePvpformationNimblyUIManager;
  // Built once, on the first call, and starting from the base's table so that the base's buttons
  // keep their handlers. Being static, it can be returned by reference.
  static const UIHandlers table = UIHandlers::Of<W>(Base::Handlers())
                                      .NIMBLY_ON(W, OnchangeEquipBtnNimblyClick)
                                      .NIMBLY_ON(W, OnlimitBtnNimblyClick)
                                      .NIMBLY_ON(W, OndetailNimblyClick)
                                      .NIMBLY_ON(W, OnyijianNimblyClick)
                                      .NIMBLY_ON(W, OnstretchNimblyClick)
                                      .NIMBLY_ON(W, OnwiseSkillcloseBtnNimblyClick);
  return table;
}

// ---- window steps ----

void MeleePvpformationNimblyUIManager::NimblyInitOther() {
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  using plat::ui::ObjectAt;
  joinCount = At<plat::ui::Label>(o, "labels", 1);
  if (plat::SceneObject* l = ObjectAt(o, "objects", 0)) list = l->GetOrAddComponent<MeleePVPFormationWuJiangList>();
  formationWuJs.clear();
  // Objects 1 to 5 become formationPos 0 to 4. A missing object is skipped, so an index in
  // formationWuJs can differ from the slot's position; code that needs the position must read
  // formationPos.
  for (int32_t i = 0; i < kSlots; ++i) {
    plat::SceneObject* s = ObjectAt(o, "objects", static_cast<size_t>(1 + i));
    if (!s) continue;
    auto* slot = s->GetOrAddComponent<NimblyMeleePVPFormationWuJiang>();
    slot->formationPos = i;
    formationWuJs.emplace_back(slot);
  }
  content = ObjectAt(o, "objects", 6);
  if (plat::SceneObject* l = ObjectAt(o, "objects", 7)) limitList = l->GetOrAddComponent<NimblyMeleeFormationLimitList>();
  equipObj = ObjectAt(o, "objects", 8);
  changeEquipBtn = At<plat::ui::Button>(o, "buttons", 1);
  Base::NimblyInitOther();
}

// Hands the typed slots and list to the base's own fields. It reads what NimblyInitOther resolved,
// so those references must be set first; clearing before filling keeps a second call from doubling
// the slots.
void MeleePvpformationNimblyUIManager::LoadTemplateValues() {
  formationWuJiangs.clear();
  for (const auto& s : formationWuJs) formationWuJiangs.emplace_back(s.get());
  wuJiangList = list.get();
}

void MeleePvpformationNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& p = pars ? *pars : none;
  formation = p.size() > 0 ? p[0].As<NimblyFormation>() : nullptr;
  // The default rules are replaced only by a parameter that really holds rules, so mode does not
  // become null here.
  if (auto m = p.size() > 1 ? p[1].As<NimblyMeleePvpMode>() : nullptr) mode = std::move(m);
  onFight = p.size() > 2 ? BoxedValuesAction::From(p[2]) : nullptr;
  formationCheck = p.size() > 4 ? melee::BoxedNamesCheck::From(p[4]) : nullptr;
  // The completion is shared because both the success and the refusal callback need it, and only
  // one of them ends the opening.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  if (!arena_detail::Holder()) {
    // Without a holder there is nothing to ask, so the window opens on an empty snapshot.
    LoadSnapshot(nullptr, done);
    return;
  }
  // A refusal ends the opening with the window below current (the arena's main window).
  plat::LiveRef<MeleePvpformationNimblyUIManager> self(this);
  melee::InitMeleePVPEquip(
      [self, done](std::shared_ptr<NimblyMeleePVPEquipInfo> resp) {
        if (MeleePvpformationNimblyUIManager* w = self.get()) w->LoadSnapshot(std::move(resp), done);
      },
      arena_detail::DropOpening(done));
}

void MeleePvpformationNimblyUIManager::LoadSnapshot(std::shared_ptr<NimblyMeleePVPEquipInfo> resp,
                                                    std::shared_ptr<InitShowDone> done) {
  // From here on initResp is non-null; a null response becomes an empty record, which
  // OndetailNimblyClick later recognises by its empty general list.
  initResp = resp ? std::move(resp) : std::make_shared<NimblyMeleePVPEquipInfo>();
  plat::LiveRef<MeleePvpformationNimblyUIManager> self(this);
  // The predicate keeps its own reference to the rules, so they stay alive with it even if mode is
  // replaced. It answers true for a barred general, the reverse of checkModeWujiang.
  const std::shared_ptr<NimblyMeleePvpMode> rules = mode;
  if (NimblyHttpWrapper* h = arena_detail::Holder())
    h->NimblyMeleePVPFormation(
        initResp->wuJiangs, formation, [rules](const WuJiangBase& g) { return !checkModeWujiang(g, *rules); },
        [self](std::shared_ptr<FormationResp<NimblyMeleePVPWuJiangEx>> info) {
          if (MeleePvpformationNimblyUIManager* w = self.get(); w && info) w->formationInfo = std::move(info);
        },
        nullptr);
  // The line-up keeps the names of candidates, each once, as many as the slots the rules open.
  auto& names = formationInfo->formationWuJiangs;
  std::vector<std::string> kept;
  std::unordered_set<std::string> seen;
  // The insert into seen stands last, so a name is recorded only once it has passed the other
  // tests. With three slots, the names a, b, a, an unknown x, c and d leave a, b and c: the second
  // a is a duplicate, x is no candidate, and d comes when three are kept.
  for (const std::string& n : names)
    if (!n.empty() && static_cast<int32_t>(kept.size()) < SlotCount() && FindFormationWuJiang(formationInfo, n) &&
        seen.insert(n).second)
      kept.push_back(n);
  names = std::move(kept);
  // Rows are created from this asset, so the window's values are loaded only once it is cached.
  CacheThen(kGroup, MeleePVPFormationWuJiangList::kRowAsset, [self, done] {
    if (MeleePvpformationNimblyUIManager* w = self.get()) {
      w->LoadValue(w->formationInfo);
      const std::vector<std::shared_ptr<NimblyWiseSkillData>> noStates;
      w->NimblyInitWiseSkill(NimblyHttpWrapper::NimblyGetWiseskillIds(w->formation ? w->formation->wiseSkillDatas : noStates));
      // Slots beyond the rules' count are hidden by position: with a count of 3, positions 3 and 4
      // disappear.
      for (const auto& s : w->formationWuJs)
        if (NimblyMeleePVPFormationWuJiang* slot = s.get(); slot && slot->formationPos >= w->SlotCount())
          SetShown(slot->sceneObject(), false);
    }
    // Outside the window test, so the opening is completed even when the window has gone in the
    // meantime.
    if (*done) (*done)();
  });
}

// The count is clamped because the layout has only five slots: 7 gives 5, -1 gives 0, and missing
// rules give 0.
int32_t MeleePvpformationNimblyUIManager::SlotCount() const {
  return mode ? std::clamp(mode->wuJiangCount, 0, kSlots) : 0;
}

int32_t MeleePvpformationNimblyUIManager::MaxWuJiangCount() { return SlotCount(); }

bool MeleePvpformationNimblyUIManager::isSkipSelect(const Entry& entry) {
  // Locked and empty entries are refused silently. This comes before the barred test, so a general
  // both locked and barred raises no message.
  if (!entry || entry->isLock || !entry->wuJiangEx) return true;
  if (entry->wuJiangEx->isLimit) {
    Toast("formationwujiangLimit");
    return true;
  }
  return false;
}

void MeleePvpformationNimblyUIManager::SortWuJiangList(std::vector<Entry>& entries) {
  // Open first, then barred, then locked (a missing entry last); fight descending within each, ties
  // in list order. The keys are sorted apart from the entries, which move once at the end.
  struct Key {
    int64_t fight;
    uint32_t index;
    int32_t cls;
  };
  std::vector<Key> keys;
  keys.reserve(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    const WuJiangBase* g = e && e->wuJiangEx ? e->wuJiangEx->wuJiang.get() : nullptr;
    // Open gives 0, barred 1, locked 2, and locked as well as barred 3, the class a missing entry
    // also gets. An open general with fight 100 therefore stands before a barred one with 900, and
    // that one before a locked one with 2000.
    const int32_t cls = e ? (e->isLock ? 2 : 0) + (e->wuJiangEx && e->wuJiangEx->isLimit ? 1 : 0) : 3;
    keys.push_back({g ? formation_base::DisplayedFight(*g) : 0, static_cast<uint32_t>(i), cls});
  }
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
    return a.cls != b.cls ? a.cls < b.cls : a.fight > b.fight;
  });
  std::vector<Entry> sorted;
  sorted.reserve(entries.size());
  // Each index occurs in exactly one key, so no entry is moved from twice.
  for (const Key& k : keys) sorted.push_back(std::move(entries[k.index]));
  entries.swap(sorted);
}

// Without a line-up test a positive fight value is enough to enable both buttons. With one, the
// filled names must number exactly wuJiangCount: two names under a count of 3 leave them disabled,
// whatever the fight value.
void MeleePvpformationNimblyUIManager::LoadFightBtn(int64_t value) {
  bool on = value > 0;
  if (formationCheck) {
    const auto& names = formationInfo->formationWuJiangs;
    const auto set = std::count_if(names.begin(), names.end(), [](const std::string& n) { return !n.empty(); });
    on = mode && set == mode->wuJiangCount;
  }
  if (plat::ui::Button* b = changeEquipBtn.get()) NimblyButtonHelper::NimblySetButtonEnabledOrangeExt(b, on);
  formation_base::SetFightButton(fightBtn.get(), on);
}

std::vector<std::string> MeleePvpformationNimblyUIManager::SlotNames() const {
  std::vector<std::string> out;
  // A slot that has gone still adds an empty name, so the names after it keep their places for the
  // line-up test.
  for (const auto& s : formationWuJs) out.push_back(s ? s->NimblywuJiangName() : std::string());
  return out;
}

bool MeleePvpformationNimblyUIManager::CheckHasFormationWujiang() {
  if (formationCheck) return formationCheck(SlotNames());
  return Base::CheckHasFormationWujiang();
}

void MeleePvpformationNimblyUIManager::DoFightClick() {
  if (!onFight || !CheckHasFormationWujiang()) return;
  // Called through a local copy, so the function object survives its own call even if onFight is
  // replaced or the window goes away during it.
  auto fight = onFight;
  fight(plat::ValueArray{stages_detail::Texts(formationInfo->formationWuJiangs),
                         stages_detail::Texts(NimblyGetFormationWiseSkillIds())});
}

// ---- the season's rules ----

bool MeleePvpformationNimblyUIManager::checkModeWujiang(const WuJiangBase& g, const NimblyMeleePvpMode& m) {
  // Each rule value names what is barred, not what is allowed, and 0 switches the rule off. For
  // example, posType 1 in the rules bars generals whose posType is 0, and 2 bars all the others;
  // hurtType works the same way.
  if (!g.isWuJiang) return false;
  if (m.posType != 0 && m.posType == (g.posType == 0 ? 1 : 2)) return false;
  if (m.hurtType != 0 && m.hurtType == (g.hurtType == 0 ? 1 : 2)) return false;
  if (std::find(m.countries.begin(), m.countries.end(), g.county) != m.countries.end()) return false;
  // Names match exactly and in full here, while the limits panel lists only those that begin with
  // "wujiang_".
  if (NamesHold(m.wuJiangNames, g.name)) return false;
  // Last: the sex is a table cell, the dearest of the rules.
  if (m.gender != 0 && m.gender == (IsGirl(g.name) ? 2 : 1)) return false;
  return true;
}

// Turns the rules into rows of limit id and value. Countries 0 to 3 become ids 1 to 4 and other
// countries get no row. Rules with countries 0 and 2, hurtType 1 and posType 2 give the ids 1, 3,
// 6 and 10, in that order.
std::vector<NimblylimitMode> MeleePvpformationNimblyUIManager::MeleeModeToLimitMode(const NimblyMeleePvpMode& m) {
  std::vector<NimblylimitMode> out;
  for (int32_t c : m.countries)
    if (c >= 0 && c <= 3) out.push_back({c + 1, std::to_string(c)});
  if (m.hurtType == 2) out.push_back({5, std::to_string(m.hurtType)});
  if (m.hurtType == 1) out.push_back({6, std::to_string(m.hurtType)});
  if (m.gender == 2) out.push_back({8, std::to_string(m.gender)});
  if (m.gender == 1) out.push_back({7, std::to_string(m.gender)});
  if (m.posType == 2) out.push_back({10, std::to_string(m.posType)});
  if (m.posType == 1) out.push_back({9, std::to_string(m.posType)});
  for (const std::string& n : m.wuJiangNames)
    if (n.rfind("wujiang_", 0) == 0) out.push_back({NimblyMeleeLimitTbl::kNameLimit, n});
  return out;
}

void MeleePvpformationNimblyUIManager::NimblyRefreshFromation(const std::vector<std::shared_ptr<NimblyWuJiang>>& wuJiangs) {
  // Only candidates found among the given copies with a detail record take a new fight; the others
  // keep the one they had.
  for (const auto& c : formationInfo->wuJiangs) {
    if (!c || !c->wuJiang) continue;
    const NimblyWuJiang* g = Find(wuJiangs, c->wuJiang->name);
    if (g && g->detail) c->wuJiang->fight = g->detail->fight;
  }
  int64_t sum = 0;
  // The sum is taken from the given copies rather than from the candidates, and a name without a
  // copy adds nothing. Copies worth 1200 and 800 plus one unknown name give 2000.
  for (const std::string& n : formationInfo->formationWuJiangs)
    if (const NimblyWuJiang* g = Find(wuJiangs, n)) sum += generals::Fight(*g);
  fightVal = sum;
  SetText(fight, std::to_string(sum));
  NimblyLoadFightWithWiseskill(sum);
}

// ---- handlers ----

void MeleePvpformationNimblyUIManager::ShowRuleLine() {
  SetText(joinCount, StringFormatArgs(Localised("meleePVP_RuleTodayCount"), mode ? mode->wuJiangCount : 0));
}

void MeleePvpformationNimblyUIManager::OnchangeEquipBtnNimblyClick(plat::SceneObject* /*sender*/) {
  if (formationInfo->formationWuJiangs.empty()) {
    Toast("chooseformationwujiang");
    return;
  }
  SetShown(equipObj.get(), true);
  ShowRuleLine();
}

void MeleePvpformationNimblyUIManager::OnlimitBtnNimblyClick(plat::SceneObject* /*sender*/) {
  // The panel opens at once, while its rows wait for their asset; the window may be gone by then,
  // hence the test in the callback.
  SetShown(content.get(), true);
  plat::LiveRef<MeleePvpformationNimblyUIManager> self(this);
  CacheThen(kGroup, NimblyMeleeFormationLimitList::kRowAsset, [self] {
    MeleePvpformationNimblyUIManager* w = self.get();
    if (!w) return;
    w->ShowRuleLine();
    if (NimblyMeleeFormationLimitList* l = w->limitList.get()) {
      // Missing rules are replaced by default ones, so the list is still updated and rows from an
      // earlier opening do not stay.
      l->UpdateList(MeleeModeToLimitMode(w->mode ? *w->mode : NimblyMeleePvpMode()), 0, false);
      l->Reposition();
    }
  });
}

void MeleePvpformationNimblyUIManager::OndetailNimblyClick(plat::SceneObject* sender) {
  // There is nothing to show before the snapshot has arrived or when it holds no generals.
  if (!initResp || initResp->wuJiangs.empty()) return;
  plat::LiveRef<MeleePvpformationNimblyUIManager> self(this);
  NimblyShowWindow(sender ? sender : sceneObject(), kDetailWindow,
                   plat::ValueArray{plat::Value(initResp), stages_detail::Texts(formationInfo->formationWuJiangs)}, false,
                   [self] {
                     // Both panels are hidden along with the window itself, so neither is still
                     // open when the window is shown again.
                     MeleePvpformationNimblyUIManager* w = self.get();
                     if (!w) return;
                     SetShown(w->content.get(), false);
                     SetShown(w->equipObj.get(), false);
                     SetShown(w->sceneObject(), false);
                   });
}

void MeleePvpformationNimblyUIManager::OnyijianNimblyClick(plat::SceneObject* /*sender*/) {
  // Empty slots are left out, so only generals really placed are sent; with none placed, no
  // request is made.
  std::vector<std::string> names;
  for (const std::string& n : formationInfo->formationWuJiangs)
    if (!n.empty()) names.push_back(n);
  if (names.empty()) return;
  plat::LiveRef<MeleePvpformationNimblyUIManager> self(this);
  melee::MeleePVPAutoEquip(std::move(names), [self](std::shared_ptr<NimblyMeleePVPEquipInfo> resp) {
    MeleePvpformationNimblyUIManager* w = self.get();
    // A null response leaves the snapshot, the fights and the open panel as they were.
    if (!w || !resp) return;
    // The snapshot is replaced before the refresh, so the fights shown and the equipment window
    // opened later both rest on the new copies.
    w->initResp = std::move(resp);
    w->NimblyRefreshFromation(w->initResp->wuJiangs);
    SetShown(w->equipObj.get(), false);
    Toast("meleePVP_equipSuccess");
  });
}

// Closes whichever of the two panels is open; hiding both saves tracking which one it was.
void MeleePvpformationNimblyUIManager::OnstretchNimblyClick(plat::SceneObject* /*sender*/) {
  SetShown(content.get(), false);
  SetShown(equipObj.get(), false);
}

void MeleePvpformationNimblyUIManager::OnwiseSkillcloseBtnNimblyClick(plat::SceneObject* /*sender*/) {
  NimblyShowWiseSkillWindowAndLoadData(false);
}
