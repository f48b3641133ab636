// The pull of a source document's lines, chosen by the class of the sales window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/SourcePulls.h"
#include "documents/TFmCust_M.h"
#include "platform/core/Error.h"
#include "platform/data/MemTable.h"
#include "platform/ui/TestDriver.h"

namespace documents {
namespace source_pulls_test {

// Windows of the three classes, one derived from the invoice, and one of another class.
class TOtsProt : public TFmCust_M {
public:
    explicit TOtsProt(ui::Component* owner) : TFmCust_M(owner, "OtsProt") {}
};
class TNewOtsFAFakt : public TFmCust_M {
public:
    explicit TNewOtsFAFakt(ui::Component* owner) : TFmCust_M(owner, "NewOtsFAFakt") {}
};
class TInvoiceVariant : public TNewOtsFAFakt {
public:
    explicit TInvoiceVariant(ui::Component* owner) : TNewOtsFAFakt(owner) {}
};
class TProforma : public TFmCust_M {
public:
    explicit TProforma(ui::Component* owner) : TFmCust_M(owner, "Proforma") {}
};
class TFmCust_Fakt : public TFmCust_M {
public:
    explicit TFmCust_Fakt(ui::Component* owner) : TFmCust_M(owner, "FmCust_Fakt") {}
};

class SourcePulls : public ::testing::Test {
protected:
    void SetUp() override {
        lines.AddFieldDef("Mat_Usl", data::FieldType::String, 40);
        lines.AddFieldDef("Kol1", data::FieldType::Float);
        lines.Open();
        lines.AppendRecord({"100", 2.0});
    }
    void TearDown() override {
        for (const char* c : {"TOtsProt", "TNewOtsFAFakt", "TProforma"})
            RegisterSourcePull(c, {});
        SetPullProformaLines({});
    }
    // A routine that appends one line named after it and gives the source's currency.
    SourcePullRoutine Recorder(const std::string& name) {
        return [this, name](TFmCust_M& form, const std::string& number, data::DataSet& ds,
                            const std::string& date, std::string& currency, int kind, bool flag) {
            calls.push_back(name + " " + form.ClassName() + " " + number + " " + date + " " +
                            std::to_string(kind) + (flag ? " 1" : " 0"));
            ds.Append();
            ds.FieldByName("Mat_Usl").SetAsString(name);
            ds.Post();
            currency = "EUR";
        };
    }
    void RegisterAll() {
        RegisterSourcePull("TOtsProt", Recorder("protocol"));
        // The invoice's routine serves the windows derived from it.
        RegisterSourcePull("TNewOtsFAFakt", Recorder("invoice"), [](const TFmCust_M& f) {
            return dynamic_cast<const TNewOtsFAFakt*>(&f) != nullptr;
        });
        RegisterSourcePull("TProforma", Recorder("proforma"));
    }
    ui::TestDriver driver;
    data::MemTable lines;
    std::vector<std::string> calls;
};

TEST_F(SourcePulls, EachWindowReachesTheRoutineOfItsClassWithTheSameArguments) {
    RegisterAll();
    const struct {
        ui::Owned<TFmCust_M> Form;
        const char* Want;
    } cases[] = {
        {ui::MakeOwned<TOtsProt>(), "protocol TOtsProt 12 05.03.2012 444 1"},
        {ui::MakeOwned<TNewOtsFAFakt>(), "invoice TNewOtsFAFakt 12 05.03.2012 444 1"},
        {ui::MakeOwned<TInvoiceVariant>(), "invoice TInvoiceVariant 12 05.03.2012 444 1"},
        {ui::MakeOwned<TProforma>(), "proforma TProforma 12 05.03.2012 444 1"},
    };
    for (const auto& c : cases) {
        calls.clear();
        std::string currency = "BGN";
        PullLinesFromSourceDocument(*c.Form, "12", lines, "05.03.2012", currency, 444, true);
        ASSERT_EQ(calls.size(), 1u) << c.Want;
        EXPECT_EQ(calls[0], c.Want);
        EXPECT_EQ(currency, "EUR");
    }
    EXPECT_EQ(lines.RecordCount(), 5);
}

TEST_F(SourcePulls, AWindowOfAnotherClassLeavesLinesAndCurrencyUntouched) {
    RegisterAll();
    auto other = ui::MakeOwned<TFmCust_Fakt>();
    std::string currency = "BGN";
    PullLinesFromSourceDocument(*other, "12", lines, "05.03.2012", currency, 555, false);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(currency, "BGN");
    ASSERT_EQ(lines.RecordCount(), 1);
    lines.First();
    EXPECT_EQ(lines.FieldByName("Mat_Usl").AsString(), "100");
    EXPECT_TRUE(driver.Messages().empty());
}

TEST_F(SourcePulls, AClassWithoutItsRoutineSaysSoAndChangesNothing) {
    auto protocol = ui::MakeOwned<TOtsProt>();
    std::string currency = "BGN";
    driver.OnModal("MessageForm", driver.PressButton("OK"));
    PullLinesFromSourceDocument(*protocol, "12", lines, "05.03.2012", currency, 444, false);
    EXPECT_EQ(driver.LastMessage(), "Не е налично: редовете от документ към протокола");
    EXPECT_EQ(currency, "BGN");
    EXPECT_EQ(lines.RecordCount(), 1);
    EXPECT_THROW(RegisterSourcePull("TFmCust_Fakt", Recorder("x")), core::Error);
}

TEST_F(SourcePulls, TheProformaImportForwardsToTheInstalledRoutine) {
    auto invoice = ui::MakeOwned<TNewOtsFAFakt>();
    std::string currency = "BGN";
    driver.OnModal("MessageForm", driver.PressButton("OK"));
    CallPullProformaLines(*invoice, "77", lines, "05032012", currency);
    EXPECT_EQ(driver.LastMessage(), "Не е налично: редовете от проформа");
    EXPECT_EQ(currency, "BGN");

    std::string seen;
    SetPullProformaLines([&seen](TFmCust_M& f, const std::string& number, data::DataSet& ds,
                                 const std::string& date, std::string& cur) {
        seen = f.ClassName() + " " + number + " " + date + " " + cur;
        ds.Append();
        ds.FieldByName("Mat_Usl").SetAsString("200");
        ds.Post();
        cur = "USD";
    });
    CallPullProformaLines(*invoice, "77", lines, "05032012", currency);
    EXPECT_EQ(seen, "TNewOtsFAFakt 77 05032012 BGN");
    EXPECT_EQ(currency, "USD");
    EXPECT_EQ(lines.RecordCount(), 2);
}

} // namespace source_pulls_test
} // namespace documents
