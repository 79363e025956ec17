/*
 * Shows the therion boss chosen for a formation and answers clicks on the slot with a hint. The
 * first bind finds the widgets and attaches the click; each bind then stores the boss id and
 * redraws. OnClick works from that stored id but asks for the player's level and the feed state
 * afresh, so its answer can differ from what was last drawn.
 */
#include "generals/NimblyFormationAddBossItem.h"

#include "core/Format.h"
#include "generals/FormationBaseNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "records/SessionCore.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/UIEvent.h"
#include "ui/WiseSkillDisplayNimblyUIManager.h"

namespace {

using formation_base::At;
using formation_base::ObjectAt;
using formation_base::SetShown;

// A click wrapper on the component's own object that calls back while the component lives.
template <class C>
void BindOwnClick(C* c) {
  auto* wrapper = c->sceneObject()->template GetOrAddComponent<OnClickWrapper>();
  // The lambda outlives this call, so it keeps a live reference and checks it before calling
  // OnClick.
  plat::LiveRef<C> self(c);
  wrapper->onClick = [self](plat::SceneObject*) {
    if (C* s = self.get()) s->OnClick();
  };
}

// Falls back to 0 without the session holder or its system info, which sets no level requirement.
int32_t TherionUnlockLevel() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h && h->NimblySysInfo() ? h->NimblySysInfo()->unlockTherionBossLevel : 0;
}

}  // namespace

bool NimblyFormationAddBossItem::NimblyCheckIsOpen() const {
  return formation_base::PlayerLevel() >= TherionUnlockLevel();
}

void NimblyFormationAddBossItem::NimblyDoBindValue(const std::optional<std::string>& bossID) {
  plat::SceneObject* o = sceneObject();
  // Lookup and click binding run once per component; later binds reuse the stored references.
  if (!_hasInitUi) {
    _hasInitUi = true;
    _notOpen = ObjectAt(o, "objects", 0);
    _icon = At<plat::ui::Sprite>(o, "sprites", 0);
    _frame = At<plat::ui::Sprite>(o, "sprites", 1);
    BindOwnClick(this);
  }
  // No value and an empty id both mean that no boss is set.
  boss = bossID.value_or(std::string());
  SetShown(_notOpen.get(), !NimblyCheckIsOpen());
  // With no boss this is false whatever the feed state, so a marker left from an earlier boss is
  // hidden just below.
  const bool low = !boss.empty() && wise_skill_display::TherionFeedLow();
  if (plat::ui::Sprite* f = flag.get()) f->sceneObject()->SetActive(low);
  if (boss.empty()) {
    NimblyAtlasHelper::NimblyBindSprite(_icon.get(), "atlas_general", "ui_com_jiahao", false);
    NimblyStarHelper::NimblyBindHeadFrame(_frame.get(), 0, false);
    return;
  }
  const int32_t quality = wise_skill_display::BossQuality(boss);
  if (low) {
    // The marker is made at the first low-feed bind and kept; later binds only switch it on or
    // off.
    if (!flag) {
      plat::SceneObject* marker = plat::SceneObject::Create(kFlagName, o);
      marker->SetLayer(o->layer());
      marker->SetLocalPosition(plat::Vec3(-38, 38, 0));
      auto* sprite = marker->AddComponent<plat::ui::Sprite>();
      // One above the frame's depth, so a frame at 7 puts the marker at 8; without a frame it gets
      // 1.
      sprite->depth = (_frame ? _frame->depth : 0) + 1;
      flag = sprite;
      NimblyAtlasHelper::NimblyBindSprite(sprite, "atlas_wujiangDetail", "ui_com_hgd05", false);
    }
    NimblyAtlasHelper::NimblyBindSprite(_icon.get(), "atlas_headGray", wise_skill_display::BossHead(boss), false);
    NimblyAtlasHelper::NimblyBindSprite(_frame.get(), "atlas_headGray", NimblyStarHelper::NimblyGetHeadFrameName(quality),
                                        false);
    return;
  }
  NimblyAtlasHelper::NimblyBindDropSprite(_icon.get(), boss, false);
  NimblyStarHelper::NimblyBindHeadFrame(_frame.get(), quality, false);
}

// The checks go from lock to empty slot to low feed, and the first that applies gives the only
// toast.
void NimblyFormationAddBossItem::OnClick() {
  using formation_base::Localised;
  if (!NimblyCheckIsOpen())
    return formation_base::Toast(StringFormatArgs(Localised("TherionBoss_openLevel"), TherionUnlockLevel()));
  if (boss.empty()) return formation_base::Toast(Localised("TherionBoss_Goto"));
  if (wise_skill_display::TherionFeedLow()) formation_base::Toast(Localised("TherionBoss_FeedLow"));
}
