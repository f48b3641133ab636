// The sales lines of a period by article groups (NemzaSprProdPoGrupi2): one row per goods or
// service line of the counted sales documents of both arrays, with the grouping columns the
// sales-by-groups reports and the packaging declaration read.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"

namespace trade {

// Which stock accounts' lines count: all, or only those of finished goods (ForGroup30 "GP").
enum class SalesLineAccounts { All, FinishedGoods };

struct SalesByGroupsQuery {
    core::DateTime From{}, To{};
    std::vector<std::string> Customers; // empty: all
    std::vector<std::string> Articles;  // empty: all
    std::string Group, Subgroup, GroupKind;
    std::vector<std::int64_t> DocumentTypes; // the counted document types (NED)
    bool NoCreditNotes = false;
    bool MergedLots = false;    // Id is the article's code without its lot
    int Market = 4;             // 3: amounts in the document's currency, else in leva
    int Subject = 1;            // 1 all lines, 2 goods only, 3 services only
    int AnalyticLevel = 0;      // 1..5: ExtAn is that level of the line's stock account
    int Counter = 0;            // 2: invoices of counter 0 only, 3: of counter 1 only
    bool RealYearMonth = false; // God and Mes of the document's date, else of its accounting month
    SalesLineAccounts Accounts = SalesLineAccounts::All;
};

// A comma list of codes or numbers, each trimmed, empty parts left out; more than kMaxListCodes
// parts or a part longer than 30 characters is refused (core::Error).
std::vector<std::string> SalesCodeList(const std::string& text);
std::vector<std::int64_t> SalesDocumentTypes(const std::string& text);
inline constexpr std::size_t kMaxListCodes = 200;

// The typed account filter of the operation's SMDivFL and SMFLT; unknown text is refused.
SalesLineAccounts ParseSalesLineAccounts(bool divide, const std::string& filter);

// VidSD ("1" domestic, "2" export, "3" ...), Grp1, Grp2, Grp3, Gr1_Name, Gr2_Name, Id,
// Mat_Name, OldId, Knd ("USL" for a service), Mrka, Mrka_Name, NFakt, Cust, Cust_Name, CustGrp,
// CustGr_Name, Sklad, NachPl, ExtAn, Podelenie, God, Mes, Kol, EdCena, Sum, DDS, SumDDS, Valuta,
// Val_Name, VKurs, Gr3_Name, KolMr2 (1 the second unit is kept), Koef, Mat_EngName, Mat_AltName,
// SkldTxt, DataDoc (the document's date, yyyy-mm-dd), OtsSum (the line's discount), Cost (its
// book value; a service has none); reversed documents are left out. The amounts are in leva,
// with Market 3 in the document's currency.
std::unique_ptr<data::MemTable> SalesByGroups(data::Session& db, const SalesByGroupsQuery& q);

} // namespace trade
