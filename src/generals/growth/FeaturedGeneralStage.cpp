/*
 * Looks up a window's fixed stage values in a small table, makes its model camera from them and
 * loads a general's model with them. The load goes through the shared 3D helper and ends in a
 * callback, which hands the model to the caller, starts the idle loop on the asking window, adds
 * the star effects and moves the model into place.
 */
#include "generals/growth/FeaturedGeneralStage.h"

#include <utility>
#include <vector>

#include "platform/physics/Collider.h"
#include "ui/NimblySpinWithMouse.h"
#include "ui/NimblyUI3DHelper.h"

namespace growth {

const FeaturedMemberValues& FeaturedGeneralStage::ValuesOf(FeaturedMember member) {
  static const FeaturedMemberValues members[] = {
      {FeaturedMember::LimitWuJiang, ModelCamera::LimitWuJiang, {0, 0, 0}, {0, 0, 0}, true},
      {FeaturedMember::RewardWuJiang, ModelCamera::RewardWuJiang, {0, 85, 0}, {-5, 0, -4}, false},
  };
  // Any member other than RewardWuJiang gets the LimitWuJiang row, so a newly added member needs a
  // branch here as well as a row.
  return member == FeaturedMember::RewardWuJiang ? members[1] : members[0];
}

plat::SceneObject* FeaturedGeneralStage::CreateCamera(FeaturedMember member) {
  return CreateModelCamera(ValuesOf(member).camera);
}

void FeaturedGeneralStage::NimblyLoad3DWuJiang(plat::Component* window, FeaturedMember member, const std::string& general,
                                               std::function<void(plat::SceneObject*)> onModel) {
  NimblyUI3DHelper* h = NimblyUI3DHelper::instance();
  if (!h || !window) return;
  const StartAniRow row = ReadStartAniRow(general);
  const std::vector<std::string> names = row.actions;
  const FeaturedMemberValues values = ValuesOf(member);
  // The model arrives later: the helper and the window may be gone by then.
  plat::LiveRef<NimblyUI3DHelper> helper(h);
  plat::LiveRef<plat::Component> host(window);
  h->DoLoad3DModel(
      h->UI3DGroup(), general, row.weaponHandType, row.weapon, row.assistWeapon, kLoadPosition, values.loadRotation,
      {1, 1, 1}, false, names,
      [helper](const std::string& charName, const NimblyUI3DHelper::Names& acts, NimblyUI3DHelper::Names& list) {
        if (NimblyUI3DHelper* x = helper.get()) x->ActionAniAsset(charName, acts, list);
      },
      [helper, host, names, values, general, onModel = std::move(onModel)](plat::SceneObject* m) {
        NimblyUI3DHelper* x = helper.get();
        plat::Component* w = host.get();
        // With no model, or with the helper or the window gone, the callback ends before onModel
        // is called.
        if (!m || !x || !w) return;
        // onModel runs while the model still stands at kLoadPosition; the move to values.place
        // comes further down.
        if (onModel) onModel(m);
        // Ends the loop of a model loaded earlier under the same task name, so the window drives
        // one idle loop at a time.
        w->StopRoutine(kAniTask);
        w->StartRoutine(kAniTask, IdleLoop(plat::LiveRef<plat::SceneObject>(m), names, IdleLoopRow::Featured));
        x->LoadWuJiangFx(m, general, kFxStar, "", nullptr);
        x->SetPosition(m, values.place, false);
        if (values.dragTurning) {
          m->GetOrAddComponent<NimblySpinWithMouse>();
          auto* capsule = m->GetOrAddComponent<plat::CapsuleCollider>();
          capsule->height = kColliderHeight;
          capsule->center = kColliderCentre;
        }
      },
      true, false);
}

}  // namespace growth
