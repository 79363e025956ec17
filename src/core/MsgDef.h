/*
 * Supplies the integer keys under which events are broadcast and subscribed to on a bus keyed by
 * int, such as MsgCenter. The bus tells events apart by number alone, so two constants with one
 * value would share a listener list and run each other's callbacks. The numbers say nothing about
 * the payload, so a sender and its listeners must agree on that separately.
 */
#pragma once
// Event identifiers of the event bus. Plain 32-bit numbers; the four groups do not overlap.
// (Window-local identifiers, such as the arena's 28 and the escort's 29, live on their windows.)
#include <cstdint>

// System events.
struct SysMsgDef {
  // System events count up from here to 6. Zero is an ordinary key to the bus, which reserves no
  // number.
  static constexpr int32_t Notify_Base = 0;
  static constexpr int32_t Notify_FontTextureChanged = 1;
  static constexpr int32_t Notify_SessionExpired = 2;
  static constexpr int32_t Notify_Battle_Recyle = 3;
  static constexpr int32_t Notify_ResetStart = 4;
  static constexpr int32_t Notify_ItemDataChanged = 5;
  static constexpr int32_t Notify_SingleDataChanged = 6;
};

// Work events.
struct NimblyWorkMsg {
  // Work events start far above the last game event, 152, which leaves the game group room to
  // grow.
  static constexpr int32_t Notify_Base = 1000;
  static constexpr int32_t Notify_ResetZone = 1001;
  static constexpr int32_t Notify_RestartLegion = 1002;
};

// Game events, 100 to 152 (107, 120, 121, 127 and 128 are not declared).
struct MsgDef {
  // Game events start here, so 7 to 99 stay unused by these structs; the window-local 28 and 29
  // fall in that gap.
  static constexpr int32_t Notify_Base = 100;
  static constexpr int32_t Notify_WuJiangItemClick = 101;
  static constexpr int32_t Notify_WuJiangDetailItemClick = 102;
  static constexpr int32_t Notify_Mail_Row_Click = 103;
  static constexpr int32_t Notify_SkillTypeClick = 104;
  static constexpr int32_t Notify_SkillItemClick = 105;
  static constexpr int32_t Notify_SkillTypeBtnClick = 106;
  // The value jumps from 106 to 108, so a constant's number can't be worked out from its place in
  // the list.
  static constexpr int32_t Notify_EquipTypeClick = 108;
  static constexpr int32_t Notify_EquipItemClick = 109;
  static constexpr int32_t Notify_EquipTypeBtnClick = 110;
  static constexpr int32_t Notify_BattleEnd = 111;
  // Dead, vanish and create are separate keys, so a listener that follows all three must subscribe
  // to each.
  static constexpr int32_t Notify_SoldierDead = 112;
  static constexpr int32_t Notify_SoldierVanish = 113;
  static constexpr int32_t Notify_SoldierCreate = 114;
  static constexpr int32_t Notify_DecreaseBlood = 115;
  static constexpr int32_t Notify_LevelLoaded = 116;
  static constexpr int32_t Notify_PVPEnd = 117;
  static constexpr int32_t Notify_EquipUpgrade = 118;
  static constexpr int32_t Notify_SkillUpgrade = 119;
  static constexpr int32_t Notify_Player_LevelUp = 122;
  static constexpr int32_t Notify_NextWave = 123;
  static constexpr int32_t Notify_Boss = 124;
  static constexpr int32_t Notify_StartFightClick = 125;
  static constexpr int32_t Notify_PrologueEnd = 126;
  static constexpr int32_t Notify_PVEStart = 129;
  static constexpr int32_t Notify_IfCanUseMainSkill = 130;
  static constexpr int32_t Notify_ClickWujiang = 131;
  static constexpr int32_t Notify_SlowTimeBegin = 132;
  static constexpr int32_t Notify_SlowTimeEnd = 133;
  static constexpr int32_t Notify_PlayerInfoChanged = 134;
  static constexpr int32_t Notify_MainSkillSounding = 135;
  static constexpr int32_t Notify_ShowCombo = 136;
  static constexpr int32_t Notify_EndCombo = 137;
  static constexpr int32_t Notify_GradeUp = 138;
  static constexpr int32_t Notify_GradeClear = 139;
  static constexpr int32_t Notify_TeamFirstDead = 140;
  static constexpr int32_t Notify_WiseSkill = 141;
  static constexpr int32_t Notify_PrologueSkillReady = 142;
  static constexpr int32_t Notify_PrologueSkillReleased = 143;
  static constexpr int32_t Notify_ShowCheckUp = 144;
  static constexpr int32_t Notify_UpOver = 145;
  static constexpr int32_t Notify_ShowUnZip = 146;
  static constexpr int32_t Notify_UpTips = 147;
  static constexpr int32_t Notify_ShowDown = 148;
  static constexpr int32_t Notify_HostShowCountdown = 149;
  static constexpr int32_t Notify_CountryWarArmyToken = 150;
  static constexpr int32_t Notify_CountryWarUpdateForSeconds = 151;
  // The highest game number; a further event can take 153 without meeting another group.
  static constexpr int32_t Notify_CountryWarUpdatePersonEvent = 152;
};
