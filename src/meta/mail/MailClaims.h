#pragma once
// The rules the mail windows apply to the mails they show: which mails can be claimed, deleted or
// carry the tab hint, and the items that a claim-all actually granted.
#include <memory>
#include <vector>

#include "records/ChatMail.h"
#include "records/MailTasks.h"
#include "records/SessionCore.h"

namespace mail_claims {

using MailPtr = std::shared_ptr<NimblyPlayerMailDetail>;
using Items = std::vector<std::shared_ptr<NimblyRewardItem>>;

// Not rewarded yet and with at least one attachment.
bool Claimable(const NimblyPlayerMailDetail& mail);
// Rewarded, or read without an attachment.
bool Deletable(const NimblyPlayerMailDetail& mail);
// New, or neither new nor rewarded with at least one attachment.
bool Hinted(const NimblyPlayerMailDetail& mail);

// One reward item per attachment, in order (an attachment without an id or with a count of 0 or
// below is passed over).
Items ItemsOf(const NimblyPlayerMailDetail& mail);

// The items a claim-all granted: the attachments of the requested mails whose result succeeded,
// summed per item id in the order each id first appears. A result is matched to its mail by
// position when the reply has one result per requested mail, else by the returned mail's personal
// flag and id; a result that matches no requested mail adds nothing.
Items GrantedItems(const std::vector<MailPtr>& requested, const std::vector<std::shared_ptr<NimblyMailResult>>& results);

}  // namespace mail_claims
