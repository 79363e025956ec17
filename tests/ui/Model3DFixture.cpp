/*
 * Builds a small packed game in temporary directories and starts the real resource, table, effect
 * and 3D parts on it. SetUp writes the sources, packs the tables into one file, packs that file
 * with the assets into bundles, and only then creates the managers that read them. The tables must
 * be cached before the graphics level can be set, and both before the 3D helper is used. The wait
 * helpers step simulated frames until a callback has run, and TearDown clears the process-wide
 * state that the next test would otherwise inherit.
 */
#include "Model3DFixture.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "core/FXManager.h"
#include "core/QualityManager.h"
#include "core/SysDelegate.h"
#include "pack/PackBundles.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "resources/ResTableContainer.h"
#include "resources/ResourceManager.h"
#include <nlohmann/json.hpp>
#include "support/StartUpSlots.h"
#include "ui/NimblyObjectPicker.h"
#include "ui/UI3DManager.h"
#include "ui/UI3dSceneCache.h"

namespace {

// Creates the parent folders first, so callers can name any path under the directory. A failed
// write ends only this function; SetUp carries on, with the test marked as failed.
void Write(TempDir& dir, const std::string& path, const std::string& content) {
  std::string full = dir.File(path);
  std::filesystem::create_directories(std::filesystem::path(full).parent_path());
  ASSERT_TRUE(plat::Files::WriteAll(full, content)) << full;
}

// A prefab of one effect: a particle system with its renderer.
std::string Fx(const std::string& name) {
  return R"({"name": ")" + name + R"(", "components": [{"type": "ParticleSystem", "loop": true}, {"type": "Renderer"}]})";
}

// A general's model: a collider, a skeleton with the star-effect bones, both hand pivots (each
// with a non-weapon child) and the mesh objects its material row names.
std::string Model(const std::string& name, const std::string& meshes) {
  // The meshes text is spliced into the children array after a comma, so it must hold at least one
  // JSON object, with several separated by commas; an empty text would leave the JSON invalid.
  return R"({"name": ")" + name + R"(", "components": [{"type": "BoxCollider", "size": [1, 2, 1]}],
  "children": [
    {"name": "Bip01", "children": [
      {"name": "Bip01 Spine", "children": [
        {"name": "Bip01 Spine1", "children": [{"name": "Bip01 Head"}]},
        {"name": "Bip01 L Forearm", "children": [{"name": "PropL", "children": [{"name": "keepL"}]}]},
        {"name": "Bip01 R Forearm", "children": [{"name": "PropR", "children": [{"name": "keepR"}]}]}]}]},
    )" + meshes + "]}";
}

}  // namespace

// Each entry is a table name, its columns and its rows, with every cell a string. In job1_state
// the columns are states and each row is one kind of asset. Some rows are there for edge cases:
// "ghost" has an actor row but no model source, "bare" a head material without a body one, and
// "same" equal model and material names. Column and row order matter, since tests compare
// collected names in order.
std::vector<pack::TableSource> Model3DTest::Tables() {
  // The level column comes first, so each graphicMatrix row needs twelve cells: the level, then
  // eleven switches in this order.
  std::vector<std::string> switches = {"level", "hitFx", "soulFx", "starFx", "weaponFx", "hudText", "waterFx",
                                       "fogFx", "actorShadow", "actorRenderQueue", "fullQiFx", "hasLightmap"};
  return {
      {"actor", {"actorName", "job", "modName"},
       {{"guanyu", "job1", "guanyu"}, {"zhangfei", "job1", "zhangfei"}, {"ghost", "job1", "ghost"},
        {"shashi", "job60", "shashi"}, {"bare", "job1", "bare"}}},
      {"actor_uimod", {"modFullName", "allMatFullName", "headMatFullName", "bodyMatFullName"},
       {{"mod_job1_guanyu", "mat_guanyu", "", ""},
        {"mod_job1_zhangfei", "", "mat_zf_head", "mat_zf_body"},
        {"mod_job1_bare", "", "mat_zf_head", ""}}},
      {"actor_mod", {"modFullName", "allMatFullName", "headMatFullName", "bodyMatFullName"},
       {{"mod_job1_guanyu", "mat_guanyu_battle", "", ""}}},
      {"job1_state", {"res", "stand", "atk1"},
       {{"actionFullName", "job1_stand", "job1_atk1"},
        {"fxFullName", "fx_state_stand", "fx_state_atk1"},
        {"soundFullName", "", "sound_atk1"}}},
      {"actor_res", {"actorFullName", "atk1FxFullName", "atk2FxFullName", "atk3FxFullName", "atk4FxFullName"},
       {{"guanyu", "fx_own_atk1", "", "", ""}}},
      {"sound_state", {"actorFullName", "dieSoundFullName", "note"}, {{"guanyu", "sound_guanyu_die", "not an asset"}}},
      {"dub_res", {"actorFullName", "dub1FullName"}, {{"guanyu", "dub_guanyu_1"}}},
      {"equip_mod", {"equipFullName", "modFullName", "matFullName", "fxName", "scaleX", "scaleY", "scaleZ"},
       {{"sword", "mod_wep_sword", "mat_sword", "fx_sword", "2", "", "x"},
        {"shield", "mod_wep_shield", "", "", "", "", ""},
        {"same", "mod_wep_same", "mod_wep_same", "", "", "", ""},
        {"nobundle", "mod_wep_nobundle", "", "", "", "", ""}}},
      {"skill_res", {"skillFullName", "actionFullName", "hitFxFullName", "hitSoundDelaySec"},
       {{"skill_job1_slash", "job1_slash", "fx_slash_hit", "0.2"}, {"skill_def_guard", "job1_guard", "", ""}}},
      {"wujiangfx", {"wujiang", "head", "chest", "shoulderL", "shoulderR", "waist", "forearmL", "forearmR", "foot"},
       {{"guanyu_3", "", "fx_person_chest", "", "", "fx_person_waist", "", "", "fx_person_foot"}}},
      {"wujiangfx_zd", {"wujiang", "head", "foot"}, {{"guanyu_3", "fx_zd_head", "fx_zd_foot"}}},
      {"skill_buff_res", {"buffId", "fxFullName"}, {{"0", "fx_buff_0"}, {"51", "fx_buff_51"}, {"52", "fx_buff_52"}}},
      {"spec_fx_res", {"fxType", "fxFullName"}, {{"1", "fx_spec_1"}, {"2", "sh_aim"}}},
      {"scene", {"sceneFullName", "lightmap1FullName", "lightmap2FullName"}, {{"scene_hall", "lm_day_hall", ""}}},
      {"magicWeaponTable", {"id", "weaponChName", "atlasName", "logo", "color", "desc"},
       {{"7", "Green Dragon", "atlas_mw", "mw_7", "", "A long blade"}, {"8", "Serpent Spear", "atlas_mw", "mw_8", "3", ""}}},
      {"graphicMatrix", switches,
       {{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
        {"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"}}},
  };
}

void Model3DTest::SetUp() {
  EngineTest::SetUp();
  plat::Paths::SetPersistentDataPath(data.path());
  // These managers keep static state, so leftovers of an earlier test are cleared before anything
  // is loaded.
  ResManager::ResetFlags();
  SysDelegate::Reset();
  ResTableContainer::UnloadAll();
  QualityManager::Reset();
  RegisterUi3DComponents();
  Write(src, "pack.json", R"({"folders": {"script": "Sources/Product/Lua", "pb": "Sources/Product/Pb"}})");
  Write(src, "Sources/Product/GlobalConfig/single_build_directory.txt", "Sources/Product/Single\n");
  Write(src, "Sources/Product/GlobalConfig/localresources.txt", "resRoot.bytes\r\nlocalconfig.txt\r\n");
  Write(src, "Sources/Product/Lua/Core.Main.lua.txt", "print('main')");
  // A hex escape runs on for as long as hex digits follow, and it ends here because "l" is not
  // one; a name starting with a to f would be swallowed into the byte.
  Write(src, "Sources/Product/Pb/login.pb.bytes", "\x0a\x05login");
  Write(src, "Sources/Product/Model/mod_job1_guanyu.prefab",
        Model("mod_job1_guanyu", R"({"name": "guanyu_all", "components": [{"type": "Renderer"}]})"));
  Write(src, "Sources/Product/Model/mod_job1_zhangfei.prefab",
        Model("mod_job1_zhangfei", R"({"name": "zf_head"}, {"name": "zf_body"})"));
  // Its one mesh is bare_head, which matches the table row that gives only a head material.
  Write(src, "Sources/Product/Model/mod_job1_bare.prefab", Model("mod_job1_bare", R"({"name": "bare_head"})"));
  Write(src, "Sources/Product/Weapon/mod_wep_sword.prefab",
        R"({"name": "mod_wep_sword", "components": [{"type": "BoxCollider", "size": [0.5, 1, 0.5]}, {"type": "Renderer"}]})");
  Write(src, "Sources/Product/Weapon/mod_wep_shield.prefab", R"({"name": "mod_wep_shield"})");
  // The tables also name assets that get no source here, such as mat_guanyu_battle; they can
  // appear in collected name lists but cannot be created.
  for (const char* m : {"mat_guanyu", "mat_zf_head", "mat_zf_body", "mat_sword"})
    Write(src, std::string("Sources/Product/Mat/") + m + ".mat", R"({"shader": "Toon/Body", "texture": ""})");
  for (const char* f : {"fx_sword", "fx_person_chest", "fx_person_waist", "fx_person_foot", "fx_ui_glow"})
    Write(src, std::string("Sources/Product/Fx/") + f + ".prefab", Fx(f));
  Write(src, "Sources/Product/Anim/job1_stand.anim", R"({"length": 1, "wrapMode": "loop"})");
  Write(src, "Sources/Product/Scene/scene_hall.prefab",
        R"({"name": "scene_hall", "children": [{"name": "combine", "components": [{"type": "Renderer"}]}]})");
  // The tables as readable sources, packed into the enciphered table file, shipped in a bundle.
  std::vector<pack::TableSource> all = Tables();
  // ExtraTables returns by value, so its elements may be moved from. A table of the same name is
  // replaced whole, not merged row by row: an override must repeat the rows it wants to keep.
  for (pack::TableSource& extra : ExtraTables()) {
    auto same = std::find_if(all.begin(), all.end(), [&](const pack::TableSource& t) { return t.name == extra.name; });
    if (same != all.end())
      *same = std::move(extra);
    else
      all.push_back(std::move(extra));
  }
  // Must run before PackBundles reads the source directory, or the added assets would not be
  // shipped.
  ExtraSources(src);
  // The readable tables go to a directory of their own, so the bundles receive only the packed
  // table file.
  for (const pack::TableSource& t : all)
    Write(tableSrc, t.name + ".json", nlohmann::json{{"columns", t.columns}, {"rows", t.rows}}.dump());
  pack::TablesResult tables = pack::PackTables(tableSrc.path());
  ASSERT_TRUE(tables.ok) << tables.error;
  pack::BundlesOptions o;
  o.sourceDir = src.path();
  // The bundles are written to the directory set above as the persistent data path.
  o.outDir = data.path();
  // The table file exists only in memory, so it is handed to the packer as an extra file under the
  // path it would have in the sources; that is why the tables are packed first. Its base name
  // resRoot is what gets cached further down.
  o.extraFiles = {{"Sources/Product/LocalResource/ResTable/resRoot.bytes", tables.fileBytes}};
  pack::BundlesResult r = pack::PackBundles(o);
  ASSERT_TRUE(r.ok) << r.error;
  testing_support::WireResourceSlots();
  // These hooks capture the fixture itself, so TearDown has to reset SysDelegate before the
  // fixture is destroyed.
  SysDelegate::showLoading = [this] { ++loadingShown; };
  SysDelegate::hideLoading = [this] { ++loadingHidden; };

  res = plat::SceneObject::Create("ResManager")->AddComponent<ResManager>();
  cache = plat::SceneObject::Create("ObjectCache")->AddComponent<ObjectCache>();
  // Init is a routine spread over frames, and nothing may be cached until it reports Initialized.
  res->StartRoutine("Init", res->Init());
  ASSERT_TRUE(engine().driver().RunUntil([&] { return res->Initialized; }, 50));
  plat::SceneObject::Create("ResourceManager")->AddComponent<ResourceManager>();
  // Brings in the table file, including graphicMatrix, which the Quality call below depends on.
  CacheNow({"resRoot"});
  FXManager* fx = plat::SceneObject::Create("FX")->AddComponent<FXManager>();
  // The slot may be called after the effect player is destroyed. The live reference then yields
  // null, and the caller gets an empty reference instead of a call on a dead object.
  plat::LiveRef<FXManager> fxRef(fx);
  SysDelegate::playLocalFx = [fxRef](const std::string& name, plat::SceneObject* parent, FXManager::OnStart onStart,
                                     FXManager::UserHalt halt, FXManager::OnFinish finish) {
    FXManager* p = fxRef.get();
    return plat::LiveRef<plat::SceneObject>(p ? p->PlayLocal(name, parent, std::move(onStart), std::move(halt),
                                                             std::move(finish))
                                              : nullptr);
  };
  // Tests start with every switch on; those about reduced graphics switch them off themselves.
  Quality(true);


  root3d = plat::SceneObject::Create("UI3DRoot");
  root3d->AddComponent<UI3DManager>();
  scenes = plat::SceneObject::Create("ui3DSceneCache")->AddComponent<UI3dSceneCache>();
  helper = plat::SceneObject::Create("UI3DHelper")->AddComponent<NimblyUI3DHelper>();
}

void Model3DTest::TearDown() {
  // The log goes out only for failed tests, and before the engine is torn down.
  if (HasFailure())
    for (const std::string& line : log().texts()) std::cerr << "log: " << line << "\n";
  // The engine goes first, so whatever its objects do while closing still finds tables, quality
  // switches and delegates in place; the static state is cleared afterwards.
  EngineTest::TearDown();
  ResTableContainer::UnloadAll();
  QualityManager::Reset();
  ResManager::ResetFlags();
  SysDelegate::Reset();
  plat::Paths::Reset();
}

void Model3DTest::Quality(bool on) { QualityManager::ReloadQualityVars(on ? 1 : 0); }

// The condition is tested before each step, so one that already holds costs no frame, and once
// more after the last. With maxFrames 2 that makes up to two steps and three tests; with 0, a
// single test.
bool Model3DTest::StepUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    Step();
  }
  return done();
}

void Model3DTest::CacheNow(const std::vector<std::string>& names) {
  // The callback shares ownership of the flag, so one that arrives after the wait has timed out
  // still writes to live memory.
  auto done = std::make_shared<bool>(false);
  cache->CacheAssets(false, "test", nullptr, [done] { *done = true; }, names);
  // Ends only this function; a caller that cannot go on without the assets has to check for the
  // failure itself.
  ASSERT_TRUE(StepUntil([done] { return *done; }));
}

// Children already marked for destruction are left out, although they may stay attached for a
// while; a null object gives an empty list.
std::vector<std::string> Model3DTest::ChildNames(const plat::SceneObject* o) {
  std::vector<std::string> names;
  if (o)
    for (plat::SceneObject* c : o->children())
      if (!c->destroyPending()) names.push_back(c->name());
  return names;
}

plat::SceneObject* Model3DTest::LoadModel(const std::string& charName, const std::string& weapon,
                                          const std::string& assist, int32_t hand) {
  // Kept apart from the model, so a callback that delivers null also ends the wait instead of
  // running into the frame limit.
  bool called = false;
  // The model could be destroyed between the callback and the return; the live reference then
  // gives null rather than a dangling pointer.
  plat::LiveRef<plat::SceneObject> got;
  helper->DoLoad3DModel("ignored", charName, hand, weapon, assist, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, false, {}, nullptr,
                        [&](plat::SceneObject* m) {
                          called = true;
                          got = m;
                        },
                        true, false);
  EXPECT_TRUE(StepUntil([&] { return called; })) << charName;
  return got.get();
}
