/*
 * Runs one entry of the difficulty selector. BindValue stores the chapter list and the mode and
 * sets the look from Enabled and isSelect; a later tap searches the same stored list through
 * LastOpen and passes the chapter found to onClickBack. The owner has to set isSelect before
 * BindValue, as the look is worked out only there.
 */
#include "modes/stages/NimblyPvePopupPro.h"

#include <string>

#include "modes/stages/StageWidgets.h"
#include "records/Campaign.h"
#include "records/CampaignRequests.h"
#include "ui/OnClickWrapper.h"

using namespace stages_detail;

namespace {

// The chapter ids of a difficulty.
bool InDifficulty(int32_t id, int32_t mode) {
  // Ids 100 and 200 belong to no difficulty here, and a mode other than 1 or 2 is read as normal.
  if (mode == 1) return id >= 101 && id <= 199;
  if (mode == 2) return id >= 201;
  return id >= 1 && id <= 99;
}

}  // namespace

void NimblyPvePopupPro::SetUp() {
  plat::SceneObject* o = sceneObject();
  label = At<plat::ui::Label>(o, "labels", 0);
  onObj = ObjectAt(o, "objects", 0);
  PopupBtn = o->GetComponent<plat::ui::Sprite>();
  if (plat::SceneObject* target = ObjectAt(o, "clicks", 0)) {
    plat::LiveRef<NimblyPvePopupPro> self(this);
    target->GetOrAddComponent<OnClickWrapper>()->onClick = [self](plat::SceneObject* sender) {
      if (NimblyPvePopupPro* p = self.get()) p->OnClick(sender);
    };
  }
}

bool NimblyPvePopupPro::Enabled() const {
  if (selectValue == 0) return true;
  if (!pveInfo) return false;
  // There is no upper limit, so an open chapter 201 enables hard too.
  const int32_t from = selectValue == 1 ? 100 : 200;
  for (const auto& d : pveInfo->daguans)
    if (d && d->id >= from && !d->locked) return true;
  return false;
}

std::shared_ptr<NimblyDaGuanIndex> NimblyPvePopupPro::LastOpen() const {
  std::shared_ptr<NimblyDaGuanIndex> last;
  if (!pveInfo) return last;
  for (const auto& d : pveInfo->daguans)
    if (d && !d->locked && InDifficulty(d->id, selectValue)) last = d;
  return last;
}

void NimblyPvePopupPro::BindValue(const std::shared_ptr<NimblyInitPVEResp>& info, int32_t mode) {
  pveInfo = info;
  selectValue = mode;
  if (plat::ui::Label* l = label.get()) l->SetText(Localised("pveModel_" + std::to_string(mode)));
  const bool on = Enabled() && isSelect;
  SetActive(onObj.get(), on);
  if (plat::ui::Sprite* b = PopupBtn.get()) b->SetSpriteName(on ? selectSprite : selectNotSprite);
  if (plat::ui::Label* l = label.get()) l->color = on ? selectColor : selectNotColor;
}

void NimblyPvePopupPro::OnClick(plat::SceneObject*) {
  // The tap depends on LastOpen alone, not on Enabled or the look, and leaves isSelect unchanged.
  std::shared_ptr<NimblyDaGuanIndex> daguan = LastOpen();
  if (!daguan) {
    if (selectValue != 0) Toast(Localised(selectValue == 1 ? "pvelocked_hard" : "pvelocked_hell"));
    return;
  }
  if (onClickBack) onClickBack(this, daguan);
}
