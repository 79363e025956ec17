/*
 * Answers display questions about a drop, such as its title, colour, icon and description, from
 * its name alone. Parse turns the name's prefix into a kind and keeps the remainder; most of the
 * public methods then switch on that kind to choose a table, a column and a key. The key is the
 * delicate part: some kinds look up the remainder and others the full name, and one kind can
 * differ between methods. No state is kept, and a missing text cell reads as empty.
 */
#include "ui/NimblyDropHelper.h"

#include <climits>
#include <string_view>

#include "core/Format.h"
#include "ui/detail/OverlayWidgets.h"
#include "resources/ResTableFullNameWrapper.h"

namespace {

using W = ResTableFullNameWrapper;

// None stands only for an empty name, while Item is the catch-all for a name with no known prefix.
// Adding a kind means extending the prefix list and the switches below.
enum class Kind { None, Soul, Jiangling, Prison, Actor, Xiaobing, Suipian, Skill, Horse, Chip, Book, Gift, Fabao, Item };

// For Item the rest is the whole name, since nothing was cut off.
struct Parsed {
  Kind kind = Kind::None;
  std::string rest;   // the name without its prefix
};

// "soul_abc" gives Soul with "abc", and "def_obj_x" gives Actor with "x". A bare "soul_" still
// counts as Soul, with an empty rest that is then used as the key.
Parsed Parse(const std::string& name) {
  if (name.empty()) return {};
  struct Prefix {
    std::string_view text;
    Kind kind;
  };
  static constexpr Prefix kPrefixes[] = {
      {"soul_", Kind::Soul},      {"jiangling_", Kind::Jiangling}, {"prison_", Kind::Prison}, {"wujiang_", Kind::Actor},
      {"def_obj_", Kind::Actor},  {"xiaobing_", Kind::Xiaobing},   {"suipian_", Kind::Suipian}, {"skill_", Kind::Skill},
      {"horse_", Kind::Horse},    {"chip_", Kind::Chip},           {"book_", Kind::Book},       {"gift_", Kind::Gift},
      {"fabao_", Kind::Fabao},
  };
  // The first match wins, but no prefix here begins another, so the order of the list does not
  // matter. A new prefix that begins an existing one would have to stand after it.
  for (const Prefix& p : kPrefixes)
    if (name.starts_with(p.text)) return {p.kind, name.substr(p.text.size())};
  return {Kind::Item, name};
}

// A missing cell and an empty one look the same to the callers.
std::string Text(std::string_view table, const std::string& key, std::string_view column) {
  return W::GetItem(table, key, column).value_or(std::string());
}
// Adds no default of its own: whatever the wrapper gives for a missing cell reaches the caller.
int32_t Int(std::string_view table, const std::string& key, std::string_view column) {
  return W::GetIntItem(table, key, column);
}
std::string L(const std::string& key) { return overlay_detail::Localised(key); }

// The skill book's title: the skill's title, then the localised break-level text, then "[-]".
std::string SkillTitle(const std::string& name) {
  // Two lookups in a chain: the book's row names the skill, and the skill's own row holds the
  // title.
  const std::string skill = Text("skill_mat", name, "skillName");
  // Read as text because it becomes part of a localisation key: level 3 asks for "jinengshu3".
  const std::string level = Text("skill_mat", name, "breakLevel");
  return StringFormatArgs("{0}{1}[-]", Text("skill", skill, "title"), L("jinengshu" + level));
}

}  // namespace

// Soul, Jiangling and Chip borrow the title of the actor or horse they belong to and add a
// localised suffix; Prison shows the actor's title bare.
std::string NimblyDropHelper::NimblyDropTitle(const std::string& n) {
  const Parsed p = Parse(n);
  switch (p.kind) {
    case Kind::None: return {};
    case Kind::Soul: return Text("actor", p.rest, "title") + L("jianghun_name");
    case Kind::Jiangling: return Text("actor", p.rest, "title") + L("Jiangling");
    case Kind::Prison: return Text("actor", p.rest, "title");
    case Kind::Actor:
    case Kind::Xiaobing: return Text("actor", n, "title");
    case Kind::Suipian: return Text("item", p.rest, "name");
    case Kind::Skill: return SkillTitle(n);
    case Kind::Horse: return Text("horse", n, "horseChName");
    case Kind::Chip: return Text("horse", p.rest, "horseChName") + L("horsesoul");
    case Kind::Book: return Text("booktech", p.rest, "techname");
    case Kind::Gift: return Text("giftItem", n, "name");
    case Kind::Fabao: return Text("magicWeaponTable", n, "weaponChName");
    case Kind::Item: return Text("item", n, "name");
  }
  // Each kind returns inside the switch, so this line serves only a value outside the enum.
  return {};
}

// The column changes with the table, for instance "initialstar" for souls but "qualitycolor" for
// actors, so the numbers come from differently named cells. An empty name gives -1.
int32_t NimblyDropHelper::NimblyDropColor(const std::string& n) {
  const Parsed p = Parse(n);
  switch (p.kind) {
    case Kind::None: return -1;
    case Kind::Soul:
    case Kind::Jiangling: return Int("actor", p.rest, "initialstar");
    // A fixed value: the actor's row is not consulted.
    case Kind::Prison: return 1;
    case Kind::Actor: return Int("actor", n, "qualitycolor");
    // The colour sits in the "item" table, although this kind's title, atlas and icon come from
    // "actor".
    case Kind::Xiaobing: return Int("item", n, "color");
    case Kind::Suipian: return Int("item", p.rest, "color");
    case Kind::Skill: {
      // One more than the book's break level (a missing level gives one more than the undefined
      // value); the largest level stays as it is instead of overflowing.
      const int32_t level = Int("skill_mat", n, "breakLevel");
      // Level 3 gives 4. The comparison has to come before the addition, since signed overflow is
      // undefined.
      return level == INT32_MAX ? level : level + 1;
    }
    case Kind::Horse: return Int("horse", n, "color");
    case Kind::Chip: return Int("horse", p.rest, "color");
    case Kind::Book: return Int("booktech", p.rest, "frame");
    case Kind::Gift: return Int("giftItem", n, "color");
    case Kind::Fabao: return Int("magicWeaponTable", n, "color");
    case Kind::Item: return Int("item", n, "color");
  }
  return -1;
}

std::string NimblyDropHelper::NimblyDropAtlasName(const std::string& n) {
  const Parsed p = Parse(n);
  switch (p.kind) {
    case Kind::None: return {};
    case Kind::Soul:
    case Kind::Prison: return Text("actor", p.rest, "atlasName");
    case Kind::Actor:
    case Kind::Xiaobing: return Text("actor", n, "atlasName");
    case Kind::Suipian: return Text("item", p.rest, "atlasName");
    case Kind::Horse: return Text("horse", n, "atlasName");
    case Kind::Chip: return Text("horse", p.rest, "atlasName");
    case Kind::Book: return Text("booktech", p.rest, "atlas");
    // These kinds need an "item" row under their full name, even where their title comes from
    // another table: "jiangling_abc" takes its title from actor "abc" but its atlas from item
    // "jiangling_abc".
    case Kind::Jiangling:
    case Kind::Skill:
    case Kind::Gift:
    case Kind::Fabao:
    case Kind::Item: return Text("item", n, "atlasName");
  }
  return {};
}

// Picks the same table and key as NimblyDropAtlasName for each kind, so icon and atlas come from
// one row. Change both together, or a sprite name may be paired with an atlas from another row.
std::string NimblyDropHelper::NimblyDropIconKey(const std::string& n) {
  const Parsed p = Parse(n);
  switch (p.kind) {
    case Kind::None: return {};
    case Kind::Soul:
    case Kind::Prison: return Text("actor", p.rest, "headFullName");
    case Kind::Actor:
    case Kind::Xiaobing: return Text("actor", n, "headFullName");
    case Kind::Suipian: return Text("item", p.rest, "logo");
    case Kind::Horse: return Text("horse", n, "icon");
    case Kind::Chip: return Text("horse", p.rest, "icon");
    case Kind::Book: return Text("booktech", p.rest, "smallicon");
    case Kind::Jiangling:
    case Kind::Skill:
    case Kind::Gift:
    case Kind::Fabao:
    case Kind::Item: return Text("item", n, "logo");
  }
  return {};
}

std::string NimblyDropHelper::NimblyDropDescription(const std::string& n) {
  const Parsed p = Parse(n);
  switch (p.kind) {
    case Kind::None: return {};
    case Kind::Soul:
    case Kind::Prison: return Text("actor", p.rest, "desp");
    // The localised text is itself the format pattern, and the actor's title is its only argument.
    case Kind::Jiangling: return StringFormatArgs(L("conquerUse_Jiangling"), Text("actor", p.rest, "title"));
    case Kind::Actor:
    case Kind::Xiaobing: return Text("actor", n, "desp");
    case Kind::Suipian: return Text("item", p.rest, "desc1");
    case Kind::Skill: return Text("skill_mat", n, "desc");
    case Kind::Horse: return Text("horse", n, "desc1");
    case Kind::Chip: return Text("horse", p.rest, "desc1");
    case Kind::Book: return Text("booktech", p.rest, "desc1");
    case Kind::Gift: {
      std::string d = Text("giftItem", n, "desp");
      const std::string d2 = Text("giftItem", n, "desp2");
      // The line break is added only with a second text, so a gift without one gets no trailing
      // blank line. If only the second is filled, the result starts with the break.
      if (!d2.empty()) d += "\n" + d2;
      return d;
    }
    case Kind::Fabao: return Text("magicWeaponTable", n, "desc");
    case Kind::Item: return Text("item", n, "desc1");
  }
  return {};
}

// Returns a localisation key, not display text, so the caller still has to translate it. Kinds
// without a hint, and an empty name, give an empty string.
std::string NimblyDropHelper::NimblyDropHintKey(const std::string& n) {
  switch (Parse(n).kind) {
    case Kind::Soul: return "jianghun_name";
    case Kind::Suipian: return "suipian_name";
    case Kind::Chip: return "horsesoul";
    default: return {};
  }
}

std::string NimblyDropHelper::NimblyjinengshuIcon(const std::string& skillMatName) {
  if (skillMatName.empty()) return {};
  // Break level 2 gives "ui_com_jinengshu2". A name without a row leaves just the stem
  // "ui_com_jinengshu", so only an empty name yields an empty result.
  return StringFormatArgs("ui_com_jinengshu{0}", Text("skill_mat", skillMatName, "breakLevel"));
}

// The name is used whole as the "actor" key, with no prefix parsing, so a soul's or chip's name
// must not be passed expecting it to be stripped. When awake, the title is set into a localised
// pattern.
std::string NimblyDropHelper::NimblyGetWuJiangName(const std::string& wujiangName, bool isAwake) {
  const std::string title = Text("actor", wujiangName, "title");
  return isAwake ? StringFormatArgs(L("breakcolorAwake_0"), title) : title;
}
