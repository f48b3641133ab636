// The VAT files of a period of 100,000 sales and 20,000 purchase rows written as the writer of
// feature 579 writes them (paged reads through the server, each page taken in parts as the server
// reads it, every row checked, the set of files put in place), in local and in server mode,
// beside a bare writer of the same rows (one select of each ledger straight from the firm's
// store, each row's fields padded to their widths, converted to Windows-1251 and written, nothing
// checked); in local mode also the writer's peak memory, which should not grow with the period.
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchUtil.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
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

// The bare writer: one select of the ledger's rows in RNom order straight from the firm's
// store, texts padded or cut to their widths and amounts as "%15.2f", one line a row.
void BareLedger(data::Database& db, std::ofstream& out, int vid) {
    const bool sales = vid == 1;
    const std::vector<std::string> amounts =
        sales ? std::vector<std::string>{"ObDanOsn",      "ObDDS",        "DanOsn20",
                                         "DDS20",         "DanOsnVOP",    "DanOsn82",
                                         "DDSVop82",      "DDSDr",        "DanOsn7",
                                         "DDS7",          "DanOsn_Gl3",   "DanOsnVod",
                                         "DanOsn_Chl140", "DanOsn_Chl22", "DanOsn_Chl69",
                                         "DanOsn_VOP",    "DanOsn_3Str"}
              : std::vector<std::string>{"Dost_0",     "Dost_20",     "Dost_DDS20",  "Dost_Ch",
                                         "Dost_DDSCh", "Dost_GodKor", "Dost_3Strana"};
    // The texts with their widths, then the date, then the amounts.
    const std::vector<std::pair<const char*, int>> texts{
        {"d.Klon", 4},     {"d.RNom", 15},     {"d.VidDoc", 2},  {"d.NDoc", 20},
        {"k.BulStat", 15}, {"d.CustName", 50}, {"d.VidStok", 30}};
    std::string sql = "SELECT ";
    for (const auto& [name, width] : texts)
        sql += std::string(name) + ", ";
    sql += "d.DataDoc";
    for (const auto& a : amounts)
        sql += ", d." + a;
    sql += " FROM DBSys.DDSPROD_EURO d LEFT JOIN DBKart.Klienty k ON k.Id = d.IdCust WHERE"
           " d.Godina = 2013 AND d.Period = 6 AND d.Vid = ? AND d.FlagStorno <> 5"
           " ORDER BY d.RNom";
    auto st = db.Prepare(sql);
    st.Bind({data::Value(vid)});
    const int date = static_cast<int>(texts.size());
    std::string line;
    char buf[32];
    while (st.Step()) {
        line = "BG200000002    201306";
        for (int i = 0; i < date; ++i) {
            std::string v = core::Utf8ToCp1251(st.ColumnText(i));
            v.resize(static_cast<std::size_t>(texts[static_cast<std::size_t>(i)].second), ' ');
            line += v;
        }
        const std::string d = st.ColumnText(date); // yyyy-mm-dd
        line += d.size() >= 10 ? d.substr(8, 2) + "/" + d.substr(5, 2) + "/" + d.substr(0, 4)
                               : std::string(10, ' ');
        for (std::size_t i = 0; i < amounts.size(); ++i) {
            std::snprintf(buf, sizeof buf, "%15.2f",
                          st.ColumnDouble(date + 1 + static_cast<int>(i)));
            line += buf;
        }
        line += "\r\n";
        out.write(line.data(), static_cast<std::streamsize>(line.size()));
    }
}

void BareWrite(data::Session& firm, const std::string& dir) {
    std::ofstream sales(dir + "/bare-sales.txt", std::ios::binary | std::ios::trunc);
    BareLedger(firm.Db(), sales, 1);
    std::ofstream purchases(dir + "/bare-purchases.txt", std::ios::binary | std::ios::trunc);
    BareLedger(firm.Db(), purchases, 2);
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
        const auto firmData = server.OpenFirm();
        const auto pair = benchutil::PairedMedians(
            5, [&] { BareWrite(*firmData, dir); }, write);
        benchutil::PrintPair(road, "bare select and write", "VAT files", pair);
        std::printf("%-12s %lld sales lines\n", road, static_cast<long long>(lines));
    }
    std::filesystem::remove_all(dir);
    return 0;
}
