#pragma once
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/widgets/Assets.h"

// Reloads the listed fonts for the interface language (preference "LocalLanguage") when it is set
// up: a font whose name contains "meishuzi" from "meishuzi-<code>", every other from "ttf-<code>".
class FontHelper : public plat::Component {
 public:
  std::vector<std::shared_ptr<plat::ui::Font>> fonts;
  void SetUp() override;
  // The reload itself (also after a language change).
  void ReloadFonts();
};
