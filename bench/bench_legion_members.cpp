// The legion window's member list bound and refreshed over 100 members (the duel flag set on every
// member, the list filled from the first member, then every row in use drawn again, as the window
// does after each duel, red packet and detail change), with the real member row of the sample
// content, against the plain list base binding the same number of plain rows (one label each) in
// the same grid, in the same run (PairedRatio: alternating batches, this thread's CPU time).
// Target: at most 1.5x.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PackedLayouts.h"
#include "PairedRatio.h"
#include "core/MsgCenter.h"
#include "core/Singleton.h"
#include "guild/legion/LegionMemberList.h"
#include "core/SysDelegate.h"
#include "pack/PackBundles.h"
#include "pack/PackTables.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Legion.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableContainer.h"
#include "resources/ResManager.h"
#include "resources/ResourceManager.h"
#include "ui/NimblyListBase.h"
#include "ui/UiComponents.h"

namespace {

using namespace plat;

constexpr int kMembers = 100;
constexpr int kRounds = 21;
constexpr int kBatch = 50;

// The member list's view as the legion window holds it: one member a line in a clipped view.
const char* kWindow = R"({"name": "ui_win_members", "layer": "UILayer", "components": [{"type": "Panel", "depth": 1}],
 "children": [{"name": "List", "components": [{"type": "Panel", "depth": 5, "clipping": "SoftClip", "clipRegion": [0, 0, 880, 520]},
   {"type": "ScrollView", "movement": "Vertical"}],
   "children": [{"name": "Grid", "position": [0, 208, 0],
     "components": [{"type": "Grid", "arrangement": "Horizontal", "maxPerLine": 1, "cellWidth": 880, "cellHeight": 104}]}]}]})";
// A plain row of the same size: one label.
const char* kPlainRow = R"({"name": "ui_item_plain", "components": [{"type": "Sprite", "width": 870, "height": 100},
 {"type": "BoxCollider", "size": [870, 100, 0]}, {"type": "WidgetLists", "labels": ["Label"]}],
 "children": [{"name": "Label", "components": [{"type": "Label", "width": 200, "height": 30, "depth": 1}]}]})";

struct PlainRec {
  std::string name;
};
using PlainPtr = std::shared_ptr<PlainRec>;

class PlainRow : public NimblyListItemBase<PlainPtr> {
 public:
  LiveRef<ui::Label> label;
  void SetUp() override { label = ui::At<ui::Label>(sceneObject(), "labels", 0); }
  void NimblyDoBindValue(const PlainPtr& v) override {
    if (ui::Label* l = label.get()) l->SetText(v ? v->name : std::string());
  }
};
class PlainList : public NimblyListBase<PlainPtr> {
 public:
  std::string PrefabName() const override { return "ui_item_plain"; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<PlainRow>(); }
};

// The window, the plain row and the landed member row, packed.
benchsupport::SourceFiles Sources() {
  benchsupport::SourceFiles files = benchsupport::UiBaseSources();
  files.push_back(benchsupport::UiLayout("ui_win_members", kWindow));
  files.push_back(benchsupport::UiLayout("ui_item_plain", kPlainRow));
  const std::string rowFile = std::string(NIMBLY_UI_SOURCES) + "/" + LegionMemberList::kRowAsset + ".prefab";
  const std::optional<std::string> row = plat::Files::ReadAll(rowFile);
  if (!row) {
    std::fprintf(stderr, "bench_legion_members: cannot read %s\n", rowFile.c_str());
    std::abort();
  }
  files.push_back(benchsupport::UiLayout(LegionMemberList::kRowAsset, *row));
  return files;
}

// The managers on the packed content with the window and both rows cached, and the two lists.
struct World {
  benchsupport::PackedSources content{"bench_legion", Sources()};
  Engine engine;
  ObjectCache* cache = nullptr;
  LegionMemberList* members = nullptr;
  PlainList* plain = nullptr;
  std::vector<NimblyLegionMemberPtr> records;
  std::vector<PlainPtr> plainRecords;
  NimblySelfInfo self;

  World() {
    EngineLog::SetSink([](const LogLine&) {});
    // The tables the row reads (the heads' pictures, the duty names), from the sample content.
    std::vector<pack::TableSource> tables;
    for (const char* name : {"actor", "location"}) {
      const std::string file = std::string(NIMBLY_TABLE_SOURCES) + "/" + name + ".json";
      const std::optional<std::string> text = plat::Files::ReadAll(file);
      pack::TableSource t;
      std::string why;
      if (!text || !pack::ReadTableSource(std::string(name) + ".json", *text, t, &why)) {
        std::fprintf(stderr, "bench_legion_members: cannot read %s %s\n", file.c_str(), why.c_str());
        std::abort();
      }
      tables.push_back(std::move(t));
    }
    auto root = pack::BuildRoot(tables);
    ResTableContainer::UnloadAll();
    SysDelegate::loadResRoot = [root](const std::string&, bool) { return root; };
    const benchsupport::LayoutManagers m = benchsupport::StartLayoutManagers(engine, content.data());
    cache = m.cache;
    benchsupport::CacheWithLocal(engine, m, {"ui_win_members", "ui_item_plain", LegionMemberList::kRowAsset});

    members = cache->CreateObject("ui_win_members", true)->Find("List")->AddComponent<LegionMemberList>();
    plain = cache->CreateObject("ui_win_members", true)->Find("List")->AddComponent<PlainList>();
    for (int i = 0; i < kMembers; ++i) {
      auto m = std::make_shared<NimblyLegionMember>();
      m->playerId = std::to_string(2000000 + i);
      m->nickName = "Member " + std::to_string(i);
      m->level = 20 + i % 60;
      m->memberType = i == 0 ? NimblyMemberType::DUTY_CHIEF : i < 3 ? NimblyMemberType::DUTY_SUBCHIEF : NimblyMemberType::DUTY_SOLDIER;
      m->loginTime = "12-24 20:15";
      m->headTexture = "jiangling_guanyu";
      for (int p = 0; p < i % 3; ++p) {
        auto packet = std::make_shared<NimblyPacket>();
        packet->id = 900 + p;
        m->packets.push_back(packet);
      }
      records.push_back(m);
      plainRecords.push_back(std::make_shared<PlainRec>(PlainRec{m->nickName}));
    }
    self.todayBattleCount = 1;
    self.maxBattleCount = 3;
    // The first fill creates the rows; the timed ones rebind them.
    Members();
    Plain();
  }
  ~World() {
    ResTableContainer::UnloadAll();
    SysDelegate::Reset();
    SingletonScriptableRegistry::ResetAll();
    EngineLog::SetSink({});
  }

  // As the window binds and refreshes its members.
  size_t Members() {
    const bool duelLeft = self.todayBattleCount < self.maxBattleCount;
    for (const auto& m : records) m->hasBattleCount = duelLeft;
    members->UpdateList(records, 0, false);
    members->NimblyRefresh();
    return members->items.size();
  }
  size_t Plain() {
    plain->UpdateList(plainRecords, 0, false);
    plain->NimblyRefresh();
    return plain->items.size();
  }
};

void BM_MemberListBind(benchmark::State& state) {
  World w;
  for (auto _ : state) benchmark::DoNotOptimize(w.Members());
}
BENCHMARK(BM_MemberListBind)->Unit(benchmark::kMicrosecond);

void BM_PlainListBind(benchmark::State& state) {
  World w;
  for (auto _ : state) benchmark::DoNotOptimize(w.Plain());
}
BENCHMARK(BM_PlainListBind)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  World w;
  size_t sink = 0;
  auto r = benchsupport::PairedRatio([&] { sink += w.Members(); }, [&] { sink += w.Plain(); }, kRounds, kBatch);
  std::printf("member list bind and refresh / plain list, %d values: %.2fx (%.1f us / %.1f us per bind; target <= 1.5)\n",
              kMembers, r.ratio, r.ours * 1e6, r.theirs * 1e6);
  return sink == 0;
}
