/*
 * Shows one strike reply in a window. NimblyInitOther finds the labels and the reward list,
 * NimblyDoInitShow then takes the reply from the first parameter, and BindValue writes it into
 * those widgets. BindValue is handed to CacheThenBind together with the row asset instead of being
 * called directly, because the reward row is built from that asset. The sure button and the
 * background tap share one handler, which goes back one window.
 */
#include "guild/countrywar/CountryWarStrikeResultNimblyUIManager.h"

#include <utility>
#include <vector>

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetLists.h"
#include "guild/countrywar/detail/CountryWarSteps.h"
#include "ui/NimblyReceivedItemScrollList.h"
#include "ui/NimblyShadow.h"
#include "ui/WidgetSteps.h"

using W = CountryWarStrikeResultNimblyUIManager;
using widget_steps::SetText;

void W::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>("CountryWarStrikeResultNimblyUIManager"); }

const UIHandlers& W::Handlers() const {
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnSureBtnNimblyClick);
  return table;
}

void W::NimblyInitOther() {
  ShowShadow = true;
  plat::SceneObject* o = sceneObject();
  m_Title = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  m_MyLose = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  m_EnemyLose = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  if (plat::SceneObject* list = plat::ui::ObjectAt(o, "objects", 0))
    m_RewardList = list->GetOrAddComponent<NimblyReceivedItemScrollList>();
}

void W::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // Without parameters m_AttackResp keeps what it held; BindValue copes with a null reply.
  if (pars && !pars->empty()) m_AttackResp = (*pars)[0].As<CountryWarAttackResp>();
  countrywar_detail::CacheThenBind(this, kGroup, {kRowAsset}, std::move(onFinished), [](W& w) { w.BindValue(); });
}

void W::NimblyDoAfterEnable() { BindShadow(this, &W::OnSureBtnNimblyClick); }

void W::BindValue() {
  // A reply without its battle reads as a lost strike with nothing lost and no reward.
  const CountryWarBattleEndResp none;
  // b is a reference, so none has to be declared before it and live as long as it does.
  const CountryWarBattleEndResp& b = m_AttackResp && m_AttackResp->battleInfo ? *m_AttackResp->battleInfo : none;
  SetText(m_Title, SysDelegate::Localised(b.isWin ? "countryWar_strikeWin" : "countryWar_strikeDefeat"));
  SetText(m_MyLose, StringFormatArgs(SysDelegate::Localised("countryWar_strikeResultMyLose"), b.myLoseForce));
  SetText(m_EnemyLose, StringFormatArgs(SysDelegate::Localised("countryWar_strikeResultEnemyLose"), b.enemyLoseForce));
  // The list takes a vector, so the single reward becomes a vector of one. Without a reward the
  // empty vector is still passed on, so that the list is updated to no rows.
  std::vector<std::shared_ptr<NimblyRewardItem>> rows;
  if (b.reward) rows.push_back(b.reward);
  if (NimblyReceivedItemScrollList* list = m_RewardList.get()) list->UpdateList(std::move(rows), 0, false);
}

void W::OnSureBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }
