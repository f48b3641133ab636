// The receipt printer's file: the settings read once per print, the lines built from the print
// tables, the bytes written to this run's work file and copied to an allowed device.
#include "reports/trade/printers/CashReceiptFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "common/CatalogLookup.h"
#include "common/ClientSession.h"
#include "common/CodePages.h"
#include "common/NumberHelpers.h"
#include "common/Settings.h"
#include "common/WorkSession.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/data/Table.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/MessageDialog.h"
#include "printing/FiscalPrinting.h"
#include "reports/trade/printers/PrinterDevices.h"
#include "reports/trade/printers/TextAlign.h"

namespace trade {

namespace cash_receipt_file {

// Produces a till receipt as plain text and sends it to a character printer.
// PrintCashInvoiceReceipt drives the run: it reads the settings, checks the device, loads the
// print tables into CashReceiptRow values, and passes them to CashReceiptLines and then
// CashReceiptBytes. Those two take everything from their arguments and touch no settings, files or
// dialogs. The resulting bytes go to a work file first, and a reprint depends on that file because
// it sends it again without rebuilding anything. Failures end in a message and the result 0,
// except ui::ScriptError, which passes through to the caller.
constexpr const char* kReceiptCaption = "PELVA '98";
constexpr int kMaxWidth = 200;
constexpr int kMaxFeedLines = 50;
constexpr int kMaxReceiptRows = 5000;

// Gives def when the setting's text is not a number. Fractions are dropped towards zero, so a
// parsed 12.9 becomes 12 and -0.5 becomes 0.
int WholeSetting(int a, int b, int c, int d, int def) {
    const double v = core::ParseAmount(core::Trim(common::GetNastr(a, b, c, d)));
    if (v == core::kNotANumber || std::isnan(v))
        return def;
    return static_cast<int>(std::trunc(v));
}

// A null table, a column the table lacks and a NULL value all give an empty text, so the receipt
// keeps its layout when a field is absent.
std::string F(data::DataSet* t, const char* name) {
    if (!t)
        return {};
    data::Field* f = t->FindField(name);
    return f && !f->IsNull() ? f->AsString() : std::string();
}

// A text that is not a number counts as 0 here, which lets one unreadable field pass without
// stopping the print.
double Amount(const std::string& text) {
    const double v = core::ParseAmount(core::Trim(text));
    return v == core::kNotANumber ? 0 : v;
}

// Checks texts that become part of a table name. An empty text passes, so the caller has to test
// for emptiness itself where a name is required.
bool Identifier(const std::string& s) {
    if (s.size() > 80)
        return false;
    // The cast to unsigned char is needed because std::isalnum is undefined for negative char
    // values, which bytes outside ASCII can have.
    for (const char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            return false;
    return true;
}

void Refuse(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtError, kReceiptCaption, {ui::mbOK});
}

// The text cut every width characters, the last part holding the rest.
std::vector<std::string> CutByWidth(const std::string& text, int width) {
    std::vector<std::string> parts;
    const int length = core::Length(text);
    // Positions count characters from 1. Width must be above 0 or the loop would not advance. A
    // text of 25 characters at width 10 gives parts of 10, 10 and 5; an empty text gives no parts.
    for (int at = 1; at <= length; at += width)
        parts.push_back(core::Copy(text, at, width));
    return parts;
}

// The value-line label of the template settings.
std::string ValueLabel(const CashReceiptSettings& s, const CashReceiptArgs& a) {
    if (!s.UseTemplate)
        return "СТОЙНОСТ: ";
    if (s.Template.empty())
        return " СТОЙНОСТ: ";
    // Without the DOCNUM mark the template is used whole, and a semicolon in it has no special
    // meaning.
    if (s.Template.find("DOCNUM") == std::string::npos)
        return s.Template;
    std::string label = s.Template;
    const auto semi = label.find(';');
    // A semicolon splits the template into a label for ordinary documents and one for negative
    // ones. With "Sale DOCNUM;Return DOCNUM", document 15 and sign "-1", the second half is taken
    // and the label becomes "Return  15 ", the number having a blank on both sides.
    if (semi != std::string::npos) {
        const double sign = core::ParseAmount(core::Trim(a.Sign));
        if (sign != core::kNotANumber && sign < 0)
            label = core::Copy(label.substr(semi + 1), 1, 300);
        else if (core::Trim(a.Sign) != "-1")
            label = label.substr(0, semi);
    }
    return core::StringReplace(label, "DOCNUM", " " + a.DocNo + " ");
}

} // namespace cash_receipt_file

// Gathers all settings and session values in one structure, so that the lines and the bytes of one
// print are built from the same values.
CashReceiptSettings ReadCashReceiptSettings() {
    using namespace cash_receipt_file;
    CashReceiptSettings s;
    s.Target = core::Trim(common::GetNastr(1, 703, 800, 25));
    // Clamping comes before the test for 0, so a negative width also ends as 10: -5 becomes 0 and
    // then 10, while 300 becomes 200.
    s.Width = std::clamp(WholeSetting(1, 703, 800, 7, 0), 0, kMaxWidth);
    if (s.Width == 0)
        s.Width = 10;
    // The value -1 is kept as "no feed at all", which differs from 0; see the loop at the end of
    // CashReceiptLines.
    s.FeedLines = std::clamp(WholeSetting(1, 703, 800, 26, 0), -1, kMaxFeedLines);
    s.Mik = common::ReadBoolSetting(1, 703, 788, 85);
    s.NullLine = common::GetNastr(1, 703, 788, 86);
    s.MonthNullLine = common::GetNastr(1, 703, 788, 87);
    const auto& session = common::CurrentSession();
    s.RowsFlag = session.Nastr_1_703_788_888;
    s.UseTemplate = common::ReadBoolSetting(1, 703, 788, 83);
    s.Template = common::GetNastr(1, 703, 788, 84);
    s.OperatorLabel = common::GetNastr(1, 703, 800, 17);
    s.SecondLabel = common::GetNastr(1, 703, 800, 18);
    s.VatRateText = common::GetNastr(1, 703, 800, 15);
    s.TransferPrice2 = common::ReadBoolSetting(1, 703, 800, 10);
    s.CutText = common::GetNastr(1, 703, 789, 445);
    s.CashAndChange = common::ReadBoolSetting(1, 703, 789, 887);
    s.FirmVat = common::ReadBoolSetting(4, 802, 700, 3);
    // An empty session mask leaves the structure's default of two decimals in force.
    if (!session.AmountMask.empty())
        s.AmountMask = session.AmountMask;
    s.UserName = session.CurrentUserName;
    s.Tendered = session.CashPaidAmount;
    return s;
}

// Kind 1 and 2 give a single command line. Otherwise HeadMode chooses the head: 1 and 2 print the
// invoice head, above 2 the order head. The body then follows RowsFlag, and HeadMode 2 has neither
// article lines nor a value line. Feed lines close every variant.
std::vector<std::string> CashReceiptLines(const CashReceiptSettings& S, const CashReceiptArgs& A,
                                          data::DataSet* Head,
                                          const std::vector<CashReceiptRow>& Rows) {
    using namespace cash_receipt_file;
    std::vector<std::string> out;
    const auto money = [&](double v) { return core::FormatFloat(S.AmountMask, v); };
    // The width is checked again because S can be filled by other means than
    // ReadCashReceiptSettings, and CutByWidth needs a positive step.
    const int width = S.Width > 0 ? S.Width : 10;
    if (A.Kind == 1 || A.Kind == 2) {
        out.push_back(A.Kind == 1 ? S.NullLine : S.MonthNullLine);
    } else {
        double oldDebt = 0;
        bool orderHead = false;
        if (A.HeadMode > 0 && Head)
            Head->First();
        // Without a head mode or a head table each field reads as empty, so the head's fixed
        // labels are still printed.
        const auto h = [&](const char* n) { return F(A.HeadMode > 0 ? Head : nullptr, n); };
        if (A.HeadMode > 2) {
            orderHead = true;
            oldDebt = Amount(h("OldZadulj"));
            out.push_back(h("Nm2"));
            out.push_back((S.OperatorLabel.empty() ? "Оператор:" : S.OperatorLabel) + S.UserName);
            out.push_back(S.SecondLabel + h("NM1"));
        } else if (A.HeadMode == 1 || A.HeadMode == 2) {
            // The field holds BIC and IBAN joined by a slash: "AAA/BBB" gives BIC AAA and IBAN
            // BBB. Without a slash the whole text is taken as the IBAN and the BIC stays empty.
            const std::string code = h("BankCode2");
            const auto slash = code.find('/');
            const std::string bic = slash == std::string::npos ? "" : code.substr(0, slash);
            const std::string iban =
                core::Copy(slash == std::string::npos ? code : code.substr(slash + 1), 1, 200);
            out.push_back("Оператор:" + S.UserName);
            out.push_back("Каса.Бон. Банка:" + h("Bank2") + " BIC:" + bic + " IBAN:" + iban +
                          " ТД на НАП");
            out.push_back("ФАКТУРА   Номер:" + A.DocNo + "  Дата:" + h("DateDoc") +
                          ";            ОРИГИНАЛ; ;");
            out.push_back("Място на сделката:" + h("MiastoSD") +
                          " Дата дан. събитие:" + h("DataDost") + " Съставил:" + h("Creator") +
                          " Подпис:................ ");
            out.push_back("Данъчна основа: " + h("Suma") + " Данъчна ставка:" + S.VatRateText +
                          " Размер на ДДС: " + h("DDS") + " Сума за плащане: " + h("All"));
            for (const std::string& part : CutByWidth("Словом: " + h("Slovom"), width))
                out.push_back(part);
            out.push_back("Начин на плащане: В брой");
            out.push_back(" Клиент:" + h("Nm1") + " ИН по ЗДДС:" + h("DanN1") +
                          " ЕИК:" + h("BULSTAT1") + " Мол:" + h("Mol1"));
            out.push_back("Получател:...............");
        }
        if (S.RowsFlag && A.HeadMode != 2) {
            // Below 0 means that no row has given a rate yet. The last row with a rate decides,
            // and a rate of 0 counts as given.
            double vatRate = -1;
            for (const CashReceiptRow& r : Rows) {
                std::string name = r.Name;
                if (!S.CutText.empty()) {
                    // The name is kept from the character after the position where the match
                    // starts. With "/" as CutText, "12/Bread" matches at 3 and is kept from 4 as
                    // "Bread"; no match leaves the name whole.
                    const int at = core::Pos(S.CutText, name);
                    if (at > 0)
                        name = core::CopyFrom(name, at + 1);
                }
                // The cut to width comes after the prefix is removed, so the prefix uses up none
                // of the room.
                name = core::Copy(name, 1, width);
                // The unit price is worked back from the row's value: 10.00 for 3 pieces prints as
                // 3.33. A zero quantity gives price 0 and avoids the division.
                double price = r.Quantity != 0 ? common::Round2(r.Value / r.Quantity) : 0;
                if (A.DocType == 301 && S.TransferPrice2)
                    price = common::Round2(r.Price2);
                const std::string head = name + "\t" + r.QuantityText + "x" + money(price);
                const std::string total = money(r.Value);
                const int headLength = core::Length(head);
                // Both parts share a line only if at least one blank fits between them, the tab
                // counting as one character. A head of 25 and a total of 8 need 34: at width 40
                // the total is padded to 15, at width 30 it moves to its own line.
                if (headLength + 1 + core::Length(total) > width) {
                    out.push_back(head);
                    out.push_back(AlignText(total, width, 'R'));
                } else {
                    out.push_back(head + AlignText(total, width - headLength, 'R'));
                }
                if (r.VatRate >= 0)
                    vatRate = r.VatRate;
            }
            if (A.DocType != 610 && S.CashAndChange) {
                out.push_back("");
                out.push_back("В брой:" + money(S.Tendered));
                out.push_back("РЕСТО:" + money(S.Tendered - A.Total));
            } else if (A.DocType == 610) {
                // Raises the old debt by VAT only when FirmVat is set, using 20 percent when no
                // row carried a rate. A debt of 100 then prints as 120; with a row rate of 0 it
                // stays 100.
                const double factor = !S.FirmVat ? 1 : 1 + (vatRate >= 0 ? vatRate : 20.0) / 100;
                out.push_back("Сума тек. поръчка:" + money(A.Total));
                out.push_back("");
                out.push_back("Сума от предишни поръчки:" +
                              money(orderHead ? oldDebt * factor : 0));
            }
        } else if (A.HeadMode < 2) {
            out.push_back(ValueLabel(S, A) + "\t" + money(A.Total));
        }
        // Codes from 10 up are printed less 10 with the total, so code 12 and total 50 give "2
        // 50.00" under the default mask. Lower codes leave an empty line in that place.
        if (A.PayCode > 9)
            out.push_back(std::to_string(A.PayCode - 10) + " " + money(A.Total));
        else
            out.push_back("");
    }
    // The count is inclusive: 0 gives one empty line, 3 gives four and -1 gives none.
    for (int i = 0; S.FeedLines >= 0 && i <= S.FeedLines; ++i)
        out.push_back("");
    return out;
}

std::string CashReceiptBytes(const CashReceiptSettings& S, const CashReceiptArgs& A,
                             const std::vector<std::string>& Lines) {
    const bool mik = S.Mik && A.Kind == 0;
    std::string bytes;
    for (const std::string& line : Lines)
        bytes += (mik ? common::ConvertToMikCodePage(line) : common::ToAnsiCodePage(line)) + "\r\n";
    return bytes;
}

int PrintCashInvoiceReceipt(const std::string& Sign, const std::string& DocNo, int Kind,
                            double Total, bool ReprintOnly, int DocType,
                            const std::string& RowSuffix, int HeadMode,
                            const std::string& HeadTable, int PayCode) {
    using namespace cash_receipt_file;
    const CashReceiptSettings s = ReadCashReceiptSettings();
    // The device is settled before any table or file is touched, so a refused target leaves the
    // previous work file as it was.
    const auto device = AllowedPrinterDevice(s.Target);
    if (!device) {
        Refuse("Устройството на касовия принтер не е разрешено.");
        return 0;
    }
    const std::string file = SessionWorkFile("cash");
    // SessionWorkFile gives the same path throughout a run, so this resends the last receipt
    // written in it. The table names are not needed and not checked here.
    if (ReprintOnly) {
        if (!CopyFileToDevice(file, *device)) {
            Refuse("Няма отпечатан документ за повторение.");
            return 0;
        }
        return 1;
    }
    // Both names go into table names below. The head table may be missing only for type 301
    // without a head, since its rows come from a table named by RowSuffix.
    if (!Identifier(RowSuffix) || !Identifier(HeadTable) ||
        (HeadTable.empty() && (HeadMode > 0 || DocType != 301))) {
        Refuse("Невалидна таблица за печат!");
        return 0;
    }
    const CashReceiptArgs a{Sign, DocNo, Kind, Total, DocType, HeadMode, PayCode};
    std::vector<std::string> lines;
    try {
        data::Table head(common::WorkSession());
        const bool withHead = Kind == 0 && HeadMode > 0;
        if (withHead) {
            head.SetDatabaseName("Temp");
            head.SetTableName(HeadTable);
            head.Open();
        }
        std::vector<CashReceiptRow> rows;
        // Other types leave the row list empty, and CashReceiptLines then prints no articles for
        // them.
        const bool knownType = DocType == 301 || DocType == 610 || DocType == 788 || DocType == 789;
        if (Kind == 0 && s.RowsFlag && HeadMode != 2 && knownType) {
            data::Table t(common::WorkSession());
            t.SetDatabaseName("Temp");
            // Outside transfers the row table's name is the head table's with "P" put after the
            // tenth character: "RPrintFakt7" gives "RPrintFaktP7".
            t.SetTableName(DocType == 301 ? "SpremTemp" + RowSuffix
                                          : core::Copy(HeadTable, 1, 10) + "P" +
                                                core::CopyFrom(HeadTable, 11));
            t.Open();
            for (t.First(); !t.Eof() && static_cast<int>(rows.size()) < kMaxReceiptRows; t.Next()) {
                const bool transfer = DocType == 301;
                // Outside transfers only rows of type 22 are taken as articles; the others do not
                // count towards the row limit.
                if (!transfer && core::Trim(F(&t, "RowType")) != "22")
                    continue;
                CashReceiptRow r;
                const std::string code = F(&t, transfer ? "MatNo" : "id");
                common::GetCatalogLookup().KartNoToName("DBKart", "Mat", "Text_Text", code, r.Name);
                r.QuantityText = F(&t, transfer ? "Amount" : "Kol1");
                r.Quantity = Amount(r.QuantityText);
                r.Value = Amount(F(&t, transfer ? "Value" : "ObSum"));
                r.Price2 = transfer ? Amount(F(&t, "Price2")) : 0;
                const std::string rate = F(&t, "DDSPrc");
                // A blank rate keeps the default -1, so that CashReceiptLines can tell "no rate"
                // from a rate of 0.
                if (!core::Trim(rate).empty())
                    r.VatRate = Amount(rate);
                rows.push_back(std::move(r));
            }
        }
        // Runs while the head table is still open, because the head's fields are read during the
        // building of the lines.
        lines = CashReceiptLines(s, a, withHead ? &head : nullptr, rows);
    } catch (const ui::ScriptError&) {
        throw;
    } catch (const std::exception& e) {
        Refuse(e.what());
        return 0;
    }
    // The copy is tried only after a complete write. If only the copy fails, the work file stays
    // and a reprint can send it.
    if (!WriteWorkFile(file, CashReceiptBytes(s, a, lines)) || !CopyFileToDevice(file, *device)) {
        Refuse("Касовата бележка не е изпратена към принтера " + *device + ".");
        return 0;
    }
    return 1;
}

void InstallCashReceiptPrint() {
    printing::SetCashInvoiceReceiptPrinter(&PrintCashInvoiceReceipt);
}

} // namespace trade
