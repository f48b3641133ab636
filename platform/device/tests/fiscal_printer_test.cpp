// The fiscal printer's protocol: frames and check sums, the status texts, and the serial
// printer's commands against the simulated device (retries, busy waits, refusals, silence).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/Error.h"
#include "platform/device/FiscalPrinterSimulator.h"
#include "platform/device/FiscalProtocol.h"
#include "platform/device/SerialFiscalPrinter.h"

namespace fiscal_printer_test {

using namespace device;
using namespace device::fiscal;

// Checks the fiscal protocol at two levels. The FiscalProtocol tests compare frames, status texts,
// refusals, codes and dates with values worked out by hand. The SimulatedPrinter tests drive a
// SerialFiscalPrinter against a FiscalPrinterSimulator over its device path, then compare the
// printer's result and error text with the frames, commands and receipt the simulator recorded.
// Faults such as a NAK, a busy spell, silence or missing paper are set on the simulator before the
// call that should meet them.
std::string Bytes(std::initializer_list<int> b) {
    std::string s;
    for (int c : b)
        s += static_cast<char>(c);
    return s;
}

// LEN counts LEN to 05h plus 20h, BCC sums the same bytes; every frame must say so itself.
void ExpectWellFormed(const std::string& frame) {
    // The shortest frame, one without data, has ten bytes: 01, LEN, SEQ, CMD, 05, four check sum
    // characters and 03.
    ASSERT_GE(frame.size(), 10u);
    EXPECT_EQ(frame.front(), kPreamble);
    EXPECT_EQ(frame.back(), kTerminator);
    // Takes off the preamble, the four check sum characters and the terminator. Ten bytes leave a
    // body of 4, so LEN is 24h and the 05h stands at index 4.
    const std::size_t body = frame.size() - 6;
    EXPECT_EQ(static_cast<unsigned char>(frame[1]), 0x20 + body);
    EXPECT_EQ(frame[body], kPostamble);
    EXPECT_EQ(frame.substr(1 + body, 4), Bcc(frame.substr(1, body)));
}

TEST(FiscalProtocol, RequestFrameByHand) {
    // 01 LEN=24h SEQ=20h CMD=4Ah 05 BCC(24h+20h+4Ah+05h = 93h -> "0093") 03
    EXPECT_EQ(BuildRequest(0x20, 0x4A, ""),
              Bytes({0x01, 0x24, 0x20, 0x4A, 0x05, 0x30, 0x30, 0x39, 0x33, 0x03}));
    // A sum above FFh uses all four nibbles.
    EXPECT_EQ(Bcc(std::string(5, static_cast<char>(0xFF))), "04?;"); // 04FBh: nibbles 0 4 F B
    // Sequence numbers run from 20h to 7Fh and then start over, which keeps them clear of the
    // control bytes.
    EXPECT_EQ(NextSeq(0x7F), 0x20);
    EXPECT_EQ(NextSeq(0x20), 0x21);
    // One byte over the limit is refused with an exception, not cut off.
    EXPECT_THROW(BuildRequest(0x20, 0x36, std::string(kMaxRequestData + 1, 'x')), core::Error);
}

TEST(FiscalProtocol, AnswersParseAndBrokenOnesAreRefused) {
    // The third byte is 88h: bit 3 on top of the base value 80h, which is what FiscalReceiptOpen
    // reports below.
    const StatusBytes st = {0x80, 0x80, 0x88, 0x80, 0x86, 0x9A};
    const std::string answer = BuildAnswer(0x25, 0x4C, "1,2,600", st);
    ExpectWellFormed(answer);

    // Bytes after the frame belong to whatever comes next, so the parser must take out its own
    // frame and leave them.
    std::string buffer = answer + "rest";
    Frame f;
    ASSERT_EQ(ParseAnswer(buffer, f), ParseResult::Ok);
    EXPECT_EQ(f.Seq, 0x25);
    EXPECT_EQ(f.Cmd, 0x4C);
    EXPECT_EQ(f.Data, "1,2,600");
    EXPECT_EQ(f.Status, st);
    EXPECT_EQ(buffer, "rest");
    EXPECT_TRUE(FiscalReceiptOpen(f.Status));

    // Without the last three bytes the frame is unfinished but not wrong; the caller should read
    // on instead of asking for a resend.
    std::string part = answer.substr(0, answer.size() - 3);
    EXPECT_EQ(ParseAnswer(part, f), ParseResult::Incomplete);

    std::string broken = answer;
    // Index 5 is the first comma: 01, LEN, SEQ, CMD and "1" come before it.
    broken[5] ^= 0x01; // a data byte changed: the check sum no longer fits
    EXPECT_EQ(ParseAnswer(broken, f), ParseResult::Bad);
    // A bad frame is removed from the buffer, so it cannot be parsed a second time.
    EXPECT_TRUE(broken.empty());

    std::string request = BuildRequest(0x21, 0x31, "Стока\tB1.50");
    ExpectWellFormed(request);
    ASSERT_EQ(ParseRequest(request, f), ParseResult::Ok);
    // The text comes back as it was given, so the conversion to the device's code page and back
    // loses nothing here.
    EXPECT_EQ(f.Data, "Стока\tB1.50");
}

TEST(FiscalProtocol, StatusBitsBecomeBulgarianTexts) {
    struct Case {
        int byte, bit;
        bool error;
        const char* text;
    } cases[] = {
        {0, bits::kSyntaxError, true, "Синтактична грешка в командата"},
        {0, bits::kCoverOpen, true, "Капакът на принтера е отворен"},
        {1, bits::kNotPermitted, true, "Командата не е позволена в текущия режим"},
        {2, bits::kPaperEnd, true, "Няма хартия"},
        {4, bits::kFmFull, true, "Фискалната памет е пълна"},
        {0, bits::kGeneralError, true, "Обща грешка на фискалното устройство"},
        {2, bits::kNearPaperEnd, false, ""},
        {2, bits::kFiscalOpen, false, ""},
    };
    for (const Case& c : cases) {
        // These base bytes carry no error by themselves, so each case shows the effect of its one
        // added bit. The last two cases set a bit that is only information.
        StatusBytes s = {0x80, 0x80, 0x80, 0x80, 0x86, 0x9A};
        s[static_cast<std::size_t>(c.byte)] |= static_cast<std::uint8_t>(1u << c.bit);
        EXPECT_EQ(StatusHasError(s), c.error) << c.byte << "." << c.bit;
        EXPECT_EQ(StatusErrorText(s), c.text) << c.byte << "." << c.bit;
    }
    // Three bits are set but two texts are expected: bit 5 of the first byte adds nothing when
    // more exact causes are present. The texts follow the order of the bytes.
    StatusBytes two = {0xA0, 0x82, 0x81, 0x80, 0x86, 0x9A};
    EXPECT_EQ(StatusErrorText(two), "Командата не е позволена в текущия режим; Няма хартия");
}

// What a refusal means depends on the command: an idle device that will not open a receipt was
// given a wrong password; the paper outranks every other cause.
TEST(FiscalProtocol, RefusalsNameTheirCause) {
    constexpr std::uint8_t kNotPermittedByte = 0x82, kErrorByte = 0xA0;
    struct Case {
        Command command;
        StatusBytes status;
        FiscalFault fault;
        const char* text;
    } cases[] = {
        {Command::OpenFiscalReceipt,
         {kErrorByte, kNotPermittedByte, 0x80, 0x80, 0x86, 0x9A},
         FiscalFault::WrongPassword,
         "Грешна парола на оператора"},
        {Command::OpenFiscalReceipt,
         {kErrorByte, kNotPermittedByte, 0x88, 0x80, 0x86, 0x9A},
         FiscalFault::ReceiptOpen,
         "Има отворен фискален бон"},
        {Command::DailyReport,
         {kErrorByte, kNotPermittedByte, 0x88, 0x80, 0x86, 0x9A},
         FiscalFault::ReceiptOpen,
         "Има отворен фискален бон"},
        {Command::OpenFiscalReceipt,
         {kErrorByte, kNotPermittedByte, 0xA0, 0x80, 0x86, 0x9A},
         FiscalFault::Other,
         "Има отворен нефискален бон"},
        {Command::CloseFiscalReceipt,
         {kErrorByte, 0x80, 0x89, 0x80, 0x86, 0x9A},
         FiscalFault::PaperOut,
         "Няма хартия"},
        {Command::CloseFiscalReceipt,
         {kErrorByte, kNotPermittedByte, 0x88, 0x80, 0x86, 0x9A},
         FiscalFault::Other,
         "Командата не е позволена в текущия режим"},
        {Command::Sale,
         {0x80, 0x80, 0x8A, 0x80, 0x86, 0x9A},
         FiscalFault::None,
         ""}, // near paper end alone stops nothing
        {Command::TransactionStatus,
         {0x80, 0x80, 0x89, 0x80, 0x86, 0x9A},
         FiscalFault::None,
         ""}, // nor does paper end stop a status read
    };
    // The same status can give different faults. With 88h in the third byte, an open receipt is
    // what stops a new receipt or a daily report, but it cannot be the reason a close is refused.
    for (const Case& c : cases) {
        const Refusal r = RefusalOf(c.command, c.status);
        EXPECT_EQ(r.Fault, c.fault) << c.text;
        EXPECT_EQ(r.Text, c.text);
    }
}

TEST(FiscalProtocol, TaxGroupsAndPaymentTypesOnTheWire) {
    // The wire uses Latin letters and the names are Cyrillic: index 3 is 'D' on the wire and "Г"
    // by name.
    EXPECT_EQ(TaxGroupCode(0), 'A');
    EXPECT_EQ(TaxGroupCode(3), 'D');
    EXPECT_THROW(TaxGroupCode(4), core::Error);
    EXPECT_EQ(TaxGroupName(1), "Б");
    // Spaces around a name are ignored and, as the next check shows, so is its case.
    EXPECT_EQ(TaxGroupOfName(" Г "), 3);
    EXPECT_EQ(TaxGroupOfName("б"), 1);
    EXPECT_EQ(TaxGroupOfName("B"), -1); // a Latin letter is not the Cyrillic group
    EXPECT_EQ(TaxGroupOfName(""), -1);
    EXPECT_EQ(PaymentTypeCode(0), 'P');
    EXPECT_EQ(PaymentTypeCode(1), 'N');
    EXPECT_EQ(PaymentTypeCode(7), 'L');
    // Valid indexes are 0 to 7, so both neighbours of the range must throw.
    EXPECT_THROW(PaymentTypeCode(8), core::Error);
    EXPECT_THROW(PaymentTypeCode(-1), core::Error);
}

TEST(FiscalProtocol, DatesOfTheMemoryReport) {
    // Day and month may have one digit; the result has two for each and the last two of the year.
    EXPECT_EQ(FiscalProtocolDate("01.3.2024"), "010324");
    EXPECT_EQ(FiscalProtocolDate("29.2.2024"), "290224");
    EXPECT_EQ(FiscalProtocolDate("31.12.1999"), "311299");
    // A day that does not exist gives an empty text, not an exception, and so does another date
    // format.
    EXPECT_EQ(FiscalProtocolDate("30.2.2024"), "");
    EXPECT_EQ(FiscalProtocolDate("2024-03-01"), "");
}

class SimulatedPrinter : public ::testing::Test {
protected:
    // Must stay before printer, which takes its device path from it. Members are destroyed in
    // reverse order, so the simulator also outlives the printer.
    FiscalPrinterSimulator sim;
    // An answer wait of 200 ms and three resends keep the failure tests short.
    FiscalLinkTimeouts fast{200, 3};
    SerialFiscalPrinter printer{sim.DevicePath(), 9600, fast};

    // One line per command, the code as two hex digits and then the data, so "30 1,0000,1" is
    // command 30h.
    std::vector<std::string> Commands() {
        std::vector<std::string> out;
        for (const auto& c : sim.Commands()) {
            char code[8];
            std::snprintf(code, sizeof code, "%02X ", c.Cmd);
            out.push_back(code + c.Data);
        }
        return out;
    }
};

TEST_F(SimulatedPrinter, ReceiptOfTwoSalesWithWellFormedFrames) {
    ASSERT_TRUE(printer.OpenFiscalCheck(1, "0000", 1)) << printer.GetLastErrorMessage();
    ASSERT_TRUE(printer.SellQ("Стока 1", "", 'B', 1.5, 2, 0));
    ASSERT_TRUE(printer.SellQ("Стока 2", "", 'B', 3, 1, 0));
    // The amount matches the sales: 2 at 1.50 and 1 at 3.00 make 6.00.
    ASSERT_TRUE(printer.Total("", "", 'P', 6));
    ASSERT_TRUE(printer.CloseFiscalCheck()) << printer.GetLastErrorMessage();

    EXPECT_EQ(Commands(),
              (std::vector<std::string>{"30 1,0000,1", "31 Стока 1\tB1.50*2.000",
                                        "31 Стока 2\tB3.00*1.000", "35 \tP6.00", "38 "}));
    const auto frames = sim.Frames();
    ASSERT_EQ(frames.size(), 5u);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_TRUE(frames[i].Valid);
        ExpectWellFormed(frames[i].Bytes);
        // Every new command takes the next number, so five frames carry 20h to 24h.
        EXPECT_EQ(static_cast<unsigned char>(frames[i].Bytes[2]), 0x20 + i) << "SEQ of frame " << i;
    }
    // Cyrillic travels in the device's code page: "Стока 1" is seven bytes.
    EXPECT_EQ(static_cast<unsigned char>(frames[1].Bytes[1]), 0x20 + 4 + 19);
    EXPECT_FALSE(sim.Receipt().Open);
    EXPECT_DOUBLE_EQ(sim.Receipt().Amount, 6.0);
    EXPECT_EQ(sim.FiscalReceipts(), 1);
}

TEST_F(SimulatedPrinter, NakIsAnsweredWithTheSameFrame) {
    sim.NakNext(1);
    ASSERT_TRUE(printer.OpenFiscalCheck(1, "0000", 1)) << printer.GetLastErrorMessage();
    const auto frames = sim.Frames();
    ASSERT_EQ(frames.size(), 2u);
    // The resend repeats the whole frame, SEQ included. Two frames arrive but one command is
    // carried out, so nothing is registered twice.
    EXPECT_EQ(frames[0].Bytes, frames[1].Bytes);
    EXPECT_EQ(sim.Commands().size(), 1u);
    EXPECT_TRUE(sim.Receipt().Open);
}

TEST_F(SimulatedPrinter, SynKeepsTheHostWaitingWithoutResending) {
    sim.BusyNext(700); // longer than the 200 ms answer wait
    FiscalReceiptStatus st;
    ASSERT_TRUE(printer.CheckFiscalCloseStatus(true, st)) << printer.GetLastErrorMessage();
    // One frame although the device was busy for 700 ms: each sign of life renews the wait instead
    // of using up a retry.
    EXPECT_EQ(sim.Frames().size(), 1u);
    EXPECT_EQ(st.Open, 0);
}

TEST(SimulatedPrinterBusy, EndlessSynEndsTheWait) {
    FiscalPrinterSimulator sim;
    // The third value limits the whole busy time to 400 ms, well under the 1500 ms the device
    // stays busy, so here the printer gives up.
    SerialFiscalPrinter printer(sim.DevicePath(), 9600, FiscalLinkTimeouts{200, 3, 400});
    sim.BusyNext(1500);
    FiscalReceiptStatus st;
    EXPECT_FALSE(printer.CheckFiscalCloseStatus(true, st));
    EXPECT_EQ(printer.GetLastErrorMessage(), "Фискалното устройство е заето твърде дълго");
    EXPECT_EQ(sim.Frames().size(), 1u);
}

TEST_F(SimulatedPrinter, ErrorStatusIsReportedAndTheOpenReceiptCanBeCancelled) {
    // Sets the paper end bit in status byte 2 for the second sale only; the first one must still
    // succeed.
    sim.FailCommand(Command::Sale, 2, bits::kPaperEnd, 2);
    ASSERT_TRUE(printer.OpenFiscalCheck(1, "0000", 1));
    ASSERT_TRUE(printer.SellQ("Стока 1", "", 'B', 1.5, 2, 0));
    EXPECT_FALSE(printer.SellQ("Стока 2", "", 'B', 3, 1, 0));
    EXPECT_EQ(printer.GetLastErrorMessage(), "Няма хартия");

    FiscalReceiptStatus st;
    ASSERT_TRUE(printer.CheckFiscalCloseStatus(true, st));
    EXPECT_EQ(st.Open, 1);
    // The refused sale left no trace: one item, and 2 at 1.50 make 3.00.
    EXPECT_EQ(st.Items, 1);
    EXPECT_DOUBLE_EQ(st.Amount, 3.0);
    EXPECT_DOUBLE_EQ(st.Tender, 0.0);

    ASSERT_TRUE(printer.CancelFiscalCheck()) << printer.GetLastErrorMessage();
    EXPECT_FALSE(sim.Receipt().Open);
    // A cancelled receipt does not count as issued, and the successful cancel also clears the last
    // error text.
    EXPECT_EQ(sim.FiscalReceipts(), 0);
    EXPECT_EQ(printer.GetLastErrorMessage(), "");
}

TEST_F(SimulatedPrinter, RefusalsOfTheDeviceAreNotSuccesses) {
    // A wrong password, closing without payment, a report while a receipt is open.
    EXPECT_FALSE(printer.OpenFiscalCheck(1, "1234", 1));
    EXPECT_EQ(printer.GetLastErrorMessage(), "Грешна парола на оператора");
    EXPECT_EQ(printer.LastFault(), FiscalFault::WrongPassword);
    ASSERT_TRUE(printer.OpenFiscalCheck(1, "0000", 1));
    // A success resets the fault left by the wrong password.
    EXPECT_EQ(printer.LastFault(), FiscalFault::None);
    ASSERT_TRUE(printer.Sell("Услуга", "", 'B', 10, 0));
    // Refused because the sale of 10 has not been paid. The receipt stays open, and that is what
    // blocks the report and the second opening below.
    EXPECT_FALSE(printer.CloseFiscalCheck());
    EXPECT_EQ(printer.GetLastErrorMessage(), "Командата не е позволена в текущия режим");
    DailyReportResult r;
    EXPECT_FALSE(printer.DayliReportExp(0, r));
    EXPECT_EQ(printer.LastFault(), FiscalFault::ReceiptOpen);
    EXPECT_FALSE(printer.OpenFiscalCheck(1, "0000", 1));
    EXPECT_EQ(printer.GetLastErrorMessage(), "Има отворен фискален бон");
    // The refused daily report must not have closed the day.
    EXPECT_EQ(sim.Closures(), 0);
}

// Each sale's group and each payment's type are what the device registered; a payment type the
// device does not know is refused.
TEST_F(SimulatedPrinter, SalesKeepTheirGroupsAndPaymentsTheirTypes) {
    ASSERT_TRUE(printer.OpenFiscalCheck(1, "0000", 1));
    ASSERT_TRUE(printer.SellQ("Хляб", "", 'D', 2, 3, 0));
    ASSERT_TRUE(printer.Sell("Книга", "", 'A', 10, 0));
    EXPECT_FALSE(printer.Total("", "", 'X', 16));
    EXPECT_EQ(printer.GetLastErrorMessage(), "Синтактична грешка в командата");
    // After the refused type the receipt is still unpaid, so the full sum is paid here: 3 at 2.00
    // and 1 at 10.00 make 16.
    ASSERT_TRUE(printer.Total("", "", 'N', 16));
    ASSERT_TRUE(printer.CloseFiscalCheck());
    const auto sales = sim.Sales();
    ASSERT_EQ(sales.size(), 2u);
    EXPECT_EQ(sales[0].Name, "Хляб");
    EXPECT_EQ(sales[0].Group, "Г");
    EXPECT_DOUBLE_EQ(sales[0].Quantity, 3);
    EXPECT_EQ(sales[1].Group, "А");
    const auto payments = sim.Payments();
    // Only the accepted payment was registered, not the one of type X.
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0].Type, 'N');
    EXPECT_DOUBLE_EQ(payments[0].Amount, 16);
}

// Paper that runs out at the close leaves the paid receipt open; nothing but the status is
// carried out until paper is loaded, then the close goes through.
TEST_F(SimulatedPrinter, PaperOutAtTheCloseUntilLoaded) {
    sim.PaperOutAt(Command::CloseFiscalReceipt);
    ASSERT_TRUE(printer.OpenFiscalCheck(1, "0000", 1));
    ASSERT_TRUE(printer.Sell("Услуга", "", 'B', 10, 0));
    ASSERT_TRUE(printer.Total("", "", 'P', 10));
    EXPECT_FALSE(printer.CloseFiscalCheck());
    EXPECT_EQ(printer.GetLastErrorMessage(), "Няма хартия");
    EXPECT_EQ(printer.LastFault(), FiscalFault::PaperOut);

    FiscalReceiptStatus st;
    ASSERT_TRUE(printer.CheckFiscalCloseStatus(true, st)) << printer.GetLastErrorMessage();
    EXPECT_EQ(st.Open, 1);
    // The payment made before the paper ran out is still on the receipt.
    EXPECT_DOUBLE_EQ(st.Tender, 10);
    EXPECT_FALSE(printer.CloseFiscalCheck());
    EXPECT_EQ(printer.LastFault(), FiscalFault::PaperOut);
    EXPECT_TRUE(sim.Receipt().Open);

    sim.SetPaperOut(false);
    // The close alone is repeated; a second Total would pay the receipt twice.
    ASSERT_TRUE(printer.CloseFiscalCheck()) << printer.GetLastErrorMessage();
    EXPECT_FALSE(sim.Receipt().Open);
    EXPECT_EQ(sim.FiscalReceipts(), 1);
}

TEST_F(SimulatedPrinter, SilentDeviceIsReportedAfterBoundedRetries) {
    sim.SetSilent(true);
    EXPECT_FALSE(printer.OpenFiscalCheck(1, "0000", 1));
    EXPECT_EQ(printer.GetLastErrorMessage(), "Фискалното устройство не отговаря");
    const auto frames = sim.Frames();
    ASSERT_EQ(frames.size(), 4u); // the first send and three more
    for (const auto& f : frames)
        EXPECT_EQ(f.Bytes, frames[0].Bytes);
    // The simulator recorded the frames it received but carried none of them out.
    EXPECT_TRUE(sim.Commands().empty());
}

TEST_F(SimulatedPrinter, ReportsCarryTheirArguments) {
    DailyReportResult r;
    ASSERT_TRUE(printer.DayliReportExp(0, r)) << printer.GetLastErrorMessage();
    EXPECT_EQ(r.Closure, 1);
    ASSERT_TRUE(printer.DayliReportExp(2, r));
    // The first report, with 0, closed the day; the one with 2 left the count at 1.
    EXPECT_EQ(sim.Closures(), 1);
    ASSERT_TRUE(printer.PrintFiscMemByDatesShort("01.3.2024", "31.3.2024"));
    EXPECT_FALSE(printer.PrintFiscMemByDatesShort("01.13.2024", "31.3.2024"));
    // The call with month 13 is missing from the list: the date was refused before anything was
    // sent.
    EXPECT_EQ(Commands(), (std::vector<std::string>{"45 0", "45 2", "4F 010324,310324"}));
}

TEST(SerialFiscalPrinterOpen, PortThatDoesNotOpenThrows) {
    // The constructor itself opens the port, so a failure means no printer object exists at all.
    EXPECT_THROW(SerialFiscalPrinter("/nonexistent/ttyS9", 9600), core::Error);
}

} // namespace fiscal_printer_test
