// Scene lightmaps: slots and texture names from the scene's name and time, lightmaps switched off
// by the graphics level, the records of "lmInfo" applied by position, and the record file itself.
#include <filesystem>

#include "PresentationFixture.h"
#include "core/LightmapWrapper.h"
#include "platform/assets/Asset.h"
#include "platform/engine/SceneObject.h"
#include "platform/io/Files.h"
#include "platform/media/Graphics.h"
#include "platform/media/Renderer.h"
#include "records/LightmapInfo.h"

using plat::SceneObject;

namespace {

class LightmapTest : public PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    StandardConfig();
    StandardMatrix();
    ResDelegate::sharedTexture2D = [this](const std::string& name) -> std::shared_ptr<plat::TextureAsset> {
      asked.push_back(name);
      return std::make_shared<plat::TextureAsset>(name, nullptr);
    };
    ResDelegate::loadLightmapInfos = [this] { return infos; };
  }
  // The colour textures' names of the global slots ("-" for a slot without one).
  std::vector<std::string> SlotNames() {
    std::vector<std::string> out;
    for (auto& d : plat::LightmapSettings::Current().lightmaps()) out.push_back(d.lightmapColor ? d.lightmapColor->name() : "-");
    return out;
  }
  void LightmapsOff() { tables["graphicMatrix"]["2"][10] = "0"; }
  static std::shared_ptr<LightmapInfo> Rec(int32_t index, float x) {
    auto r = std::make_shared<LightmapInfo>();
    r->index = index;
    r->scaleOffsetX = x;
    r->scaleOffsetY = x;
    r->scaleOffsetZ = 0.25f;
    r->scaleOffsetW = 0.5f;
    return r;
  }

  std::vector<std::string> asked;
  std::shared_ptr<LightmapInfos> infos = std::make_shared<LightmapInfos>();
};

TEST_F(LightmapTest, SlotsAndTextureNamesFollowTheScenesNameAndTime) {
  struct Case {
    const char* scene;
    LightmapTime time;
    std::vector<std::string> slots;
  };
  const Case cases[] = {
      {"scene_dljm", LightmapTime::Day, {"lm_day_scene_dljm"}},
      {"scene_dljm", LightmapTime::Night, {"lm_night_scene_dljm"}},
      {"zc_lm3", LightmapTime::Day, {"lm_day_zc_lm3_1", "lm_day_zc_lm3_2", "lm_day_zc_lm3_3"}},
      {"zc_lm3", LightmapTime::None, {"-", "-", "-"}},
      // The first "lm" followed by a digit counts; the digit 0 asks for no slot.
      {"lmx_lm2_lm5", LightmapTime::Day, {"lm_day_lmx_lm2_lm5_1", "lm_day_lmx_lm2_lm5_2"}},
      {"hall_lm0", LightmapTime::Day, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    LightmapWrapper::Bind(SceneObject::Create(c.scene), c.time);
    EXPECT_EQ(SlotNames(), c.slots);
    LightmapWrapper::Clear();
    EXPECT_TRUE(plat::LightmapSettings::Current().lightmaps().empty());
  }
  // Binding by names fills one slot per name, in order.
  LightmapWrapper::Bind(std::vector<std::string>{"lm_day_a_1", "lm_day_a_2"});
  EXPECT_EQ(SlotNames(), (std::vector<std::string>{"lm_day_a_1", "lm_day_a_2"}));
}

TEST_F(LightmapTest, WithLightmapsOffNothingIsBoundButTheRecordsStillApply) {
  LightmapsOff();
  ASSERT_TRUE(QualityManager::NoLightmap());
  plat::LightmapSettings::Current().SetLightmaps({plat::LightmapData{}});
  SceneObject* scene = SceneObject::Create("scene_dljm");
  LightmapWrapper::Bind(scene, LightmapTime::Day);
  EXPECT_TRUE(plat::LightmapSettings::Current().lightmaps().empty());
  plat::LightmapSettings::Current().SetLightmaps({plat::LightmapData{}});
  LightmapWrapper::Bind(std::vector<std::string>{"lm_day_scene_dljm"});
  EXPECT_TRUE(plat::LightmapSettings::Current().lightmaps().empty());
  EXPECT_TRUE(asked.empty());

  auto* r = scene->AddComponent<plat::Renderer>();
  infos->dict["scene_dljm"] = {Rec(0, 0.5f)};
  LightmapWrapper::SetupLightmap(scene);
  EXPECT_EQ(r->lightmapIndex, 0);
  EXPECT_EQ(r->lightmapScaleOffset, (plat::Vec4{0.5f, 0.5f, 0.25f, 0.5f}));
}

TEST_F(LightmapTest, RecordsApplyByPositionToTheActiveRenderers) {
  // An instance "(Clone)" reads the records of its template's name.
  SceneObject* scene = SceneObject::Create("scene_zc(Clone)");
  auto* a = scene->AddComponent<plat::Renderer>();
  SceneObject* house = SceneObject::Create("house", scene);
  auto* b = house->AddComponent<plat::Renderer>();
  auto* c = SceneObject::Create("roof", house)->AddComponent<plat::Renderer>();
  SceneObject* hidden = SceneObject::Create("hidden", scene);
  auto* off = hidden->AddComponent<plat::Renderer>();
  hidden->SetActive(false);
  infos->dict["scene_zc"] = {Rec(1, 0.5f), Rec(-1, 0.7f), Rec(2, 0.9f)};
  LightmapWrapper::SetupLightmap(scene);
  EXPECT_EQ(a->lightmapIndex, 1);
  EXPECT_FLOAT_EQ(a->lightmapScaleOffset.x, 0.5f);
  // A record with index -1 leaves its renderer as it was.
  EXPECT_EQ(b->lightmapIndex, -1);
  EXPECT_EQ(b->lightmapScaleOffset, (plat::Vec4{1, 1, 0, 0}));
  EXPECT_EQ(c->lightmapIndex, 2);
  EXPECT_FLOAT_EQ(c->lightmapScaleOffset.y, 0.9f);
  EXPECT_EQ(off->lightmapIndex, -1);

  // A count mismatch applies nothing and says so.
  c->lightmapIndex = 7;
  hidden->SetActive(true);
  LightmapWrapper::SetupLightmap(scene);
  EXPECT_TRUE(log().Contains("light map length unmatched. list = 3, tmp = 4"));
  EXPECT_EQ(c->lightmapIndex, 7);
  EXPECT_EQ(off->lightmapIndex, -1);

  // A scene without records, or no record file at all, keeps its renderers' own settings.
  SceneObject* other = SceneObject::Create("scene_other");
  auto* o = other->AddComponent<plat::Renderer>();
  LightmapWrapper::SetupLightmap(other);
  infos = nullptr;
  LightmapWrapper::SetupLightmap(scene);
  EXPECT_EQ(o->lightmapIndex, -1);
  EXPECT_EQ(c->lightmapIndex, 7);
}

TEST_F(LightmapTest, RecordsNameTheirPathAndSurviveTheCodecAndTheRecordFile) {
  SceneObject* scene = SceneObject::Create("scene_zc");
  SceneObject* house = SceneObject::Create("house", scene);
  SceneObject* roof = SceneObject::Create("roof", house);
  auto* r = roof->AddComponent<plat::Renderer>();
  r->lightmapIndex = 2;
  r->lightmapScaleOffset = {0.5f, 0.25f, 0.125f, 1};
  LightmapInfo info = LightmapWrapper::MakeInfo("scene_zc", *r);
  EXPECT_EQ(info.nameFromRoot, "house/roof");
  EXPECT_EQ(LightmapWrapper::DoGetNameFromRoot("scene_zc", scene), "scene_zc");
  EXPECT_EQ(LightmapWrapper::DoGetNameFromRoot("elsewhere", roof), "scene_zc/house/roof");
  EXPECT_EQ(LightmapWrapper::ToString(info), "LightmapInfo:  nameFromRoot house/roof index 2 scaleOffset (0.5, 0.25, 0.125, 1)");

  // The map of lists goes through the real codec and comes back equal.
  LightmapInfos all;
  all.dict["scene_zc"] = {std::make_shared<LightmapInfo>(info), Rec(-1, 1)};
  all.dict["scene_empty"] = {};
  plat::Bytes bytes = plat::proto::Encode(all);
  LightmapInfos back;
  ASSERT_TRUE(plat::proto::DecodeInto(back, bytes));
  ASSERT_EQ(back.dict.size(), 2u);
  ASSERT_EQ(back.dict["scene_zc"].size(), 2u);
  EXPECT_EQ(back.dict["scene_zc"][0]->nameFromRoot, "house/roof");
  EXPECT_FLOAT_EQ(back.dict["scene_zc"][0]->scaleOffsetY, 0.25f);
  EXPECT_EQ(back.dict["scene_zc"][1]->index, -1);
  EXPECT_TRUE(back.dict["scene_empty"].empty());

  // The development save writes the scene's records into the record file, keeping other scenes.
  auto cwd = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  infos->dict["scene_old"] = {Rec(0, 1)};
  LightmapWrapper::SaveLightmapInfo(scene);
  auto text = plat::Files::ReadAll(LightmapWrapper::LightmapInfoPath);
  std::filesystem::current_path(cwd);
  ASSERT_TRUE(text);
  LightmapInfos saved;
  ASSERT_TRUE(plat::proto::DecodeInto(saved, std::string_view(*text)));
  EXPECT_EQ(saved.dict.count("scene_old"), 1u);
  ASSERT_EQ(saved.dict["scene_zc"].size(), 1u);
  EXPECT_EQ(saved.dict["scene_zc"][0]->nameFromRoot, "house/roof");
  EXPECT_TRUE(log().Contains("rList.count = 1"));
}

}  // namespace
