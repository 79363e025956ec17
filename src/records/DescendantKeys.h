#pragma once
// The table-free questions about a descendant that every descendant window asks: its image keys
// (the row keys of the image-layout table), whether it is married and whether it is posted on the
// marriage market; and whether a master's record holds a descendant.
#include <string>

#include "records/Bonds.h"

struct Mentor;

namespace descendant {

// The stage, the sex and the picture variant joined by "_" ("0_1_2"); empty without stage info.
std::string GetImageKey(const Descendant& d);
// The same key of the partner; empty without a partner or its stage info.
std::string GetImagePartnerKey(const Descendant& d);
// A partner with a non-empty id, stage info, and stage 4.
bool IsMarried(const Descendant& d);
// A marriage-market posting that is searching.
bool IsPostInfo(const Descendant& d);
// Whether the master's current or former apprentices hold a descendant with that id.
bool ExistDescendant(const Mentor& mentor, const std::string& id);

}  // namespace descendant
