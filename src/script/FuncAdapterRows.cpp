// The UI services of FuncAdapter that forward to a window-framework service or a service slot, and
// the operations with their own steps (wise-skill icons, formation heads, the campaign battle
// start, the currency bar, scene assets, the legion shortcut, class look-up, spin component, the
// detail click of a list of generals).
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/SysDelegate.h"
#include "core/UIDelegate.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/lua/ClassBinder.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Sprite.h"
#include "records/Campaign.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "resources/NameMapHelper.h"
#include "resources/NimblyAssetHelper.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableContainer.h"
#include "resources/ResTableFullNameWrapper.h"
#include "script/FuncAdapter.h"
#include "script/HttpAdapter.h"
#include "script/LuaHelper.h"
#include "script/ScriptServices.h"
#include "ui/NimblyAlertView.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyListBase.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyRuleView.h"
#include "ui/NimblyShadow.h"
#include "ui/NimblySpinWithMouse.h"
#include "ui/NimblyStarHelper.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/UIController.h"
#include "ui/UIManager.h"

namespace Client::Library {

using plat::lua::Callable;
using Action = Callable<void()>;
using ObjectAction = Callable<void(plat::SceneObject*)>;
using WuJiangCheckList = NimblyCheckedListBase<std::shared_ptr<WuJiangBase>>;

namespace {

// Turns a missing service into a script error and a present one into a reference, so the rows
// below can call straight through the result. The text is built from what: Need(..., "float view")
// without a float view throws "no float view". The test is made when an operation runs, not when
// it is registered.
template <class T>
T& Need(T* service, const char* what) {
  if (!service) throw ScriptError(std::string("no ") + what);
  return *service;
}

// A script callback as a native action; a nil one does nothing.
std::function<void()> Native(const char* member, Action f) {
  // An empty std::function and not a lambda that does nothing, so that a receiver can test whether
  // a callback was given; BattleLoadingResetShow does so.
  if (f.IsNil()) return nullptr;
  // The callable is captured by value because the callback can run after the binding call has
  // returned. member is captured as a bare pointer, so it has to outlive the callback; the callers
  // here pass string literals. The result of the call goes to LogCallbackError together with that
  // name, which ties a script failure to the operation that took the callback.
  return [member, f] { HttpAdapter::LogCallbackError(member, f()); };
}
// The same wrapping for callbacks that receive a scene object, with the same empty result for nil.
std::function<void(plat::SceneObject*)> NativeWith(const char* member, ObjectAction f) {
  if (f.IsNil()) return nullptr;
  return [member, f](plat::SceneObject* o) { HttpAdapter::LogCallbackError(member, f(o)); };
}

UIController& Windows() { return Need(UIController::instance(), "window stack"); }
// Gives null when there is no window stack or no current window, where Windows() throws.
// Operations that can go on without a window use this one.
plat::SceneObject* CurrentWindowObject() {
  UIController* ui = UIController::instance();
  UIManager* current = ui ? ui->uiManager.get() : nullptr;
  return current ? current->sceneObject() : nullptr;
}

// Walks the whole subtree depth first, the object itself before its children. go must not be null;
// the SetLayer row tests the root before it calls this.
void SetLayerAll(plat::SceneObject* go, int layer) {
  go->SetLayer(layer);
  for (plat::SceneObject* c : go->children()) SetLayerAll(c, layer);
}

// A script vector {x, y, z}; missing components are 0.
plat::Vec3 Vec3Of(const std::vector<double>& v) {
  // Reads past the end give 0, so {1, 2} becomes (1, 2, 0) and an empty list the zero vector; a
  // fourth component is ignored.
  auto at = [&](size_t i) { return i < v.size() ? static_cast<float>(v[i]) : 0.0f; };
  return plat::Vec3(at(0), at(1), at(2));
}

// A null item, a missing child and a child without a Sprite component all come back as null, so
// the caller gets one result to test.
plat::ui::Sprite* SpriteOf(plat::SceneObject* item, const char* child) {
  plat::SceneObject* o = item ? item->Find(child) : nullptr;
  return o ? o->GetComponent<plat::ui::Sprite>() : nullptr;
}

// The wise-skill icons of a row of item objects: items from the last down to position n (the
// number of ids) are hidden; with ids, the cached (or fetched) wise-skill states give the frames.
void BindWiseSkillItems(std::vector<plat::SceneObject*> items, std::vector<std::string> ids,
                        std::vector<double> tipsOffset) {
  const size_t n = ids.size();
  // The test compares before it decrements, which keeps the unsigned index from wrapping below
  // zero. With 5 items and 2 ids, i is 4, 3 and 2 inside the loop, and the comparison 2 > 2 ends
  // it. With more ids than items nothing is hidden.
  for (size_t i = items.size(); i-- > n;)
    if (items[i]) items[i]->SetActive(false);
  // Placed after the hiding, so an empty id list still clears the row but asks for no skill
  // states.
  if (n == 0) return;
  NimblyHttpWrapper* w = NimblyHttpWrapper::instance();
  if (!w) return;
  // An empty offset list counts as zero as well: {} and {0, 0, 0} both leave zero true and attach
  // no tips, while {0, 10, 0} turns them on.
  bool zero = true;
  for (double v : tipsOffset) zero = zero && v == 0;
  // The skill states may have to be fetched, and items can be destroyed before the answer comes.
  // The callback therefore holds live references and skips those that give null. Null entries are
  // kept in the list so that position i still belongs to ids[i].
  std::vector<plat::LiveRef<plat::SceneObject>> refs;
  for (plat::SceneObject* o : items) refs.emplace_back(o);
  w->NimblyCheckWiseSkillResp([refs = std::move(refs), ids = std::move(ids), tipsOffset = std::move(tipsOffset),
                               zero](std::shared_ptr<NimblyInitWiseSkillResp> resp) {
    // Both bounds are needed, because the two lists come from the script and may differ in length;
    // ids beyond the last item are left unshown.
    for (size_t i = 0; i < ids.size() && i < refs.size(); ++i) {
      plat::SceneObject* item = refs[i].get();
      if (!item) continue;
      // Items within the id count become visible here, when the answer arrives; before that they
      // keep the state they had.
      item->SetActive(true);
      plat::ui::Sprite* icon = SpriteOf(item, "Sprite_icon");
      // The object is kept apart from its sprite because the press handler is attached to the
      // object, which may exist without a Sprite component.
      plat::SceneObject* frameObj = item->Find("Sprite_frame");
      plat::ui::Sprite* frame = frameObj ? frameObj->GetComponent<plat::ui::Sprite>() : nullptr;
      if (!zero) {
        // Needs both the service slot and a frame object; if one is missing, the item gets its
        // icon but no tips on press.
        if (const auto& press = ScriptServices::Get().wiseSkillPress; press && frameObj) press(frameObj, ids[i], tipsOffset);
      } else {
        plat::EngineLog::Info("tipsOffset is zero,do not show tips!");
      }
      NimblyAtlasHelper::NimblyBindWiseSkillIconSprite(ids[i], icon, false);
      // Comes after the icon is bound, so an answer without data still shows the icon and leaves
      // out the frame alone.
      if (!resp || !frame) continue;
      for (const auto& state : resp->wiseSkillDatas) {
        // The first state with this skill id decides the frame. If none matches, the frame sprite
        // keeps what it showed before.
        if (state && state->skillId == ids[i]) {
          NimblyStarHelper::NimblyBindWiseSkillFrame(frame, state->advanceLevel, false);
          break;
        }
      }
    }
  });
}

// The formation's heads: a bound cell per cached general at its position, an empty cell elsewhere.
void SetHeroShow(const std::vector<plat::SceneObject*>& heads, const std::shared_ptr<NimblyFormation>& formation) {
  NimblyHttpWrapper* w = NimblyHttpWrapper::instance();
  const auto& bind = ScriptServices::Get().bindHeadCell;
  for (size_t i = 0; i < heads.size(); ++i) {
    // Made anew for each head, so a position without a general passes the default cell and shows
    // nothing carried over from the head before it.
    ScriptServices::HeadCell cell;
    std::shared_ptr<WuJiangBase> g;
    // The index is tested before the name is read, since there may be more heads than formation
    // places. With 5 heads and the places "a", "", "c", heads 0 and 2 are looked up in the cache,
    // and heads 1, 3 and 4 get an empty cell. Without a formation or a session holder the whole
    // row is empty.
    if (formation && i < formation->wuJiangs.size() && !formation->wuJiangs[i].empty() && w)
      g = w->NimblyGetWuJiang(formation->wuJiangs[i]);
    if (g) {
      cell.name = g->name;
      cell.star = g->star;
      cell.level = g->level;
      cell.breakLevel = g->breakLevel;
      cell.isAwake = g->isAwake;
    }
    // A null head is skipped but still uses up its position, so the heads after it keep their
    // generals.
    if (bind && heads[i]) bind(heads[i], cell);
  }
}

// The campaign battle start from a script window: the power check, the item-use report, then the
// battle loading screen and, from a window that still exists, its return and the start event.
void PveRequestBegin(plat::SceneObject* uiObj, std::shared_ptr<NimblyXiaoGuan> xiaoguanData,
                     std::shared_ptr<NimblyFormation> formation) {
  // The records are tested before any step with an effect, so a nil argument reaches the script as
  // an error and no loading screen is shown.
  if (!xiaoguanData) throw ScriptError("nil where a stage is expected");
  if (!formation) throw ScriptError("nil where a formation is expected");
  NimblyTopWindowContent& bar = Need(NimblyTopWindowContent::instance(), "currency bar");
  // A refused power check ends the start here without a script error, so the script cannot tell it
  // from a start that went on.
  if (!bar.CheckPower(xiaoguanData->power)) return;
  // The item-use report of the host bridge carries nothing further on this platform.
  plat::LiveRef<plat::SceneObject> sender(uiObj);
  // This may run after the loading screen has come up, so it holds the window by live reference
  // and shares ownership of the formation. The window is looked up again inside, because it may
  // have been closed in the meantime.
  auto onShown = [sender, formation] {
    plat::SceneObject* obj = sender.get();
    UIManager* window = obj ? obj->GetComponent<UIManager>() : nullptr;
    if (!window) {
      // Without a window there is no return and no start event to follow, so the loading screen
      // shown for this start has to be taken down here.
      if (const auto& hide = ScriptServices::Get().battleLoadingHide) hide();
      return;
    }
    // The start event is sent from the callback of the return, so the window's return comes before
    // the battle start is announced. The formation is read at that moment, and changes made to the
    // shared record until then are included.
    window->NimblyReturnBack(obj, [formation] {
      plat::ValueArray names;
      for (const auto& n : formation->wuJiangs) names.emplace_back(n);
      plat::ValueArray skills;
      for (const auto& s : formation->wiseSkillIds) skills.emplace_back(s);
      // The event carries two lists in a fixed order, general names and then wise-skill ids:
      // generals "a" and "b" with skill "s" give [["a", "b"], ["s"]]. Listeners tell the lists
      // apart by position, so the outer array holds both even when one is empty.
      if (auto* bus = MsgCenter::instance())
        bus->Broadcast(MsgDef::Notify_StartFightClick,
                       plat::Value(plat::ValueArray{plat::Value(std::move(names)), plat::Value(std::move(skills))}));
    });
  };
  if (const auto& show = ScriptServices::Get().battleLoadingResetShow) {
    show(onShown);
  } else {
    // With no loading screen installed the start goes on at once and is not dropped.
    onShown();
  }
}

// Back from the current window; on the main window then, its legion button.
void ChangeToLegionWin() {
  // Throws when there is no window stack, so the lookup below can come back null solely because no
  // window is current.
  UIController& ui = Windows();
  plat::SceneObject* from = CurrentWindowObject();
  // The callback fetches the controller and its current window again, since the window found
  // before the return is no longer the one to act on afterwards.
  ui.ReturnBack(from, [] {
    UIController* c = UIController::instance();
    UIManager* now = c ? c->uiManager.get() : nullptr;
    // The return may lead to some window other than the main one; the click is then left out,
    // because the button name passed below is meant for the main window.
    if (!now || now->sceneObject()->name() != "ui_win_main") return;
    now->OnClick(now->sceneObject(), "OnLegionNimblyClick");
  });
}

void ShowTopWindow(bool before3D) {
  // An unset slot counts as having no top window, and nothing is shown.
  if (!SysDelegate::hasTopWindow || !SysDelegate::hasTopWindow()) return;
  plat::SceneObject* current = CurrentWindowObject();
  // The depth falls back to 0 without a calculator. The current window handed to it may be null,
  // as CurrentWindowObject does not throw.
  int32_t depth = UIDelegate::CalcDepthOffset ? UIDelegate::CalcDepthOffset(current) : 0;
  if (SysDelegate::ShowTopWindowContent) SysDelegate::ShowTopWindowContent(before3D, depth);
}

}  // namespace

// Adds the rows to a binder that the caller has opened. The lambdas look up their services when a
// script calls them, so no service has to exist yet at registration. ShowReceivedItemView and
// ShowStar are each registered twice with different parameter lists, so a change to one signature
// must keep it distinct from its twin.
void RegisterFuncAdapterRows(plat::lua::ClassBinder<FuncAdapter>& b) {
  using plat::SceneObject;
  using plat::ui::Sprite;
  // ---- overlays ----
  b.Function("FloatViewShow", [](std::string hint) { Need(NimblyFloatView::instance(), "float view").NimblyShow(hint, 2, 0.5f); })
      .Function("ShowWarning",
                [](std::string title, std::string content, std::string suretitle, Action onSure, bool is3DFX) {
                  Need(NimblyAlertView::instance(), "alert view")
                      .NimblyShowWarning(title, content, suretitle, Native("ShowWarning", onSure), is3DFX);
                })
      .Function("ShowAlertView", [](std::string title, std::string content, std::string canceltitle, Action onCancel,
                                    std::string suretitle, Action onSure, bool is3DFX) {
        // Both callbacks are wrapped under the same name, so a logged failure does not tell
        // whether the cancel or the confirm action raised it.
        Need(NimblyAlertView::instance(), "alert view")
            .NimblyShowAlertView(title, content, canceltitle, Native("ShowAlertView", onCancel), suretitle,
                                 Native("ShowAlertView", onSure), is3DFX, false, false, nullptr);
      })
      .Function("ShowBuyCountAlertView",
                [](std::string title, std::string content, int32_t cost, std::string canceltitle, Action onCancel,
                   std::string suretitle, Action onSure, bool is3DFX, std::string iconSpriteName,
                   std::string atlasName) {
                  Need(NimblyAlertView::instance(), "alert view")
                      .NimblyShowBuyCountAlertView(title, content, cost, canceltitle,
                                                   Native("ShowBuyCountAlertView", onCancel), suretitle,
                                                   Native("ShowBuyCountAlertView", onSure), is3DFX, iconSpriteName,
                                                   atlasName);
                })
      .Function("BindBackgroundClickAction", [](ObjectAction func) {
        // A nil func arrives as an empty function and not as a wrapper around nil.
        Need(NimblyShadow::instance(), "dimming background")
            .BindBackgroundClickAction(NativeWith("BindBackgroundClickAction", func));
      })
      .Function("UpdateValueWithOutOther",
                [] { Need(NimblyTopWindowContent::instance(), "currency bar").UpdateValueWithOutOther(); })
      .Function("HideTopWindow", [] {
        // A missing window stack is an error, but a stack without a current window is accepted and
        // leaves nothing changed. The row sets a flag on the window and hides nothing itself.
        UIManager* current = Windows().uiManager.get();
        if (current) current->hideTopWindow = true;
      })
      .Function("ShowTopWindow", [](bool before3D) { ShowTopWindow(before3D); })
      .Function("ShowRuleView", [](SceneObject* gameObject, SceneObject* ruleObj, int32_t type, ObjectAction onFinished) {
        NimblyRuleView::ShowRuleView(gameObject, ruleObj, type, NativeWith("ShowRuleView", onFinished));
      })
      .Function("ShowReceivedItemView",
                [](SceneObject* parent, SceneObject* viewObj, std::vector<std::shared_ptr<NimblyRewardItem>> items,
                   std::vector<std::string> names, ObjectAction onFinished, Action onClose, bool isPause) {
                  // This form ends in the close action and then isPause, while its twin below
                  // takes isPause and then otherShow. The order of the last two arguments is what
                  // separates the two forms.
                  NimblyReceivedItemView::ShowReceivedItemView(parent, viewObj, items, names,
                                                               NativeWith("ShowReceivedItemView", onFinished),
                                                               Native("ShowReceivedItemView", onClose), isPause);
                })
      .Function("ShowReceivedItemView",
                [](SceneObject* parent, SceneObject* viewObj, std::vector<std::shared_ptr<NimblyRewardItem>> items,
                   std::vector<std::string> names, ObjectAction onFinished, bool isPause, Action otherShow) {
                  NimblyReceivedItemView::ShowReceivedItemView(parent, viewObj, items, names,
                                                               NativeWith("ShowReceivedItemView", onFinished), isPause,
                                                               Native("ShowReceivedItemView", otherShow));
                })
      .Function("ShowRecivedItemViewAndSetBtnEvent",
                [](SceneObject* parent, SceneObject* viewObj, std::vector<std::shared_ptr<NimblyRewardItem>> items,
                   std::vector<std::string> names, ObjectAction onFinished, Action onClose, Action onStore,
                   bool isPause) {
                  NimblyReceivedItemView::ShowRecivedItemViewAndSetBtnEvent(
                      parent, viewObj, items, names, NativeWith("ShowRecivedItemViewAndSetBtnEvent", onFinished),
                      Native("ShowRecivedItemViewAndSetBtnEvent", onClose),
                      Native("ShowRecivedItemViewAndSetBtnEvent", onStore), isPause);
                });
  // ---- buttons, sprites, stars and drops ----
  b.Function("SetButtonEnabledOrange", [](SceneObject* button, bool enable, bool forceEnabled) {
     // This row and the button and sprite rows after it make no null test of their own: a nil
     // button or sprite is passed to the helper as it is.
     NimblyButtonHelper::NimblySetButtonEnabledOrange(button, enable, forceEnabled);
   })
      .Function("SetButtonEnabled", [](SceneObject* button, bool enable, std::string enableSprite,
                                       std::string disableSprite, bool forceEnabled) {
        NimblyButtonHelper::NimblySetButtonEnabled(button, enable, enableSprite, disableSprite, forceEnabled);
      })
      .Function("SetArtButtonEnabled", [](SceneObject* button, bool enable, std::string enableSprite,
                                          std::string disableSprite, bool forceEnabled) {
        NimblyButtonHelper::NimblySetArtButtonEnabled(button, enable, enableSprite, disableSprite, forceEnabled);
      })
      .Function("BindDropSprite", [](Sprite* sprite, std::string itemName, bool normalSize) {
        NimblyAtlasHelper::NimblyBindDropSprite(sprite, itemName, normalSize);
      })
      .Function("BindEquipSprite", [](Sprite* sprite, std::string itemName, bool normalSize) {
        NimblyAtlasHelper::NimblyBindEquipSprite(sprite, itemName, normalSize);
      })
      .Function("BindLiezhuanSprite", [](Sprite* sprite, std::string itemName, bool normalSize) {
        NimblyAtlasHelper::NimblyBindLiezhuanSprite(sprite, itemName, normalSize);
      })
      .Function("BindSkillSprite", [](Sprite* sprite, std::string itemName, bool normalSize) {
        NimblyAtlasHelper::NimblyBindSkillSprite(sprite, itemName, normalSize);
      })
      .Function("BindWiseSkillTypeSprite", [](std::string skillId, Sprite* sprite, bool normalSize) {
        // The skill id comes before the sprite in this row and the next, the reverse of the other
        // sprite rows; scripts depend on that order.
        NimblyAtlasHelper::NimblyBindWiseSkillTypeSprite(skillId, sprite, normalSize);
      })
      .Function("BindWiseSkillIconSprite", [](std::string skillId, Sprite* sprite, bool normalSize) {
        NimblyAtlasHelper::NimblyBindWiseSkillIconSprite(skillId, sprite, normalSize);
      })
      .Function("BindSprite", [](Sprite* sprite, std::string atlasName, std::string spriteName, bool normalSize) {
        NimblyAtlasHelper::NimblyBindSprite(sprite, atlasName, spriteName, normalSize);
      })
      .Function("BindBindItemFrame", [](Sprite* sprite, int32_t num, bool normalSize) {
        NimblyStarHelper::NimblyBindItemFrame(sprite, num, normalSize);
      })
      .Function("BindHeadFrame", [](Sprite* sprite, int32_t breakLevel, bool normalSize) {
        NimblyStarHelper::NimblyBindHeadFrame(sprite, breakLevel, normalSize);
      })
      .Function("ShowStar",
                [](SceneObject* parent, int32_t count, int32_t depth, std::vector<double> pos, std::vector<double> delta,
                   int32_t size, bool center, bool smallstar) {
                  // Positions and steps come as plain number lists, so a delta of {30} becomes
                  // (30, 0, 0).
                  NimblyStarHelper::NimblyShowStar(parent, count, depth, Vec3Of(pos), Vec3Of(delta), size, center,
                                                   smallstar);
                })
      .Function("ShowStar",
                [](SceneObject* parent, SceneObject* starTemplate, int32_t count, int32_t depth, std::vector<double> pos,
                   std::vector<double> delta, int32_t size, bool center) {
                  NimblyStarHelper::NimblyShowStar(parent, starTemplate, count, depth, Vec3Of(pos), Vec3Of(delta), size,
                                                   center);
                })
      .Function("ClearStar", [](SceneObject* parent) { NimblyStarHelper::NimblyClearStar(parent); })
      .Function("DropColor", [](std::string name) { return NimblyDropHelper::NimblyDropColor(name); })
      .Function("DropTitle", [](std::string dropName) { return NimblyDropHelper::NimblyDropTitle(dropName); })
      // The stage's title in "pve_xiaoguan"; nil without a row.
      .Function("GetGuanItemName", [](int32_t daguanID, int32_t xiaoguanID) {
        // The two ids are joined into one row key by NimblyPVEHelper, so the title lookup depends
        // on the key form used there.
        return ResTableFullNameWrapper::GetItem(ResTableContainer::pveXiaoguan,
                                                NimblyPVEHelper::GetXiaoGuanKey(daguanID, xiaoguanID), "title");
      })
      .Function("InitShowDrops", [](SceneObject* gameObject, std::vector<std::string> items) {
        if (const auto& show = ScriptServices::Get().showDrops) show(gameObject, items);
      })
      .Function("SetLayer", [](SceneObject* go, int32_t layer) {
        // Guards the root, because SetLayerAll dereferences it without a test.
        if (go) SetLayerAll(go, layer);
      })
      .Function("BindWiseSkillItemsSprite",
                [](std::optional<std::vector<SceneObject*>> items, std::optional<std::vector<std::string>> ids,
                   std::optional<std::vector<double>> tipsOffset) {
                  // Nil arguments become empty lists, which gives them a meaning further on: nil
                  // ids hide the whole row of items, and a nil offset counts as zero and attaches
                  // no tips.
                  BindWiseSkillItems(items ? std::move(*items) : std::vector<SceneObject*>{},
                                     ids ? std::move(*ids) : std::vector<std::string>{},
                                     tipsOffset ? std::move(*tipsOffset) : std::vector<double>{});
                })
      .Function("SetHeroShow", [](std::vector<SceneObject*> wuJiangs, std::shared_ptr<NimblyFormation> formation) {
        SetHeroShow(wuJiangs, formation);
      })
      // The drag-to-spin component and, when asked, a capsule to take the drags.
      .Function("AddCompomentOfSpinWithMouse",
                [](SceneObject* obj, bool needBoxCollider, std::optional<std::vector<double>> center, double hight,
                   double radius) {
                  // A nil object is ignored here and raises no error, unlike a missing service.
                  if (!obj) return;
                  obj->AddComponent<NimblySpinWithMouse>();
                  // The flag speaks of a box, but the collider added below is a capsule. Without
                  // it the object gets the spin component and whatever collider it already has.
                  if (!needBoxCollider) return;
                  auto* capsule = obj->AddComponent<plat::CapsuleCollider>();
                  capsule->height = static_cast<float>(hight);
                  capsule->radius = static_cast<float>(radius);
                  // A nil center puts the capsule at the local origin, as an empty list gives (0,
                  // 0, 0).
                  capsule->center = Vec3Of(center ? *center : std::vector<double>{});
                })
      // A click on a general's row of the list calls the action with that general; a nil action
      // unbinds it.
      .Function("BindWuJiangClick",
                [](WuJiangCheckList* checkList, Callable<void(std::shared_ptr<WuJiangBase>)> detaiAction) {
                  if (!checkList) return;
                  // Nil has to be handled before the wrapping: a lambda around a nil action would
                  // be a non-empty handler, and the list could not see that nothing is bound.
                  if (detaiAction.IsNil()) {
                    checkList->NimblyonDetailClick = nullptr;
                    return;
                  }
                  // Wrapped by hand because the action takes a general, which Native and
                  // NativeWith do not cover; failures are reported the same way.
                  checkList->NimblyonDetailClick = [detaiAction](const std::shared_ptr<WuJiangBase>& g) {
                    HttpAdapter::LogCallbackError("BindWuJiangClick", detaiAction(g));
                  };
                });
  // ---- battle loading and campaign checks ----
  b.Function("BattleLoadingResetShow",
             [](Action callback) {
               const auto& show = ScriptServices::Get().battleLoadingResetShow;
               auto done = Native("BattleLoadingResetShow", callback);
               // The slot is given a callable even for a nil callback, so it need not test for an
               // empty one. If the slot is unset the callback does not run, whereas
               // PveRequestBegin carries on by itself in that case.
               if (show) show(done ? done : [] {});
             })
      .Function("BattleLoadingHide",
                [] {
                  if (const auto& hide = ScriptServices::Get().battleLoadingHide) hide();
                })
      .Function("CheckStatusHelper",
                [](std::vector<std::string> wuJiangs) {
                  const auto& check = ScriptServices::Get().checkFormationWuJiang;
                  // Without a checker installed the answer is false, the same as a failed check.
                  return check ? check(wuJiangs) : false;
                })
      .Function("PveRequestBegin", [](SceneObject* uiObj, std::shared_ptr<NimblyXiaoGuan> xiaoguanData,
                                      std::shared_ptr<NimblyFormation> formation) {
        PveRequestBegin(uiObj, std::move(xiaoguanData), std::move(formation));
      });
  // ---- windows ----
  b.Function("ShowWindow",
             [](SceneObject* sender, std::string windowName, bool before3D, Action onFinished,
                std::optional<plat::ValueArray> args) {
               // The optional argument list is passed on as it came, so a window can tell nil from
               // an empty list. The script order of the last arguments differs from the native
               // one, where the list comes before before3D.
               Windows().ShowWindow(sender, windowName, std::move(args), before3D, Native("ShowWindow", onFinished));
             })
      .Function("TransToWindow",
                [](SceneObject* sender, std::string windowName, bool before3D, Action onFinished,
                   std::optional<plat::ValueArray> args) {
                  Windows().TransTo(sender, windowName, std::move(args), before3D, Native("TransToWindow", onFinished));
                })
      .Function("ChangeToBattle",
                [](SceneObject* sender, plat::Value bytes, plat::Value args) {
                  // The window receives its arguments by position, the battle bytes first and the
                  // script's extra value second, even when one of them is null.
                  Windows().TransTo(sender, "ui_win_BattleTemp", plat::ValueArray{std::move(bytes), std::move(args)},
                                    true, nullptr);
                })
      .Function("ChangeToPlayerdetail",
                [](SceneObject* sender, std::shared_ptr<NimblyPlayerBaseInfo> info) {
                  // Tested before the transition, so a nil player is reported to the script and
                  // the current window stays in place.
                  if (!info) throw ScriptError("nil where a player is expected");
                  Windows().TransTo(sender, "ui_win_playerdetail", plat::ValueArray{plat::Value(info)}, true, nullptr);
                })
      .Function("ChangeToLegionWin", [] { ChangeToLegionWin(); })
      // Caches the assets, the scene and its lightmap for the time in a group that is not
      // permanent; onFinished once loaded.
      .Function("LuaCacheAssetsForScene",
                [](std::string groupName, std::vector<std::string> assets, std::string sceneName, int32_t ltime,
                   Action onFinished) {
                  // Has to come before CacheAssets, which takes the list by move. An empty scene
                  // name caches the listed assets alone. ltime is cast without a range test, so
                  // the script must pass a number that LightmapTime defines.
                  if (!sceneName.empty())
                    NimblyAssetHelper::NimblyAddScene(assets, sceneName, static_cast<LightmapTime>(ltime));
                  Need(ObjectCache::instance(), "asset cache")
                      .CacheAssets(false, groupName, nullptr, Native("LuaCacheAssetsForScene", onFinished),
                                   std::move(assets));
                })
      // A type registered with the binding, by its full name after the name map; nil for any
      // other name.
      .Function("GetClassType", [](std::string className) {
        plat::lua::Vm* vm = LuaHelper::Env();
        // Without a script environment there is nothing to search, and the empty handle reads as
        // nil.
        if (!vm) return plat::lua::Handle();
        NameMapHelper* names = NameMapHelper::instance();
        // If the name map is not there the name is looked up as the script wrote it, so unmapped
        // names still resolve.
        return vm->ResolveType(names ? names->loadValue(className) : className);
      });
}

}  // namespace Client::Library
