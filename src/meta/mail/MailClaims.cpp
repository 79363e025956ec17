/*
 * Sorts mails by status and attachments, and turns attachments into reward items. Counts guards
 * Reward in both item builders, because Reward reads the attachment without a null check of its
 * own. GrantedItems works in two passes: it first marks the mails that succeeded, then sums their
 * attachments.
 */
#include "meta/mail/MailClaims.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace mail_claims {

namespace {

using Mail = NimblyPlayerMailDetail;

bool HasAttachment(const Mail& m) { return !m.attachements.empty(); }

bool Counts(const std::shared_ptr<NimblyAttachement>& a) { return a && !a->ItemId.empty() && a->ItemNum > 0; }

std::shared_ptr<NimblyRewardItem> Reward(const NimblyAttachement& a) {
  auto r = std::make_shared<NimblyRewardItem>();
  r->itemName = a.ItemId;
  r->count = a.ItemNum;
  return r;
}

}  // namespace

bool Claimable(const Mail& m) { return m.status != Mail::Status_Rewarded && HasAttachment(m); }

// A read mail that still holds attachments stays until it is rewarded.
bool Deletable(const Mail& m) {
  return m.status == Mail::Status_Rewarded || (m.status == Mail::Status_Read && !HasAttachment(m));
}

bool Hinted(const Mail& m) {
  return m.status == Mail::Status_New || (m.status != Mail::Status_Rewarded && HasAttachment(m));
}

Items ItemsOf(const Mail& m) {
  Items out;
  for (const auto& a : m.attachements)
    if (Counts(a)) out.push_back(Reward(*a));
  return out;
}

Items GrantedItems(const std::vector<MailPtr>& requested, const std::vector<std::shared_ptr<NimblyMailResult>>& results) {
  // Holds mail addresses, so two results naming the same mail mark it once.
  std::unordered_set<const NimblyPlayerMailDetail*> granted;
  // Three results for three mails pair up by index; two results for three mails are matched by
  // flag and id instead.
  const bool byPosition = results.size() == requested.size();
  for (size_t i = 0; i < results.size(); ++i) {
    const auto& r = results[i];
    if (!r || r->status != NimblyMailResult::Status_Success) continue;
    MailPtr mail;
    if (byPosition) {
      mail = requested[i];
    } else if (r->mail) {
      for (const MailPtr& m : requested)
        if (m && m->isPersonal == r->mail->isPersonal && m->id == r->mail->id) {
          mail = m;
          break;
        }
    }
    if (mail) granted.insert(mail.get());
  }
  // Summed per id, in the order of first appearance over the requested order.
  Items out;
  // Maps an item id to its index in out: mails with 100 gold and 5 gems, then 50 gold, give 150
  // gold followed by 5 gems.
  std::unordered_map<std::string, size_t> at;
  for (const MailPtr& m : requested) {
    if (!m || !granted.count(m.get())) continue;
    for (const auto& a : m->attachements) {
      if (!Counts(a)) continue;
      auto it = at.find(a->ItemId);
      if (it != at.end()) {
        out[it->second]->count += a->ItemNum;
        continue;
      }
      at.emplace(a->ItemId, out.size());
      out.push_back(Reward(*a));
    }
  }
  return out;
}

}  // namespace mail_claims
