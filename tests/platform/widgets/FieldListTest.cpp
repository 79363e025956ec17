// One field list per component type reads templates and exports them: entries read in their order,
// each export default is the entry's own or the default-made component's, references are set once
// the tree is built, read-only entries stay out of exports, and a key cannot be listed twice.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "UiTest.h"
#include "platform/widgets/FieldList.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Layout.h"

using namespace plat;
using namespace plat::ui;
using nlohmann::json;

namespace {
enum class Tone { Low, High };
}  // namespace

template <>
struct plat::ui::EnumNames<Tone> {
  static const std::vector<std::pair<Tone, std::string_view>>& Get() {
    static const std::vector<std::pair<Tone, std::string_view>> t{{Tone::Low, "Low"}, {Tone::High, "High"}};
    return t;
  }
};

namespace {

// Each kind of entry once. Its level is capped by its limit, so the limit must be read first.
class Gauge : public Component {
 public:
  static inline int made = 0;
  Gauge() { ++made; }

  int steps = 4;    // exported against the default-made gauge's 4
  float scale = 2;  // exported against an explicit 1: a fresh gauge exports it
  Tone tone = Tone::Low;
  int limit() const { return limit_; }
  void SetLimit(int v) {
    limit_ = v;
    ++limitSets;
  }
  int level() const { return level_; }
  void SetLevel(int v) { level_ = std::min(v, limit_); }
  LiveRef<SceneObject> target;
  LiveRef<Label> caption;
  std::vector<LiveRef<SceneObject>> marks;
  NotificationList onFull;
  int limitSets = 0;
  int targetsSet = 0;

 private:
  int limit_ = 10;
  int level_ = 0;
};

// Every entry gives its own default.
class Plate : public Component {
 public:
  static inline int made = 0;
  Plate() { ++made; }
  int weight = 3;
};

void RegisterTestTypes() {
  auto& reg = LayoutRegistry::Instance();
  if (reg.Find("FieldListGauge")) return;
  reg.Register<Gauge>("FieldListGauge", FieldList<Gauge>()
                                            .Field(NIMBLY_FIELD(Gauge, steps))
                                            .Field(NIMBLY_FIELD(Gauge, scale), 1.0f)
                                            .Field(NIMBLY_FIELD(Gauge, tone))
                                            .Accessor("limit", &Gauge::limit, &Gauge::SetLimit, 10)
                                            .Accessor("level", &Gauge::level, &Gauge::SetLevel, 0)
                                            .Ref(NIMBLY_FIELD(Gauge, target), [](Gauge& g) { ++g.targetsSet; })
                                            .Ref(NIMBLY_FIELD(Gauge, caption), "Label")
                                            .RefList(NIMBLY_FIELD(Gauge, marks))
                                            .ReadOnly()
                                            .Field(NIMBLY_FIELD(Gauge, onFull)));
  reg.Register<Plate>("FieldListPlate", FieldList<Plate>().Field(NIMBLY_FIELD(Plate, weight), 0));
}

class FieldLists : public widgets_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    RegisterTestTypes();
  }
  // Builds a root whose only component is `entry`, with the children `children`.
  LayoutResult Build(const json& entry, const json& children = json::array()) {
    json node = {{"name", "root"}, {"components", json::array({entry})}, {"children", children}};
    std::string error;
    auto t = LayoutTemplate::FromJson(node, "fields", &error);
    EXPECT_TRUE(t) << error;
    return t ? t->Instantiate() : LayoutResult{};
  }
  static json ExportedEntry(const SceneObject* root) { return LayoutTemplate::Export(root)["components"][0]; }
};

TEST_F(FieldLists, ReadInListOrderAndExportedAgainstEachEntrysDefault) {
  // The level comes before the limit in the template's text; the list reads the limit first.
  auto r = Build(json::parse(R"({"type": "FieldListGauge", "level": 9, "limit": 5, "steps": 4, "tone": "High"})"));
  ASSERT_TRUE(r) << r.error;
  auto* g = r.root->GetComponent<Gauge>();
  EXPECT_EQ(g->limit(), 5);
  EXPECT_EQ(g->level(), 5);
  EXPECT_EQ(g->tone, Tone::High);
  // "steps" equals the default-made gauge's; "scale" differs from its entry's own default.
  EXPECT_EQ(ExportedEntry(r.root),
            json::parse(R"({"type": "FieldListGauge", "level": 5, "limit": 5, "scale": 2.0, "tone": "High"})"));

  // An accessor's setter runs only when the template gives its key.
  auto bare = Build({{"type", "FieldListGauge"}});
  ASSERT_TRUE(bare) << bare.error;
  EXPECT_EQ(bare.root->GetComponent<Gauge>()->limitSets, 0);
  EXPECT_EQ(ExportedEntry(bare.root), json::parse(R"({"type": "FieldListGauge", "scale": 2.0})"));
}

TEST_F(FieldLists, ReferencesAreSetOnceTheTreeIsBuiltAndReadOnlyEntriesStayOutOfExports) {
  // The nodes come after the component that names them.
  const json children = json::parse(R"([{"name": "Mark"}, {"name": "Caption", "components": [{"type": "Label"}]}])");
  auto r = Build(json::parse(R"({"type": "FieldListGauge", "target": "Mark", "caption": "Caption",
                                 "marks": ["Mark", "."], "onFull": [{"target": "Mark", "method": "Full"}]})"),
                 children);
  ASSERT_TRUE(r) << r.error;
  auto* g = r.root->GetComponent<Gauge>();
  EXPECT_EQ(g->target.get(), r.root->Find("Mark"));
  EXPECT_EQ(g->targetsSet, 1);
  EXPECT_EQ(g->caption.get(), r.root->Find("Caption")->GetComponent<Label>());
  ASSERT_EQ(g->marks.size(), 2u);
  EXPECT_EQ(g->marks[1].get(), r.root);
  EXPECT_EQ(ExportedEntry(r.root), json::parse(R"({"type": "FieldListGauge", "scale": 2.0, "target": "Mark",
                                                   "caption": "Caption",
                                                   "onFull": [{"target": "Mark", "method": "Full"}]})"));

  struct Case {
    const char* entry;
    const char* error;  // a part of the build's error
  };
  const Case bad[] = {
      {R"({"type": "FieldListGauge", "caption": "Mark"})", "node 'root/Mark' has no Label"},
      {R"({"type": "FieldListGauge", "target": "Nowhere"})", "field 'target': no node 'Nowhere'"},
      {R"({"type": "FieldListGauge", "limit": "high"})", "field 'limit' must be a whole number"},
      {R"({"type": "FieldListGauge", "tone": "Mid"})", "field 'tone': unknown value 'Mid'"},
  };
  for (const Case& c : bad) {
    SCOPED_TRACE(c.entry);
    auto b = Build(json::parse(c.entry), children);
    EXPECT_FALSE(b);
    EXPECT_NE(b.error.find(c.error), std::string::npos) << b.error;
  }
}

TEST_F(FieldLists, AnExportMakesADefaultComponentOnlyWhenAnEntryTakesItsDefaultFromOne) {
  auto gauge = Build({{"type", "FieldListGauge"}});
  auto plate = Build({{"type", "FieldListPlate"}, {"weight", 5}});
  ASSERT_TRUE(gauge && plate);
  const int gauges = Gauge::made, plates = Plate::made;
  LayoutTemplate::Export(gauge.root);
  EXPECT_EQ(ExportedEntry(plate.root), json::parse(R"({"type": "FieldListPlate", "weight": 5})"));
  EXPECT_EQ(Gauge::made, gauges + 1);
  EXPECT_EQ(Plate::made, plates);
}

TEST_F(FieldLists, AKeyListedTwiceIsRefused) {
  EXPECT_THROW(FieldList<Gauge>().Field(NIMBLY_FIELD(Gauge, steps)).Field("steps", &Gauge::limitSets, 0),
               std::logic_error);
  const auto base = FieldList<Gauge>().Field(NIMBLY_FIELD(Gauge, steps));
  EXPECT_THROW(FieldList<Gauge>().Field(NIMBLY_FIELD(Gauge, steps)).Include(base), std::logic_error);
}

}  // namespace
