/*
 * Adapts a formation window to its caller: the formation, fight action, button text, general
 * filter and limit text arrive as positional parameters. NimblyDoInitShow stores them, asks for
 * the formation's catalogue, and loads the base's views once the row asset is cached. The
 * remaining methods open and close the limit panel and guard the fight button.
 */
#include "modes/challenge/BaZhenTuFormationNimblyUIManager.h"

#include <memory>
#include <utility>

#include "core/BoxedAction.h"
#include "generals/FormationWindowParams.h"
#include "modes/challenge/detail/ChallengeSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Label.h"
#include "records/Generals.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyButtonHelper.h"

using namespace challenge_detail;

void BaZhenTuFormationNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<BaZhenTuFormationNimblyUIManager>("BaZhenTuFormationNimblyUIManager");
}

const UIHandlers& BaZhenTuFormationNimblyUIManager::Handlers() const {
  using W = BaZhenTuFormationNimblyUIManager;
  // Extends the base's table, so the base's handlers keep working beside these two.
  static const UIHandlers table = UIHandlers::Of<W>(limitbossformationNimblyUIManager::Handlers())
                                      .NIMBLY_ON(W, OnStretchNimblyClick)
                                      .NIMBLY_ON(W, OnLimitBtnNimblyClick);
  return table;
}

void BaZhenTuFormationNimblyUIManager::NimblyInitOther() {
  limitbossformationNimblyUIManager::NimblyInitOther();
  plat::SceneObject* o = sceneObject();
  limitLabel = At<plat::ui::Label>(o, "labels", 1);
  btnLabel = At<plat::ui::Label>(o, "labels", 2);
  content = ObjectAt(o, "objects", 6);
}

void BaZhenTuFormationNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& p = pars ? *pars : none;
  // Gives an empty value past the end, so a caller may leave out trailing parameters. Parameter 4
  // is the limit text and 3 the filter, although the texts are read first.
  auto at = [&p](size_t i) { return i < p.size() ? p[i] : plat::Value(); };
  formation = at(0).As<NimblyFormation>();
  onFight = BoxedValuesAction::From(at(1));
  SetText(btnLabel.get(), at(2).IsText() ? at(2).AsText() : std::string());
  SetText(limitLabel.get(), at(4).IsText() ? at(4).AsText() : std::string());
  SetActive(content.get(), false);
  // A missing parameter or an object of another type gives null, and the request then goes out
  // without a filter.
  auto filter = std::dynamic_pointer_cast<BoxedWuJiangFilter>(at(3).AsObject());

  // The catalogue answers at once from the general cache.
  NimblyHttpWrapper* h = Holder();
  // The labels are already set by now, so without a holder the window still opens with its texts.
  if (!h) return onFinished();
  plat::LiveRef<BaZhenTuFormationNimblyUIManager> self(this);
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  h->NimblyBaZhenTuFormation(
      formation, filter ? filter->filter : nullptr,
      [self, done](std::shared_ptr<FormationResp<FormationWuJiangEx>> info) {
        BaZhenTuFormationNimblyUIManager* w = self.get();
        if (!w) return (*done)();
        // A null answer leaves formationInfo as it was, and the loading below continues with that.
        if (info) w->formationInfo = std::move(info);
        auto cached = [self, done] {
          if (BaZhenTuFormationNimblyUIManager* win = self.get()) {
            win->LoadValue(win->formationInfo);
            // Without a formation the wise skills start from an empty list.
            win->NimblyInitWiseSkill(win->formation ? NimblyHttpWrapper::NimblyGetWiseskillIds(win->formation->wiseSkillDatas)
                                                    : std::vector<std::string>{});
          }
          (*done)();
        };
        if (ObjectCache* cache = ObjectCache::instance())
          cache->CacheAssets(false, kGroup, nullptr, cached, {NimblyFormationWuJiangList::kRowAsset});
        else
          cached();
      },
      [done] { (*done)(); });
}

// The button is enabled for values above zero; 0 disables it.
void BaZhenTuFormationNimblyUIManager::LoadFightBtn(int64_t value) {
  if (fightBtn) NimblyButtonHelper::NimblySetButtonEnabledYellowExt(fightBtn.get(), value > 0, true);
}

void BaZhenTuFormationNimblyUIManager::DoFightClick() {
  // Without a fight action the button does nothing here; the save is NimblyChangeFormation.
  if (onFight) limitbossformationNimblyUIManager::DoFightClick();
}

void BaZhenTuFormationNimblyUIManager::OnStretchNimblyClick(plat::SceneObject*) { SetActive(content.get(), false); }

// Opens the limit panel, which NimblyDoInitShow hides at the start and OnStretchNimblyClick closes
// again.
void BaZhenTuFormationNimblyUIManager::OnLimitBtnNimblyClick(plat::SceneObject*) { SetActive(content.get(), true); }
