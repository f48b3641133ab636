// The catalogue rows of the feature table open their card files with the row's way, caption,
// Tag and owner; a card opened from the menu saves a new row and a corrected one, and a
// two-level card shows the rows of the chosen first-level row.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/BuiltFeatures.h"
#include "app/FeatureDispatch.h"
#include "catalogs/TFmKart.h"
#include "catalogs/TFmKartDbl.h"
#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "testing/FirmModes.h"
#include "testing/TestServer.h"

namespace app {
namespace catalog_cards_test {

using namespace features;

// The card a procedure of a catalogue row opens.
const std::map<std::string, std::string> kProcedureCards = {
    {"OpenAccountsByUnitCard", "TFmKart_SmPoZvena"}};

// Rows of other subsystems whose plain card files the catalogues give.
bool CardOfAnotherSubsystem(const FeatureRow& r) {
    if (r.Menu1 != 4)
        return false;
    return (r.Menu2 == 702 && r.Feature == 756) ||
           (r.Menu2 == 703 && r.Feature >= 729 && r.Feature <= 735) ||
           (r.Menu2 == 801 && r.Feature == 804);
}

bool SetsTag(const FeatureRow& r) {
    return std::any_of(r.Sets.begin(), r.Sets.end(),
                       [](const auto& s) { return s.first == "Tag"; });
}

// What became of a form the dispatcher opened.
struct Opened {
    bool Shown = false;
    std::string Class, Caption, Table;
    int Tag = 0;
    bool Mdi = false;
    bool WithoutOwner = false;
    std::vector<ui::Property> Changes; // Tag and caption changes after creation, in order
    int TagAtCaption = -1;             // the Tag when the caption was first set
    ui::Ref<ui::Form> Form;
};

std::string TableOf(ui::Form& f) {
    auto* card = dynamic_cast<catalogs::TFmKart*>(&f);
    return card != nullptr ? card->KartTableName : std::string();
}

class CatalogCards : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        RegisterBuiltFeatures();
    }
    void TearDown() override {
        for (const auto& [target, factory] : wrapped_)
            RegisterFeatureForm(target, factory);
        FirmModes::TearDown();
    }
    // Records every form the target's factory creates.
    void Watch(const std::string& target) {
        const FeatureFormFactory* built = FindFeatureForm(target);
        if (built == nullptr || wrapped_.count(target))
            return;
        wrapped_[target] = *built;
        RegisterFeatureForm(
            target,
            [this, original = *built](ui::Component* owner, FeatureCall& call) -> ui::Form& {
                ui::Form& form = original(owner, call);
                const std::size_t i = created_.size();
                created_.push_back({});
                created_[i].Form = &form;
                created_[i].WithoutOwner = owner == nullptr;
                form.AddObserver([this, i](ui::Component& c, ui::Property p) {
                    if (p == ui::Property::Tag || p == ui::Property::Text)
                        created_[i].Changes.push_back(p);
                    if (p == ui::Property::Text && created_[i].TagAtCaption < 0)
                        created_[i].TagAtCaption = c.Tag();
                });
                return form;
            });
    }
    // The next modal form is recorded, then passed to act (closed when act is empty).
    void OnNextModal(std::function<void(ui::Form&)> act = {}) {
        modal_ = {};
        driver_.OnModal("*", [this, act](ui::Form& f) {
            modal_.Shown = true;
            modal_.Class = f.ClassName();
            modal_.Caption = f.Caption();
            modal_.Tag = f.Tag();
            modal_.Table = TableOf(f);
            modal_.Mdi = f.GetFormStyle() == ui::FormStyle::MDIChild;
            modal_.Form = &f;
            if (act)
                act(f);
            if (!f.CheckModalEnd())
                f.SetModalResult(ui::mrCancel);
        });
    }
    template <class T> static T& Control(ui::Form& f, const char* name) {
        T* c = f.FindControlAs<T>(name);
        if (c == nullptr)
            throw std::runtime_error(std::string("no control ") + name);
        return *c;
    }
    std::string Stored(const std::string& sql, const std::vector<data::Value>& params = {}) {
        const auto v = Value(sql, params);
        return v.IsNull() ? "(null)" : v.AsString();
    }

    std::map<std::string, FeatureFormFactory> wrapped_;
    std::vector<Opened> created_;
    Opened modal_;
};

TEST_P(CatalogCards, EveryCatalogueRowOpensItsCardWithTheRowsWayCaptionAndTag) {
    int checked = 0;
    for (const FeatureRow& r : FeatureTable::Builtin().Rows()) {
        if (r.Subsystem != "catalogs" && !CardOfAnotherSubsystem(r))
            continue;
        SCOPED_TRACE(r.Source + " " + r.Target);
        ASSERT_TRUE(FeatureTargetBuilt(r));
        const bool procedure = r.Way == FeatureWay::Procedure;
        const std::string cls = procedure ? kProcedureCards.at(r.Target) : r.Target;
        if (!procedure)
            Watch(r.Target);
        created_.clear();
        const std::string caption = std::to_string(r.Feature) + ". " + r.Text;
        const auto messages = driver_.Messages().size();
        const bool modal = procedure || r.Way == FeatureWay::Dialog;
        if (modal)
            OnNextModal();
        OpenFeature(r.Menu1, r.Menu2, r.Feature, caption);
        EXPECT_EQ(driver_.Messages().size(), messages) << driver_.LastMessage();

        Opened o;
        if (modal) {
            ASSERT_TRUE(modal_.Shown);
            o = modal_;
            EXPECT_FALSE(o.Form) << "a dialog is freed once closed";
            if (!procedure) {
                ASSERT_EQ(created_.size(), 1u);
                EXPECT_EQ(created_[0].WithoutOwner, r.Owner == "none");
                o.Changes = created_[0].Changes;
                o.TagAtCaption = created_[0].TagAtCaption;
            }
        } else {
            ASSERT_EQ(created_.size(), 1u);
            o = created_[0];
            ASSERT_TRUE(o.Form);
            EXPECT_TRUE(o.Form->Visible());
            o.Class = o.Form->ClassName();
            o.Caption = o.Form->Caption();
            o.Tag = o.Form->Tag();
            o.Table = TableOf(*o.Form);
            o.Mdi = o.Form->GetFormStyle() == ui::FormStyle::MDIChild;
        }
        EXPECT_EQ(o.Class, cls);
        if (r.NoCaption) {
            EXPECT_NE(o.Caption, caption);
            EXPECT_FALSE(o.Caption.empty());
        } else {
            EXPECT_EQ(o.Caption, caption);
        }
        int tag = 0;
        if (r.Tag)
            tag = *r.Tag;
        else if (SetsTag(r) || r.TagIsFeature || r.Target == "TFormMatGr" || (!modal && !r.NoTag))
            tag = r.Feature;
        EXPECT_EQ(o.Tag, tag);
        if (r.Target == "TFormMatGr") {
            // Tag before Caption (whether the factory or the dispatcher sets it), and outside
            // the MDI area.
            EXPECT_FALSE(o.Mdi);
            EXPECT_EQ(o.TagAtCaption, r.Feature);
        }
        if (r.Feature == 878) {
            EXPECT_TRUE(core::SameText(o.Table, "DDSPokupki_Osnovanie")) << o.Table;
        }
        if (!modal && o.Form) {
            o.Form->Close();
            driver_.ProcessMessages();
        }
        ++checked;
    }
    EXPECT_GE(checked, 34);
}

// A card opened from the menu stores a new row and a correction of it.
TEST_P(CatalogCards, ACardFromTheMenuStoresANewRowAndItsCorrection) {
    struct Case {
        int Menu1, Menu2, Feature;
        const char* FirstField; // where Tab goes from the code
        const char* Control;
        const char* First;
        const char* Corrected;
        const char* Stored; // the field's value of the row with the card's code
    };
    const Case cases[] = {
        {4, 702, 757, "edName", "edName", "Цех 2", "Цех 3",
         "SELECT Text_Text FROM DBKart.Zvena WHERE Id = ?"},
        {4, 702, 777, "edName", "edName", "Делта", "Делта 2",
         "SELECT Text_Text FROM DBKart.Klienty WHERE Id = ?"},
        {4, 703, 730, "edName", "cbEuro", "1", "0", "SELECT Euro FROM DBKart.Strana WHERE Id = ?"},
        {4, 702, 794, "edText", "edVid", "1", "2",
         "SELECT Vid FROM DBKart.GrpOtstupki WHERE GRP = ?"},
        {6, 60, 655, "edName", "edEMail", "a@b.bg", "c@d.bg",
         "SELECT EMail FROM DBKart.Kart_EMail WHERE Id = ?"},
        // the kind of the number, 0 to 4
        {4, 703, 729, "edName", "edFlag", "3", "4",
         "SELECT Flag FROM DBKart.Intrastat_3Strana WHERE Bulstat = ?"},
        // a row of extra codes by its number
        {4, 702, 798, "edID", "edE3", "A-12", "B-7",
         "SELECT E3 FROM DBKart.ExtendMat WHERE Nomer = ?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Feature));
        std::string code;
        auto enter = [&](ui::Form& f, const char* value) {
            if (auto* box = f.FindControlAs<ui::CheckBox>(c.Control))
                driver_.Click(*box); // the new card starts unchecked, the correction unchecks
            else
                driver_.SetText(Control<ui::Edit>(f, c.Control), value);
        };
        OnNextModal([&](ui::Form& f) {
            auto& card = dynamic_cast<catalogs::TFmKart&>(f);
            driver_.Click(card.btnNew);
            code = card.Num.Text();
            ASSERT_FALSE(code.empty());
            EXPECT_EQ(card.ActiveControl(), &card.Num);
            driver_.PressKey(f, ui::VK_TAB);
            EXPECT_EQ(card.ActiveControl(), f.FindControl(c.FirstField));
            enter(f, c.First);
            driver_.Click(card.btnOK);
            EXPECT_EQ(card.PostResult, 0);
            EXPECT_FALSE(card.Fl);
            driver_.Click(card.btnExit);
        });
        OpenFeature(c.Menu1, c.Menu2, c.Feature, "x");
        ASSERT_TRUE(modal_.Shown);
        EXPECT_EQ(Stored(c.Stored, {code}), c.First);

        // opened again, the card stands on the row just saved
        OnNextModal([&](ui::Form& f) {
            auto& card = dynamic_cast<catalogs::TFmKart&>(f);
            EXPECT_EQ(card.Num.Text(), code);
            driver_.Click(card.btnEdit);
            enter(f, c.Corrected);
            driver_.Click(card.btnOK);
            EXPECT_EQ(card.PostResult, 0);
            driver_.Click(card.btnExit);
        });
        OpenFeature(c.Menu1, c.Menu2, c.Feature, "x");
        EXPECT_EQ(Stored(c.Stored, {code}), c.Corrected);
    }
    EXPECT_EQ(driver_.Messages().size(), 0u) << driver_.LastMessage();
}

// The branches card: the first customer's branches, another customer's on its number, an
// unknown number refused, and a new branch numbered within its customer.
TEST_P(CatalogCards, TheBranchesCardShowsTheBranchesOfTheChosenCustomer) {
    Exec("INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('101', 'Алфа'), ('102', 'Бета');"
         "INSERT INTO DBKart.Podelenia (CuId, Id, Text_Text) VALUES ('101', '1', 'Алфа София'),"
         " ('101', '2', 'Алфа Варна'), ('102', '1', 'Бета Русе');");
    OnNextModal([&](ui::Form& f) {
        auto& card = dynamic_cast<catalogs::TFmKartDbl&>(f);
        auto& name = Control<ui::Edit>(f, "edName");
        EXPECT_EQ(card.Num0.Text(), "101");
        EXPECT_EQ(card.N0Text.Caption(), "Алфа");
        EXPECT_EQ(card.CDSKart.RecordCount(), 2);
        EXPECT_EQ(card.Num.Text(), "1");
        EXPECT_EQ(name.Text(), "Алфа София");

        driver_.SetText(card.Num0, "999");
        driver_.Focus(name);
        EXPECT_EQ(driver_.LastMessage(), "Липсва в картотеката!");
        EXPECT_EQ(card.ActiveControl(), &card.Num0);

        driver_.SetText(card.Num0, "102");
        driver_.Focus(name);
        EXPECT_EQ(card.N0Text.Caption(), "Бета");
        EXPECT_EQ(card.CDSKart.RecordCount(), 1);
        EXPECT_EQ(name.Text(), "Бета Русе");

        driver_.Click(card.btnNew);
        EXPECT_EQ(card.Num.Text(), "2");
        driver_.SetText(name, "Бета Плевен");
        driver_.Click(card.btnOK);
        EXPECT_EQ(card.PostResult, 0);
        EXPECT_EQ(card.CDSKart.RecordCount(), 2);
        driver_.Click(card.btnExit);
    });
    OpenFeature(4, 702, 778, "778. Картотека - Поделения");
    ASSERT_TRUE(modal_.Shown);
    EXPECT_EQ(Stored("SELECT Text_Text FROM DBKart.Podelenia WHERE CuId = '102' AND Id = '2'"),
              "Бета Плевен");
    EXPECT_EQ(Stored("SELECT count(*) FROM DBKart.Podelenia WHERE CuId = '101'"), "2");
}

// The accounts of the units, opened by its procedure: the unit's account for an account of
// the chart is stored under both keys.
TEST_P(CatalogCards, TheUnitAccountsCardStoresTheAccountOfAUnit) {
    Exec("INSERT INTO DBPelva.MS (Ms_id, MS_Text) VALUES ('601Q', 'Разходи за материали Q');");
    OnNextModal([&](ui::Form& f) {
        auto& card = dynamic_cast<catalogs::TFmKartDbl&>(f);
        driver_.SetText(card.Num0, "601Q");
        driver_.Focus(card.Num);
        EXPECT_EQ(card.N0Text.Caption(), "Разходи за материали Q");
        EXPECT_EQ(card.CDSKart.RecordCount(), 0);
        driver_.Click(card.btnNew);
        driver_.SetText(card.Num, "12");
        driver_.SetText(Control<ui::Edit>(f, "edSmetkaZ"), "601Q12");
        driver_.Click(card.btnOK);
        EXPECT_EQ(card.PostResult, 0);
        driver_.Click(card.btnExit);
    });
    OpenFeature(4, 801, 804, "804. Сметки по звена");
    ASSERT_TRUE(modal_.Shown);
    EXPECT_EQ(modal_.Caption, "804. Сметки по звена");
    EXPECT_EQ(Stored("SELECT SmetkaZ FROM DBKart.SmPoZvena WHERE Smetka = '601Q' AND Zveno = '12'"),
              "601Q12");
}

// A user who holds the right of one card file opens it and stores its rows; another card does
// not open.
class CatalogCardRights : public CatalogCards {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(12, "Иван Петров", "x1234", false, {appserver::kDemoFirmId}, false);
        server.FirmExec("INSERT INTO DBPelva.Prava VALUES (12, 4, 702, 757);");
    }
    testkit::Login WhoLogsIn() const override { return {12, "x1234", appserver::kDemoFirmId}; }
    // Enters a new row with the name and reports the card's result of "Запис".
    int SaveNewRow(int feature, const std::string& name) {
        int result = -1;
        OnNextModal([&](ui::Form& f) {
            auto& card = dynamic_cast<catalogs::TFmKart&>(f);
            driver_.Click(card.btnNew);
            driver_.SetText(card.Num, "77");
            driver_.SetText(Control<ui::Edit>(f, "edName"), name);
            driver_.Click(card.btnOK);
            result = card.PostResult;
            if (card.Fl)
                driver_.Click(card.btnEsc);
            driver_.Click(card.btnExit);
        });
        OpenFeature(4, 702, feature, "x");
        return result;
    }
};

TEST_P(CatalogCardRights, OnlyTheCardOfTheUsersRightIsWritten) {
    EXPECT_EQ(SaveNewRow(757, "Цех 77"), 0);
    EXPECT_EQ(Stored("SELECT Text_Text FROM DBKart.Zvena WHERE Id = '77'"), "Цех 77");
    // the colours' card does not open without its right
    EXPECT_THROW(OpenFeature(4, 702, 758, "x"), core::Error);
    EXPECT_EQ(ui::App().ActiveModalForm(), nullptr);
}

PELVA_BOTH_MODES(CatalogCards);
PELVA_BOTH_MODES(CatalogCardRights);

} // namespace catalog_cards_test
} // namespace app
