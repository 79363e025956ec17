#pragma once
// The 14 special effects of a battle: row i of the table "spec_fx_res", column "fxFullName".
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Singleton.h"

class SpecialFX {
 public:
  static constexpr int32_t sf_teleport = 0;
  static constexpr int32_t sf_unfreeze = 1;
  static constexpr int32_t sf_magbite_chain = 2;
  static constexpr int32_t sf_purifing = 3;
  static constexpr int32_t sf_enbuffHalo = 4;
  static constexpr int32_t sf_debuffHalo = 5;
  static constexpr int32_t sf_hpShieldHitted = 6;
  static constexpr int32_t sf_magShieldHitted = 7;
  static constexpr int32_t sf_ctrlShieldHitted = 8;
  static constexpr int32_t sf_reflectHitted = 9;
  static constexpr int32_t sf_fullQi = 10;
  static constexpr int32_t sf_deadSoul = 11;
  static constexpr int32_t sf_phyShieldHitted = 12;
  static constexpr int32_t sf_autoRevive = 13;
  static constexpr int32_t sf_cnt = 14;
  // Copies made ready in advance, by index.
  static constexpr std::array<int32_t, sf_cnt> kWarmupCopies = {1, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 20, 5, 5};

  // The names, read from the table on first use (entries 13 down to 0; empty where the table has
  // no row) and kept until the state is reset.
  static const std::array<std::string, sf_cnt>& sf_name();
  // Makes the copies of the table above ready in the asset cache (named effects only).
  static void Warmup();
  // Appends each non-empty name not yet in the list, in index order.
  static void AddToList(std::vector<std::string>& nameList);

  class Names : public SingletonScriptable<Names> {
   public:
    std::array<std::string, sf_cnt> names;

   protected:
    void AfterCreate() override;
  };
};
