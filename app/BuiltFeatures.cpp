// The feature targets the program has built: registered once, before the first feature opens.
#include "app/FeatureRegistry.h"

#include "platform/ui/MessageDialog.h"

namespace app {

void RegisterBuiltFeatures() {
    static bool done = false;
    if (done)
        return;
    done = true;
}

} // namespace app
