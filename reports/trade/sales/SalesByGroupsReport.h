// The sales by groups (3/313/3136 ... 3157, 3/3122/3138 and 3156): the steps, the server's
// lines in the work table WS3139_2 and the grouping read of that table for the three layouts.
#pragma once
#include <memory>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"

namespace trade {

// The fixed arguments of a menu item.
struct SalesByGroupsVariant {
    bool SecondUnit = false;
    int ReportKind = 0; // 0 groups, 1 warehouses, 2 total of the period, 3 customers
    std::string AnalyticIndexFields, AnalyticTable;
    int AnalyticLevel = 0; // -1 ask the kind of payment; 1 and above group by ExtAn
    bool AskSubject = true;
    bool MergedLots = false;
};

struct SalesByGroupsParams {
    SalesByGroupsVariant V;
    int Subject = 1; // 1 all, 2 goods, 3 services
    std::string Group, Subgroup, GroupKind;
    core::DateTime From{}, To{};
    std::string Customer, CustomerGroup;
    int SortBySubdivision = 1;
    int DocumentFilter = 0, CounterFilter = 0;
    std::string Warehouse, PaymentKind, Mol;
    bool RealYearMonth = false;
    std::string Article;
    int DetailLevel = 1;
    int Market = 4;
    int Language = 1;
    std::string DocumentTypes; // setting 1/313/3139 key 1
};

// The layout of the variant: "Tspr3139_ExtAn", "Tspr3139" or "Tspr3139poskl".
std::string SalesByGroupsLayoutName(const SalesByGroupsVariant& v);

// The server's lines of the parameters in a new work table WS3139_2 + session id of the work
// session, whose name goes to Table; false (no table) when the server finds nothing or fails.
bool BuildSalesByGroupsTable(const SalesByGroupsParams& p, std::string& Table);

// The rows the layout prints, read from the work table with every value bound.
std::unique_ptr<data::MemTable> SalesByGroupsRows(const std::string& Table,
                                                  const SalesByGroupsParams& p);

// Builds the table, reads its rows and previews the variant's layout; the no-data warning when
// there are none. False when nothing was shown.
bool PrintSalesByGroups(const std::string& Title, const SalesByGroupsParams& p);

void ReportSalesByGroups(const std::string& Title, const SalesByGroupsVariant& v);

// WS3139_1 of the work session with one row per sales document of the types dated in the
// period (both arrays, reversed ones left out); false with "Липсват фактури за продажба за
// този период!" when there is none.
bool CollectSalesInvoicesForPeriod(core::DateTime From, core::DateTime To,
                                   const std::string& DocumentTypes, bool ExcludeKinds3And6);

} // namespace trade
