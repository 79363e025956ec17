#pragma once
// The battle test window's set-up, kept between runs as JSON text in the plain preference
// "PVPTest": the two formations and the tuning coefficients, keyed by the member names.
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

struct NimblyFormation;
struct WuJiangcoefficient;

struct PveTestData {
  // All three members empty.
  PveTestData();
  std::shared_ptr<NimblyFormation> FirstFormation;   // the player's side
  std::shared_ptr<NimblyFormation> SecondFormation;  // the opposing side
  std::shared_ptr<WuJiangcoefficient> pveInfo;       // the coefficients of a test against the second side

  static constexpr const char* kPrefKey = "PVPTest";
  // The set-up stored in the preference; nullopt when the preference is empty or is no such JSON
  // (logged).
  static std::optional<PveTestData> Load();
  // Stores the set-up's JSON text in the preference and writes the preferences to storage.
  void Save() const;
};

// JSON by member names; a member that is missing or null reads as an empty record.
void to_json(nlohmann::json& j, const PveTestData& d);
void from_json(const nlohmann::json& j, PveTestData& d);
