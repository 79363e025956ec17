/*
 * Shared steps for the legion screens: localised messages and dialogs, reads of the player's own
 * record, the way to the gold shop, loading of row assets, and the measuring and cleaning of typed
 * text. The functions keep no state of their own; they look up the global instances at each call
 * and mostly fall back to an empty value or no action when one is absent.
 */
#include "guild/legion/detail/LegionSteps.h"

#include "core/Format.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/SysDelegate.h"
#include "core/Utf16.h"
#include "core/Utf8.h"
#include "platform/io/ZipArchive.h"
#include "login/GenSDKHelper.h"
#include "records/SessionCore.h"
#include "resources/NimblyWordFilter.h"
#include "resources/ObjectCache.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyFloatView.h"
#include "ui/UIController.h"

namespace legion_steps {

std::string OwnPlayerId() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const auto* player = h ? h->NimblyPlayerInfo().get() : nullptr;
  return player ? player->playerId : std::string();
}

std::string L(const std::string& key) { return SysDelegate::Localised(key); }

void Warn(const std::string& key, std::function<void()> onSure) { WarnText(L(key), std::move(onSure)); }

void WarnText(const std::string& text, std::function<void()> onSure) {
  SysDelegate::showWarning(L("tip"), text, L("sure"), std::move(onSure), false);
}

void Float(const std::string& text) {
  if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(text, 2.0f, 0.5f);
}

// The name is escaped before it goes into the message, so markup typed into a name isn't applied
// to the dialog's text.
void Confirm(const std::string& key, const std::string& name, std::function<void()> onSure) {
  SysDelegate::showAlertView(L("tip"), StringFormatArgs(L(key), EscapeMarkup(name)), L("cancel"), nullptr, L("sure"),
                             std::move(onSure), false, false, false, nullptr);
}

void OfferPurchase(const std::string& key, std::function<void()> onSure) {
  SysDelegate::showAlertView(L("BuyTitle"), L(key), L("cancel"), nullptr, L("sure"), std::move(onSure), false, false, false,
                             nullptr);
}

// Has two ways out. When the SDK reports is3rdSubmit, the server and player data go to it and the
// function ends there, even if no player record was found. Otherwise the pay window opens with
// update as its argument.
void BuyGold(const plat::Value& update) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  GenSDKHelper* sdk = GenSDKHelper::instance();
  if (sdk && sdk->is3rdSubmit()) {
    const NimblyPlayerInfo* p = h ? h->NimblyPlayerInfo().get() : nullptr;
    if (p) sdk->submit(h->NimblyserverDbName, h->NimblyserverName, p->playerId, p->nickName, p->Level, p->VipLevel);
    return;
  }
  UIController* c = UIController::instance();
  if (!c) return;
  c->ShowWindowWithOthersHide(c->CurrentWindowObject(), "ui_win_pay", plat::ValueArray{update}, false, nullptr);
}

namespace {
const NimblyPlayerInfo* Own() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h ? h->NimblyPlayerInfo().get() : nullptr;
}
}  // namespace

int32_t OwnGold() { return Own() ? Own()->gold : 0; }
int64_t OwnSilver() { return Own() ? Own()->silver : 0; }

// Copies into the record the wrapper already holds instead of replacing it, so code that keeps a
// pointer to that record sees the new values.
void TakePlayerInfo(const std::shared_ptr<NimblyPlayerInfo>& player) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (player && h && h->NimblyPlayerInfo()) h->NimblyPlayerInfo()->CopyFrom(player);
}

void RestartLegion() {
  if (auto* bus = MsgCenter::instance()) bus->Broadcast(NimblyWorkMsg::Notify_RestartLegion, plat::Value());
}

// Without a cache the callback runs at once, before this function returns, so a caller must have
// its state ready beforehand. The callback must not be empty, since that branch calls it
// unchecked.
void WhenCached(const std::string& group, std::vector<std::string> assets, std::function<void()> then) {
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, group, nullptr, std::move(then), std::move(assets));
  else
    then();
}

// The flags pointer is read only when the assets are ready, so the vector must live as long as
// owner does; that is why owner is checked before the pointer is used. The done callback runs
// first, even if the list or the owner has gone in the meantime.
void FillFlagsWhenCached(const std::string& group, plat::LiveRef<NimblyLegionFlagList> list,
                         std::vector<NimblyLegionFlagPtr>* flags, plat::LiveRef<plat::Component> owner,
                         std::function<void()> done) {
  WhenCached(group, {NimblyLegionFlagList::kRowAsset}, [list, flags, owner, done = std::move(done)] {
    if (done) done();
    NimblyLegionFlagList* l = list.get();
    if (!l || !owner.get()) return;
    l->UpdateList(*flags, 0, false);
    l->Reposition();
  });
}

int32_t DeclarationLength(const std::string& text) { return Utf16Length(text); }

// Sanitizes first, so the word filter works on the text in its cleaned form.
std::string Filtered(const std::string& text) { return NimblyWordFilter::FilterInvalid(Sendable(text)); }

std::string Sendable(const std::string& text) { return plat::SanitizeUtf8(text); }

// Counts 1 for a code point up to 255, 2 for one above that and 4 beyond U+FFFF. "Ab" followed by
// one Chinese character weighs 1 + 1 + 2 = 4, as much as a single emoji.
int32_t NameWeight(std::string_view text) {
  int32_t weight = 0;
  ForEachCodePoint(text, [&](char32_t c) {
    if (c >= 0x10000) weight += 4;  // two surrogates, both above 255
    else weight += c > 255 ? 2 : 1;
  });
  return weight;
}

}  // namespace legion_steps
