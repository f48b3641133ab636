// Invoice lines from a warehouse transfer protocol: the protocol's lines become goods lines of
// the destination warehouse, their prices with VAT split into amount and VAT by the article's
// VAT percent. An article missing from the catalogue is named and adds no line.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/NumberHelpers.h"
#include "common/Settings.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "reporting/CatalogCodeAsks.h"
#include "sales/InvoiceLineSources.h"
#include "sales/InvoiceSourceCommon.h"
#include "sales/TNewOtsFAFakt.h"
#include "warehouse/posting/TransferRowViews.h"

namespace sales {

namespace transfers {

using namespace source;
namespace tr = warehouse::transfer_rows;

// Copies one transfer protocol into the invoice's TempCDS. The picked protocol number leads to its
// register row, whose year, month and pair of archive numbers are the key the protocol's rows are
// loaded by. Each line row then settles its line kind first, because the kind gives the account
// suffix and the suffix names the catalogue column that is read for the sales account. Lines
// already posted stay when a later row is skipped.
constexpr int kTransferDoc = 301;

// The line kind of a row: by its kind index, or the user's preset kind for older rows.
int LineKindOf(const tr::LineRow& line) {
    // A kind index of 2 gives 200 + 5 * 2 = 210. A present value that is no number counts as 0 and
    // gives 200.
    if (line.HasValue(tr::LineRow::Field::MatOrStok))
        return 200 + 5 * static_cast<int>(Number(line.MatOrStok()));
    const int user = common::CurrentSession().CurrentUserNo;
    // The preset is kept per user under 1000 plus the user number, so user 7 reads key 1007. A
    // preset of 0 or less falls back to 200.
    const int preset = LineKindOfSetting(common::GetNastr(1, 703, 789, 1000 + user));
    return preset > 0 ? preset : 200;
}

} // namespace transfers

bool AddLinesFromTransfer(TNewOtsFAFakt& f) {
    using namespace transfers;
    std::string number;
    // This is the only exit with false. A missing line set or document returns true as well, so
    // true does not tell the caller that lines were added.
    if (!reporting::AskCatalogCodeEx(
            number, "Протокол №", "FBDATA", "Prem_Skl", "NoIsk", "Year",
            "Month,Data,Otskl,ToSkl,Cust,SumKol",
            "Протокол №#80@Година#60@Месец#60@Дата#70@От склад#80@Към склад#80@Превозно "
            "с-во#80@Общо кол-во#80",
            "", 0, 0, 0))
        return false;
    number = core::Trim(number);
    if (!f.TempCDS)
        return true;
    std::string m;
    RegisterRow("DBSys", "MPre", "Year,Month,ArhNo1,ArhNo2,OtSkl,toskl", number, m);
    // The positions follow the field list of the lookup above. Position 4, the source warehouse,
    // is passed over because the invoice lines need only the destination.
    const std::string y = FieldOf(m, 0), mo = FieldOf(m, 1), a1 = FieldOf(m, 2), a2 = FieldOf(m, 3),
                      to = FieldOf(m, 5);
    // Parsed as optionals rather than through Number, which would turn an unreadable text into 0
    // and let it pass as a key.
    const auto year = core::TryStrToInt64(core::Trim(y));
    const auto month = core::TryStrToInt64(core::Trim(mo));
    const auto sar1 = core::TryStrToInt64(core::Trim(a1));
    const auto sar2 = core::TryStrToInt64(core::Trim(a2));
    SourceRows rows;
    // The order of the tests matters: the four values are dereferenced only after each is known to
    // be present. A result of 0 and one of -1 end in the same message.
    if (!year || !month || !sar1 || !sar2 ||
        FetchDocumentRows(static_cast<int>(*year), static_cast<int>(*month), kTransferDoc, *sar1,
                          *sar2, rows) < 1) {
        Warning("Не съществува документ, въведен с екранен документ номер " +
                std::to_string(kTransferDoc) + ", година " + y + ", месец " + mo +
                ", със арх. номер документ " + a1 + "-" + a2);
        return true;
    }
    data::DataSet& lines = *f.TempCDS;
    for (const auto& [kind, v] : rows) {
        if (kind != tr::kLine)
            continue;
        const tr::LineRow line(kind, 0, v);
        const std::string code = line.MatNo();
        const int lineKind = LineKindOf(line);
        const std::string suffix = AccountSuffix(lineKind);
        std::string mat;
        // The joined result holds the VAT percent in field 0 and the sales account in field 1;
        // with suffix 303 the second column would be Smetka303_pr.
        if (!common::KartNoToName("FBDATA", "Mat", "PrDDS,Smetka" + suffix + "_pr",
                                  core::Trim(code), mat, true) ||
            mat.empty()) {
            Warning("Липсва в картотеката!\r\n" + code);
            continue;
        }
        const double qty = Number(line.AmountText());
        const double vat = Number(FieldOf(mat, 0));
        const TransferAmounts a = TransferLineAmounts(Number(line.Price2Text()), qty, vat);
        lines.Append();
        lines.FieldByName("Sign").SetAsInteger(22);
        SetText(lines, "Skld", to);
        SetText(lines, "Mat_Usl", code);
        SetText(lines, "Text", line.MatDesc());
        SetText(lines, "mrka1", line.Mesure());
        lines.FieldByName("Kol1").SetAsFloat(qty);
        // The Set helpers pass over a field the line structure lacks, so optional columns go
        // through them.
        SetFloat(lines, "CenaSch", Number(line.StoinostText()));
        SetFloat(lines, "FirstEdCenaIzp", Number(line.PriceText()));
        SetInt(lines, "Wath", lineKind);
        SetText(lines, "Smetka", line.Smetka());
        SetText(lines, "An1", to);
        const std::pair<const char*, const std::string&> levels[] = {
            {"An2", line.AN2()}, {"An3", line.AN3()}, {"An4", line.AN4()}, {"An5", line.AN5()}};
        for (const auto& [field, value] : levels)
            SetText(lines, field, value);
        lines.FieldByName("Suma").SetAsFloat(a.Suma);
        SetFloat(lines, "DanOsnova", a.Suma);
        SetFloat(lines, "DDSPrc", vat);
        SetText(lines, "DDSOsnovanie", "0");
        SetFloat(lines, "EdCena", a.EdCena);
        lines.FieldByName("DDS").SetAsFloat(a.DDS);
        lines.FieldByName("SumaDDS").SetAsFloat(a.SumaDDS);
        SetText(lines, "Smetka_Pr", FieldOf(mat, 1));
        // The sales account is analysed by destination warehouse, then article; its three
        // remaining levels are filled with "0".
        SetText(lines, "An1_Pr", to);
        SetText(lines, "An2_Pr", code);
        for (const char* zero : {"An3_Pr", "An4_Pr", "An5_Pr"})
            SetText(lines, zero, "0");
        lines.Post();
    }
    return true;
}

} // namespace sales
