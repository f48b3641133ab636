// The fiscal receipt: one list of steps (texts, sales, payment, program-only commands) built
// from the document's rows and the firm's settings, then either sent to the fiscal device step
// by step or written as FPrint's command file and handed to FPrint.
#include "printing/FiscalPrinting.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "common/ClientSession.h"
#include "common/CodePages.h"
#include "common/KartLookup.h"
#include "common/NumberHelpers.h"
#include "common/ProgramLaunch.h"
#include "common/Settings.h"
#include "common/TextEdits.h"
#include "common/WriteFolders.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/core/WritablePaths.h"
#include "platform/data/DataSet.h"
#include "platform/device/FiscalPrinter.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "printing/FiscalDevice.h"
#include "printing/FiscalEmergencyClose.h"
#include "printing/posting/FiscalCommandLine.h"

namespace printing {

using common::GetNastr;
using common::ReadBoolSetting;

namespace {

const char* const kReceiptCaption = "PELVA '98";
// The largest command file read back for FPrint's marks.
constexpr std::uintmax_t kMaxCommandFileSize = 4u << 20;
constexpr int kResidentWaits = 20;
constexpr int kResidentWaitMs = 500;
constexpr std::uint32_t kStillActive = 259;
// The rate of what carries none of its own: transfer rows and the summary sale.
constexpr double kStandardVatRate = 20.0;

CashInvoiceReceiptPrinter& ReceiptPrinter() {
    static CashInvoiceReceiptPrinter printer;
    return printer;
}

InvoiceDotMatrixPrinter& DotMatrixSlot() {
    static InvoiceDotMatrixPrinter printer;
    return printer;
}

FiscalReportPrinter& ReportPrinter() {
    static FiscalReportPrinter printer;
    return printer;
}

void ShowError(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtError, kReceiptCaption, {ui::mbOK});
}

// One element of a receipt: its command-file line and what the device is sent for it.
struct ReceiptStep {
    enum class Kind { Text, Sale, Payment, ProgramOnly };
    Kind kind = Kind::ProgramOnly;
    std::string line;               // in the ANSI code page, without CR LF
    std::vector<std::string> texts; // Text: the lines printed
    std::string name;               // Sale
    double price = 0;
    double quantity = 0;
    bool withQuantity = false;
    std::optional<double> vatRate; // Sale: the row's VAT rate, none when the row has no rate
    char taxCode = 0;              // Sale: the device's tax group, given before the receipt opens
    double amount = 0;             // Payment
    int paymentKind = 0;           // Payment: 0 cash, 1 card, 2 bank, 3 other
    char payCode = 0;              // Payment: the device's payment type
};

std::string Prefix(char command) {
    return std::string(1, command) + ",1,______,_,__;";
}

// The lines of a text command are its fields; trailing blank ones are dropped.
std::vector<std::string> TextLines(const std::string& body) {
    std::vector<std::string> lines = core::Split(body, ';');
    while (!lines.empty() && core::Trim(lines.back()).empty())
        lines.pop_back();
    if (lines.empty())
        lines.emplace_back();
    return lines;
}

ReceiptStep TextStep(const std::string& body) {
    ReceiptStep s;
    s.kind = ReceiptStep::Kind::Text;
    s.line = Prefix('P') + common::ToAnsiCodePage(body);
    s.texts = TextLines(body);
    return s;
}

ReceiptStep ProgramOnlyStep(const std::string& line) {
    ReceiptStep s;
    s.line = common::ToAnsiCodePage(line);
    return s;
}

struct ReceiptSettings {
    int width = 10;
    bool mik = false;
    std::string separator;
    bool transferPriceFromPrice = false;
    bool transferZeroAsText = false;
    bool cashLines = false;
    bool summaryFromSetting = false;
    std::string summaryText;
    std::string vatRate;
    std::string operatorLabel;
    std::string clientLabel;
    bool rowSales = false;

    static ReceiptSettings Read() {
        ReceiptSettings r;
        const int w = core::TryStrToInt(core::Trim(GetNastr(1, 703, 800, 7))).value_or(0);
        r.width = w > 0 ? w : 10;
        r.mik = ReadBoolSetting(1, 703, 788, 85);
        r.separator = GetNastr(1, 703, 789, 445);
        r.transferPriceFromPrice = ReadBoolSetting(1, 703, 800, 10);
        r.transferZeroAsText = ReadBoolSetting(1, 703, 800, 30);
        r.cashLines = ReadBoolSetting(1, 703, 789, 887);
        r.summaryFromSetting = ReadBoolSetting(1, 703, 788, 83);
        r.summaryText = GetNastr(1, 703, 788, 84);
        r.vatRate = GetNastr(1, 703, 800, 15);
        r.operatorLabel = GetNastr(1, 703, 800, 17);
        if (core::Trim(r.operatorLabel).empty())
            r.operatorLabel = "Оператор:";
        r.clientLabel = GetNastr(1, 703, 800, 18);
        r.rowSales = common::CurrentSession().Nastr_1_703_788_888;
        return r;
    }
};

struct ReceiptInput {
    data::DataSet* rows = nullptr;
    std::string marker;
    std::string docNumber;
    double amount = 0;
    int docType = 0;
    int headKind = 0;
    int paymentKind = 0;
};

// Amounts with the amount mask, "." and blanks between thousands.
std::string FormatAmount(double value) {
    core::FormatSettings fs = core::ProcessFormatSettings();
    fs.DecimalSeparator = '.';
    fs.ThousandSeparator = ' ';
    return core::FormatFloat(common::CurrentSession().AmountMask, value, fs);
}

std::string SaleAmount(double value) {
    return common::RemoveAllSpaces(FormatAmount(value));
}

data::Field& RowField(data::DataSet* rows, const std::string& name) {
    if (!rows)
        throw core::Error("Липсват редовете на документа (поле " + name + ")");
    return rows->FieldByName(name);
}

std::string FieldText(data::DataSet* rows, const std::string& name) {
    return RowField(rows, name).AsString();
}

class ReceiptBuilder {
public:
    ReceiptBuilder(const ReceiptInput& in, const ReceiptSettings& set) : in_(in), set_(set) {}

    std::vector<ReceiptStep> Build() {
        if (in_.rows) {
            if (!in_.rows->Active())
                in_.rows->Open();
            in_.rows->First();
        }
        if (in_.headKind == 1 || in_.headKind == 2) {
            if (in_.headKind == 2)
                steps_.push_back(ProgramOnlyStep(Prefix('Y') + ";;;;;"));
            InvoiceHead();
        } else if (in_.headKind >= 3) {
            OrderHead();
        }
        if (set_.rowSales && in_.headKind != 2) {
            Rows();
            if (in_.docType != 610 && set_.cashLines)
                CashLines();
            if (in_.docType == 610)
                OrderTail();
        } else if (in_.headKind <= 1) {
            SummarySale();
        }
        Payment();
        return std::move(steps_);
    }

private:
    void Text(const std::string& body) { steps_.push_back(TextStep(body)); }

    void InvoiceHead() {
        data::DataSet* r = in_.rows;
        const std::string bankCode = FieldText(r, "BankCode2");
        std::string bic, iban;
        if (const int slash = core::Pos("/", bankCode); slash > 0) {
            bic = core::Copy(bankCode, 1, slash - 1);
            iban = core::Copy(bankCode, slash + 1, 200);
        } else {
            iban = core::Copy(bankCode, 1, 200);
        }
        Text("Оператор:" + common::CurrentSession().CurrentUserName + ";;;;;");
        Text("Каса.Бон.;Банка:" + FieldText(r, "Bank2") + ";BIC:" + bic + ";IBAN:" + iban +
             ";ТД на НАП;;");
        Text(" ;;;;;");
        Text("             ФАКТУРА;        Номер:" + in_.docNumber +
             ";        ДАТА:" + FieldText(r, "DateDoc") + ";            ОРИГИНАЛ; ;");
        Text("Място на сделката:" + FieldText(r, "MiastoSD") +
             ";Дата дан. събитие:" + FieldText(r, "DataDost") + ";Съставил:;" +
             FieldText(r, "Creator") + ";Подпис:................;");
        Text(" ; Данъчна основа: " + FieldText(r, "Suma") + ";Данъчна ставка:" + set_.vatRate +
             ";  Размер на ДДС: " + FieldText(r, "DDS") +
             ";Сума за плащане: " + FieldText(r, "All") + ";");
        const std::string words = FieldText(r, "Slovom");
        const int pieces = core::Length(words) / set_.width + 1;
        for (int i = 0; i < pieces; ++i)
            Text(core::Copy(words, i * set_.width + 1, set_.width) + ";;;;");
        Text("Начин на плащане: В брой;;;; ;");
        Text("КЛИЕНТ:;" + FieldText(r, "Nm1") + ";ИН по ЗДДС:" + FieldText(r, "DanN1") +
             ";ЕИК:" + FieldText(r, "BULSTAT1") + ";МОЛ:" + FieldText(r, "Mol1") + ";");
        Text(" ;Получател:...............; ; ; ;");
    }

    void OrderHead() {
        if (data::Field* debt = in_.rows ? in_.rows->FindField("OldZadulj") : nullptr) {
            try {
                previousDebt_ = debt->IsNull() ? 0 : debt->AsFloat();
            } catch (const core::Error&) {
                previousDebt_ = 0;
            }
        }
        Text(set_.operatorLabel + common::CurrentSession().CurrentUserName + "; ;;;;");
        Text(set_.clientLabel + FieldText(in_.rows, "NM1") + "; ;;;;");
    }

    // The catalogue name of a document row's code; empty when not found.
    static std::string CatalogueName(const std::string& table, const std::string& code) {
        std::string name;
        if (!common::KartNoToName("FBDATA", table, "Text_Text", code, name, true))
            name.clear();
        return name;
    }

    void Rows() {
        data::DataSet* r = in_.rows;
        if (!r)
            return;
        for (r->First(); !r->Eof(); r->Next())
            Row(r);
    }

    void Row(data::DataSet* r) {
        std::string name, quantityText;
        double price = 0, quantity = 0;
        std::optional<double> vatRate = kStandardVatRate;
        const bool transfer = in_.docType == 301;
        if (transfer) {
            name = FieldText(r, "NameMat");
            quantityText = FieldText(r, "Amount");
            if (set_.transferPriceFromPrice) {
                price = common::Round2(RowField(r, "Price").AsFloat());
            } else {
                const double value = RowField(r, "Value").AsFloat();
                const double count = RowField(r, "Amount").AsFloat();
                price = common::Round2(common::IsZeroFloat(count) ? value : value / count);
            }
        } else if (in_.docType == 610 || in_.docType == 788 || in_.docType == 789) {
            const int rowType = RowField(r, "RowType").AsInteger();
            if (rowType != 22 && rowType != 23)
                return;
            name = CatalogueName(rowType == 22 ? "Mat" : "USL", FieldText(r, "id"));
            quantityText = FieldText(r, "Kol1");
            const double sum = core::ParseAmount(FieldText(r, "ObSum"));
            quantity = rowType == 22 ? core::ParseAmount(quantityText)
                                     : core::ParseAmountDef(quantityText, 0);
            price = common::Round2(
                common::IsZeroFloat(quantity) ? sum : sum / core::ParseAmount(quantityText));
            vatRate.reset();
            if (data::Field* rate = r->FindField("DDSPrc"); rate && !rate->IsNull())
                vatRate = rate->AsFloat();
        } else {
            return;
        }
        if (!set_.separator.empty())
            if (const int at = core::Pos(set_.separator, name); at > 0)
                name = core::Copy(name, at + core::Length(set_.separator), 5000);
        name = core::Copy(name, 1, set_.width);
        const std::string nameBytes =
            set_.mik ? common::ConvertToMikCodePage(name) : common::ToAnsiCodePage(name);

        ReceiptStep s;
        if (transfer && common::IsZeroFloat(price) && set_.transferZeroAsText) {
            s.kind = ReceiptStep::Kind::Text;
            s.line =
                Prefix('P') + nameBytes + common::ToAnsiCodePage(";" + quantityText + " бр.;;;;");
            s.texts = {name, quantityText + " бр."};
        } else {
            s.kind = ReceiptStep::Kind::Sale;
            s.line = Prefix('S') + nameBytes + ";" + SaleAmount(price) + ";" +
                     common::ToAnsiCodePage(quantityText) + ";1;1;2;0;0;";
            s.name = name;
            s.price = price;
            s.quantity = quantity;
            s.withQuantity = !transfer && !common::IsZeroFloat(quantity);
            s.vatRate = vatRate;
        }
        steps_.push_back(std::move(s));
    }

    void CashLines() {
        const double cash = common::CurrentSession().CashPaidAmount;
        Text(" ;;;;;");
        Text("В брой:" + FormatAmount(cash) + ";;;;;");
        Text("РЕСТО:" + FormatAmount(cash - in_.amount) + ";;;;;");
    }

    void OrderTail() {
        const double factor = common::CurrentSession().Nastr_4_802_700_3 ? 1.2 : 1.0;
        const double debt = previousDebt_ * factor;
        Text("Сума на тек. поръчка;;;;;");
        steps_.push_back(ProgramOnlyStep(Prefix('T') + "4;;;;;"));
        steps_.push_back(ProgramOnlyStep(Prefix('C') + "1;0;;;;"));
        Text(" ;;;;;");
        // The device is paid the document's amount only: the previous orders' debt is a text
        // there, never a sale the payment would not cover.
        ReceiptStep s;
        s.kind = ReceiptStep::Kind::Text;
        s.line = Prefix('S') + common::ToAnsiCodePage("Сума предишни поръчки:;") +
                 SaleAmount(debt) + ";1;1;1;1;0;0;";
        s.texts = {"Сума предишни поръчки: " + FormatAmount(debt)};
        steps_.push_back(std::move(s));
        Text(" ;;;;;");
    }

    void SummarySale() {
        std::string text;
        bool mik = false;
        if (!set_.summaryFromSetting) {
            text = "СТОЙНОСТ: ";
            mik = true;
        } else if (set_.summaryText.empty()) {
            text = " СТОЙНОСТ: ";
        } else if (core::Pos("DOCNUM", set_.summaryText) == 0) {
            text = set_.summaryText;
        } else {
            text = set_.summaryText;
            if (const int semi = core::Pos(";", text); semi > 0)
                text = in_.marker == "-1" ? core::Copy(text, semi + 1, 300)
                                          : core::Copy(text, 1, semi - 1);
            const std::string number = " " + in_.docNumber + " ";
            if (const int at = core::Pos("DOCNUM", text); at > 0)
                text = core::Insert(number, core::Delete(text, at, 6), at);
            else
                text = number + text;
            mik = set_.mik;
        }
        ReceiptStep s;
        s.kind = ReceiptStep::Kind::Sale;
        s.name = text;
        s.price = in_.amount;
        s.vatRate = kStandardVatRate;
        s.line = Prefix('S') +
                 (mik ? common::ConvertToMikCodePage(text) : common::ToAnsiCodePage(text)) + ";" +
                 SaleAmount(in_.amount) + ";1.000;1;1;2;0;0;";
        steps_.push_back(std::move(s));
    }

    void Payment() {
        ReceiptStep s;
        s.kind = ReceiptStep::Kind::Payment;
        s.amount = in_.amount;
        s.paymentKind = in_.paymentKind >= 10 ? in_.paymentKind - 10 : 0;
        s.line = Prefix('T');
        if (in_.paymentKind >= 10)
            s.line += std::to_string(FiscalPaymentType(s.paymentKind)) + ";" +
                      SaleAmount(in_.amount) + ";;;;";
        steps_.push_back(std::move(s));
    }

    const ReceiptInput& in_;
    const ReceiptSettings& set_;
    std::vector<ReceiptStep> steps_;
    double previousDebt_ = 0;
};

// ---- Device route ---------------------------------------------------------------------------

void ShowDeviceRefusal(const std::string& deviceText) {
    ui::ShowPlainMessage(deviceText.empty() ? "Фискалното устройство отказа командата."
                                            : deviceText);
}

const char* const kWhereToFinish =
    "Бонът остава отворен на фискалното устройство. Приключете го от \"Състояние на фискалната "
    "транзакция\" (функция 876).";

// The device's refusal in words, with where the workstation keeps the operator's password.
std::string RefusalText(const device::FiscalPrinter& dev) {
    std::string text = dev.GetLastErrorMessage();
    if (dev.LastFault() == device::FiscalFault::WrongPassword)
        text += std::string(" (") + kOperatorPasswordValue + ")";
    return text;
}

// After a refusal that may leave a paid receipt open: offers its emergency close here. True
// when such a receipt was closed and recorded.
bool OfferEmergencyClose(device::FiscalPrinter& dev, const std::string& refusal) {
    device::FiscalReceiptStatus st;
    const bool paidAndOpen = dev.CheckFiscalCloseStatus(true, st) && st.Open == 1 && st.Items > 0 &&
                             st.Tender + 0.005 >= st.Amount;
    if (!paidAndOpen) {
        ShowDeviceRefusal(refusal);
        return false;
    }
    const std::string question =
        refusal + "\r\nКасовата бележка е платена, но е останала отворена на фискалното "
                  "устройство.\r\nЖелаете ли аварийното ѝ затваряне сега?";
    if (ui::ShowMessageDialog(question, ui::mtConfirmation, kReceiptCaption,
                              {ui::mbYes, ui::mbNo}) != ui::mrYes) {
        ui::ShowMessageDialog(kWhereToFinish, ui::mtInformation, kReceiptCaption, {ui::mbOK});
        return false;
    }
    if (EmergencyCloseFiscalReceipt(dev, st))
        return true;
    ShowError(RefusalText(dev) + "\r\n" + kWhereToFinish);
    return false;
}

// Gives each sale its tax group and the payment its type from the firm's settings; throws
// core::Error before anything reaches the device.
void AssignDeviceCodes(std::vector<ReceiptStep>& steps) {
    const FiscalTaxGroups groups = FiscalTaxGroups::Read();
    const bool registered = common::CurrentSession().Nastr_4_802_700_3;
    for (ReceiptStep& s : steps) {
        if (s.kind == ReceiptStep::Kind::Sale) {
            if (registered && !s.vatRate)
                throw core::Error("Редът \"" + s.name + "\" няма ставка на ДДС");
            s.taxCode = device::TaxGroupCode(groups.GroupOf(s.vatRate.value_or(0), registered));
        } else if (s.kind == ReceiptStep::Kind::Payment) {
            s.payCode = device::PaymentTypeCode(FiscalPaymentType(s.paymentKind));
        }
    }
}

bool SendStep(device::FiscalPrinter& dev, const ReceiptStep& s) {
    switch (s.kind) {
    case ReceiptStep::Kind::Text:
        for (const std::string& t : s.texts)
            if (!dev.PrintFiscalText(t))
                return false;
        return true;
    case ReceiptStep::Kind::Sale:
        return s.withQuantity ? dev.SellQ(s.name, "", s.taxCode, s.price, s.quantity, 0)
                              : dev.Sell(s.name, "", s.taxCode, s.price, 0);
    case ReceiptStep::Kind::Payment:
        return dev.Total("", "", s.payCode, s.amount);
    case ReceiptStep::Kind::ProgramOnly:
        return true;
    }
    return true;
}

int SendToDevice(device::FiscalPrinter& dev, const std::vector<ReceiptStep>& steps) {
    if (!dev.OpenFiscalCheck(1, FiscalOperatorPassword(), 1)) {
        // A receipt left open before this one: once it is closed here, this one opens.
        const bool leftOpen = dev.LastFault() == device::FiscalFault::ReceiptOpen;
        const std::string refusal = RefusalText(dev);
        if (!leftOpen) {
            ShowDeviceRefusal(refusal);
            return 0;
        }
        if (!OfferEmergencyClose(dev, refusal))
            return 0;
        if (!dev.OpenFiscalCheck(1, FiscalOperatorPassword(), 1)) {
            ShowDeviceRefusal(RefusalText(dev));
            return 0;
        }
    }
    for (const ReceiptStep& s : steps) {
        if (SendStep(dev, s))
            continue;
        // The payment is the last step: a refusal always comes before the total, while the
        // receipt can still be cancelled.
        const std::string refusal = RefusalText(dev);
        std::string cancelText;
        if (!dev.CancelFiscalCheck())
            cancelText = dev.GetLastErrorMessage();
        ShowDeviceRefusal(refusal);
        if (!cancelText.empty())
            ShowError("Касовата бележка не може да бъде анулирана: " + cancelText);
        return 0;
    }
    if (!dev.CloseFiscalCheck())
        return OfferEmergencyClose(dev, RefusalText(dev)) ? 1 : 0;
    return 1;
}

int DeviceRoute(const ReceiptInput& in, int mode) {
    device::FiscalPrinter* dev = device::CurrentFiscalPrinter();
    if (!dev) {
        ShowError("Няма настроено фискално устройство на това работно място. "
                  "Касовата бележка не е отпечатана.");
        return 0;
    }
    if (mode == 1 || mode == 2) {
        if (!ReportPrinter()) {
            ShowError("Отчетите на фискалното устройство все още не са налични.");
            return 0;
        }
        return ReportPrinter()(mode == 1 ? 0 : 4) ? 1 : 0;
    }
    const ReceiptSettings set = ReceiptSettings::Read();
    std::vector<ReceiptStep> steps = ReceiptBuilder(in, set).Build();
    try {
        AssignDeviceCodes(steps);
    } catch (const core::Error& e) {
        ShowError(e.Message());
        return 0;
    }
    return SendToDevice(*dev, steps);
}

// ---- Command-file route ---------------------------------------------------------------------

bool UserInGroupList(const std::string& list, int user) {
    for (const std::string& item : core::Split(list, ','))
        if (core::TryStrToInt(core::Trim(item)) == user)
            return true;
    return false;
}

int UserGroupNo() {
    const int user = common::CurrentSession().CurrentUserNo;
    if (UserInGroupList(GetNastr(955, 0, 0, 4), user))
        return 1;
    if (UserInGroupList(GetNastr(955, 0, 0, 7), user))
        return 2;
    return 0;
}

bool ResidentProgram() {
    const bool resident = ReadBoolSetting(1, 703, 800, 34);
    switch (UserGroupNo()) {
    case 0:
        return resident;
    case 1:
        return resident != ReadBoolSetting(955, 0, 0, 17);
    case 2:
        return resident != ReadBoolSetting(955, 0, 0, 18);
    default:
        return false;
    }
}

bool WriteLines(const core::WritableFile& file, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines)
        text += l + "\r\n";
    try {
        file.Write(text);
        return true;
    } catch (const core::Error&) {
        return false;
    }
}

bool FileExists(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::exists(file, ec);
}

// True when FPrint marked a line of the file "Er" at its 14th and 15th characters.
bool HasErrorMark(const std::filesystem::path& file) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec)
        return false;
    std::ifstream in(file, std::ios::binary);
    std::string text(static_cast<std::size_t>(std::min(size, kMaxCommandFileSize)), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.size() >= 15 && line.compare(13, 2, "Er") == 0)
            return true;
    return false;
}

// Waits while the file is there; after every ten seconds the user may stop waiting, which
// deletes the file so that the program cannot print it later unseen.
bool WaitForResidentProgram(const std::filesystem::path& file) {
    ui::Application& app = ui::Application::Instance();
    int waits = 0;
    while (FileExists(file)) {
        core::GetClock().SleepMs(kResidentWaitMs);
        app.ProcessMessages();
        if (++waits < kResidentWaits || !FileExists(file))
            continue;
        const int answer = ui::ShowMessageDialog(
            "Програмата очаква обработка на бележката от FPrint!!!\r\n"
            "(FPrint не е в резидентен режим или не функционира правилно)\r\r\n"
            "Ако желаете да изчакате още 10 сек. натиснета ОК,\r\n"
            " за отказ от бележката натиснете \"Отказ\" !!!",
            ui::mtConfirmation, kReceiptCaption, {ui::mbOK, ui::mbCancel});
        if (answer != ui::mrOk) {
            std::error_code ec;
            std::filesystem::remove(file, ec);
            if (FileExists(file))
                ShowError("Файлът с команди не може да бъде изтрит: " + file.string());
            return false;
        }
        waits = 0;
    }
    return true;
}

bool RunProgram(const std::string& program, const std::filesystem::path& file,
                std::uint32_t& exitCode) {
    if (common::RunAndWaitArgs(program, {file.string()}, exitCode))
        return true;
    ShowError("Програмата за фискален печат не може да бъде стартирана: " + program);
    return false;
}

int RunNonResident(const std::filesystem::path& file, const std::filesystem::path& copy,
                   bool check) {
    const std::string program = core::Trim(common::CurrentSession().CashPrinterPath);
    std::uint32_t exitCode = 0;
    if (!RunProgram(program, file, exitCode) || exitCode == kStillActive)
        return 0;
    if (check) {
        std::filesystem::path marked = file;
        while (HasErrorMark(marked)) {
            const int answer = ui::ShowMessageDialog(
                "ВНИМАНИЕ! ВНИМАНИЕ! ВНИМАНИЕ! ВНИМАНИЕ! ВНИМАНИЕ! ВНИМАНИЕ!\r\n"
                "Открита е грешка при отпечатването на касовата бележка!\r\n"
                "          Желаете ли да повторите бележката?",
                ui::mtError, kReceiptCaption, {ui::mbYes, ui::mbNo});
            if (answer != ui::mrYes)
                return 0;
            if (!RunProgram(program, copy, exitCode) || exitCode == kStillActive)
                return 0;
            marked = copy;
        }
    }
    if (exitCode != 0) {
        ShowError("Програмата за фискален печат завърши с грешка (код " + std::to_string(exitCode) +
                  "). Касовата бележка не е отпечатана.");
        return 0;
    }
    return 1;
}

int CommandFileRoute(const ReceiptInput& in, int mode) {
    const std::string fileName = core::Trim(GetNastr(1, 703, 788, 82));
    if (fileName.empty()) {
        ShowError("Не е зададен файлът с команди за фискалния принтер. "
                  "Касовата бележка не е отпечатана.");
        return 0;
    }
    std::vector<std::string> lines;
    if (mode == 0) {
        const ReceiptSettings set = ReceiptSettings::Read();
        for (const ReceiptStep& s : ReceiptBuilder(in, set).Build())
            lines.push_back(s.line);
    } else if (mode == 1 || mode == 2) {
        const std::string line = GetNastr(1, 703, 788, mode == 1 ? 86 : 87);
        if (const std::string fault = FiscalCommandLineFault(line); !fault.empty()) {
            ShowError("Командата за фискалния принтер от настройка 1/703/788/" +
                      std::string(mode == 1 ? "86" : "87") + " не е записана: " + fault + ".");
            return 0;
        }
        lines.push_back(common::ToAnsiCodePage(line));
    } else {
        throw core::Error("Непознат вид касова бележка: " + std::to_string(mode));
    }

    const bool resident = ResidentProgram();
    if (!resident && core::Trim(common::CurrentSession().CashPrinterPath).empty()) {
        ShowError("Не е зададена програмата за фискален печат на това работно място. "
                  "Касовата бележка не е отпечатана.");
        return 0;
    }
    const std::filesystem::path file(fileName);
    const std::filesystem::path copy = file.parent_path() / "SaleTemp.inp";
    const bool check = ReadBoolSetting(1, 703, 800, 29);
    // The file's name comes from a firm setting: it is written only where this workstation allows,
    // and through the folders checked.
    std::optional<core::WritableFile> target, copyTarget;
    try {
        target = common::OpenFileToWrite(file.string());
        if (check)
            copyTarget = common::OpenFileToWrite(copy.string());
    } catch (const core::Error& e) {
        ShowError(e.Message() + ". Касовата бележка не е отпечатана.");
        return 0;
    }
    // The copy is written first, so that a resident program never sees the receipt without it.
    if (copyTarget && !WriteLines(*copyTarget, lines)) {
        ShowError("Файлът " + copy.string() + " не може да бъде записан.");
        return 0;
    }
    if (!WriteLines(*target, lines)) {
        ShowError("Файлът с команди за фискалния принтер не може да бъде записан: " + fileName);
        return 0;
    }
    if (resident)
        return WaitForResidentProgram(file) ? 1 : 0;
    return RunNonResident(file, copy, check);
}

} // namespace

void ShowFiscalPrinterError() {
    device::FiscalPrinter* dev = device::CurrentFiscalPrinter();
    if (!dev)
        return;
    const std::string text = dev->GetLastErrorMessage();
    if (!text.empty())
        ui::ShowPlainMessage(text);
}

void SetCashInvoiceReceiptPrinter(CashInvoiceReceiptPrinter printer) {
    ReceiptPrinter() = std::move(printer);
}

void SetInvoiceDotMatrixPrinter(InvoiceDotMatrixPrinter printer) {
    DotMatrixSlot() = std::move(printer);
}

const InvoiceDotMatrixPrinter& DotMatrixPrinter() {
    return DotMatrixSlot();
}

void SetFiscalReportPrinter(FiscalReportPrinter printer) {
    ReportPrinter() = std::move(printer);
}

int PrintFiscalReceipt(data::DataSet* Rows, const std::string& VariantMarker,
                       const std::string& DocNumber, double Amount, int Mode, bool Repeat,
                       int DocType, const std::string& TransferSuffix, int HeadKind,
                       const std::string& HeadTable, int PaymentKind) {
    // The waits for FPrint keep the windows live; a second receipt meanwhile would overwrite
    // the command file of the first.
    static bool busy = false;
    if (busy) {
        ShowError("Предишната касова бележка все още се обработва. "
                  "Касовата бележка не е отпечатана.");
        return 0;
    }
    struct Busy {
        Busy() { busy = true; }
        ~Busy() { busy = false; }
    } guard;
    const ReceiptInput in{Rows, VariantMarker, DocNumber, Amount, DocType, HeadKind, PaymentKind};
    try {
        if (ReadBoolSetting(1, 703, 800, 35))
            return DeviceRoute(in, Mode);
        if (ReadBoolSetting(1, 703, 800, 24)) {
            if (!ReceiptPrinter()) {
                ShowError("Печатът на касова бележка на принтер все още не е наличен. "
                          "Касовата бележка не е отпечатана.");
                return 0;
            }
            return ReceiptPrinter()(VariantMarker, DocNumber, Mode, Amount, Repeat, DocType,
                                    TransferSuffix, HeadKind, HeadTable, PaymentKind) == 1
                       ? 1
                       : 0;
        }
        return CommandFileRoute(in, Mode);
    } catch (const core::Error& e) {
        ShowError("Касовата бележка не е отпечатана: " + e.Message());
        return 0;
    }
}

} // namespace printing
