#pragma once
// The style table of the floating combat texts and the hook that turns a unit's event into one
// text. FightHUDInfo (a scene singleton on "FightHUDInfo") keeps one record per camp and text kind
// from the table "hudInfo", and NimblyShowText (the target of GlobalDelegate::showFightHUDText)
// filters the event, picks the camp's record and queues the text on the unit's emitter.
//
// The value array of one battle text, each element boxed in exactly this type:
//   [0] FightHUDInfoType  [1] FlyType  [2] bool zoom flag  [3] Effect  [4] int32 value
//   [5] [6] [7] bottom, top and shadow colours (plat::ui::BoxedColor)
//   [8] Soldier::CampType  [9] bool fromLeftToRight
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "battle/FightHUDInfoType.h"
#include "battle/LevelBehaviour.h"
#include "core/Singleton.h"
#include "platform/engine/Math.h"
#include "platform/engine/Value.h"

class Soldier;

enum class FightHUDTrackType : int32_t { Up = 0, Parabola = 1 };
enum class FlyType : int32_t { flyUp = 0, flyDownLeft = 1, flyDownRight = 2 };
// The label effect style a row names (carried, not used by the battle item).
enum class Effect : int32_t { None = 0, Outline = 1, Shadow = 2 };

// The table "hudInfo": one row per camp and text kind.
struct NimblyHudInfoTbl {
  static constexpr const char* tblName = "hudInfo";
  static constexpr const char* id = "id";
  static constexpr const char* campType = "campType";
  static constexpr const char* InfoType = "InfoType";
  static constexpr const char* trackType = "trackType";
  static constexpr const char* textTemp = "textTemp";
  static constexpr const char* zoomEffect = "zoomEffect";
  static constexpr const char* fontName = "fontName";
  static constexpr const char* fontSize = "fontSize";
  static constexpr const char* effect = "effect";
};

class FightHUDInfo : public SingletonBehaviour<FightHUDInfo> {
 public:
  static constexpr int32_t kValueCount = 10;

  struct NimblyInfoRec {
    FightHUDInfoType type = FightHUDInfoType::Miss;
    FightHUDTrackType track = FightHUDTrackType::Up;
    std::string textTemp;
    bool zoomEffect = false;
    std::string fontName;
    int32_t fontSize = 0;
    Effect effect = Effect::None;
    plat::Color bottomColor = plat::Color::White();
    plat::Color topColor = plat::Color::White();
    plat::Color shadowColor = plat::Color::White();

    // "type {0}\ntrack {1}\n..." over the nine fields, for logs.
    std::string ToString() const;
  };

  std::vector<NimblyInfoRec> redInfo;
  std::vector<NimblyInfoRec> blackInfo;
  std::map<FightHUDInfoType, size_t> redIndex;
  std::map<FightHUDInfoType, size_t> blackIndex;

  // Loads the table once (start-up calls it once; a second call reads it again).
  void NimblyInitHudInfo();
  // The hook target: filters, styles and queues one text over the unit.
  void NimblyShowText(Soldier* target, bool fromLeftToRight, FightHUDInfoType type, int32_t val);

  // Whether a text of that kind shows over a target: every text over a boss or in the skill show
  // mode; otherwise never a buff text, and the others only while the graphics switch is on.
  static bool NimblyShows(bool isBoss, LevelBehaviour::Mode mode, bool hudTextOn, FightHUDInfoType type);
  // The record of a camp and kind; null when the table has none.
  const NimblyInfoRec* Find(int32_t camp, FightHUDInfoType type) const;

  // Registers the HUD's component classes by name (start-up and the tests).
  static void RegisterComponents();

 protected:
  void SetUp() override { TakeInstanceIfAbsent(); }
};
