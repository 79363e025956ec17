/*
 * Small building blocks that chapter-mode windows call: readers that turn loosely typed values
 * into line-ups, widget and fight-value helpers, and the hand-over to the battle launcher. The
 * readers answer an empty or zero result when a singleton, record or array is absent. Two of the
 * helpers finish later, in a callback, and check again there that what they need still exists.
 */
#include "modes/stages/ChapterModeSteps.h"

#include <algorithm>
#include <utility>

#include "net/NimblyHttpWrapper.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "resources/AtlasManager.h"
#include "ui/NimblyRuleDialogView.h"
#include "ui/NimblyStarHelper.h"
#include "ui/UIController.h"
#include "ui/UIManager.h"
#include "ui/WiseSkillNimblyUIManager.h"

namespace stages_detail {

namespace {
constexpr const char* kLauncher = "ui_win_BattleTemp";
}  // namespace

int32_t PlayerLevel() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const NimblyPlayerInfo* p = h ? h->NimblyPlayerInfo().get() : nullptr;
  return p ? p->Level : 0;
}

std::vector<std::string> TextsOf(const plat::Value& v) {
  std::vector<std::string> out;
  if (!v.IsArray()) return out;
  for (const plat::Value& e : v.AsArray())
    if (e.IsText()) out.push_back(e.AsText());
  return out;
}

Lineup LineupOf(const plat::Value& payload) {
  Lineup l;
  if (!payload.IsArray()) return l;
  const plat::ValueArray& items = payload.AsArray();
  if (!items.empty()) l.wuJiangs = TextsOf(items[0]);
  if (items.size() > 1) l.wiseSkillIds = TextsOf(items[1]);
  return l;
}

// A linear search before each append keeps the first occurrence and also skips names that `into`
// already held. With randomAsCommon, "[a", "[b", "x" adds the common material once and then "x";
// the bracket may stand anywhere in the name.
void AddDropsOnce(std::vector<std::string>& into, const std::vector<std::string>& names, bool randomAsCommon) {
  for (const std::string& raw : names) {
    const std::string name =
        randomAsCommon && raw.find('[') != std::string::npos ? std::string(NimblyStarHelper::KEY_TONGYONGCAILIAO) : raw;
    if (std::find(into.begin(), into.end(), name) == into.end()) into.push_back(name);
  }
}

void BindAtlasSprite(const plat::LiveRef<plat::ui::Sprite>& target, const char* atlas, const std::string& sprite) {
  AtlasManager* atlases = AtlasManager::instance();
  if (!atlases || !target) return;
  // Loading may end after the widget is gone, so the callback holds a LiveRef and tests it again.
  // The atlas goes in before the sprite name, and sizing comes last because it depends on the
  // chosen sprite.
  atlases->LoadAtlas(atlas, [target, sprite](AtlasManager::Atlas a) {
    plat::ui::Sprite* s = target.get();
    if (!s) return;
    s->SetAtlas(std::move(a));
    s->SetSpriteName(sprite);
    s->MakePixelPerfect();
  });
}

int64_t ChapterFormationFight(const std::shared_ptr<NimblyFormation>& f) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const int64_t fight = h && f ? h->NimblyGetFormationFight(*f) : 0;
  const std::vector<std::string> none;
  return ScaledFight(fight, WiseSkillNimblyUIManager::GetWiseskillFightAddCoefficient(f ? f->wiseSkillIds : none));
}

bool RuleDialogOpen(const plat::SceneObject* window) {
  if (!window) return false;
  for (plat::SceneObject* c : window->children())
    if (c->name() == NimblyRuleDialogView::kAssetName && c->activeInHierarchy()) return true;
  return false;
}

void ReturnThenOpenLauncher(UIManager* list, plat::Value request, std::function<void()> beforeTransit) {
  if (!list) return;
  list->NimblyReturnBack(list->sceneObject(), [request = std::move(request), beforeTransit = std::move(beforeTransit)] {
    if (beforeTransit) beforeTransit();
    // The current window is asked for here and not before the return, since the one to replace is
    // whichever is on top once the list has gone.
    UIController* ui = UIController::instance();
    if (!ui) return;
    ui->TransTo(ui->CurrentWindowObject(), kLauncher, plat::ValueArray{request, plat::Value(true)}, true, nullptr);
  });
}

}  // namespace stages_detail
