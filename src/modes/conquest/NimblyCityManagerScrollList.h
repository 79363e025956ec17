#pragma once
// The appointment window's general list: rows of NimblyCityManagerItem, each told the faction the
// state bans before it is bound.
#include <cstdint>
#include <string>

#include "modes/conquest/NimblyCityManagerItem.h"
#include "ui/NimblyListBase.h"

class NimblyCityManagerScrollList : public NimblyListBase<NimblyWujiangTeamInfoPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_conquerCityManager";

  int32_t NimblyBanCountryID = -1;

  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyCityManagerItem>();
  }
  void NimblyBindValue(const NimblyWujiangTeamInfoPtr& v, plat::SceneObject* obj) override {
    if (NimblyCityManagerItem* row = obj ? obj->GetComponent<NimblyCityManagerItem>() : nullptr)
      row->NimblyBanCountryID = NimblyBanCountryID;
    NimblyListBase<NimblyWujiangTeamInfoPtr>::NimblyBindValue(v, obj);
  }
};
