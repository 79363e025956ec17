/*
 * Puts a general's 3D model on the inheritance window's stage and keeps it moving with idle
 * actions. Load3D gathers the general's weapon, star and facing and hands them to the shared 3D
 * helper; its callback then starts the idle loop, loads the effects and sets the final position.
 * The camera is made on demand and released by both Clear and OnDestroy.
 */
#include "generals/growth/InheritModelStage.h"

#include <utility>

#include "generals/growth/ModelStage.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/FieldList.h"
#include "platform/widgets/Layout.h"
#include "records/Generals.h"
#include "ui/NimblyUI3DHelper.h"

namespace growth {

void InheritModelStage::CreateCamera() {
  // A camera that is still alive is kept, so repeated calls do not create a second one.
  if (!_cfwCam.get()) _cfwCam = CreateModelCamera(ModelCamera::Inherit);
}

// Recycling goes through the shared helper, which may already be gone, hence the check; the camera
// is released either way.
void InheritModelStage::Clear() {
  DestroyModelCamera(_cfwCam);
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->RecycleAll();
}

void InheritModelStage::OnDestroy() { DestroyModelCamera(_cfwCam); }

std::vector<std::string> InheritModelStage::ActionsOf(const std::string& general) {
  return IdleLoopActions(IdleLoopRow::Inherit, general);
}

// Without a helper or a general this returns at once and onFinish is never called. Missing weapon
// or detail data is no obstacle: the hand and star become 0 and the model names empty.
void InheritModelStage::Load3D(const std::shared_ptr<NimblyWuJiang>& wuJiang, std::function<void()> onFinish) {
  NimblyUI3DHelper* h = NimblyUI3DHelper::instance();
  if (!h || !wuJiang) return;
  const std::string name = wuJiang->name;
  const std::vector<std::string> actions = ActionsOf(name);
  const std::string left = leftWuJiang ? leftWuJiang() : std::string();
  // The general named by leftWuJiang is turned the opposite way from any other. The match is by
  // name, and an empty or unset left side gives the positive turn.
  const plat::Vec3 rotation{0, !left.empty() && left == name ? -kTurn : kTurn, 0};
  const auto& weapon = wuJiang->weapon;
  const int32_t hand = weapon ? weapon->extra : 0;
  const std::string model = weapon && weapon->detail ? weapon->detail->modelName : std::string();
  const std::string assist = weapon && weapon->detail ? weapon->detail->assistModelName : std::string();
  const int32_t star = wuJiang->detail ? wuJiang->detail->star : 0;
  // The callbacks hold live references instead of raw pointers, so each can test whether the
  // helper and the stage still exist when it runs.
  plat::LiveRef<NimblyUI3DHelper> helper(h);
  plat::LiveRef<InheritModelStage> self(this);
  h->DoLoad3DModel(
      h->UI3DGroup(), name, hand, model, assist, kLoadPosition, rotation, {1, 1, 1}, false, actions,
      [helper](const std::string& charName, const NimblyUI3DHelper::Names& acts, NimblyUI3DHelper::Names& list) {
        if (NimblyUI3DHelper* x = helper.get()) x->ActionAniAsset(charName, acts, list);
      },
      [self, helper, actions, name, star, onFinish = std::move(onFinish)](plat::SceneObject* m) {
        InheritModelStage* stage = self.get();
        NimblyUI3DHelper* x = helper.get();
        // If the model failed to load or either object has gone, the step ends here and onFinish
        // does not run.
        if (!m || !stage || !x) return;
        stage->StartRoutine(IdleLoop(plat::LiveRef<plat::SceneObject>(m), actions, IdleLoopRow::Inherit, [self] {
          // The flag is read anew at each test, so switching showRandomAction affects a loop
          // already running.
          return self && self->showRandomAction;
        }));
        x->LoadWuJiangFx(m, name, star, "", nullptr);
        if (onFinish) onFinish();
        // The stage position is applied last, after onFinish, and replaces the load position used
        // above.
        x->SetPosition(m, stage->_3DPos, false);
      },
      true, false);
}

void RegisterInheritModelStage() {
  plat::TypeRegistry::Instance().Register<InheritModelStage>(InheritModelStage::kClassName);
  auto& layouts = plat::ui::LayoutRegistry::Instance();
  // The layout is registered only once; a later call stops here.
  if (layouts.Find(InheritModelStage::kClassName)) return;
  layouts.Register<InheritModelStage>(
      InheritModelStage::kClassName,
      plat::ui::FieldList<InheritModelStage>().Field(NIMBLY_FIELD(InheritModelStage, showRandomAction), false));
}

}  // namespace growth
