#pragma once
// The horse views over the packed sample content: the window stack on "ui_win_a", the horse views
// registered by name, the frames' and icons' atlas loaded first, window effects played through the
// effect manager, and every effect start recorded by the object it plays under. Texts are their
// keys; the colour formats are "<key> {0}" and the description line "<{0}|{1}|{2}>".
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "UiFixture.h"
#include "core/FXManager.h"
#include "core/SceneUtils.h"
#include "core/SysDelegate.h"
#include "generals/horses/HorseComponents.h"
#include "generals/horses/TalentDescProp.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layers.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Generals.h"
#include "resources/AtlasManager.h"
#include "resources/ResTableContainer.h"
#include "ui/NimblyStarHelper.h"
#include "ui/UI3DFX.h"

namespace horse_test {

inline std::shared_ptr<NimblyHorseTalentInfo> Talent(int32_t id, const std::string& name, const std::string& attribute,
                                                     int32_t level, bool isGet, bool isRecommend, int32_t pos) {
  auto t = std::make_shared<NimblyHorseTalentInfo>();
  t->talentId = id;
  t->talentName = name;
  t->attributeNum = attribute;
  t->talentLevel = level;
  t->isGet = isGet;
  t->isRecommend = isRecommend;
  t->pos = pos;
  return t;
}

class HorseViewTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    NimblyStarHelper::state() = NimblyStarHelper::State();
    RegisterHorseComponents();
    RegisterUi3DFxComponents();
    UIController::BindWidgetEvents();
    ServeSampleTables();
    ASSERT_FALSE(HasFatalFailure());
    SysDelegate::getLocalStr = [](const std::string& key) {
      if (key.rfind("horseTalent_color", 0) == 0) return key + " {0}";
      if (key == "horseTalentDescFormat") return std::string("<{0}|{1}|{2}>");
      return key;
    };
    StartController("ui_win_a");
    ASSERT_FALSE(HasFatalFailure());
    FXManager* fxManager = plat::SceneObject::Create("FX")->AddComponent<FXManager>();
    plat::LiveRef<FXManager> fxRef(fxManager);
    SysDelegate::playLocalFx = [this, fxRef](const std::string& name, plat::SceneObject* parent, FXManager::OnStart onStart,
                                             FXManager::UserHalt halt, FXManager::OnFinish finish) {
      if (parent && parent->parent()) ++fxStarts[parent->parent()->name()];
      FXManager* m = fxRef.get();
      return plat::LiveRef<plat::SceneObject>(
          m ? m->PlayLocal(name, parent, std::move(onStart), std::move(halt), std::move(finish)) : nullptr);
    };
    // The frames' and icons' atlases loaded first, so that every sprite is bound at once.
    atlases = plat::SceneObject::Create("AtlasManager")->AddComponent<AtlasManager>();
    int loaded = 0;
    for (const char* a : {"atlas_general", "atlas_head"}) atlases->LoadAtlas(a, [&](AtlasManager::Atlas) { ++loaded; });
    ASSERT_TRUE(engine().driver().RunUntil([&] { return loaded == 2; }, 100));
  }
  void TearDown() override {
    TalentDescProp::ResetInstance();
    ResTableContainer::UnloadAll();
    NimblyStarHelper::state() = NimblyStarHelper::State();
    UiTest::TearDown();
    for (const char* n : {"NimblyHorseList", "NimblyHorseItem", "NimblyHorseFodderList", "NimblyHorseFodderItem",
                          "HorseTalentInitProp", "HorseTalentBatchRefreshOwnItem", "HorseTalentRefreshItem",
                          "HorseTalentCustomItem", "TalentDescProp", "HorseTalentCustomWindow"})
      plat::TypeRegistry::Instance().Unregister(n);
  }

  // A copy of a sample asset on the window root, named `name` (the asset's name when empty).
  plat::SceneObject* Make(const std::string& asset, const std::string& name = std::string()) {
    bool cached = false;
    cache->CacheAssets(false, "horses", nullptr, [&] { cached = true; }, {asset});
    if (!engine().driver().RunUntil([&] { return cached; }, 100)) {
      ADD_FAILURE() << asset << " is not cached";
      return nullptr;
    }
    plat::SceneObject* o = cache->CreateObject(asset, true, ctrl->UIRoot());
    if (!o) return nullptr;
    if (!name.empty()) o->SetName(name);
    LocalUtils::Utils::SetLayer(o, plat::Layers::NameToLayer("UILayer"));
    return o;
  }
  // A component T added to a copy of the asset.
  template <class T>
  T* MakeWith(const std::string& asset, const std::string& name = std::string()) {
    plat::SceneObject* o = Make(asset, name);
    return o ? o->AddComponent<T>() : nullptr;
  }
  bool StepUntil(const std::function<bool()>& pred, int maxFrames = 600) {
    return engine().driver().RunUntil(pred, maxFrames);
  }
  static std::string Text(const plat::LiveRef<plat::ui::Label>& l) { return l ? l->text() : std::string("(none)"); }
  static std::string SpriteOf(const plat::LiveRef<plat::ui::Sprite>& s) { return s ? s->spriteName() : std::string("(none)"); }
  static bool Shown(const plat::LiveRef<plat::SceneObject>& o) { return o && o->activeSelf(); }

  AtlasManager* atlases = nullptr;
  // Effect starts by the name of the row the effect's slot belongs to.
  std::map<std::string, int> fxStarts;
};

}  // namespace horse_test
