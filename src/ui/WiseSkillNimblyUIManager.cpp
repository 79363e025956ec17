/*
 * Static helpers for wise skills that need no open window: they build effect and attribute texts,
 * work out a formation's fight multiplier, mark reward icons and attach press tooltips. None keeps
 * state of its own. Data comes from the arguments, the tables or the session holder's cached
 * states, and null entries in the lists are skipped.
 */
#include "ui/WiseSkillNimblyUIManager.h"

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Sprite.h"
#include "records/Generals.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/NimblyWiseSkillTbl.h"
#include "ui/NimblyWiseskillUpgradeDesp.h"
#include "ui/WiseskillItemPressHelper.h"

namespace {

// Cast once here because a state's value is compared as a plain integer.
constexpr int32_t kInactive = static_cast<int32_t>(NimblyWiseSkillState::inactive);

// Both multiplier functions add up through this one step, so they cannot drift apart. With the
// coefficient at 0, levels 3 and 5 give 1 + 3 x 0 + 5 x 0 = 1.
float AddLevels(float coefficient, int32_t intensifyLevel) {
  return coefficient + static_cast<float>(intensifyLevel) * WiseSkillNimblyUIManager::WISESKILL_FIGHT_ADD_COEFFICIENT;
}

}  // namespace

bool WiseSkillNimblyUIManager::CheckIsWiseSkillFragment(const std::string& itemId) {
  return itemId.starts_with("wiseskillChip_");
}

std::string WiseSkillNimblyUIManager::GetWiseSkillDes(const NimblyWiseSkillData& data) {
  if (data.state == kInactive) return NimblyWiseSkillTbl::getInactiveDes(data.skillId);
  return NimblyWiseskillUpgradeDesp::checkSkillDesp(data.skillId, data.intensifyLevel);
}

std::string WiseSkillNimblyUIManager::GetWiseSkillCurAttributeDes(const PassiveItems& passsiveItems) {
  std::string out;
  for (const auto& item : passsiveItems) {
    if (!item) continue;
    // Looked up inside the loop because the format depends on the item's attribute id.
    const std::string format = NimblyWiseskillUpgradeDesp::NimblyGetWiseSkillAttributeDes(std::to_string(item->attributeId));
    out += StringFormatArgs(format, item->addVal, std::string("\n"));
  }
  // Trimming removes the line break left after the last bonus; those between bonuses stay.
  return std::string(plat::TrimAscii(out));
}

std::string WiseSkillNimblyUIManager::GetWiseSkillNextAttributeDes(const PassiveItems& nextPasssiveItems) {
  std::string out;
  // One format serves all the bonuses, so it is fetched once. The loop adds no separator, so any
  // space between the values has to come from the localised text.
  const std::string format = SysDelegate::Localised("wiseSkill_AdvanceNum");
  for (const auto& item : nextPasssiveItems)
    if (item) out += StringFormatArgs(format, item->addVal);
  return std::string(plat::TrimAscii(out));
}

float WiseSkillNimblyUIManager::GetWiseskillFightAddCoefficient(const std::vector<std::string>& wiseSkillIds) {
  // 1 is the neutral multiplier and is also the answer when there is no holder. Ids without a
  // cached state add nothing, and an id listed twice is counted twice.
  float coefficient = 1.0f;
  const NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  if (!holder) return coefficient;
  for (const std::string& id : wiseSkillIds)
    if (auto data = holder->NimblyGetWiseskillData(id)) coefficient = AddLevels(coefficient, data->intensifyLevel);
  return coefficient;
}

float WiseSkillNimblyUIManager::GetWiseskillDataFightAddCoefficient(const Datas* wiseskillDatas) {
  float coefficient = 1.0f;
  if (!wiseskillDatas) return coefficient;
  for (const auto& data : *wiseskillDatas)
    if (data) coefficient = AddLevels(coefficient, data->intensifyLevel);
  return coefficient;
}

void WiseSkillNimblyUIManager::LoadWiseskillChip(plat::SceneObject* obj, const std::string& itemId,
                                                 plat::ui::Sprite* frame, bool isFrameNormalize) {
  // Without obj the frame is left untouched too.
  if (!obj) return;
  auto* mark = obj->GetComponent<plat::ui::Sprite>();
  if (CheckIsWiseSkillFragment(itemId)) {
    obj->SetActive(true);
    if (mark) {
      mark->SetSpriteName("ui_com_jsj04");
      // Has to follow SetSpriteName, since the pixel size is that of the sprite now set.
      mark->MakePixelPerfect();
    }
    NimblyStarHelper::NimblyBindItemFrame(frame, NimblyDropHelper::NimblyDropColor(itemId), isFrameNormalize);
  } else if (itemId.starts_with("soul_") || itemId.starts_with("chip_")) {
    obj->SetActive(true);
    if (mark) mark->SetSpriteName("ui_com_jianghun1");
    // Only "soul_" ids change the frame, with a fixed 8 and no regard to isFrameNormalize; "chip_"
    // ids leave it as it was.
    if (itemId.starts_with("soul_")) NimblyStarHelper::NimblyBindHeadFrame(frame, 8, false);
  }
}

namespace {

// An existing helper is reused, so binding the same cell again replaces its value instead of
// adding a second helper. Null only for a null obj.
WiseskillItemPressHelper* PressHelperOf(plat::SceneObject* obj) {
  if (!obj) return nullptr;
  if (auto* h = obj->GetComponent<WiseskillItemPressHelper>()) return h;
  return obj->AddComponent<WiseskillItemPressHelper>();
}

}  // namespace

void WiseSkillNimblyUIManager::AddPressHelper(const std::string& wiseSkillId, plat::SceneObject* obj, float x, float y,
                                              float z) {
  if (WiseskillItemPressHelper* h = PressHelperOf(obj)) h->BindValue(wiseSkillId, plat::Vec3(x, y, z));
}

void WiseSkillNimblyUIManager::AddPressHelper(const std::shared_ptr<NimblyWiseSkillData>& wiseSkillData,
                                              plat::SceneObject* obj, float x, float y, float z) {
  if (WiseskillItemPressHelper* h = PressHelperOf(obj)) h->BindValue(wiseSkillData, plat::Vec3(x, y, z));
}
