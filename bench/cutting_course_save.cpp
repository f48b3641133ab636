// A chipboard cutting course of 2,000 rows over 300 semi-products, each of four materials,
// produced whole and saved through its window's "Запис" (TVuskel_SemiProd: the needs counted once
// per semi-product, the stock of the four materials asked, the 3,201 rows written and stored by
// the server with the issue of each material into its semi-product and RedyKol raised on every
// course row), on both roads, beside the bare statements that do the same in one transaction:
// the four stock reads, the 3,201 document rows, two journal lines per material row and the
// 2,000 updates of RedyKol. Prints the medians and their ratio.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchUtil.h"
#include "bench/CuttingCourseFill.h"
#include "common/ClientSession.h"
#include "common/Settings.h"
#include "custom/furniture/TVuskel_SemiProd.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/TestDriver.h"
#include "testing/StockMovements.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace {

constexpr int kProducts = 300;
constexpr int kRows = 2000;
constexpr int kNeeds = 4;
constexpr int kRuns = 5;

class MainWindow : public ui::Form {
public:
    explicit MainWindow(ui::Component* owner) : ui::Form(owner, "MainForm") {}
};

// The course and its materials' cards; their stock is kept by warehouse and article.
void FillCourse(data::Database& db) {
    db.Execute("UPDATE DBPelva.MS SET MS_Levels = 2 WHERE Ms_id IN ('611', '302')");
    for (int n = 1; n <= kNeeds; ++n)
        db.Execute("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, Smetka) VALUES (?1, "
                   "'Плоскост', '302')",
                   {data::Value(benchutil::CourseMaterial(n))});
    benchutil::FillCuttingCourse(db, kProducts, kRows, kNeeds);
}

void SetSession() {
    auto& s = common::CurrentSession();
    const core::DateParts now = core::DecodeDate(core::Date());
    s.QuantityMask = "0.000";
    s.AmountMask = s.PriceMask = "0.00";
    s.WorkYear = now.year;
    s.WorkPeriodStart = core::EncodeDate(now.year, 1, 1);
    s.WorkPeriodEnd = core::EncodeDate(now.year, 12, 31);
    common::SetNastr(1, 300, 333, 506, "506");
    common::SetNastr(1, 300, 333, 507, "507");
    common::SetNastr(1, 300, 333, 508, "508");
}

// The bare work: the stock of the four materials, then in one transaction the document's rows,
// the issue and the receipt of each material row and the served course rows raised.
void Bare(data::Session& firm, int run) {
    data::Database& db = firm.Db();
    auto read = db.Prepare("SELECT SUM(DtM3 - KtM3) FROM DbSysD.S_AMK_D WHERE Smetka = '302' AND"
                           " An1 = '506' AND An2 = ?1");
    for (int n = 1; n <= kNeeds; ++n) {
        read.Bind({benchutil::CourseMaterial(n)});
        while (read.Step()) {
        }
        read.Reset();
    }
    data::Transaction t(db);
    auto row = db.Prepare("INSERT INTO bare_rows (No, TipRec, Sud) VALUES (?1, ?2, ?3)");
    auto line = db.Prepare("INSERT INTO bare_lines (Run, No, Smetka, An1, An2, Sum, Kol)"
                           " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    // The course row by its whole key, as the server raises it.
    auto raise = db.Prepare("UPDATE DBProd.PROD_SEMI1 SET RedyKol = RedyKol + ?1 WHERE NDoc = '7' "
                            "AND RowId = ?2 AND ZNum = ?3 AND Cust = '1' AND MatId = ?4");
    const std::string sud(120, 'x');
    int no = 1;
    row.Bind({no++, 3680, sud});
    row.Run();
    row.Reset();
    for (int r = 0; r < kRows; ++r) {
        row.Bind({no++, 3681, sud});
        row.Run();
        row.Reset();
        raise.Bind({3.0, std::int64_t{r + 1}, std::to_string(1000 + r),
                    benchutil::CourseProduct(r % kProducts)});
        raise.Run();
        raise.Reset();
    }
    for (int p = 0; p < kProducts; ++p)
        for (int n = 1; n <= kNeeds; ++n) {
            row.Bind({no, 3682, sud});
            row.Run();
            row.Reset();
            for (const char* account : {"611", "302"}) {
                line.Bind({run, no, std::string(account), std::string("506"),
                           benchutil::CourseMaterial(n), 1.0, 1.0});
                line.Run();
                line.Reset();
            }
            ++no;
        }
    t.Commit();
}

// The window loaded with course 7 and every semi-product produced whole, as the user leaves it
// for "Запис".
std::unique_ptr<custom::TVuskel_SemiProd> Ready() {
    auto f = std::make_unique<custom::TVuskel_SemiProd>(nullptr);
    f->Dtype = 368;
    f->FormShow();
    f->CRNum.SetText("7");
    if (!f->CRNumExit())
        return nullptr;
    data::MemTable& grid = f->TempTB;
    for (grid.First(); !grid.Eof(); grid.Next()) {
        grid.Edit();
        grid.FieldByName("RPKol").SetAsFloat(grid.FieldByName("CRKol").AsFloat());
        grid.Post();
    }
    return f;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main() {
    testkit::TestServer server("bench-cutting-course-save");
    const auto firm = server.OpenFirm();
    FillCourse(firm->Db());
    firm->Db().Execute("CREATE TEMP TABLE bare_rows (No INTEGER, TipRec INTEGER, Sud TEXT)");
    firm->Db().Execute("CREATE TEMP TABLE bare_lines (Run INTEGER, No INTEGER, Smetka TEXT, An1"
                       " TEXT, An2 TEXT, Sum REAL, Kol REAL)");
    ui::TestDriver driver;
    auto main = ui::MakeForm<MainWindow>();
    ui::App().SetMainForm(main.get());
    const std::string today = core::DateToStr(core::Date());
    std::printf("%-8s %12s %12s %8s %8s\n", "road", "bare ms", "save ms", "ratio", "stored");
    {
        // The materials bought once, for every run of both roads.
        testkit::Workstation buyer(server, testkit::Mode::Local);
        SetSession();
        for (int n = 1; n <= kNeeds; ++n)
            testkit::PostStockMovement(buyer.Proxy(), {"302", "506", benchutil::CourseMaterial(n)},
                                       {"401", "", ""}, 1e7, 1e7, today);
    }
    int run = 0;
    for (const auto mode : {testkit::Mode::Local, testkit::Mode::Server}) {
        testkit::Workstation ws(server, mode);
        SetSession();
        std::vector<double> bare, save, ratio;
        int stored = 0;
        for (int r = 0; r < kRuns; ++r) {
            bare.push_back(benchutil::MedianSeconds(1, [&] { Bare(*firm, ++run); }));
            firm->Db().Execute("UPDATE DBProd.PROD_SEMI1 SET RedyKol = 0"); // open again
            auto f = Ready();
            if (!f) {
                std::printf("курсът не е зареден: %s\n", driver.LastMessage().c_str());
                return 1;
            }
            driver.OnModal("TArhNoForm", driver.PressButton("SpeedButton1"));
            driver.OnModal("TDlgForm", driver.PressButton("NoBtn"));
            bool ok = false;
            save.push_back(benchutil::MedianSeconds(1, [&] { ok = f->SaveBtnClick(); }));
            driver.ProcessMessages();
            stored += ok ? 1 : 0;
            if (!ok)
                std::printf("не е записан: %s\n", driver.LastMessage().c_str());
            ratio.push_back(save.back() / bare.back());
            firm->Db().Execute("UPDATE DBProd.PROD_SEMI1 SET RedyKol = 0");
        }
        std::printf("%-8s %12.2f %12.2f %8.2f %5d/%d\n", testkit::ModeName(mode).c_str(),
                    Median(bare) * 1000, Median(save) * 1000, Median(ratio), stored, kRuns);
        std::fflush(stdout);
    }
    ui::App().SetMainForm(nullptr);
    return 0;
}
