// The layouts of a sales document's print job: the order layouts, the packing list, the excise
// and customer invoices, the single-row layouts with their preparation, the acceptance
// protocol, the loading order and the route card, and the output modes.
#include "printing/SalesPrintPreparation.h"

#include <filesystem>
#include <initializer_list>
#include <string_view>
#include <system_error>

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/NumberHelpers.h"
#include "common/Settings.h"
#include "common/Tokens.h"
#include "common/WorkSession.h"
#include "platform/core/Amount.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/data/Table.h"
#include "platform/net/DesktopMail.h"
#include "platform/report/Output.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Printables.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "printing/EnglishDocuments.h"
#include "printing/LayoutBuild.h"
#include "printing/OrderLayouts.h"
#include "printing/PageCountInvoices.h"
#include "printing/PrintTables.h"
#include "printing/RetailChainLayouts.h"
#include "printing/RouteCard.h"
#include "printing/SingleRowInvoices.h"
#include "printing/VatSummaryRows.h"
#include "reporting/ChoiceAsks.h"

namespace printing {

namespace {

void Say(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, "PELVA '98", {ui::mbOK});
}

// Writes one field of the head row (the first) of an open head dataset.
void EditHead(data::DataSet& head, const char* field, const std::string& value) {
    // The field is looked up before the dataset is put into edit mode, so a head table without
    // that column is left as it is and the caller gets no sign of it. Editing goes through First,
    // so a caller's position in the head is moved to the first row.
    data::Field* f = head.FindField(field);
    if (!f)
        return;
    head.First();
    head.Edit();
    f->SetValue(value);
    head.Post();
}

// The no-print-date rule of setting 1/703/789/740.
void NoPrintDate(report::Report& rep) {
    if (Flag(1, 703, 789, 740))
        EnableNamed(rep,
                    {"Print", "PrnDate", "Pr1", "PrDt1", "PrintedAt", "PrintedCap", "PgPrintedAt",
                     "PgPrintedCap"},
                    false);
}

// An item of the header values read as a Boolean ("True", or a number other than 0); false
// for anything else.
bool ItemBool(const std::string& hold, int index) {
    // HeaderItem gives an empty text when the item is absent. std::stol throws on that as it does
    // on a word or on a number too large for a long, and the catch makes all of these false. The
    // check of used rejects trailing characters: "1" is true, "0" is false and "1x" is false,
    // because only one of its two characters was read.
    const std::string t = core::Trim(HeaderItem(hold, index));
    if (core::SameText(t, "True"))
        return true;
    try {
        std::size_t used = 0;
        const long v = std::stol(t, &used);
        return used == t.size() && v != 0;
    } catch (const std::exception&) {
        return false;
    }
}

// Whole-number quantities and centred quantity and price columns.
void WholeQuantities(TSingleRowInvoice& layout) {
    layout.kol.SetMask("#0");
    layout.kol.SetAlignment(ui::TextAlignment::Center);
    layout.edcena.SetMask("#0.00");
    layout.edcena.SetAlignment(ui::TextAlignment::Center);
    layout.No.SetAlignment(ui::TextAlignment::Center);
    // The total label is laid over the quantity column by copying its left edge and width, so the
    // two line up. A layout where no label of this name and type is found keeps its quantities
    // formatted and just has no total to move.
    if (auto* kolsum = layout.QRep.FindAs<report::QRCustomLabel>("kolsum")) {
        kolsum->SetLeft(layout.kol.Left());
        kolsum->SetWidth(layout.kol.Width());
        kolsum->SetAlignment(ui::TextAlignment::Center);
    }
}

std::string AmountMask() {
    // An empty session mask falls back to two decimals with a thousands separator, so both the
    // rounding and the formatting that take this mask get a usable one.
    const std::string& m = common::CurrentSession().AmountMask;
    return m.empty() ? "#,##0.00" : m;
}

} // namespace

void SalesPrintJob::SetHeadField(const char* field, const std::string& value) {
    // Opens the head table through a dataset of its own, for the time before a layout has opened
    // the print tables. Once a layout is open, the other methods call EditHead on its HeadTb
    // instead, so that the open dataset itself carries the change.
    data::Table head(common::WorkSession());
    head.SetDatabaseName("Temp");
    head.SetTableName(tables_->HeadTable());
    head.Open();
    EditHead(head, field, value);
    head.Close();
}

void SalesPrintJob::CurrencyBlock(report::Report& rep) {
    // Nothing is touched when the document has no currency or is in the base currency of the
    // settings. Both sides are trimmed, so padding in the setting or in the header value does not
    // make the base currency look foreign.
    const std::string base = core::Trim(common::CurrentSession().Nastr_4_802_700_5);
    if (core::Trim(h_.PfVidVal).empty() || core::Trim(h_.PfVidVal) == base)
        return;
    std::string name;
    try {
        // The currency's name is needed for the first caption, so a lookup that finds nothing or
        // throws leaves the whole block untouched. The document still prints, without the currency
        // block.
        if (!common::KartNoToName("FBDATA", "Wid_valuta", "stext", h_.PfVidVal, name, true))
            return;
    } catch (const std::exception&) {
        return;
    }
    SetNamedCaption(rep, "PoProfN", "(във валута: " + name + ")");
    EnableNamed(rep, {"LevL", "LevStojnL", "VKursL", "VKursStojnL"}, true);
    // The leva value is the leva tax base and VAT the ledger holds, not the total converted.
    double lev = common::RoundUpByMask(AmountMask(), h_.ObSum1.ToDouble() * h_.VKurs);
    // Without the ledger pair the value stays total times rate: 100.00 at 1.95583 is 195.583
    // before the rounding to the mask. With the pair, a base of 1000.00 and VAT of 200.00 give
    // 1200.00, whatever the rate would have produced.
    if (leva_)
        lev = common::RoundUpByMask(AmountMask(), leva_->first + leva_->second);
    const std::string& rateMask = common::CurrentSession().RateMask;
    const std::string rate = core::FormatFloat(rateMask.empty() ? "0.00000" : rateMask, h_.VKurs);
    // The label that has its own place uses a short mask with optional decimals, while the
    // fallback caption below uses the session's amount mask. The same sum can therefore look
    // different from one layout to another.
    SetNamedCaption(rep, "LevStojnL", core::FormatFloat("0.##", lev));
    SetNamedCaption(rep, "VKursStojnL", rate);
    // Layouts without a place for the values carry them in their captions.
    if (!rep.Find("LevStojnL"))
        SetNamedCaption(rep, "LevL",
                        "Левова равностойност: " + core::FormatFloat(AmountMask(), lev));
    // Each value is tested on its own, so a layout that has a place for the leva value but none
    // for the rate gets only the rate written into its caption.
    if (!rep.Find("VKursStojnL"))
        SetNamedCaption(rep, "VKursL", "Валутен курс: " + rate);
}

void SalesPrintJob::CreditBand(report::Report& rep) {
    if (!creditRef_)
        return;
    // Takes the invoice number and date from the header values. Row2007 later overwrites h_.FData
    // with the document's own date, so this has to be called before that happens.
    EnableNamed(rep, {"KrIzvBnd"}, true);
    SetNamedCaption(rep, "KrCap", "по фактура №" + h_.PoFakt + " от дата:" + h_.FData);
}

void SalesPrintJob::OldDebtLine(TSingleRowInvoice& layout) {
    if (oldDebt_ == 0)
        return;
    // A blank setting falls back to the built-in caption. OldSingleRow leaves type 609 out when it
    // calls this, because there the same OldZadalj label already holds the validity of the offer.
    std::string caption = FirmSettingText(1, 703, 789, 3004);
    if (core::Trim(caption).empty())
        caption = "Старо задължение:  ";
    layout.OldZadalj.SetEnabled(true);
    layout.OldZadalj.SetCaption(caption + core::FormatFloat(AmountMask(), oldDebt_));
}

// ---------------------------------------------------------------- output

bool SalesPrintJob::Output(TSingleRowInvoice& layout, std::string& historyField) {
    // Sends one prepared layout to the output the job asks for: 0 is the preview window, 1 and 2
    // the printer, 3 a PDF for the mail client. The result tells the caller whether to go on with
    // the prints that follow the document, not whether the output succeeded. The history line is
    // written before each output starts, so the pages carry it.
    report::Report& rep = layout.QRep;
    const int mode = args_.OutputMode;
    if (mode == 0) {
        auto* l2007 = dynamic_cast<TPrintOtsFaktSRow_2007*>(&layout);
        // TPrintOtsFaktSRow_2014 is handled through the 2007 type as well, so the cast matches
        // both layouts and the automatic copy applies to either. For the older single-row layouts
        // l2007 is null and one preview is shown.
        if (l2007 && args_.PrnType == 2)
            l2007->AutoPrintCopy = true;
        historyField = HistoryLine();
        layout.PrnHStr = historyField;
        layout.PreviewDocument();
        // The flag is read again when the first preview has ended, and that state decides on the
        // copy. It is cleared before the second preview so that this one does not count as an
        // original with a copy due. The Info field is then set back, because the acceptance
        // protocol and other later prints open the same head table.
        if (l2007 && l2007->AutoPrintCopy) {
            EditHead(layout.HeadTb, "Info", "КОПИЕ");
            l2007->AutoPrintCopy = false;
            historyField = HistoryLine();
            layout.PreviewDocument();
            EditHead(layout.HeadTb, "Info", "ОРИГИНАЛ");
        }
        return true;
    }
    // Nothing is shown or printed for these modes, yet the result is true, so the caller still
    // runs its follow-up prints.
    if (mode >= 4)
        return true;
    // The direct outputs take the prepared pages in place of the preview window.
    const auto keep = rep.OnPreview;
    std::string failure;
    bool done = false;
    // The handler holds references to failure and done, and the PDF handler below also to path and
    // ec. They live only as long as this call, which is why the saved OnPreview is put back once
    // PreviewDocument returns. Leaving the handler in place would let a later preview write into
    // variables that are gone.
    auto printPages = [&](report::Report& r) {
        report::PrintOptions options;
        options.Queue = report::DefaultPrinterQueue();
        options.Title = noDoc_;
        try {
            // A missing printer comes back as a status while other failures arrive as exceptions.
            // Both end up as text in failure and are shown only after the report's own handler is
            // back, not from inside the preview call.
            if (report::PrintPages(*r.Prepared(), options) == report::PrintStatus::NoPrinter)
                failure = "Няма зададен принтер. Документът не е отпечатан.";
            else
                done = true;
        } catch (const std::exception& e) {
            failure = std::string("Документът не е отпечатан: ") + e.what();
        }
    };
    if (mode == 1 || mode == 2) {
        historyField = HistoryLine();
        rep.OnPreview = printPages;
        layout.PreviewDocument();
        // The copy is attempted only when the original went to the printer. With no printer set,
        // the user gets one message instead of two attempts.
        if (done && mode == 2) {
            done = false;
            EditHead(layout.HeadTb, "Info", "КОПИЕ");
            layout.PreviewDocument();
        }
        rep.OnPreview = keep;
        if (!failure.empty())
            Say(failure);
        // False even after a successful print: both single-row methods then set ended_ and return,
        // so no loading order, protocol or English invoice follows a direct output.
        return false;
    }
    // 3: the PDF in the working folder, handed to the mail client.
    std::string fileName = common::GetNastr(4, 802, 900, 9);
    if (Flag(4, 802, 900, 10) && !h_.SendMailSubject.empty())
        fileName += h_.SendMailSubject;
    // The subject is part of the name before this step, so its separators are handled too: a
    // setting of "Invoice " with the subject "A/15" becomes "Invoice A_15" and is saved as
    // "Invoice A_15.pdf". Adding the subject afterwards would let a slash in it point to another
    // folder.
    fileName = SafeBaseName(fileName);
    if (fileName.empty())
        fileName = "Document";
    fileName += ".pdf";
    std::error_code ec;
    // With an error code the call does not throw. On failure it returns an empty path, and the
    // file name alone is then used as a relative path.
    const std::filesystem::path folder = std::filesystem::current_path(ec);
    const std::string path = (folder / fileName).string();
    historyField = HistoryLine();
    rep.OnPreview = [&](report::Report& r) {
        try {
            // An earlier file of the same name is removed first, and a failed removal is ignored
            // here. If that file still stands in the way, the save itself has to report it, and
            // only an exception from the save fills failure.
            std::filesystem::remove(path, ec);
            report::SavePdf(*r.Prepared(), path);
            done = true;
        } catch (const std::exception& e) {
            failure = std::string("Файлът не е записан: ") + path + "\n" + e.what();
        }
    };
    layout.PreviewDocument();
    rep.OnPreview = keep;
    // When the preview ends without reaching the handler, done is false and failure is empty, so
    // the method leaves quietly with no mail opened.
    if (!done) {
        if (!failure.empty())
            Say(failure);
        return false;
    }
    const std::string to = core::Trim(h_.SendMailAddres);
    // The PDF is already written at this point and is kept, so the message names its path for the
    // user to send it by hand.
    if (to.empty()) {
        Say("Няма известен e-mail адрес на получателя. PDF файлът е записан: " + path);
        return false;
    }
    net::DesktopMail mail;
    mail.To = to;
    mail.Subject = common::GetNastr(4, 802, 900, 8);
    // The document's subject is only appended to a subject text from the settings; when that text
    // is empty the mail goes without either. The switch here is separate from the one that adds
    // the subject to the file name, so the two can differ.
    if (!mail.Subject.empty() && Flag(4, 802, 900, 11) && !h_.SendMailSubject.empty())
        mail.Subject += h_.SendMailSubject;
    mail.Body = common::GetNastr(4, 802, 900, 14);
    mail.Attachment = path;
    try {
        net::OpenInMailClient(mail);
    } catch (const std::exception&) {
        Say("Възникна грешка при изпращане на съобщението!");
    }
    return false;
}

// ---------------------------------------------------------------- order layouts

void SalesPrintJob::OrderLayouts() {
    // Both answers start at 0, which means the question was not asked. Only the answer 2 changes
    // anything: no prices for the first question, unit weight instead of shortage for the second.
    int priceFilter = 0, extra = 0;
    if (Flag(1, 703, 610, 250))
        reporting::AskTwoOptionsDlg(" Филтър за цени ... ", "С включени цени", "Без цени",
                                    priceFilter);
    if (Flag(1, 703, 789, 936))
        reporting::AskTwoOptionsDlg(" Допълнителни данни ... ", "Недостиг", "Тегло за единица",
                                    extra);
    // Both 0 and 1 keep the prices, so a firm without the price question prints them as before.
    const bool prices = priceFilter < 2;
    if (Flag(1, 703, 610, 800)) {
        auto layout = ui::MakeForm<TSabreluZaiavka>();
        report::Report& rep = layout->QRep;
        // The layout is told through its flag, and the column is swapped as well: Razl is hidden,
        // Teglo shown and the shared caption renamed. The three changes belong together, otherwise
        // the caption would not match the figures under it.
        layout->ShowTegloFl = extra == 2;
        if (extra == 2) {
            EnableNamed(rep, {"Razl"}, false);
            EnableNamed(rep, {"Teglo"}, true);
            SetNamedCaption(rep, "NedostCap", "Тегло за единица");
        }
        EnableNamed(rep,
                    {"edcena", "suma", "Ots", "obsum", "OtsSt", "sum", "OtsSum", "SdSum", "DDSSum",
                     "SumAll", "SUMBezDDS", "OtsPrcSum", "OtsStoinost", "OtsTotal", "HSuma", "DDS",
                     "All"},
                    prices);
        const std::string iso = core::Trim(FirmSettingText(900, 610, 1, 1));
        if (!iso.empty()) {
            EnableNamed(rep, {"ISOCap"}, true);
            SetNamedCaption(rep, "ISOCap", iso);
            EnableNamed(rep, {"QRLabel1", "QRLabel9"}, false);
            SetNamedCaption(rep, "QRLabel42", "Изпълнил:........................................");
            SetNamedCaption(rep, "QRLabel6", "Приел:...........................................");
            EnableNamed(rep,
                        {"QRLabel31", "QRLabel32", "QRLabel41", "QRLabel43", "QRDBText40",
                         "QRDBText28", "QRDBText27", "QRDBText32", "QRDBText33", "QRDBText34"},
                        false);
        }
        NoPrintDate(rep);
        EnableNamed(rep, {"ValutaTextL"}, false);
        layout->OpenPrintTables(tables_->HeadTable(), tables_->RowsTable());
        // Has to follow OpenPrintTables, since it closes the rows which that call opened and opens
        // them again with a sorted query. Id breaks ties, so rows of one Partida or one DostKod
        // keep a stable order. Other values of RowOrder leave the rows as they were opened.
        if (args_.RowOrder == 2 || args_.RowOrder == 3) {
            const std::string rows = tables_->RowsTable();
            // A table name cannot be passed as a query parameter and has to be joined into the
            // text, so it is checked here and quoted below.
            data::CheckIdentifier(rows);
            layout->RPrn.Close();
            layout->RPrn.SetSQL(
                "Select * From " + data::QuoteIdentifier(rows) +
                (args_.RowOrder == 2 ? " order by Partida,Id" : " order by DostKod,Id"));
            layout->RPrn.Open();
        }
        CurrencyBlock(rep);
        layout->HStr = HistoryLine();
        layout->PreviewDocument();
        // The form is released before the route card builds its own form on the same two print
        // tables.
        layout.reset();
        if (h_.NoEkrD == 610 && Flag(1, 703, 789, 3015))
            RouteCard();
        return;
    }
    const std::string title = core::Trim(FirmSettingText(1, 703, 789, 930));
    // The title is written into the table before the layout opens it, so the layout reads the new
    // WidDoc from the start. A blank setting keeps the title the print data came with.
    if (!title.empty())
        SetHeadField("WidDoc", title);
    auto layout = ui::MakeForm<TZUQZaiavka>();
    report::Report& rep = layout->QRep;
    EnableNamed(rep, {"Summary"}, !Flag(1, 703, 789, 934));
    EnableNamed(rep,
                {"edcena",    "suma",        "Ots",      "obsum", "OtsSt", "sum",     "OtsSum",
                 "SdSum",     "DDSSUm",      "SumAll",   "Total", "dds",   "sumsdds", "SUMBezDDS",
                 "OtsPrcSum", "OtsStoinost", "OtsTotal", "ObSum", "HSuma", "HDDS",    "HAll"},
                prices);
    NoPrintDate(rep);
    EnableNamed(rep, {"ValutaTextL"}, false);
    layout->OpenPrintTables(tables_->HeadTable(), tables_->RowsTable());
    CurrencyBlock(rep);
    rep.PrintHistoryText = HistoryLine();
    layout->PreviewDocument();
}

void SalesPrintJob::RouteCard() {
    auto card = ui::MakeForm<TPrnMarshrutnaKarta_Frm>();
    card->OpenPrintTables(tables_->HeadTable(), tables_->RowsTable());
    card->HStr = HistoryLine();
    card->PreviewDocument();
}

void SalesPrintJob::PackList() {
    auto layout = ui::MakeForm<TPrn_PackList>();
    // With PrnType 0 each package number starts on a new page; with other values the packages
    // follow one another.
    layout->PackNum.SetForceNewPage(args_.PrnType == 0);
    NoPrintDate(layout->QRep);
    layout->OpenPrintTables(tables_->HeadTable(), tables_->RowsTable());
    layout->QRep.PrintHistoryText = HistoryLine();
    layout->PreviewDocument();
}

void SalesPrintJob::ExciseInvoice() {
    auto layout = ui::MakeForm<TFmPrnFaktAkciz>();
    NoPrintDate(layout->QuickRep1);
    layout->OpenPrintTables(tables_->HeadTable(), tables_->RowsTable());
    CurrencyBlock(layout->QuickRep1);
    layout->QuickRep1.PrintHistoryText = HistoryLine();
    layout->PreviewDocument();
}

void SalesPrintJob::CustomerInvoice(SalesLayout which) {
    // This form is not held through the TPrintOtsFakt pointer used below, so it goes through the
    // same steps separately and returns.
    if (which == SalesLayout::Nusk) {
        auto layout = ui::MakeForm<TNuskFaktFm>();
        NoPrintDate(layout->QRep);
        layout->OpenPrintTables(tables_->HeadTable(), tables_->RowsTable());
        CurrencyBlock(layout->QRep);
        layout->QRep.PrintHistoryText = HistoryLine();
        layout->PreviewDocument();
        return;
    }
    ui::Owned<TPrintOtsFakt> layout;
    if (which == SalesLayout::OtsFaktLogo)
        layout = ui::MakeForm<TPrintOtsFakt_WithLogo>();
    else
        layout = ui::MakeForm<TPrintOtsFakt>();
    report::Report& rep = layout->QRep;
    NoPrintDate(rep);
    EnableNamed(rep, {"ValutaTextL"}, false);
    // The contract label is kept for type 609 only. Its caption is emptied rather than the label
    // being switched off, as the single-row layouts do too.
    if (h_.NoEkrD != 609)
        SetNamedCaption(rep, "DogLabel", "");
    layout->OpenPrintTables(tables_->HeadTable(), tables_->RowsTable());
    CurrencyBlock(rep);
    rep.PrintHistoryText = HistoryLine();
    layout->PreviewDocument();
}

// ---------------------------------------------------------------- old single-row layout

namespace {

// An offer, an inquiry or an order to a supplier: no discounts, no receipt and signature lines,
// the offer's validity, or the supplier's side without prices, and the firm's ISO text.
void ShowAsSupplierDocument(TSingleRowInvoice& layout, report::Report& rep, int ned) {
    // Runs before OpenPrintTables and before the later switches of OldSingleRow, some of which
    // turn single labels on again. Type 609 takes the first branch below, and 709 and 710 share
    // the second.
    layout.NoDiscountFl = true;
    EnableNamed(rep,
                {"StPoluchenaNa", "QRDBText27", "QRDBText32", "QRDBText33", "QRDBText34",
                 "QRLabel31", "QRLabel32", "QRLabel41", "QRLabel43", "QRLabel1", "QRDBText1",
                 "pechat"},
                false);
    if (ned == 609) {
        SetNamedCaption(rep, "QRLabel42", "Търговски директор:");
        EnableNamed(rep, {"SrokPLCap", "SrokPl", "SrokCap"}, false);
        SetNamedCaption(rep, "DogLabel", "");
        layout.OldZadalj.SetEnabled(true);
        layout.OldZadalj.SetCaption("Валидност на офертата: 10 дни");
        // The font is a local copy, so the changes reach the label only through SetFont.
        ui::Font f = layout.OldZadalj.GetFont();
        f.Size = 12;
        f.Bold = true;
        layout.OldZadalj.SetFont(f);
    } else {
        // In a document to a supplier the parties change places: the other firm becomes the one
        // who performs and the own firm the one who receives, so both headings are rewritten.
        SetNamedCaption(rep, "QRLabel2", "ИЗПЪЛНИТЕЛ");
        SetNamedCaption(rep, "QRLabel10", "ПОЛУЧАТЕЛ");
        EnableNamed(rep,
                    {"SrokPLCap", "SrokPl",       "SrokCap",   "Slovom",  "edcena",    "obsum",
                     "HEdCena",   "HObSum",       "PayCap",    "Payment", "NachPlCap", "NachPl",
                     "StoinCap",  "SumaDoc",      "DDSCap",    "DDSDoc",  "VSS",       "AllCap",
                     "VS",        "VSLB",         "SumDanOsn", "DDSLb",   "QRLabel27", "QRLabel42",
                     "QRLabel30", "StPoluchenaNa"},
                    false);
        // Turns back on two labels that the list above has just hidden for both types, so it must
        // stay after that list. Type 709 keeps them hidden.
        if (ned == 710)
            EnableNamed(rep, {"QRLabel42", "QRLabel30"}, true);
    }
    const std::string iso = FirmSettingText(900, ned, 1, 1);
    EnableNamed(rep, {"ISOCap"}, true);
    SetNamedCaption(rep, "ISOCap", iso);
}

// The weight variant of an order: each goods row's weight in place of its amount, the price and
// discount columns hidden.
void ShowWeights(TSingleRowInvoice& layout, report::Report& rep, const std::string& rowsTable) {
    // The weight variant: each goods row's weight in place of its amount.
    data::Table rows(common::WorkSession());
    rows.SetDatabaseName("Temp");
    rows.SetTableName(rowsTable);
    rows.Open();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        // Only rows with RowType 22 get a weight; other rows keep the amount they have.
        if (FieldTextOrEmpty(rows, "RowType") != "22")
            continue;
        std::string teglo;
        // A failed lookup, an exception or a text that is not a number all lead to a weight of 0.
        // The row then prints 0 instead of keeping its money amount, which would be added into a
        // column of weights.
        try {
            if (!common::KartNoToName("FBDATA", "Mat", "Teglo", FieldTextOrEmpty(rows, "Id"), teglo,
                                      true))
                teglo.clear();
        } catch (const std::exception&) {
            teglo.clear();
        }
        // These columns belong to the table and not to one row, so when either is missing the loop
        // ends instead of trying the remaining rows.
        data::Field* kol = rows.FindField("Kol1");
        data::Field* sum = rows.FindField("SumBezDDS");
        if (!kol || !sum)
            break;
        rows.Edit();
        // The product replaces the amount in the shared rows table, so OldSingleRow calls this
        // before the layout opens it. It is computed from the unit weight and the quantity, not
        // from the old amount, so a second pass gives the same figure: 2.5 by 4 is 10 both times.
        sum->SetValue(core::ParseAmountDef(teglo, 0) * kol->AsFloat());
        rows.Post();
    }
    rows.Close();
    layout.ExitFl = true;
    EnableNamed(rep, {"QSOts1", "QSOts2", "QSOts3",  "OtsCap",   "OtsPrcCap",  "OtsSumCap",
                      "OtsPrc", "OtsSum", "QS8",     "StCap",    "suma",       "SumSuma",
                      "SumOts", "HSuma",  "HOts",    "HOtsPrc",  "HOtsSum",    "QS7",
                      "EdcCap", "edcena", "HEdCena", "OtsTotal", "ValutaTextL"},
                false);
    SetNamedCaption(rep, "SUMCAP", "Общо тегло");
    SetNamedCaption(rep, "HObSum", "Общо тегло");
    // The two totals now add up weights, so they are shown even if the answer about prices had
    // switched them off just before.
    EnableNamed(rep, {"BezDDSSum", "sum"}, true);
}

// The request text over the rows of orders, offers and documents to suppliers.
void SetRequestText(TSingleRowInvoice& layout, int ned, int items, const std::string& holdHeadSt) {
    // Uses the same band and caption as the credit reference, so it replaces whatever CreditBand
    // wrote there. SrokPL is read from the head, which must therefore be open already. Item 75
    // counts from 0 and needs at least 76 items; with fewer, a document of type 610 gets the plain
    // delivery term.
    layout.KrIzvBnd.SetEnabled(true);
    const std::string term = FieldTextOrEmpty(layout.HeadTb, "SrokPL");
    if (ned == 709)
        layout.KrCap.SetCaption("Моля да ни бъде изготвена оферта за :");
    else if (ned == 710)
        layout.KrCap.SetCaption("Моля да ни бъде изпълнена следната поръчка");
    else if (ned == 610 && items > 75)
        layout.KrCap.SetCaption(
            "Срок за експедиция: " + term +
            "        Срок за доставка при клиента:" + HeaderItem(holdHeadSt, 75));
    else
        layout.KrCap.SetCaption("Срок за доставка: " + term);
}

} // namespace

void SalesPrintJob::OldSingleRow(bool barcode) {
    const int ned = h_.NoEkrD;
    const int items = common::SplitItemCount(h_.HoldHeadSt, "@@");
    // The first pass prints the document. The second, for type 610 under its setting, prints the
    // loading order from the same tables. A new form is built for each pass, so labels hidden or
    // renamed in the first do not carry over.
    for (int pass = 0; pass < 2; ++pass) {
        ui::Owned<TSingleRowInvoice> owned;
        if (barcode)
            owned = ui::MakeForm<TPrintOtsFaktSRow_BARCODE>();
        else
            owned = ui::MakeForm<TPrintOtsFaktSRow>();
        TSingleRowInvoice& layout = *owned;
        report::Report& rep = layout.QRep;
        if (ned == 789 && items > 80)
            layout.PrnVuskel = core::SameText(core::Trim(HeaderItem(h_.HoldHeadSt, 80)), "True");
        if (Flag(1, 703, 789, 3005))
            EnableNamed(rep, {"pechat"}, false);
        // Type 710 is treated as a supplier document unless setting 4035 is on. With it on, the
        // block after this one hides the signature and recipient labels, while the prices and
        // discounts remain.
        const bool toSupplier =
            ned == 609 || ned == 709 || (ned == 710 && !Flag(1, 703, 789, 4035));
        if (toSupplier)
            ShowAsSupplierDocument(layout, rep, ned);
        if (ned == 710 && Flag(1, 703, 789, 4035))
            EnableNamed(rep,
                        {"RSvText", "StPoluchenaNa", "QRDBText27", "QRDBText32", "QRDBText33",
                         "QRDBText34", "QRLabel30", "QRLabel31", "QRLabel32", "QRLabel41",
                         "QRLabel42", "QRLabel43", "QRLabel1", "QRDBText1", "pechat"},
                        false);
        // Declared inside the loop, so the second pass starts from 0 without asking again. That
        // pass does not depend on the answer, because it hides the price columns itself further
        // down.
        int priceFilter = 0;
        if (ned == 610) {
            const std::string iso = FirmSettingText(900, 610, 1, 1);
            SetNamedCaption(rep, "ISOCap", iso);
            EnableNamed(rep, {"ISOCap"}, !core::Trim(iso).empty());
            EnableNamed(rep, {"POCap", "POExpr"}, Flag(1, 703, 789, 4036));
            const bool summary = !Flag(1, 703, 789, 934);
            EnableNamed(rep, {"QRBand2"}, summary);
            EnableNamed(rep, {"UsrCap"}, !summary);
            SetNamedCaption(rep, "UsrCap", "Съставил: " + common::CurrentSession().CurrentUserName);
            if (pass == 0 && Flag(1, 703, 610, 250))
                reporting::AskTwoOptionsDlg(" Филтър за цени ... ", "С включени цени", "Без цени",
                                            priceFilter);
            layout.NoPrices = priceFilter == 2;
            EnableNamed(rep, {"sum", "OtsTotal", "BezDDSSum"}, priceFilter < 2);
        }
        if (ned != 609 && ned != 709 && ned != 710)
            EnableNamed(rep, {"StPoluchenaNa"}, !Flag(1, 703, 789, 932));
        EnableNamed(rep, {"kolsum"}, ned == 709 || ned == 710 || Flag(1, 703, 789, 926));
        NoPrintDate(rep);
        CreditBand(rep);
        if (Flag(1, 703, 789, 3003) && ned != 609 && ned != 615 && ned != 610 && ned != 628 &&
            ned != 728 && ned != 710 && ned != 709)
            OldDebtLine(layout);
        const bool weights = ned == 610 && Flag(1, 703, 789, 937);
        if (weights) {
            // The weight variant comes first and excludes the branch after it, which hides the sum
            // label that the weights have just taken over.
            ShowWeights(layout, rep, tables_->RowsTable());
        } else if (ned == 609 || ned == 709 || (ned == 710 && !Flag(1, 703, 789, 4035)) ||
                   Flag(1, 703, 789, 907) || priceFilter == 2) {
            EnableNamed(rep,
                        {"OtsPrc", "OtsSum", "suma", "sum", "SumOts", "SumSuma", "HOts", "HOtsPrc",
                         "HOtsSum", "HSuma"},
                        false);
            // Documents to suppliers may show the supplier's article code in the sum column.
            if ((ned == 709 && Flag(1, 703, 789, 4033)) ||
                (ned == 710 && Flag(1, 703, 789, 4034))) {
                // The amount column is pointed at the supplier's article code. The number mask is
                // cleared because the code is text, and the heading and QRLabel31, hidden earlier
                // for supplier documents, are turned on again. The text of QRLabel31 can be set
                // only after the head is open, so the same condition is tested once more below.
                layout.obsum.SetEnabled(true);
                layout.obsum.SetDataField("DostKod");
                layout.obsum.SetMask("");
                layout.obsum.SetAlignment(ui::TextAlignment::Left);
                SetNamedCaption(rep, "OtsCap", "Код на Доставчик");
                SetNamedCaption(rep, "HObSum", "Код на Доставчик");
                EnableNamed(rep, {"HObSum"}, true);
                EnableNamed(rep, {"QRLabel31"}, true);
            }
        }
        layout.OpenPrintTables(tables_->HeadTable(), tables_->RowsTable());
        if ((ned == 709 && Flag(1, 703, 789, 4033)) || (ned == 710 && Flag(1, 703, 789, 4034)))
            SetNamedCaption(rep, "QRLabel31",
                            "Лице за контакт: " + FieldTextOrEmpty(layout.HeadTb, "Creator"));
        EnableNamed(rep, {"ValutaTextL"}, false);
        if (pass == 1) {
            // The loading order: quantities, no prices.
            EnableNamed(rep,
                        {"QRBand2", "edcena", "EdcCap", "obsum", "BezDDSSum", "HEdCena", "HObSum",
                         "suma", "HSuma", "sum", "SumSuma", "OtsPrc", "OtsSum", "SumOts", "HOts",
                         "HOtsPrc", "HOtsSum"},
                        false);
            SetNamedCaption(rep, "UsrCap", "Товарил:......................................");
            EnableNamed(rep, {"UsrCap"}, true);
            // The title goes into the head table itself, so this has to wait until the tables are
            // open and comes before the preview that prints it.
            EditHead(layout.HeadTb, "WidDoc", "НАРЕЖДАНЕ ЗА ТОВАРЕНЕ");
        }
        // The request texts of orders, offers and documents to suppliers.
        if ((ned == 610 && Flag(1, 703, 789, 3032)) || (ned == 609 && Flag(900, 609, 1, 2)) ||
            ned == 709 || ned == 710)
            SetRequestText(layout, ned, items, h_.HoldHeadSt);
        const std::string rs = FirmSettingText(1, 703, 788, 56);
        if (!core::Trim(rs).empty())
            layout.RSvText.SetCaption(rs);
        else
            layout.RSvText.SetEnabled(false);
        if (ned != 609)
            SetNamedCaption(rep, "DogLabel", "");
        // The weight variant goes without the currency block because its columns no longer hold
        // money.
        if (ned != 709 && !weights)
            CurrencyBlock(rep);
        if (ned == 789 && Flag(767, 1, 1, 1))
            SetNamedCaption(rep, "OtsPrcCap", "бр. м.");
        if (!Output(layout, layout.PrnHStr)) {
            ended_ = true;
            return;
        }
        // The customer number is read while the head is still open, because the order confirmation
        // needs it after both tables have been closed.
        std::string noCustK;
        if (layout.HeadTb.Active()) {
            layout.HeadTb.First();
            noCustK = core::Trim(FieldTextOrEmpty(layout.HeadTb, "NoCustK"));
        }
        layout.HeadTb.Close();
        layout.RPrn.Close();
        if ((ned == 610 || ned == 710) &&
            (Flag(1, 703, 789, 4037) || core::Trim(FirmSettingText(4, 702, 755, 99)) == "1")) {
            PrintOrderConfirmation(tables_->Suffix(), noCustK, h_);
        }
        owned.reset();
        // Every type but 610 with setting 940 stops after one pass, and the second pass always
        // stops. The route card then follows once, after the loading order and not between the two
        // prints.
        if (!(ned == 610 && Flag(1, 703, 789, 940)) || pass == 1)
            break;
    }
    if (ned == 610 && Flag(1, 703, 789, 3015))
        RouteCard();
}

// ---------------------------------------------------------------- 2007 and 2014 layouts

void SalesPrintJob::Row2007(bool is2014) {
    const int ned = h_.NoEkrD;
    const int items = common::SplitItemCount(h_.HoldHeadSt, "@@");
    ui::Owned<TPrintOtsFaktSRow_2007> owned;
    if (is2014)
        owned = ui::MakeForm<TPrintOtsFaktSRow_2014>();
    else
        owned = ui::MakeForm<TPrintOtsFaktSRow_2007>();
    TPrintOtsFaktSRow_2007& layout = *owned;
    report::Report& rep = layout.QRep;
    if (ned == 789 && items > 80) {
        layout.PrnVuskel = ItemBool(h_.HoldHeadSt, 80);
        if (layout.PrnVuskel) {
            WholeQuantities(layout);
            layout.DanOsn.SetWidth(78);
            layout.suma.SetWidth(82);
        }
        if (layout.PrnVuskel)
            for (report::QRShape* l :
                 {&layout.RLine1, &layout.RLine2, &layout.RLine3, &layout.RLine4, &layout.RLine5,
                  &layout.RLine6, &layout.RLine7, &layout.RLine8, &layout.RLine9, &layout.NLine1,
                  &layout.NLine2, &layout.NLine3, &layout.NLine4, &layout.NLine5, &layout.NLine6,
                  &layout.NLine7, &layout.NLine8, &layout.NLine9})
                l->SetEnabled(true);
    }
    // Must stay ahead of the assignment to h_.FData further down. The band prints the date of the
    // invoice being referred to, and that date is lost once the document's own date replaces it.
    CreditBand(rep);
    if (Flag(1, 703, 789, 3003) && ned != 615 && ned != 610 && ned != 628 && ned != 728)
        OldDebtLine(layout);
    // The summary lines are put into the rows table before it is opened, so the layout prints them
    // like other rows. They remain in the table until RemoveVatSummaryRows takes them out for the
    // later prints.
    AddVatSummaryRows(tables_->Work(), tables_->RowsTable());
    layout.OpenPrintTables(tables_->HeadTable(), tables_->RowsTable());
    // Compares only the first seven letters, the length of the word, and then replaces the whole
    // title. Anything that followed the word in the head, such as a number, is dropped with it.
    if (core::SameText(core::Copy(core::Trim(FieldTextOrEmpty(layout.HeadTb, "WidDoc")), 1, 7),
                       "фактура"))
        EditHead(layout.HeadTb, "WidDoc", "Ф А К Т У Р А");
    // The one who handed over the goods: the warehouse's responsible person, else the author.
    if (!Flag(1, 703, 789, 3024)) {
        // No warehouse person, a failed lookup and an exception all leave this blank, and the
        // author's name is used in its place below.
        std::string mol;
        try {
            if (!common::KartNoToName("FBDATA", "Skld", "MOL", h_.PredalSt, mol, true))
                mol.clear();
        } catch (const std::exception&) {
            mol.clear();
        }
        if (Flag(1, 703, 789, 3005) && (h_.VBroi != 1 || Flag(1, 703, 789, 3063))) {
            SetNamedCaption(rep, "podpis", "");
            SetNamedCaption(rep, "PredalPodpis", "");
            SetNamedCaption(rep, "PolPodpis", "");
            // The author's mark: the number padded to a width with a character, or a prefix.
            const std::string pad = FirmSettingText(1, 703, 789, 3008);
            std::string mark;
            // One character is a filler, anything else a prefix. Filler "0" with width 5 turns
            // number 42 into 00042, while "N-" gives N-42 and an empty setting leaves 42.
            if (core::Length(pad) == 1) {
                // The width stays 2 when the setting is not a number. A number already wider than
                // that is not cut, and the limit of 64 in the loop keeps an oversized setting from
                // producing an endless mark.
                int width = 2;
                try {
                    width = std::stoi(core::Trim(FirmSettingText(1, 703, 789, 3007)));
                } catch (const std::exception&) {
                }
                mark = h_.UsrNom;
                for (int n = core::Length(mark); n < width && n < 64; ++n)
                    mark = pad + mark;
            } else {
                mark = pad + h_.UsrNom;
            }
            EditHead(layout.HeadTb, "Creator",
                     FieldTextOrEmpty(layout.HeadTb, "Creator") + "    (" +
                         FirmSettingText(1, 703, 789, 3006) + mark + " )");
        }
        // Written after the author's mark was added to Creator, so when the author stands in for a
        // missing warehouse person, the mark is printed here as well. The acceptance protocol
        // later prints this field as the one who hands over.
        EditHead(layout.HeadTb, "Predal",
                 core::Trim(mol).empty() ? FieldTextOrEmpty(layout.HeadTb, "Creator") : mol);
    }
    // The recipient block only when the delivery date is the document's date.
    std::string dataDost = FieldTextOrEmpty(layout.HeadTb, "DataDost");
    const std::string dateDoc = FieldTextOrEmpty(layout.HeadTb, "DateDoc");
    // A missing delivery date counts as delivery on the document's date, so the recipient block
    // stays on and the date alone does not lead to the acceptance protocol.
    if (core::Trim(dataDost).empty())
        dataDost = dateDoc;
    // The header values are overwritten with the dates of the head, and code that reads h_ after
    // this point sees those.
    h_.SData = dataDost;
    h_.FData = dateDoc;
    const bool same = core::Trim(h_.SData) == core::Trim(h_.FData);
    EnableNamed(rep,
                {"StUslCap", "StUslDataPol", "PolCap", "Poluchil", "PoluchilExpr", "LKCap",
                 "LichnaKarta", "EgnCap", "EGN", "PolPodpis", "PredalCap", "PredalS", "Predal"},
                same);
    // Has to follow the call above, which enables Poluchil together with the rest of the recipient
    // block.
    layout.Poluchil.SetEnabled(false); // the expression prints the recipient
    EnableNamed(rep, {"Transport"}, Flag(1, 703, 789, 3050));
    if (common::CurrentSession().NoPrintDate)
        EnableNamed(rep, {"Prn1", "PrDt1", "Prn2", "PrDt2", "PrintedAt", "PgPrintedAt"}, false);
    // The VAT protocol band of the intra-Community supply, or the firm's own text.
    try {
        const std::string rs56 = FirmSettingText(1, 703, 788, 56);
        // The protocol text takes precedence, and the firm's own text is considered only when item
        // 79 does not ask for the protocol. Neither appears when VBroi is 1. If reading a setting
        // throws, the empty catch lets the invoice print with the band as far as it was set up.
        if (h_.VBroi != 1 && items > 79 && ItemBool(h_.HoldHeadSt, 79)) {
            EnableNamed(rep, {"BICIBANCap", "QRDBText18"}, false);
            layout.ProtoChild.SetEnabled(true);
            layout.ProtoChild.FrameRef() = report::Frame{true, true, true, true};
            layout.ProtoText.SetCaption(FirmSettingText(1, 703, 788, 71));
        } else if (!core::Trim(rs56).empty() && Flag(1, 703, 788, 66) && h_.VBroi != 1) {
            layout.ProtoChild.SetEnabled(true);
            layout.ProtoChild.FrameRef().Top = Flag(1, 703, 788, 63);
            layout.ProtoChild.FrameRef().Bottom = Flag(1, 703, 788, 64);
            layout.ProtoText.SetCaption(rs56);
            const bool ext = Flag(1, 703, 788, 65);
            // The extended signature band and the ordinary signature labels exclude each other, so
            // one switch drives both in opposite directions.
            EnableNamed(rep, {"ExtSignsBand"}, ext);
            EnableNamed(rep, {"CreatorLB", "Creator", "podpis", "PolPodpis"}, !ext);
        }
    } catch (const std::exception&) {
    }
    if (ned != 709) {
        CurrencyBlock(rep);
        // Repeats the test of CurrencyBlock, which does not report whether it filled anything. The
        // two captions change even if the currency's name was not found. The VAT field is switched
        // to its leva column only when the ledger values are present; otherwise the label keeps
        // its field.
        if (core::Trim(h_.PfVidVal) != core::Trim(common::CurrentSession().Nastr_4_802_700_5) &&
            !core::Trim(h_.PfVidVal).empty()) {
            SetNamedCaption(rep, "DanOsnCap", "Данъчна основа (лв.)");
            SetNamedCaption(rep, "DDSCap", "Размер ДДС (лв.)");
            // The VAT in leva, as the ledger and the posting to 4532 hold it.
            if (leva_)
                if (auto* vat = rep.FindAs<report::QRDBText>("DDSDoc"))
                    vat->SetDataField("DDSLv");
        }
    }
    if (ned == 789 && Flag(767, 1, 1, 1))
        SetNamedCaption(rep, "OtsPrcCap", "бр. м.");
    const bool more = Output(layout, layout.HStr);
    // The tables are closed and the form released before anything else, because the protocol and
    // the removal of the summary rows change the same rows table.
    layout.HeadTb.Close();
    layout.RPrn.Close();
    owned.reset();
    if (!more) {
        ended_ = true;
        return;
    }
    // The acceptance protocol when the goods were handed over on another day.
    if (args_.PrnType > 0 && (!same || Flag(4, 802, 880, 857))) {
        int choice = 0;
        // The protocol is printed only if the question returns true; the choice 1 then means with
        // prices and 2 without.
        if (reporting::AskTwoOptions("Вид разпечатка", "Със цени (стандартна)", "Без цени ",
                                     choice))
            AcceptanceProtocol(choice);
    }
    // The prints that follow have no place for the VAT summary.
    RemoveVatSummaryRows(tables_->Work(), tables_->RowsTable());
    EnglishInvoice();
}

// ---------------------------------------------------------------- acceptance protocol

void SalesPrintJob::AcceptanceProtocol(int choice) {
    if (choice != 1 && choice != 2)
        return;
    auto owned = ui::MakeForm<TPrintOtsFaktSRow>();
    TPrintOtsFaktSRow& layout = *owned;
    report::Report& rep = layout.QRep;
    EnableNamed(rep, {"ValutaTextL"}, false);
    SetNamedCaption(rep, "CreatorCap", "Предал: ");
    SetNamedCaption(rep, "SastCap", "Предал: ");
    // The label normally shows the author. Here it is bound to the Predal field, which Row2007
    // filled with the person handing over, to match the two captions above.
    layout.Creator.SetDataField("Predal");
    if (choice == 2) {
        layout.NoDiscountFl = true;
        rep.Remove("edcena");
        rep.Remove("suma");
        EnableNamed(rep, {"OtsPrc",    "OtsSum",    "obsum",     "sum",    "OtsTotal", "BezDDSSum",
                          "SumDanOsn", "DDSLb",     "VS",        "QSOts1", "QSOts2",   "QSOts3",
                          "OtsCap",    "OtsPrcCap", "OtsSumCap", "QS8",    "StCap",    "SumOts",
                          "SumSuma",   "HEdCena",   "HSuma",     "HOts",   "HOtsPrc",  "HOtsSum",
                          "HObSum",    "Slovom"},
                    false);
        layout.edcena.SetEnabled(false);
        layout.suma.SetEnabled(false);
        const bool pay = Flag(1, 802, 880, 862);
        // Comes after the long list because the two overlap: Slovom, VS and DDSLb were just hidden
        // there and return when the setting is on. With the setting off, the remaining payment and
        // VAT labels are hidden too.
        EnableNamed(rep,
                    {"DDSLb", "DDSCap", "VSLB", "VS", "PayCap", "Payment", "SrokPLCap", "SrokPl",
                     "Slovom", "StoinCap", "SumaDoc", "DDSDoc", "VSS", "AllCap", "NachPlCap",
                     "NachPl", "SrokCap"},
                    pay);
    }
    NoPrintDate(rep);
    // The VAT summary lines go; the numbers are lifted out of the way, then renumbered.
    const std::string rows = tables_->RowsTable();
    RemoveVatSummaryRows(tables_->Work(), rows);
    data::CheckIdentifier(rows);
    data::Database& db = common::WorkSession().Db();
    // The same number is added to every row, so their order is unchanged while the low numbers
    // become free. Rows 1, 2 and 5 become 10000000, 10000001 and 10000004, and the loop below
    // makes them 1, 2 and 3. Without the shift, a new number could meet one that a later row still
    // holds.
    db.Execute("UPDATE " + data::QuoteIdentifier(rows) + " SET " + data::QuoteIdentifier("No") +
                   " = " + data::QuoteIdentifier("No") + " + ?",
               {data::Value(9999999)});
    layout.OpenPrintTables(tables_->HeadTable(), rows);
    EditHead(layout.HeadTb, "WidDoc", "ПРИЕМО-ПРЕДАВАТЕЛЕН ПРОТОКОЛ");
    int n = 0;
    for (layout.RPrn.First(); !layout.RPrn.Eof(); layout.RPrn.Next()) {
        layout.RPrn.Edit();
        layout.RPrn.FieldByName("No").SetValue(++n);
        layout.RPrn.Post();
    }
    // The loop leaves the dataset at its end, so it is moved back to the first row before the
    // preview.
    layout.RPrn.First();
    if (Flag(4, 802, 880, 857)) {
        // Replaces the caption set at the start, since in this variant the document is signed by
        // hand and the printed name is switched off. If the settings hold no text of their own,
        // the old-debt label is reused as the line for the one who hands over.
        SetNamedCaption(rep, "SastCap", "Съставил:.....................................");
        layout.Creator.SetEnabled(false);
        const std::string rs = FirmSettingText(1, 703, 788, 70);
        if (!core::Trim(rs).empty()) {
            layout.RSvText.SetCaption(rs);
            if (Flag(1, 703, 788, 72)) {
                layout.ProtoChild.SetEnabled(true);
                layout.ProtoText.SetCaption(rs);
            }
        } else {
            layout.OldZadalj.SetEnabled(true);
            layout.OldZadalj.SetCaption(
                "                 Предал:.......................................");
        }
    } else {
        const std::string rs = FirmSettingText(1, 703, 788, 56);
        if (!core::Trim(rs).empty())
            layout.RSvText.SetCaption(rs);
        else
            layout.RSvText.SetEnabled(false);
    }
    SetNamedCaption(rep, "TelefonL", "");
    SetNamedCaption(rep, "Tel", "");
    // Previewed directly and not through Output. Row2007 comes here only after Output returned
    // true, so the direct printer and PDF modes do not reach this point from there.
    layout.PrnHStr = HistoryLine();
    layout.PreviewDocument();
    layout.NoDiscountFl = false;
}

} // namespace printing
