// The import of the technology operations from the packaging customer's wage module (1/805/845)
// into recipe '9999' of each product.
#pragma once

namespace custom {

// With the per-user setting TRZLINK "True": the wage module's shown operations read and sent to
// the server in one call, which replaces each model's recipe '9999'; the final message counts
// the rows the server wrote. An empty source shows nothing.
void ImportTechOperationsFromWageModule();

} // namespace custom
