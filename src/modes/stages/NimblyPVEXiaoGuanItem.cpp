/*
 * Draws a chapter map button from the server's stage record and the matching table row, and passes
 * its taps on. SetUp finds the widgets once; NimblyBindValue may then run again and again on the
 * same button, so it first ends the old effect and then redraws icon, name and stars. The tap
 * handler reads the record held at the time of the tap, so it reports the stage bound last.
 */
#include "modes/stages/NimblyPVEXiaoGuanItem.h"

#include "core/Format.h"
#include "modes/stages/StageWidgets.h"
#include "net/NimblyHttpWrapper.h"
#include "records/SessionCore.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/OnClickWrapper.h"
#include "ui/UI3DFX.h"

using namespace stages_detail;

namespace {

constexpr const char* kXiaoGuanTable = "pve_xiaoguan";

std::string Cell(const char* table, const std::string& key, const char* column) {
  return ResTableFullNameWrapper::GetItem(table, key, column).value_or(std::string());
}

void SetLocalX(plat::SceneObject* obj, float x) {
  if (obj) obj->SetLocalPosition({x, 0, 0});
}

// The player's level from the session caches (0 without them).
int32_t NimblyPlayerLevel() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const NimblyPlayerInfo* p = h ? h->NimblyPlayerInfo().get() : nullptr;
  return p ? p->Level : 0;
}

}  // namespace

void NimblyPVEXiaoGuanItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  xiaoguanName = At<plat::ui::Label>(o, "labels", 0);
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  star1 = ObjectAt(o, "objects", 0);
  star2 = ObjectAt(o, "objects", 1);
  star3 = ObjectAt(o, "objects", 2);
  nameObj = ObjectAt(o, "objects", 3);
  onClick = ObjectAt(o, "clicks", 0);
  uiFx = o->GetComponentInChildren<UI3DFX>(true);
}

// The waiting routine is stopped as well as the effect, since a ShowFx still waiting for its frame
// would otherwise start the effect after this stop.
void NimblyPVEXiaoGuanItem::StopFx() {
  StopRoutine(kShowFx);
  // A play asked for but not begun counts as playing.
  if (UI3DFX* fx = uiFx.get(); fx && (fx->IsPlaying() || fx->isPlayed)) fx->Stop();
}

plat::Routine NimblyPVEXiaoGuanItem::ShowFx() {
  co_yield plat::NextFrame();
  if (UI3DFX* fx = uiFx.get()) fx->Play(nullptr);
}

void NimblyPVEXiaoGuanItem::NimblyBindValue(bool isCurrent, const std::shared_ptr<NimblyXiaoGuan>& data) {
  StopFx();
  if (plat::SceneObject* target = onClick.get()) {
    // The handler holds a live reference rather than a bare pointer, so a tap after the item is
    // gone does nothing.
    plat::LiveRef<NimblyPVEXiaoGuanItem> self(this);
    target->GetOrAddComponent<OnClickWrapper>()->onClick = [self](plat::SceneObject* sender) {
      if (NimblyPVEXiaoGuanItem* item = self.get()) item->OnClickEvent(sender);
    };
  }
  xiaoguanData = data;
  if (!data) return;
  const std::string key = NimblyPVEHelper::GetXiaoGuanKey(data->daguanID, data->id);
  if (plat::ui::Label* l = xiaoguanName.get())
    l->SetText(StringFormatArgs(Localised("pve_xiaoguanTitleFormat"), Cell(kXiaoGuanTable, key, "ID"),
                                Cell(kXiaoGuanTable, key, "title")));
  const std::string rowIcon = Cell(kXiaoGuanTable, key, "icon");
  plat::ui::Sprite* s = icon.get();
  // The level test can lock a stage the server left open: at player level 11 a stage of level 12
  // is drawn locked. Without session data the level counts as 0.
  if (data->locked || NimblyPlayerLevel() < data->level) {
    if (s) s->SetSpriteName(rowIcon.empty() ? std::string(kLockedIcon) : Cell(kXiaoGuanTable, key, "disableicon"));
    SetActive(nameObj.get(), false);
  } else {
    if (s) s->SetSpriteName(rowIcon.empty() ? std::string(kOpenIcon) : rowIcon);
    SetActive(nameObj.get(), true);
    if (isCurrent) StartRoutine(kShowFx, ShowFx());
  }
  if (s) s->MakePixelPerfect();

  const int32_t stars = data->star;
  SetActive(star1.get(), stars >= 1);
  SetActive(star2.get(), stars >= 2);
  SetActive(star3.get(), stars >= 3);
  if (stars == 1) {
    // Star 1 is moved back to 0 because an earlier binding with two stars may have left it at -14.
    SetLocalX(star1.get(), 0);
  } else if (stars == 2) {
    SetLocalX(star1.get(), -14);
    SetLocalX(star2.get(), 14);
  } else if (stars >= 3) {
    SetLocalX(star1.get(), 0);
    SetLocalX(star2.get(), -28);
    SetLocalX(star3.get(), 28);
  }
}

void NimblyPVEXiaoGuanItem::OnClickEvent(plat::SceneObject*) {
  if (onDetailNimblyClick && xiaoguanData) onDetailNimblyClick(xiaoguanData);
}
