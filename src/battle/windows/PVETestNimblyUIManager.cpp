/*
 * Lets two formations be edited, shown and sent into a test battle. NimblyInitOther resolves the
 * widgets once, NimblyDoInitShow loads the stored set-up into Info, and ShowUIInfo draws Info.
 * EditFormation hands a formation to another window and writes the chosen line-up back into the
 * same object. OnBeginFhtNimblyClick builds a PVE or PVP request from Info, depending on the
 * toggle, then closes the window, saves the set-up, opens the launcher and broadcasts the request.
 * Info is the shared state behind all these steps, and starting_ blocks a second start.
 */
#include "battle/windows/PVETestNimblyUIManager.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <system_error>
#include <utility>

#include "battle/windows/NimblyBattleLoading.h"
#include "core/BoxedAction.h"
#include "core/Format.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/SysDelegate.h"
#include "generals/FormationWindowParams.h"
#include "generals/WuJiangFight.h"
#include "generals/WuJiangItem.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/WidgetLists.h"
#include "records/BattleStarts.h"
#include "records/Generals.h"
#include "records/LevelInfo.h"
#include "records/SessionCore.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyStarHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/UIController.h"
#include "ui/WiseSkillNimblyUIManager.h"

// The order must match kMembers: ParseCoefficients reports a bad text by its index there, and the
// float text looks up the name here by the same index.
const std::array<const char*, PVETestNimblyUIManager::kInputs> PVETestNimblyUIManager::kInputNames = {
    "lifeCoeff", "hurtCoeff", "wuJiangStar", "skillLevel", "antiWei", "antiShu", "antiWu",
    "antiQun",   "antiCritRate", "desWei", "desShu", "desWu", "desQun"};

namespace {

constexpr const char* kSides[] = {"window/interface/formation1", "window/interface/formation2"};
constexpr const char* kPanel = "window/PveInfo";
constexpr const char* kToggle = "window/PveCheck";

// std::from_chars accepts neither leading blanks nor a plus sign, so both are removed here. "+5"
// becomes "5", while "+-5" and a lone "+" stay as they are and fail to parse. The result is a view
// into the caller's text and must not outlive it.
std::string_view Trimmed(std::string_view t) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (!t.empty() && blank(t.front())) t.remove_prefix(1);
  while (!t.empty() && blank(t.back())) t.remove_suffix(1);
  // A leading plus sign is a sign, as a minus is.
  if (t.size() > 1 && t.front() == '+' && t[1] != '-' && t[1] != '+') t.remove_prefix(1);
  return t;
}

// The parse has to consume the whole text: "1.5x" stops at the x and is refused, as is an empty
// text. from_chars also reads "inf" and "nan", which the isfinite test turns away.
std::optional<float> ParseFloat(std::string_view text) {
  const std::string_view t = Trimmed(text);
  float v = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
  if (t.empty() || ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Stricter than it may look for whole numbers: "3.0" is refused because parsing stops at the dot,
// and 2147483648 is refused because it exceeds 32 bits.
std::optional<int32_t> ParseInt(std::string_view text) {
  const std::string_view t = Trimmed(text);
  int32_t v = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (t.empty() || ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
  return v;
}

std::string FloatText(float v) {
  char buf[32];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

// The coefficient members in the inputs' order.
struct CoefficientMember {
  // Exactly one of the two pointers is set in each entry of kMembers; a set f selects decimal
  // parsing and printing, otherwise i is used without a further test.
  float WuJiangcoefficient::*f = nullptr;
  int32_t WuJiangcoefficient::*i = nullptr;
};
constexpr CoefficientMember kMembers[PVETestNimblyUIManager::kInputs] = {
    {&WuJiangcoefficient::lifeCoeff, nullptr},    {&WuJiangcoefficient::hurtCoeff, nullptr},
    {nullptr, &WuJiangcoefficient::wuJiangStar},  {nullptr, &WuJiangcoefficient::skillLevel},
    {nullptr, &WuJiangcoefficient::antiWei},      {nullptr, &WuJiangcoefficient::antiShu},
    {nullptr, &WuJiangcoefficient::antiWu},       {nullptr, &WuJiangcoefficient::antiQun},
    {nullptr, &WuJiangcoefficient::antiCritRate}, {nullptr, &WuJiangcoefficient::desWei},
    {nullptr, &WuJiangcoefficient::desShu},       {nullptr, &WuJiangcoefficient::desWu},
    {nullptr, &WuJiangcoefficient::desQun}};

// An element that is no text becomes an empty string instead of being dropped, so the others keep
// their positions. A value that is no array gives an empty list.
std::vector<std::string> TextsOf(const plat::Value& v) {
  std::vector<std::string> out;
  if (!v.IsArray()) return out;
  for (const plat::Value& e : v.AsArray()) out.push_back(e.IsText() ? e.AsText() : std::string());
  return out;
}

std::vector<std::shared_ptr<NimblyWiseSkillData>> StatesOf(const plat::Value& v) {
  std::vector<std::shared_ptr<NimblyWiseSkillData>> out;
  if (!v.IsArray()) return out;
  for (const plat::Value& e : v.AsArray())
    if (auto d = e.As<NimblyWiseSkillData>()) out.push_back(std::move(d));
  return out;
}

// Without a float view the message goes to the log as a warning, so it is not lost.
void Toast(const std::string& text) {
  if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(text);
  else plat::EngineLog::Warning("PVETest: " + text);
}

}  // namespace

void PVETestNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<PVETestNimblyUIManager>("PVETestNimblyUIManager");
}

const UIHandlers& PVETestNimblyUIManager::Handlers() const {
  using W = PVETestNimblyUIManager;
  // Built once on the first call and shared by all windows of this type. It starts from the base
  // class's handlers and adds this window's three to them.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick)
                                      .NIMBLY_ON(W, OnPveCheckNimblyClick)
                                      .NIMBLY_ON(W, OnBeginFhtNimblyClick);
  return table;
}

// Looks the widgets up by path and keeps live references to them. Both sides run through the same
// loop, with arrays of pointers choosing the fields: side 0 fills the First members and side 1 the
// Second ones.
void PVETestNimblyUIManager::NimblyInitOther() {
  ShowShadow = true;
  hideTopWindow = true;
  plat::SceneObject* root = sceneObject();
  plat::LiveRef<plat::SceneObject>* panels[] = {&FirstFormations, &SecondFormations};
  std::vector<plat::LiveRef<WuJiangItem>>* cells[] = {&FirstWujiangs, &SecondWujiangs};
  std::vector<plat::LiveRef<plat::SceneObject>>* wise[] = {&FirstWiseSkills, &SecondWiseSkills};
  plat::LiveRef<plat::ui::Label>* fights[] = {&FirstFightLabel, &SecondFightLabel};
  for (size_t side = 0; side < 2; ++side) {
    plat::SceneObject* panel = root->Find(kSides[side]);
    *panels[side] = plat::LiveRef<plat::SceneObject>(panel);
    // A missing panel is logged and its side skipped; the cell and slot lists of that side then
    // stay unfilled, and ShowSide loops over their sizes, so it draws nothing there.
    if (!panel) {
      plat::EngineLog::Error(std::string("PVETest: the window has no ") + kSides[side], this);
      continue;
    }
    if (plat::SceneObject* f = panel->Find("fight/fight")) *fights[side] = f->GetComponent<plat::ui::Label>();
    // The lists are cleared before they are filled, so running this again does not append the same
    // cells twice.
    cells[side]->clear();
    for (size_t i = 1; i <= kSlots; ++i)
      if (plat::SceneObject* cell = panel->Find("wujiangs/wujiang" + std::to_string(i)))
        cells[side]->emplace_back(cell->GetOrAddComponent<WuJiangItem>());
    wise[side]->clear();
    for (size_t i = 1; i <= kWiseSlots; ++i)
      if (plat::SceneObject* slot = panel->Find("WiseSkills/wiseSkill" + std::to_string(i))) wise[side]->emplace_back(slot);
  }
  PveInfo = plat::LiveRef<plat::SceneObject>(root->Find(kPanel));
  InputInfos.clear();
  if (plat::SceneObject* panel = PveInfo.get())
    for (size_t i = 1; i <= kInputs; ++i)
      if (plat::SceneObject* in = panel->Find("Input" + std::to_string(i)))
        InputInfos.emplace_back(in->GetComponent<plat::ui::InputField>());
  if (plat::SceneObject* t = root->Find(kToggle)) PveCheck = t->GetComponent<plat::ui::Toggle>();
  // The toggle is switched off together with hiding the panel, so both agree until
  // OnPveCheckNimblyClick links them.
  if (plat::ui::Toggle* t = PveCheck.get()) t->Set(false, false);
  if (plat::SceneObject* panel = PveInfo.get()) panel->SetActive(false);
  // The two formation buttons.
  if (auto* lists = root->GetComponent<plat::ui::WidgetLists>()) {
    const plat::ui::WidgetLists::List& clicks = lists->Get("clicks");
    // The buttons are known by position alone, first then second formation, so they are wired only
    // when the list holds exactly two entries.
    if (clicks.size() == 2) {
      // The click closures hold a live reference rather than a bare pointer, so a click that
      // arrives after the window is gone does nothing.
      plat::LiveRef<PVETestNimblyUIManager> self(this);
      if (auto* first = clicks[0] ? clicks[0]->GetOrAddComponent<OnClickWrapper>() : nullptr)
        first->onClick = [self](plat::SceneObject* o) {
          if (self) self->OnClickFirstFormation(o);
        };
      if (auto* second = clicks[1] ? clicks[1]->GetOrAddComponent<OnClickWrapper>() : nullptr)
        second->onClick = [self](plat::SceneObject* o) {
          if (self) self->OnClickSecondFormation(o);
        };
    }
  }
}

// Clearing starting_ here allows a new start when the window is shown again; nothing else in the
// class resets it. Without a stored set-up, Info keeps what it already holds, which at first is
// the empty formations from its constructor.
void PVETestNimblyUIManager::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  starting_ = false;
  if (std::optional<PveTestData> stored = PveTestData::Load()) Info = std::move(*stored);
  onFinished();
  ShowUIInfo();
}

// The formations are dereferenced without a test. That relies on PveTestData creating both in its
// constructor and on reading them from JSON always putting an object in place.
void PVETestNimblyUIManager::ShowUIInfo() {
  ShowSide(*Info.FirstFormation, FirstWujiangs, FirstWiseSkills, FirstFightLabel.get());
  ShowSide(*Info.SecondFormation, SecondWujiangs, SecondWiseSkills, SecondFightLabel.get());
  if (!Info.pveInfo) return;
  const std::vector<std::string> texts = CoefficientTexts(*Info.pveInfo);
  for (size_t i = 0; i < InputInfos.size() && i < texts.size(); ++i)
    if (plat::ui::InputField* in = InputInfos[i].get()) in->SetValue(texts[i]);
}

// Draws one side by position: cell i takes general i, slot i takes wise skill i. The loops run
// over the widgets and not over the formation, so places the formation does not fill are cleared
// too.
void PVETestNimblyUIManager::ShowSide(const NimblyFormation& f, const std::vector<plat::LiveRef<WuJiangItem>>& cells,
                                      const std::vector<plat::LiveRef<plat::SceneObject>>& wise, plat::ui::Label* fight) {
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  for (size_t i = 0; i < cells.size(); ++i) {
    WuJiangItem* cell = cells[i].get();
    if (!cell) continue;
    // With three names and five cells, the last two get no general and are bound as empty; so is a
    // name the player's cache does not know.
    std::shared_ptr<WuJiangBase> g = holder && i < f.wuJiangs.size() ? holder->NimblyGetWuJiang(f.wuJiangs[i]) : nullptr;
    if (g)
      cell->BindValue(g->name, g->star, g->level, g->breakLevel, g->isAwake, true, 10, 15);
    else
      cell->BindValue(std::string(), 0, 0, -1, false, true, 10, 15);
  }
  for (size_t i = 0; i < wise.size(); ++i) {
    plat::SceneObject* slot = wise[i].get();
    if (!slot) continue;
    // A slot past the last id is hidden: with two ids, the third slot disappears.
    const bool shown = i < f.wiseSkillIds.size();
    slot->SetActive(shown);
    if (!shown) continue;
    const std::string& id = f.wiseSkillIds[i];
    // Ids and states are paired by index. An id without a state is still shown, with its frame at
    // level 0 and a press tip made from the id alone.
    const std::shared_ptr<NimblyWiseSkillData> state = i < f.wiseSkillDatas.size() ? f.wiseSkillDatas[i] : nullptr;
    plat::SceneObject* icon = slot->Find("Sprite_icon");
    plat::SceneObject* frame = slot->Find("Sprite_frame");
    NimblyAtlasHelper::NimblyBindWiseSkillIconSprite(id, icon ? icon->GetComponent<plat::ui::Sprite>() : nullptr, false);
    NimblyStarHelper::NimblyBindWiseSkillFrame(frame ? frame->GetComponent<plat::ui::Sprite>() : nullptr,
                                               state ? state->advanceLevel : 0, false);
    if (frame) {
      if (state)
        WiseSkillNimblyUIManager::AddPressHelper(state, frame, 0, -kPressTipBelow, 0);
      else
        WiseSkillNimblyUIManager::AddPressHelper(id, frame, 0, -kPressTipBelow, 0);
    }
  }
  if (fight) fight->SetText(std::to_string(FormationFight(f)));
}

// The sum is exact in 64 bits, but the scaling is done in float, so large values lose their low
// digits. The fraction is cut off: a sum of 1001 with a coefficient of 1.5 gives 1501.
int64_t PVETestNimblyUIManager::FormationFight(const NimblyFormation& f) {
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  int64_t sum = 0;
  for (const std::string& name : f.wuJiangs)
    if (std::shared_ptr<WuJiangBase> g = holder ? holder->NimblyGetWuJiang(name) : nullptr) sum += generals::Fight(*g);
  const float scaled = static_cast<float>(sum) * WiseSkillNimblyUIManager::GetWiseskillDataFightAddCoefficient(f.wiseSkillDatas);
  if (std::isnan(scaled)) return 0;
  // Converting a float outside the 64-bit range is undefined, so the ends are tested first. The
  // largest int64_t rounds up to 2^63 as a float, which no longer fits; hence the test is >= and
  // not >.
  if (scaled >= static_cast<float>(std::numeric_limits<int64_t>::max())) return std::numeric_limits<int64_t>::max();
  if (scaled <= static_cast<float>(std::numeric_limits<int64_t>::min())) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(scaled);
}

// Stops at the first text that does not parse and returns null, with its index in bad when the
// caller passed one. On success bad is left untouched. A list shorter than kInputs is treated as
// if the rest were empty texts, so it fails at the first missing index.
std::shared_ptr<WuJiangcoefficient> PVETestNimblyUIManager::ParseCoefficients(const std::vector<std::string>& texts,
                                                                              size_t* bad) {
  auto c = std::make_shared<WuJiangcoefficient>();
  for (size_t i = 0; i < kInputs; ++i) {
    const std::string_view text = i < texts.size() ? std::string_view(texts[i]) : std::string_view();
    const CoefficientMember& m = kMembers[i];
    bool ok = false;
    if (m.f) {
      if (std::optional<float> v = ParseFloat(text)) {
        (*c).*m.f = *v;
        ok = true;
      }
    } else if (std::optional<int32_t> v = ParseInt(text)) {
      (*c).*m.i = *v;
      ok = true;
    }
    if (!ok) {
      if (bad) *bad = i;
      return nullptr;
    }
  }
  return c;
}

std::vector<std::string> PVETestNimblyUIManager::CoefficientTexts(const WuJiangcoefficient& c) {
  std::vector<std::string> out;
  // Walks kMembers, the same table ParseCoefficients uses, so the texts come out in the order in
  // which they are read back.
  for (const CoefficientMember& m : kMembers) out.push_back(m.f ? FloatText(c.*m.f) : std::to_string(c.*m.i));
  return out;
}

// ---- handlers ----

void PVETestNimblyUIManager::OnClickFirstFormation(plat::SceneObject*) { EditFormation(Info.FirstFormation); }
void PVETestNimblyUIManager::OnClickSecondFormation(plat::SceneObject*) { EditFormation(Info.SecondFormation); }

// The closure shares ownership of the formation, so it stays valid while the other window is open,
// even if this one is destroyed. It is changed in place, so Info sees the new line-up without
// being assigned.
void PVETestNimblyUIManager::EditFormation(std::shared_ptr<NimblyFormation> formation) {
  if (!formation) return;
  plat::LiveRef<PVETestNimblyUIManager> self(this);
  auto done = [self, formation](const plat::ValueArray& lineUp) {
    // The line-up is read by position: names, wise-skill ids, wise-skill states. A missing part is
    // replaced by an empty value, which clears the matching list.
    formation->wuJiangs = TextsOf(lineUp.size() > 0 ? lineUp[0] : plat::Value());
    formation->wiseSkillIds = TextsOf(lineUp.size() > 1 ? lineUp[1] : plat::Value());
    formation->wiseSkillDatas = StatesOf(lineUp.size() > 2 ? lineUp[2] : plat::Value());
    UIController* ui = UIController::instance();
    if (!ui) return;
    ui->ReturnBack(ui->CurrentWindowObject(), [self] {
      UIController* c = UIController::instance();
      // The redraw waits until the return has finished and runs only if this window still exists
      // and is the current one.
      if (self && c && c->CurrentWindowObject() == self->sceneObject()) self->ShowUIInfo();
    });
  };
  // The formation window receives these by position, so the two empty values must stay to keep the
  // last one in its place. The filter admits only generals with isWuJiang set.
  plat::ValueArray pars;
  pars.emplace_back(formation);
  pars.push_back(BoxedValuesAction::Make(std::move(done)));
  pars.emplace_back(SysDelegate::Localised("sure"));
  pars.push_back(BoxedWuJiangFilter::Make([](const WuJiangBase& g) { return g.isWuJiang; }));
  pars.emplace_back();
  pars.emplace_back();
  pars.emplace_back(true);
  NimblyShowWindow(sceneObject(), kFormationWindow, std::move(pars), true, nullptr);
}

void PVETestNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) { NimblyReturnBack(sender, nullptr); }

// A missing toggle counts as off and hides the panel; OnBeginFhtNimblyClick treats it the same way
// and starts a PVP battle.
void PVETestNimblyUIManager::OnPveCheckNimblyClick(plat::SceneObject*) {
  const plat::ui::Toggle* t = PveCheck.get();
  if (plat::SceneObject* panel = PveInfo.get()) panel->SetActive(t && t->value());
}

// Runs in two stages: first the request and the launcher's arguments are built, then the window is
// left. starting_ is set between them, so a refused coefficient leaves the button usable, while a
// second click during the loading screen is ignored.
void PVETestNimblyUIManager::OnBeginFhtNimblyClick(plat::SceneObject*) {
  if (starting_) return;
  const NimblyFormation& first = *Info.FirstFormation;
  const NimblyFormation& second = *Info.SecondFormation;
  plat::Value request;
  plat::ValueArray launch;
  const plat::ui::Toggle* t = PveCheck.get();
  if (t && t->value()) {
    // The coefficients are read before anything starts: a text that is no number starts nothing.
    std::vector<std::string> texts;
    // A lost input adds an empty text rather than being skipped, so the later texts keep their
    // index and the float text names the right coefficient.
    for (const auto& ref : InputInfos) texts.push_back(ref.get() ? ref.get()->value() : std::string());
    size_t bad = 0;
    std::shared_ptr<WuJiangcoefficient> coefficients = ParseCoefficients(texts, &bad);
    if (!coefficients) {
      Toast(StringFormatArgs(SysDelegate::Localised(kNotNumberKey), kInputNames[bad]));
      return;
    }
    // The checked coefficients go into Info so that they are saved with the set-up. The request
    // gets its own copy, so later changes to one do not reach the other.
    Info.pveInfo = coefficients;
    auto req = std::make_shared<PVEReq>();
    req->wujiangs = first.wuJiangs;
    req->oppwujiangs = second.wuJiangs;
    req->wiseskillids = first.wiseSkillIds;
    req->pveInfo = std::make_shared<WuJiangcoefficient>(*coefficients);
    request = plat::Value(req);
    launch = {request, plat::Value(true)};
  } else {
    // Unlike the PVE request, this one also carries the second side's wise skills, and it has no
    // coefficients.
    auto req = std::make_shared<PVPReq>();
    req->wujiangs = first.wuJiangs;
    req->oppwujiangs = second.wuJiangs;
    req->wiseskillids = first.wiseSkillIds;
    req->oppwiseskillids = second.wiseSkillIds;
    request = plat::Value(req);
    NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
    const std::string head = holder && holder->playerInfo ? holder->playerInfo->headTexture : std::string();
    launch = {request, plat::Value(std::string()), plat::Value(std::string(kTestPvpTitle)), plat::Value(head)};
  }
  starting_ = true;
  plat::LiveRef<PVETestNimblyUIManager> self(this);
  // Captured by value because the window may be gone when the set-up is saved. The copy shares the
  // formation objects with Info and keeps them alive.
  const PveTestData info = Info;
  auto shown = [self, info, request, launch] {
    PVETestNimblyUIManager* w = self.get();
    // If the window vanished while the loading screen came up, no battle follows, so the loading
    // screen has to be taken down here.
    if (!w) {
      if (NimblyBattleLoading* l = NimblyBattleLoading::instance()) l->NimblyHide();
      return;
    }
    // The launcher opens from the return's callback, once this window has been left. The broadcast
    // comes last and carries the same request the launcher was given.
    w->NimblyReturnBack(w->sceneObject(), [info, request, launch] {
      // Written before the launcher opens: a battle that fails still leaves the set-up.
      info.Save();
      if (UIController* ui = UIController::instance())
        ui->TransTo(ui->CurrentWindowObject(), kLauncherWindow, launch, true, nullptr);
      if (auto* bus = MsgCenter::instance()) bus->Broadcast(MsgDef::Notify_StartFightClick, request);
    });
  };
  // With a loading screen the closing step is handed to it as a callback; without one it runs
  // directly, so the battle starts either way.
  if (NimblyBattleLoading* l = NimblyBattleLoading::instance())
    l->NimblyResetShow(std::move(shown));
  else
    shown();
}
