// A sales invoice of 10 and 100 goods lines saved through its window's "Запис" on both roads:
// the server calls of the first three saves after the program starts (nothing learnt in the
// process; the server keeps what earlier runs learnt) and of the saves after them, and their
// time, with the settings kept by the callback channel (as the login window opens it) and
// without, beside SOBRA of a manual posting (888) of as many lines. The first row is the firm's
// first use: nothing kept on the server either.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "platform/core/DateTime.h"
#include "platform/net/RpcClient.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/TestDriver.h"
#include "sales/InvoiceSave.h"
#include "sales/SalesFeatures.h"
#include "sales/TNewOtsFAFakt.h"
#include "server/ReadAhead.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/TServerMethods1Client.h"
#include "testing/InvoiceHeaderFill.h"
#include "testing/SavedDocuments.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace {

// Article ids run from 100 to 199. An invoice of 100 lines names each article once, and one of 10
// lines uses just 100 to 109.
constexpr int kArticles = 100;
// Saves that enter the medians. SaveInvoices adds three uncounted ones in front, so it stores 18
// invoices a call; the odd number gives Median a true middle value.
constexpr int kRuns = 15;

// An empty form that stands in as the application's main form, so that the invoice windows open as
// they would beside a running program.
class MainWindow : public ui::Form {
public:
    explicit MainWindow(ui::Component* owner) : ui::Form(owner, "MainForm") {}
};

// The rows lean on one another: deal 1 points to document kind 1, customer 15 is the one the
// header fill asks for, and the VAT period covers March 2026, the working period that SetSession
// sets. The deals are cleared first, so deal 1 is the sole one left.
void PrepareFirm(testkit::TestServer& server) {
    server.FirmExec(
        "DELETE FROM DBKart.Sdelki_fakt;"
        "INSERT INTO DBKart.Sdelki_fakt (Sdelki, VidDoc, DDS, Valuta) VALUES"
        " (1, 1, 'True', 'False');"
        "INSERT OR REPLACE INTO DBKart.MD (MD_id, MD_Text) VALUES (1, 'Фактура');"
        "INSERT OR REPLACE INTO DBKart.Napr_Prod (Id, Text_Text, Smetka, Vari, MarjFl)"
        " VALUES ('S', 'По сметка', '411', '10U', 'False');"
        "INSERT OR REPLACE INTO DBKart.NachPl (Id, Text_Text, Napr, Vid) VALUES"
        " ('2', 'По сметка', '', 2);"
        "INSERT INTO DBKart.Klienty (Id, Text_Text, Sity, Addr, BulStat, Molfakt, Polfakt,"
        " PolfaktPass) VALUES ('15', 'Алфа ООД', 'София', 'ул. Шипка 5', '123456789',"
        " 'Иван', 'Петър', '123');"
        "INSERT OR REPLACE INTO DBSys.ParamAcc (No, Sm) VALUES (1, '4532');"
        "INSERT OR REPLACE INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES"
        " (2026, 3, '2026-03-01', '2026-03-31');");
    // Gives the articles account 304, the same account that Goods writes in its lines; article 0
    // of the loop becomes id 100, the last one id 199.
    for (int i = 0; i < kArticles; ++i)
        server.FirmExec("INSERT INTO DBKart.Mat (Id, Text_Text, VidTo, Smetka304) VALUES ('" +
                        std::to_string(100 + i) + "', 'Стока " + std::to_string(i) +
                        "', '5', '304');");
}

// Fills the session object that the whole process shares. main calls it again after each measured
// workstation is made, and the emptied Posting keeps the settings of one round out of the next.
void SetSession() {
    auto& s = common::CurrentSession();
    s.AmountMask = s.CurrencyAmountMask = s.PriceMask = "#,##0.00";
    s.QuantityMask = "#,##0.000";
    s.Nastr_4_802_700_5 = "BGN";
    s.Posting = {};
    s.WorkYear = 2026;
    s.WorkPeriodStart = core::EncodeDate(2026, 3, 1);
    s.WorkPeriodEnd = core::EncodeDate(2026, 3, 31);
}

// Appends one goods line to the window's table. The amounts must agree with each other: quantity 1
// at 50 gives a base of 50, VAT of 10 and a total of 60, with 15 a unit in CenaSch. The article
// goes into both Mat_Usl and An2, so the line and its account analytics name the same goods.
void Goods(sales::TNewOtsFAFakt& f, const std::string& article, double qty, double price) {
    auto& t = *f.TempCDS;
    t.Append();
    t.FieldByName("Sign").SetAsInteger(22);
    t.FieldByName("Wath").SetAsInteger(210);
    t.FieldByName("Skld").SetAsString("1");
    t.FieldByName("Mat_Usl").SetAsString(article);
    t.FieldByName("Kol1").SetAsFloat(qty);
    t.FieldByName("EdCena").SetAsFloat(price);
    t.FieldByName("Suma").SetAsFloat(qty * price);
    t.FieldByName("DanOsnova").SetAsFloat(qty * price);
    t.FieldByName("DDS").SetAsFloat(qty * price * 0.2);
    t.FieldByName("SumaDDS").SetAsFloat(qty * price * 1.2);
    t.FieldByName("DDSOsnovanie").SetAsString("0");
    t.FieldByName("Smetka").SetAsString("304");
    t.FieldByName("An1").SetAsString("1");
    t.FieldByName("An2").SetAsString(article);
    t.FieldByName("Smetka_Pr").SetAsString("702");
    t.FieldByName("CenaSch").SetAsFloat(qty * 15);
    t.Post();
}

// The window with its data, as the user leaves it for "Запис".
ui::Owned<sales::TNewOtsFAFakt> Ready(ui::TestDriver& driver, int lines) {
    auto f = ui::MakeForm<sales::TNewOtsFAFakt>();
    f->SetTag(789);
    f->Show();
    testkit::FillInvoiceHeaderOfCustomer15(*f);
    for (int i = 0; i < lines; ++i)
        Goods(*f, std::to_string(100 + i % kArticles), 1, 50);
    driver.Focus(f->OkBtn);
    return f;
}

// A manual posting of `lines` lines, as its window sends it.
data::Bytes Posting888(int lines) {
    // Builds the heading as row 1 and the lines from row 2 on, with sums of 10.50, 11.50 and so
    // on. The fields are told apart just by the line breaks, so the empty ones and the zeros hold
    // places and cannot be dropped. The sum stands twice in a line, once after account 304 and
    // once after 401.
    std::vector<testkit::ScreenRow> rows{
        {1, 1, "05.03.2026\r\n\r\nРъчно\r\n1\r\n7\r\n05.03.2026\r\n"}};
    for (int i = 0; i < lines; ++i) {
        const std::string sum = std::to_string(10 + i) + ".50";
        rows.push_back({2 + i, 2,
                        "304\r\n1\r\n" + sum + "\r\n1\r\n" + std::to_string(100 + i % kArticles) +
                            "\r\n0\r\n0\r\n0\r\n401\r\n0\r\n" + sum +
                            "\r\n0\r\n0\r\n0\r\n0\r\n0\r\nред\r\n"});
    }
    return testkit::DocumentStream(rows);
}

// Takes its own copy, so sorting leaves the caller's order alone. The list must not be empty. With
// 15 values it returns the eighth smallest; with an even number it would return the upper of the
// two middle ones.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// One printed row. Stored starts true and turns false for good at the first save that fails, which
// adds the "not stored" mark to the row.
struct Figures {
    double First[3] = {0, 0, 0}; // calls of the first three saves after login
    double Calls = 0, Ms = 0;    // the median save after those
    bool Stored = true;
};

// Measures the save alone: each pass makes and fills a new window first, then reads the call
// counter and the clock on both sides of SaveInvoice. The calls that opening the window costs are
// therefore left out of the figures.
Figures SaveInvoices(testkit::Workstation& ws, ui::TestDriver& driver, int lines) {
    net::RpcClient& rpc = ws.Module().ClientSQLCon.DBXConnection();
    std::vector<double> calls, ms;
    Figures out;
    for (int i = 0; i < kRuns + 3; ++i) {
        auto f = Ready(driver, lines);
        // Both answers are set before the save because a modal window holds up the code that
        // opened it; nothing after SaveInvoice could press its button in time.
        driver.OnModal("TArhNoForm", driver.PressButton("SpeedButton1"));
        driver.OnModal("TDlgForm", driver.PressButton("NoBtn"));
        const auto before = rpc.CallCount();
        const auto a = std::chrono::steady_clock::now();
        const bool stored = sales::SaveInvoice(*f);
        const auto b = std::chrono::steady_clock::now();
        out.Stored = out.Stored && stored;
        // Read before the waiting messages are run, so calls they may cause are not charged to
        // this save.
        const auto made = static_cast<double>(rpc.CallCount() - before);
        driver.ProcessMessages();
        // The first three saves go to their own columns and skip the medians, which describe the
        // settled state after them.
        if (i < 3) {
            out.First[i] = made;
            continue;
        }
        calls.push_back(made);
        ms.push_back(std::chrono::duration<double, std::milli>(b - a).count());
    }
    out.Calls = Median(calls);
    out.Ms = Median(ms);
    return out;
}

// The stream is built once, outside the clock, and sent unchanged in every pass, so the time is
// that of the save call and not of composing the document.
Figures Save888(testkit::Workstation& ws, int lines) {
    const data::Bytes stream = Posting888(lines);
    std::vector<double> ms;
    Figures out;
    for (int i = 0; i < kRuns; ++i) {
        std::int64_t sar1 = 0, sar2 = 0;
        const auto a = std::chrono::steady_clock::now();
        // The save stands to the left of the "and", so it still runs after an earlier one has
        // failed; the other way round, the remaining passes would time nothing.
        out.Stored = testkit::SaveThroughSobra(ws.Proxy(), 888, stream, sar1, sar2) && out.Stored;
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a)
                         .count());
    }
    // Set by hand and not counted: each pass makes a single SaveThroughSobra call, so the columns
    // can stand beside those of the invoices.
    out.Calls = out.First[0] = out.First[1] = out.First[2] = 1;
    out.Ms = Median(ms);
    return out;
}

} // namespace

int main() {
    testkit::TestServer server("bench-invoice-save");
    PrepareFirm(server);
    sales::RegisterSalesFeatures();
    ui::TestDriver driver;
    auto main = ui::MakeForm<MainWindow>();
    ui::App().SetMainForm(main.get());
    {
        // This workstation lives just for this block and is gone before the first measured one is
        // made.
        testkit::Workstation ws(server, testkit::Mode::Local);
        // Stock for all the rounds: articles 100 to 109 are sold most, 162 units each in nine runs
        // of 18 invoices, far below the million brought in.
        for (int i = 0; i < kArticles; ++i)
            if (!testkit::BringGoodsIn(ws.Proxy(), std::to_string(100 + i), 1e6, "01.03.2026"))
                std::printf("стоката %d не е заведена\n", 100 + i);
    }
    std::printf("%-8s %-6s %-20s %6s %6s %6s %8s %10s\n", "road", "lines", "what", "1st", "2nd",
                "3rd", "calls", "ms/save");
    // The widths repeat those of the heading above; change them together or the columns drift
    // apart.
    auto print = [](const std::string& road, int lines, const char* what, const Figures& f) {
        std::printf("%-8s %-6d %-20s %6.0f %6.0f %6.0f %8.0f %10.2f%s\n", road.c_str(), lines, what,
                    f.First[0], f.First[1], f.First[2], f.Calls, f.Ms,
                    f.Stored ? "" : "  (not stored)");
    };
    {
        // The firm's first use: nothing learnt anywhere.
        server::ReadAhead::ForgetAll();
        // This round has to come before the loop below, whose saves leave learnt settings on the
        // server that ForgetAll, called in this process, is not meant to stand for.
        testkit::Workstation ws(server, testkit::Mode::Local);
        SetSession();
        auto& dm = ws.Module();
        // The channel gets its connection before the callback is registered, and is closed while
        // the workstation that owns the connection still exists.
        dm.DSCCBManager.SetConnection(&dm.ClientSQLCon);
        dm.DSCCBManager.RegisterCallback("bench", std::make_unique<TClientCallBack>());
        print(testkit::ModeName(testkit::Mode::Local), 10, "invoice, first use",
              SaveInvoices(ws, driver, 10));
        dm.DSCCBManager.CloseClientChannel();
    }
    for (const auto mode : {testkit::Mode::Local, testkit::Mode::Server}) {
        for (const int lines : {10, 100}) {
            const std::string road = testkit::ModeName(mode);
            Figures kept, plain;
            {
                // As the login window leaves it in a program just started: the callback channel
                // keeps the settings.
                server::ReadAhead::ForgetAll();
                testkit::Workstation ws(server, mode);
                SetSession();
                auto& dm = ws.Module();
                dm.DSCCBManager.SetConnection(&dm.ClientSQLCon);
                dm.DSCCBManager.RegisterCallback("bench", std::make_unique<TClientCallBack>());
                kept = SaveInvoices(ws, driver, lines);
                dm.DSCCBManager.CloseClientChannel();
            }
            // A second workstation without the callback channel, made after the first has closed.
            // It also serves the manual posting, so both rows share one connection.
            testkit::Workstation ws(server, mode);
            SetSession();
            plain = SaveInvoices(ws, driver, lines);
            const Figures posting = Save888(ws, lines);
            print(road, lines, "invoice, started", kept);
            print(road, lines, "invoice, each read", plain);
            print(road, lines, "SOBRA 888", posting);
            // Shows the three rows as soon as their round ends, even when the output goes to a
            // file or a pipe.
            std::fflush(stdout);
        }
    }
    // The application keeps a plain pointer to the form, which is destroyed when this function
    // returns, so the pointer is cleared first.
    ui::App().SetMainForm(nullptr);
    return 0;
}
