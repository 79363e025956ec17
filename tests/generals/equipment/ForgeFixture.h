#pragma once
// The exclusive forge window on the window stack over the packed sample content, against the items
// content's forge state and bag (tools/sample-server/ItemsContent.h): a suite sets the forge state
// and the bag on both sides, opens the window the feature bar's way or the detail window's way,
// and drives it through its widgets. The buy dialog is recorded ("title/text/price/cancel/sure/
// icon") with its sure action.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BagFixture.h"
#include "generals/equipment/ExclusiveForgeNimblyUIManager.h"
#include "records/BossForgeWiseRequests.h"
#include "ui/NimblyUI3DHelper.h"
#include "ui/UI3DManager.h"

namespace forge_test {

using FW = ExclusiveForgeNimblyUIManager;

class ForgeTest : public bag_test::BagTest {
 protected:
  void SetUp() override {
    BagTest::SetUp();
    if (HasFatalFailure()) return;
    RegisterExclusiveForgeComponents();
    plat::TypeRegistry::Instance().Register<RecordingWindow>("dropguideNimblyUIManager");
    SysDelegate::showBuyCountAlertView = [this](const std::string& t, const std::string& c, int32_t cost,
                                                const std::string& cancel, SysDelegate::Action,
                                                const std::string& sure, SysDelegate::Action onSure, bool,
                                                const std::string& icon, const std::string&) {
      buyDialogs.push_back(t + "/" + c + "/" + std::to_string(cost) + "/" + cancel + "/" + sure + "/" + icon);
      buySure = onSure;
    };
    plat::SceneObject::Create("UI3DRoot")->AddComponent<UI3DManager>();
    plat::SceneObject::Create("UI3DHelper")->AddComponent<NimblyUI3DHelper>();
  }
  void TearDown() override {
    BagTest::TearDown();
    for (const char* n : {"ExclusiveForgeNimblyUIManager", "NimblyExclusiveWeaponList", "NimblyExclusiveWeaponItem",
                          "NimblyExclusiveForgeAttributeList", "NimblyExclusiveForgeAttributeItem",
                          "NimblyExclusiveQuenchingMaterialList", "NimblyExclusiveQuenchingMaterialItem",
                          "NimblyExclusiveForgeMatProp", "NimblyForgeInputSlider", "dropguideNimblyUIManager"})
      plat::TypeRegistry::Instance().Unregister(n);
  }
  // The sample player in the game with the items content's bag and forge; the forge state first
  // edited by edit, the bag holding exactly these items on both sides.
  void EnterForge(const std::function<void(ExclusiveForgeResp&)>& edit = nullptr,
                  const std::vector<std::pair<std::string, int32_t>>& bag = {}) {
    BagTest::Enter(true);
    ASSERT_FALSE(HasFatalFailure());
    items.RegisterForge(server.game());
    ExclusiveForgeResp f = sample::ItemsContent::SampleForge();
    if (edit) edit(f);
    items.SetForge(f);
    std::vector<bag_test::ItemPtr> held;
    for (const auto& [id, n] : bag) held.push_back(bag_test::Item(id, 0, n));
    Stock(held);
    Player().silver = 1000000;
    Player().gold = 1000;
    items.SetPlayer(Player());
  }
  // Fetches the forge state, then opens the window in place of the current one: with a general's
  // name over the stack (the detail window's way) or without, clearing it (the feature bar's way).
  FW* OpenForge(const std::string& general = std::string()) {
    bool fetched = false;
    Holder().NimblySendExclusiveForgeReq([&](std::shared_ptr<ExclusiveForgeResp>) { fetched = true; });
    if (!StepUntil([&] { return fetched; })) {
      ADD_FAILURE() << "the forge state never came";
      return nullptr;
    }
    if (general.empty())
      ctrl->ChangeWindow(nullptr, FW::kWindowName, std::nullopt, true, nullptr);
    else
      ctrl->ChangeWindow(nullptr, FW::kWindowName, plat::ValueArray{plat::Value(general)}, false, nullptr);
    if (!StepUntil([&] { return ctrl->currentWindow == FW::kWindowName && !ctrl->isShowingWindow; })) {
      ADD_FAILURE() << "the forge is not current: " << ctrl->currentWindow << "\n"
                    << testing::PrintToString(log().texts());
      return nullptr;
    }
    Settle();
    Step(2);
    return Window(FW::kWindowName)->GetComponent<FW>();
  }
  std::string FPath(const std::string& p) const { return std::string("root/") + FW::kWindowName + "/" + p; }
  std::string FText(const std::string& p) { return ui->LabelText(FPath(p)); }
  bool FShown(const std::string& p) {
    plat::SceneObject* o = ui->Find(FPath(p));
    return o && o->activeInHierarchy();
  }
  void FClick(const std::string& p) {
    ASSERT_NE(ui->Click(FPath(p)), nullptr) << p;
    Step(4);
  }
  // The panels shown, as a word each: attributes, quenching, materials, forge, forging, complete.
  std::string Panels() {
    std::string out;
    for (const char* p : {"attributes", "quenching", "materialWindow", "forge", "forging", "complete"})
      if (FShown(p)) out += std::string(out.empty() ? "" : " ") + p;
    return out;
  }
  // The generals of the weapon rows, in list order.
  static std::vector<std::string> Listed(FW* w) {
    std::vector<std::string> out;
    if (w->weaponList && w->weaponList->NimblyData())
      for (const auto& wpn : *w->weaponList->NimblyData()) out.push_back(wpn ? wpn->wuJiangName : "(none)");
    return out;
  }
  // Taps the weapon row of a general.
  void TapWeapon(FW* w, const std::string& general) {
    // Scrolled into view first, as a player would.
    if (auto wpn = Cached(general)) w->weaponList->NimblyDoBeforeChecked(wpn);
    Step(2);
    for (plat::SceneObject* o : w->weaponList->NimblyItems()) {
      auto* row = o->GetComponent<NimblyExclusiveWeaponItem>();
      if (row && row->NimblyValue() && row->NimblyValue()->wuJiangName == general) {
        auto at = ui->ScreenCentreOf(o);
        ASSERT_TRUE(at) << general << " is not on screen";
        ASSERT_EQ(ui->ClickAt(*at), o) << general;
        Step(4);
        return;
      }
    }
    FAIL() << "no row of " << general;
  }
  std::shared_ptr<ExclusiveWeapon> Cached(const std::string& general) { return Holder().NimblyGetExclusiveWeapon(general); }
  // Steps until the forge command has been answered n times and the request layer is idle.
  bool Replied(const std::string& command, size_t n = 1) { return Answered(command, n); }

  std::vector<std::string> buyDialogs;
  SysDelegate::Action buySure;
};

}  // namespace forge_test
