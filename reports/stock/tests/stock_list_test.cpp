// The stock lists through their steps on both roads: the month's stock and value of an article
// with its warehouse total, the minimum quantities and their shortage, the inventory list without
// values for a user they are hidden from, the card file's filters, the stock by lots of an
// article, the empty month, Back and the registration of the feature targets.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/Settings.h"
#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "platform/report/PreparedPages.h"
#include "platform/ui/Keys.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/TCheckBox_Frm.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reporting/tests/ReportInfoLines.h"
#include "reports/stock/MaterialCardFile.h"
#include "reports/stock/StockList.h"
#include "reports/stock/StockReportFeatures.h"
#include "testing/FirmModes.h"
#include "testing/StockMovements.h"

namespace stock {
namespace stock_list_test {

// Tests here queue their dialog answers on driver_ first, in the order the dialogs are expected,
// and then call the report, which opens them. Handlers copy what they see while a dialog is open:
// Confirm and MonthBack store the summary rows, Preview stores the printed items as Printed
// values. After the report returns, PendingAnswers at zero shows that every queued dialog did
// open, and Texts and Item look up the printed items by name. The data comes from the fixture's
// SetUp and from movements posted by Move.
struct Printed {
    std::string Name, Text;
    ui::Font Font;
};

// The parameterised fixture for the list tests. Its helpers only queue answers, so calling one
// opens nothing by itself, and their order in a test is the order of the dialogs in the run.
class StockLists : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = Ws().Session();
        // The expected texts depend on these masks: a quantity prints without decimals, as 6, and
        // an amount with two, as 63.60.
        s.AmountMask = "#,##0.00";
        s.QuantityMask = "#,##0";
        s.PriceMask = "#,##0.00";
        s.WorkYear = 2024;
        s.WorkMonth = 4;
        s.FirmData["f_text"] = "Фирма ООД";
        // Sklad 1 and Mat 2 match the order of codes in the movement paths: in 304, 2, A the first
        // code after the account is the warehouse and the second the article.
        Exec("INSERT OR REPLACE INTO DBKont.ForGroup30 (Smetka, Kind, Sklad, Mat) "
             "VALUES ('304', 'S', 1, 2)");
        Exec("INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text) VALUES ('2', 'Склад 2')");
        Exec("INSERT OR REPLACE INTO DBKart.MatGr (Id, Text_Text) VALUES ('5', 'Група 5')");
        // A.1 is a lot of A, marked by the dot in its code. All three articles are in group 5, so
        // a filter on that group alone can't tell lots from articles.
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, Gr, FlStok) VALUES "
             "('A', 'Артикул А', '5', 1), ('A.1', 'Артикул А партида 1', '5', 1), "
             "('B', 'Артикул Б', '5', 1)");
    }
    void Move(const testkit::StockPath& dt, const testkit::StockPath& kt, double sum, double qty,
              const std::string& date) {
        // The reason for a refused posting is shown with the failure. A fatal assertion in a
        // helper leaves only the helper: the test goes on, already marked as failed.
        std::string why;
        ASSERT_TRUE(testkit::PostStockMovement(Ws().Proxy(), dt, kt, sum, qty, date, &why)) << why;
    }
    // March brings in 7 for 70 and 3 for 36, which makes 10 for 106.00, or 10.60 each. April takes
    // out 4 for 42.40, which is 4 at 10.60, and leaves 6 for 63.60 at the same price.
    void MarchAndApril() {
        Move({"304", "2", "A"}, {"401", "", ""}, 70, 7, "05.03.2024");
        Move({"304", "2", "A"}, {"401", "", ""}, 36, 3, "12.03.2024");
        Move({"702", "", ""}, {"304", "2", "A"}, 42.40, 4, "10.04.2024");
    }

    void Year(int year) {
        // The year is captured by value because the handler runs later, inside the report call,
        // when this function has already returned.
        driver_.OnModal("TFormGod", [this, year](ui::Form& f) {
            driver_.SetText(*f.FindControl("GodCB"), std::to_string(year));
            driver_.Click(*f.FindControl("OkBtn"));
        });
    }
    void Month(int month) {
        driver_.OnModal("TFormMes", [this, month](ui::Form& f) {
            driver_.SetText(*f.FindControl("MesCB"), std::to_string(month));
            driver_.Click(*f.FindControl("OkBtn"));
        });
    }
    void MonthBack() {
        driver_.OnModal("TFormMes", [this](ui::Form& f) {
            // The rows are read before Back is clicked, while the year's row is still among them.
            summary_ = Summary();
            driver_.Click(*f.FindControl("BackBtn"));
        });
    }
    // Goods.
    void Subject() {
        driver_.OnModal("TFMatOrStoka", [this](ui::Form& f) {
            // Item indexes start at 0, so 1 picks the second entry.
            driver_.Select(*f.FindControlAs<ui::RadioGroup>("RG"), 1);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    // Queues an answer for any dialog with one code field and a BitBtn1. The code is copied into
    // the handler, but field is kept as a pointer, so it must outlive the run, as the string
    // literals used here do. An empty code means no restriction: the summary then shows the group
    // as Всички and the warehouse as Общо - за всички складове.
    void Code(const char* dialog, const char* field, const std::string& code) {
        driver_.OnModal(dialog, [this, field, code](ui::Form& f) {
            driver_.SetText(*f.FindControl(field), code);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    void Group(const std::string& code) { Code("TFGrupa1", "NIzpE", code); }
    void Warehouse(const std::string& code) { Code("TSkladForm", "NSkladE", code); }
    void Material(const std::string& code) { Code("TMaterialForm", "Edit1", code); }
    // A two-item choice by its position from 1.
    void Option(int item) {
        driver_.OnModal("TWidDnevnikForm", [this, item](ui::Form& f) {
            // The cast to a reference throws when the dialog under this name is of another type.
            // Callers count from 1 and the group from 0, so Option(2) selects index 1.
            auto& r = dynamic_cast<reporting::RadioChoiceForm&>(f);
            driver_.Select(r.Group, item - 1);
            driver_.Click(r.BitBtn1);
        });
    }
    void Confirm() {
        driver_.OnModal("TFormSprCr", [this](ui::Form& f) {
            // The rows have to be taken while this dialog is open: once the report is over there
            // is no info window, as the tests check.
            summary_ = Summary();
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    std::vector<std::string> Summary() const {
        std::vector<std::string> rows;
        reporting::infotest::AddReportInfoLines(rows);
        return rows;
    }
    void Preview() {
        driver_.OnModal("Preview_form", [this](ui::Form& f) {
            auto& p = dynamic_cast<reporting::TPreview_form&>(f);
            previewCaption_ = f.Caption();
            // Dropped on every preview, so a second report in the same test isn't mixed with the
            // first. If no preview opens, the items of the earlier one stay.
            printed_.clear();
            // The pages are walked in order and their items copied, because the tests look at them
            // after the preview has been closed.
            const auto pages = p.QR->Prepared();
            for (int i = 0; i < pages->PageCount(); ++i)
                for (const report::PageItem& item : pages->Page(i)->Items)
                    printed_.push_back({item.Name, item.Text, item.Font});
            driver_.PressKey(f, ui::VK_ESCAPE);
        });
    }
    // Returns the texts in printing order, one for each item of that name. An empty result means
    // the item was not printed, which is how the tests check that a column or band is absent.
    std::vector<std::string> Texts(const std::string& name) const {
        std::vector<std::string> out;
        for (const Printed& p : printed_)
            if (p.Name == name)
                out.push_back(p.Text);
        return out;
    }
    // Finds the first item of that name, or null. The pointer leads into printed_ and is good
    // until the next preview clears it.
    const Printed* Item(const std::string& name) const {
        for (const Printed& p : printed_)
            if (p.Name == name)
                return &p;
        return nullptr;
    }
    // 717 of April for goods in every warehouse, sorted by code.
    void StockListSteps(int month) {
        // The preview is left out, so a test can expect a message in its place or put the language
        // dialog between Confirm and Preview.
        Year(2024);
        Month(month);
        Subject();
        Group("");
        Warehouse("");
        Option(1);
        Confirm();
    }

    std::vector<Printed> printed_;
    std::vector<std::string> summary_;
    std::string previewCaption_;
};

TEST_P(StockLists, StockOfTheMonthWithItsWarehouseTotal) {
    MarchAndApril();
    StockListSteps(4);
    Preview();
    ReportStockList("717. Наличности", 1, 0);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    // The rows stand in the order of the steps, and the empty group and warehouse codes appear as
    // the texts for all.
    EXPECT_EQ(summary_, (std::vector<std::string>{"Година=2024", "Месец=4", "Справката е за=стоки",
                                                  "Група м-ли/стоки=Всички",
                                                  "Склад=Общо - за всички складове",
                                                  "Сортиране по:=Склад, Артикулен код"}));
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
    EXPECT_EQ(previewCaption_, "НАЛИЧНОСТ НА СТОКИ");
    EXPECT_EQ(Texts("QRLabel17"), std::vector<std::string>{"(3-312).717 Наличност на стоки"});
    EXPECT_EQ(Texts("NoMat"), std::vector<std::string>{"A"});
    // 10 from March less 4 in April is 6, the value is 106.00 less 42.40, and 63.60 / 6 gives the
    // price of 10.60.
    EXPECT_EQ(Texts("Amount"), std::vector<std::string>{"6"});
    EXPECT_EQ(Texts("Value"), std::vector<std::string>{"63.60"});
    EXPECT_EQ(Texts("PriceExpr"), std::vector<std::string>{"10.60"});
    EXPECT_EQ(Texts("SkladTotalL"), std::vector<std::string>{"Общо за склад 2"});
    // With one article in the warehouse, its total must equal the article's own row.
    EXPECT_EQ(Texts("SkladKol"), Texts("Amount"));
    EXPECT_EQ(Texts("SkladSt"), Texts("Value"));
    EXPECT_TRUE(Texts("RazlikaExp").empty());

    // Asked for March, the same data gives the stock before the April issue, so the report counts
    // movements up to the chosen month and no later ones.
    StockListSteps(3);
    Preview();
    ReportStockList("717. Наличности", 1, 0);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(Texts("Amount"), std::vector<std::string>{"10"});
    EXPECT_EQ(Texts("Value"), std::vector<std::string>{"106.00"});
}

TEST_P(StockLists, AMonthWithoutStockShowsNoPreview) {
    MarchAndApril();
    // The first movement is on 05.03.2024, so February has no stock. No preview answer is queued:
    // the run must end with the message.
    StockListSteps(2);
    ReportStockList("717. Наличности", 1, 0);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни за справката!");
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

TEST_P(StockLists, BackOnTheMonthAsksTheYearAgainWithoutItsRow) {
    Year(2024);
    MonthBack();
    // The second year dialog comes from Back. By then the year's row is gone and the list yields a
    // bare = with nothing on either side, while summary_ still holds what MonthBack saw earlier.
    // Exit then ends the run.
    driver_.OnModal("TFormGod", [this](ui::Form& f) {
        EXPECT_EQ(Summary(), std::vector<std::string>{"="});
        driver_.Click(*f.FindControl("ExitBtn"));
    });
    ReportStockList("717. Наличности", 1, 0);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(summary_, std::vector<std::string>{"Година=2024"});
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

TEST_P(StockLists, MinimumsPrintTheShortage) {
    Ws().Session().MinQuantityTracking = true;
    // Article A has a minimum of 10 and a stock of 4, B a minimum of 2 and a stock of 5, so one is
    // short and the other is not.
    Exec("INSERT INTO DBKart.kartminkols (ID, Sklad, Stoka) VALUES ('A', '2', 10), ('B', '2', 2)");
    Move({"304", "2", "A"}, {"401", "", ""}, 40, 4, "05.04.2024");
    Move({"304", "2", "B"}, {"401", "", ""}, 50, 5, "05.04.2024");
    // These steps differ from StockListSteps: no group is asked, and a second choice, the filter,
    // follows the sorting. Filter 2 lists both articles, filter 1 just those that are short.
    const auto steps = [this](int filter) {
        Year(2024);
        Month(4);
        Subject();
        Warehouse("");
        Option(1);
        Option(filter);
        Confirm();
        Preview();
        ReportStockList("716. Минимални количества", 3, 0);
        ASSERT_EQ(driver_.PendingAnswers(), 0);
    };
    steps(2);
    // In this layout the article code is printed by KNoMat, and the usual NoMat item must be
    // absent.
    EXPECT_EQ(Texts("KNoMat"), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(Texts("NoMat").empty());
    // A lacks 10 - 4 = 6. B has 3 more than its minimum, and its shortage prints as 0, not as -3.
    EXPECT_EQ(Texts("RazlikaExp"), (std::vector<std::string>{"6", "0"}));
    // Item returns the first match, which is A's shortage, as the rows are sorted by code.
    const Printed* shortage = Item("RazlikaExp");
    ASSERT_NE(shortage, nullptr);
    EXPECT_EQ(shortage->Font.FontColor, ui::clRed);
    EXPECT_TRUE(shortage->Font.Bold);
    EXPECT_EQ(Texts("RazlikaLine").size(), 1u); // underlined once: only A is short
    EXPECT_EQ(Texts("QRLabel17"),
              std::vector<std::string>{"(3-312).716 Минимални количества на стоки"});

    steps(1);
    EXPECT_EQ(summary_.back(), "Филтър =Само липсваши");
    EXPECT_EQ(Texts("KNoMat"), std::vector<std::string>{"A"});
}

TEST_P(StockLists, MinimumsWithoutTrackingAskNothing) {
    // MinQuantityTracking is not set in this test, so the message is the one dialog answered and
    // no year is asked.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ReportStockList("716. Минимални количества", 3, 0);
    EXPECT_EQ(driver_.LastMessage(), "Следенето на минимални количества не е активирано!");
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

TEST_P(StockLists, InventoryListWithoutValuesForAUserTheyAreHiddenFrom) {
    MarchAndApril();
    Exec("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
         "(4, 702, 800, 10, 'True'), (1, 705, 301, 327, '3, 12')");
    // The session field with the same four numbers is set along with the table row, so both places
    // agree that values are hidden.
    Ws().Session().Nastr_4_702_800_10 = true;
    Year(2024);
    Month(4);
    Subject();
    Group("");
    Warehouse("");
    Option(1);
    // The second choice is the grouping of the inventory list; item 2 of it is by location, as the
    // sale price list test below shows.
    Option(1);
    Confirm();
    Preview();
    ReportStockList("719. Инвентаризационен опис", 2, 0);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(Texts("NoMat"), std::vector<std::string>{"A"});
    EXPECT_EQ(Texts("Amount"), std::vector<std::string>{"6"});
    // The price, the value and both value totals must be gone, while the code and the quantity
    // checked above still print.
    for (const char* hidden : {"Value", "PriceExpr", "SumSt", "SkladSt"})
        EXPECT_TRUE(Texts(hidden).empty()) << hidden;
    EXPECT_EQ(Texts("QRLabel17"), std::vector<std::string>{"(3-313-719) Инвентаризационен опис"});
    EXPECT_EQ(Texts("KomisiaL"), std::vector<std::string>{"КОМИСИЯ"});
    EXPECT_EQ(Texts("Rule1").size(), 1u);
}

TEST_P(StockLists, CardFileOfAGroupWithoutLots) {
    // Article C is in group 6, so it shows whether the group filter works.
    Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, Gr) VALUES ('C', 'Друг', '6')");
    driver_.OnModal("TStojnKolForm", [this](ui::Form& f) {
        EXPECT_EQ(dynamic_cast<reporting::RadioChoiceForm&>(f).Group.Caption(), "Избор на език");
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    driver_.OnModal("TCheckBox_Frm", [this](ui::Form& f) {
        auto& list = static_cast<reporting::TCheckBox_Frm&>(f);
        // Fatal, so that the handler stops before it reaches for the fifth box of a shorter list.
        ASSERT_EQ(list.Boxes.size(), 5u);
        driver_.Click(*list.Boxes[4]);
        driver_.Click(*f.FindControl("BitBtn3"));
    });
    Group("5");
    Code("TFGrupa2", "NIzpE", "");
    // Queued directly instead of through Confirm, since this test doesn't look at the summary
    // rows.
    driver_.OnModal("TFormSprCr",
                    [this](ui::Form& f) { driver_.Click(*f.FindControl("BitBtn1")); });
    Preview();
    ReportMaterialCardFile("700. Картотека на стоките и материалите");
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    // A.1 is left out as a lot and C as an article of another group.
    EXPECT_EQ(Texts("Id"), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Texts("PathL"),
              std::vector<std::string>{"(3-312) № 700 Картотека на стоките и материалите"});
    EXPECT_EQ(previewCaption_, "КАРТОТЕКА НА СТОКИТЕ И МАТЕРИАЛИТЕ");
}

TEST_P(StockLists, CardFileEndsWhenTheLanguageIsCancelled) {
    // Escape on the first dialog must end the run: no other answer is queued and no message may
    // appear.
    driver_.OnModal("TStojnKolForm", [this](ui::Form& f) { driver_.PressKey(f, ui::VK_ESCAPE); });
    ReportMaterialCardFile("700. Картотека на стоките и материалите");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_TRUE(driver_.Messages().empty());
}

TEST_P(StockLists, LotsOfAnArticleUnderOneTotal) {
    // A1.1 and A1.2 are one level below A1, and A1.1.5 is one level deeper. The subgroup 3 belongs
    // to group 5, which is why its row in MatGrCh carries both codes.
    Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, Gr, GrCh) VALUES "
         "('A1', 'А1', '5', '3'), ('A1.1', 'А1/1', '5', '3'), ('A1.2', 'А1/2', '5', '3'), "
         "('A1.1.5', 'А1/1/5', '5', '3')");
    Exec("INSERT OR REPLACE INTO DBKart.MatGrCh (Id, Id1, Text_Text) VALUES ('5', '3', 'Подгрупа "
         "3')");
    Move({"304", "2", "A1.1"}, {"401", "", ""}, 10, 1, "05.04.2024");
    Move({"304", "2", "A1.2"}, {"401", "", ""}, 40, 2, "05.04.2024");
    // The deeper code gets a quantity of 7, so counting it by mistake would turn the total of 3
    // into 10.
    Move({"304", "2", "A1.1.5"}, {"401", "", ""}, 7, 7, "05.04.2024");
    Year(2024);
    Month(4);
    Subject();
    // This report asks for the article before the group, unlike 717.
    Material("A1");
    Group("");
    Warehouse("");
    Option(1);
    Confirm();
    Preview();
    ReportStockList("715. Наличност по партиди", 1, 4);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(Texts("NameMat"), (std::vector<std::string>{"A1.1", "A1.2"}));
    EXPECT_EQ(Texts("TotalL"), std::vector<std::string>{"Общо"});
    EXPECT_EQ(Texts("SubGrTxt"), std::vector<std::string>{"Подгрупа 3"});
    // The lots hold 1 and 2, so the total is 3 without the 7 of A1.1.5.
    EXPECT_EQ(Texts("SKol"), std::vector<std::string>{"3"});
    EXPECT_EQ(Texts("Cap"), std::vector<std::string>{"Наличност по партиди"});
    EXPECT_EQ(Texts("PathL"), std::vector<std::string>{"(3-3122)№715. Наличност по партиди"});
}

TEST_P(StockLists, StockBySupplierIsNotThereYet) {
    // No supplier report is set at this point, so the message comes at once and before any
    // question about the period.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ReportStockList("716. Наличност на стоки по доставчици", 1, 3);
    EXPECT_EQ(driver_.LastMessage(), "Справката по доставчици все още не е достъпна.");
    EXPECT_EQ(driver_.Messages().size(), 1u);
}

TEST_P(StockLists, StockBySupplierGetsTheMonthsRowsWithoutAPreview) {
    Move({"304", "2", "A1"}, {"401", "", ""}, 10, 1, "05.04.2024");
    std::string got;
    // The function set here stays registered beyond this call and writes to the local variable got
    // by reference.
    SetStockBySupplierReport([&](int year, int month, const std::string& group,
                                 const std::string& subgroup, data::DataSet& rows) {
        got = std::to_string(year) + "/" + std::to_string(month) + " [" + group + subgroup + "] " +
              std::to_string(rows.RecordCount());
    });
    Year(2024);
    Month(4);
    Subject();
    Group("");
    Warehouse("");
    Option(1);
    Confirm();
    ReportStockList("716. Наличност на стоки по доставчици", 1, 3);
    // Cleared before the checks and before got goes out of scope, which also gives other tests the
    // state with no supplier report.
    SetStockBySupplierReport({});
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    // Year and month, then group and subgroup, both empty between the brackets, then one row for
    // the single article with stock.
    EXPECT_EQ(got, "2024/4 [] 1");
}

TEST_P(StockLists, AnUnknownWarehouseAsksItAgain) {
    MarchAndApril();
    Year(2024);
    Month(4);
    Subject();
    Group("");
    Warehouse("99");
    // The message about code 99 must be answered before the warehouse dialog opens for the second
    // time, so its answer is queued between the two codes.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    Warehouse("2");
    Option(1);
    Confirm();
    Preview();
    ReportStockList("717. Наличности", 1, 0);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(driver_.Messages().front().Text, "Няма такъв склад в картотеката!");
    // The warehouse is the fifth row, after year, month, subject and group, and it holds the
    // corrected code.
    EXPECT_EQ(summary_[4], "Склад=2");
    EXPECT_EQ(Texts("NoMat"), std::vector<std::string>{"A"});
    EXPECT_TRUE(Texts("SkladTotalL").empty()); // one warehouse: no warehouse total
}

TEST_P(StockLists, SalePricesAndTheSecondMeasure) {
    Exec("INSERT OR REPLACE INTO DBKart.Prices (Id, Text_Text) VALUES ('1', 'Дребно')");
    Exec("INSERT INTO DBKart.PricesMat (IdMat, Id, Price) VALUES ('A', '1', 12.5)");
    Exec("INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES "
         "('7', 'Кашон', 'каш')");
    // Gives A a second measure and a coefficient of 2.5, used by the second report of this test.
    Exec("UPDATE DBKart.Mat SET Koef = '2.5', SecondMr = '7' WHERE Id = 'A'");
    MarchAndApril();
    Year(2024);
    Month(4);
    Subject();
    Warehouse("");
    Option(1);
    // The price list is asked after the sorting, and neither report of this test asks for a group.
    Code("TFVidCena", "Edit", "1");
    Confirm();
    Preview();
    ReportStockList("7173. Наличност по продажни цени", 6, 0);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(Texts("Value"), std::vector<std::string>{"75.00"}); // 6 at 12.50
    EXPECT_EQ(Texts("PriceExpr"), std::vector<std::string>{"12.50"});

    // All questions are asked again for the second report, this time without a price list.
    Year(2024);
    Month(4);
    Subject();
    Warehouse("");
    Option(1);
    Confirm();
    Preview();
    ReportStockList("7171. Наличност по втора мярка с коефициент", 5, 0);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(Texts("Amount"), std::vector<std::string>{"6"});
    // The short name of the measure is printed, not its full name Кашон.
    EXPECT_EQ(Texts("Measure2"), std::vector<std::string>{"каш"});
    EXPECT_EQ(Texts("KoefExpr"), std::vector<std::string>{"x 2.5 = "});
    // 6 at a coefficient of 2.5 gives 15.
    EXPECT_EQ(Texts("Amount2"), std::vector<std::string>{"15"});
    EXPECT_EQ(
        Texts("QRLabel17"),
        std::vector<std::string>{"(3-312).7171 Наличност по втора мярка с коефициент на стоки"});
}

TEST_P(StockLists, NamesInTheChosenLanguage) {
    // With this setting the run asks for the language after the confirmation; the other tests of
    // 717 have no such dialog.
    Exec("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
         "(1, 705, 301, 322, 'True')");
    Exec("UPDATE DBKart.Mat SET Text_EngText = 'Article A' WHERE Id = 'A'");
    MarchAndApril();
    StockListSteps(4);
    driver_.OnModal("TStojnKolForm", [this](ui::Form& f) {
        auto& r = dynamic_cast<reporting::RadioChoiceForm&>(f);
        EXPECT_EQ(r.Group.Caption(), " Отпечатване на ");
        // Index 1 prints the name from Text_EngText, which was given to A above.
        driver_.Select(r.Group, 1);
        driver_.Click(r.BitBtn1);
    });
    Preview();
    ReportStockList("717. Наличности", 1, 0);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(Texts("MatName"), std::vector<std::string>{"Article A"});

    // Cancelling the language builds nothing.
    StockListSteps(4);
    driver_.OnModal("TStojnKolForm", [this](ui::Form& f) { driver_.PressKey(f, ui::VK_ESCAPE); });
    // Emptied by hand because only a preview clears it, and none may open here. Otherwise the
    // items of the first run would fail the last check.
    printed_.clear();
    ReportStockList("717. Наличности", 1, 0);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_TRUE(printed_.empty());
}

TEST_P(StockLists, SubjectPresetFromTheUsersLastChoice) {
    struct Case {
        const char* Stored;
        int Preset;
    };
    // A stored 1 is preset as it is. Text that is no number, x, and a number with no entry, 9,
    // both fall back to the first entry.
    for (const Case& c : {Case{"1", 1}, Case{"x", 0}, Case{"9", 0}}) {
        common::WriteRegSetting("matORstok", c.Stored);
        Year(2024);
        Month(4);
        // Starts at -1, which no case expects, so a handler that never ran can't pass for a preset
        // of 0.
        int preset = -1;
        driver_.OnModal("TFMatOrStoka", [this, &preset](ui::Form& f) {
            auto& rg = *f.FindControlAs<ui::RadioGroup>("RG");
            // Read before the selection below changes it, which is also why Subject isn't used
            // here.
            preset = rg.ItemIndex();
            driver_.Select(rg, 2);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
        // Leaving at the group dialog ends the run, and the choice of subject must be stored even
        // so.
        driver_.OnModal("TFGrupa1",
                        [this](ui::Form& f) { driver_.Click(*f.FindControl("BitBtn2")); });
        ReportStockList("717. Наличности", 1, 0);
        ASSERT_EQ(driver_.PendingAnswers(), 0);
        EXPECT_EQ(preset, c.Preset) << c.Stored;
        EXPECT_EQ(common::ReadRegSetting("matORstok"), "2") << c.Stored; // products
    }
}

TEST_P(StockLists, InventoryListAtSalePricesAsksItsPriceList) {
    Exec("INSERT OR REPLACE INTO DBKart.Prices (Id, Text_Text) VALUES ('1', 'Дребно')");
    Exec("INSERT INTO DBKart.PricesMat (IdMat, Id, Price) VALUES ('A', '1', 12.5)");
    MarchAndApril();
    Year(2024);
    Month(4);
    Subject();
    Warehouse("");
    Option(1);
    // Item 2 groups by location. The price list is asked after it, so Code follows both choices.
    Option(2);
    Code("TFVidCena", "Edit", "1");
    Confirm();
    Preview();
    ReportStockList("726. Инвентаризационен опис по продажни цени", 7, 0);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(summary_.back(), "Групиране по:=Местонахождение");
    EXPECT_EQ(Texts("Value"), std::vector<std::string>{"75.00"});
    // Article A has no location, so its group is headed by the text for a missing one. The value
    // above it is 6 at 12.50.
    EXPECT_EQ(Texts("MiastoExpr"), std::vector<std::string>{"Без зададенo местоположение"});
    EXPECT_TRUE(Texts("MOST").empty()); // kind 2 only
    EXPECT_EQ(previewCaption_, "ИНВЕНТАРИЗАЦИОНЕН ОПИС ПО ПРОДАЖНИ ЦЕНИ");
}

// Each target of the stock reports' table names a row of the feature table, once, and every row
// of that target reaches it once the table is registered.
TEST(StockReportFeatures, EachTableTargetIsAFeatureRowAndBuilt) {
    // Registered first, because the check below asks whether each feature row's target can be
    // reached.
    RegisterStockReportFeatures();
    std::set<std::string> targets;
    // insert reports false in second when the target is already in the set, which is how a
    // duplicate is caught.
    for (const features::ProcedureEntry& e : StockReportProcedures())
        EXPECT_TRUE(targets.insert(e.Target).second) << e.Target << " is in the table twice";
    std::set<std::string> found;
    for (const features::FeatureRow& r : features::FeatureTable::Builtin().Rows()) {
        // Rows with targets outside the stock reports' table are passed over. Several rows may
        // share one target, and the set found keeps it once.
        if (!targets.count(r.Target))
            continue;
        found.insert(r.Target);
        EXPECT_TRUE(features::FeatureTargetBuilt(r)) << r.Source << ": " << r.Target;
    }
    // Everything in found comes from targets, so a difference means a target that no feature row
    // names.
    EXPECT_EQ(found, targets);
}

// TEST_P only defines the tests; they run once the fixture is instantiated with its parameter
// values, here the two modes.
PELVA_BOTH_MODES(StockLists);

} // namespace stock_list_test
} // namespace stock
