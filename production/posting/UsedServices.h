// The services bought on purchase invoices (725) in a period (3/330/3381): the service rows of
// the posted, not reversed invoices of both arrays with their supplier, the service's group and
// subgroup from the catalogue, filtered by supplier, service, group, subgroup and account.
#pragma once
#include <memory>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"

namespace production {

struct UsedServicesQuery {
    core::DateTime From{}, To{};
    // Empty: all.
    std::string Supplier, Service, Group, Subgroup, Account;
};

// Rows: Godina, Mesec, Ned, Sar1, Sar2, SarN, DataSch, NFakt, mas ("A"/"D"), Cust, CName,
// Cust_Name, Smetka, Id, Mat_Name, Grp1, Gr1_Name, Grp2, Gr2_Name, Mrka, Mrka_Name, Kol, EdCena,
// Suma, DDS, Sum, SumDDS, OldId, Valuta, VKurs 1, Knd "USL"; ordered by group, subgroup,
// supplier and invoice. Throws core::Error for a filter longer than a code may be, a period
// whose end comes before its start, or more rows than a report may hold.
std::unique_ptr<data::MemTable> UsedServices(data::Session& db, const UsedServicesQuery& q);

} // namespace production
