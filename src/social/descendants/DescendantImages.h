#pragma once
// The table reads of a descendant: its pictures and head icon from "descendant_stage" at its image
// key (or its partner's), the head frame colour from "descendant_quality", the name of its highest
// aptitude, and the stage window each stage opens.
#include <cstdint>
#include <optional>
#include <string>

#include "records/Bonds.h"
#include "records/DescendantKeys.h"

namespace descendant {

inline constexpr const char* kStageTable = "descendant_stage";
inline constexpr const char* kQualityTable = "descendant_quality";

// The cells "head_texture", "body_texture", "atlas" and "icon" at the own (or the partner's) image
// key. Without the stage info they need: "StageInfo Is Null" is logged and the text is empty.
std::string GetHeadTexture(const Descendant& d, bool isPartner);
std::string GetBodyTexture(const Descendant& d, bool isPartner);
std::string GetHeadAtlas(const Descendant& d, bool isPartner);
std::string GetHeadIcon(const Descendant& d, bool isPartner);
// The whole-number cell "colorid" at the own (or the partner's) quality; 0 when the cell is missing
// or no number (the table reader logs it).
int32_t GetColorID(const Descendant& d, bool isPartner);
// The localised name of the highest aptitude with every ":" removed; ties go to leader, force, IQ,
// political in that order.
std::string GetMainAptitude(const Aptitude& a);
// The cell of "descendant_stage" at an image key; empty for an empty key or a missing cell.
std::string StageCell(const std::string& key, const char* column);

// The stage window of a stage and whether it comes with the summary view; none outside 0 to 4.
struct StageWindow {
  const char* name;
  bool summary;
};
std::optional<StageWindow> StageWindowOf(int32_t stage, bool hasMaster);

inline constexpr const char* kBeginWindow = "ui_win_DescendantBegin";
inline constexpr const char* kTrainWindow = "ui_win_DescendantTrain";
inline constexpr const char* kMarrageWindow = "ui_win_DescendantMarrage";
inline constexpr const char* kMarriedWindow = "ui_win_DescendantMarried";

}  // namespace descendant
