#include "hub/NimblyChatHeadProp.h"

#include "platform/widgets/Sprite.h"
#include "resources/IResTable.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableContainer.h"

void NimblyChatHeadProp::Show(const std::string& general) {
  wujiangId = general;
  plat::ui::Sprite* s = head.get();
  auto table = ResTableContainer::GetTable("actor");
  if (!s || !table) return;
  const std::string atlas = table->Get(general, "atlasName").value_or(std::string());
  const std::string sprite = table->Get(general, "headFullName").value_or(std::string());
  NimblyAtlasHelper::NimblyBindSprite(s, atlas, sprite, true);
}
