#pragma once
// The inheritance against the sample server: two of the sample player's generals with distinct
// levels, stars and lives, the same on the client's cache and the server's copy, an exclusive
// weapon for each and three inheritance stones on the server.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "RecruitFixture.h"
#include "records/Bag.h"
#include "records/Generals.h"

namespace growth_test {

inline constexpr const char* kLeft = "wujiang_sample_0";
inline constexpr const char* kRight = "wujiang_sample_1";

class InheritTest : public RecruitTest {
 protected:
  void Ready() {
    EnterServed();
    ASSERT_FALSE(HasFatalFailure());
    // Distinct levels and stars on both sides, so a swap shows; the client's cached records and the
    // server's alike.
    for (auto [name, level, star, life] : {std::tuple{kLeft, 40, 5, 3000}, std::tuple{kRight, 12, 2, 1000}}) {
      auto g = server.holder->NimblyGetWuJiangDetail(name);
      ASSERT_NE(g, nullptr) << name;
      auto s = server.holder->NimblyGetWuJiang(name);
      ASSERT_NE(s, nullptr) << name;
      if (!g->detail) g->detail = std::make_shared<NimblyWuJiangAttrDetail>();
      g->detail->level = level;
      g->detail->star = star;
      g->detail->life = life;
      s->CopyFrom(*g);
      growth.PutGeneral(*g, *s);
    }
    ExclusiveWeapon w;
    w.wuJiangName = kRight;
    w.weaponName = "weapon_sample";
    w.forgeLevel = 2;
    ExclusiveWeapon other = w;
    other.wuJiangName = kLeft;
    growth.PutWeapons({other, w});
    growth.SetInheritStones(3);
  }
};

}  // namespace growth_test
