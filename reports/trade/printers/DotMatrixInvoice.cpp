// The dot-matrix invoice page: its lines built on AlignText, converted to MIK line by line.
#include "reports/trade/printers/DotMatrixInvoice.h"

#include <cctype>
#include <exception>
#include <string>
#include <vector>

#include "common/CodePages.h"
#include "common/WorkSession.h"
#include "platform/data/DataSet.h"
#include "platform/data/Table.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/MessageDialog.h"
#include "printing/FiscalPrinting.h"
#include "reports/trade/printers/PrinterDevices.h"
#include "reports/trade/printers/TextAlign.h"

namespace trade {

namespace dot_matrix_invoice {

// Lays out a sales invoice as a fixed grid of text for a dot-matrix printer. PrintInvoiceDotMatrix
// checks the target and the table suffix, opens the head and row tables and has
// DotMatrixInvoicePage turn them into the finished bytes. Only then does it write the work file
// and copy it to the device, so a failure while reading sends nothing. Every framed line must hold
// exactly 130 characters between its bars, and AlignText keeps that by cutting or padding each
// cell.
constexpr const char* kCaption = "PELVA '98";
constexpr int kMaxRows = 10000;

std::string L(int w, const std::string& s) {
    return AlignText(s, w, 'L');
}
std::string R(int w, const std::string& s) {
    return AlignText(s, w, 'R');
}
std::string C(int w, const std::string& s) {
    return AlignText(s, w, 'C');
}

std::string F(data::DataSet& t, const char* name) {
    data::Field* f = t.FindField(name);
    return f && !f->IsNull() ? f->AsString() : std::string();
}

// An empty suffix passes and means the print tables without a suffix.
bool ValidSuffix(const std::string& s) {
    if (s.size() > 60)
        return false;
    for (const char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            return false;
    return true;
}

void Refuse(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtError, kCaption, {ui::mbOK});
}

} // namespace dot_matrix_invoice

// Both data sets must be open already. Their cursors are moved: Head to its first row, Rows
// through the rows that are printed.
std::string DotMatrixInvoicePage(data::DataSet& Head, data::DataSet& Rows,
                                 const std::string& BaseInvoiceNo,
                                 const std::string& BaseInvoiceDate, bool IsCorrection) {
    using namespace dot_matrix_invoice;
    // With a bar or plus at each end, 130 characters make the full line of 132.
    const std::string dashes(130, '-');
    std::vector<std::string> lines;
    const auto framed = [&](const std::string& body) { lines.push_back("|" + body + "|"); };
    // Buyer and seller stand side by side in halves of 65. A longer text is cut at its half and
    // cannot push the other one out of place.
    const auto two = [&](const std::string& a, const std::string& b) {
        framed(L(65, a) + L(65, b));
    };
    Head.First();
    const auto h = [&](const char* name) { return F(Head, name); };
    lines.push_back("+" + dashes + "+");
    framed(C(130, core::UpperCase(h("Info"))));
    two("Получател", "Изпълнител");
    framed(dashes);
    two(h("Nm1"), h("Nm2"));
    two(h("Addr1"), h("Addr2"));
    two("ДДС N:" + h("DanN1"), "ДДС N:" + h("DanN2"));
    two("Идент.N:" + h("BULSTAT1"), "Идент.N:" + h("BULSTAT2"));
    two("BIC/IBAN:" + h("BankCode1"), "BIC/IBAN:" + h("BankCode2"));
    two("Банка:" + h("Bank1"), "Банка:" + h("Bank2"));
    two("МОЛ:" + h("MOL1"), "МОЛ:" + h("MOL2"));
    framed(dashes);
    framed(C(130, h("WidDoc") + " N: " + h("NoDoc") + " от " + h("DateDoc")));
    if (IsCorrection)
        framed(C(130, "по фактура №" + BaseInvoiceNo + " от дата:" + BaseInvoiceDate));
    framed(C(130, "Дата на данъчно събитие:" + h("DataDost")));
    framed(L(130, "Място на сделката:" + h("MiastoSD")));
    framed(dashes);
    // The widths of both title lines and of the rows each add up to 130, so changing one column
    // means changing all three. A title over two columns takes their sum: the discount's 13 covers
    // 5 for the percent and 8 for the amount, the VAT's 12 covers 4 and 8.
    framed(C(4, "No") + R(7, "ШИФЪР") + C(40, "НАИМЕНОВАНИЕ НА СТОКАТА") + C(5, "МЯРКА") +
           R(8, "КОЛИ-") + R(9, "ЕД.ЦЕНА") + R(10, "ПРОДАЖНА") + C(13, "ОТСТЪПКА") +
           R(10, "ДАНЪЧНА") + C(12, "ДДС") + R(12, "ОБЩА"));
    // The 53 spans name, unit and quantity (40 + 5 + 8), and the 19 spans unit price and sales
    // value (9 + 10).
    framed(C(4, "Ред") + R(7, "СТОКА") + R(53, "ЧЕСТВО") + R(19, "СТОЙНОСТ") + R(5, "%") +
           R(8, "СУМА") + R(10, "ОСНОВА") + R(4, "%") + R(8, "СУМА") + R(12, "СУМА"));
    framed(dashes);
    int count = 0;
    // An empty row table gives a page without article lines; the totals still follow, as they come
    // from the head.
    for (Rows.First(); !Rows.Eof() && count < kMaxRows; Rows.Next(), ++count) {
        const auto r = [&](const char* name) { return F(Rows, name); };
        framed(L(4, r("No")) + L(7, r("ID")) + L(40, r("Text")) + R(5, r("Mrka1")) +
               R(8, r("Kol1")) + R(9, r("EdCena")) + R(10, r("Suma")) + R(5, r("OtsPrcSum")) +
               R(8, r("OtsStoinost")) + R(10, r("DanOsnova")) + R(4, r("DDSPrc")) +
               R(8, r("DDSSum")) + R(12, r("OBSUM")));
    }
    framed(dashes);
    // The cells end at columns 106, 118 and 130, so the three sums stand under the tax base, VAT
    // amount and total of the rows.
    framed(R(90, "ВСИЧКО : ") + R(16, h("Suma")) + R(12, h("DDS")) + R(12, h("All")));
    framed(L(130, h("Slovom")));
    framed(dashes);
    framed(L(80, " Начин на плащане:" + h("NachPl")) + L(50, "Срок на плащане: " + h("SrokPl")));
    framed(L(130, " Стоката (услугата) получена на:" + h("DateDoc")));
    framed(L(130, " Получил:" + h("Poluchil")));
    framed(L(130, " Адрес:" + h("PoluchilAddr")));
    framed(L(130, " Паспорт/Лична карта:" + h("PoluchilPass")));
    framed(std::string(130, ' '));
    framed(std::string(130, ' '));
    two(" Получател:..................", " Съставил:..................");
    framed(std::string(75, ' ') + L(55, "/" + h("Creator") + "/"));
    framed(std::string(130, ' '));
    framed(std::string(130, ' '));
    framed(L(130, "АРХИВЕН No : " + h("ARH")));
    framed(dashes);
    // The two control bytes are put in front as they are, outside the code page conversion.
    // Conversion comes after alignment, because the widths are counted in characters of the
    // unconverted text.
    std::string bytes = "\x1B\x0F";
    for (const std::string& line : lines)
        bytes += common::ConvertToMikCodePage(line) + "\r\n";
    return bytes;
}

// Returns nothing, so the user's message is the only sign of a failure other than a ScriptError.
void PrintInvoiceDotMatrix(const std::string& Suffix, const std::string& BaseInvoiceNo,
                           const std::string& BaseInvoiceDate, bool IsCorrection,
                           const std::string& Target) {
    using namespace dot_matrix_invoice;
    const auto device = AllowedPrinterDevice(Target);
    if (!device) {
        Refuse("Устройството на матричния принтер не е разрешено.");
        return;
    }
    if (!ValidSuffix(Suffix)) {
        Refuse("Невалидна таблица за печат!");
        return;
    }
    std::string page;
    try {
        data::Table head(common::WorkSession()), rows(common::WorkSession());
        head.SetDatabaseName("Temp");
        head.SetTableName("RPrintFakt" + Suffix);
        rows.SetDatabaseName("Temp");
        rows.SetTableName("RPrintFaktP" + Suffix);
        head.Open();
        rows.Open();
        page = DotMatrixInvoicePage(head, rows, BaseInvoiceNo, BaseInvoiceDate, IsCorrection);
        rows.Close();
        head.Close();
    } catch (const ui::ScriptError&) {
        // Passed on unchanged, whereas other exceptions become a message here and end the print.
        throw;
    } catch (const std::exception& e) {
        Refuse(e.what());
        return;
    }
    const std::string file = SessionWorkFile("prb");
    if (!WriteWorkFile(file, page) || !CopyFileToDevice(file, *device))
        Refuse("Фактурата не е изпратена към матричния принтер " + *device + ".");
}

void InstallDotMatrixInvoicePrint() {
    using namespace dot_matrix_invoice;
    printing::SetInvoiceDotMatrixPrinter(&PrintInvoiceDotMatrix);
}

} // namespace trade
