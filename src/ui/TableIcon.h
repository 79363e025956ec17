#pragma once
// An entry icon drawn from a table row's "atlas" and "icon" cells: with an atlas, the atlas is
// loaded and the sprite gets it and the icon once it arrives; without, the icon is set on the
// sprite's own atlas at once. Either way the sprite is made pixel-perfect and scaled to 0.8.
#include <string>
#include <string_view>

namespace plat::ui {
class Sprite;
}

namespace table_icon {
void Bind(std::string_view table, plat::ui::Sprite* sprite, const std::string& key);
}
