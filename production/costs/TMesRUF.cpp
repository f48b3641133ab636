// The layout of the monthly posting data and its report.
#include "production/costs/TMesRUF.h"

#include <memory>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "documents/DocumentKinds.h"
#include "features/FeatureRegistry.h"
#include "ledger/reports/closing/TfmChangeSmetki.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/report/Printables.h"
#include "platform/ui/MessageDialog.h"
#include "printing/LayoutPatterns.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TSpravkaInfoForm.h"

namespace production {

namespace {

// Prints the posting rows of one year, month and information. The registered procedure, the hook
// given to the ledger and the print of a posted 838 all end in PrintMonthlyPostingData, which
// queries the server, copies the rows into the layout's MesoTB and opens the preview. The layout's
// constructor binds its bands and expressions to that table before it holds rows. The group heads
// follow changes of value from row to row, so they depend on the order the query gives.
constexpr const char* kMesoTitle = "Месечни данни за осчетоводяване";

} // namespace

TMesRUF::TMesRUF(ui::Component* owner) : ui::Form(owner, "MesRUF") {
    // The expressions below address fields as MesoTB.NInf, MesoTB.SumDt and so on, so this name
    // must agree with them.
    MesoTB.Name = "MesoTB";
    QRep.Page.Paper = report::PaperSize::A4;
    QRep.ReportUnits = report::Units::MM;
    QRep.Page.TopMargin = QRep.Page.BottomMargin = 10;
    QRep.Page.LeftMargin = QRep.Page.RightMargin = 10;
    QRep.SetDataSet(&MesoTB);
    const int w = QRep.PrintableWidth();
    // Returns the label so that the caller can style it, or keep it as GodL and MesL are kept to
    // receive the year and month before printing.
    const auto label = [this](const std::string& name, report::QRBand& band,
                              const std::string& caption, int left, int top, int width) {
        auto& l = Make<report::QRLabel>(name, &band);
        l.SetCaption(caption);
        l.SetBounds(left, top, width, 18);
        l.SetShrinkFloor(5);
        return &l;
    };
    // One name serves twice: "SumDt" is the data field and, with "Fld" added, the component
    // SumDtFld. Amounts also get the number mask and right alignment.
    const auto field = [this](const std::string& name, report::QRBand& band, int left, int width,
                              bool amount) {
        auto& t = Make<report::QRDBText>(name + "Fld", &band);
        t.SetDataSet(&MesoTB);
        t.SetDataField(name);
        t.SetBounds(left, 2, width, 18);
        if (amount) {
            t.SetMask("# ##0.00");
            t.SetAlignment(ui::TextAlignment::Right);
        }
    };
    auto& title = Make<report::QRBand>("TitleBand", &QRep, report::BandType::Title);
    title.SetHeight(54);
    ui::Font big;
    big.Size = 14;
    big.Bold = true;
    auto* head = label("TitleL", title, kMesoTitle, 0, 2, w);
    head->SetFont(big);
    head->SetAlignment(ui::TextAlignment::Center);
    label("GodCap", title, "Година:", 0, 30, 60);
    GodL = label("GodL", title, "", 64, 30, 60);
    label("MesCap", title, "Месец:", 140, 30, 60);
    MesL = label("MesL", title, "", 204, 30, 60);

    auto& info = Make<report::QRGroup>("InfGroup", &QRep);
    // The query selects a single NInf, so this outer head has one value through the whole print.
    info.SetExpression("MesoTB.NInf");
    info.SetHeight(24);
    label("InfCap", info, "N информация", 0, 3, 110);
    field("NInf", info, 114, 80, false);
    field("TextInf", info, 200, w - 200, false);

    auto& group = Make<report::QRGroup>("GroupGroup", &QRep);
    // A new group starts where GroupInf changes between neighbouring rows. Rows that were not
    // sorted by it would split one group into several heads and totals.
    group.SetExpression("MesoTB.GroupInf");
    group.SetHeight(22);
    field("GroupInf", group, 20, 40, false);
    field("TextGroup", group, 64, w - 64, false);

    // №, debit path, credit path, amount.
    const int no = 40, amount = 90, side = (w - no - amount) / 2;
    // The two paths share what the number and amount columns leave. With a printable width of 710,
    // side is (710 - 40 - 90) / 2 = 290: debit starts at 40, credit at 330 and the amount at 620.
    auto& detail = Make<report::QRBand>("Detail", &QRep, report::BandType::Detail);
    detail.SetHeight(22);
    field("NStat", detail, 0, no - 4, false);
    auto& dt = Make<report::QRExpr>("DtPath", &detail);
    // The slashes are fixed, so an empty level still keeps its place: account 611 with first level
    // 5 and two empty levels prints 611/5//.
    dt.SetExpression("MesoTB.SmDt + '/' + MesoTB.DtAn1 + '/' + MesoTB.DtAn2 + '/' + MesoTB.DtAn3");
    dt.SetBounds(no, 2, side - 4, 18);
    auto& kt = Make<report::QRExpr>("KtPath", &detail);
    kt.SetExpression("MesoTB.SmKt + '/' + MesoTB.KtAn1 + '/' + MesoTB.KtAn2 + '/' + MesoTB.KtAn3");
    kt.SetBounds(no + side, 2, side - 4, 18);
    field("SumDt", detail, no + 2 * side, amount - 4, true);

    auto& footer = Make<report::QRBand>("GroupFooter", &QRep, report::BandType::GroupFooter);
    footer.SetHeight(24);
    footer.FrameRef().Top = true;
    // Ties the footer to the inner group, so the total closes each GroupInf and not the
    // information.
    group.SetFooterBand(&footer);
    label("TotalCap", footer, "Общо за групата:", no, 3, 2 * side - 4);
    auto& total = Make<report::QRExpr>("GroupTotal", &footer);
    total.SetExpression("SUM(MesoTB.SumDt)");
    total.SetMask("# ##0.00");
    total.SetAlignment(ui::TextAlignment::Right);
    total.SetBounds(no + 2 * side, 3, amount - 4, 18);
}

void PrintMonthlyPostingData(int year, int month, const std::string& nInf) {
    std::unique_ptr<data::MemTable> rows;
    // A failed query, no table and an empty table all give the same message. The order of the
    // tests matters, as rows may be looked into only after it is known to exist.
    if (!common::ServerSqlTable("SELECT * FROM DBSys.MesO WHERE Godina = :G AND Mesec = :M AND"
                                " NInf = :I ORDER BY NInf, GroupInf, NStat",
                                {{"G", data::Value(year)},
                                 {"M", data::Value(month)},
                                 {"I", data::Value(core::Trim(nInf))}},
                                1, rows) ||
        !rows || rows->RecordCount() == 0) {
        ui::ShowPlainMessage("Няма  данни");
        return;
    }
    auto layout = ui::MakeForm<TMesRUF>();
    TMesRUF& l = *layout;
    // The fields were bound to MesoTB in the constructor, so the rows are copied into it instead
    // of binding the layout to the query's table.
    l.MesoTB.CopyDataSet(*rows, true);
    l.GodL->SetCaption(std::to_string(year));
    l.MesL->SetCaption(std::to_string(month));
    l.MesoTB.First();
    // The handler refers to the layout by reference, which holds because layout lives until this
    // function returns, after Preview.
    l.QRep.OnPreview = [&l](report::Report&) {
        printing::ShowPreview(l, l.QRep, printing::PreviewForm::Created, "", kMesoTitle);
    };
    l.QRep.Preview();
}

void RunMonthlyPostingDataReport() {
    reporting::ReportInfoOpen(kMesoTitle);
    const auto& s = common::CurrentSession();
    // The session's working period is what the questions start from; the answers change these
    // local values and not the session.
    int year = s.WorkYear, month = s.WorkMonth;
    std::string nInf;
    bool asked = reporting::AskYear(year);
    if (asked)
        reporting::ReportInfoAdd("Година", std::to_string(year));
    // Each step runs only if all earlier ones were answered, so one cancel skips the remaining
    // questions and the print.
    asked = asked && reporting::AskMonth(month);
    if (asked)
        reporting::ReportInfoAdd("Месец", std::to_string(month));
    asked = asked &&
            reporting::AskCatalogCode(nInf, "Вид Информация", "DBKart", "MesOKart", "ID",
                                      "Text_Text", "Номер@Вид Информация", 999, 999, 999, 0, "", 0);
    if (asked)
        reporting::ReportInfoAdd("Вид информация", core::Trim(nInf));
    asked = asked && reporting::AskConfirmation(kMesoTitle);
    // Stands outside the conditions so that the information window opened above also closes after
    // a cancel.
    reporting::ReportInfoClose();
    if (asked)
        PrintMonthlyPostingData(year, month, nInf);
}

void RegisterMonthlyPostingReport() {
    features::RegisterFeatureProcedure("RunMonthlyPostingDataReport", [](features::FeatureCall&) {
        RunMonthlyPostingDataReport();
    });
    ledger::SetMonthlyPostingPrint(&PrintMonthlyPostingData);
    // A posted 838 prints the monthly data it posted, found by its archive numbers.
    documents::RegisterDocumentKind(
        {.Ned = 838,
         .Name = "месечни данни за осчетоводяване",
         .Print = [](const documents::PostedDocument& d) {
             std::string found;
             // One row is enough here, since its year, month and information name the set to
             // print. The print then selects by those three and not by the archive numbers.
             common::ServerSqlFields(
                 "SELECT Godina, Mesec, NInf FROM DBSys.MesO WHERE PostSar1 = :a AND PostSar2 = "
                 ":b LIMIT 1",
                 {{"a", data::Value(d.Sar1)}, {"b", data::Value(d.Sar2)}}, "Godina,Mesec,NInf",
                 found);
             // The fields come back as one string parted by zero characters. If no row was found
             // the string stays empty and gives fewer than three parts, which leads to the
             // message.
             auto f = core::Split(found, '\0');
             if (f.size() < 3) {
                 ui::ShowPlainMessage("Няма  данни");
                 return;
             }
             PrintMonthlyPostingData(core::TryStrToInt(core::Trim(f[0])).value_or(0),
                                     core::TryStrToInt(core::Trim(f[1])).value_or(0),
                                     core::Trim(f[2]));
         }});
}

} // namespace production
