/*
 * Shows the legion's activities and routes a tap to the boss, war or hunting entry. Opening takes
 * the legion and the player's standing from the parameters, reads the activities while collecting
 * assets, and fills the list once those are cached. Row taps and buttons found by name end in the
 * same handlers, which use the two records stored at opening.
 */
#include "guild/legion/LegionActivityNimblyUIManager.h"

#include <utility>

#include "core/Debuger.h"
#include "guild/legion/LegionMemberList.h"
#include "guild/legion/NimblyLegionApplyList.h"
#include "guild/legion/detail/LegionEntries.h"
#include "guild/legion/detail/LegionSteps.h"
#include "guild/legion/legionNimblyUIManager.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "ui/NimblyShadow.h"
#include "ui/WidgetSteps.h"

namespace {
constexpr const char* kTechRowAsset = "ui_item_legiontech";
}  // namespace

// ---- the row ----

void NimblyLegionActivityItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  name = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  texture = plat::ui::At<plat::ui::Texture>(o, "textures", 0);
  onDetailNimblyClick = widget_steps::ClickAt(o, 0);
}

void NimblyLegionActivityItem::NimblyDoBindValue(const NimblyLegionActivity& activity) {
  widget_steps::SetText(name, activity.activityName);
  if (plat::ui::Texture* t = texture.get()) {
    // The shade is written for open and closed activities alike, so a row reused for an open one
    // loses its grey. Status 1 or more gives 1.0, anything lower 195/255, about 0.76; the alpha
    // stays as it was.
    t->SetTextureName(activity.Texture);
    const float shade = activity.activityStatus >= 1 ? 1.0f : kClosedShade;
    t->color = plat::Color{shade, shade, shade, t->color.a};
  }
}

// ---- the window ----

void LegionActivityNimblyUIManager::RegisterWindowType() {
  // The window's class as the window name derives it.
  plat::TypeRegistry::Instance().Register<LegionActivityNimblyUIManager>("legionActivityNimblyUIManager");
}

const UIHandlers& LegionActivityNimblyUIManager::Handlers() const {
  using W = LegionActivityNimblyUIManager;
  // Extends the base class's handlers and is built once, on the first call.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnLegionPVENimblyClick)
                                      .NIMBLY_ON(W, OnLegionPVPNimblyClick)
                                      .NIMBLY_ON(W, OnLegionHuntingNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void LegionActivityNimblyUIManager::NimblyInitOther() {
  ShowWindowAni = true;
  ShowShadow = true;
  if (plat::SceneObject* l = plat::ui::ObjectAt(sceneObject(), "objects", 0)) {
    auto* list = l->GetOrAddComponent<NimblyLegionActivityList>();
    // A tap that outlives the window finds this reference empty and does nothing.
    plat::LiveRef<LegionActivityNimblyUIManager> self(this);
    list->OnDetailNimblyClick([self](const NimblyLegionActivity& a) {
      if (LegionActivityNimblyUIManager* w = self.get()) w->OnActivityNimblyClick(a);
    });
    activityList = list;
  }
}

void LegionActivityNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // Stands in for absent parameters, so the size checks below work without a separate null case.
  const plat::ValueArray none;
  const plat::ValueArray& args = pars ? *pars : none;
  legionInfo = args.size() > 0 ? args[0].As<NimblyLegionInfo>() : nullptr;
  selfInfo = args.size() > 1 ? args[1].As<NimblySelfInfo>() : nullptr;
  // From here on legionInfo is not null, which the hunting handler relies on when it reads the id
  // without a check. The standing gets the same treatment below.
  if (!legionInfo) {
    Debuger::Log("legionActivity: opened without the legion; an empty one is used", LogLevel::Error);
    legionInfo = std::make_shared<NimblyLegionInfo>();
  }
  if (!selfInfo) {
    Debuger::Log("legionActivity: opened without the player's standing; an empty one is used", LogLevel::Error);
    selfInfo = std::make_shared<NimblySelfInfo>();
  }
  std::vector<std::string> assets;
  // Also fills activities as a side effect, so it must run before NimblyLoadValue, which lists
  // them.
  NimblyCheckAssets(assets);
  plat::LiveRef<LegionActivityNimblyUIManager> self(this);
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  // Caching may finish after the window is gone: the list is then left alone, but onFinished still
  // runs so that the opening completes.
  legion_steps::WhenCached(kGroup, std::move(assets), [self, done] {
    if (LegionActivityNimblyUIManager* w = self.get()) w->NimblyLoadValue();
    if (*done) (*done)();
  });
}

void LegionActivityNimblyUIManager::NimblyCheckAssets(std::vector<std::string>& assets) {
  activities = legionNimblyUIManager::ReadActivities();
  // Of these four rows this window's own list draws the last; the others are cached along with it.
  for (const char* row : {LegionMemberList::kRowAsset, kTechRowAsset, NimblyLegionApplyList::kRowAsset,
                          NimblyLegionActivityList::kRowAsset})
    NimblyAddAsset(assets, row);
  // The pictures differ by table row, so their names are known only after the activities are read.
  for (const NimblyLegionActivity& a : activities) NimblyAddAsset(assets, a.Texture);
}

void LegionActivityNimblyUIManager::NimblyLoadValue() {
  if (NimblyLegionActivityList* list = activityList.get()) list->UpdateList(activities, 0, true);
}

void LegionActivityNimblyUIManager::NimblyDoAfterEnable() {
  BindShadow(this, &LegionActivityNimblyUIManager::OnCloseBtnNimblyClick);
}

void LegionActivityNimblyUIManager::OnActivityNimblyClick(const NimblyLegionActivity& activity) {
  // A closed row leads to the hunting window whatever its id (kept as the activities behave).
  if (activity.activityStatus < 1) return OnLegionHuntingNimblyClick(nullptr);
  // Reached with a status of 1 or more; an unknown id leaves the window as it is.
  switch (activity.activityID) {
    case kBoss: return OnLegionPVENimblyClick(nullptr);
    case kWar: return OnLegionPVPNimblyClick(nullptr);
    case kHunting: return OnLegionHuntingNimblyClick(nullptr);
    default: return;
  }
}

// The level check and the request are in EnterBoss, so a row tap and a button press obey the same
// rule.
void LegionActivityNimblyUIManager::OnLegionPVENimblyClick(plat::SceneObject*) {
  legion_steps::EnterBoss(this, legionInfo, selfInfo);
}

// A row tap passes a null sender, and EnterWar then opens the war window from this window's
// object; a widget press passes its own object on.
void LegionActivityNimblyUIManager::OnLegionPVPNimblyClick(plat::SceneObject* sender) {
  legion_steps::EnterWar(this, sender, legionInfo, selfInfo);
}

// Needs no server answer first: the legion's id is the one parameter handed over. A substituted
// empty legion passes its default id.
void LegionActivityNimblyUIManager::OnLegionHuntingNimblyClick(plat::SceneObject*) {
  NimblyShowWindowWithOthersHide(sceneObject(), kHuntingWindow, plat::ValueArray{plat::Value(legionInfo->id)}, true,
                                 nullptr);
}

void LegionActivityNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }
