// The steps the six stage popups take alike, each popup opened over the main window with a stage
// of its mode: the drop list filled with the stage's drops once the opening has cached its row
// asset, the currency bar's refresh bound while the popup is enabled and let go when it closes
// (the campaign's, the biographies' and the event stages' popups only), the dimming shadow's tap
// closing it, and a reload of the open windows closing it (all but HengSao's and QunXiong's, which
// stay as they are).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "StagesFixture.h"
#include "core/BoxedAction.h"
#include "modes/stages/GlobalPVEDetailNimblyUIManager.h"
#include "modes/stages/NimblyDropItemList.h"
#include "modes/stages/activityxiaoguandetailNimblyUIManager.h"
#include "modes/stages/hengsaoxiaoguandetailNimblyUIManager.h"
#include "modes/stages/liezhuanxiaoguandetailNimblyUIManager.h"
#include "modes/stages/pvexiaoguandetailNimblyUIManager.h"
#include "modes/stages/qunxiongxiaoguandetailNimblyUIManager.h"
#include "records/Campaign.h"
#include "records/CampaignRequests.h"
#include "records/Generals.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyShadow.h"
#include "ui/NimblyTopWindowContent.h"

namespace {

const std::vector<std::string> kDrops = {"item_a", "item_b"};

class StagePopupSteps : public StagesTest {
 protected:
  struct Popup {
    const char* name;
    std::function<plat::ValueArray(StagePopupSteps&)> pars;
    std::function<NimblyDropItemList*(plat::SceneObject*)> drops;
    bool refreshesOnCurrency;
    bool closesOnReload;
  };
  template <class W>
  static std::function<NimblyDropItemList*(plat::SceneObject*)> DropsOf() {
    return [](plat::SceneObject* o) {
      W* w = o ? o->GetComponent<W>() : nullptr;
      return w ? w->itemList.get() : nullptr;
    };
  }
  // The pars of a chapter mode's popup: chapter 1, its stage 1 with the drops, an action.
  template <class Chapter, class Stage>
  static std::function<plat::ValueArray(StagePopupSteps&)> ChapterStage() {
    return [](StagePopupSteps&) {
      auto chapter = std::make_shared<Chapter>();
      chapter->id = 1;
      auto s = std::make_shared<Stage>();
      s->daguanId = 1;
      s->id = 1;
      s->dropItems = kDrops;
      return plat::ValueArray{plat::Value(chapter), plat::Value(s), Nothing()};
    };
  }
  plat::Value Formation() { return plat::Value(Holder()->BattleFormation()); }
  static plat::Value Nothing() { return BoxedAction::Make([] {}); }

  std::vector<Popup> Popups() {
    return {
        {pvexiaoguandetailNimblyUIManager::kWindowName,
         [](StagePopupSteps& t) {
           auto s = std::make_shared<NimblyXiaoGuan>();
           s->daguanID = 1;
           s->id = 1;
           s->leaveCount = 2;
           s->totalCount = 3;
           s->dropItems = kDrops;
           return plat::ValueArray{plat::Value(s), t.Formation()};
         },
         DropsOf<pvexiaoguandetailNimblyUIManager>(), true, true},
        {liezhuanxiaoguandetailNimblyUIManager::kWindowName,
         [](StagePopupSteps& t) {
           auto s = std::make_shared<NimblyLieZhuanXiaoGuan>();
           s->wuJiang = "wujiang_guanyu";
           s->xiaoguanId = 1;
           s->dropItems = kDrops;
           return plat::ValueArray{plat::Value(std::string("wujiang_guanyu")), plat::Value(s), t.Formation(), Nothing()};
         },
         DropsOf<liezhuanxiaoguandetailNimblyUIManager>(), true, true},
        {activityxiaoguandetailNimblyUIManager::kWindowName,
         [](StagePopupSteps& t) {
           auto s = std::make_shared<ActivityXiaoGuan>();
           s->wuJiang = "wujiang_guanyu";
           s->guanqiaId = 1;
           s->dropItems = kDrops;
           return plat::ValueArray{plat::Value(std::string("wujiang_guanyu")), plat::Value(s), t.Formation(), Nothing()};
         },
         DropsOf<activityxiaoguandetailNimblyUIManager>(), true, true},
        {hengsaoxiaoguandetailNimblyUIManager::kWindowName,
         ChapterStage<NimblyHengSaoDaGuanInfo, NimblyHengSaoXiaoGuanInfo>(),
         DropsOf<hengsaoxiaoguandetailNimblyUIManager>(), false, false},
        {qunxiongxiaoguandetailNimblyUIManager::kWindowName,
         ChapterStage<NimblyQunXiongDaGuanInfo, NimblyQunXiongXiaoGuanInfo>(),
         DropsOf<qunxiongxiaoguandetailNimblyUIManager>(), false, false},
        {GlobalPVEDetailNimblyUIManager::kWindowName,
         [](StagePopupSteps& t) {
           auto info = std::make_shared<NimblyGlobalPVEInfoResp>();
           info->levelID = 7;
           info->levelName = "a global stage";
           info->rewards = kDrops;
           return plat::ValueArray{plat::Value(info), t.Formation()};
         },
         DropsOf<GlobalPVEDetailNimblyUIManager>(), false, true},
    };
  }

  plat::SceneObject* WindowObject(const std::string& name) const {
    for (plat::SceneObject* c : Ctrl()->UIRoot()->children())
      if (c->name() == name && !c->destroyPending()) return c;
    return nullptr;
  }
  // Opens the popup over the main window; its object once it is current.
  plat::SceneObject* OpenOverMain(const Popup& p) {
    Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), p.name, p.pars(*this), true, nullptr);
    if (!WaitFor(p.name)) {
      ADD_FAILURE() << p.name << " did not show: current " << Current();
      return nullptr;
    }
    return WindowObject(p.name);
  }
  bool BackOnMain() { return WaitFor(mainNimblyUIManager::kWindowName); }
};

TEST_F(StagePopupSteps, EachPopupFillsItsDropsBindsTheCurrencyBarAndClosesOnTheShadowAndOnAReload) {
  ASSERT_TRUE(Open());
  NimblyTopWindowContent* top = NimblyTopWindowContent::instance();
  ASSERT_NE(top, nullptr);
  for (const Popup& p : Popups()) {
    SCOPED_TRACE(p.name);
    top->BindUpdateOther(nullptr);
    // Opened: the drop row asset is cached and the list shows the drops.
    plat::SceneObject* o = OpenOverMain(p);
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(ObjectCache::instance()->IsCached(NimblyDropItemList::kRowAsset));
    NimblyDropItemList* list = p.drops(o);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->NimblyData());
    ASSERT_GE(list->NimblyData()->size(), kDrops.size());
    EXPECT_EQ(std::vector<std::string>(list->NimblyData()->begin(), list->NimblyData()->begin() + 2), kDrops);
    EXPECT_EQ(static_cast<bool>(top->onUpdateOther), p.refreshesOnCurrency);

    // A tap on the shadow closes it; the currency bar keeps no refresh of it.
    ASSERT_NE(NimblyShadow::instance(), nullptr);
    NimblyShadow::instance()->OnShadowClick();
    ASSERT_TRUE(BackOnMain());
    EXPECT_FALSE(top->onUpdateOther);

    // A reload of the open windows closes it, or leaves it as it is.
    ASSERT_NE(OpenOverMain(p), nullptr);
    Ctrl()->ReloadAllWindows();
    if (p.closesOnReload) {
      ASSERT_TRUE(BackOnMain());
    } else {
      Step(10);
      EXPECT_EQ(Current(), p.name);
      Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
      ASSERT_TRUE(BackOnMain());
    }
  }
}

}  // namespace
