// The document commands of the sales and purchases analysis.
#include "analysis/trade/AnalysisDocumentCommands.h"

#include <cstdio>

#include "analysis/trade/AnalysisWindowParts.h"
#include "catalogs/TFmKart_Customer.h"
#include "catalogs/TFmKart_Mat.h"
#include "catalogs/TFmKart_Skld.h"
#include "common/ClientSession.h"
#include "common/Hooks.h"
#include "common/NumberHelpers.h"
#include "common/Settings.h"
#include "documents/DocumentServices.h"
#include "documents/StornoDocument.h"
#include "features/FeatureRegistry.h"
#include "ledger/reports/registers/EnteredDocumentJournals.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/ui/MessageDialog.h"
#include "printing/InvoiceFromPostedRows.h"
#include "printing/SalesDocumentPrint.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/TPreviewFR_form.h"

namespace analysis {

int AnalysisDocument::Year() const {
    return core::DecodeDate(Data).year;
}

int AnalysisDocument::Month() const {
    return core::DecodeDate(Data).month;
}

bool CurrentDocument(data::DataSet& level, AnalysisDocument& out, const std::string& dateField) {
    if (!level.Active() || level.RecordCount() == 0)
        return false;
    data::Field* ned = level.FindField("NED");
    data::Field* sar1 = level.FindField("Sar1");
    data::Field* sar2 = level.FindField("Sar2");
    if (!ned || !sar1 || !sar2)
        return false;
    out = AnalysisDocument{};
    try {
        out.NED = static_cast<int>(ned->AsInteger());
        out.Sar1 = sar1->AsLargeInt();
        out.Sar2 = sar2->AsLargeInt();
        if (data::Field* f = level.FindField("No_Dok"))
            out.No_Dok = f->AsString();
        if (data::Field* f = level.FindField(dateField); f && !f->IsNull())
            out.Data = f->AsDateTime();
        if (data::Field* f = level.FindField("BelStorno"); f && !f->IsNull())
            out.BelStorno = static_cast<int>(f->AsInteger());
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

void RunDocumentAction(DocumentAction action, bool found, const AnalysisDocument& doc,
                       const DocumentCommandServices& s) {
    if (!found)
        return;
    RunAnalysisCommand([&] {
        switch (action) {
        case DocumentAction::Print:
            PrintAnalysisDocument(doc, s);
            break;
        case DocumentAction::Entries:
            s.ShowEntries(doc);
            break;
        case DocumentAction::Reverse:
            ReverseAnalysisDocument(doc, s);
            break;
        case DocumentAction::Extract:
            s.Extract(doc);
            break;
        }
    });
}

void ShowRowCatalogue(data::DataSet& level, int grouping, std::initializer_list<RowCatalogue> cards,
                      const DocumentCommandServices& s) {
    if (!level.Active() || level.RecordCount() == 0)
        return;
    for (const RowCatalogue& c : cards)
        if (c.Grouping == grouping)
            if (data::Field* f = level.FindField(c.Field))
                s.ShowCatalogue(c.Catalogue, core::Trim(f->AsString()));
}

std::vector<production::ControlLabel> DocumentLabelRecords(data::DataSet& table,
                                                           const AnalysisDocument& doc) {
    std::vector<production::ControlLabel> out;
    const char* const needed[] = {"ID_Dilar", "Sar1",  "Sar2", "ID_Mat", "ImeMat",
                                  "DataW",    "TimeW", "RKol", "Mqrka",  "ImePot"};
    if (!table.Active())
        return out;
    for (const char* f : needed)
        if (table.FindField(f) == nullptr)
            return out;
    const std::string mask = common::CurrentSession().QuantityMask;
    const data::DataSet::Bookmark mark = table.GetBookmark();
    for (table.First(); !table.Eof(); table.Next()) {
        const auto text = [&](const char* f) {
            return core::Trim(table.FieldByName(f).AsString());
        };
        const data::Field& sar1 = table.FieldByName("Sar1");
        const data::Field& sar2 = table.FieldByName("Sar2");
        if (text("ID_Dilar") != "-100" || sar1.IsNull() || sar2.IsNull() ||
            sar1.AsLargeInt() != doc.Sar1 || sar2.AsLargeInt() != doc.Sar2)
            continue;
        const data::Field& dataW = table.FieldByName("DataW");
        const data::Field& kol = table.FieldByName("RKol");
        production::ControlLabel l;
        l.Article = text("ID_Mat");
        l.Name = text("ImeMat");
        l.Made = core::Trim((dataW.IsNull() ? std::string() : core::DateToStr(dataW.AsDateTime())) +
                            " " + text("TimeW"));
        const double qty = kol.IsNull() ? 0.0 : common::RoundUpByMask(mask, kol.AsFloat());
        l.Quantity = core::Trim(core::FloatToStr(qty) + " " + text("Mqrka"));
        l.Maker = text("ImePot");
        out.push_back(std::move(l));
    }
    if (mark >= 0 && table.BookmarkValid(mark))
        table.GotoBookmark(mark);
    return out;
}

DocumentCommandServices ProgramDocumentServices(std::function<data::DataSet*()> table) {
    DocumentCommandServices s;
    s.AskOriginal = [] {
        bool original = true;
        reporting::AskOriginalOrCopyStep(original, true);
        return original;
    };
    s.PrintSalesDocument = [](const AnalysisDocument& d, bool original) {
        printing::PrintSalesDocument(d.Sar1, d.Sar2, original ? 1 : 0, d.Data, true, 0, 0, false,
                                     "", 0);
    };
    s.PrintProforma = [](const AnalysisDocument& d, bool original) {
        printing::PrintProformaFromEd(d.Year(), d.Month(), d.Sar1, d.Sar2, original, true);
    };
    s.PrintSecondInvoice = [](const AnalysisDocument& d, bool original) {
        printing::PrintSalesInvoiceFromEd(d.Sar1, d.Sar2, original, d.Data, true);
    };
    s.PrintPostedDocument = [](const AnalysisDocument& d) {
        common::RequireHook(documents::Services().PrintPostedDocument,
                            "печат на документа")(d.NED, false, "", d.Data, d.Sar1, d.Sar2);
    };
    s.PrintProductionLabels = [table](const AnalysisDocument& d) {
        if (data::DataSet* rows = table ? table() : nullptr)
            production::PrintControlLabels(DocumentLabelRecords(*rows, d));
    };
    s.ShowEntries = [](const AnalysisDocument& d) {
        ledger::ShowDocumentEntriesReport(d.Year(), d.Month(), d.Sar1, d.Sar2, 0, core::DateTime{});
    };
    s.Reverse = [](const AnalysisDocument& d) {
        documents::StornoDocument(d.NED, true, d.Year(), d.Month(), d.Sar1, d.Sar2, d.Data);
    };
    s.Extract = [](const AnalysisDocument& d) {
        common::RequireHook(documents::Services().ShowExtractDocument, "извличане на документа")(
            d.NED, d.Year(), d.Month(), std::to_string(d.Sar1), std::to_string(d.Sar2), "");
    };
    s.ShowCatalogue = [](int catalogue, const std::string& code) {
        if (catalogue == 777) {
            catalogs::ShowCustomerCardModal(code);
        } else if (catalogue == 755) {
            catalogs::ShowMaterialCardModal(code);
        } else if (catalogue == 756) {
            auto card = ui::MakeForm<catalogs::TFmKart_Skld>();
            card->SetCaption("756. Картотека складове");
            card->SetFormStyle(ui::FormStyle::StayOnTop);
            common::CurrentSession().LastCardKey = code;
            card->ShowModal();
        } else if (catalogue == 711) {
            // The currencies in the program's table editor, as their menu row opens them.
            const features::FeatureProcedure* open =
                features::FindFeatureProcedure("OpenTableEditor");
            if (open == nullptr)
                throw core::Error("Не е налично: OpenTableEditor");
            common::CurrentSession().LastCardKey = code;
            features::FeatureCall call;
            call.Caption = "711. Картотека валута";
            call.Args = {data::Value(std::string("dbkart")), data::Value(std::string("Wid_Valuta")),
                         data::Value(std::string("Wid_Valuta")), data::Value(call.Caption)};
            (*open)(call);
        }
    };
    return s;
}

void PrintAnalysisDocument(const AnalysisDocument& doc, const DocumentCommandServices& s) {
    switch (doc.NED) {
    case 610:
    case 615:
    case 628:
    case 789:
        s.PrintSalesDocument(doc, s.AskOriginal());
        return;
    case 728:
        s.PrintProforma(doc, s.AskOriginal());
        return;
    case 788:
        s.PrintSecondInvoice(doc, s.AskOriginal());
        return;
    default:
        break;
    }
    s.PrintPostedDocument(doc);
    if (common::ReadBoolSetting(3, 310, 3103, 100))
        s.PrintProductionLabels(doc);
}

void ReverseAnalysisDocument(const AnalysisDocument& doc, const DocumentCommandServices& s) {
    if (doc.BelStorno == 0 || doc.BelStorno == 9)
        s.Reverse(doc);
}

void WriteCodesAndQuantities(data::DataSet& level, const std::string& path) {
    data::Field* mat = level.FindField("ID_Mat");
    data::Field* kol = level.FindField("RKol");
    if (!mat || !kol)
        throw core::Error("Файлът " + path + " не може да бъде записан: нивото няма ID_Mat и RKol");
    const std::string part = path + ".part";
    std::FILE* out = std::fopen(part.c_str(), "wb");
    if (!out)
        throw core::Error("Файлът " + path + " не може да бъде създаден");
    bool ok = true;
    const data::DataSet::Bookmark mark = level.GetBookmark();
    for (level.First(); ok && !level.Eof(); level.Next()) {
        const std::string qty = kol->IsNull() ? std::string() : core::FloatToStr(kol->AsFloat());
        const std::string line = mat->AsString() + ";" + qty + "\r\n";
        ok = std::fwrite(line.data(), 1, line.size(), out) == line.size();
    }
    if (mark >= 0 && level.BookmarkValid(mark))
        level.GotoBookmark(mark);
    ok = std::fclose(out) == 0 && ok;
    if (!ok || std::rename(part.c_str(), path.c_str()) != 0) {
        std::remove(part.c_str());
        throw core::Error("Файлът " + path + " не може да бъде записан");
    }
}

void PrintIncomingControlJournal(data::DataSet& level) {
    auto w = ui::MakeForm<reporting::TPreviewFR_form>();
    w->MemTable1.CopyDataSet(level, true);
    w->DataSource1 = &w->MemTable1;
    if (!w->Inicial(3, 310, 3103, "Дневник входящ контрол", "0", 3, 26, "0", "0"))
        return;
    const std::string iso = common::GetNastr(900, 3103, 1, 1);
    w->SetVariable("ISO", "'" + core::StringReplace(iso, "'", "''", true) + "'");
    if (w->ShowReport())
        w->ShowModal();
}

} // namespace analysis
