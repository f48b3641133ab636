// The weighbridge note and the packaging sheet on their server-stored templates.
#include "printing/TemplatePrints.h"

#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "printing/LayoutBuild.h"
#include "printing/PostedDocumentPrint.h"
#include "purchases/posting/PurchaseProtocolRowViews.h"
#include "reporting/TPreviewFR_form.h"
#include "warehouse/posting/TransferRowViews.h"

namespace printing {

namespace {

namespace purchase_protocol_rows = purchases::protocol_rows;
namespace transfer_rows = warehouse::transfer_rows;

constexpr const char* kWeighbridgeTitle = "Кантарна бележка";
constexpr const char* kPackagingTitle = "Амбалажен лист";
constexpr const char* kNoData = "Няма  данни";

// A text field and its size in characters; PutText later cuts values to that size.
struct TextField {
    const char* Name;
    int Size;
};

// BranchID and BranchName are filled only for a purchase with a branch code; on other notes they
// stay unset.
constexpr TextField kWeighingHeadFields[] = {
    {"Data", 10},         {"NDoc", 10},     {"NDost", 20},     {"DostName", 200},
    {"MPS", 20},          {"Driver", 200},  {"Operator", 200}, {"Laborant", 200},
    {"Napravlenie", 200}, {"Remarke", 200}, {"BranchID", 20},  {"BranchName", 200}};

// Defines the two tables that FillWeighbridgeNote writes. All fields of a table must be defined
// before its CreateDataSet, and the names must match those used in the Put calls.
void MakeWeighbridgeTables(data::MemTable& head, data::MemTable& rows) {
    for (const TextField& f : kWeighingHeadFields)
        head.AddFieldDef(f.Name, data::FieldType::String, f.Size);
    head.CreateDataSet();
    rows.AddFieldDef("Skl", data::FieldType::String, 20);
    rows.AddFieldDef("MatID", data::FieldType::String, 20);
    rows.AddFieldDef("MatName", data::FieldType::String, 200);
    rows.AddFieldDef("KolFull", data::FieldType::Float);
    rows.AddFieldDef("KolEmpty", data::FieldType::Float);
    rows.AddFieldDef("KolBruto", data::FieldType::Float);
    // This one is text, not a number: a purchase row passes its own text through and a transfer
    // row writes "0". More than 5 characters are cut by PutText.
    rows.AddFieldDef("OtbivPrc", data::FieldType::String, 5);
    rows.AddFieldDef("OtbivKol", data::FieldType::Float);
    rows.AddFieldDef("TimeStart", data::FieldType::String, 20);
    rows.AddFieldDef("TimeFinish", data::FieldType::String, 20);
    rows.CreateDataSet();
}

// A text cut to the field's size in characters.
void PutText(data::DataSet& ds, const char* field, const std::string& value) {
    data::Field& f = ds.FieldByName(field);
    // Copy counts characters from 1, so a field of size 5 turns "12.345" into "12.34". A field of
    // size 0 has no limit and takes the whole text.
    f.SetAsString(f.Size() > 0 ? core::Copy(value, 1, f.Size()) : value);
}

// A missing number leaves the field null instead of 0, so a weight that was not read stays
// distinct from a weight of zero.
void PutNumber(data::DataSet& ds, const char* field, std::optional<double> value) {
    data::Field& f = ds.FieldByName(field);
    if (value)
        f.SetAsFloat(*value);
    else
        f.Clear();
}

std::string OperatorName() {
    const common::ClientSession& s = common::CurrentSession();
    return NulPart(
        CatalogueName("SPOTR", "SpotrNM_Text,SpotrNM_TextGB", std::to_string(s.CurrentUserNo)), 0);
}

// The branch of the supplier: Podelenia by supplier and branch code; "" when there is none.
std::string BranchName(const std::string& supplier, const std::string& branch) {
    std::string res;
    // A failed lookup, like a missing entry, gives an empty name: the note still prints, only
    // without the branch's name.
    try {
        if (!common::KartArrayNoToName(
                "FBDATA", "Podelenia", "Text_Text",
                {common::KeyValue::Unicode(supplier), common::KeyValue::Unicode(branch)}, res, 0))
            return {};
    } catch (const std::exception&) {
        return {};
    }
    return res;
}

// The weighed document's rows into the head and rows tables.
void FillWeighbridgeNote(data::DataSet& records, data::MemTable& head, data::MemTable& rows,
                         AmountLines& numbers) {
    // Read once before the walk, because the same name goes into the head whichever document is
    // printed.
    const std::string operatorName = OperatorName();
    // One walk serves both documents: the kind of each record selects its row view, and kinds
    // without a case are passed over. Header cases add to head, line cases add to rows.
    WalkDocumentRows(records, [&](int kind, const ValueList& row, std::int64_t rowNo) {
        switch (kind) {
        case transfer_rows::kHeader: {
            // For a transfer, ToSKL and ToSKLName take the supplier's places NDost and DostName,
            // and ToSKLName is the direction as well.
            const auto h = row.As<transfer_rows::HeaderRow>(kind, rowNo);
            head.Append();
            PutText(head, "Data", h.DataSch());
            PutText(head, "NDoc", h.NomDoc());
            PutText(head, "NDost", h.ToSKL());
            PutText(head, "DostName", h.ToSKLName());
            PutText(head, "MPS", h.Prevoz());
            PutText(head, "Operator", operatorName);
            PutText(head, "Laborant", h.FromSKLMOLName());
            PutText(head, "Remarke", "");
            // The transfer row gives no driver directly: the name comes from the MOL column of
            // SKLD under the trimmed Prevoz text, the same text that is printed as MPS.
            PutText(head, "Driver", CatalogueName("SKLD", "MOL", core::Trim(h.Prevoz())));
            PutText(head, "Napravlenie", h.ToSKLName());
            head.Post();
            break;
        }
        case transfer_rows::kLine: {
            using F = transfer_rows::LineRow::Field;
            const auto g = row.As<transfer_rows::LineRow>(kind, rowNo);
            rows.Append();
            PutText(rows, "MatID", g.MatNo());
            PutText(rows, "MatName", g.MatDesc());
            PutNumber(rows, "KolFull", numbers.Read(g, F::QFull));
            PutNumber(rows, "KolEmpty", numbers.Read(g, F::QEmpty));
            // A transfer line brings this quantity ready in Amount; only a purchase row works it
            // out from the two weights.
            PutNumber(rows, "KolBruto", numbers.Read(g, F::Amount));
            // Both Otbiv fields are fixed at zero for a transfer, so the template finds a value
            // there and not a null.
            PutText(rows, "OtbivPrc", "0");
            PutNumber(rows, "OtbivKol", 0.0);
            PutText(rows, "TimeStart", WeighingTime(g.StartTime()));
            PutText(rows, "TimeFinish", WeighingTime(g.EndTime()));
            rows.Post();
            break;
        }
        case purchase_protocol_rows::kHeader: {
            // Napravlenie is left unset in this head on purpose of order: the warehouse is known
            // only from the goods rows, and the first kReceived row that yields a name fills it.
            const auto h = row.As<purchase_protocol_rows::HeaderRow>(kind, rowNo);
            head.Append();
            PutText(head, "Data", h.DocDate());
            PutText(head, "NDoc", h.ENDoc());
            PutText(head, "NDost", h.NDost());
            PutText(head, "DostName", h.DostName());
            PutText(head, "MPS", h.BSkl());
            PutText(head, "Operator", operatorName);
            PutText(head, "Laborant", h.LaborantName());
            PutText(head, "Remarke", h.Remarke());
            PutText(head, "Driver", h.DriverName());
            // A blank branch code skips the lookup and leaves both branch fields unset.
            if (!core::Trim(h.BranchID()).empty()) {
                PutText(head, "BranchID", h.BranchID());
                PutText(head, "BranchName",
                        BranchName(core::Trim(h.NDost()), core::Trim(h.BranchID())));
            }
            head.Post();
            break;
        }
        case purchase_protocol_rows::kReceived: {
            using F = purchase_protocol_rows::GoodsRow::Field;
            const auto g = row.As<purchase_protocol_rows::GoodsRow>(kind, rowNo);
            // The direction is the warehouse of the head's first row (head row current).
            if (!head.IsEmpty() && head.FieldByName("Napravlenie").AsString().empty()) {
                // The head row was already posted, so it is reopened for the change. Once the
                // direction has a text, later goods rows leave it alone; if the catalogue gave an
                // empty name, the next row tries again with its own warehouse.
                head.Edit();
                PutText(head, "Napravlenie",
                        CatalogueName("SKLD", "Text_Text", core::Trim(g.Skld())));
                head.Post();
            }
            // A weighed row keeps its full and empty weights in FirstKol and FirstEdCena.
            const std::optional<double> full = numbers.Read(g, F::FirstKol);
            const std::optional<double> empty = numbers.Read(g, F::FirstEdCena);
            rows.Append();
            PutText(rows, "MatID", g.Mat_Usl());
            PutText(rows, "MatName", CatalogueName("Mat", "text_text", core::Trim(g.Mat_Usl())));
            // Full and empty are kept in variables because the difference below needs both.
            // Weights of 12500 and 4500 give a KolBruto of 8000; if either is missing, KolBruto is
            // null and not a difference against zero.
            PutNumber(rows, "KolFull", full);
            PutNumber(rows, "KolEmpty", empty);
            PutNumber(rows, "KolBruto",
                      full && empty ? std::optional<double>(*full - *empty) : std::nullopt);
            PutText(rows, "OtbivPrc", g.DE());
            PutNumber(rows, "OtbivKol", numbers.Read(g, F::PE_DE));
            // The purchase row holds its two weighing lines in CKLSM and MSSM; only the time of
            // day is taken from each.
            PutText(rows, "TimeStart", WeighingTime(g.CKLSM()));
            PutText(rows, "TimeFinish", WeighingTime(g.MSSM()));
            rows.Post();
            break;
        }
        default:
            break;
        }
    });
}

// The template's preview on top and maximised, modal; nothing when the report does not build.
void ShowTemplatePreview(reporting::TPreviewFR_form& w, bool onTopMaximised) {
    // Style and window state are set before the modal call, so the window opens with them.
    if (onTopMaximised) {
        w.SetFormStyle(ui::FormStyle::StayOnTop);
        w.SetWindowState(ui::WindowState::Maximized);
    }
    if (w.ShowReport())
        w.ShowModal();
}

// Both arrays alike; S is the array's suffix.
std::string PackagingSelects(const char* s) {
    // Suffix "A" gives DBSysA.S_AMK_A for the balances and DBSysA.S_MST_A for the movements; "D"
    // gives the same pair in DBSysD.
    const std::string a = std::string("DBSys") + s + ".S_AMK_" + s;
    const std::string m = std::string("DBSys") + s + ".S_MST_" + s;
    // Shared by both movement selects so that they cover the same period and account. Smetka <>
    // KorSm leaves out entries whose two sides are the same account.
    const std::string movements = " WHERE Smetka = :Smetka AND An1 = :An1"
                                  " AND DataSch >= :DateFrom AND DataSch <= :DateTo"
                                  " AND BelK = 0 AND Storno = 0 AND Smetka <> KorSm";
    // The three selects return the same five columns, with 0.0 holding the places a select does
    // not fill, so the outer statement can simply sum them. UNION ALL matters: a plain UNION would
    // merge equal rows and lose quantities. A KolDt of -5 arrives as RzK 5, which lowers the
    // closing quantity by 5 without making the received column negative.
    return "SELECT An1 AS ID_Skl, An2 AS Id_Mat, DtNach - KtNach AS NK, 0.0 AS PrK, 0.0 AS RzK"
           " FROM " +
           a +
           " WHERE Godina = :Godina AND Smetka = :Smetka AND An1 = :An1"
           " AND (DtNach <> 0 OR KtNach <> 0) AND BelK = 0\n"
           "UNION ALL SELECT An1, An2, 0.0, SUM(KolDt), SUM(KolKt) FROM " +
           m + movements + " AND (KolDt > 0 OR KolKt > 0) GROUP BY An1, An2\n" +
           // Storno quantities count on the other side with the opposite sign.
           "UNION ALL SELECT An1, An2, 0.0, SUM(KolKt) * -1, SUM(KolDt) * -1 FROM " + m +
           movements + " AND (KolDt < 0 OR KolKt < 0) GROUP BY An1, An2\n";
}

} // namespace

std::string WeighingTime(const std::string& line) {
    std::vector<std::string> parts;
    // Doubled blanks produce empty parts; dropping them keeps the time in second place, so
    // "12.03.2014  08:15:40" still gives "08:15".
    for (const std::string& p : core::Split(core::Trim(line), ' '))
        if (!p.empty())
            parts.push_back(p);
    return parts.size() < 2 ? std::string() : core::Copy(parts[1], 1, 5);
}

// Fetches the document, fills the two tables of the preview form, then starts the template and
// shows it. A document that is not found or a template that does not start ends the print before
// any preview.
void PrintWeighbridgeNote(int NED, core::DateTime DocDate, std::int64_t Sar1, std::int64_t Sar2) {
    // The year and month of the date are part of the document's key, next to NED, Sar1 and Sar2,
    // so a wrong date looks for a different document.
    const core::DateParts parts = core::DecodeDate(DocDate);
    std::unique_ptr<data::MemTable> records;
    if (FetchDocumentRows({parts.year, parts.month, NED, Sar1, Sar2}, DocumentDateText(DocDate),
                          records) < 1 ||
        !records) {
        ShowMissingDocument(MissingMessage::Plain);
        return;
    }
    auto w = ui::MakeForm<reporting::TPreviewFR_form>();
    MakeWeighbridgeTables(w->Table1, w->Table2);
    // The collector is named after the note and its archive numbers. It reads the quantities of
    // the whole walk, and WarnOnce is called after the walk, before the template opens.
    AmountLines numbers(std::string(kWeighbridgeTitle) + " " + ArchiveLabel(Sar1, Sar2));
    FillWeighbridgeNote(*records, w->Table1, w->Table2, numbers);
    numbers.WarnOnce();
    // Filling leaves each table on its last added row, so both go back to the first before the
    // template reads them.
    w->Table1.First();
    w->Table2.First();
    if (!w->Inicial(3, 410, 408, kWeighbridgeTitle, "", 3, 0, "0", "0"))
        return;
    // Set after Inicial has succeeded and before the report is built, so the template can tell a
    // transfer (301) from a purchase (9713).
    w->SetVariable("NED", std::to_string(NED));
    ShowTemplatePreview(*w, true);
}

bool ReadPackagingSheet(const std::string& account, const std::string& code, int year,
                        std::unique_ptr<data::MemTable>& rows) {
    const std::string y = std::to_string(year);
    // Balances and movements of both arrays become one row per warehouse and material. The names
    // are not in the GROUP BY, so MIN picks one. The left joins keep materials and warehouses that
    // have no catalogue entry. An opening 10, received 5 and issued 3 give KKol = 10 + 5 - 3 = 12.
    const std::string sql =
        "SELECT u.ID_Skl AS ID_Sklad, MIN(s.Text_Text) AS ImeSklad, u.Id_Mat AS ID_Mat,"
        " MIN(m.Text_Text) AS ImeMat, SUM(u.NK) AS NKol, SUM(u.PrK) AS PrK, SUM(u.RzK) AS RzK,"
        " SUM(u.NK + u.PrK - u.RzK) AS KKol\nFROM (\n" +
        PackagingSelects("A") + "UNION ALL " + PackagingSelects("D") +
        ") u\n"
        "LEFT JOIN DBKart.Mat m ON m.Id = u.Id_Mat\n"
        "LEFT JOIN DBKart.Skld s ON s.Id = u.ID_Skl\n"
        "GROUP BY u.ID_Skl, u.Id_Mat";
    // Each name occurs in several of the inner selects and is given here once. For 2014 the dates
    // are "2014-01-01" and "2014-12-31", both included by the >= and <= of the statement.
    const common::SqlValues values{{"Godina", data::Value(year)},
                                   {"Smetka", data::Value(account)},
                                   {"An1", data::Value(code)},
                                   {"DateFrom", data::Value(y + "-01-01")},
                                   {"DateTo", data::Value(y + "-12-31")}};
    // An exception becomes false, like an unsuccessful call or a missing table, so the caller has
    // a single failure to handle.
    try {
        return common::ServerSqlTable(sql, values, 1, rows) && rows;
    } catch (const std::exception&) {
        return false;
    }
}

void PrintPackagingSheet(const std::string& code) {
    const std::string account = FirmSettingText(1, 703, 789, 943);
    std::unique_ptr<data::MemTable> rows;
    // The working year of the session is the period of the sheet. Any failure of the read ends
    // here with the no-data message.
    if (!ReadPackagingSheet(account, code, common::CurrentSession().WorkYear, rows)) {
        ui::ShowMessageDialog(kNoData, ui::mtWarning, "PELVA '98", {ui::mbOK});
        return;
    }
    auto w = ui::MakeForm<reporting::TPreviewFR_form>();
    // The template reads the form's own MemTable1, so the rows go into it first; then DataSource1
    // points to it and the cursor goes to the first row, all before Inicial.
    w->MemTable1.CopyDataSet(*rows, true);
    w->DataSource1 = &w->MemTable1;
    w->MemTable1.First();
    // 1, 703 and 789 are the numbers under which the account was read above, so template and
    // setting belong together.
    if (!w->Inicial(1, 703, 789, kPackagingTitle, "1", 3, 9, "0", "0"))
        return;
    // Unlike the weighbridge note, this preview keeps the form's own style and window state.
    ShowTemplatePreview(*w, false);
}

} // namespace printing
