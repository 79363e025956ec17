#pragma once
// The yin-yang growth's kinds: the growth items (NimblyBaGuaItem::type), the potion kinds
// (NimblyBaGuaYaoShui::type) and the outcomes of a level-up (NimblyBaGuaLevelUpResp::status).
#include <cstdint>

enum class NimblyBaGuaHexagramType : int32_t {
  Qian = 0,
  Dui = 1,
  Li = 2,
  Zhen = 3,
  Kun = 4,
  Gen = 5,
  Kan = 6,
  Xun = 7,
  YinYang = 8,  // the yin-yang, after the eight trigrams
};

enum class NimblyBaGuaYaoShuiType : int32_t {
  BaGua = 0,  // for the eight trigrams
  YinYang = 1,  // for the yin-yang
};

enum class NimblyBaGuaLevelupStatus : int32_t {
  AddExp = 0,  // experience added, no level gained
  Levelup = 1,  // a level gained
  MaxLevel = 2,
  YinYangLevel = 3,  // a trigram may not pass the yin-yang's level plus the allowed lead
  NoYaoShui = 4,  // no potion
  NoYaoShuiToLevelUp = 6,
};
