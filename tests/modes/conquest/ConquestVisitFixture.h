#pragma once
// The visits window over the real conquest map: the sample campaign's visit state shaped first,
// then the map's visit button ("ZlzyPatrolAreaConfig") opens the real window. Keeps the buy dialogs
// asked for and the host's spend reports.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ConquestFixture.h"
#include "core/SysDelegate.h"
#include "modes/conquest/ConquerLookForNimblyUIManager.h"
#include "modes/conquest/NimblyRandomEventManager.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/host/FakeHost.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/WidgetLists.h"
#include "records/SessionCore.h"
#include "ui/NimblyReceivedItemView.h"

class ConquestVisitTest : public ConquestTest {
 protected:
  using Visits = sample::ConquestContent::Campaign::Visits;
  using LookFor = ConquerLookForNimblyUIManager;

  void SetUp() override {
    ConquestTest::SetUp();
    formats["conquerVisit_Leavecount"] = "{0}/{1}";
    formats["conquerVisit_UPtoNowGold"] = "Now {0}";
    formats["conquerVisit_goldcost"] = "Cost {0}";
  }

  // Shapes the visit state, then opens the window from the map.
  bool OpenVisits(const std::function<void(Visits&)>& shape = nullptr) {
    if (shape) campaign->EditVisits(shape);
    if (!Ready()) return false;
    host->Define("activity", "consume");
    SysDelegate::showBuyCountAlertView = [this](const std::string& t, const std::string& c, int32_t cost,
                                                const std::string&, SysDelegate::Action, const std::string&,
                                                SysDelegate::Action onSure, bool, const std::string& icon,
                                                const std::string&) {
      buyDialogs.push_back(t + "/" + c + "/" + std::to_string(cost) + "/" + icon);
      buySure = onSure;
    };
    LookFor::RegisterWindowType();
    if (Current() != mainNimblyUIManager::kWindowName && !ShowMain()) return false;
    if (!OpenMap()) return false;
    M()->Invoke(nullptr, "OnVisitBtnNimblyClick");
    if (!WaitFor(LookFor::kWindowName) || !W()) {
      ADD_FAILURE() << "the visits window did not show: current " << Current();
      return false;
    }
    // The opening's events are in.
    return StepUntil([this] { return W() && W()->randomEventResp != nullptr; });
  }
  LookFor* W() const {
    plat::SceneObject* o = Ctrl() ? Ctrl()->CurrentWindowObject() : nullptr;
    return o ? o->GetComponent<LookFor>() : nullptr;
  }
  std::string Text(LookFor::Label i) const {
    return W() && W()->labels[i].get() ? W()->labels[i]->text() : std::string("(no label)");
  }
  // The window's i-th click wrapper pressed, as its button's tap does.
  void Press(size_t i) {
    plat::SceneObject* o = plat::ui::ObjectAt(W()->sceneObject(), "clicks", i);
    ASSERT_NE(o, nullptr);
    auto* c = o->GetComponent<OnClickWrapper>();
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->onClick);
    c->onClick(o);
  }
  void Handler(const std::string& name) { ASSERT_TRUE(W()->Invoke(nullptr, name)) << name; }
  static bool Enabled(plat::SceneObject* button) {
    auto* c = button ? button->GetComponent<plat::BoxCollider>() : nullptr;
    return c && c->enabled();
  }
  void SetBag(const std::string& id, int32_t count) {
    auto item = std::make_shared<NimblyPackageItemInfo>();
    item->itemId = id;
    item->count = count;
    Holder()->NimblyUpdatePackageItem(item);
  }
  // The spend reports to the host, each as (amount, reason, type).
  std::vector<std::vector<std::string>> Consumes() const {
    std::vector<std::vector<std::string>> out;
    for (const auto& c : host->calls())
      if (c.method == "consume" && c.args.size() >= 9)
        out.push_back({c.args[5].ToDisplayString(), c.args[6].ToDisplayString(), c.args[8].ToDisplayString()});
    return out;
  }
  float Now() const { return plat::Engine::Current().clock().time(); }
  // Steps for about that many simulated seconds.
  void StepSeconds(double s) { Step(static_cast<int>(s * 30) + 1); }
  NimblyReceivedItemView* Popup() const {
    return W() && W()->viewObj.get() ? W()->viewObj->GetComponent<NimblyReceivedItemView>() : nullptr;
  }
  std::vector<std::string> Names(const std::vector<std::shared_ptr<NimblyRewardItem>>& items) const {
    std::vector<std::string> out;
    for (const auto& i : items) out.push_back(i ? i->itemName : "(null)");
    return out;
  }

  std::vector<std::string> buyDialogs;
  SysDelegate::Action buySure;
};
