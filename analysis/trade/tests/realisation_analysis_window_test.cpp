// The realisation analysis window on both roads over an invoice and a transfer saved through
// the server: the goods sold and transferred under one article, the documents with their totals
// in leva, a drill by warehouse and goods and back with the restored condition kept, the row
// commands by grouping and the refused period and document list.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/accounts/shared/TInteraktivProd_ModalFrm.h"
#include "analysis/trade/TInteraktivRealiz_frm.h"
#include "analysis/trade/posting/tests/RealisationDocuments.h"
#include "platform/ui/Keys.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"

namespace analysis {
namespace realisation_analysis_window_test {

class RealisationWindow : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        realisation_documents::PrepareRealisationFirm(server);
    }
    void SaveBoth() {
        realisation_documents::SaveRealisationInvoice(Ws().Proxy());
        realisation_documents::SaveRealisationTransfer(Ws().Proxy());
    }
    ui::Owned<TInteraktivRealiz_frm> Open() {
        auto f = ui::MakeForm<TInteraktivRealiz_frm>();
        f->SetTitl("Анализ на реализациите");
        f->Show();
        driver_.SetText(f->Bdate, "01.03.2024");
        driver_.SetText(f->EDate, "31.03.2024");
        return f;
    }
    void Request(TInteraktivRealiz_frm& f, int grouping) {
        driver_.Select(f.RGVid, grouping);
        driver_.Click(f.BitBtnSpr);
    }
    static int RowOf(TInteraktivRealiz_frm& f, const char* field, const std::string& value) {
        for (int r = 0; r < f.DBGrid1.RowCount(); ++r)
            if (f.DBGrid1.FieldTextAt(r, field) == value)
                return r;
        return -1;
    }
    bool Shown(const std::string& text) const {
        return std::any_of(driver_.Messages().begin(), driver_.Messages().end(),
                           [&text](const auto& m) { return m.Text == text; });
    }
};

TEST_P(RealisationWindow, GoodsSoldAndTransferredAndTheDocumentsInLeva) {
    SaveBoth();
    auto f = Open();
    Request(*f, 2);
    ASSERT_EQ(f->Fills(), 1);
    EXPECT_EQ(f->Label9.Caption(), "Справка по Стоки");
    EXPECT_EQ(f->Caption(), "Анализ на реализациите - Стоки");
    ASSERT_EQ(f->DBGrid1.RowCount(), 1);
    EXPECT_EQ(f->DBGrid1.FieldTextAt(0, "ID_Mat"), "M1");
    EXPECT_DOUBLE_EQ(f->Level().FieldByName("RKol").AsFloat(), 7); // 2 sold, 5 transferred
    EXPECT_TRUE(f->EKol.Visible());
    EXPECT_EQ(f->EKol.Text(), "7");

    Request(*f, 0);
    EXPECT_EQ(f->Fills(), 1); // the same period reuses the table
    const int sale = RowOf(*f, "NED", "789");
    const int transfer = RowOf(*f, "NED", "301");
    ASSERT_GE(sale, 0);
    ASSERT_GE(transfer, 0);
    f->Level().SetRecNo(sale + 1);
    EXPECT_DOUBLE_EQ(f->Level().FieldByName("Obshto").AsFloat(), 24);
    f->Level().SetRecNo(transfer + 1);
    EXPECT_DOUBLE_EQ(f->Level().FieldByName("DDS").AsFloat(), 0);
    EXPECT_DOUBLE_EQ(f->Level().FieldByName("Obshto").AsFloat(), 30);
    EXPECT_EQ(f->EObshto.Text(), "54");
    EXPECT_EQ(f->EDDS.Text(), "4");

    // "Без партиди" asks for the table again.
    driver_.Click(f->Partidi);
    Request(*f, 0);
    EXPECT_EQ(f->Fills(), 2);
}

// Two stored transfer heads without rows: the user is told of both in one message, and the
// others make the table.
TEST_P(RealisationWindow, DocumentsWithoutRowsAreToldAndLeftOut) {
    SaveBoth();
    Exec("INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataSch) VALUES "
         "(2024, 3, 301, 900, 1, '998', '2024-03-20'), "
         "(2024, 3, 301, 900, 2, '999', '2024-03-21')");
    auto f = Open();
    Request(*f, 2);
    ASSERT_EQ(f->Fills(), 1);
    const std::string leftOut = "\n\rТози документ няма да бъде включен в справката!";
    EXPECT_EQ(driver_.LastMessage(), "Няма данни за документ 998Арх.Nom:900-1" + leftOut +
                                         "\r\nНяма данни за документ 999Арх.Nom:900-2" + leftOut);
    EXPECT_EQ(f->Label9.Caption(), "Справка по Стоки");
    EXPECT_GT(f->DBGrid1.RowCount(), 0);
}

TEST_P(RealisationWindow, DrillByWarehouseAndGoodsBackKeepsTheRestoredCondition) {
    SaveBoth();
    auto f = Open();
    Request(*f, 1);
    const int w1 = RowOf(*f, "ID_Sklad", "1");
    ASSERT_GE(w1, 0);
    f->DBGrid1.UserSelectRow(w1 + 1);
    EXPECT_EQ(f->LFil.Caption(), "Име склад: Склад 1,");
    Request(*f, 2);
    ASSERT_EQ(f->DBGrid1.RowCount(), 1);
    f->DBGrid1.UserSelectRow(1);
    Request(*f, 0);
    EXPECT_EQ(f->DBGrid1.RowCount(), 2);
    EXPECT_EQ(f->Caption(), "Анализ на реализациите - Складове->Стоки->Документи");
    EXPECT_EQ(f->History.Entries().size(), 2u);

    driver_.Click(f->SBBack);
    EXPECT_EQ(f->TekSp, 2);
    EXPECT_EQ(f->LFil.Caption(), "Име склад: Склад 1,");
    EXPECT_TRUE(f->SBBack.Enabled());
    // The warehouse's condition stays in force for the next grouping, a step of its own.
    Request(*f, 0);
    EXPECT_EQ(f->DBGrid1.RowCount(), 2);
    EXPECT_EQ(f->History.Entries().size(), 2u);
    EXPECT_EQ(f->Label10.Caption(), "Филтър по: Име склад: Склад 1,");
}

TEST_P(RealisationWindow, RowCommandsFollowTheGrouping) {
    SaveBoth();
    auto f = Open();
    const struct {
        int grouping;
        bool documents, card;
        const char* caption;
    } cases[] = {
        {0, true, false, "Картотека"},
        {1, false, true, "Картотека Складове"},
        {2, false, true, "Картотека Стоки"},
        {10, false, false, "Картотека"},
    };
    for (const auto& c : cases) {
        Request(*f, c.grouping);
        EXPECT_EQ(f->N1.Enabled(), c.documents) << c.grouping;
        EXPECT_EQ(f->N4.Enabled(), c.documents) << c.grouping;
        EXPECT_EQ(f->N8.Enabled(), c.card) << c.grouping;
        EXPECT_EQ(f->N8.Caption(), c.caption) << c.grouping;
    }
    // The catalogue opens on the row's code.
    int catalogue = 0;
    std::string code;
    f->Commands.ShowCatalogue = [&](int c, const std::string& k) {
        catalogue = c;
        code = k;
    };
    Request(*f, 2);
    driver_.ClickMenu(f->N8);
    EXPECT_EQ(catalogue, 755);
    EXPECT_EQ(code, "M1");
    // The entries of the current document at the documents level only.
    int entries = 0;
    f->Commands.ShowEntries = [&](const AnalysisDocument& d) { entries = d.NED; };
    EXPECT_FALSE(f->N2.Enabled());
    Request(*f, 0);
    f->Level().SetRecNo(RowOf(*f, "NED", "789") + 1);
    driver_.ClickMenu(f->N2);
    EXPECT_EQ(entries, 789);
}

TEST_P(RealisationWindow, ARefusedPeriodAndADocumentListThatIsNoList) {
    auto f = Open();
    driver_.SetText(f->Bdate, "31.03.2024");
    driver_.SetText(f->EDate, "01.03.2024");
    Request(*f, 0);
    EXPECT_TRUE(Shown("Невалиден период!"));
    EXPECT_EQ(f->Fills(), 0);

    testkit::SetFirmSetting(Server(), 1, 313, 3139, 1, "789,x");
    driver_.SetText(f->Bdate, "01.03.2024");
    driver_.SetText(f->EDate, "31.03.2024");
    Request(*f, 0);
    EXPECT_TRUE(Shown("Невалидна настройка на документите за продажба"));
    EXPECT_EQ(f->TekSp, -1);
    EXPECT_EQ(f->DBGrid1.RowCount(), 0);
}

// "Печат": the fields without the money columns the layout prints itself, the dialog's report
// code 5, and the preview under the window's title.
TEST_P(RealisationWindow, ThePrintOfALevelLeavesTheMoneyColumnsToTheLayout) {
    SaveBoth();
    auto f = Open();
    Request(*f, 2);
    std::vector<std::string> offered;
    int code = 0;
    driver_.OnModal("InteraktivProd_ModalFrm", [&](ui::Form& form) {
        auto& d = dynamic_cast<TInteraktivProd_ModalFrm&>(form);
        code = d.Spr;
        for (int i = 0; i < d.ComponentCount(); ++i)
            if (auto* box = dynamic_cast<ui::CheckBox*>(d.Components(i)))
                offered.push_back(box->Caption());
        driver_.Click(d.Button1);
    });
    std::string caption;
    driver_.OnModal("Preview_form", [&](ui::Form& form) {
        caption = form.Caption();
        driver_.PressKey(form, ui::VK_ESCAPE);
    });
    driver_.Click(f->BitBtn1);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(code, 5);
    EXPECT_EQ(caption, "Анализ на Реализациите");
    EXPECT_FALSE(offered.empty());
    for (const char* money : {"Сума", "ДДС", "Общо"})
        EXPECT_EQ(std::find(offered.begin(), offered.end(), money), offered.end()) << money;
}

PELVA_BOTH_MODES(RealisationWindow);

} // namespace realisation_analysis_window_test
} // namespace analysis
