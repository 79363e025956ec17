/*
 * Runs a window that pairs two generals, previews what an inheritance would change and sends it.
 * Opening loads the bonus sources that the attribute sums read. A pick from the list fills a side
 * through TakeSide, and once both are filled a preview request brings the expected values and
 * their differences. A successful inheritance stores the new values as later, and ChangeAttributes
 * counts the labels from before to later, then makes later the new before. SideOf gives both sides
 * one shape, and _isAttributeChanging blocks the inherit and general buttons while the numbers
 * count.
 */
#include "generals/growth/WuJiangInheritNimblyUIManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "api/Catalogue.h"
#include "api/GeneralDetailRequests.h"
#include "core/Format.h"
#include "core/LayerManager.h"
#include "core/SysDelegate.h"
#include "generals/DetailSteps.h"
#include "generals/growth/WuJiangInheritRules.h"
#include "hub/mainNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Value.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Bag.h"
#include "records/BossForgeWiseRequests.h"
#include "records/ConquestTavern.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/BoxedAction.h"
#include "ui/NimblyRuleView.h"
#include "ui/NimblyStarHelper.h"
#include "ui/NimblyUI3DHelper.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"
#include "ui/UIManager.h"
#include "ui/WidgetSteps.h"

using W = WuJiangInheritNimblyUIManager;
using generals_detail::L;
using From = EnterSelectWuJiangFrom;
using growth::WuJiangAttribute;
using growth::WuJiangInheritListItem;
using growth::WuJiangSelectedState;
using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

// Takes a text key, not a finished text: the key is localised here.
void Float(const std::string& key) { generals_detail::Toast(generals_detail::L(key)); }

// Does nothing when no warning presenter is installed; callers stop their action either way.
void LockedAlert() {
  if (SysDelegate::showWarning) SysDelegate::showWarning(L("tip"), L("wujiangInhert_lockedTip"), L("sure"), nullptr, false);
}

// A side's nine lines in the order of the position tables, with their localised names.
struct Line {
  const char* name;
  // A pointer to member, so one table reads the same line from the before values, the later values
  // and each counting frame.
  int32_t WuJiangAttribute::*value;
};
// The index is shared with a side's values and diffs tables: entry 0 (life) is written to
// labels[values[0]] and its difference to labels[diffs[0]]. Reordering only one of them puts
// numbers under the wrong names. The strings are localisation keys and need not match the field
// names, as with "hitRate" and hit.
constexpr Line kLines[9] = {{"life", &WuJiangAttribute::life},
                            {"hurt", &WuJiangAttribute::hurt},
                            {"hitRate", &WuJiangAttribute::hit},
                            {"normalDefense", &WuJiangAttribute::normalDefense},
                            {"dodge", &WuJiangAttribute::dodge},
                            {"crit", &WuJiangAttribute::crit},
                            {"magicDefense", &WuJiangAttribute::magicDefense},
                            {"defcrit", &WuJiangAttribute::defcrite},
                            {"intimacy", &WuJiangAttribute::intimacy}};

// Gives 0 when no engine exists, in which case a running count does not advance.
float FrameSeconds() { return plat::Engine::Exists() ? plat::Engine::Current().clock().deltaTime() : 0.0f; }

// Without a session the bag counts as empty, so any cost above 0 leads to the purchase question
// instead of the inheritance.
int32_t HeldItems(const std::string& itemId) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h ? h->NimblyGetPackageItemNum(itemId) : 0;
}

}  // namespace

void WuJiangInheritNimblyUIManager::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>(kClassName); }

const UIHandlers& WuJiangInheritNimblyUIManager::Handlers() const {
  // Built once, at the first call, on top of the base window's table, so the base handlers stay
  // available beside this window's own.
  static const UIHandlers table =
      UIHandlers::Of<W>(BaseNimblyUIManager::Handlers())
                                        .NIMBLY_ON(W, OnLeftAddBtnNimblyClick)
                                        .NIMBLY_ON(W, OnRightAddBtnNimblyClick)
                                        .NIMBLY_ON(W, OnLeftWuJiangBtnNimblyClick)
                                        .NIMBLY_ON(W, OnRightWuJiangBtnNimblyClick)
                                        .NIMBLY_ON(W, OnSelectedPanelCloseBtnNimblyClick)
                                        .NIMBLY_ON(W, OnSelectedPanelShadeNimblyClick)
                                        .NIMBLY_ON(W, OnInheritBtnNimblyClick)
                                        .NIMBLY_ON(W, OnBuyBtnNimblyClick)
                                        .NIMBLY_ON(W, OnRuleBtnNimblyClick)
                                        .NIMBLY_ON(W, OnRuleCloseNimblyClick)
                                        .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void WuJiangInheritNimblyUIManager::NimblyInitOther() {
  // The shared currency bar hides while this window is on top.
  hideTopWindow = true;
  plat::SceneObject* o = sceneObject();
  // The order is the contract with the asset: entry i is read from place i of its "objects" list,
  // so scrollView is 2 and costGroup is 11. A new entry in the middle shifts each one after it.
  plat::LiveRef<plat::SceneObject>* objects[] = {&choicePanel,     &backgroundPanel, &scrollView,    &leftAddPanel,
                                                 &rightAddPanel,   &leftWuJiangBtn,  &rightWuJiangBtn, &leftStars,
                                                 &rightStars,      &leftNameGroup,   &rightNameGroup,  &costGroup};
  for (size_t i = 0; i < std::size(objects); ++i) *objects[i] = plat::ui::ObjectAt(o, "objects", i);
  for (size_t i = 0; i < kLabels; ++i) labels[i] = plat::ui::At<plat::ui::Label>(o, "labels", i);
  leftAddFx = plat::ui::At<UI3DFX>(o, "effects", 0);
  rightAddFx = plat::ui::At<UI3DFX>(o, "effects", 1);
  // Callbacks hold this weak reference instead of the bare pointer, because list clicks and server
  // answers can arrive after the window is gone; get() then gives null and they do nothing.
  plat::LiveRef<W> self(this);
  if (plat::SceneObject* list = scrollView.get()) {
    _wuJiangList = list->GetOrAddComponent<growth::WuJiangInheritList>();
    _wuJiangList->OnDetailNimblyClick([self](const std::shared_ptr<WuJiangBase>& g) {
      if (W* w = self.get()) w->OnWuJiangItemClick(g);
    });
  }
  // The stage an asset carries keeps its setting; the sample asset carries none (programs that load
  // it without the growth wiring would refuse the component), so its models keep the first action.
  modelStage = o->GetOrAddComponent<growth::InheritModelStage>();
  // The stage asks for the left general's name when it needs it, so it follows later picks; an
  // empty left side answers with an empty text.
  if (growth::InheritModelStage* stage = modelStage.get())
    stage->leftWuJiang = [self] {
      W* w = self.get();
      return w && w->_leftWuJiangBase ? w->_leftWuJiangBase->name : std::string();
    };
  // Both sides start empty: no differences, no cost, both add panels offered.
  for (From from : {From::Left, From::Right}) DrawSide(SideOf(from), WuJiangAttribute{});
  ShowDifferences(false);
  SetShown(costGroup.get(), false);
  SetShown(choicePanel.get(), false);
  SetShown(leftAddPanel.get(), true);
  SetShown(rightAddPanel.get(), true);
  for (UI3DFX* fx : {leftAddFx.get(), rightAddFx.get()})
    if (fx) fx->Play(nullptr);
}

// Opens in a chain: cache the row asset, fetch the added attributes, fetch the exclusive weapons,
// then report the opening done and fill the left side. The two fetches come first because the
// attribute sum made in TakeSide reads what they store in sources. A first parameter that is not a
// general summary is ignored, and the left side keeps what it had.
void WuJiangInheritNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  if (pars && !pars->empty())
    if (auto left = (*pars)[0].As<WuJiangBase>()) _leftWuJiangBase = std::move(left);
  // Shared, because the success path and the failure path both have to be able to end the same
  // opening.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<W> self(this);
  // Either opening request failed (its error is shown by the request path): the opening ends and
  // the window goes back one window.
  auto failed = [self, done] {
    (*done)();
    if (auto* w = self.get()) w->ReturnAfterFailure();
  };
  auto cached = [self, done, failed] {
    auto* w = self.get();
    NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
    if (!w) return;
    if (!h) return failed();
    api::GetWujiangAttrInfo(*h, [self, done, failed](std::shared_ptr<WuJiangDetailAddAttribute> added) {
      auto* w = self.get();
      NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
      if (!w) return;
      if (!h) return failed();
      // An empty answer is not a failure: the sources keep their present values and the chain goes
      // on.
      if (added) w->TakeAddAttribute(*added);
      api::ExclusiveWeapons(*h, [self, done](std::shared_ptr<ExclusiveWeaponsAttributeResp> weapons) {
        auto* w = self.get();
        // An opening that has already been ended, for instance by the failure path, is not
        // finished a second time by a late answer.
        if (!w || done->called()) return;
        w->sources.exclusiveWeaponsResp = std::move(weapons);
        (*done)();
        // The opening general takes the left side; no preview while the right one is empty.
        if (W* again = self.get(); again && again->_leftWuJiangBase)
          again->TakeSide(From::Left, again->_leftWuJiangBase, nullptr, false);
        // The window is looked up again after each outside call, since finishing the opening or
        // taking the side may have closed it.
        if (W* again = self.get())
          if (plat::SceneObject* b = again->backgroundPanel.get()) b->SetLayer(LayerManager::After3DUILayer);
      }, failed);
    }, failed);
  };
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, cached, {growth::WuJiangInheritList::kRowAsset});
  else
    cached();
}

// Seven of the bonuses go into sources, which the attribute sum reads; swornTeamAddValue is kept
// on the window itself.
void WuJiangInheritNimblyUIManager::TakeAddAttribute(const WuJiangDetailAddAttribute& added) {
  sources.zlzyAttirbute = added.zlzyAttribute;
  sources.yybgAddAtrributte = added.yybgAddAtrributte;
  sources.prestigeInfo = added.prestigeInfo;
  sources.wiseSkillPassiveAdd = added.wiseSkillPassiveAdd;
  sources.therionBossTeamAdd = added.therionBossTeamAdd;
  sources.factionWeaponAttr = added.factionWeaponAttr;
  sources.weaponTrainTeamAdd = added.weaponTrainTeamAdd;
  swornTeamAddValue = added.swornTeamAddValue;
}

// Cost table and item id are read again at each showing. Without system info both are emptied, so
// nothing from an earlier showing is left in the cost label.
void WuJiangInheritNimblyUIManager::NimblyDoShowUI() {
  BaseNimblyUIManager::NimblyDoShowUI();
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const NimblySysInfo* sys = h ? h->sysInfo.get() : nullptr;
  _wuJiangInheritCostArr = sys ? sys->wuJiangInheritCostArr : std::vector<int32_t>{};
  _inheritItemId = sys ? sys->inheritItemId : std::string();
}

// The counting animation stops when the window object goes inactive, before it would clear the
// flag: clearing it here keeps the inherit and general buttons working when the window shows again.
void WuJiangInheritNimblyUIManager::NimblyDoEnable() {
  BaseNimblyUIManager::NimblyDoEnable();
  _isAttributeChanging = false;
  if (growth::InheritModelStage* stage = modelStage.get()) stage->CreateCamera();
}

// Ends a running count and clears its flag together: a stopped routine never reaches its own last
// line, and the buttons would stay blocked. The stage is cleared here and gets its camera back in
// NimblyDoEnable.
void WuJiangInheritNimblyUIManager::NimblyDeActive() {
  _isAttributeChanging = false;
  StopRoutine(kCountingRoutine);
  if (growth::InheritModelStage* stage = modelStage.get()) stage->Clear();
}

void WuJiangInheritNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }

void WuJiangInheritNimblyUIManager::ReturnAfterFailure() { NimblyReturnBack(sceneObject(), nullptr); }

// ---- sides ----

W::Side WuJiangInheritNimblyUIManager::SideOf(From from) {
  // Anything other than Right is treated as Left. Callers assign general, before and later on the
  // returned Side and read them back through a new SideOf call, so these three have to refer to
  // the window's own fields. The widget pointers are taken at the time of the call and should not
  // be kept across a wait.
  if (from == From::Right)
    return Side{from,           _rightWuJiangBase,   _wuJiangAttribute_right_before, _wuJiangAttribute_right_later,
                rightAddPanel.get(), rightAddFx.get(), rightWuJiangBtn.get(),         rightStars.get(),
                rightNameGroup.get(), labels[28].get(), labels[29].get(),            kRightValues,
                kRightDiffs,    growth::InheritModelStage::RIGHT_POS};
  return Side{From::Left,      _leftWuJiangBase,   _wuJiangAttribute_left_before, _wuJiangAttribute_left_later,
              leftAddPanel.get(), leftAddFx.get(), leftWuJiangBtn.get(),         leftStars.get(),
              leftNameGroup.get(), labels[26].get(), labels[27].get(),           kLeftValues,
              kLeftDiffs,      growth::InheritModelStage::LEFT_POS};
}

// Writes the level and the nine values of one set of attributes. Level 0 stands for an empty side
// and hides the name group. The set is passed in rather than taken from the side, so that the
// animation can draw values lying between before and later.
void WuJiangInheritNimblyUIManager::DrawLines(const Side& side, const WuJiangAttribute& a) {
  SetShown(side.nameGroup, a.level > 0);
  SetText(side.level, "LV." + std::to_string(a.level));
  const std::string format = L("wujiangInhert_attrColor");
  for (size_t i = 0; i < 9; ++i)
    SetText(labels[side.values[i]].get(), StringFormatArgs(format, L(kLines[i].name), a.*kLines[i].value));
}

void WuJiangInheritNimblyUIManager::DrawSide(const Side& side, const WuJiangAttribute& a) {
  DrawLines(side, a);
  // A side without a general still gets its number lines, which is how NimblyInitOther draws both
  // sides at the start.
  if (!side.general || !side.stars) return;
  // Both rows take the depth of the left name label.
  const int32_t depth = labels[26] ? labels[26]->depth - 1 : 0;
  NimblyStarHelper::NimblyShowStar(side.stars, side.general->star, depth, {0, 0, 0}, {15, 0, 0}, 18, true, false);
}

void WuJiangInheritNimblyUIManager::ShowDifferences(bool on) {
  for (const auto* diffs : {&kLeftDiffs, &kRightDiffs})
    for (size_t i : *diffs)
      if (plat::ui::Label* l = labels[i].get()) SetShown(l->sceneObject(), on);
}

// The break level picks the format text, so level 3 uses the key "breakcolorwhite_3" with the
// general's title as its argument. A title missing from the table becomes an empty name.
std::string WuJiangInheritNimblyUIManager::GetWuJiangName(const WuJiangBase& general) {
  return StringFormatArgs(L("breakcolorwhite_" + std::to_string(general.breakLevel)),
                          ResTableFullNameWrapper::GetItem("actor", general.name, "title").value_or(std::string()));
}

// The result depends on sources as they stand at the call. Callers therefore set isTempData first:
// false for a stored record, true for a general from a preview.
growth::WuJiangAttribute WuJiangInheritNimblyUIManager::GetWuJiangAttributeInfo(const NimblyWuJiang& wuJiang) const {
  return growth::GetWuJiangAttributeInfo(wuJiang, sources);
}

// ---- the choice list ----

void WuJiangInheritNimblyUIManager::OpenChoiceList(From from) {
  // Remembered because a click in the list reports only the general, not the side it was opened
  // for.
  _from = from;
  SetShown(choicePanel.get(), true);
  growth::WuJiangInheritList* list = _wuJiangList.get();
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!list || !h) return;
  // Every owned general in cache order, the same list for both sides.
  list->UpdateList(h->NimblyGetAllWuJiangs(), 0, false);
  list->Reposition();
}

void WuJiangInheritNimblyUIManager::OnLeftAddBtnNimblyClick(plat::SceneObject*) { OpenChoiceList(From::Left); }
void WuJiangInheritNimblyUIManager::OnRightAddBtnNimblyClick(plat::SceneObject*) { OpenChoiceList(From::Right); }
// A swap is refused during the count: when the count ends it copies later into before and reloads
// the model for whichever general the side holds at that moment.
void WuJiangInheritNimblyUIManager::OnLeftWuJiangBtnNimblyClick(plat::SceneObject*) {
  if (!_isAttributeChanging) OpenChoiceList(From::Left);
}
void WuJiangInheritNimblyUIManager::OnRightWuJiangBtnNimblyClick(plat::SceneObject*) {
  if (!_isAttributeChanging) OpenChoiceList(From::Right);
}
void WuJiangInheritNimblyUIManager::OnSelectedPanelCloseBtnNimblyClick(plat::SceneObject*) {
  SetShown(choicePanel.get(), false);
}
void WuJiangInheritNimblyUIManager::OnSelectedPanelShadeNimblyClick(plat::SceneObject*) {
  SetShown(choicePanel.get(), false);
}

// Decides what a click in the list does. A marked row is ignored, a locked general gets a warning,
// and a general already standing on a side is only marked while the list stays open. Any other
// general closes the list and goes to the side stored in _from.
void WuJiangInheritNimblyUIManager::OnWuJiangItemClick(const std::shared_ptr<WuJiangBase>& wuJ) {
  if (!wuJ) return;
  WuJiangInheritListItem* row = nullptr;
  if (growth::WuJiangInheritList* list = _wuJiangList.get())
    for (plat::SceneObject* o : list->NimblyItems()) {
      auto* r = o ? o->GetComponent<WuJiangInheritListItem>() : nullptr;
      // Matched by name, not by pointer, so a refreshed summary of the same general still finds
      // its row.
      if (r && r->NimblyValue() && r->NimblyValue()->name == wuJ->name) {
        row = r;
        break;
      }
    }
  if (row && row->SelectedState() != WuJiangSelectedState::NotSelected) return;
  if (wuJ->isLocked) return LockedAlert();
  if (!row) return;
  // A general already on a side is only marked; it never stands on both.
  WuJiangSelectedState held = WuJiangSelectedState::NotSelected;
  // Binding a row clears its mark, so the row alone cannot tell that its general is taken.
  // Example: A stands left, the list is opened for the right side and A is clicked; the row gets
  // FirstPost and nothing is loaded.
  if (_leftWuJiangBase && _leftWuJiangBase->name == wuJ->name)
    held = WuJiangSelectedState::FirstPost;
  else if (_rightWuJiangBase && _rightWuJiangBase->name == wuJ->name)
    held = WuJiangSelectedState::SecondPost;
  row->SelectedState(held);
  if (held != WuJiangSelectedState::NotSelected) return;
  SetShown(choicePanel.get(), false);
  const From from = _from == From::Right ? From::Right : From::Left;
  // The old model is given back now, while the side still names the old general; TakeSide replaces
  // that name once the record arrives.
  if (const auto& old = SideOf(from).general)
    if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->Recycle3DModel(old->name);
  TakeSide(from, wuJ, plat::LiveRef<WuJiangInheritListItem>(row), true);
}

// Fills a side, but only once the detail record has arrived: until then the side shows its old
// content, and a null record leaves it unchanged. Here picked is false only for the opening
// general, whose row reference is empty as well.
void WuJiangInheritNimblyUIManager::TakeSide(From from, const std::shared_ptr<WuJiangBase>& wuJ,
                                             plat::LiveRef<WuJiangInheritListItem> row, bool picked) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || !wuJ) return;
  plat::LiveRef<W> self(this);
  h->NimblyLoadWuJiangDetail(
      wuJ->name,
      [self, from, wuJ, row, picked](std::shared_ptr<NimblyWuJiang> record) {
        W* w = self.get();
        if (!w || !record) return;
        Side side = w->SideOf(from);
        // A preview may have left this set. The before values must come from the real weapons, so
        // it is cleared ahead of the attribute sum.
        w->sources.isTempData = false;
        SetShown(side.addPanel, false);
        if (side.addFx) side.addFx->Stop();
        SetShown(side.button, true);
        // Has to precede the test for two filled sides further down, which reads the window's own
        // fields.
        side.general = wuJ;
        side.before = w->GetWuJiangAttributeInfo(*record);
        // The row may show another general by the time the record arrives, so it is marked only if
        // it still holds this one.
        if (WuJiangInheritListItem* r = row.get(); r && r->NimblyValue() && r->NimblyValue()->name == wuJ->name)
          r->SelectedState(from == From::Left ? WuJiangSelectedState::FirstPost : WuJiangSelectedState::SecondPost);
        w->Load3D(side, record);
        SetText(side.name, GetWuJiangName(*wuJ));
        w->DrawSide(side, side.before);
        // The opening general alone sends no preview.
        if (picked && w->_leftWuJiangBase && w->_rightWuJiangBase) {
          SetShown(w->costGroup.get(), true);
          w->SendPreview();
        }
      },
      nullptr);
}

void WuJiangInheritNimblyUIManager::Load3D(const Side& side, const std::shared_ptr<NimblyWuJiang>& record) {
  growth::InheritModelStage* stage = modelStage.get();
  if (!stage || !record) return;
  plat::LiveRef<growth::InheritModelStage> s(stage);
  // Copies just the position into the callback, since side belongs to the caller and may be gone
  // when the callback runs.
  stage->Load3D(record, [s, at = side.position] {
    if (growth::InheritModelStage* x = s.get()) x->_3DPos = at;
  });
}

// ---- preview and cost ----

void WuJiangInheritNimblyUIManager::SendPreview() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || !_leftWuJiangBase || !_rightWuJiangBase) return;
  auto req = std::make_shared<WuJiangInheritReq>();
  req->leftWuJiangName = _leftWuJiangBase->name;
  req->rightWuJiangName = _rightWuJiangBase->name;
  plat::LiveRef<W> self(this);
  api::Queued<WuJiangInheritResp>(*h, "WuJiangInheritInfo", std::move(req), nullptr, api::kDefault,
                                  [self](NimblyHttpWrapper&, const std::shared_ptr<WuJiangInheritResp>& resp) {
                                    if (W* w = self.get(); w && resp) w->OnPreview(*resp);
                                  });
}

// Turns a preview answer into later values and shows the differences. An unsuccessful answer
// leaves values and labels alone, but the cost label is refreshed in both cases.
void WuJiangInheritNimblyUIManager::OnPreview(const WuJiangInheritResp& resp) {
  if (resp.success) {
    sources.isTempData = true;
    // The preview reads its own copy of the weapons: no cached record changes.
    if (!sources.tempExclusiveWeaponsResp) sources.tempExclusiveWeaponsResp = growth::CopyWeapons(sources.exclusiveWeaponsResp.get());
    // The copy is made once and kept; each successful preview writes its weapons over it.
    if (sources.tempExclusiveWeaponsResp) growth::CopyWeaponsOver(*sources.tempExclusiveWeaponsResp, resp.exclusiveWeaponsInfo);
    // A null general keeps its side as it was.
    if (resp.leftWuJiang) _wuJiangAttribute_left_later = GetWuJiangAttributeInfo(*resp.leftWuJiang);
    if (resp.rightWuJiang) _wuJiangAttribute_right_later = GetWuJiangAttributeInfo(*resp.rightWuJiang);
    StartChangeAttributes(false);
  }
  LoadConfirmPanelInfo();
}

// An empty side is passed on as null.
int32_t WuJiangInheritNimblyUIManager::GetWuJiangInheritCost() const {
  return growth::GetWuJiangInheritCost(_wuJiangInheritCostArr, _leftWuJiangBase.get(), _rightWuJiangBase.get());
}

void WuJiangInheritNimblyUIManager::LoadConfirmPanelInfo() {
  // Reads as held/needed: 12 items in the bag against a cost of 30 gives "12/30".
  SetText(labels[30].get(), std::to_string(HeldItems(_inheritItemId)) + "/" + std::to_string(GetWuJiangInheritCost()));
}

// ---- inheritance ----

void WuJiangInheritNimblyUIManager::OnInheritBtnNimblyClick(plat::SceneObject*) {
  if (_isAttributeChanging) return;
  if (!_leftWuJiangBase || !_rightWuJiangBase) return Float("wujiangInhert_isNotSelcect");
  if (_leftWuJiangBase->isLocked || _rightWuJiangBase->isLocked) return LockedAlert();
  // The real list, never the preview's copy.
  const ExclusiveWeaponsAttributeResp* real = sources.exclusiveWeaponsResp.get();
  if (growth::IsWeaponForging(real, _leftWuJiangBase->name) || growth::IsWeaponForging(real, _rightWuJiangBase->name))
    return Float("wujiangInhert_isForging");
  // Sending and buying both start from the dialog's answer, so without a presenter the click has
  // no effect.
  if (!SysDelegate::showAlertView) return;
  plat::LiveRef<W> self(this);
  const int32_t cost = GetWuJiangInheritCost();
  // Holding exactly the cost is enough: with a cost of 30, 30 items ask for confirmation and 29
  // offer the purchase.
  if (HeldItems(_inheritItemId) >= cost) {
    SysDelegate::showAlertView(L("tip"), StringFormatArgs(L("wujiangInhert_tips"), cost), L("cancel"), nullptr, L("sure"),
                               [self] {
                                 if (W* w = self.get()) w->SendInherit();
                               },
                               false, false, false, nullptr);
    return;
  }
  SysDelegate::showAlertView(L("tip"), L("wujiangInhert_costNotEnough"), L("cancel"), nullptr, L("sure"),
                             [self] {
                               if (W* w = self.get()) w->ShowPurchase();
                             },
                             false, false, false, nullptr);
}

void WuJiangInheritNimblyUIManager::OnBuyBtnNimblyClick(plat::SceneObject*) { ShowPurchase(); }

void WuJiangInheritNimblyUIManager::ShowPurchase() {
  UIController* c = UIController::instance();
  if (!c || !c->uiManager) return;
  plat::LiveRef<W> self(this);
  // The purchase window calls the action after every purchase: the cost label follows the bag.
  c->uiManager->NimblyShowWindow(sceneObject(), kBuyWindow,
                                 plat::ValueArray{BoxedAction::Make([self] {
                                                    if (W* w = self.get()) w->LoadConfirmPanelInfo();
                                                  }),
                                                  plat::Value(std::string(kInheritItem))},
                                 true, nullptr);
}

void WuJiangInheritNimblyUIManager::SendInherit() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // Checked again because the player's answer to the dialog comes later than the checks made at
  // the click.
  if (!h || !_leftWuJiangBase || !_rightWuJiangBase) return;
  plat::LiveRef<W> self(this);
  h->SendInheritReq(_leftWuJiangBase->name, _rightWuJiangBase->name, [self](std::shared_ptr<WuJiangInheritResp> resp) {
    if (W* w = self.get(); w && resp) w->OnInherit(*resp);
  });
}

// Takes over a finished inheritance. The weapons are written first, because the later values
// computed in the loop read them; the before values stay untouched, since the count starts from
// them.
void WuJiangInheritNimblyUIManager::OnInherit(const WuJiangInheritResp& resp) {
  if (!resp.success) return Float("wujiangInhert_inhertFail");
  // The catalogue has stored the bag entry, both records and the weapons by now.
  Float("wujiangInhert_inhertsuc");
  sources.isTempData = false;
  if (sources.exclusiveWeaponsResp) growth::CopyWeaponsOver(*sources.exclusiveWeaponsResp, resp.exclusiveWeaponsInfo);
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  for (From from : {From::Left, From::Right}) {
    Side side = SideOf(from);
    if (!h || !side.general) continue;
    // A copy, not a reference: the next line may replace the summary that owns the name.
    const std::string name = side.general->name;
    // A general missing from the cache keeps its old summary, and likewise its old later values if
    // no detail record is found.
    if (auto now = h->NimblyGetWuJiang(name)) side.general = now;
    if (auto record = h->NimblyGetWuJiangDetail(name)) side.later = GetWuJiangAttributeInfo(*record);
    mainNimblyUIManager::refreshWuJiang(name);
  }
  // Ends whatever still runs under this key, so two passes never write the same labels in turn.
  StopRoutine(kCountingRoutine);
  StartChangeAttributes(true);
  LoadConfirmPanelInfo();
}

// ---- the attribute animation ----

void WuJiangInheritNimblyUIManager::StartChangeAttributes(bool isShow) {
  StartRoutine(kCountingRoutine, ChangeAttributes(isShow));
}

// One routine with two modes. With isShow false it writes the differences and ends without
// waiting. With isShow true it hides them, counts both sides from before to later, then adopts
// later as before, reloads the models and holds the buttons a little longer.
plat::Routine WuJiangInheritNimblyUIManager::ChangeAttributes(bool isShow) {
  float timer = 0;
  ShowDifferences(!isShow);
  if (isShow) {
    for (From from : {From::Left, From::Right}) {
      Side side = SideOf(from);
      // The name is drawn again because its colour follows the break level, and OnInherit may have
      // put in a newer summary.
      if (side.general) SetText(side.name, GetWuJiangName(*side.general));
    }
  } else {
    for (From from : {From::Left, From::Right}) {
      Side side = SideOf(from);
      for (size_t i = 0; i < 9; ++i)
        SetText(labels[side.diffs[i]].get(),
                growth::GetAttributeValue(side.before.*kLines[i].value, side.later.*kLines[i].value));
    }
  }
  // The preview mode leaves here, before the flag is raised, so it never blocks the buttons. An
  // inactive window does not start a count.
  if (!isShow || !sceneObject()->activeInHierarchy()) co_return;
  while (true) {
    _isAttributeChanging = true;
    // The clamp makes the last step land exactly on the limit: with a limit of 1 and frames of 0.4
    // s the timer goes 0.4, 0.8, 1. The end test below looks for 1 within 0.00001, so
    // TIME_CHANGING and that test belong together.
    timer = std::min(timer + FrameSeconds(), static_cast<float>(TIME_CHANGING));
    for (From from : {From::Left, From::Right}) {
      // Taken anew in each frame, because the widget pointers in a Side may not outlive the wait
      // between frames.
      Side side = SideOf(from);
      DrawLines(side, growth::CountingFrame(side.before, side.later, timer));
    }
    if (std::fabs(timer - 1.0f) <= 0.00001f) break;
    co_yield plat::NextFrame();
    if (!sceneObject()->activeInHierarchy()) co_return;
  }
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  for (From from : {From::Left, From::Right}) {
    Side side = SideOf(from);
    // Makes the inherited values the new starting point, so the next preview is compared with them
    // and not with the values from before the inheritance.
    side.before = side.later;
    if (!h || !side.general) continue;
    // The shown model goes back before the new one is requested from the updated record; Load3D
    // does nothing if that record is null.
    if (NimblyUI3DHelper* u = NimblyUI3DHelper::instance()) u->Recycle3DModel(side.general->name);
    Load3D(side, h->NimblyGetWuJiangDetail(side.general->name));
  }
  // The flag stays raised during this pause, so the buttons open only after it.
  co_yield plat::WaitSeconds(kAfterCounting);
  _isAttributeChanging = false;
}

// ---- rule ----

void WuJiangInheritNimblyUIManager::OnRuleBtnNimblyClick(plat::SceneObject*) {
  plat::LiveRef<W> self(this);
  NimblyRuleView::ShowRuleView(sceneObject(), _ruleObj.get(), kRuleType, [self](plat::SceneObject* view) {
    W* w = self.get();
    if (!w || !view) return;
    // Kept so that the close handler can find the view and the next click can pass it to
    // ShowRuleView again.
    w->_ruleObj = view;
    view->SetLayer(LayerManager::Before3DUILayer);
  });
}

void WuJiangInheritNimblyUIManager::OnRuleCloseNimblyClick(plat::SceneObject*) {
  // Does nothing if the rule view was never opened or no longer exists.
  if (plat::SceneObject* r = _ruleObj.get())
    if (auto* view = r->GetComponent<NimblyRuleView>()) view->Hide();
}
