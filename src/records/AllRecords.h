#pragma once
// Every record of the session caches and the main sync, for sources that use many of them.
#include "records/Bag.h"
#include "records/Bonds.h"
#include "records/Campaign.h"
#include "records/Challenge.h"
#include "records/Draws.h"
#include "records/Envelope.h"
#include "records/Generals.h"
#include "records/MailTasks.h"
#include "records/MainSync.h"
#include "records/Payment.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"
