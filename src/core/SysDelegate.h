#pragma once
// The global callback registry: 64 static slots through which low-level parts (the transport,
// the table store, the asset cache, the window base, widget event routing) reach operations of
// higher subsystems (alerts, loading shades, translation, sounds, window changes, web requests,
// host values) without including them. Start-up and the login window fill the slots; every slot
// starts empty, and callers that must tolerate an unfilled slot test it: `if (SysDelegate::x)`.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/DelegateSlot.h"
#include "platform/engine/Object.h"
#include "platform/engine/Value.h"

namespace plat {
class SceneObject;
class ParticleSystem;
}  // namespace plat

// Types of higher subsystems the slots name; only their owners define them.
class UIManager;           // the window base
class AbstractWWWAdapter;  // one HTTP exchange as the transport polls it
struct ResRoot;            // the table file's root record (the table store names it ResTableContainer::ResRoot)

class SysDelegate {
 public:
  using Action = std::function<void()>;

  // Callback types declared by the registry.
  using PlayFxLocal = plat::LiveRef<plat::SceneObject>(
      const std::string& fxFullName, plat::SceneObject* parent,
      std::function<void(plat::SceneObject*, const std::vector<plat::ParticleSystem*>&)> onStart,
      std::function<bool()> userHalt, Action onFinish);
  using ShowAlertView = void(const std::string& title, const std::string& content, const std::string& canceltitle,
                             Action OnCancelClickMethod, const std::string& suretitle, Action OnSureClickMethod,
                             bool is3DFX, bool bBlackDown, bool forced, Action _OnCloseClickMethod);
  using ShowWarning = void(const std::string& title, const std::string& content, const std::string& suretitle,
                           Action OnSureClickMethod, bool is3DFX);
  using ShowBuyCountAlertView = void(const std::string& title, const std::string& content, int32_t cost,
                                     const std::string& canceltitle, Action OnCancelClickMethod,
                                     const std::string& suretitle, Action OnSureClickMethod, bool is3DFX,
                                     const std::string& iconSpriteName, const std::string& atlasName);
  using LoadResRoot = std::shared_ptr<ResRoot>(const std::string& tblName, bool decode);
  // Widget events: the widget's scene object and the event's name.
  using WidgetEvent = void(plat::SceneObject* obj, const std::string& eventName);
  // Request headers in the order they go on the wire (a sorted map would lose that order).
  using HeaderList = std::vector<std::pair<std::string, std::string>>;
  using WWWPost = std::shared_ptr<AbstractWWWAdapter>(const std::string& url, const plat::Bytes& body,
                                                     const HeaderList& headers);
  using WWWGet = std::shared_ptr<AbstractWWWAdapter>(const std::string& url);

  // --- dialogs, sound, effects ---
  static DelegateSlot<void()> hideFloatHint;
  static DelegateSlot<void(const std::string& soundName)> playUISound;
  static DelegateSlot<PlayFxLocal> playLocalFx;
  // --- widget event routing ---
  static DelegateSlot<WidgetEvent> OnHover;
  static DelegateSlot<WidgetEvent> OnLeave;
  static DelegateSlot<WidgetEvent> OnPress;
  static DelegateSlot<WidgetEvent> OnRelease;
  static DelegateSlot<WidgetEvent> OnClick;
  static DelegateSlot<WidgetEvent> OnSubmit;
  static DelegateSlot<WidgetEvent> OnDoubleClick;
  static DelegateSlot<void(plat::SceneObject* obj, const std::string& eventName, bool selected)> OnSelect;
  static DelegateSlot<void(plat::SceneObject* obj, const std::string& eventName, const std::string& input)> OnInput;
  static DelegateSlot<void(plat::SceneObject* obj, const std::string& eventName, int32_t keyCode)> OnKey;
  // --- alerts and loading shades ---
  static DelegateSlot<ShowAlertView> showAlertView;
  static DelegateSlot<void()> showLoading;
  static DelegateSlot<void()> hideLoading;
  static DelegateSlot<void()> hideLoadAll;
  static DelegateSlot<void()> showLoadCollider;
  static DelegateSlot<void()> hideLoadCollider;
  static DelegateSlot<bool()> isLoadShow;
  // --- top bar, battle loading, scenes, shadow ---
  static DelegateSlot<void(bool before3D, int32_t depth)> ShowTopWindowContent;
  static DelegateSlot<void()> HideTopWindow;
  static DelegateSlot<bool()> hasTopWindow;
  static DelegateSlot<void(float progress)> onBattleLoading;
  static DelegateSlot<void()> hideBattleLoading;
  static DelegateSlot<void(bool show)> showMainScene;
  static DelegateSlot<void()> closeBattleCam;
  static DelegateSlot<void(bool before3D, int32_t depth)> showShadow;
  static DelegateSlot<void()> hideShadow;
  static DelegateSlot<ShowWarning> showWarning;
  // --- translation, purchases, window changes ---
  static DelegateSlot<std::string(const std::string& key)> getLocalStr;
  // The text of a localisation key in the current language; the key itself while no
  // translation is wired.
  static std::string Localised(const std::string& key) { return getLocalStr ? getLocalStr(key) : key; }
  static DelegateSlot<ShowBuyCountAlertView> showBuyCountAlertView;
  static DelegateSlot<void()> BindValue;
  static DelegateSlot<bool()> hasNewGuide;
  static DelegateSlot<void(UIManager* window)> changeWindow;
  // --- tables, caches, logout ---
  static DelegateSlot<LoadResRoot> loadResRoot;
  static DelegateSlot<void()> clearAtlas;
  static DelegateSlot<void()> clearStarResource;
  static DelegateSlot<void()> clearStatus;
  static DelegateSlot<void()> clearHudText;
  // --- web requests and the request signature ---
  static DelegateSlot<WWWPost> wwwPost;
  static DelegateSlot<WWWGet> wwwGet;
  static DelegateSlot<void()> ReportInstall;
  static DelegateSlot<std::string()> playerId;
  static DelegateSlot<std::string()> serverDbName;
  static DelegateSlot<std::string(const std::string& session, const std::string& zoneTag, const std::string& key)>
      calcSign;
  // --- device and channel values of the host ---
  static DelegateSlot<std::string()> channel;
  static DelegateSlot<std::string()> subChannel;
  static DelegateSlot<std::string()> platform;
  static DelegateSlot<std::string()> idfa;
  static DelegateSlot<std::string()> androidid;
  static DelegateSlot<std::string()> zoneTag;
  static DelegateSlot<std::string()> googleParam;
  static DelegateSlot<std::string()> imei;
  static DelegateSlot<std::vector<std::string>()> privacy;
  static DelegateSlot<bool()> allowBackUpdate;
  static DelegateSlot<std::string()> udid;
  // --- chat bar, review mode, store, effects, request flag ---
  static DelegateSlot<void(bool before3D, int32_t depth)> ShowChatWindow;
  static DelegateSlot<void()> HideChatWindow;
  static DelegateSlot<bool()> hasChatWindow;
  static DelegateSlot<bool()> showAuditWindow;
  static DelegateSlot<void(const std::string& storeUrl)> DownFromAppStore;
  static DelegateSlot<void()> HideGoToEffect;
  static DelegateSlot<void()> HitHttpTag;

  // Every slot above, in declaration order.
  static DelegateRegistry& Registry();
  // Empties every slot (tests; the registry lives for the whole process otherwise).
  static void Reset() { Registry().ResetAll(); }
};
