// The document framework's feature targets, registered with the dispatcher.
#pragma once

namespace documents {

void RegisterDocumentFeatures();

} // namespace documents
