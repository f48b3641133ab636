// The session values loaded after login: workstation registry values, the firm's settings,
// the user's name and filter, the working period and the display masks, into the installed
// session object (common/ClientSession.h).
#pragma once

namespace app {

// Reloads every value. Needs the login done (user number set, the server connected). A
// decimal-count setting that is not a whole number keeps its default (amounts 2, quantities 3,
// prices 4, rates 5, currency amounts 2) after a warning; a flag whose text is not a boolean throws
// core::ConversionError.
void LoadSessionSettings();

} // namespace app
