// The clients' credit limits on both roads: the window reached through its feature row, a new
// limit copied from the current client, the customer check of the code, and the print of the
// entered limits and of the clients without one (rendered to PDF and PNG, its text read back).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "common/ClientSession.h"
#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "platform/report/Output.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/PreviewModel.h"
#include "platform/ui/Controls.h"
#include "sales/SalesFeatures.h"
#include "sales/TLimit_Kart.h"
#include "testing/FirmModes.h"
#include "testing/ReportTestUtil.h"

namespace sales {
namespace credit_limits_test {

namespace fs = std::filesystem;

using reporttest::PdfText;

// Opens the limits card through its feature row, edits or prints from it, and checks the controls,
// the table and the printed text. Print queues the answers to the dialogs and then clicks the
// report button. Instead of a preview window, the factory set in SetUp keeps the prepared pages in
// pages_ and counts them in previews_. The print tests save those pages to a PDF in dir_ and
// search its text, so a refused print shows as an unchanged count.
class CreditLimits : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // Each client stands for one case: 15 is above a filter of 500, 16 is positive but below
        // it, 17 has a limit of 0 and 18 has no limit row. Changing a limit here changes which
        // names the prints must contain.
        Exec("INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('15', 'Клиент Петнадесет'),"
             " ('16', 'Клиент Шестнадесет'), ('17', 'Клиент Седемнадесет'),"
             " ('18', 'Клиент Осемнадесет');"
             "INSERT INTO DBKart.ZUQLimit_Kart (Cust, \"Limit\") VALUES ('15', 1000),"
             " ('16', 300), ('17', 0);");
        common::CurrentSession().LastCardKey.clear();
        RegisterSalesFeatures();
        report::SetPreviewWindowFactory([this](ui::Component&, report::PageSource& source) {
            pages_ = source.Prepared();
            ++previews_;
        });
        // The process id and the mode suffix keep parallel runs and the two modes apart: process
        // 4321 gives pelva_limits_4321_l when Local() is true and pelva_limits_4321_s otherwise.
        dir_ = fs::temp_directory_path() /
               ("pelva_limits_" + std::to_string(::getpid()) + (Local() ? "_l" : "_s"));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // The factory holds a pointer to this fixture and writes to its members, so it must be
        // gone before the fixture is destroyed.
        report::SetPreviewWindowFactory(nullptr);
        fs::remove_all(dir_);
        FirmModes::TearDown();
    }
    // The window as the dispatcher makes it for its feature row.
    ui::Owned<TLimit_Kart> OpenFromMenu() {
        const features::FeatureRow* row = nullptr;
        for (const auto& r : features::FeatureTable::Builtin().Rows())
            if (r.Menu1 == 4 && r.Menu2 == 702 && r.Feature == 7952)
                row = &r;
        // ASSERT_NE cannot be used in a function that returns a value, so a missing row or factory
        // is recorded here and ends in a null card, which the tests check with ASSERT_TRUE.
        EXPECT_NE(row, nullptr);
        const features::FeatureFormFactory* factory =
            row ? features::FindFeatureForm(row->Target) : nullptr;
        EXPECT_NE(factory, nullptr);
        if (!factory)
            return nullptr;
        features::FeatureCall call;
        call.Row = row;
        // The form is created without an owner and the Owned pointer takes it over. A cast to a
        // reference throws on a form of another type instead of giving null.
        ui::Owned<TLimit_Kart> card(&dynamic_cast<TLimit_Kart&>((*factory)(nullptr, call)));
        card->Show();
        return card;
    }
    // "Справка" with option 0 or 1 of the list and, for the first, the typed filter.
    void Print(TLimit_Kart& card, int option, const std::string& filter) {
        // Handlers are queued in the order the dialogs open, and before the click, because the
        // dialogs run inside it.
        driver_.OnModal("TWidDnevnikForm", [this, option](ui::Form& f) {
            driver_.Select(*f.FindControlAs<ui::RadioGroup>("RedRG"), option);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
        // Option 1 asks for no amount, so a handler queued for it would never be used; the filter
        // argument is ignored then.
        if (option == 0)
            driver_.OnModal("TFormNumber", [this, filter](ui::Form& f) {
                EXPECT_EQ(f.FindControl("TopL")->Caption(), "Филтър за сума ( 0 - без филтър )");
                auto& value = *f.FindControlAs<ui::Edit>("NomT");
                EXPECT_EQ(value.Text(), "0.00");
                driver_.SetText(value, filter);
                driver_.Click(*f.FindControl("OkBtn"));
            });
        driver_.Click(card.btnRep);
    }
    std::string Stored(const std::string& sql) {
        // A null gets its own text so that it cannot be mistaken for an empty string.
        const auto v = Value(sql);
        return v.IsNull() ? "(null)" : v.AsString();
    }

    // Pages of the latest preview, null until the first one; shared ownership keeps them usable
    // after the print has returned.
    std::shared_ptr<report::PreparedPages> pages_;
    int previews_ = 0;
    fs::path dir_;
};

TEST_P(CreditLimits, NewCopiesTheCurrentClientAndItsLimit) {
    auto card = OpenFromMenu();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->KartTableName, "ZUQLIMIT_KART");
    card->GoToKey("15");
    EXPECT_EQ(card->CustName.Caption(), "Клиент Петнадесет");
    EXPECT_TRUE(card->Limit.ReadOnly());
    driver_.Click(card->btnNew);
    EXPECT_EQ(card->KartState, 1);
    EXPECT_EQ(card->CDSKart.FieldByName("Cust").AsString(), "15");
    EXPECT_EQ(card->CDSKart.FieldByName("Limit").AsFloat(), 1000);
    EXPECT_EQ(card->Num.Text(), "15");
    EXPECT_EQ(card->Limit.Text(), "1000");
    EXPECT_FALSE(card->Limit.ReadOnly());
    EXPECT_TRUE(card->btnEdit.Enabled());
    EXPECT_EQ(card->ActiveControl(), &card->Num);

    // a number that is no customer keeps the focus in the code
    driver_.SetText(card->Num, "99");
    // Moving the focus is what sets off the check of the code, so the limit field never gets it
    // while the code is refused.
    driver_.Focus(card->Limit);
    EXPECT_EQ(driver_.LastMessage(), "Липсва в картотеката!");
    EXPECT_EQ(card->ActiveControl(), &card->Num);

    // 18 is a known customer without a limit row, so it passes both the customer check and the
    // check for duplicates.
    driver_.SetText(card->Num, "18");
    driver_.Focus(card->Limit);
    EXPECT_EQ(card->CustName.Caption(), "Клиент Осемнадесет");
    EXPECT_EQ(card->ActiveControl(), &card->Limit);
    driver_.SetText(card->Limit, "750");
    driver_.Click(card->btnOK);
    EXPECT_EQ(card->PostResult, 0);
    EXPECT_EQ(Stored("SELECT \"Limit\" FROM DBKart.ZUQLimit_Kart WHERE Cust = '18'"), "750");

    // the same client twice: leaving the code refuses it and nothing is saved
    driver_.Click(card->btnNew);
    // New has already copied the code of a client with a limit, so OK meets a duplicate without
    // any typing.
    driver_.Click(card->btnOK);
    EXPECT_EQ(driver_.LastMessage(), "Съществуващ код");
    EXPECT_EQ(card->ActiveControl(), &card->Num);
    EXPECT_TRUE(card->Fl);
    // Esc while the refused code holds the focus asks, drops the card and closes the window.
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    driver_.PressKey(*card, ui::VK_ESCAPE);
    EXPECT_FALSE(card->Fl);
    EXPECT_FALSE(card->Visible());
    // Three seeded rows plus the one saved for 18; the refused duplicate added none.
    EXPECT_EQ(Stored("SELECT count(*) FROM DBKart.ZUQLimit_Kart"), "4");
}

TEST_P(CreditLimits, AFilterThatIsNotANumberRunsNothing) {
    auto card = OpenFromMenu();
    ASSERT_TRUE(card);
    Print(*card, 0, "abc");
    EXPECT_EQ(driver_.LastMessage(), "Невалиден тип на данните!");
    EXPECT_EQ(previews_, 0);
    // This text begins with a valid number, so the whole of it has to be checked: reading just the
    // leading 0 would print without a filter.
    Print(*card, 0, "0 OR 1=1");
    EXPECT_EQ(driver_.LastMessage(), "Невалиден тип на данните!");
    EXPECT_EQ(previews_, 0);
}

TEST_P(CreditLimits, PrintOfTheLimitsAboveTheFilter) {
    auto card = OpenFromMenu();
    ASSERT_TRUE(card);
    Print(*card, 0, "500");
    ASSERT_EQ(previews_, 1);
    ASSERT_TRUE(pages_);
    const std::string pdf = (dir_ / "limits.pdf").string();
    report::SavePdf(*pages_, pdf);
    report::SavePagePng(*pages_, 0, (dir_ / "limits.png").string());
    // Checked before the text is read, so the image is still tested where pdftotext is missing and
    // the rest is skipped.
    EXPECT_GT(fs::file_size(dir_ / "limits.png"), 0u);
    const std::string text = PdfText(pdf);
    if (text.empty())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_NE(text.find("Картотека кредитни лимити на клиенти (лимити>500)"), std::string::npos);
    EXPECT_NE(text.find("(4.702).777 Картотека лимити по клиенти"), std::string::npos);
    EXPECT_NE(text.find("Клиент Петнадесет"), std::string::npos);
    EXPECT_NE(text.find("1000.00"), std::string::npos);
    // 300 and 0 are not above 500, so only client 15 stays in the list.
    EXPECT_EQ(text.find("Клиент Шестнадесет"), std::string::npos);
    EXPECT_EQ(text.find("Клиент Седемнадесет"), std::string::npos);

    // the default filter keeps the default title and lists every positive limit
    Print(*card, 0, "0.00");
    // The count runs on through the test, so the second print makes it 2, and its pages replace
    // the first ones in pages_ and in the same PDF file.
    ASSERT_EQ(previews_, 2);
    report::SavePdf(*pages_, pdf);
    const std::string all = PdfText(pdf);
    EXPECT_EQ(all.find("(лимити>"), std::string::npos);
    EXPECT_NE(all.find("Клиент Шестнадесет"), std::string::npos);
    // Even without a filter a limit of 0 is left out; that client belongs to the other print.
    EXPECT_EQ(all.find("Клиент Седемнадесет"), std::string::npos);
}

TEST_P(CreditLimits, PrintOfTheClientsWithoutALimit) {
    auto card = OpenFromMenu();
    ASSERT_TRUE(card);
    Print(*card, 1, "");
    ASSERT_EQ(previews_, 1);
    const std::string pdf = (dir_ / "without.pdf").string();
    report::SavePdf(*pages_, pdf);
    const std::string text = PdfText(pdf);
    if (text.empty())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_NE(text.find("Клиенти без зададени кредитни лимити"), std::string::npos);
    // a limit of 0 and no row at all
    EXPECT_NE(text.find("Клиент Седемнадесет"), std::string::npos);
    EXPECT_NE(text.find("Клиент Осемнадесет"), std::string::npos);
    // With a limit of 1000, this client must not be listed among those without one.
    EXPECT_EQ(text.find("Клиент Петнадесет"), std::string::npos);
}

PELVA_BOTH_MODES(CreditLimits);

} // namespace credit_limits_test
} // namespace sales
