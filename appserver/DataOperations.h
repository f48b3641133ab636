// The server's settings, pictures, report templates and generic data access.
#pragma once
#include "appserver/CardOperations.h"

namespace appserver {

class DataOperations : public CardOperations {
public:
    explicit DataOperations(AppServer& server) : CardOperations(server) {}
};

} // namespace appserver
