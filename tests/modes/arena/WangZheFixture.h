#pragma once
// The best-of-three arena over the client's real start-up (the fixture of the best-of-three
// suites, on the ladder's, whose player owns guanyu, zhangfei and liubei besides the sample
// generals): the sample server's best-of-three content with the committed PVP set-up as every
// round's level, the player's three arena formations shaped in the main sync, and the
// three-formation panel made from the packed sample content's templates.
//
// The arena main window "ui_win_wangzhe" is a stand-in here: on showing it takes a copy of the
// cached arena record, makes the panel from the template and binds it with the record's
// formations, all the player's generals, its redraw as the refresh, rank -1 and computed fights;
// saving sends "WangZheChangeFormation" with the record's formations.
// OpenRealMain boots with the real main window instead.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LadderBattleContent.h"
#include "LadderFixture.h"
#include "WangZheContent.h"
#include "core/LocalPlayerData.h"
#include "core/SceneUtils.h"
#include "modes/arena/wangzheNimblyUIManager.h"
#include "modes/arena/NimblyWangZheBaseWindow.h"
#include "modes/arena/NimblyWangZheOneFormation.h"
#include "net/NimblyWangZheCache.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Panel.h"
#include "records/Generals.h"
#include "records/MainSync.h"
#include "records/TimedModes.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyRuleDialogView.h"
#include "ui/UIManager.h"

namespace wangzhe_test {

constexpr const char* kPanelAsset = "ui_item_wangzheformations";
constexpr const char* kMarksAsset = "ui_item_wangzheformationmarks";
constexpr const char* kGroup = "WangZheTest";

// Makes a panel from the template under the parent (cached in kGroup first); null when it could
// not be made. `step` runs frames until the asset is cached.
template <class StepUntil>
NimblyWangZheBaseWindow* MakePanel(plat::SceneObject* parent, const char* asset, StepUntil&& stepUntil) {
  ObjectCache* cache = ObjectCache::instance();
  if (!cache || !parent) return nullptr;
  bool cached = false;
  cache->CacheAssets(false, kGroup, nullptr, [&cached] { cached = true; }, {asset});
  if (!stepUntil([&cached] { return cached; })) return nullptr;
  plat::SceneObject* o = cache->CreateObject(asset, true);
  if (!o) return nullptr;
  LocalUtils::Utils::MakeRelation(o, parent, true);
  return o->GetOrAddComponent<NimblyWangZheBaseWindow>();
}

// The stand-in of the arena main window.
class MainWindow : public UIManager, public NimblyWangZheFormationSaver {
 public:
  static inline int shows = 0;
  static inline int saves = 0;

  std::shared_ptr<NimblyWangZhePB> info;
  plat::LiveRef<NimblyWangZheBaseWindow> baseWindow;

  void NimblyDoInitShow(const Pars&, InitShowDone onFinished) override {
    ++shows;
    NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
    info = h ? h->NimblyGetWangZheInfo() : nullptr;
    plat::LiveRef<MainWindow> self(this);
    auto done = std::make_shared<InitShowDone>(std::move(onFinished));
    ObjectCache::instance()->CacheAssets(false, kGroup, nullptr,
                                         [self, done] {
                                           if (MainWindow* w = self.get()) {
                                             plat::SceneObject* o = ObjectCache::instance()->CreateObject(kPanelAsset, true);
                                             LocalUtils::Utils::MakeRelation(o, w->sceneObject(), true);
                                             w->baseWindow = o->GetOrAddComponent<NimblyWangZheBaseWindow>();
                                             w->NimblyRefresh();
                                           }
                                           (*done)();
                                         },
                                         {kPanelAsset});
  }
  void NimblyRefresh() {
    NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
    NimblyWangZheBaseWindow* panel = baseWindow.get();
    if (!h || !panel || !info) return;
    plat::LiveRef<MainWindow> self(this);
    panel->NimblyBindValue(info->formations, h->NimblyGetAllWuJiangs(),
                           [self] {
                             if (MainWindow* w = self.get()) w->NimblyRefresh();
                           },
                           -1, false);
  }
  void NimblyChangeFormation() override {
    ++saves;
    if (NimblyHttpWrapper* h = NimblyHttpWrapper::instance())
      h->NimblywangzheChangeFormation(info->formations, nullptr, nullptr);
  }
};

}  // namespace wangzhe_test

class WangZheTest : public LadderTest {
 protected:
  static constexpr const char* kMainWindow = NimblyWangZheBaseWindow::kMainWindow;
  static constexpr const char* kMainClass = "wangzheNimblyUIManager";

  void SetUp() override {
    LadderTest::SetUp();
    std::string why;
    ASSERT_TRUE(setups.Load(SourceDir() + "/" + sample::LadderBattleContent::kPvpSetupFile, &why)) << why;
    sample::WangZheContent::Register(game, setups.level(), arena);
    adjust = [this](NimblyMainPBRespExt& r) {
      OwnLadderGenerals(r);
      if (!r.wangZheInfo) return;
      r.wangZheInfo->formations.clear();
      for (const ArenaTeam& t : teams) {
        auto f = std::make_shared<NimblyFormation>();
        f->name = t.name;
        f->wuJiangs = t.wuJiangs;
        f->wiseSkillIds = t.wiseSkillIds;
        f->bossID = "therion_qinglong";
        r.wangZheInfo->formations.push_back(f);
      }
    };
    wangzhe_test::MainWindow::shows = wangzhe_test::MainWindow::saves = 0;
  }
  void TearDown() override {
    plat::TypeRegistry::Instance().Unregister(kMainClass);
    LadderTest::TearDown();
  }
  // Boots as the ladder suites do, with the stand-in main window in place of the arena's.
  bool Open() {
    if (!LadderTest::Open()) return false;
    plat::TypeRegistry::Instance().Register<wangzhe_test::MainWindow>(kMainClass);
    return true;
  }
  // The stand-in main window over a plain window, its panel drawn.
  bool OpenMainWindow() {
    if (!ShowOverPlain(kMainWindow)) return false;
    return StepUntil([this] { return MainPanel() && Settled(); });
  }
  wangzhe_test::MainWindow* MainWin() const {
    plat::SceneObject* o = WindowObject(kMainWindow);
    return o ? o->GetComponent<wangzhe_test::MainWindow>() : nullptr;
  }
  NimblyWangZheBaseWindow* MainPanel() const {
    wangzhe_test::MainWindow* w = MainWin();
    return w ? w->baseWindow.get() : nullptr;
  }
  // Boots (once) and makes a plain window current.
  bool OnPlainWindow() {
    if (!Holder() && !Open()) return false;
    if (Current() == kPlain) return true;
    Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), kPlain, std::nullopt, false, nullptr);
    return WaitFor(kPlain);
  }
  // A panel from the template on the current window, under a widget panel of its own.
  NimblyWangZheBaseWindow* PanelOnCurrentWindow(const char* asset = wangzhe_test::kPanelAsset) {
    plat::SceneObject* parent = plat::SceneObject::Create("panels");
    parent->AddComponent<plat::ui::Panel>();
    LocalUtils::Utils::MakeRelation(parent, Ctrl()->CurrentWindowObject(), true);
    return wangzhe_test::MakePanel(parent, asset, [this](const std::function<bool()>& done) { return StepUntil(done); });
  }
  // The path of a row's object under the panel object.
  static std::string RowPath(const NimblyWangZheBaseWindow& panel, size_t k) {
    std::string path;
    for (const plat::SceneObject* o = panel.formations.at(k)->sceneObject(); o; o = o->parent())
      path = "/" + o->name() + path;
    return path.substr(1);
  }
  void TapSwap(const NimblyWangZheBaseWindow& panel, size_t k) { Tap(RowPath(panel, k) + "/swap"); }
  void TapEdit(const NimblyWangZheBaseWindow& panel, size_t k) { Tap(RowPath(panel, k) + "/edit"); }
  std::shared_ptr<NimblyWangZhePB> CachedArena() const { return Holder()->wangZheCache.wangZheInfo; }
  // Boots (once) with the real main window, not the stand-in, the rule dialog counted as seen, and
  // shows it over a plain window with the challenges left and the wait given.
  bool OpenRealMain(int32_t leave, int64_t wait) {
    if (!Holder() && !LadderTest::Open()) return false;
    LocalPlayerData::SetBool(NimblyRuleDialogView::FlagKey(wangzheNimblyUIManager::kRuleType), false);
    CachedArena()->info->leaveCount = leave;
    CachedArena()->info->nextFightTime = wait;
    if (!ShowOverPlain(wangzheNimblyUIManager::kWindowName)) return false;
    return StepUntil([&] { return Window<wangzheNimblyUIManager>() && Settled(); });
  }
  // How many of a panel's three rows show the hidden fight "???" (panel: the panel's path under the
  // window's object).
  size_t HiddenRows(const std::string& windowPath, const std::string& panel) {
    size_t n = 0;
    for (size_t k = 0; k < 3; ++k)
      if (ui->LabelText(windowPath + "/" + panel + "/row" + std::to_string(k) + "/fight") == NimblyWangZheOneFormation::kHiddenFight)
        ++n;
    return n;
  }

  // The player's arena formations in the main sync, in the server's order (not by name).
  struct ArenaTeam {
    std::string name;
    std::vector<std::string> wuJiangs;
    std::vector<std::string> wiseSkillIds;
  };
  std::vector<ArenaTeam> teams = {{"team_b", {"zhangfei", "guanyu"}, {"wiseskill_2"}},
                             {"team_a", {"liubei"}, {"wiseskill_1"}},
                             {"team_c", {"wujiang_sample_1", "nobody"}, {"wiseskill_3"}}};

  sample::LadderBattleContent setups;
  std::shared_ptr<sample::WangZheContent::Arena> arena = std::make_shared<sample::WangZheContent::Arena>();
};
