/*
 * Stateless helpers for the challenge windows: access to the session's data, localised texts and
 * toasts, and the packing and unpacking of the value arrays windows hand each other. Missing
 * session data turns into a neutral value such as 0 or an empty list, so callers need no checks of
 * their own. The one flow with an order to it is the way back after a fight, which goes through
 * the loading screen first.
 */
#include "modes/challenge/detail/ChallengeSteps.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "battle/windows/NimblyBattleLoading.h"
#include "core/Format.h"
#include "core/SysDelegate.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/widgets/Label.h"
#include "records/Challenge.h"
#include "records/SessionCore.h"
#include "ui/NimblyRuleDialogView.h"
#include "ui/NimblyFloatView.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"

namespace challenge_detail {

void SetText(plat::ui::Label* label, const std::string& text) {
  if (label) label->SetText(text);
}

NimblyHttpWrapper* Holder() { return NimblyHttpWrapper::instance(); }

std::shared_ptr<NimblyVIPLevelInfo> VipRow() {
  NimblyHttpWrapper* h = Holder();
  return h ? h->CurrentVIPLevelInfo() : nullptr;
}

int32_t AlwaysAttackAllowance() {
  const std::shared_ptr<NimblyVIPLevelInfo> row = VipRow();
  return row ? row->alwaysAttackCount : 0;
}

std::vector<std::string> OwnedGeneralNames() {
  NimblyHttpWrapper* h = Holder();
  return h ? h->GetAllWuJiangNames() : std::vector<std::string>{};
}

// Keeps the order of the rewards, and a general rewarded twice is listed twice. The owned names
// must be collected before the rewards are credited, or no general would count as new.
std::vector<std::string> NewGenerals(const std::vector<std::shared_ptr<BattleDropItem>>& rewards,
                                     const std::vector<std::string>& owned) {
  std::vector<std::string> out;
  for (const auto& r : rewards)
    if (r && r->name.starts_with("wujiang_") && std::find(owned.begin(), owned.end(), r->name) == owned.end())
      out.push_back(r->name);
  return out;
}

std::string Localised(const std::string& key) { return SysDelegate::Localised(key); }

std::string LocalisedFormat(const std::string& key, const std::string& arg) {
  return StringFormatArgs(Localised(key), arg);
}

std::string LocalisedFormat(const std::string& key, int32_t arg) { return StringFormatArgs(Localised(key), arg); }

void Toast(const std::string& text) {
  if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(text, 2.0f, 0.5f);
}

plat::Value Texts(const std::vector<std::string>& texts) {
  plat::ValueArray out;
  for (const std::string& t : texts) out.emplace_back(t);
  return plat::Value(std::move(out));
}

// Reads back what Texts packs. A missing index or a value that is no array gives an empty list.
std::vector<std::string> TextsAt(const plat::ValueArray& pars, size_t index) {
  std::vector<std::string> out;
  if (index >= pars.size() || !pars[index].IsArray()) return out;
  for (const plat::Value& v : pars[index].AsArray()) out.push_back(v.AsText());
  return out;
}

plat::ValueArray FightChoice(const std::vector<std::string>& names, int32_t backLevel,
                             const std::vector<std::string>& wiseSkillIds) {
  return plat::ValueArray{Texts(names), plat::Value(backLevel), Texts(wiseSkillIds)};
}

// The result is at least 1: a missing entry, one that is not an int32, 0 and 1 all give 1, while 3
// stays 3.
int32_t FormationBackLevel(const plat::ValueArray& pars, size_t index) {
  const int32_t level = index < pars.size() && pars[index].IsInt32() ? pars[index].AsInt32() : 1;
  return level < 2 ? 1 : level;
}

// Looks at direct children only, and a dialog that is present but switched off counts as closed.
bool RuleDialogOpen(const plat::SceneObject* window) {
  if (!window) return false;
  for (plat::SceneObject* c : window->children())
    if (c->name() == NimblyRuleDialogView::kAssetName && c->activeSelf()) return true;
  return false;
}

// Clamps instead of wrapping: 3000000000 becomes 2147483647.
int32_t Saturate32(int64_t v) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool FxOn(const UI3DFX* fx) { return fx && (fx->IsPlaying() || fx->isPlayed); }

// The count must be strictly below the limit: with room for 50, 49 passes and 50 shows the toast.
// Without a VIP row the room is 0, so the check fails.
bool CheckFightSoulCount() {
  NimblyHttpWrapper* h = Holder();
  const std::shared_ptr<NimblyVIPLevelInfo> row = VipRow();
  const int32_t room = row ? row->vipFightSoulNum : 0;
  if (h && h->NimblyNimblyFightSoulCount() < room) return true;
  Toast(LocalisedFormat("huntsoulfull", room));
  return false;
}

void AfterLoadingGoBack(plat::LiveRef<plat::EngineObject> alive, int32_t levels, std::function<void()> then) {
  auto go = [alive, levels, then = std::move(then)] {
    // The window may be destroyed while the loading screen comes up. Then nobody is left to go
    // back from, so the loading screen is only hidden and `then` does not run.
    if (!alive.get()) {
      if (NimblyBattleLoading* l = NimblyBattleLoading::instance()) l->NimblyHide();
      return;
    }
    if (UIController* ui = UIController::instance()) ui->ReturnBack(ui->CurrentWindowObject(), levels, then);
  };
  if (NimblyBattleLoading* loading = NimblyBattleLoading::instance())
    loading->NimblyResetShow(std::move(go));
  else
    go();
}

}  // namespace challenge_detail
