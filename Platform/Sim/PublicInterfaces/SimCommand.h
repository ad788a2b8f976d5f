// Drives the command loop of the stand-in.
#pragma once

#include "SimGuard.h"

namespace sim {
// Destroys the commands that asked for a delayed destruction. Gives how many.
int RunDelayedDestructions();
// Ends the current transaction: frees what was handed to the cleaner. Gives
// how many objects were freed.
int EndTransaction();
// Objects waiting for the end of the transaction.
int PendingTransactionObjects();
}  // namespace sim
