/*
 * Draws one row of the drop guide, which tells where an item can be obtained. Binding turns the
 * source's type into a title and a stage line, and its status into one of three looks. It then
 * requests the remaining attempts for the types that have them, and that number may arrive long
 * after the row was drawn. A run counter raised by each bind keeps a late reply from writing into
 * a row that has moved on to another source.
 */
#include "generals/horses/NimblyDropGuideList.h"

#include <climits>
#include <string_view>

#include "core/DataUtils.h"
#include "core/Debuger.h"
#include "core/Format.h"
#include "core/SysDelegate.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Campaign.h"
#include "records/Challenge.h"
#include "records/ChallengeRequests.h"
#include "records/ConquestTavern.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/OnClickWrapper.h"
#include "ui/WidgetSteps.h"

namespace {

namespace T = NimblyDropSourceType;
using widget_steps::SetText;

std::string L(const std::string& key) { return SysDelegate::Localised(key); }

// A missing row or column reads as empty text, so a title built from it keeps its brackets with
// nothing between them.
std::string Cell(std::string_view table, const std::string& key, const char* column) {
  return ResTableFullNameWrapper::GetItem(table, key, column).value_or(std::string());
}

std::string Bracketed(const std::string& text) { return StringFormatArgs("【{0}】", text); }

std::string HengSaoKey(int32_t daguan) { return "hengsao_" + std::to_string(daguan); }

// Statuses 2 to 4 get the coloured look and allow the detail click; 0 and 1 get the grey look with
// the status label, and anything else only a grey title.
bool Reachable(int32_t status) { return status >= 2 && status <= 4; }

// For these types a reachable row leaves the stage line blank; in the grey look for status 0 or 1
// their stage text is still shown.
bool IsShop(int32_t type) { return type == T::JJCExchange || type == T::GCBZExchange || type == T::MeleeExchange; }

void Show(const plat::LiveRef<plat::ui::Label>& l, bool on) {
  if (plat::ui::Label* label = l.get()) label->sceneObject()->SetActive(on);
}

}  // namespace

void NimblydropGuideItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  titleLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  stageLabel = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  statusLabel = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  leaveLabel = plat::ui::At<plat::ui::Label>(o, "labels", 3);
  checkObj = plat::ui::ObjectAt(o, "objects", 0);
  // Only the receiver is fetched or created here; this method attaches no action to it.
  if (plat::SceneObject* c = plat::ui::ObjectAt(o, "clicks", 0)) onDetailNimblyClick = c->GetOrAddComponent<OnClickWrapper>();
}

// Uses the same status test as the bind, so the detail is open exactly when the row has its
// coloured look. An unbound row or one without a source answers false.
bool NimblydropGuideItem::NimblyCanClickDetail() {
  const NimblyDropTableItem* s = val ? val->dropSource.get() : nullptr;
  return s && Reachable(s->status);
}

int32_t NimblydropGuideItem::NimblyIdNumber(const std::string& id) {
  constexpr int32_t kNone = INT32_MIN;
  // INT32_MIN serves as the fallback that marks a failed parse, so a locator holding that very
  // number is also treated as unreadable.
  const int32_t n = LocalUtils::Utils::TryParse(id, kNone);
  if (n != kNone) return n;
  Debuger::Log("drop source: the locator \"" + id + "\" is no number, read as 0", LogLevel::Warning);
  return 0;
}

std::string NimblydropGuideItem::NimblyDropTitle(const NimblyDropTableItem* s) {
  if (!s) return " " + L("NoWayToGet");
  switch (s->type) {
    case T::PVE:
    case T::PVEStarBox: {
      const int32_t chapter = NimblyIdNumber(s->id1);
      // Chapters up to 100 take model 0, 101 to 200 model 1 and from 201 on model 2; chapter 150
      // gives "dropGuidePveModel_1". An unreadable locator counts as chapter 0 and lands in model
      // 0.
      const char* model = chapter > 200 ? "dropGuidePveModel_2" : (chapter < 101 ? "dropGuidePveModel_0" : "dropGuidePveModel_1");
      return StringFormatArgs("【{0}】  {1}", L("ZhuXian"), L(model));
    }
    case T::LIEZHUAN:
      // Here id1 is the table key itself and stays text; passing it through NimblyIdNumber would
      // turn a non-numeric key into 0.
      return StringFormatArgs("【{0}】  {1}", L("LieZhuan"), Cell("actor", s->id1, "title"));
    case T::PVP: return Bracketed(L("LeiTai"));
    case T::AlwaysAttack: return Bracketed(L("GongChengLueDi"));
    case T::JJCExchange: return Bracketed(L("JJCExchange"));
    case T::GCBZExchange: return Bracketed(L("GCBZExchange"));
    case T::HengSao: return Bracketed(Cell("hengsao", HengSaoKey(NimblyIdNumber(s->id1)), "title"));
    case T::QunXiong: return Bracketed(Cell(NimblyQunXiongKeys::kTable, NimblyQunXiongKeys::DaGuan(NimblyIdNumber(s->id1)), "title"));
    case T::HuntHorse: return Bracketed(L("HorseHunt_Get"));
    case T::YYBG: return Bracketed(L("baguayinyang_Get"));
    case T::huntSoul: return Bracketed(L("fightSoulHunt_Get"));
    case T::MeleeExchange: return Bracketed(L("MELEEPVPStore"));
    case T::Special: return Bracketed(Cell("specialChange", s->id1, "title"));
    default: return " " + L("NoWayToGet");
  }
}

std::string NimblydropGuideItem::NimblyDropXiaoGuanTitle(const NimblyDropTableItem* s) {
  if (!s) return std::string();
  switch (s->type) {
    case T::PVE: {
      const int32_t chapter = NimblyIdNumber(s->id1);
      // The stage key needs both numbers, as a stage is looked up within its chapter. The line
      // then reads chapter ID, dash, stage ID and stage title.
      const std::string stage = NimblyPVEHelper::GetXiaoGuanKey(chapter, NimblyIdNumber(s->id2));
      return StringFormatArgs("{0}-{1}  {2}", Cell("pve_daguan", NimblyPVEHelper::GetDaGuanKey(chapter), "ID"),
                              Cell("pve_xiaoguan", stage, "ID"), Cell("pve_xiaoguan", stage, "title"));
    }
    case T::PVEStarBox: {
      std::string title = Cell("pve_daguan", NimblyPVEHelper::GetDaGuanKey(NimblyIdNumber(s->id1)), "title");
      std::string out;
      // Takes the brackets out of the chapter title: "【A】B" becomes "A B". Each bracket is several
      // bytes long, so it is compared and skipped as a whole, while other text is copied byte by
      // byte.
      for (size_t i = 0; i < title.size();) {
        if (title.compare(i, std::string_view("】").size(), "】") == 0) {
          out += ' ';
          i += std::string_view("】").size();
        } else if (title.compare(i, std::string_view("【").size(), "【") == 0) {
          i += std::string_view("【").size();
        } else {
          out += title[i++];
        }
      }
      return StringFormatArgs("{0} [ffb68d]{1}", out, L("dropGuidePveStar"));
    }
    case T::LIEZHUAN:
      return Cell("pve_liezhuan", NimblyPVEHelper::GetLieZhuanKey(s->id1, NimblyIdNumber(s->id2)), "name");
    // Extends the key used for the title by the second locator: id1 "3" and id2 "2" look up
    // "hengsao_3_2".
    case T::HengSao: return Bracketed(Cell("hengsao", HengSaoKey(NimblyIdNumber(s->id1)) + "_" + std::to_string(NimblyIdNumber(s->id2)), "title"));
    case T::QunXiong:
      return Bracketed(Cell(NimblyQunXiongKeys::kTable, NimblyQunXiongKeys::XiaoGuan(NimblyIdNumber(s->id1), NimblyIdNumber(s->id2)), "title"));
    case T::HuntHorse:
    case T::huntSoul: return Bracketed(L("main_hunt_xiaoguan"));
    case T::JJCExchange: return L("JJCExchange_xiaoguan");
    case T::GCBZExchange: return L("GCBZExchange_xiaoguan");
    case T::YYBG: return L("main_bagua_xiaoguan");
    case T::MeleeExchange: return L("MELEEPVPStore_xiaoguan");
    case T::Special: return Cell("specialChange", s->id1, "desc");
    default: return std::string();
  }
}

void NimblydropGuideItem::NimblyDoBindValue(const NimblyDropSourceItemPtr& v) {
  // Raised before anything else, also for a null value, so replies still under way for the
  // previous source no longer match this row.
  ++bindRun_;
  const NimblyDropTableItem* s = v ? v->dropSource.get() : nullptr;
  // A missing source gets -1 and falls into the last branch, which is why the two branches before
  // it may dereference s without a test.
  const int32_t status = s ? s->status : -1;
  const std::string title = NimblyDropTitle(s);
  // Clears the count of the previous source; otherwise it would stay visible until a reply
  // arrives, or for good with a type that has no count.
  SetText(leaveLabel, std::string());
  if (Reachable(status)) {
    SetText(titleLabel, "[dc8e6c]" + title + "[-]");
    SetText(stageLabel, IsShop(s->type) ? std::string() : "[e2c9b7]" + NimblyDropXiaoGuanTitle(s) + "[-]");
    Show(leaveLabel, true);
    Show(statusLabel, false);
  } else if (status == 0 || status == 1) {
    SetText(titleLabel, StringFormatArgs("[b1a9a8]{0}[-]", title));
    SetText(stageLabel, StringFormatArgs("[b1a9a8]{0}[-]", NimblyDropXiaoGuanTitle(s)));
    Show(leaveLabel, false);
    Show(statusLabel, true);
    // The status label moves with the type, so both positions must be set on every bind: a reused
    // row would otherwise keep the offset of its last source.
    if (plat::ui::Label* l = statusLabel.get())
      l->sceneObject()->SetLocalPosition({110, s->type == T::PVEStarBox ? 23.0f : -23.0f, 0});
  } else {
    SetText(titleLabel, StringFormatArgs("[b1a9a8]{0}[-]", title));
    SetText(stageLabel, std::string());
    Show(leaveLabel, false);
    Show(statusLabel, false);
  }
  // Comes last because some counts are written at once and would be wiped by the clearing above.
  // It runs for every status; where the label is hidden, the text is filled but not seen.
  if (s) FillLeaveCount(*s);
}

// Picks the request by type and hands its result to one shared writer. Two types are answered
// directly by the wrapper's return value, the others through a callback, and a null result leaves
// the label empty.
void NimblydropGuideItem::FillLeaveCount(const NimblyDropTableItem& s) {
  NimblyHttpWrapper* w = NimblyHttpWrapper::instance();
  if (!w) return;
  // The callbacks hold a live reference and the run number instead of a bare this, since the row
  // may be destroyed or bound again before the reply comes.
  plat::LiveRef<NimblydropGuideItem> self(this);
  const int32_t run = bindRun_;
  // Written only while the row still shows the source it asked for.
  auto write = [self, run](int64_t left, int64_t total) {
    NimblydropGuideItem* row = self.get();
    if (!row || row->bindRun_ != run) return;
    SetText(row->leaveLabel, StringFormatArgs(L("dropguideleavecount"), left, total));
  };
  switch (s.type) {
    case T::PVE:
      w->NimblyGetPVESaoDangInfo(
          NimblyIdNumber(s.id1), NimblyIdNumber(s.id2), [write](std::shared_ptr<NimblyXiaoGuan> x) { if (x) write(x->leaveCount, x->totalCount); },
          nullptr);
      break;
    case T::LIEZHUAN:
      w->NimblyGetLieZhuanSaoDangInfo(
          s.id1, NimblyIdNumber(s.id2),
          [write](std::shared_ptr<NimblyLieZhuanXiaoGuan> x) { if (x) write(x->leaveCount, x->totalCount); }, nullptr);
      break;
    case T::PVP:
      w->NimblyGetPVPInfo([write](std::shared_ptr<NimblyPVPInfo> x) { if (x) write(x->leaveCount, x->totalCount); },
                          nullptr);
      break;
    case T::AlwaysAttack:
      w->NimblyInitAlwaysAttack(
          [write](std::shared_ptr<NimblyAlwaysAttackInitResp> x) {
            // The wrapper is fetched anew when the reply arrives rather than captured from the
            // time of the request.
            NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
            if (!x || !x->alwaysAttackInfo || !h) return;
            int32_t allowed = 0;
            // Without player info the VIP level counts as 0. The loop has no early exit, so the
            // last table row with that level sets the allowance.
            const int32_t vip = h->playerInfo ? h->playerInfo->VipLevel : 0;
            if (h->sysInfo)
              for (const auto& info : h->sysInfo->vipLevelInfos)
                if (info && info->vip == vip) allowed = info->alwaysAttackCount;
            // What is left is the allowance minus today's use: 5 allowed and 2 used leave 3. The
            // cast makes the subtraction 64-bit.
            write(static_cast<int64_t>(allowed) - x->alwaysAttackInfo->todayCount, x->alwaysAttackInfo->totalCount);
          },
          nullptr);
      break;
    case T::HengSao:
      if (auto d = w->NimblyGetHengSaoDaGuanInfo(NimblyIdNumber(s.id1))) write(d->leaveCount, d->totalCount);
      break;
    case T::QunXiong:
      if (auto d = w->NimblyGetQunXiongDaGuanInfo(NimblyIdNumber(s.id1))) write(d->leaveCount, d->totalCount);
      break;
    case T::YYBG:
      w->NimblyInitBaZhenTu([write](std::shared_ptr<NimblyBaZhenTuResp> x) { if (x) write(x->leaveCount, x->totalCount); },
                            nullptr);
      break;
    // Shops, star boxes, both hunts and special sources have no count to ask for, so their label
    // stays empty.
    default: break;
  }
}
