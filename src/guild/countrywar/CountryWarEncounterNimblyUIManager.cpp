/*
 * Shows an encounter and sends the player's answer to it, fight or cancel, through the same
 * request with isCancel telling them apart. The opening stores the event and the team, BindValue
 * draws them, and the buttons build their requests from them. Replies come back asynchronously, so
 * the callbacks hold the window through a LiveRef and still merge the server's state when it is
 * gone.
 */
#include "guild/countrywar/CountryWarEncounterNimblyUIManager.h"

#include <utility>

#include "core/Debuger.h"
#include "core/Format.h"
#include "core/NimblyMainSceneLoader.h"
#include "core/SysDelegate.h"
#include "generals/WuJiangItem.h"
#include "guild/countrywar/CountryWarHelper.h"
#include "guild/countrywar/detail/CountryWarSteps.h"
#include "modes/stages/StagePopupSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/LevelInfo.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyReceivedItemScrollList.h"
#include "ui/NimblyShadow.h"
#include "ui/UIController.h"

using W = CountryWarEncounterNimblyUIManager;

namespace {

std::string L(const std::string& key) { return SysDelegate::Localised(key); }

// Back on the map: the reply's personal event and team go into the model.
void MergeEncounter(const std::shared_ptr<CountryWarStartPersonEventResp>& r) {
  // A reply without an event leaves the model's event as it is; the team is passed on in either
  // case.
  if (r->personEvent) CountryWarHelper::CountryWarPersonEvent(r->personEvent);
  CountryWarHelper::UpdateFormation(r->formation);
}

}  // namespace

void W::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>("CountryWarEncounterNimblyUIManager"); }

// The table is built on the first call and shared by all windows of this type. It starts from the
// base class's handlers, so those keep working.
const UIHandlers& W::Handlers() const {
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnFightBtnNimblyClick)
                                      .NIMBLY_ON(W, OnGiveUpBtnNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void W::NimblyInitOther() {
  ShowShadow = true;
  plat::SceneObject* o = sceneObject();
  if (plat::SceneObject* l = plat::ui::ObjectAt(o, "objects", 0)) m_RewardList = l->GetOrAddComponent<NimblyReceivedItemScrollList>();
  m_WuJiangs.clear();
  // Object 0 is the reward list, so cell i sits at object i + 1, the last being i = 4 at object 5.
  // A missing object still adds an empty reference, which keeps the index in m_WuJiangs equal to
  // the general's index.
  for (size_t i = 0; i < kCells; ++i) {
    plat::SceneObject* cell = plat::ui::ObjectAt(o, "objects", i + 1);
    m_WuJiangs.emplace_back(cell ? cell->GetOrAddComponent<WuJiangItem>() : nullptr);
  }
}

void W::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  if (pars && !pars->empty()) m_PersonEvent = (*pars)[0].As<CountryWarPersonEvent>();
  if (pars && pars->size() > 1) m_MyFormation = (*pars)[1].As<CountryWarFormation>();
  // An empty event stands in when none was passed, because BindValue and the fight reply
  // dereference m_PersonEvent without a check.
  if (!m_PersonEvent) m_PersonEvent = std::make_shared<CountryWarPersonEvent>();
  // BindValue is handed over as a callback, to run after the caching step for the reward row's
  // asset.
  countrywar_detail::CacheThenBind(this, kGroup, {kRowAsset}, std::move(onFinished), [](W& w) { w.BindValue(); });
}

void W::NimblyDoAfterEnable() { BindShadow(this, &W::OnCloseBtnNimblyClick); }

void W::BindValue() {
  const CountryWarPersonEvent& e = *m_PersonEvent;
  std::vector<std::shared_ptr<NimblyRewardItem>> rewards;
  // Null entries are dropped here, so the list gets real items only.
  for (const auto& r : e.rewardItems)
    if (r) rewards.push_back(r);
  if (NimblyReceivedItemScrollList* list = m_RewardList.get()) list->UpdateList(std::move(rewards), 0, false);
  // Five cells: generals past the fifth are not shown, missing ones leave an empty cell.
  for (size_t i = 0; i < m_WuJiangs.size(); ++i) {
    WuJiangItem* cell = m_WuJiangs[i].get();
    if (!cell) continue;
    // With three generals, i = 3 and i = 4 give null and those cells are bound to an empty name,
    // zeros and break level -1. Binding them, not skipping them, clears what a cell showed before.
    const CountryWarNPCWuJiang* g = i < e.npcWuJiangs.size() ? e.npcWuJiangs[i].get() : nullptr;
    if (g)
      cell->BindValue(g->name, g->star, g->level, g->breakLevel, false, true, kStarSpace, kStarSize);
    else
      cell->BindValue(std::string(), 0, 0, -1, false, true, kStarSpace, kStarSize);
  }
}

// Both the team and its inner formation may be absent, and the name itself is optional; each of
// these cases gives an empty name.
std::string W::FormationName() const {
  return m_MyFormation && m_MyFormation->formation ? m_MyFormation->formation->name.value_or(std::string())
                                                   : std::string();
}

// Sends the start request with the team's name and generals. Without the HTTP wrapper nothing
// happens; a null reply is ignored and the window stays open.
void W::OnFightBtnNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  auto req = std::make_shared<CountryWarStartPersonEventReq>();
  req->isCancel = false;
  req->formationName = FormationName();
  if (m_MyFormation && m_MyFormation->formation) req->wuJiangs = m_MyFormation->formation->wuJiangs;
  m_StartReq = req;
  plat::LiveRef<W> self(this);
  // The event is held by its own shared pointer, since the launcher's parameters are built from it
  // after this window has been left.
  std::shared_ptr<CountryWarPersonEvent> event = m_PersonEvent;
  h->ExecuteCountryWarPersonEvent(
      req,
      [self, req, event](std::shared_ptr<CountryWarStartPersonEventResp> r) {
        if (!r) return;
        Debuger::Log(StringFormatArgs("开始战斗返回状态{0}", r->status));
        if (r->status == 1) {
          // The request's success status is 1 here, unlike the enemy team window's 0. The step
          // count is 1 because the map opened this window directly.
          stages_detail::AfterLoadingGoBack(plat::LiveRef<plat::EngineObject>(self.get()), 1, [r, req, event] {
            if (NimblyMainSceneLoader* m = NimblyMainSceneLoader::instance()) m->ShowScene(false);
            UIController* ui = UIController::instance();
            if (!ui) return;
            // The order is what the launcher window receives: level info, opponent's player id,
            // name, head picture, start request. The enemy team window passes the same five; an
            // NPC has no player id, so that slot is an empty string.
            plat::ValueArray pars{plat::Value(r->levelInfo), plat::Value(std::string()),
                                  plat::Value(EscapeMarkup(event->npcNickName)), plat::Value(event->npcHeadTexture),
                                  plat::Value(req)};
            ui->TransTo(ui->CurrentWindowObject(), kLauncherWindow, std::move(pars), true, nullptr);
          });
          return;
        }
        auto merge = [r] {
          MergeEncounter(r);
          countrywar_detail::Float(L("countryWar_encounterFightTips" + std::to_string(r->status)));
        };
        // With the window alive the merge waits for the return to the map; otherwise it runs at
        // once, so the reply's data reaches the model either way.
        if (W* w = self.get()) return CountryWarHelper::DoReturnBack(w->sceneObject(), merge);
        merge();
      },
      nullptr);
}

void W::OnGiveUpBtnNimblyClick(plat::SceneObject*) { GiveUp(); }
void W::OnCloseBtnNimblyClick(plat::SceneObject*) { GiveUp(); }

// Nothing is sent until the player confirms. The window and the HTTP wrapper are looked up again
// at that moment, as the alert may outlive either.
void W::GiveUp() {
  plat::LiveRef<W> self(this);
  NimblyShowAlertView(L("tip"), L("countryWar_encounterGiveUpTips"), L("cancel"), nullptr, L("sure"),
                      [self] {
                        W* w = self.get();
                        NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
                        if (!w || !h) return;
                        // The cancel carries the team's name but no generals, and its reply is
                        // merged without a floated text, whatever the status. A null reply changes
                        // nothing and leaves the window open.
                        auto req = std::make_shared<CountryWarStartPersonEventReq>();
                        req->isCancel = true;
                        req->formationName = w->FormationName();
                        h->ExecuteCountryWarPersonEvent(
                            req,
                            [self](std::shared_ptr<CountryWarStartPersonEventResp> r) {
                              if (!r) return;
                              Debuger::Log(StringFormatArgs("取消遭遇战返回状态{0}", r->status));
                              auto merge = [r] { MergeEncounter(r); };
                              if (W* me = self.get()) return CountryWarHelper::DoReturnBack(me->sceneObject(), merge);
                              merge();
                            },
                            nullptr);
                      },
                      false);
}
