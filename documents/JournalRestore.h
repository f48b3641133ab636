// The restore of the firm's data from the journal SAVAR: the server replays the journalled rows
// from the last to the first, so every touched table returns to its state before the change.
#pragma once

namespace documents {

// The server's answer: True when the journal was empty or was replayed completely (then
// emptied); its message is shown when not empty, and on True the daily-processing menu group is
// usable again. A replay that fails changes nothing and keeps the journal.
bool RestoreFromSavar();

} // namespace documents
