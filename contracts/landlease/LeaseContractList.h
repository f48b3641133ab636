// The list of concluded lease contracts (feature 3/567/574 and "Справка" of the contract card):
// filtered by the date of signing, of ending or by validity through a period, sorted by the
// owner's name or by the date of the contract.
#pragma once
#include <memory>
#include <vector>

#include "contracts/posting/LandLeaseTables.h"
#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace contracts {

class TSprAgroDog : public report::TFormR_M {
public:
    explicit TSprAgroDog(ui::Component* owner);

    // The rows of LeaseContracts.
    data::MemTable Dog;

    report::QRLabel Title{this, "Title", &QRBand1};
    report::QRLabel Subtitle{this, "Subtitle", &QRBand1};
    report::QRBand ColumnHeader{this, "ColumnHeader", &R833, report::BandType::ColumnHeader};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};

private:
    std::vector<report::QRLabel*> cells_;
};

// The contracts of the filter and period in the order asked; empty when the server gave none.
std::unique_ptr<data::MemTable> ReadLeaseContracts(LeaseFilter filter, core::DateTime from,
                                                   core::DateTime to, LeaseOrder order);

// The questions, then the preview "Сключени договори за аренда".
void ReportLeaseContracts();

} // namespace contracts
