/*
 * Runs the founding dialog from its opening parameters to the reply of "CreateLegion". Opening
 * stores the price and the update action, resets the flag and fills the flag list; taps on the
 * list then change only the stored flag name. The create button runs the text checks, compares the
 * gold and asks for confirmation before anything is sent. The reply decides whether the dialog
 * stays open or two windows are left. Callbacks that can outlast the window hold a LiveRef and do
 * nothing once it is gone.
 */
#include "guild/legion/createLegionNimblyUIManager.h"

#include <memory>
#include <utility>

#include "core/LegionDelegate.h"
#include "core/SysDelegate.h"
#include "guild/legion/NimblyLegionFlagHelper.h"
#include "guild/legion/detail/LegionSteps.h"
#include "login/GenSDKHelper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/NimblyWordFilter.h"
#include "ui/NimblyShadow.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/WidgetSteps.h"

using legion_steps::L;
using widget_steps::SetText;

void createLegionNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<createLegionNimblyUIManager>("createLegionNimblyUIManager");
}

const UIHandlers& createLegionNimblyUIManager::Handlers() const {
  using W = createLegionNimblyUIManager;
  // Built once, on the first call, on top of the base class's handlers. Flag taps are not in this
  // table; NimblyInitOther connects them through the list.
  static const UIHandlers table =
      UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnCloseNimblyClick).NIMBLY_ON(W, OncreatelegionNimblyClick);
  return table;
}

void createLegionNimblyUIManager::NimblyInitOther() {
  plat::SceneObject* o = sceneObject();
  gold = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  nameInput = plat::ui::At<plat::ui::InputField>(o, "inputs", 0);
  decInput = plat::ui::At<plat::ui::InputField>(o, "inputs", 1);
  if (plat::SceneObject* list = plat::ui::ObjectAt(o, "objects", 0)) {
    legionList = list->GetOrAddComponent<NimblyLegionFlagList>();
    plat::LiveRef<createLegionNimblyUIManager> self(this);
    legionList->OnDetailNimblyClick([self](const NimblyLegionFlagPtr& flag) {
      if (createLegionNimblyUIManager* w = self.get()) w->OnSelectFlagNimblyClick(flag);
    });
  }
  ShowShadow = true;
  ShowWindowAni = true;
}

void createLegionNimblyUIManager::NimblyDoAfterEnable() { BindShadow(this, &createLegionNimblyUIManager::OnCloseNimblyClick); }

void createLegionNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const size_t n = pars ? pars->size() : 0;
  // A missing parameter list counts as empty: the price becomes 0 and the update action an empty
  // value.
  goldCount = n > 0 ? static_cast<int32_t>((*pars)[0].ToInt64()) : 0;
  updateAction = n > 1 ? (*pars)[1] : plat::Value();
  SetText(gold, std::to_string(goldCount));
  if (decInput) decInput->SetValue(L("declaration_legion"));
  // Reset on each opening, so a flag picked earlier does not carry over.
  flagName = kDefaultFlag;
  flags = NimblyLegionFlagHelper::NimblyBuildFlags();
  // The list gets the address of the flags member, not a copy, because filling may wait for the
  // cache and run after this method returns. The completion sits in a shared_ptr so that the
  // lambda stays copyable, as std::function requires.
  legion_steps::FillFlagsWhenCached(kGroup, legionList, &flags, plat::LiveRef<plat::Component>(this),
                                    [done = std::make_shared<InitShowDone>(std::move(onFinished))] { (*done)(); });
}

std::string createLegionNimblyUIManager::Refusal(const std::string& name, const std::string& declaration) {
  // Both limits are inclusive: two CJK characters weigh 4 and pass, nine weigh 18 and are too
  // long, three ASCII letters weigh 3 and are too short.
  const int32_t weight = legion_steps::NameWeight(name);
  if (weight < kMinNameWeight) return "warning_LegionNameTooShort";
  if (weight > kMaxNameWeight) return "warning_LegionNameTooLong";
  // Blanks count towards the weight, so a name of five spaces passes the limits above and is
  // refused here.
  if (name.find_first_of(" \t") != std::string::npos) return "warning_LegionName_no_blank";
  if (!NimblyWordFilter::IsValid(name)) return "warning_legionName_invalid";
  // Unlike the name's weight, a CJK character counts 1 here, so eight of them just reach the
  // minimum.
  const int32_t length = legion_steps::DeclarationLength(declaration);
  if (length < kMinDeclaration) return "Legion_decMin";
  if (length > kMaxDeclaration) return "Legion_decMax";
  return std::string();
}

void createLegionNimblyUIManager::OnCloseNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }

void createLegionNimblyUIManager::OnSelectFlagNimblyClick(const NimblyLegionFlagPtr& flag) {
  flagName = flag ? flag->name : std::string(kDefaultFlag);
}

void createLegionNimblyUIManager::OncreatelegionNimblyClick(plat::SceneObject*) {
  const std::string name = nameInput ? nameInput->value() : std::string();
  const std::string declaration = decInput ? decInput->value() : std::string();
  if (const std::string refusal = Refusal(name, declaration); !refusal.empty()) return legion_steps::Warn(refusal);
  // Gold equal to the price is enough. The purchase callback copies the update action and so does
  // not depend on this window.
  if (legion_steps::OwnGold() < goldCount)
    return legion_steps::OfferPurchase("buy_gold", [update = updateAction] { legion_steps::BuyGold(update); });
  plat::LiveRef<createLegionNimblyUIManager> self(this);
  SysDelegate::showAlertView(L("tip"), L("Create_hint"), L("cancel"), nullptr, L("sure"), [self, name] {
    createLegionNimblyUIManager* w = self.get();
    if (!w) return;
    // The name as it was checked, the declaration as the input holds it now.
    auto req = std::make_shared<NimblyCreateLegionReq>();
    req->name = legion_steps::Sendable(name);
    req->flag = w->flagName;
    req->decalaration = legion_steps::Filtered(w->decInput ? w->decInput->value() : std::string());
    // The callback keeps the request because OnCreateResp logs the name and flag that were sent.
    legion_steps::Send<NimblyCreateLegionReq, NimblyCreateLegionResp>(
        "CreateLegion", req, [self, req](std::shared_ptr<NimblyCreateLegionResp> resp) {
          if (createLegionNimblyUIManager* d = self.get()) d->OnCreateResp(req, resp);
        });
  }, false, false, false, nullptr);
}

void createLegionNimblyUIManager::OnCreateResp(const std::shared_ptr<NimblyCreateLegionReq>& req,
                                               const std::shared_ptr<NimblyCreateLegionResp>& resp) {
  if (!resp) return;
  // A taken name clears only the name input; the window stays open with the declaration and the
  // flag kept.
  if (resp->status == NimblyCreateLegionStatus::status_sameName) {
    if (nameInput) nameInput->SetValue(std::string());
    return legion_steps::Warn("warning_samelegionName");
  }
  legion_steps::Float(L("createLegionStatus_" + std::to_string(resp->status)));
  if (resp->status != NimblyCreateLegionStatus::status_success) return NimblyReturnBack(sceneObject(), 2, nullptr);
  if (GenSDKHelper* sdk = GenSDKHelper::instance()) sdk->LogCreateGroupEvent(req->name, req->flag);
  LegionDelegate::resetLegion(std::to_string(resp->legionId));
  // The player record is updated before the top bar refreshes, and the legion restarts last. The
  // callback captures the record itself, not the window being left.
  NimblyReturnBack(sceneObject(), 2, [player = resp->playerInfo] {
    legion_steps::TakePlayerInfo(player);
    if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance()) top->UpdateValue();
    legion_steps::RestartLegion();
  });
}
