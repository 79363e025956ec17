/*
 * Lists the fight boxes the player can open and sends the request that opens them.
 * NimblyDoInitShow collects the box ids and hands BindValue to the caching step; BindValue turns
 * the ids into rows and sets the open button to match. After a successful opening BindValue runs
 * again, so rows and button follow the new stock before the rewards popup appears.
 */
#include "guild/countrywar/CountryWarFightRewardNimblyUIManager.h"

#include <utility>

#include "core/SysDelegate.h"
#include "guild/countrywar/CountryWarHelper.h"
#include "guild/countrywar/detail/CountryWarSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "ui/NimblyReceivedItemScrollList.h"
#include "ui/NimblyShadow.h"

using W = CountryWarFightRewardNimblyUIManager;

void W::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>("CountryWarFightRewardNimblyUIManager"); }

const UIHandlers& W::Handlers() const {
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnOpenBtnNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void W::NimblyInitOther() {
  ShowShadow = true;
  plat::SceneObject* o = sceneObject();
  if (plat::SceneObject* l = plat::ui::ObjectAt(o, "objects", 0)) m_RewardList = l->GetOrAddComponent<NimblyReceivedItemScrollList>();
  m_OpenBtn = plat::ui::ObjectAt(o, "objects", 1);
}

void W::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // The ids are members and would outlast one showing, so they are cleared first. A missing or
  // non-array parameter leaves them empty, and entries that are not text are skipped.
  m_FightBoxIds.clear();
  if (pars && !pars->empty() && (*pars)[0].IsArray())
    for (const plat::Value& id : (*pars)[0].AsArray())
      if (id.IsText()) m_FightBoxIds.push_back(id.AsText());
  countrywar_detail::CacheThenBind(this, kGroup, {kRowAsset}, std::move(onFinished), [](W& w) { w.BindValue(); });
}

void W::NimblyDoAfterEnable() { BindShadow(this, &W::OnCloseBtnNimblyClick); }

// Rebuilds the rows from the ids at each call, so it can be repeated after any change. Without the
// request object the list is empty and the button disabled.
void W::BindValue() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  m_Rewards = h ? h->CountryWarFightRewards(m_FightBoxIds) : std::vector<std::shared_ptr<NimblyRewardItem>>();
  if (NimblyReceivedItemScrollList* list = m_RewardList.get()) list->UpdateList(m_Rewards, 0, false);
  if (m_Rewards.empty())
    NimblyDisableButton(m_OpenBtn.get());
  else
    NimblyEnableButton(m_OpenBtn.get());
}

void W::OnOpenBtnNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // m_Rewards is what BindValue last found; when it is empty there is nothing to open and no
  // request goes out.
  if (!h || m_Rewards.empty()) return;
  // The generals owned before the opening: the popup marks the new ones.
  std::vector<std::string> names = h->GetAllWuJiangNames();
  plat::LiveRef<W> self(this);
  h->CountryWarOpenFightBox(
      [self, names](std::shared_ptr<CountryWarOpenFightBoxResp> r) {
        if (!r) return;
        // Tested before the window reference, so the tip floats even when the window has closed
        // meanwhile; the rows stay as they are on this path.
        if (r->rewards.empty()) return countrywar_detail::Float(SysDelegate::Localised("countryWar_openFightBoxTips"));
        W* w = self.get();
        if (!w) return;
        w->BindValue();
        countrywar_detail::ShowRewards(w->sceneObject(), w->m_ViewObj, r->rewards, names, false);
      },
      nullptr);
}

void W::OnCloseBtnNimblyClick(plat::SceneObject*) { CountryWarHelper::DoReturnBack(sceneObject(), nullptr); }
