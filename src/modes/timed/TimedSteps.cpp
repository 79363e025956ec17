#include "modes/timed/detail/TimedSteps.h"

#include "core/SysDelegate.h"
#include "net/NimblyHttpWrapper.h"
#include "records/SessionCore.h"
#include "ui/NimblyFloatView.h"
#include "ui/UI3DFX.h"

namespace timed_detail {

NimblyHttpWrapper* Holder() { return NimblyHttpWrapper::instance(); }

int32_t PlayerVipLevel() {
  NimblyHttpWrapper* h = Holder();
  return h && h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->VipLevel : 0;
}

std::string Localised(const std::string& key) { return SysDelegate::Localised(key); }

void Toast(const std::string& text) {
  if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(text, 2.0f, 0.5f);
}

void ShowLabel(const plat::LiveRef<plat::ui::Label>& label, bool on) {
  if (plat::ui::Label* l = label.get()) l->sceneObject()->SetActive(on);
}

bool FxOn(const UI3DFX* fx) { return fx && (fx->IsPlaying() || fx->isPlayed); }

void PlayFx(UI3DFX* fx) {
  if (fx && !FxOn(fx)) fx->Play(nullptr);
}

void StopFx(UI3DFX* fx) {
  // Also a play asked for that waits for the effect to load.
  if (fx) fx->Stop();
}

}  // namespace timed_detail
