// The materials used for a customer order and for packing, on both roads: the production
// reports' material lines of the order's product lines and its packing lists' materials (order
// 12 never lists order 112), the packing lists' and breakdowns' materials of a period by
// warehouse or not, of one product group; equal rows of both arrays counted each, reversed
// documents left out; the reports' questions, heading and template.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "production/posting/ProductionReportRowViews.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/TPreviewFR_form.h"
#include "reports/trade/posting/MaterialsUsed.h"
#include "reports/trade/production/MaterialsUsedReports.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"
#include "warehouse/posting/BreakdownRowViews.h"
#include "warehouse/posting/PackingListRowViews.h"

namespace trade {
namespace materials_used_test {

using Texts = std::vector<std::string>;
namespace prr = production::report_rows;
namespace pl = warehouse::packing_list_rows;
namespace br = warehouse::breakdown_rows;

struct Row {
    std::int64_t Kind;
    std::string Sud;
};

class MaterialsUsed : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('K1', 'Обувки ООД')");
        Exec("INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES "
             "('1', 'брой', 'бр.'), ('2', 'килограм', 'кг')");
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, FirstMr, Gr) VALUES "
             "('S1', 'Сандал', '1', '5'), ('S2', 'Ботуш', '1', '6'), "
             "('M1', 'Кожа', '2', '1'), ('M2', 'Лепило', '2', '1'), "
             "('K1', 'Кашон', '1', '2'), ('F1', 'Фолио', '2', '2')");
        Exec("INSERT INTO DBSys.F_Zaiavki (NDoc, NCust, Data, Godina, Mesec) VALUES "
             "('12', 'K1', '2026-03-02', 2026, 3), ('112', 'K1', '2026-03-03', 2026, 3)");
        Exec("INSERT INTO DBSys.ZaiaveniKol (God, Mes, NDoc, Skl, St, ZKol) VALUES "
             "(2026, 3, '12', '1', 'S1', 40)");
        Exec("INSERT OR REPLACE INTO DBPelva.Man (MAN_id, MAN_zid, MAN_Text) VALUES "
             "('91', '2', 'Основни материали')");
        Exec("UPDATE DBPelva.MS SET MS_L1 = '91' WHERE Ms_id = '611'");
    }

    // A stored document of the array ("A" archive, "D" daily) dated on day of March 2026.
    void Document(const char* array, int ned, std::int64_t sar1, int day,
                  const std::vector<Row>& rows, int storno = 0) {
        const std::string a(array);
        const std::string keys =
            "2026, 3, " + std::to_string(ned) + ", " + std::to_string(sar1) + ", 1";
        const std::string date = core::FormatFloat("00", day);
        Exec("INSERT INTO DbSys" + a + ".SYS_VD_" + a +
             " (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataSch, BelStorno) VALUES (" + keys + ", '" +
             std::to_string(sar1) + "', '2026-03-" + date + "', " + std::to_string(storno) + ")");
        int n = 0;
        for (const Row& r : rows)
            Exec("INSERT INTO DbSys" + a + ".SYS_VR_" + a +
                 " (Godina, Mesec, NED, SAR1, SAR2, SARN, BelR, SUD) VALUES (" + keys + ", " +
                 std::to_string(++n) + ", " + std::to_string(r.Kind) + ", '" + r.Sud + "')");
    }

    static Row ReportHeader() {
        prr::HeaderWriter h;
        h.SetNDoc("1").SetSmPro("611");
        return {prr::kHeader, h.Sud()};
    }
    static Row Product(const std::string& no, const std::string& item, const std::string& order) {
        prr::ProductWriter p;
        p.SetNoRed(no).SetIzdelieID(item).SetZNum(order).SetKol(10);
        return {prr::kProduct, p.Sud()};
    }
    static Row Material(const std::string& line, const std::string& code, double kol, double value,
                        const std::string& kind = "2") {
        prr::MaterialWriter m;
        m.SetNoRedIzd(line).SetMatID(code).SetVidRazhod(kind).SetKol(kol).SetStojn(value);
        return {prr::kMaterial, m.Sud()};
    }
    static Row PackingHead(const std::string& order, const std::string& product) {
        pl::HeaderWriter h;
        h.SetZNum(order).SetFirstMat_Usl(product);
        return {pl::kHeader, h.Sud()};
    }
    static Row Packing(const std::string& skl, const std::string& code, const std::string& kol,
                       const std::string& value) {
        pl::MaterialWriter m;
        m.SetSmetka("302").SetSklad(skl).SetMatID(code).SetNeedKolText(kol).SetNeedSumaText(value);
        return {pl::kMaterial, m.Sud()};
    }
    static Row BreakdownHead(const std::string& product, const std::string& skl) {
        br::HeaderWriter h;
        h.SetFromMat(product).SetToSkl(skl);
        return {br::kHeader, h.Sud()};
    }
    static Row Component(const std::string& code, const std::string& kol,
                         const std::string& value) {
        br::ComponentWriter c(br::kComponent);
        c.SetMat_USL(code).SetKol1Text(kol).SetSumaText(value);
        return {br::kComponent, c.Sud()};
    }

    static Texts Rows(data::MemTable& t, const std::vector<std::string>& names) {
        Texts out;
        for (t.First(); !t.Eof(); t.Next()) {
            std::string line;
            for (const auto& n : names)
                line += (line.empty() ? "" : "|") + t.FieldByName(n).AsString();
            out.push_back(line);
        }
        return out;
    }

    void Order(const std::string& number) {
        driver_.OnModal("TZaiavkaForm", [this, number](ui::Form& f) {
            driver_.SetText(*f.FindControl("NZaiavkaE"), number);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    // The template's variables and printed rows of the preview, closed.
    void CatchTemplate(const std::vector<std::string>& variables,
                       const std::vector<std::string>& items) {
        driver_.OnModal("PreviewFR_form", [this, variables, items](ui::Form& f) {
            auto& w = dynamic_cast<reporting::TPreviewFR_form&>(f);
            if (w.Layout()) {
                for (const auto& v : variables)
                    vars_.push_back(w.Layout()->Variable(v));
                printed_ = testkit::PrintedRows(w.Layout()->GetReport().Prepared(), items);
            }
            driver_.PressButton("BitBtn1")(f);
        });
    }

    void OrderDocuments() {
        // Report 1: line 1 for order 12, line 2 for order 112; the same in the daily array.
        for (const char* a : {"A", "D"})
            Document(a, 3711, a[0] == 'A' ? 1 : 2, 10,
                     {ReportHeader(), Product("1", "S1", "12"), Material("1", "M1", 2, 20),
                      Material("1", "M2", 0.5, 3), Product("2", "S2", "112"),
                      Material("2", "M1", 7, 70)});
        Document("A", 3912, 3, 11,
                 {ReportHeader(), Product("1", "S1", "12 "), Material("1", "M1", 1, 10, "")});
        Document("A", 3711, 4, 12,
                 {ReportHeader(), Product("1", "S1", "12"), Material("1", "M1", 100, 1000)},
                 1); // reversed
        Document("A", 3711, 5, 1,
                 {ReportHeader(), Product("1", "S1", "12"),
                  Material("1", "M1", 100, 1000)}); // before the order
        Document("D", 615, 6, 15, {PackingHead("12", "S1"), Packing("3", "K1", "4", "8")});
        Document("D", 615, 7, 15, {PackingHead("112", "S1"), Packing("3", "K1", "9", "18")});
    }

    Texts vars_, printed_;
};

TEST_P(MaterialsUsed, TheOrdersOwnMaterialsByKind) {
    OrderDocuments();
    auto firm = Server().OpenFirm();
    const auto date = core::EncodeDate(2026, 3, 2);
    const Texts names{"Tip", "Vid", "IdMat", "NVid", "ImeMat", "ImeMqrka", "Kol", "Suma"};
    EXPECT_EQ(
        Rows(*MaterialsUsedByOrder(*firm, "12", date), names),
        (Texts{"1||M1||Кожа|кг|1|10", "2||K1||Кашон|бр.|4|8",
               "1|2|M1|Основни материали|Кожа|кг|4|40", "1|2|M2|Основни материали|Лепило|кг|1|6"}));
    EXPECT_EQ(Rows(*MaterialsUsedByOrder(*firm, "112", date), {"Tip", "IdMat", "Kol"}),
              (Texts{"2|K1|9", "1|M1|14"}));
    EXPECT_EQ(MaterialsUsedByOrder(*firm, "2", date)->RecordCount(), 0);
    for (const std::string& bad : {std::string(), std::string(30, '1')})
        EXPECT_THROW(MaterialsUsedByOrder(*firm, bad, date), core::Error);
}

TEST_P(MaterialsUsed, Order12OnTheTemplate) {
    OrderDocuments();
    Order("12");
    CatchTemplate({"NZaqvka", "N_Kl", "Ime_Kl", "N_Mat", "Ime_Mat", "Kol_Mat", "Mqrka"},
                  {"IdMat", "Kol", "Suma"});
    ReportMaterialsUsedByOrder();
    ASSERT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(vars_, (Texts{"12", "K1", "Обувки ООД", "S1", "Сандал", "40", "бр."}));
    EXPECT_EQ(printed_, (Texts{"M1|1|10.00", "K1|4|8.00", "M1|4|40.00", "M2|1|6.00"}));
}

TEST_P(MaterialsUsed, AnUnknownOrder) {
    for (const char* number : {"999", ""}) {
        Order(number);
        ReportMaterialsUsedByOrder();
        ASSERT_EQ(driver_.PendingAnswers(), 0);
        EXPECT_EQ(driver_.LastMessage(), "Няма заявка с този номер!");
    }
}

class PackingMaterials : public MaterialsUsed {
protected:
    void SetUp() override {
        MaterialsUsed::SetUp();
        // Equal packing lists in both arrays; a reversed one; one of April.
        for (const char* a : {"A", "D"})
            Document(a, 615, a[0] == 'A' ? 1 : 2, 10,
                     {PackingHead("12", "S1"), Packing("3", "K1", "4", "8"),
                      Packing("1", "K1", "1", "2")});
        Document("A", 615, 3, 11, {PackingHead("12", "S1"), Packing("3", "K1", "50", "100")}, 1);
        Exec("INSERT INTO DbSysA.SYS_VD_A (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataSch, "
             "BelStorno) VALUES (2026, 4, 615, 9, 1, '9', '2026-04-01', 0)");
        // A breakdown of S2 (group 6): its components go to warehouse 2; F1's quantities sum to
        // 0 while its value does not; an empty quantity counts 0.
        Document("D", 315, 4, 12,
                 {BreakdownHead("S2", "2"), Component("K1", "2", "5"), Component("F1", "3", "6"),
                  Component("F1", "-3", "1"), Component("K1", "", "7")});
    }
    static PackingMaterialsQuery March(bool byWarehouse, const std::string& group = "") {
        PackingMaterialsQuery q;
        q.From = core::EncodeDate(2026, 3, 1);
        q.To = core::EncodeDate(2026, 3, 31);
        q.ByWarehouse = byWarehouse;
        q.Group = group;
        return q;
    }
};

TEST_P(PackingMaterials, ByWarehouseOrNotOfAGroup) {
    auto firm = Server().OpenFirm();
    const Texts names{"Skl", "NMat", "kol", "St", "ImeMat"};
    EXPECT_EQ(Rows(*PackingMaterialsUsed(*firm, March(true)), names),
              (Texts{"1|K1|2|4|Кашон", "2|K1|2|12|Кашон", "3|K1|8|16|Кашон"}));
    EXPECT_EQ(Rows(*PackingMaterialsUsed(*firm, March(false)), names), (Texts{"1|K1|12|32|Кашон"}));
    EXPECT_EQ(Rows(*PackingMaterialsUsed(*firm, March(false, "6")), names),
              (Texts{"2|K1|2|12|Кашон"}));
    EXPECT_EQ(PackingMaterialsUsed(*firm, March(true, "9"))->RecordCount(), 0);
}

TEST_P(PackingMaterials, ThroughTheSteps) {
    const auto ok = driver_.PressButton("BitBtn1");
    driver_.OnModal("TFormPeriodi", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("Start"), "01.03.2026");
        driver_.SetText(*f.FindControl("Fin"), "31.03.2026");
        ok(f);
    });
    driver_.OnModal("TWidDnevnikForm", [&](ui::Form& f) {
        auto& r = dynamic_cast<reporting::RadioChoiceForm&>(f);
        driver_.Select(r.Group, 1); // without warehouses
        driver_.Click(r.BitBtn1);
    });
    driver_.OnModal("TFGrupa1", ok); // every group
    driver_.OnModal("TFormSprCr", ok);
    CatchTemplate({"PoSkl", "OtData", "DoData"}, {"Skl", "NMat", "Kol", "St"});
    ReportPackingMaterialsUsed("Вложени материали за пакетаж");
    ASSERT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(vars_, (Texts{"0", "01.03.2026", "31.03.2026"}));
    EXPECT_EQ(printed_, (Texts{"1|K1|12|32.00"}));
}

TEST_P(PackingMaterials, NoDataInAnEmptyPeriod) {
    const auto ok = driver_.PressButton("BitBtn1");
    driver_.OnModal("TFormPeriodi", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("Start"), "01.05.2026");
        driver_.SetText(*f.FindControl("Fin"), "31.05.2026");
        ok(f);
    });
    driver_.OnModal("TWidDnevnikForm", ok);
    driver_.OnModal("TFGrupa1", ok);
    driver_.OnModal("TFormSprCr", ok);
    ReportPackingMaterialsUsed("Вложени материали за пакетаж");
    ASSERT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
}

TEST_P(PackingMaterials, LeavingThePeriodEndsTheReport) {
    driver_.OnModal("TFormPeriodi", driver_.PressButton("BitBtn2"));
    ReportPackingMaterialsUsed("Вложени материали за пакетаж");
    ASSERT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_TRUE(driver_.Messages().empty()) << driver_.LastMessage();
}

PELVA_BOTH_MODES(MaterialsUsed);
PELVA_BOTH_MODES(PackingMaterials);

} // namespace materials_used_test
} // namespace trade
