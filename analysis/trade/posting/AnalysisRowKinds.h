// The stored row kinds the analysis table is built from: what a document's header row sets of
// the document context and what a line row writes, each read through its owner's row view. A
// kind is one entry of a table: the frame finds the reader by the document's type and the row's
// kind and completes every header and line the same way.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "ledger/posting/DocumentRows.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/data/RowView.h"

namespace analysis {

// What a header row sets of the document context.
struct AnalysisHeader {
    core::DateTime Data, DataDok, DataPl;
    std::string NoDok;
    std::string VidValuta;
    double Kurs = 0;
    int VidDok = 0;
    std::string Klient, ImeKlient, DanNo, Bulstat;
    double Suma = 0, DDS = 0, Obshto = 0;
    data::RowAccount Account;
    std::optional<std::string> PaymentWay; // none: "Празно"
    std::string VopNFakt;                  // the supplier's invoice of a protocol
    std::optional<core::DateTime> VopFaktData;
    bool EmptyFDeloNStays = false; // an empty FDeloN is kept, not "Празно"
    // The customer's group and subgroup as the catalogue holds them: none is "", not "-1".
    bool GroupsAsStored = false;
    // The kind of document is the one its list keeps: the header's own last value is no kind.
    bool KindFromList = false;
    std::int64_t Broia4 = 0; // the sales counter
    std::string IdPod;       // the customer's subdivision; "" is "0"
    std::string PriceKind;   // a sales document's price list
    std::string Dealer;
    std::string Warehouse; // the warehouse of lines that name none (a transfer's lines)
    bool Paid = true;      // false: nothing is paid on the document (a transfer)
    std::string Vehicle;   // the vehicle, a warehouse code, where the layout names one
};

// An asset bought stands under "ДА"; an asset sold under the warehouse it leaves.
enum class AnalysisArticle { Goods, Service, Asset, SoldAsset };

// What a line row writes.
struct AnalysisLine {
    AnalysisArticle Article = AnalysisArticle::Goods;
    std::string Warehouse; // goods lines
    std::string Code;      // the article as written, a batch included
    std::string Batch;     // a sales line's batch, written after the code when the firm asks
    std::string Unit2;     // the second unit's code
    std::optional<std::string> Unit; // the unit's code as the row writes it; none: the article's
    double Kol = 0, Kol2 = 0, Value = 0, UnitPrice = 0, Vat = 0;
    data::RowAccount Account;
    double Discount = 0;
    std::optional<double> Cost;   // the cost of what was sold, in leva: the line shows its profit
    bool WritesPaymentWay = true; // NPl from the context, else empty
    bool EmptyAn5Stays = false;   // an empty fifth analytic code is not "0"
    bool WritesSupplierInvoice = false; // VopNFakt and VopFaktData from the context
    // The unit is the row's own text and the second quantity only the row's (a transfer's line).
    bool UnitAsWritten = false;
};

using AnalysisRowFacts = std::variant<std::monostate, AnalysisHeader, AnalysisLine>;

// A line's article, code, second unit and amounts, its account the line's own; the same on every
// layout that has them.
template <class Row>
AnalysisLine AnalysisLineOf(const Row& row, AnalysisArticle article, const std::string& code,
                            const std::string& unit2) {
    AnalysisLine l;
    l.Article = article;
    l.Code = core::Trim(code);
    l.Unit2 = core::Trim(unit2);
    l.Kol = row.Kol1();
    l.Kol2 = row.Kol2();
    l.Value = row.Suma();
    l.UnitPrice = row.EdCena();
    l.Vat = row.DDS();
    l.Account = row.SmetkaPath();
    return l;
}

// One row kind: the document types it is read on (0: any) and its reader, which takes the row's
// values and throws data::RowValueError naming the row, the kind and the value that does not
// read.
struct AnalysisRowKind {
    int Ned = 0;
    std::int64_t TipRec = 0;
    AnalysisRowFacts (*Read)(ledger::DocumentRow& row) = nullptr;
};

// Purchase invoices (10 header, 11 goods, 12 service, 15 asset) and purchase protocols (97131
// header, 97132 and 97142 goods, 23 service, 27 asset).
std::span<const AnalysisRowKind> PurchaseAnalysisRowKinds();

// Sales invoices (20 header; 22, 25, 27, 49 and 59 goods; 23 service), the second sales invoice and
// its forms (20 header, 70621 goods), invoices by direction (27 a fixed asset) and consignment
// protocols (96 header, 97 and 51 goods).
std::span<const AnalysisRowKind> SalesAnalysisRowKinds();

// The kind of a stored row of a document of type `ned`, among the sales kinds (`vid` 1), the
// purchase kinds (2) or both (0); nullptr for a row the table passes over.
const AnalysisRowKind* FindAnalysisRowKind(int vid, int ned, std::int64_t tipRec);

// The realisation's kinds: the goods lines of the sales documents (header 20; lines 22, 25, 27,
// 49, 59 and 70621) and the rows of a transfer between warehouses (3011 header; 3012 and 3014
// lines); nullptr for any other row.
const AnalysisRowKind* FindRealisationRowKind(int ned, std::int64_t tipRec);

// A stored date ("dd.mm.yyyy" or ISO); data::RowValueError naming the row, kind and value when
// it is none. An empty value is the zero date only when `emptyIsZero`.
core::DateTime AnalysisRowDate(const data::RowView& row, data::RowField field,
                               bool emptyIsZero = false);

} // namespace analysis
