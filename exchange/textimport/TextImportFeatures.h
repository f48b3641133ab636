// The text import's registrations on the workstation: the procedures of 1/805/849 and
// 1/805/8109, the kinds built here and the document kind of the imported entry 889.
#pragma once

namespace exchange {

void RegisterTextImportFeatures();

} // namespace exchange
