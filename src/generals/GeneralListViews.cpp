/*
 * Serves the general rows with two shared steps: counting a bag item through the session holder,
 * and tying each view class to the text name under which layout templates find it.
 */
#include "generals/GeneralListViews.h"

#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "records/Bag.h"
#include "records/SessionCore.h"

int32_t generals_views::HeldCount(const std::string& itemId) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // A missing holder and an item the player lacks both answer 0, so callers cannot tell them
  // apart.
  return h ? h->NimblyGetPackageItemNum(itemId) : 0;
}

void RegisterGeneralListViews() {
  // Nothing is registered automatically: a new row class needs its own line here before templates
  // can use it.
  auto& types = plat::TypeRegistry::Instance();
  types.Register<WuJiangKillItem>("WuJiangKillItem");
  types.Register<WuJiangKillList>("WuJiangKillList");
  types.Register<NimblyWuJiangKillItemProp>("NimblyWuJiangKillItemProp");
  types.Register<NimblyYaoShuiPropItem>("NimblyYaoShuiPropItem");
  types.Register<YaoShuiPropList>("YaoShuiPropList");
  types.Register<NimblyWuJiangNameItem>("NimblyWuJiangNameItem");
  types.Register<WuJiangNameList>("WuJiangNameList");
  types.Register<NimblySkillItemProp>("NimblySkillItemProp");
  types.Register<WuJiangTalentSkillItem>("WuJiangTalentSkillItem");
  types.Register<NimblyDestinyWuJiangItem>("NimblyDestinyWuJiangItem");
  types.Register<NimblyDestinyItem>("NimblyDestinyItem");
  types.Register<NimblyDestinyList>("NimblyDestinyList");
  types.Register<WuJiangDetailWuJiangItem>("WuJiangDetailWuJiangItem");
  types.Register<WuJiangDetailWuJiangList>("WuJiangDetailWuJiangList");
}
