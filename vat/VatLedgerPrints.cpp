// The current ledger prints: renumbering, the rows in the print's order, captions by year.
#include "vat/VatLedgerPrints.h"

#include <exception>

#include "common/ServerAccess.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "server/TServerMethods1Client.h"
#include "vat/TFDDSS_Pok_2007.h"
#include "vat/TFDDSS_Prod_2007.h"
#include "vat/TPrnDDS_Pok_2014.h"
#include "vat/TPrnDSS_Prod_2014.h"
#include "vat/posting/VatLedgerColumns.h"
#include "vat/posting/VatLedgerEditing.h"

namespace vat {

namespace {

// From this year on, both prints create the 2014 form instead of the 2007 one. 2013 still gets the
// older layout.
constexpr int kFirst163aYear = 2014;

// The number padded with zeros to ten places (longer numbers as they are).
const char* const kPaddedNumber =
    "CASE WHEN length(trim(dn.NDoc)) >= 10 THEN trim(dn.NDoc) ELSE"
    " substr('0000000000' || trim(dn.NDoc), length(trim(dn.NDoc)) + 1) END";

// Builds the condition shared by both statements. `total` is an SQL expression over the columns of
// dn, so it must come from the code itself and not from input.
std::string Where(double Threshold, const std::string& total) {
    std::string s = " WHERE dn.Godina = :godina AND dn.Period = :period AND dn.FlagStorno <> " +
                    std::to_string(kDeletedRow);
    // ReadRows binds :threshold under the same test, so the two must change together, or the
    // statement and its values no longer match. The comparison is strict: with a threshold of 100
    // a row of exactly 100.00 is left out, and so is a row with a negative total.
    if (Threshold > 0)
        s += " AND (" + total + ") > :threshold";
    return s;
}

// The print renumbers under the right of its own feature.
bool Renumber(int Year, int Period, int vid, int code, const RenumberingFeature& by) {
    // An exception and a plain false from the server come out the same, so the prints have one
    // failure path and stop before reading rows.
    try {
        return common::ConnectedServer().ReNumDDS(Year, Period, vid, code, by.Menu1, by.Menu2,
                                                  by.Feature);
    } catch (const std::exception&) {
        return false;
    }
}

// Takes `values` by value and adds the parameters that Where put into the text; the caller passes
// just what its own statement needs besides them.
bool ReadRows(const std::string& sql, common::SqlValues values, int Year, int Period,
              double Threshold, std::unique_ptr<data::MemTable>& rows, std::string& reason) {
    values.push_back({"godina", Year});
    values.push_back({"period", Period});
    if (Threshold > 0)
        values.push_back({"threshold", Threshold});
    try {
        // A table with no rows is still a success; a ledger without entries is printed empty, not
        // reported as an error.
        if (common::ServerSqlTable(sql, values, 1, rows) && rows)
            return true;
        // Reached when the call returned false or gave no table without throwing, so there is no
        // server text to pass on.
        reason = "сървърът отказа заявката";
    } catch (const std::exception& e) {
        reason = e.what();
    }
    // A failed read hands back no table, whatever the call had left in `rows`.
    rows.reset();
    return false;
}

std::string DateText(const std::string& FromDate, const std::string& ToDate) {
    return "(" + FromDate + " - " + ToDate + ")";
}

// Sets the same text on two labels of a cell: "Cell21" reaches "Cell21Cap_Up" and
// "Cell21Cap_Down". A name that is absent from the form, or is not a QRLabel, is skipped silently,
// so a misspelt cell shows up as an unchanged caption.
void SetCellCaption(CurrentLedgerLayout& f, const std::string& cell, const std::string& text) {
    for (const char* side : {"_Up", "_Down"})
        if (auto* l = dynamic_cast<report::QRLabel*>(f.FindComponent(cell + "Cap" + side)))
            l->SetCaption(text);
}

// The summary row of a print that keeps the filed numbers.
void NumberingKept() {
    reporting::ReportInfoAdd("Номерация", "съхранена (приключен период)");
}

} // namespace

// The sales print sends its sort code to the server unchanged; purchases go through this mapping.
// Both date sorts share code 2, and a code not listed here, such as kSortByDocument, gives 0.
int PurchaseRenumberingCode(int Sort) {
    switch (Sort) {
    case kSortChronology:
        return 1;
    case kSortByCustomer:
        return 3;
    case kSortByDate:
    case kSortByDateNumber:
        return 2;
    default:
        return 0;
    }
}

// Asks for both counts in one statement, which gives one row even when the ledger is empty. A
// closed period with 120 rows, one of them with RNom 0, has Unnumbered = 1 and is renumbered; a
// closed period with no rows at all gives Keep.
LedgerNumbering LedgerNumberingOf(int Year, int Period, int vid) {
    std::unique_ptr<data::MemTable> t;
    const std::string sql =
        "SELECT (SELECT COUNT(*) FROM DBSys.DDSFINISH WHERE God = :godina AND Mes = :period) AS"
        " Closed, (SELECT COUNT(*) FROM DBSys.DDSPROD_EURO WHERE Godina = :godina AND Period ="
        " :period AND Vid = :vid AND FlagStorno <> :deleted AND (RNom IS NULL OR RNom = 0)) AS"
        " Unnumbered";
    try {
        // Without a clear answer the period is treated like an open one, and the server's own
        // renumbering call then decides whether the print goes on.
        if (!common::ServerSqlTable(
                sql, {{"godina", Year}, {"period", Period}, {"vid", vid}, {"deleted", kDeletedRow}},
                1, t) ||
            !t || t->IsEmpty())
            return LedgerNumbering::Renumber;
    } catch (const std::exception&) {
        return LedgerNumbering::Renumber;
    }
    t->First();
    return t->FieldByName("Closed").AsInteger() > 0 && t->FieldByName("Unnumbered").AsInteger() == 0
               ? LedgerNumbering::Keep
               : LedgerNumbering::Renumber;
}

// The ledger kind is written into the text because this print has a single one, so :vid is not
// expected among the values. The left join keeps rows whose customer is not in Klienty.
std::string SalesLedgerSql(int Sort, double Threshold, bool OnlyCounter1, bool KeepNumbers) {
    // FNDoc is the padded number: '123' becomes '0000000123', so that comparing as text puts 99
    // before 123.
    std::string sql = std::string("SELECT dn.*, k.DanN, k.BulStat, k.Text_Text, ") + kPaddedNumber +
                      " AS FNDoc FROM DBSys.DDSPROD_EURO dn LEFT JOIN DBKart.Klienty k ON k.Id ="
                      " dn.IdCust" +
                      Where(Threshold, "dn.ObDanOsn + dn.ObDDS") +
                      " AND dn.Vid = " + std::to_string(kSalesLedger);
    if (OnlyCounter1)
        sql += " AND dn.Counter = 0";
    // Kept numbers override the chosen sort, since the printed RNom would otherwise run out of
    // sequence. In the document sort, numbers made of digits compare by value (12 before 100),
    // while blank ones or ones like 'A7' get 9999999999, go behind the shorter numbers and are
    // ordered by their text. Any other sort code ends in the date order.
    if (KeepNumbers)
        sql += " ORDER BY dn.RNom, dn.Sar1, dn.Sar2";
    else if (Sort == kSortByDocument)
        sql += " ORDER BY CASE WHEN trim(dn.NDoc) <> '' AND trim(dn.NDoc) NOT GLOB '*[^0-9]*'"
               " THEN CAST(trim(dn.NDoc) AS BIGINT) ELSE 9999999999 END, dn.NDoc, dn.DataDoc";
    else if (Sort == kSortByCustomer)
        sql += std::string(" ORDER BY dn.IdCust, ") + kPaddedNumber + ", dn.Sar1";
    else
        sql += std::string(" ORDER BY dn.DataDoc, ") + kPaddedNumber + ", dn.Sar1, dn.Sar2";
    return sql;
}

// Here NDoc itself comes back padded. VAT takes DanN unless it is null or blank, then BulStat;
// NULLIF turns the blank into null so that one test covers both.
std::string PurchaseLedgerSql(int Sort, double Threshold, bool KeepNumbers) {
    std::string sql =
        std::string("SELECT dn.Godina, dn.Period, dn.Vid, dn.Klon, dn.VidDoc, ") + kPaddedNumber +
        " AS NDoc, dn.Sar1, dn.Sar2, dn.DataDoc, dn.IdCust, dn.CustName, dn.VidStok, dn.RNom,"
        " dn.Dost_0, dn.Dost_20, dn.Dost_DDS20, dn.Dost_Ch, dn.Dost_DDSCh, dn.Dost_GodKor,"
        " dn.Dost_3Strana, dn.Dost_163a, dn.VATIN, dn.FlagStorno, CASE WHEN"
        " NULLIF(trim(k.DanN), '') IS NOT NULL THEN k.DanN ELSE k.BulStat END AS VAT FROM"
        " DBSys.DDSPROD_EURO dn LEFT JOIN DBKart.Klienty k ON k.Id = dn.IdCust" +
        Where(Threshold, "dn.Dost_0 + dn.Dost_20 + dn.Dost_DDS20 + dn.Dost_Ch + dn.Dost_DDSCh +"
                         " dn.Dost_3Strana") +
        " AND dn.Vid = :vid";
    // As in the sales statement, kept numbers go before the sort. The last branch serves
    // kSortChronology and any code not named above, ordering by Sar1 and Sar2.
    if (KeepNumbers)
        sql += " ORDER BY dn.RNom, dn.Sar1, dn.Sar2";
    else if (Sort == kSortByDate)
        sql += " ORDER BY dn.DataDoc, dn.Sar1";
    else if (Sort == kSortByCustomer)
        sql += std::string(" ORDER BY dn.IdCust, ") + kPaddedNumber + ", dn.Sar1";
    else if (Sort == kSortByDateNumber)
        sql += " ORDER BY dn.DataDoc, dn.NDoc";
    else
        sql += " ORDER BY dn.Sar1, dn.Sar2";
    return sql;
}

bool ReadSalesLedger(int Year, int Period, int Sort, double Threshold, bool OnlyCounter1,
                     bool KeepNumbers, std::unique_ptr<data::MemTable>& rows, std::string& reason) {
    return ReadRows(SalesLedgerSql(Sort, Threshold, OnlyCounter1, KeepNumbers), {}, Year, Period,
                    Threshold, rows, reason);
}

bool ReadPurchaseLedger(int Year, int Period, bool Imported, int Sort, double Threshold,
                        bool KeepNumbers, std::unique_ptr<data::MemTable>& rows,
                        std::string& reason) {
    // The own and the imported ledger share one statement and differ just in the value bound to
    // :vid.
    return ReadRows(PurchaseLedgerSql(Sort, Threshold, KeepNumbers),
                    {{"vid", Imported ? kImportedPurchaseLedger : kPurchaseLedger}}, Year, Period,
                    Threshold, rows, reason);
}

void PrintSalesLedger2007(int Year, int Period, const std::string& FromDate,
                          const std::string& ToDate, int Sort, double Threshold,
                          bool OnlyCounter1) {
    // Held through the 2007 type, so everything below works on either form and relies on members
    // that the 2014 form shares with it.
    ui::Owned<TFDDSS_Prod_2007> f;
    if (Year >= kFirst163aYear)
        f = ui::MakeForm<TPrnDSS_Prod_2014>();
    else
        f = ui::MakeForm<TFDDSS_Prod_2007>();
    // Years before 2010 keep the captions that the form was designed with.
    if (Year >= 2010) {
        SetCellCaption(*f, "Cell21", "ДО на доста вки по чл. 140, 146 и чл. 173, ал. 1 и 4 ЗДДС");
        SetCellCaption(*f, "Cell22",
                       "ДО на достав ки на услуги по чл.21, ал.2 ЗДДС с място на изпъл"
                       " нение на терито рията на друга държава членка");
    }
    // The reduced rate in the caption depends on the period: 2011 and periods 1 and 2 of 2012 show
    // 7 / 9%, period 3 of 2012 and everything later shows 9%. 2010 and earlier match neither
    // branch.
    if (Year == 2011 || (Year == 2012 && Period <= 2))
        SetCellCaption(*f, "Cell17", "ДО на облага емите доста вки със ставка 7 / 9%");
    else if (Year >= 2012)
        SetCellCaption(*f, "Cell17", "ДО на облага емите доста вки със ставка 9%");
    f->PathL.SetCaption("(3-308)№8971 Дневник на продажбите по ЗДДС     стр.");
    f->R833.ReportTitle = "Дневник на продажбите";
    f->QRLabel6.SetCaption("Данъчен период: " + std::to_string(Period) + "/" +
                           std::to_string(Year));
    f->Mon.SetCaption(DateText(FromDate, ToDate));

    // Numbering has to be settled before the rows are read, because the rows carry RNom and, when
    // kept, are ordered by it. The server is told neither the threshold nor the counter filter, so
    // the numbers in a filtered print can have gaps, such as 3 followed by 7.
    const bool keep = LedgerNumberingOf(Year, Period, kSalesLedger) == LedgerNumbering::Keep;
    if (keep)
        NumberingKept();
    else if (!Renumber(Year, Period, kSalesLedger, Sort, kRenumberBySalesPrint)) {
        ui::ShowPlainMessage("Грешка при преномериране на дневник продажби!");
        return;
    }
    std::unique_ptr<data::MemTable> rows;
    std::string reason;
    if (!ReadSalesLedger(Year, Period, Sort, Threshold, OnlyCounter1, keep, rows, reason)) {
        ui::ShowPlainMessage("Грешка при четене на дневника: " + reason);
        return;
    }
    // Grouping needs the rows of a customer next to each other. Kept numbers order the rows by
    // RNom instead, which would split a customer into several groups, so the group stays off then.
    if (Sort == kSortByCustomer && !keep)
        f->EnableCustomerGroup();
    f->LoadRows(*rows);
    reporting::ShowPreviewModal(f->R833, "Дневник на продажбите");
}

// Follows the same steps as the sales print: form by year, captions, numbering, rows, preview.
// `Imported` changes the titles, the feature whose right is used for renumbering and the ledger
// that is read.
void PrintPurchaseLedger2007(int Year, int Period, const std::string& FromDate,
                             const std::string& ToDate, bool Imported, double Threshold, int Sort) {
    ui::Owned<TFDDSS_Pok_2007> f;
    if (Year >= kFirst163aYear)
        f = ui::MakeForm<TPrnDDS_Pok_2014>();
    else
        f = ui::MakeForm<TFDDSS_Pok_2007>();
    if (Imported)
        f->QRLabel11.SetCaption("Импортирани данни от НАП");
    // Set after the form is chosen, so these captions replace those of both the 2007 and the 2014
    // layout.
    if (Year >= 2010) {
        SetCellCaption(
            *f, "Cell9",
            "ДО и данък на получените доставки, ВОП, получените доставки по чл.82, ал.2 - "
            "4 ЗДДС и вноса без право на данъчен кредит или без данък");
        SetCellCaption(*f, "Cell14", "Годишна корекция по чл, 73, ал. 8 ЗДДС (+/-)");
    }
    f->QRLabel6.SetCaption("Данъчен период: " + std::to_string(Period) + "/" +
                           std::to_string(Year));
    f->Mon.SetCaption(DateText(FromDate, ToDate));
    f->PathL.SetCaption(Imported ? "(3-308)№8973 Дневник на покупките, получен от НАП     стр."
                                 : "(3-308)№8972 Дневник на покупките по ЗДДС     стр.");
    f->R833.ReportTitle = "Дневник на покупките";

    const bool keep = LedgerNumberingOf(Year, Period, kPurchaseLedger) == LedgerNumbering::Keep;
    if (keep)
        NumberingKept();
    else if (!Renumber(Year, Period, kPurchaseLedger, PurchaseRenumberingCode(Sort),
                       Imported ? kRenumberByImportedPrint : kRenumberByPurchasePrint)) {
        ui::ShowPlainMessage("Грешка при преномериране на дневник покупки!");
        return;
    }
    // The rows are read after the numbering step, so they hold the numbers just given or the kept
    // ones; `keep` also has to reach the statement, to order by them.
    std::unique_ptr<data::MemTable> rows;
    std::string reason;
    if (!ReadPurchaseLedger(Year, Period, Imported, Sort, Threshold, keep, rows, reason)) {
        ui::ShowPlainMessage("Грешка при четене на дневника: " + reason);
        return;
    }
    // The statement orders by IdCust just when the numbers are not kept, so the group follows the
    // same condition.
    if (Sort == kSortByCustomer && !keep)
        f->EnableCustomerGroup();
    f->LoadRows(*rows);
    reporting::ShowPreviewModal(f->R833, "Дневник на покупките");
}

} // namespace vat
