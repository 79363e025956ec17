/*
 * Turns a descendant record into table cells, a localised aptitude name or a window choice,
 * without keeping any state. The four picture getters share one path: PictureCell asks PictureKey
 * for the image key, then StageCell reads the column. Missing data yields an empty text or 0, so
 * callers need no error handling of their own.
 */
#include "social/descendants/DescendantImages.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "core/SysDelegate.h"
#include "resources/ResTableFullNameWrapper.h"

namespace descendant {

namespace {

// The image key the picture reads, or none (logged) when the stage info it needs is missing.
std::optional<std::string> PictureKey(const Descendant& d, bool isPartner) {
  // The cast is needed because a shared_ptr converts to bool only explicitly and would not
  // initialise has by itself.
  const bool has = isPartner ? d.partner && d.partner->stageInfo : static_cast<bool>(d.stageInfo);
  if (!has) {
    plat::EngineLog::Error("StageInfo Is Null");
    return std::nullopt;
  }
  return isPartner ? GetImagePartnerKey(d) : GetImageKey(d);
}

std::string PictureCell(const Descendant& d, bool isPartner, const char* column) {
  auto key = PictureKey(d, isPartner);
  return key ? StageCell(*key, column) : std::string();
}

}  // namespace

std::string StageCell(const std::string& key, const char* column) {
  if (key.empty()) return std::string();
  return ResTableFullNameWrapper::GetItem(kStageTable, key, column).value_or(std::string());
}

std::string GetHeadTexture(const Descendant& d, bool isPartner) { return PictureCell(d, isPartner, "head_texture"); }
std::string GetBodyTexture(const Descendant& d, bool isPartner) { return PictureCell(d, isPartner, "body_texture"); }
std::string GetHeadAtlas(const Descendant& d, bool isPartner) { return PictureCell(d, isPartner, "atlas"); }
std::string GetHeadIcon(const Descendant& d, bool isPartner) { return PictureCell(d, isPartner, "icon"); }

int32_t GetColorID(const Descendant& d, bool isPartner) {
  // A missing partner is looked up as quality 0, not as the child's own quality.
  const int32_t quality = isPartner ? (d.partner ? d.partner->qulity : 0) : d.qulity;
  const int32_t v = ResTableFullNameWrapper::GetIntItem(kQualityTable, std::to_string(quality), "colorid");
  return v == ResTableFullNameWrapper::kUndefinedInt ? 0 : v;
}

std::string GetMainAptitude(const Aptitude& a) {
  // Remains the answer only when political is strictly the highest. Leader 60, force 70, IQ 70 and
  // political 10 fail the first test and pass the second, giving force.
  const char* key = "Descendant_Political";
  if (a.leader >= a.force && a.leader >= a.IQ && a.leader >= a.political) {
    key = "Descendant_Leader";
  } else if (a.force >= a.leader && a.force >= a.IQ && a.force >= a.political) {
    key = "Descendant_Force";
  } else if (a.IQ >= a.leader && a.IQ >= a.force && a.IQ >= a.political) {
    key = "Descendant_IQ";
  }
  std::string text = SysDelegate::Localised(key);
  // std::remove only shifts the kept characters forward, so erase has to cut off the leftover
  // tail.
  text.erase(std::remove(text.begin(), text.end(), ':'), text.end());
  return text;
}

std::optional<StageWindow> StageWindowOf(int32_t stage, bool hasMaster) {
  switch (stage) {
    case 0: return StageWindow{kBeginWindow, false};
    // Stage 1 depends on the master: without one the begin window opens again, where apprenticing
    // is done.
    case 1: return hasMaster ? StageWindow{kTrainWindow, true} : StageWindow{kBeginWindow, false};
    case 2: return StageWindow{kTrainWindow, true};
    case 3: return StageWindow{kMarrageWindow, true};
    case 4: return StageWindow{kMarriedWindow, false};
    default: return std::nullopt;
  }
}

}  // namespace descendant
