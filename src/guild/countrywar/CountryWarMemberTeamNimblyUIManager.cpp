/*
 * Fills list rows with the teams of a city and runs two windows that hold such a list, a plain one
 * and the garrison window. On init a window takes its labels and puts the list component on the
 * list object. On show it passes the row asset's name to CacheThenBind together with a callback
 * that calls BindValue. The garrison window first takes the city and the team reply from its
 * parameters, and its BindValue relies on the reply being set by then.
 */
#include "guild/countrywar/CountryWarMemberTeamNimblyUIManager.h"

#include <utility>
#include <vector>

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "guild/countrywar/CountryWarCityTableHelper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/NimblyAtlasHelper.h"
#include "guild/countrywar/detail/CountryWarSteps.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyShadow.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetText;

namespace {

std::string L(const std::string& key) { return SysDelegate::Localised(key); }

}  // namespace

// ---- rows ----

void CountryWarMemberTeamItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  m_Name = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  m_Level = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  m_Fight = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  m_Force = plat::ui::At<plat::ui::Label>(o, "labels", 3);
  m_Head = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  m_HeadFrame = plat::ui::At<plat::ui::Sprite>(o, "sprites", 1);
  // These two click slots are taken from the row's click list at 0 and 1, the places for the
  // detail click and the button.
  onDetailNimblyClick = widget_steps::ClickAt(o, 0);
  onBtnNimblyClick = widget_steps::ClickAt(o, 1);
}

// A null team returns before anything is drawn, so the row keeps its former content.
void CountryWarMemberTeamItem::NimblyDoBindValue(const CountryWarPlayerFormationPtr& team) {
  if (!team) return;
  const CountryWarPlayerFormation& t = *team;
  SetText(m_Name, EscapeMarkup(t.nickName));
  if (t.playerId.empty()) {
    // The placeholder text goes through the same formats as the real numbers, so both kinds of row
    // are worded alike.
    const std::string unknown = L("countryWar_NPCUnknown");
    SetText(m_Level, StringFormatArgs(L("level"), unknown));
    SetText(m_Fight, StringFormatArgs(L("countryWar_formationFight"), unknown));
  } else {
    SetText(m_Level, StringFormatArgs(L("level"), t.level));
    SetText(m_Fight, StringFormatArgs(L("countryWar_formationFight"), t.fight));
  }
  SetText(m_Force, StringFormatArgs(L("countryWar_memberForceDesc"), t.force, t.maxForce));
  NimblyAtlasHelper::NimblyBindDropSprite(m_Head.get(), t.headTexture, true);
}

// ---- the plainer list window ----

const UIHandlers& CountryWarMemberTeamBaseUIManager::Handlers() const {
  using W = CountryWarMemberTeamBaseUIManager;
  // Built on the first call and shared by the windows of this class; it starts from UIManager's
  // table, so the inherited handlers stay reachable.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void CountryWarMemberTeamBaseUIManager::NimblyInitOther() {
  m_TeamCount = plat::ui::At<plat::ui::Label>(sceneObject(), "labels", 0);
  AddMemberListComponent();
}

void CountryWarMemberTeamBaseUIManager::AddMemberListComponent() {
  if (plat::SceneObject* list = plat::ui::ObjectAt(sceneObject(), "objects", 0))
    m_MemberList = list->GetOrAddComponent<CountryWarMemberTeamList>();
}

// The parameters are not read, and the bound step is the virtual BindValue, which is empty unless
// a derived window fills it.
void CountryWarMemberTeamBaseUIManager::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  countrywar_detail::CacheThenBind(this, NimblygroupName(), {m_PrefabName}, std::move(onFinished),
                                   [](CountryWarMemberTeamBaseUIManager& w) { w.BindValue(); });
}

void CountryWarMemberTeamBaseUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }

// ---- the garrison window ----

void CountryWarMemberTeamNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<CountryWarMemberTeamNimblyUIManager>("CountryWarMemberTeamNimblyUIManager");
}

const UIHandlers& CountryWarMemberTeamNimblyUIManager::Handlers() const {
  using W = CountryWarMemberTeamNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void CountryWarMemberTeamNimblyUIManager::NimblyInitOther() {
  ShowShadow = true;
  m_Title = plat::ui::At<plat::ui::Label>(sceneObject(), "labels", 0);
  m_TeamCount = plat::ui::At<plat::ui::Label>(sceneObject(), "labels", 1);
  // Virtual, and called last so that the labels are already taken: the enemy window overrides it
  // to set up its list in its own way.
  InitOtherUIInfo();
}

void CountryWarMemberTeamNimblyUIManager::InitOtherUIInfo() {
  if (plat::SceneObject* list = plat::ui::ObjectAt(sceneObject(), "objects", 0))
    m_MemberList = list->GetOrAddComponent<CountryWarMemberTeamList>();
}

void CountryWarMemberTeamNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // The parameters go by position: 0 is the city, 1 the team reply. One that is not passed leaves
  // its member as it was.
  if (pars && !pars->empty()) m_CityInfo = (*pars)[0].As<CountryWarCity>();
  if (pars && pars->size() > 1) m_PlayerFormations = (*pars)[1].As<CountryWarPlayerFormationResp>();
  // An empty reply stands in for a missing one, because BindValue dereferences it without a test;
  // the window then shows no rows.
  if (!m_PlayerFormations) m_PlayerFormations = std::make_shared<CountryWarPlayerFormationResp>();
  countrywar_detail::CacheThenBind(this, NimblygroupName(), {m_PrefabName}, std::move(onFinished),
                                   [](CountryWarMemberTeamNimblyUIManager& w) { w.BindValue(); });
}

void CountryWarMemberTeamNimblyUIManager::NimblyDoAfterEnable() {
  // The shadow gets the same handler as the close button, so both ways out take the same path.
  BindShadow(this, &CountryWarMemberTeamNimblyUIManager::OnCloseBtnNimblyClick);
}

void CountryWarMemberTeamNimblyUIManager::BindValue() {
  if (m_CityInfo) SetText(m_Title, CountryWarCityTableHelper::CityName(m_CityInfo->cityId));
  const CountryWarPlayerFormationResp& r = *m_PlayerFormations;
  // The member type completes the text key, so type 0 reads "countryWar_memberTeamCount0". The
  // number shown is the reply's own formationCount, not the number of rows built below, and the
  // two may differ.
  SetText(m_TeamCount,
          StringFormatArgs(L("countryWar_memberTeamCount" + std::to_string(m_MemberType)), r.formationCount));
  if (CountryWarMemberTeamList* list = m_MemberList.get()) {
    std::vector<CountryWarPlayerFormationPtr> rows;
    // Null entries are left out, so the list gets no row without a team; the order of the others
    // is kept.
    for (const auto& t : r.formations)
      if (t) rows.push_back(t);
    list->UpdateList(std::move(rows), 0, false);
    list->Reposition();
  }
}

void CountryWarMemberTeamNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) {
  NimblyReturnBack(sceneObject(), nullptr);
}
