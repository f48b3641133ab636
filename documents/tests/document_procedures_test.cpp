// The procedures beside the document forms: the cost distribution, month lengths, the parameter
// account and accounting year, the material account lookup, the read-only switch, and the
// launchers of the manual-posting form and of the analytic-level codes window.
#include <gtest/gtest.h>

#include "catalogs/TMANForm.h"
#include "common/ClientSession.h"
#include "common/Settings.h"
#include "documents/DocumentProcedures.h"
#include "documents/DocumentServices.h"
#include "ledger/AccountLookups.h"
#include "platform/core/Error.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "testing/FirmModes.h"
#include "testing/ScopedSession.h"

namespace documents {
namespace document_procedures_test {

struct Line {
    double Source;
    double Prof;
};

void Fill(data::MemTable& t, const std::vector<Line>& lines) {
    t.AddFieldDef("Suma", data::FieldType::Float);
    t.AddFieldDef("prof", data::FieldType::Float);
    t.AddFieldDef("Razh", data::FieldType::Float);
    t.CreateDataSet();
    for (const auto& l : lines)
        t.AppendRecord({data::Value(l.Source), data::Value(l.Prof), data::Value()});
}

std::vector<double> Shares(data::MemTable& t) {
    std::vector<double> out;
    for (t.First(); !t.Eof(); t.Next())
        out.push_back(t.FieldByName("Razh").AsFloat());
    return out;
}

class DistributeAmount : public ::testing::Test {
protected:
    void SetUp() override { session_.AmountMask = "0.00"; }
    testkit::ScopedSession session_;
};

TEST_F(DistributeAmount, SharesInProportionWithTheRoundingOnTheLastLargestRow) {
    const struct {
        std::vector<Line> Lines;
        double Total;
        bool OnlyNonNegative;
        std::vector<double> Expected;
    } cases[] = {
        {{{1, 0}, {1, 0}, {1, 0}}, 100, false, {33.33, 33.33, 33.34}},
        {{{2, 0}, {1, 0}, {1, 0}}, 10, false, {5, 2.5, 2.5}},
        // a row with prof below 0 keeps its own value and lowers the total
        {{{1, 0}, {10, -1}, {1, 0}}, 30, true, {10, 10, 10}},
        // without the flag prof is not looked at
        {{{1, 0}, {1, -1}}, 10, false, {5, 5}},
        // all sources 0: the whole total goes to the last included row
        {{{0, 0}, {0, 0}, {0, 0}}, 50, false, {0, 0, 50}},
    };
    for (const auto& c : cases) {
        data::MemTable t;
        Fill(t, c.Lines);
        DistributeAmountByField(t, "Suma", "Razh", c.Total, c.OnlyNonNegative);
        const auto shares = Shares(t);
        ASSERT_EQ(shares.size(), c.Expected.size());
        for (std::size_t i = 0; i < shares.size(); ++i)
            EXPECT_NEAR(shares[i], c.Expected[i], 1e-9) << "row " << i << " total " << c.Total;
    }
}

TEST(MonthLengthTest, LeapFebruaryAndTheDefault) {
    const struct {
        int Month, Default, Year, Expected;
    } cases[] = {{2, 0, 2024, 29},   {2, 0, 2023, 28},  {2, 0, 1900, 28}, {2, 0, 2000, 29},
                 {13, 30, 2024, 30}, {0, 31, 2024, 31}, {4, 0, 2024, 30}, {12, 0, 2024, 31}};
    for (const auto& c : cases)
        EXPECT_EQ(MonthLength(c.Month, c.Default, c.Year), c.Expected) << c.Month << "/" << c.Year;
}

TEST(ReadOnlyByTag, LocksTheTaggedControlsAndLeavesTheOthers) {
    auto form = ui::MakeForm<ui::Form>();
    ui::Edit edit(form.get(), "Edit1");
    ui::CheckBox check(form.get(), "Check1");
    ui::Button button(form.get(), "Button1");
    ui::Edit free(form.get(), "Edit2");
    edit.SetTag(100);
    check.SetTag(300);
    button.SetTag(1000);
    SetFormReadOnlyByTag(*form, true);
    EXPECT_TRUE(edit.ReadOnly());
    EXPECT_EQ(edit.GetColor(), ui::clBtnFace);
    EXPECT_FALSE(check.Enabled());
    EXPECT_FALSE(button.Enabled());
    EXPECT_FALSE(free.ReadOnly());
    EXPECT_TRUE(free.Enabled());
    SetFormReadOnlyByTag(*form, false);
    EXPECT_FALSE(edit.ReadOnly());
    EXPECT_EQ(edit.GetColor(), ui::clWindow);
    EXPECT_TRUE(check.Enabled());
    EXPECT_TRUE(button.Enabled());
}

class DocumentProcedures : public testkit::FirmModes {
protected:
    void TearDown() override {
        Services().CreateManualPostingForm = nullptr;
        Services().CreateNewVatRegisterDialog = nullptr;
        Services().CreateVatRegisterDialog = nullptr;
        ledger::SetMaterialAccountLookup(nullptr);
        FirmModes::TearDown();
    }
};

TEST_P(DocumentProcedures, ParameterAccountAndAccountingYear) {
    Exec("INSERT INTO DBSys.ParamAcc (No, Sm) VALUES (7, '411');"
         "DELETE FROM DBSys.SchYearMon;"
         "INSERT INTO DBSys.SchYearMon VALUES (2024, 3);");
    std::string account = "x";
    GetParamAccountLocal(7, account);
    EXPECT_EQ(account, "411");
    GetParamAccountLocal(8, account);
    EXPECT_EQ(account, "0");
    EXPECT_EQ(GetAccountingYear(), 2024);
    Exec("DELETE FROM DBSys.SchYearMon;");
    EXPECT_EQ(GetAccountingYear(), 0);
}

TEST_P(DocumentProcedures, MaterialAccountLevelsThroughTheLedgerHook) {
    Exec("INSERT OR REPLACE INTO DBKont.forGroup30 (Smetka, Kind, Sklad, Mat) VALUES ('302', 'M', "
         "1, 2),"
         " ('304', 'M', NULL, NULL);");
    InstallMaterialAccountLookup();
    ASSERT_TRUE(ledger::LookupMaterialAccount());
    int sklad = -1, mat = -1;
    EXPECT_TRUE(ledger::LookupMaterialAccount()("302", sklad, mat));
    EXPECT_EQ(sklad, 1);
    EXPECT_EQ(mat, 2);
    for (const char* account : {"304", "999", "302' OR '1'='1"}) {
        sklad = mat = -1;
        EXPECT_FALSE(LookupMaterialAccount(account, sklad, mat)) << account;
        EXPECT_EQ(sklad, -1);
        EXPECT_EQ(mat, -1);
    }
}

TEST_P(DocumentProcedures, ManualPostingFormAndItsVatDialog) {
    try {
        OpenManualPostingForm(false);
        ADD_FAILURE() << "opened without the form";
    } catch (const core::Error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Не е налично: прозорецът \"Осчетоводяване на документи\"");
    }
    ui::Form* form888 = nullptr;
    std::vector<std::string> made;
    Services().CreateManualPostingForm = [&](ui::Component& owner) -> ui::Form& {
        auto& f = ui::CreateForm<ui::Form>(owner, "form888");
        form888 = &f;
        return f;
    };
    Services().CreateNewVatRegisterDialog = [&](ui::Form& f) -> ui::Form& {
        made.push_back("new");
        return ui::CreateForm<ui::Form>(f, "NewDDSForm");
    };
    Services().CreateVatRegisterDialog = [&](ui::Form& f) -> ui::Form& {
        made.push_back("old");
        return ui::CreateForm<ui::Form>(f, "DDSForm");
    };
    std::vector<std::string> shown;
    auto record = [&](ui::Form& f) {
        shown.push_back(f.Name() + ":" + f.Caption());
        f.SetModalResult(ui::mrOk);
    };

    common::SetNastr(4, 802, 700, 3, "0");
    OpenManualPostingForm(false);
    ASSERT_NE(form888, nullptr);
    EXPECT_EQ(form888->Caption(), "888. Осчетоводяване на документи");
    EXPECT_TRUE(form888->Visible());
    EXPECT_TRUE(made.empty());
    form888->Release();

    // Without its VAT dialog a registered firm's window is not left behind, unshown.
    common::SetNastr(4, 802, 700, 3, "1");
    common::SetNastr(4, 802, 880, 505, "1");
    auto newDialog = std::move(Services().CreateNewVatRegisterDialog);
    Services().CreateNewVatRegisterDialog = nullptr;
    form888 = nullptr;
    EXPECT_THROW(OpenManualPostingForm(false), core::Error);
    ASSERT_NE(form888, nullptr);
    ui::App().ProcessMessages();
    EXPECT_EQ(ui::App().FindComponent("form888"), nullptr);
    Services().CreateNewVatRegisterDialog = std::move(newDialog);

    driver_.OnModal("NewDDSForm", record);
    OpenManualPostingForm(false);
    OpenManualPostingForm(true); // silent: the newer dialog is made but not shown
    common::SetNastr(4, 802, 880, 505, "0");
    driver_.OnModal("DDSForm", record);
    OpenManualPostingForm(true); // the older dialog is shown even when silent
    EXPECT_EQ(made, (std::vector<std::string>{"new", "new", "old"}));
    EXPECT_EQ(shown, (std::vector<std::string>{"NewDDSForm:Записване в регистър ДДС",
                                               "DDSForm:Записване в регистър ДДС"}));
}

TEST_P(DocumentProcedures, AnalyticLevelsWindowShowsTheCodesOfTheCurrentLevel) {
    Exec("INSERT INTO DBPelva.MA (Ma_Id, MA_Text, MA_Zip) VALUES ('91', 'Обекти', 1),"
         " ('92', 'Проекти', 1);"
         "INSERT INTO DBPelva.Man (MAN_id, MAN_zid, MAN_Text) VALUES ('91', '1', 'Склад'),"
         " ('91', '2', 'Магазин'), ('92', '1', 'Ремонт');");
    std::string caption;
    bool flag = false;
    int codes = -1;
    driver_.OnModal("MANForm", [&](ui::Form& f) {
        auto& m = static_cast<catalogs::TMANForm&>(f);
        caption = m.Caption();
        flag = m.flag;
        ASSERT_TRUE(m.tbMA.Locate("Ma_Id", {data::Value("91")}));
        codes = m.tbMAN.RecordCount();
        m.tbMAN.Append();
        m.tbMAN.FieldByName("MAN_zid").SetAsString("3");
        m.tbMAN.FieldByName("MAN_Text").SetAsString("Офис");
        m.tbMAN.Post();
        f.SetModalResult(ui::mrOk);
    });
    ShowAnalyticLevelsForm("816.Аналитични нива шифри", true);
    EXPECT_EQ(caption, "816.Аналитични нива шифри");
    EXPECT_TRUE(flag);
    EXPECT_EQ(codes, 2);
    EXPECT_EQ(
        Value("SELECT MAN_Text FROM DBPelva.Man WHERE MAN_id = '91' AND MAN_zid = '3'").AsString(),
        "Офис");
}

PELVA_BOTH_MODES(DocumentProcedures);

} // namespace document_procedures_test
} // namespace documents
