// The VAT files of a period of 100,000 sales and 20,000 purchase rows written as the writer of
// feature 579 writes them (paged reads through the server, every row checked, the set of files
// put in place), in local and in server mode; in local mode also the writer's peak memory, which
// should not grow with the period.
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "bench/BenchUtil.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"
#include "vat/VatAgencyFiles.h"

namespace {

constexpr int kSales = 100000;
constexpr int kPurchases = 20000;

void Rows(testkit::TestServer& server, int vid, int count) {
    server.FirmExec(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
        std::to_string(count) +
        ") INSERT INTO DBSys.DDSPROD_EURO (Godina, Period, Vid, Klon, VidDoc, NDoc, Sar1, DataDoc,"
        " IdCust, CustName, VidStok, RNom, ObDanOsn, ObDDS, DanOsn20, DDS20, Dost_20, Dost_DDS20)"
        " SELECT 2013, 6, " +
        std::to_string(vid) +
        ", '0', '1', printf('%d', i), i, '2013-06-' || printf('%02d', 1 + i % 30),"
        " printf('%d', 1 + i % 500), 'Търговска фирма Клиент ' || i || ' ЕООД', 'Стоки и услуги',"
        " i, 250, 50, 250, 50, 250, 50 FROM n");
}

} // namespace

int main() {
    testkit::TestServer server("bench-vat-files");
    // Customers with valid BULSTATs: 13000000 followed by the check digit of 1300000 + i.
    server.FirmExec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500)"
                    " INSERT INTO DBKart.Klienty (Id, Text_Text, DanN, BulStat) SELECT"
                    " printf('%d', i), 'Клиент ' || i, '', '130000007' FROM n");
    Rows(server, 1, kSales);
    Rows(server, 2, kPurchases);
    const std::string dir =
        (std::filesystem::temp_directory_path() / ("bench-vat-files-" + std::to_string(::getpid())))
            .string();
    std::filesystem::create_directories(dir);
    std::printf("%d sales rows, %d purchase rows\n", kSales, kPurchases);
    for (const testkit::Mode mode : {testkit::Mode::Local, testkit::Mode::Server}) {
        testkit::Workstation ws(server, mode);
        ws.Session().FirmData["f_dn"] = "BG200000002";
        ws.Session().FirmData["f_text"] = "Фирма ООД";
        ws.Session().AmountMask = "0.00";
        const std::map<std::string, double> cells{{"K_33", 1}};
        std::int64_t lines = 0;
        auto write = [&] {
            const auto firm = vat::ReadVatAgencyFirm();
            lines = vat::WriteVatAgencyFiles(2013, 6, dir, firm, cells).SalesLines;
        };
        const char* road = mode == testkit::Mode::Local ? "local mode" : "server mode";
        if (mode == testkit::Mode::Local) {
            ::malloc_trim(0);
            const double base = benchutil::PeakMegabytesInChild([] {});
            const double peak = benchutil::PeakMegabytesInChild(write);
            std::printf("%-12s peak memory of the writer %8.1f MB\n", road, peak - base);
        }
        const double seconds = benchutil::MedianSeconds(3, write);
        std::printf("%-12s %8.2f s (%lld sales lines)\n", road, seconds,
                    static_cast<long long>(lines));
    }
    std::filesystem::remove_all(dir);
    return 0;
}
