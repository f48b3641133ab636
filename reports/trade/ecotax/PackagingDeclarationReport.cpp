// The packaging declaration: its period asked, the overwrite of a built period confirmed, the
// server's build in one transaction (nothing deleted before it), its print; and the catalogue of
// the commercial packaging kinds.
#include "reports/trade/ecotax/PackagingDeclarationReport.h"

#include <exception>
#include <map>
#include <utility>

#include "common/ClientSession.h"
#include "common/MaterialHelp.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/WorkSession.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Table.h"
#include "platform/data/TableHelpers.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/StringList.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/DateAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reports/trade/ecotax/TFEkotaksi.h"
#include "reports/trade/ecotax/TPrnEkoTaxi_Frm.h"
#include "reports/trade/ecotax/TPrnEkopakSpr_Frm.h"
#include "reports/trade/ecotax/TfRDalg_Ekotaxi.h"
#include "reports/trade/sales/SalesByGroupsReport.h"
#include "server/TServerMethods1Client.h"

namespace trade {

namespace packaging_declaration {

// The steps shared by the build and the print. The period is asked first and then confirmed. In
// the chain calls below, -1 takes the place of a step when nothing follows.
enum DeclarationStep { kDecPeriod, kDecConfirm };

// Binds both ends of a period as ISO dates under the names d1 and d2. Every statement run with
// these values must therefore spell its parameters :d1 and :d2. BETWEEN takes in both ends, so a
// one-day period has the same date twice.
common::SqlValues PeriodValues(core::DateTime from, core::DateTime to) {
    return {{"d1", core::ToIsoDate(from)}, {"d2", core::ToIsoDate(to)}};
}

// Counts the declaration rows already stored for the period. The comma expression moves to the
// first row before the count is read, and the tests before it keep a null or empty result from
// being read. A failed query answers false, the same as a period without rows.
bool PeriodHasRows(core::DateTime from, core::DateTime to) {
    std::unique_ptr<data::MemTable> rows;
    return common::ServerSqlTable("SELECT COUNT(*) AS N FROM DBSys.Spr_Ekopak WHERE Data"
                                  " BETWEEN :d1 AND :d2",
                                  PeriodValues(from, to), 1, rows) &&
           rows && rows->RecordCount() > 0 && (rows->First(), rows->Fields(0).AsInteger() > 0);
}

} // namespace packaging_declaration

// Leads the user through period and confirmation, then has the sales invoices collected and the
// declaration built on the server from the same period and the same packaging types. It prints
// nothing; PrintPackagingDeclaration reads the stored rows later.
void BuildPackagingDeclarationData(const std::string& Title) {
    namespace pd = packaging_declaration;
    // The trimmed setting goes both to the invoice collection and to the server's build. When it
    // is blank the report stops here, before any dialog asks for a period.
    const std::string types = core::Trim(common::GetNastrLocal(1, 313, 3139, 1));
    if (types.empty()) {
        ui::ShowMessageDialog("Липсва настройка за справката!\r\n[ASYS/DBSys]", ui::mtError,
                              ui::kProgramCaption, {ui::mbOK});
        return;
    }
    // Both dates live outside the loop, so a user who steps back from the confirmation finds the
    // period chosen before and not today again.
    core::DateTime from = core::DateOf(core::Now()), to = from;
    bool overwrite = false;
    reporting::ReportStepChain chain(Title);
    while (!chain.Done()) {
        switch (chain.Current()) {
        case pd::kDecPeriod: {
            const int r = reporting::AskPeriodStep(from, to, false, false, "");
            // A reversed period leaves the switch without answering the chain. The current step
            // stays the same, and the loop opens the period dialog again.
            if (r == reporting::kStepOk && to < from)
                break; // the period again
            // This is the first step and has nothing to go back to, so every result other than OK
            // ends the chain.
            if (r != reporting::kStepOk) {
                chain.Answer(reporting::kStepExit, -1);
                break;
            }
            // Must be cleared each time a period is accepted. If the user says Yes for a period
            // with rows, steps back and picks an empty one, the earlier Yes would otherwise be
            // sent along with the new period.
            overwrite = false;
            if (pd::PeriodHasRows(from, to)) {
                // Only a Yes replaces the period's rows, when the new ones are written.
                if (ui::ShowMessageDialog("Съществуват данни за този период!\r\nЖелаете ли да "
                                          "бъдат препокрити?",
                                          ui::mtConfirmation, "",
                                          {ui::mbYes, ui::mbNo}) != ui::mrYes) {
                    // Refusing the overwrite ends the whole chain. The user is not taken back to
                    // choose another period.
                    chain.Answer(reporting::kStepExit, -1);
                    break;
                }
                overwrite = true;
            }
            if (chain.Answer(r, pd::kDecConfirm))
                chain.Add("Период", core::DateToStr(from) + "-" + core::DateToStr(to));
            break;
        }
        case pd::kDecConfirm:
            // The last step: nothing follows it, and going back leads to the period. The work
            // below runs only when the chain accepts the answer; otherwise the loop carries on
            // with whatever step the chain now holds.
            if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1, pd::kDecPeriod)) {
                ui::ShowProgress("Подготовка на справка - " + Title, 5);
                ui::StepProgress(0, 0);
                // The build depends on this collection, so the invoices come first. If it returns
                // false, the server's build is skipped and the progress and the chain are just
                // closed.
                if (CollectSalesInvoicesForPeriod(from, to, types, false)) {
                    ui::StepProgress(0, 0);
                    try {
                        // A negative result is reported to the user as missing rights, while other
                        // failures arrive as exceptions and show their own text. The dates travel
                        // here in display form, unlike the ISO values bound to the SQL statements.
                        if (common::ConnectedServer().BuildPackagingDeclaration(
                                core::DateToStr(from), core::DateToStr(to), types, overwrite,
                                common::CurrentSession().AmountDecimals) < 0)
                            ui::ShowMessageDialog("Нямате права за тази операция!", ui::mtError,
                                                  ui::kProgramCaption, {ui::mbOK});
                    } catch (const std::exception& e) {
                        ui::CloseProgress();
                        ui::ShowPlainMessage(e.what());
                    }
                }
                ui::CloseProgress();
                chain.Close();
            }
            break;
        }
    }
}

// Walks the same two steps as the build but only reads DBSys.Spr_Ekopak, so the period must have
// been built before there is anything to print. No overwrite question is needed.
void PrintPackagingDeclaration(const std::string& Title) {
    namespace pd = packaging_declaration;
    core::DateTime from = core::DateOf(core::Now()), to = from;
    reporting::ReportStepChain chain(Title);
    while (!chain.Done()) {
        switch (chain.Current()) {
        case pd::kDecPeriod: {
            const int r = reporting::AskPeriodStep(from, to, false, false, "");
            if (r == reporting::kStepOk && to < from)
                break;
            // Folds every result other than OK into an exit, so one call serves both cases. The
            // period line is added only when the chain accepts the answer.
            if (chain.Answer(r == reporting::kStepOk ? r : reporting::kStepExit, pd::kDecConfirm))
                chain.Add("Период", core::DateToStr(from) + "-" + core::DateToStr(to));
            break;
        }
        case pd::kDecConfirm: {
            if (!chain.Answer(reporting::ConfirmReportCreationStep(true), -1, pd::kDecPeriod))
                break;
            std::unique_ptr<data::MemTable> rows;
            // The order of the rows matters beyond looks: the form numbers them as they are
            // printed, so sorting by date, document, customer and ID fixes the running numbers.
            // The null test has to stand before RecordCount.
            if (!common::ServerSqlTable("SELECT Data, NDoc, Cust, ID, EdCena, Kol, Dop, Suma FROM"
                                        " DBSys.Spr_Ekopak WHERE Data BETWEEN :d1 AND :d2"
                                        " ORDER BY Data, NDoc, Cust, ID",
                                        pd::PeriodValues(from, to), 1, rows) ||
                !rows || rows->RecordCount() == 0) {
                ui::ShowMessageDialog("Няма  данни", ui::mtWarning, ui::kProgramCaption,
                                      {ui::mbOK});
                // With no rows the chain is closed as well, which ends the loop; another period
                // means starting the report again.
                chain.Close();
                break;
            }
            auto f = ui::MakeForm<TPrnEkoTaxi_Frm>();
            const common::ClientSession& s = common::CurrentSession();
            // Looks the key up before reading it, because at() throws on a missing one. A firm
            // detail that is not set gives an empty text, and the caption then shows its label
            // alone.
            const auto firm = [&s](const char* key) {
                return s.FirmData.count(key) ? s.FirmData.at(key) : std::string();
            };
            f->NomDt.SetCaption("№ ........... / .................. дата");
            f->Per.SetCaption("За периода от " + core::DateToStr(from) + " г.   до   " +
                              core::DateToStr(to) + " г.");
            f->CName.SetCaption("Пълно наименование:  " + firm("f_text"));
            f->DanNom.SetCaption("№ от НДР(данъчен номер): " + firm("f_dn"));
            f->BulS.SetCaption("ЕИК по БУЛСТАТ: " + firm("f_bulstat"));
            f->utv.SetCaption("Утвърдил: " + common::GetNastrLocal(4, 802, 880, 807));
            f->PathL.SetCaption("(3-1100)" + Title);
            // The report is bound to the form's own table QR and not to the local rows, so the
            // data must be copied before the preview.
            f->QR.CopyDataSet(*rows, true);
            f->QR.First();
            f->R833.ReportTitle = Title;
            chain.Close();
            // Goes through the form's Preview and not R833's, because that one sets the running
            // number back to 1 first.
            f->Preview();
            break;
        }
        }
    }
}

// The left join keeps a component whose waste kind is not in the catalogue, with name, unit and
// rate null. The result is null only when the read fails; a catalogue without rows gives an empty
// table, so callers must test for both. Sorting by OpakowkaID is required by the form, which
// starts a new group whenever that value changes.
std::unique_ptr<data::MemTable> BuildCommercialPackagingTable() {
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(
            "SELECT p.OpakowkaID, p.NRed, p.OtpadakID, p.Ime, p.OEkotax, p.Kol, p.St,"
            " t.Text_Text, t.Mjarka, t.EkTak1 FROM DBKart.MEKOPAK p LEFT JOIN DBKart.MEKOTAX t"
            " ON t.Kod = p.OtpadakID ORDER BY p.OpakowkaID, p.NRed",
            {}, 1, rows) ||
        !rows)
        return nullptr;
    rows->First();
    return rows;
}

// Prints the whole catalogue at once, so there is no period and no step chain. A failed read and
// an empty catalogue give the same message.
void ReportEcoTaxCommercialPackaging() {
    const auto rows = BuildCommercialPackagingTable();
    if (!rows || rows->RecordCount() == 0) {
        ui::ShowMessageDialog("Няма  данни", ui::mtWarning, ui::kProgramCaption, {ui::mbOK});
        return;
    }
    auto f = ui::MakeForm<TFEkotaksi>();
    f->PathL.SetCaption("(3-1100)№1110 Ekoтакси по търговски опаковки");
    f->T1.CopyDataSet(*rows, true);
    f->T1.First();
    f->R833.ReportTitle = "Ekoтакси по търговски опаковки";
    f->R833.Preview();
}

namespace eco_tax_due {

// The VAT sales ledger rows of a period: the current ledger's from 2007 on, the older one's
// before; the customer of each row is in the catalogue.
const char* LedgerRowsSql(bool current) {
    // The two statements must return the same column names, since one form shows either result.
    // DISTINCT folds ledger rows that are equal in all the selected columns into one.
    if (current)
        return "SELECT DISTINCT NDoc, DataDoc, SAR1, SAR2, IdCust AS IDCust, CustName, PazSum,"
               " DDSSum, ObSum, FlagStorno, EkoTaxa FROM DBSys.DDSPROD_EURO WHERE Vid = 1 AND"
               " IdCust IN (SELECT Id FROM DBKart.Klienty) AND DataDoc BETWEEN :d1 AND :d2 AND"
               " FlagStorno <> 5 ORDER BY DataDoc, NDoc";
    // The older ledger names some columns differently, so NOKL, Klient and OBSum are renamed here
    // to match the current ledger's IDCust, CustName and ObSum.
    return "SELECT DISTINCT NDoc, DataDoc, SAR1, SAR2, NOKL AS IDCust, Klient AS CustName,"
           " PazSum, DDSSum, OBSum AS ObSum, FlagStorno, EkoTaxa FROM DBSys.S_DDDS WHERE WReg = 1"
           " AND NOKL IN (SELECT Id FROM DBKart.Klienty) AND DataDoc BETWEEN :d1 AND :d2 AND"
           " FlagStorno <> 5 ORDER BY DataDoc, NDoc";
}

} // namespace eco_tax_due

// A chain with a single step: the loop repeats the period dialog until the period is valid or the
// user leaves. The ledger is read only after the loop, when both dates are known to lie on the
// same side of 2007.
void ReportEcoTaxDue(const std::string& Title) {
    const std::string path = "(3-1100).1111 ";
    const std::string title = "Справка за дължими екотакси";
    // The ledgers' rules changed on 1 January 2007.
    const core::DateTime firstCurrent = core::EncodeDate(2007, 1, 1);
    core::DateTime from = core::DateOf(core::Now()), to = from;
    reporting::ReportStepChain chain(Title);
    while (!chain.Done()) {
        const int r = reporting::AskPeriodStep(from, to, false, false, "");
        if (r != reporting::kStepOk) {
            chain.Answer(reporting::kStepExit, -1);
            return;
        }
        if (to < from)
            continue;
        // True when just one end lies before 1 January 2007. From 20.12.2006 to 10.01.2007
        // compares true with false and is refused; from 01.12.2006 to 31.12.2006 compares true
        // with true and passes.
        if ((from < firstCurrent) != (to < firstCurrent)) {
            ui::ShowMessageDialog("Некоректно избран период!\r\nИзбраният период не мове да "
                                  "включва едновременно 2006г. и 2007г.",
                                  ui::mtWarning, ui::kProgramCaption, {ui::mbOK});
            continue;
        }
        // Answered only after both checks. The two continues above leave the chain unanswered, and
        // that is what makes the loop ask again.
        chain.Answer(r, -1);
        chain.Add("От", core::DateToStr(from));
        chain.Add("До", core::DateToStr(to));
    }
    std::unique_ptr<data::MemTable> rows;
    // The start date alone can choose the ledger, because the loop has refused periods lying
    // across the boundary. Only a failed read stops the report; a period without rows still opens
    // the form.
    if (!common::ServerSqlTable(eco_tax_due::LedgerRowsSql(!(from < firstCurrent)),
                                packaging_declaration::PeriodValues(from, to), 1, rows) ||
        !rows) {
        ui::ShowMessageDialog("Справката не може да бъде прочетена от сървъра!", ui::mtError,
                              ui::kProgramCaption, {ui::mbOK});
        return;
    }
    auto f = ui::MakeForm<TfRDalg_Ekotaxi>();
    f->TitleLabel.SetCaption(title);
    f->OtDoLabel.SetCaption("От " + core::DateToStr(from) + " до " + core::DateToStr(to) + " г.");
    f->PathL.SetCaption(path + title);
    f->Q.CopyDataSet(*rows, true);
    f->Q.First();
    f->R833.ReportTitle = title;
    f->R833.Preview();
    chain.Close();
}

namespace sold_goods_packaging {

// The running result for one category and subcategory. PIzd starts at 0 because the quantities are
// added to it, and Ime holds the name from the last component that fell into the category.
struct Category {
    std::string Ime;
    double PIzd = 0;
};

// The products sold without a packaging, per account, code and name with their quantity, in the
// work table EkopakTmp and shown in the materials pick list; the choice there is not used.
void ShowProductsWithoutPackaging(const std::string& lines, const common::SqlValues& values) {
    // Takes the caller's posting lines and bound values, so the list covers the same accounts and
    // period as the report. A product missing from the materials catalogue also counts as one
    // without packaging, since COALESCE turns its null into an empty text. If nothing is found or
    // the read fails, it returns quietly and the report goes on.
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(
            "SELECT l.Smetka AS Smetka, l.An2 AS Shiff, COALESCE(m.Text_Text, '') AS Name,"
            " SUM(l.KolKt) AS Kol FROM (" +
                lines +
                ") l LEFT JOIN DBKart.Mat m ON m.Id = l.An2 WHERE COALESCE(m.VidTo, '') = '' AND"
                " l.KolKt <> 0 GROUP BY l.Smetka, l.An2 ORDER BY l.Smetka, l.An2",
            values, 1, rows) ||
        !rows || rows->RecordCount() == 0)
        return;
    const std::string table = "EkopakTmp"; // the work table the list reads
    std::unique_ptr<data::Table> work;
    data::CreateTableFromClientDataSet(common::WorkSession(), work, table, *rows, true, "", true,
                                       false);
    ui::StringList sql;
    sql.Add("SELECT Smetka, Shiff, Name, Kol FROM " + table + " ORDER BY Smetka, Shiff");
    // The pick list needs variables to write its choice to; they are dropped when the function
    // returns.
    std::string v1, v2, v3, v4, account, name, code;
    common::ShowMaterialHelpBySQL(sql, v1, v2, v3, v4, account, name, code,
                                  "См-ка@Означение#:100@Наименование@Количество#:100#_^k");
}

} // namespace sold_goods_packaging

// Sums the quantity sold per product, multiplies it by the components of the product's packaging,
// and adds the results up per category and subcategory. Both the main query and the list of
// products without packaging are made from the same SQL text and the same bound values.
void ReportSoldGoodsPackaging(const std::string& Title) {
    namespace sp = sold_goods_packaging;
    core::DateTime from = core::DateOf(core::Now()), to = from;
    // The period is asked once, without a chain: a cancelled dialog and a reversed period both end
    // the report without a message.
    if (reporting::AskPeriodStep(from, to, false, false, "") != reporting::kStepOk || to < from)
        return;
    // The finished goods' accounts, each bound.
    std::unique_ptr<data::MemTable> accounts;
    common::SqlValues values{{"d1", core::ToIsoDate(from)}, {"d2", core::ToIsoDate(to)}};
    std::string in;
    if (common::ServerSqlTable("SELECT Smetka FROM DBKont.ForGroup30 WHERE Kind = 'GP'", {}, 1,
                               accounts) &&
        accounts)
        for (accounts->First(); !accounts->Eof(); accounts->Next()) {
            // Names each parameter after the current size of the list, which keeps the names
            // unique. With d1 and d2 already in it, the first account becomes a2 and the next a3,
            // and the IN list reads ":a2, :a3".
            const std::string name = "a" + std::to_string(values.size());
            in += (in.empty() ? ":" : ", :") + name;
            values.emplace_back(name, core::Trim(accounts->Fields(0).AsString()));
        }
    std::unique_ptr<data::MemTable> sold;
    std::string lines;
    // Without accounts the IN list would be empty, which is not valid SQL. The queries are then
    // skipped, sold stays null, and the report ends below.
    if (!in.empty()) {
        // Every posting line of both arrays counts, equal ones too.
        for (const char* table : {"DBSysA.S_MST_A", "DbSysD.S_MST_D"})
            lines += std::string(lines.empty() ? "" : " UNION ALL ") +
                     "SELECT Smetka, An2, Godina, Sar1, Sar2, KolKt FROM " + table +
                     " WHERE Smetka IN (" + in +
                     ") AND KorSm LIKE '70%' AND NED IN (789, 788, 799) AND BelK = 0 AND DataSch"
                     " BETWEEN :d1 AND :d2";
        // Adds up the lines of both arrays per packaging and product. A line without a matching
        // invoice has a null VidSd, which COALESCE turns into an empty text, so it is kept. An
        // invoice with VidSd '2' is kept only if its WidDoc is 4. Sorting by packaging first
        // matters for the check after the query.
        common::ServerSqlTable(
            "SELECT COALESCE(m.VidTo, '') AS VidTo, l.An2 AS An2, SUM(l.KolKt) AS Kol FROM (" +
                lines +
                ") l LEFT JOIN DBSys.F_PROD f ON f.Godina = l.Godina AND f.Sar1 = l.Sar1 AND"
                " f.Sar2 = l.Sar2 LEFT JOIN DBKart.Mat m ON m.Id = l.An2 WHERE COALESCE(f.VidSd,"
                " '') <> '2' OR f.WidDoc = 4 GROUP BY COALESCE(m.VidTo, ''), l.An2 ORDER BY 1, 2",
            values, 1, sold);
    }
    if (!sold || sold->RecordCount() == 0)
        return;
    sold->First();
    // Testing the first row is enough: the rows are sorted by packaging and a missing one is an
    // empty text, which comes before the others. This warning does not stop the report.
    if (core::Trim(sold->FieldByName("VidTo").AsString()).empty()) {
        ui::ShowMessageDialog("За изделията включени в следвашият списък не е посочена вид "
                              "търговска опаковка!",
                              ui::mtWarning, "", {ui::mbOK});
        sp::ShowProductsWithoutPackaging(lines, values);
    }
    std::unique_ptr<data::MemTable> components;
    // Read once for all packagings and then searched in memory for each product. The inner join
    // leaves out components whose waste kind is not in the catalogue, as they would have no
    // category.
    common::ServerSqlTable("SELECT p.OpakowkaID, p.Kol, t.GrOtp, t.abrw, t.Text_Text FROM"
                           " DBKart.MEKOPAK p JOIN DBKart.MEKOTAX t ON t.Kod = p.OtpadakID",
                           {}, 1, components);
    std::map<std::pair<std::string, std::string>, sp::Category> categories;
    // Starts from the position set by First above, which nothing has moved since. Products without
    // a packaging are skipped, and if the components could not be read, every product is skipped
    // and the report ends with the message below.
    for (; !sold->Eof(); sold->Next()) {
        const std::string pack = core::Trim(sold->FieldByName("VidTo").AsString());
        if (pack.empty() || !components)
            continue;
        const double kol = sold->FieldByName("Kol").AsFloat();
        for (components->First(); !components->Eof(); components->Next()) {
            if (core::Trim(components->FieldByName("OpakowkaID").AsString()) != pack)
                continue;
            // The first use of a category creates it with a quantity of 0. If 10 pieces are sold
            // with 0.2 of a material each and 5 pieces of another product with 0.4 of the same
            // category, PIzd becomes 2 + 2 = 4.
            sp::Category& c = categories[{components->FieldByName("GrOtp").AsString(),
                                          components->FieldByName("abrw").AsString()}];
            c.Ime = components->FieldByName("Text_Text").AsString();
            c.PIzd += kol * components->FieldByName("Kol").AsFloat();
        }
    }
    if (categories.empty()) {
        ui::ShowMessageDialog("Няма  данни", ui::mtWarning, ui::kProgramCaption, {ui::mbOK});
        return;
    }
    auto f = ui::MakeForm<TPrnEkopakSpr_Frm>();
    data::MemTable& etb = f->ETB;
    // The order of these definitions is the order in which AppendRecord fills the values below, so
    // a new field must be added in both places. All fields have to be defined before
    // CreateDataSet.
    for (const char* n : {"Grp", "SubGrp"})
        etb.AddFieldDef(n, data::FieldType::String, 10);
    etb.AddFieldDef("Ime", data::FieldType::String, 120);
    for (const char* n : {"VStok", "PIzd", "RC", "NGVS", "NGPI", "PrOP", "PrRC"})
        etb.AddFieldDef(n, data::FieldType::Float);
    etb.CreateDataSet();
    // The map's key order prints the rows by group and then by subgroup, compared as text. PIzd is
    // the only quantity worked out here; the other number fields get an empty value.
    for (const auto& [key, c] : categories)
        etb.AppendRecord({key.first, key.second, c.Ime, data::Value(), c.PIzd, data::Value(),
                          data::Value(), data::Value(), data::Value(), data::Value()});
    etb.First();
    const common::ClientSession& s = common::CurrentSession();
    const std::string firm = s.FirmData.count("f_text") ? s.FirmData.at("f_text") : "";
    f->EkoId.SetCaption(firm + "        Идентификационен № " +
                        common::GetNastrLocal(4, 802, 880, 806));
    f->Contakt.SetCaption(common::GetNastrLocal(4, 802, 880, 807));
    f->Period.SetCaption("Отчетен период: " + core::DateToStr(from) + " г.  -  " +
                         core::DateToStr(to) + " г.");
    f->PathL.SetCaption("(3-1100)" + Title);
    f->R833.ReportTitle = Title;
    f->R833.Preview();
}

} // namespace trade
