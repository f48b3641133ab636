// The current VAT files: questions, renumbering, paged reads taken in parts, checks, records,
// the set of files.
#include "vat/VatAgencyFiles.h"

#include <cmath>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "common/ClientSession.h"
#include "common/IdentityNumbers.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/ServerReadParts.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TDlgForm.h"
#include "reporting/ChoiceAsks.h"
#include "server/TServerMethods1Client.h"
#include "vat/VatFileSet.h"
#include "vat/VatReturn.h"
#include "vat/posting/VatLedgerColumns.h"
#include "vat/posting/VatLedgerEditing.h"

namespace vat {

namespace {

using A = VatRecord::Align;

// Builds the period's VAT text files from the ledgers and the stored return, and gives up the
// whole run at the first bad row. CreateVatFiles asks the questions, has the server renumber both
// ledgers and reads the return's cells; WriteVatAgencyFiles then drives one Writer over one
// VatFileSet. The Writer goes through the sales and purchase ledgers page by page and keeps their
// totals in cents, so the declaration line has to come after both. Problems travel as exceptions
// up to CreateVatFiles, which shows them, and the set is committed only after the last text is
// handed over.
constexpr const char* kCaption = "PELVA '98";
constexpr const char* kReadError = "Грешка при четене на данните: ";
constexpr const char* kSalesFile = "Prodagbi.txt";
constexpr const char* kPurchasesFile = "Pokupki.txt";
constexpr const char* kReturnFile = "Deklar.txt";
constexpr const char* kViesFile = "Vies.txt";

// The order here is the order of the amounts in each sales record, so moving a name changes the
// file's layout. The names are also column names in the SELECT and keys of the totals that
// DeclarationLine looks up.
constexpr const char* kSalesAmounts[] = {
    "ObDanOsn",      "ObDDS",        "DanOsn20",     "DDS20",      "DanOsnVOP",  "DanOsn82",
    "DDSVop82",      "DDSDr",        "DanOsn7",      "DDS7",       "DanOsn_Gl3", "DanOsnVod",
    "DanOsn_Chl140", "DanOsn_Chl22", "DanOsn_Chl69", "DanOsn_VOP", "DanOsn_3Str"};
// Same rules as for the sales amounts: the order is the record's order, and the names serve as
// columns and as keys. The two lists share no name, so both ledgers can add into one map of
// totals.
constexpr const char* kPurchaseAmounts[] = {"Dost_0",     "Dost_20",     "Dost_DDS20",  "Dost_Ch",
                                            "Dost_DDSCh", "Dost_GodKor", "Dost_3Strana"};

// One ledger's texts and its file.
struct Ledger {
    // Goes into the queries as :vid and so selects the ledger's rows.
    int Vid;
    const char* Where; // "Дневник продажби"
    const char* File;
    const char *NotNumbered, *Storno;
    bool Sales;
};

const Ledger kSales{kSalesLedger,
                    "Дневник продажби",
                    kSalesFile,
                    "Не сте преномерирали дневника за продажбите!\r\nМоля преномерирайте "
                    "дневниците и опитайте отново!",
                    "Открити са сторно-редове в дневника за продажбите!\r\nМоля манипулирайте "
                    "дневника и опитайте отново!",
                    true};
const Ledger kPurchases{kPurchaseLedger,
                        "Дневник покупки",
                        kPurchasesFile,
                        "Не сте преномерирали дневника за покупките!\r\nМоля преномерирайте "
                        "дневниците и опитайте отново!",
                        "Открити са сторно-редове в дневника за покупките!\r\nМоля манипулирайте "
                        "дневника и опитайте отново!",
                        false};

// The period's rows of a ledger, deleted rows aside.
constexpr const char* kLedgerTable = " FROM DBSys.DDSPROD_EURO d";
// Starts with a blank and ends inside the WHERE clause, so callers can append further " AND ..."
// conditions. It expects the ledger under the alias d and the values godina, period and vid. The
// count, the pages and the VIES sums share it, which keeps them on the same set of rows.
constexpr const char* kPeriodRows = " WHERE d.Godina = :godina AND d.Period = :period AND"
                                    " d.Vid = :vid AND d.FlagStorno <> 5";

// Returns a table or throws, never null, so callers use the result without a test. An exception, a
// refused query and a missing table all become VatFileReadError.
std::unique_ptr<data::MemTable> Read(const std::string& sql, const common::SqlValues& values) {
    std::unique_ptr<data::MemTable> rows;
    try {
        if (common::ServerSqlTable(sql, values, 1, rows) && rows)
            return rows;
    } catch (const std::exception& e) {
        throw VatFileReadError(kReadError + std::string(e.what()));
    }
    throw VatFileReadError(kReadError + std::string("сървърът отказа заявката"));
}

// A page's rows taken in parts as the server reads them: each part goes to take as a table and
// is dropped before the next, so that the server reads on while the rows before are written.
// A read-ahead on the connection, or a server that sends no parts, gives the page whole.
void ReadInParts(const std::string& sql, const common::SqlValues& values,
                 const std::function<void(data::DataSet&)>& take) {
    try {
        // The part lives only for one call of take, so take must not keep pointers to its fields
        // or rows. A part that does not load is reported as a read error at once.
        common::ServerSqlInParts(sql, values, [&](const std::uint8_t* data, std::size_t size) {
            data::MemTable part;
            try {
                data::LoadDataSetFromBytes(data, size, part);
            } catch (const std::exception& e) {
                throw VatFileReadError(kReadError + std::string(e.what()));
            }
            take(part);
        });
    } catch (const VatFileError&) {
        // Refusals raised inside take leave with their own text, without the read-error words in
        // front. LongNumber has no base class, so it matches neither handler here and reaches
        // WriteLedger.
        throw;
    } catch (const std::exception& e) {
        throw VatFileReadError(kReadError + std::string(e.what()));
    }
}

std::string WithoutBlanks(const std::string& s) {
    return core::StringReplace(s, " ", "");
}

// A card's number: the VAT number unless blank or ".", else the BULSTAT; trimmed, no blanks.
std::string CardNumber(const std::string& danN, const std::string& bulstat) {
    // " BG 123 456 789 " gives "BG123456789"; a VAT number of "." falls back to the BULSTAT. When
    // both are blank the result is empty, which ViesText takes as a missing number.
    std::string n = core::Trim(danN);
    if (n.empty() || n == ".")
        n = core::Trim(bulstat);
    return WithoutBlanks(n);
}

// Empty text is not a number here, so a row without a document kind is refused in Record.
bool AllDigits(const std::string& s) {
    if (s.empty())
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// A Bulgarian number ("BG" and a BULSTAT or a person's EGN, or the BULSTAT alone) passes its
// check digits; a foreign number is not checked here.
bool BulgarianNumberChecks(const std::string& n) {
    std::string digits;
    // The prefix is compared without regard to case, so "bg" and "BG" both lead to the check of
    // the rest. "DE123456789" has another prefix and is not all digits, so it returns true
    // unchecked, as does empty text.
    if (n.size() >= 2 && core::UpperCase(n.substr(0, 2)) == "BG")
        digits = n.substr(2);
    else if (AllDigits(n))
        digits = n;
    else
        return true;
    // A person's number is tried only at exactly ten digits, after the BULSTAT check has failed.
    return common::IsValidBulstat(digits) || (digits.size() == 10 && common::IsValidEGN(digits));
}

std::int64_t Cents(double v) {
    // Rounds rather than cuts: 0.29 * 100 is slightly below 29 in binary, and a plain cast would
    // give 28. Whole cents then add up without drift, and halves go away from zero for negative
    // amounts too.
    return std::llround(v * 100);
}

double FromCents(std::int64_t c) {
    return static_cast<double>(c) / 100;
}

std::string Two(int n) {
    return ZeroPadding(std::to_string(n), 2);
}

std::string Text(data::DataSet& t, const char* field) {
    return t.FieldByName(field).AsString();
}

// The name on a counterparty's card, "" without one; read only for a refusal's message.
std::string CardName(const std::string& id) {
    // A customer without a card gives no row, and the message then simply ends without a name.
    auto rows =
        Read("SELECT k.Text_Text AS KName FROM DBKart.Klienty k WHERE k.Id = :id", {{"id", id}});
    rows->First();
    return rows->Eof() ? std::string() : rows->FieldByName("KName").AsString();
}

// The totals of the written rows in cents, by column.
using Totals = std::map<std::string, std::int64_t>;

// Writes one period into one file set and carries the totals between its methods. WriteLedger
// fills them, DeclarationLine reads them, and ViesText asks the server for its own sums. The firm
// and the set are held by reference and must outlive the object.
class Writer {
public:
    // The period must already be valid, because the last day of the month is computed here. For
    // 2024 and 2 the period text is "202402" and the end is 29 February 2024.
    Writer(int year, int period, const VatAgencyFirm& firm, VatFileSet& set, int pageRows)
        : year_(year), period_(period), firm_(firm), set_(set), pageRows_(pageRows),
          periodText_(std::to_string(year) + Two(period)),
          periodEnd_(core::EncodeDate(year, period, core::DaysInMonth(year, period))) {}

    std::int64_t WriteLedger(const Ledger& l) {
        // Handing over empty text first brings the file into the set even when the ledger has no
        // rows.
        set_.Append(l.File, "");
        const common::SqlValues values{{"godina", year_}, {"period", period_}, {"vid", l.Vid}};
        // Every row numbered once, then no storno row, before a row is taken.
        auto check = Read("SELECT COUNT(*) AS N, COALESCE(SUM(CASE WHEN d.RNom IS NULL OR d.RNom"
                          " <= 0 THEN 1 ELSE 0 END), 0) AS Empty, COUNT(DISTINCT d.RNom) AS"
                          " Numbers, COALESCE(SUM(CASE WHEN d.FlagStorno <> 0 THEN 1 ELSE 0 END),"
                          " 0) AS Storno" +
                              std::string(kLedgerTable) + kPeriodRows,
                          values);
        check->First();
        const std::int64_t count = check->FieldByName("N").AsLargeInt();
        const std::int64_t empty = check->FieldByName("Empty").AsLargeInt();
        // With no empty number left, the distinct numbers must equal the rows. Rows numbered 1, 2,
        // 2 give 2 against 3 and are refused. The paging below relies on this: it continues after
        // the last number, so a duplicate at a page's edge would be lost.
        if (empty > 0 || check->FieldByName("Numbers").AsLargeInt() != count - empty)
            throw VatFileError(l.NotNumbered);
        if (check->FieldByName("Storno").AsLargeInt() > 0)
            throw VatFileError(l.Storno);

        std::string sql = "SELECT d.RNom, d.Klon, d.VidDoc, d.NDoc, d.DataDoc, d.IdCust,"
                          " d.CustName, d.VidStok, d.Dost_163a, d.DDSRejim, d.VATIN, d.SFL,"
                          " k.Id AS KId, k.DanN AS KDanN, k.BulStat AS KBulstat";
        // The two arrays differ in length, so both are copied into vectors to give the conditional
        // one common type.
        for (const char* a :
             l.Sales ? std::vector<const char*>(std::begin(kSalesAmounts), std::end(kSalesAmounts))
                     : std::vector<const char*>(std::begin(kPurchaseAmounts),
                                                std::end(kPurchaseAmounts)))
            sql += std::string(", d.") + a;
        // The LEFT JOIN keeps rows whose customer has no card, so that Record can refuse them by
        // name instead of the row vanishing. Each page starts after the last number read;
        // beginning at 0 misses nothing, since the check has ruled out numbers of 0 or less.
        sql += std::string(kLedgerTable) + " LEFT JOIN DBKart.Klienty k ON k.Id = d.IdCust" +
               kPeriodRows + " AND d.RNom > :after ORDER BY d.RNom LIMIT :rows";
        std::int64_t written = 0, after = 0;
        // Cleared for each ledger, with one place per amount column. The sums reach totals_ only
        // after the whole ledger has been read.
        sums_.assign(Amounts(l).size(), 0);
        std::string bytes; // a part's records; its room is kept from part to part
        try {
            for (;;) {
                common::SqlValues page = values;
                page.emplace_back("after", after);
                page.emplace_back("rows", pageRows_);
                int n = 0;
                // n counts the rows of all parts of the page, not of one part, because the end
                // test below compares it with the page size.
                ReadInParts(sql, page, [&](data::DataSet& rows) {
                    // Looked up anew for each part, since the fields belong to that part's table.
                    const RowFields f(rows, l);
                    bytes.clear();
                    for (rows.First(); !rows.Eof(); rows.Next(), ++n) {
                        Record(l, f, bytes);
                        // Moves the start of the next page along with the rows, so it stands at
                        // the last number written when the page ends.
                        after = f.RNom->AsLargeInt();
                        ++written;
                    }
                    set_.Append(l.File, bytes);
                });
                // A short page is the last one. With pages of 2 and the numbers 1, 2, 3, the first
                // read gives two rows and the second one, which ends the loop; with exactly 4 rows
                // a third, empty read ends it.
                if (n < pageRows_)
                    break;
            }
        } catch (const LongNumber& e) {
            // The card's name is read once the page's call has ended.
            throw VatFileError(
                l.Sales ? "ВНИМАНИЕ! Открита е ФАТАЛНА ГРЕШКА в дневник ПРОДАЖБИ!\r\nДДС(VAT) "
                          "номер: " +
                              e.Number + "\r\nза клиент №: " + e.Cust + " - " + CardName(e.Cust) +
                              "\r\nнадхвърля максимално допустимите 15 символа???"
                        : "ВНИМАНИЕ! Открита е ФАТАЛНА ГРЕШКА в дневник ПОКУПКИ!\r\nДДС(VAT) "
                          "номер:" +
                              e.Number + "\r\nза доставчик: " + e.Cust + " - " + CardName(e.Cust) +
                              "\r\nнадхвърля максимално допустимите 15 символа???");
        }
        // The check and the pages are separate queries, so another user may add or remove rows
        // between them. A differing count stops the run before these sums enter the totals.
        if (written != count)
            throw VatFileReadError(kReadError + std::string(l.Where) +
                                   " се промени по време на четенето");
        const auto names = Amounts(l);
        for (std::size_t i = 0; i < names.size(); ++i)
            totals_[names[i]] += sums_[i];
        return written;
    }

    // Call it after both ledgers are written, as it takes its sums from totals_. Without cells no
    // ledger has been read, and the same code then gives a line of zeros.
    std::string DeclarationLine(std::int64_t sales, std::int64_t purchases,
                                const std::optional<std::map<std::string, double>>& cells) {
        VatRecord r("Декларация", VatCodePage::Ansi);
        r.Value(firm_.Dn, 15, A::Left, "ДДС номер на фирмата")
            .Text(firm_.Name, 50, A::Left, "Име на фирмата")
            .Value(periodText_, 6, A::Left, "Период")
            .Text(firm_.PersonEgn + "/" + firm_.PersonName, 50, A::Left, "Подаващо лице")
            .Value(std::to_string(sales), 15, A::Right, "Брой редове в Prodagbi.txt")
            .Value(std::to_string(purchases), 15, A::Right, "Брой редове в Pokupki.txt");
        struct Cell {
            const char* Name;
            std::vector<const char*> Columns;
        };
        // The order of this list is the order of the amounts in the line, not the numeric order of
        // the cells. Several columns under one cell are added: 100.00 in DanOsnVOP and 50.50 in
        // DanOsn82 give 150.50 in cell 12.
        const Cell sums[] = {
            {"01", {"ObDanOsn"}},
            {"20", {"ObDDS"}},
            {"11", {"DanOsn20"}},
            {"21", {"DDS20"}},
            {"12", {"DanOsnVOP", "DanOsn82"}},
            {"22", {"DDSVop82"}},
            {"23", {"DDSDr"}},
            {"13", {"DanOsn7"}},
            {"24", {"DDS7"}},
            {"14", {"DanOsn_Gl3"}},
            {"15", {"DanOsnVod"}},
            {"16", {"DanOsn_Chl140"}},
            {"17", {"DanOsn_Chl22"}},
            {"18", {"DanOsn_Chl69", "DanOsn_3Str"}},
            {"19", {"DanOsn_VOP"}},
            {"30", {"Dost_0", "Dost_3Strana"}},
            {"31", {"Dost_20"}},
            {"41", {"Dost_DDS20"}},
            {"32", {"Dost_Ch"}},
            {"42", {"Dost_DDSCh"}},
            {"43", {"Dost_GodKor"}},
        };
        for (const Cell& c : sums) {
            std::int64_t total = 0;
            // A key that is not in the map is created as 0, so a misspelt column would give a zero
            // cell without any error. Keep these names equal to those in the amount lists.
            for (const char* col : c.Columns)
                total += totals_[col];
            r.Amount(FromCents(total), std::string("клетка ") + c.Name);
        }
        // These cells come from the stored return, not from the ledger rows. A return that was not
        // found and a cell missing from it both count as 0.
        auto cell = [&](const char* name) {
            if (!cells)
                return 0.0;
            const auto it = cells->find(name);
            return it == cells->end() ? 0.0 : it->second;
        };
        r.Amount(cell("K_33"), "клетка 33", 4);
        // c + 2 skips the "K_" of the key, so "K_40" is named as cell 40 in messages.
        for (const char* c : {"K_40", "K_50", "K_60", "K_70", "K_71", "K_80", "K_81", "K_82"})
            r.Amount(cell(c), std::string("клетка ") + (c + 2));
        return r.Line();
    }

    // The VIES file's text; empty without intra-Community supplies. Lines: the VIR lines.
    std::string ViesText(int& Lines) {
        // Set before anything else, so that the early return without supplies also reports no
        // lines.
        Lines = 0;
        const common::SqlValues values{{"godina", year_}, {"period", period_}, {"vid", 1}};
        // Used for both the sums and the groups. Rows with zero in all three columns would
        // otherwise bring in customers who have nothing to declare, and those could be refused for
        // their country.
        const std::string amounts =
            " AND (d.DanOsnVod <> 0 OR d.DanOsn_Chl22 <> 0 OR d.DanOsn_3Str <> 0)";
        auto sums = Read("SELECT COALESCE(SUM(d.DanOsnVod), 0) AS Vod, COALESCE(SUM("
                         "d.DanOsn_Chl22), 0) AS Chl22, COALESCE(SUM(d.DanOsn_3Str), 0) AS DS3" +
                             std::string(kLedgerTable) + kPeriodRows + amounts,
                         values);
        sums->First();
        // The totals are rounded by the session's amount mask, with two decimals when none is set.
        std::string mask = common::CurrentSession().AmountMask;
        if (mask.empty())
            mask = "0.00";
        const double vod = sums->FieldByName("Vod").AsFloat();
        const double total = common::RoundUpByMask(
            mask, vod + sums->FieldByName("Chl22").AsFloat() + sums->FieldByName("DS3").AsFloat());
        const double supplies = common::RoundUpByMask(mask, vod);
        // Both must be zero to skip the file. If DanOsnVod is 100 and DanOsn_Chl22 is -100, the
        // total is 0 but the supplies are 100, so the file is still written.
        if (total == 0 && supplies == 0)
            return "";
        auto groups = Read(
            "SELECT d.IdCust, k.Id AS KId, k.DanN, k.BulStat, k.Strana, s.Euro,"
            " SUM(d.DanOsnVod) AS DanOsnVod, SUM(d.DanOsn_3Str) AS DanOsn_3Str,"
            " SUM(d.DanOsn_Chl22) AS DanOsn_Chl22 FROM DBSys.DDSPROD_EURO d LEFT JOIN"
            " DBKart.Klienty k ON k.Id = d.IdCust LEFT JOIN DBKart.Strana s ON s.Id = k.Strana" +
                std::string(kPeriodRows) + amounts +
                " GROUP BY d.IdCust, k.Id, k.DanN, k.BulStat, k.Strana, s.Euro ORDER BY d.IdCust",
            values);
        const std::string month = Two(period_) + "/" + std::to_string(year_);
        std::string lines;
        int seq = 0;
        for (groups->First(); !groups->Eof(); groups->Next()) {
            const std::string cust = Text(*groups, "IdCust");
            // The join gives a null KId when the customer has no card. That case and a card with
            // neither number both end as empty text, and one refusal covers them.
            const std::string number =
                groups->FieldByName("KId").IsNull()
                    ? ""
                    : CardNumber(Text(*groups, "DanN"), Text(*groups, "BulStat"));
            if (number.empty())
                throw VatFileError("Контрагент с номер:" + cust +
                                   "  не е открит в картотеката\r\nили е с непопълнени данни за "
                                   "VAT и БУЛСТАТ!\r\n (Дневник продажби)");
            const std::string country = core::UpperCase(core::Trim(Text(*groups, "Strana")));
            data::Field& euro = groups->FieldByName("Euro");
            // Euro is null when the card's country is empty or not found in the country table, so
            // the null test must come before the value is read. BG is refused whatever its flag
            // says.
            if (country.empty() || country == "BG" || euro.IsNull() || !euro.AsBoolean())
                throw VatFileError("Контрагент с номер: " + cust +
                                   " не е от друга държава членка на ЕС! (VIES)");
            VatRecord r("VIES, контрагент " + cust, VatCodePage::Ansi);
            r.Free("VIR", "")
                .Value(std::to_string(++seq), 5, A::Right, "Пореден номер")
                .Value(number, 15, A::Left, "ДДС номер")
                .Amount(groups->FieldByName("DanOsnVod").AsFloat(), "ВОД", 12)
                .Amount(groups->FieldByName("DanOsn_3Str").AsFloat(), "Тристранни операции", 12)
                .Amount(groups->FieldByName("DanOsn_Chl22").AsFloat(), "Услуги по чл.21, ал.2", 12)
                .Free(month, "");
            lines += r.Line();
        }
        // The header carries the line count, so it is built after the customer lines although it
        // is written before them.
        VatRecord vhr("VIES, VHR", VatCodePage::Ansi);
        vhr.Free("VHR" + month, "").Value(std::to_string(seq), 5, A::Right, "Брой редове");
        VatRecord vdr("VIES, VDR", VatCodePage::Ansi);
        vdr.Free("VDR", "")
            .Value(firm_.PersonEgn, 15, A::Left, "ЕГН на подаващото лице")
            .Text(firm_.PersonName, 150, A::Left, "Подаващо лице")
            .Text(firm_.PersonCity, 50, A::Left, "Град")
            .Value(firm_.PersonPostcode, 4, A::Right, "Пощенски код")
            .Text(firm_.PersonAddress, 150, A::Left, "Адрес за кореспонденция")
            .Free(firm_.PersonCapacity == "Представляващ" ? "R" : "A", "");
        VatRecord vtr("VIES, VTR", VatCodePage::Ansi);
        vtr.Free("VTR", "")
            .Value(firm_.Dn, 15, A::Left, "ДДС номер на фирмата")
            .Text(firm_.Name, 150, A::Left, "Име на фирмата")
            .Text(firm_.Address, 200, A::Left, "Адрес на фирмата");
        VatRecord ttr("VIES, TTR", VatCodePage::Ansi);
        ttr.Free("TTR", "")
            .Amount(total, "Обща данъчна основа", 12)
            .Amount(supplies, "ВОД общо", 12);
        Lines = seq;
        // The order of the records in the file is set here: VHR, VDR, VTR, TTR and then the VIR
        // lines.
        return vhr.Line() + vdr.Line() + vtr.Line() + ttr.Line() + lines;
    }

private:
    // A number over 15 characters; its refusal names the card, read after the page's call.
    struct LongNumber {
        std::string Number, Cust;
    };

    // The single source of the column order: RowFields, sums_ and the record's amounts all go by
    // position in this list.
    static std::span<const char* const> Amounts(const Ledger& l) {
        if (l.Sales)
            return kSalesAmounts;
        return kPurchaseAmounts;
    }

    // A page's fields, found by name once.
    struct RowFields {
        RowFields(data::DataSet& t, const Ledger& l)
            : RNom(&t.FieldByName("RNom")), NDoc(&t.FieldByName("NDoc")),
              IdCust(&t.FieldByName("IdCust")), KId(&t.FieldByName("KId")),
              SFL(&t.FieldByName("SFL")), VATIN(&t.FieldByName("VATIN")),
              KDanN(&t.FieldByName("KDanN")), KBulstat(&t.FieldByName("KBulstat")),
              DataDoc(&t.FieldByName("DataDoc")), VidDoc(&t.FieldByName("VidDoc")),
              Klon(&t.FieldByName("Klon")), CustName(&t.FieldByName("CustName")),
              VidStok(&t.FieldByName("VidStok")), DDSRejim(&t.FieldByName("DDSRejim")),
              Dost_163a(&t.FieldByName("Dost_163a")) {
            for (const char* a : Amounts(l))
                Sums.push_back(&t.FieldByName(a));
        }
        data::Field *RNom, *NDoc, *IdCust, *KId, *SFL, *VATIN, *KDanN, *KBulstat, *DataDoc, *VidDoc,
            *Klon, *CustName, *VidStok, *DDSRejim, *Dost_163a;
        std::vector<data::Field*> Sums; // in the order of Amounts
    };

    // Appends the row's record to out.
    void Record(const Ledger& l, const RowFields& t, std::string& out) {
        // Checks run before the record is started, so a refused row adds nothing to out. The sums
        // grow as the amounts are written.
        const std::string rnom = t.RNom->AsString();
        const std::string ndoc = core::Trim(t.NDoc->AsString());
        std::string& where = where_; // its room is kept from row to row
        where.assign(l.Where).append(", ред ").append(rnom).append(", документ ").append(ndoc);
        const std::string cust = t.IdCust->AsString();
        const bool known = !t.KId->IsNull();
        std::string number;
        // Such a sales row carries its own number, so the customer's card is not needed. Other
        // rows take the number from the card and are refused without one.
        if (l.Sales && t.SFL->AsInteger() == 1) {
            number = core::Trim(t.VATIN->AsString());
        } else {
            if (!known)
                throw VatFileError(l.Sales ? "Контрагент с номер: \"" + cust +
                                                 "\" не е открит в картотеката!\r\n (Дневник "
                                                 "продажби)"
                                           : "Контрагент с номер:" + cust +
                                                 "  не е открит в картотеката!\r\n (Дневник "
                                                 "Покупки)");
            number = CardNumber(t.KDanN->AsString(), t.KBulstat->AsString());
        }
        // Tested before the check digits, so an overlong number gets the message with the
        // customer's name.
        if (core::Length(number) > 15)
            throw LongNumber{number, cust};
        if (!BulgarianNumberChecks(number))
            throw VatFileError(where + ": ДДС номер '" + number + "' не е валиден");
        data::Field& date = *t.DataDoc;
        // A date of value 0 counts as missing, the same as null.
        if (date.IsNull() || date.AsDateTime().value == 0)
            throw VatFileError(where + ": липсва дата на документа");
        // The time of day is cut off first: a document of 31 March at 15:30 would otherwise lie
        // after a period end held as midnight of 31 March. Earlier dates are accepted, with no
        // lower limit.
        if (std::floor(date.AsDateTime().value) > periodEnd_.value)
            throw VatFileError(where + ": датата на документа " +
                               FormatVatFileDate(date.AsDateTime()) + " е след края на периода");
        const std::string kind = core::Trim(t.VidDoc->AsString());
        if (!AllDigits(kind))
            throw VatFileError(where + ": Вид документ '" + kind + "' не е число");

        // One record object serves all rows; Restart must come first, both to begin a new line and
        // to give it this row's place for messages.
        VatRecord& r = record_;
        r.Restart(where);
        r.Value(firm_.Dn, 15, A::Left, "ДДС номер на фирмата")
            .Value(periodText_, 6, A::Left, "Период")
            .Value(core::Trim(t.Klon->AsString()), 4, A::Left, "Клон")
            .Value(rnom, 15, A::Right, "№ по ред")
            .Value(ZeroPadding(kind, 2), 2, A::Left, "Вид документ")
            .Value(ZeroPadding(ndoc, 10), 20, A::Left, "№ документ")
            .Date(date.AsDateTime())
            .Value(number, 15, A::Left, "ДДС номер")
            .Text(core::TrimView(t.CustName->AsString()), 50, A::Left, "Име на контрагента")
            .Text(core::TrimView(t.VidStok->AsString()), 30, A::Left, "Вид стока /услуга");
        // From 2014 a row of a special regime is written but not totalled.
        const bool totalled = year_ < 2014 || t.DDSRejim->AsInteger() <= 1;
        const auto names = Amounts(l);
        for (std::size_t i = 0; i < names.size(); ++i) {
            // The amount goes into the record in any case; only the sum depends on the regime. In
            // 2014 a row with DDSRejim 2 and 100.00 shows 100.00 in the file and adds nothing to
            // the declaration.
            const double v = t.Sums[i]->AsFloat();
            r.Amount(v, names[i]);
            if (totalled)
                sums_[i] += Cents(v);
        }
        // This field ends the record only from 2014 on, so records of earlier years are one field
        // shorter.
        if (year_ >= 2014)
            r.Value(core::Trim(t.Dost_163a->AsString()), 2, A::Right, "Доставки по чл.163а");
        r.AppendLineTo(out);
    }

    int year_, period_;
    const VatAgencyFirm& firm_;
    VatFileSet& set_;
    int pageRows_;
    std::string periodText_;
    core::DateTime periodEnd_;
    Totals totals_;
    std::vector<std::int64_t> sums_; // the ledger being written, in the order of Amounts
    std::string where_;              // the row's place, for refusals
    // The code page is chosen once here; the place given is empty because each row sets its own
    // through Restart.
    VatRecord record_{"", VatCodePage::Ansi};
};

void ShowRefusal(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kCaption, {ui::mbOK});
}

} // namespace

// Refuses a missing or failing VAT number before any file is begun. The other texts are taken as
// they are, trimmed, and may be empty.
VatAgencyFirm ReadVatAgencyFirm() {
    auto text = [](const char* key) { return core::Trim(common::FirmText(key)); };
    VatAgencyFirm f;
    // Inner blanks go as well, so a number typed as "BG 123 456 789" is checked and written
    // without them.
    f.Dn = WithoutBlanks(text("f_dn"));
    if (f.Dn.empty())
        throw VatFileError(
            "Не е посочен VAT номер в настойките!\r\nКорегирайте настройките и опитайте отново.");
    if (!BulgarianNumberChecks(f.Dn))
        throw VatFileError("Данни на фирмата: ДДС номер '" + f.Dn + "' не е валиден");
    f.Name = text("f_text");
    f.Address = text("faddr_text");
    f.PersonEgn = text("fupaln_egn");
    f.PersonName = text("fupaln_lice");
    f.PersonCapacity = text("fupaln_vid");
    f.PersonCity = text("fupaln_city");
    f.PersonPostcode = text("fupaln_postcode");
    f.PersonAddress = text("fupaln_adrkores");
    return f;
}

// With Cells absent the ledgers are not read: both ledger files and the declaration are still
// made, the counts stay at their initial values and there is no VIES file.
VatAgencyFilesWritten WriteVatAgencyFiles(int Year, int Period, const std::string& Directory,
                                          const VatAgencyFirm& Firm,
                                          const std::optional<std::map<std::string, double>>& Cells,
                                          int PageRows) {
    // Must come before the Writer is built, because its constructor computes a date from the year
    // and month.
    if (Year < 2007 || Year > 9999 || Period < 1 || Period > 12)
        throw VatFileError("Невалиден период: " + std::to_string(Period) + " / " +
                           std::to_string(Year));
    // With a page size of 0 no page could ever be shorter than the limit, and the loop in
    // WriteLedger would not end.
    if (PageRows < 1)
        PageRows = 1;
    VatFileSet set(Directory);
    Writer w(Year, Period, Firm, set, PageRows);
    VatAgencyFilesWritten out;
    if (Cells) {
        out.SalesLines = w.WriteLedger(kSales);
        out.PurchaseLines = w.WriteLedger(kPurchases);
    } else {
        set.Append(kSalesFile, "");
        set.Append(kPurchasesFile, "");
    }
    // The line counts and the totals both come from the two WriteLedger calls, so this cannot move
    // above them.
    set.Append(kReturnFile, w.DeclarationLine(out.SalesLines, out.PurchaseLines, Cells));
    if (Cells) {
        const std::string vies = w.ViesText(out.ViesLines);
        if (!vies.empty())
            set.Append(kViesFile, vies);
    }
    // A refusal anywhere above leaves by exception and never gets here.
    set.Commit();
    return out;
}

void CreateVatFiles(int Year, int Period, const std::string& Directory) {
    if (!common::CurrentSession().Nastr_4_802_700_3) {
        ui::ShowPlainMessage("Фирмата не е регистрирана по ДДС!");
        return;
    }
    // Renumbering changes the ledgers on the server, so consent is asked before anything else.
    // Whatever stops the run after that step does not undo the new numbers.
    if (ui::AskYesNo("Създаването на ДДС дискета ще преномерира дневниците на покупките и "
                     "продажбите. Сигурен ли сте?") != ui::mrYes)
        return;
    int method = 0;
    if (!reporting::AskTwoOptions("Метод на преномериране ...", "По хронология", "По № документ",
                                  method))
        return;
    try {
        // Both ledgers in the chosen order: by date, or by document number.
        const bool byNumber = method == 2;
        bool renumbered = false;
        try {
            TServerMethods1Client& server = common::ConnectedServer();
            const RenumberingFeature& by = kRenumberByVatFiles;
            // The sales go first, and if they fail the purchases are not touched. A false answer
            // and an exception, including one from getting the connection, end in the same
            // refusal.
            renumbered = server.ReNumDDS(Year, Period, kSalesLedger, byNumber ? 3000 : 2000,
                                         by.Menu1, by.Menu2, by.Feature) &&
                         server.ReNumDDS(Year, Period, kPurchaseLedger, byNumber ? 4 : 2, by.Menu1,
                                         by.Menu2, by.Feature);
        } catch (const std::exception&) {
            renumbered = false;
        }
        if (!renumbered)
            throw VatFileError("Грешка при преномериране!");
        std::optional<std::map<std::string, double>> cells;
        try {
            cells = ReadVatReturn(Year, Period);
        } catch (const std::exception& e) {
            throw VatFileReadError(kReadError + std::string(e.what()));
        }
        // No return is not an error by itself: OK stops the run so that the user can generate one,
        // and Cancel goes on and makes the empty files.
        if (!cells) {
            const int answer = ui::ShowMessageDialog(
                "Не са открити данни за избрания период!\r\nПреди изготвяне на изходите за "
                "ДДС(дискетата)\r\nтрябва да генерирате ДДС декларация (3.308.896)!\r\r\nЗа да "
                "изготвите празен изход изберете \"Отказ\"!",
                ui::mtWarning, kCaption, {ui::mbOK, ui::mbCancel});
            if (answer != ui::mrCancel)
                return;
        }
        // The firm is read as an argument of the call, so its refusals come before the file set
        // exists. The temporary lives until the call returns, which is as long as the Writer's
        // reference needs it.
        WriteVatAgencyFiles(Year, Period, Directory, ReadVatAgencyFirm(), cells);
    } catch (const VatFileWriteError& e) {
        ui::ShowMessageDialog("Внимание ! Внимание ! Внимание!\r\nГрешка при опит за създаване на "
                              "файловете!\r\n" +
                                  std::string(e.what()),
                              ui::mtError, common::FirmText("f_text"), {ui::mbOK});
        return;
    } catch (const VatFileError& e) {
        ShowRefusal(e.what());
        return;
    } catch (const std::exception& e) {
        ShowRefusal(kReadError + std::string(e.what()));
        return;
    }
    ui::ShowMessageDialog("Данните за записани успешно!", ui::mtInformation, kCaption, {ui::mbOK});
}

} // namespace vat
