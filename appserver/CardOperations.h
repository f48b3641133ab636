// The server's card arrays, catalogue lookups, document numbering and batches.
#pragma once
#include "server/api/TServerMethods1Base.h"

namespace appserver {

class AppServer;

class CardOperations : public server::TServerMethods1Base {
public:
    explicit CardOperations(AppServer& server) : server_(server) {}

protected:
    AppServer& server_;
};

} // namespace appserver
