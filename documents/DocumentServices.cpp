// The one set of installed document services.
#include "documents/DocumentServices.h"

namespace documents {

DocumentServices& Services() {
    static DocumentServices services;
    return services;
}

} // namespace documents
