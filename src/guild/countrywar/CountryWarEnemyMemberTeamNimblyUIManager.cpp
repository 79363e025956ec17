// The enemy team window: its rows' fought battle and strike.
#include <utility>

#include "core/Debuger.h"
#include "core/Format.h"
#include "core/NimblyMainSceneLoader.h"
#include "core/SysDelegate.h"
#include "guild/countrywar/CountryWarHelper.h"
#include "guild/countrywar/CountryWarMemberTeamNimblyUIManager.h"
#include "guild/countrywar/CountryWarNimblyUIManager.h"
#include "guild/countrywar/detail/CountryWarSteps.h"
#include "modes/stages/StagePopupSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/LevelInfo.h"
#include "ui/EscapeMarkup.h"
#include "ui/UIController.h"

using E = CountryWarEnemyMemberTeamNimblyUIManager;

void E::RegisterWindowType() { plat::TypeRegistry::Instance().Register<E>("CountryWarEnemyMemberTeamNimblyUIManager"); }

void E::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // The team is the third parameter. It is taken before the base class receives the same
  // parameters and the completion callback, so it is in place once the opening completes.
  if (pars && pars->size() > 2) m_MyFormation = (*pars)[2].As<CountryWarFormation>();
  CountryWarMemberTeamNimblyUIManager::NimblyDoInitShow(pars, std::move(onFinished));
}

// Sets the member type and row asset that mark this as the enemy variant, then wires the rows. The
// first two are set even when the window has no list object.
void E::InitOtherUIInfo() {
  m_MemberType = 1;
  m_PrefabName = CountryWarEnemyMemberTeamList::kRowAsset;
  plat::SceneObject* list = plat::ui::ObjectAt(sceneObject(), "objects", 0);
  if (!list) return;
  auto* enemies = list->GetOrAddComponent<CountryWarEnemyMemberTeamList>();
  // The list is stored as m_MemberList, while the local pointer keeps the enemy type for the two
  // row callbacks below: the detail click starts a fought battle, the other button a strike.
  m_MemberList = enemies;
  // The list keeps these callbacks, so they hold the window weakly and do nothing once it is gone.
  plat::LiveRef<E> self(this);
  enemies->OnDetailNimblyClick([self](const CountryWarPlayerFormationPtr& row) {
    if (E* w = self.get()) w->OnFightClick(row);
  });
  enemies->OnBtnNimblyClick([self](const CountryWarPlayerFormationPtr& row) {
    if (E* w = self.get()) w->OnStrikeClick(row);
  });
}

// Checks the tokens before any request is made. The text is the one a strike reply of status 5
// would float, so the player reads the same message from either side.
bool E::ArmyTokenEnough() const {
  if (CountryWarHelper::ArmyTokenEnough()) return true;
  countrywar_detail::Float(SysDelegate::Localised("countryWar_attackResultStatus5"));
  return false;
}

// A city of the player's own side or an ally's makes the action a defence. Without a city the
// answer is false, and AttackReq then sends an attack on city 0.
bool E::IsDefense() const {
  if (!m_CityInfo) return false;
  return CountryWarNimblyUIManager::IsSelfCity(m_CityInfo->cityId) ||
         CountryWarNimblyUIManager::IsAllyCity(m_CityInfo->cityId);
}

// Builds the request shared by the fought battle and the strike. In an own or allied city isAttack
// becomes false, in another city true.
std::shared_ptr<CountryWarAttackReq> E::AttackReq(const CountryWarPlayerFormation& row) const {
  auto req = std::make_shared<CountryWarAttackReq>();
  req->targetCityId = m_CityInfo ? m_CityInfo->cityId : 0;
  req->enemyZone = row.zone;
  req->enemyPlayerId = row.playerId;
  req->enemyFormationName = row.formationName;
  if (m_MyFormation && m_MyFormation->formation)
    req->myFormationName = m_MyFormation->formation->name.value_or(std::string());
  req->isAttack = !IsDefense();
  req->enemyNickname = row.nickName;
  return req;
}

void E::OnFightClick(const CountryWarPlayerFormationPtr& row) {
  if (!row || !ArmyTokenEnough()) return;
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  // The team's generals travel with the start record to the battle's end
  auto req = AttackReq(*row);
  // Only the fought battle adds the generals; a strike sends the request as AttackReq built it.
  if (m_MyFormation && m_MyFormation->formation) req->wuJiangs = m_MyFormation->formation->wuJiangs;
  plat::LiveRef<E> self(this);
  h->CountryWarStartBattle(
      req,
      [self, req, row](std::shared_ptr<CountryWarStartBattleResp> r) {
        if (!r) return;
        Debuger::Log(StringFormatArgs("开始战斗返回状态{0}", r->status));
        // The refusal merges the server's view and closes the list
        if (r->status != 0) {
          // The status picks the text, so 3 looks up "countryWar_startBattleStatus3". The models
          // are updated even if the window has gone by the time the callback runs; only the return
          // needs it.
          countrywar_detail::Warn("countryWar_startBattleStatus" + std::to_string(r->status), [self, r] {
            CountryWarHelper::UpdateCity(r->city);
            CountryWarHelper::UpdateFormation(r->formation);
            if (E* w = self.get()) w->NimblyReturnBack(w->sceneObject(), nullptr);
          });
          return;
        }
        // Down to the map, which hands over to the launcher
        stages_detail::AfterLoadingGoBack(plat::LiveRef<plat::EngineObject>(self.get()), 2, [r, req, row] {
          if (NimblyMainSceneLoader* m = NimblyMainSceneLoader::instance()) m->ShowScene(false);
          UIController* ui = UIController::instance();
          if (!ui) return;
          plat::ValueArray pars{plat::Value(r->levelInfo), plat::Value(row->playerId),
                                plat::Value(EscapeMarkup(row->nickName)), plat::Value(row->headTexture),
                                plat::Value(req)};
          ui->TransTo(ui->CurrentWindowObject(), kLauncherWindow, std::move(pars), true, nullptr);
        });
      },
      nullptr);
}

// Unlike the fought battle, a strike is settled by the server within this one reply, and the list
// stays open to show the new state.
void E::OnStrikeClick(const CountryWarPlayerFormationPtr& row) {
  if (!row || !ArmyTokenEnough()) return;
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  plat::LiveRef<E> self(this);
  h->CountryWarStrike(
      AttackReq(*row),
      [self](std::shared_ptr<CountryWarAttackResp> r) {
        if (!r) return;
        // A reply without battle info counts as status -1, which is neither Attack nor Kill and so
        // ends at the floated text.
        const int32_t status = r->battleInfo ? r->battleInfo->status : -1;
        Debuger::Log(StringFormatArgs("突袭返回状态{0}", status));
        E* w = self.get();
        if (w) {
          // The rows are replaced and redrawn for every status, refusals included, since the reply
          // carries the current list.
          w->m_PlayerFormations->formationCount = r->formationCount;
          w->m_PlayerFormations->formations = r->formations;
          w->BindValue();
        }
        CountryWarHelper::UpdateCity(r->city);
        CountryWarHelper::UpdateFormation(r->formation);
        // The count first; the recovery time's setter may count a due token on it
        if (status == NimblyAttackStatus::Attack || status == NimblyAttackStatus::Kill) {
          CountryWarHelper::CountryWarArmyTokenCount(r->armyToken);
          CountryWarHelper::CountryWarNextArmyTokenRecoverTime(r->nextArmyTokenRecoverTime);
          if (w) w->NimblyShowWindow(w->sceneObject(), kStrikeResultWindow, plat::ValueArray{plat::Value(r)}, false, nullptr);
          return;
        }
        countrywar_detail::Float(SysDelegate::Localised("countryWar_attackResultStatus" + std::to_string(status)));
      },
      nullptr);
}
