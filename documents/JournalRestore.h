// The restore of the local data from the journal SAVAR: the journalled rows are replayed from
// the last to the first, so every touched table returns to its state before the change. In
// server mode the server keeps the journal and restores.
#pragma once

namespace documents {

// True when the journal was empty or was replayed completely (then emptied), or when the server
// reports success. A replay that fails changes nothing, keeps the journal and gives False
// without a message of its own.
bool RestoreFromSavar();

} // namespace documents
