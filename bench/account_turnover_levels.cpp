// The account turnover analysis over a generated year of about a million postings: the account
// list of a month through the operation beside the turnover sheet 833 of the same month, the
// documents of one account, and Back in the window to the account list held in memory.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "analysis/accounts/TInteraktivSpr_frm.h"
#include "bench/BenchUtil.h"
#include "common/ClientSession.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/Keys.h"
#include "platform/ui/TestDriver.h"
#include "server/TServerMethods1Client.h"
#include "testing/LargeFirm.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace {

std::unique_ptr<data::MemTable> Level(TServerMethods1Client& proxy, int level,
                                      const std::string& account, int anNivo = 0, int flag = 0,
                                      const std::string& from = "01.03.2012",
                                      const std::string& to = "31.03.2012") {
    double sKt = 0, sDt = 0, kKt = 0, kDt = 0;
    std::int32_t colStorno = 0;
    std::string table;
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    std::unique_ptr<data::MemTable> rows;
    if (!proxy.Fill_InterSpr(from, to, account, "", level == 1 ? "0,1" : "", "////", "////", "", "",
                             "IN", "", "", "", "", level, flag, anNivo, false, 0, 0, false, sKt,
                             sDt, kKt, kDt, colStorno, table, stream, size, idx) ||
        !data::StreamToClientDataSet(stream, rows, size, idx, true))
        std::abort();
    return rows;
}

std::unique_ptr<data::MemTable> Sheet(TServerMethods1Client& proxy) {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    std::unique_ptr<data::MemTable> rows;
    if (!proxy.Rep833(2012, 3, 3, 0, "", stream, size, idx, true, 0) ||
        !data::StreamToClientDataSet(stream, rows, size, idx, true))
        std::abort();
    return rows;
}

} // namespace

int main(int argc, char** argv) {
    const int documents = argc > 1 ? std::atoi(argv[1]) : 400000;
    testkit::TestServer server("bench-account-turnover");
    testkit::LargeFirmFacts facts;
    const double seeding = benchutil::MedianSeconds(1, [&] {
        testkit::LargeFirmOptions o;
        o.Documents = documents;
        facts = testkit::SeedLargeFirm(*server.OpenFirm(), o);
    });
    std::printf("firm: %d documents, %d postings (%.0f s to write)\n", facts.Documents,
                facts.Postings, seeding);
    ui::TestDriver driver;
    testkit::Workstation ws(server, testkit::Mode::Local);
    TServerMethods1Client& proxy = ws.Proxy();
    std::size_t accounts = 0, documents411 = 0;
    const auto month = benchutil::PairedMedians(
        5, [&] { (void)Sheet(proxy); }, [&] { accounts = Level(proxy, 1, "")->RecordCount(); });
    benchutil::PrintPair("account list of March", "turnover sheet 833", "Fill_InterSpr level 1",
                         month);
    const double docs =
        benchutil::MedianSeconds(5, [&] { documents411 = Level(proxy, 3, "411")->RecordCount(); });
    std::printf("documents of 411 in March (level 3): %.3f s, %zu rows; accounts %zu\n", docs,
                documents411, accounts);
    // A period of days, read from the posting lines, beside the same days of the sheet's month.
    const auto days = benchutil::PairedMedians(
        5, [&] { (void)Sheet(proxy); },
        [&] { accounts = Level(proxy, 1, "", 0, 0, "02.03.2012")->RecordCount(); });
    benchutil::PrintPair("account list of 2-31 March", "turnover sheet 833 of March",
                         "Fill_InterSpr level 1", days);
    // Late in the year the lines before the period are most of the year's.
    const double december = benchutil::MedianSeconds(5, [&] {
        accounts = Level(proxy, 1, "", 0, 0, "02.12.2012", "31.12.2012")->RecordCount();
    });
    std::printf("account list of 2-31 December (level 1): %.3f s, %zu accounts\n", december,
                accounts);
    std::size_t year411 = 0;
    const double year = benchutil::MedianSeconds(3, [&] {
        year411 = Level(proxy, 3, "411", 0, 0, "01.01.2012", "31.12.2012")->RecordCount();
    });
    std::printf("documents of 411 in the year (level 3): %.3f s, %zu rows\n", year, year411);
    std::size_t ledger411 = 0;
    const double ledger = benchutil::MedianSeconds(
        5, [&] { ledger411 = Level(proxy, 10, "411", 0, 2)->RecordCount(); });
    std::printf("general ledger of 411 in March (level 10): %.3f s, %zu rows\n", ledger, ledger411);
    std::size_t analytic411 = 0, sheetRows = 0;
    const double report = benchutil::MedianSeconds(
        5, [&] { analytic411 = Level(proxy, 12, "411", 1)->RecordCount(); });
    const double sheet =
        benchutil::MedianSeconds(5, [&] { sheetRows = Level(proxy, 13, "", 2)->RecordCount(); });
    std::printf("411 by analytic level 1 (level 12): %.3f s, %zu rows; every account by levels 1 "
                "and 2 (level 13): %.3f s, %zu rows\n",
                report, analytic411, sheet, sheetRows);

    // The window: F2, the account 411, its documents, then Back.
    common::CurrentSession().WorkYear = 2012;
    common::CurrentSession().WorkMonth = 3;
    auto w = ui::MakeForm<analysis::TInteraktivSpr_frm>();
    w->Show();
    const double open = benchutil::MedianSeconds(1, [&] { driver.PressKey(*w, ui::VK_F2); });
    int row = 0;
    for (int r = 0; r < w->Obrgrd.RowCount() && row == 0; ++r)
        if (w->Obrgrd.FieldTextAt(r, "Smetka") == "411")
            row = r + 1;
    const double back = benchutil::MedianSeconds(
        5, [&] { driver.Click(w->BackBtn); },
        [&] {
            w->Obrgrd.UserSelectRow(row);
            driver.Click(w->BtDoc);
        });
    std::printf("window: level 1 by F2 %.3f s; Back from the documents to level 1 %.3f s (level "
                "%d, row %d)\n",
                open, back, w->Level, w->Obrgrd.Row());
    return 0;
}
