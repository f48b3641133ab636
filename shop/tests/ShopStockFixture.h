// The shop with stock that the report and revaluation tests share: shop 7 with 10 pieces of G12
// delivered for 120.00 (markup 20.00, VAT 20.00) on 10.04.2024 and 2 of them returned, and G13
// with a value of 5.00 and no quantity; the session on April 2024 with two-decimal masks.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "testing/StockMovements.h"

namespace shop {

// Gives tests a firm with one shop, two materials and a fixed work period. Prepare writes the
// catalog rows and SetUp registers the lookup and fills the session, while the accounts, the stock
// and the dialog answers are left to each test through the helpers. The movements go through the
// session's server proxy, and their ids must match the rows written by Prepare.
class ShopStockFixture : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.FirmExec("INSERT INTO DBPelva.MS (Ms_id, MS_Text) VALUES ('378', 'Надценка')");
        server.FirmExec("INSERT INTO DBKart.MatGr (Id, Text_Text) VALUES ('5', 'Домакински')");
        server.FirmExec("INSERT INTO DBKart.Mat (Id, Text_Text, Gr, PrDDS) VALUES ('G12', "
                        "'Стока G12', '5', 20), ('G13', 'Стока G13', '5', 20)");
        server.FirmExec("INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('7', 'Магазин Център')");
    }
    void SetUp() override {
        FirmModes::SetUp();
        // Hands out the address of a member, so TearDown has to take it back before the fixture is
        // destroyed.
        common::SetCatalogLookup(&lookup_);
        auto& s = Ws().Session();
        s.AmountMask = "#,##0.00";
        s.QuantityMask = "#,##0.000";
        s.PriceMask = "#,##0.00";
        // The period spans the whole year and the month is April, so the movements dated
        // 10.04.2024 fall inside both.
        s.WorkYear = 2024;
        s.WorkMonth = 4;
        s.WorkPeriodStart = *core::TryStrToDate("01.01.2024");
        s.WorkPeriodEnd = *core::TryStrToDate("31.12.2024");
    }
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    // ASSERT_TRUE ends only this helper, not the calling test; the test goes on unless it checks
    // for a fatal failure itself. The same holds for Move and Stock.
    void SetAccounts(int layout) {
        std::string msg;
        ASSERT_TRUE(Ws().Proxy().SetShopAccounts("3042", layout, "378", "4532", "", "", false, msg))
            << msg;
    }
    void Move(const testkit::StockPath& dt, const testkit::StockPath& kt, double sum, double qty) {
        std::string why;
        ASSERT_TRUE(testkit::PostStockMovement(Ws().Proxy(), dt, kt, sum, qty, "10.04.2024", &why))
            << why;
    }
    // The delivery is 80 + 20 + 20 = 120 for 10 pieces and the return 16 + 4 + 4 = 24 for 2,
    // leaving 96 for 8, or 12 a piece. Only the first movement of each set carries the quantity,
    // so pieces are not counted three times. G13 gives reports a row whose price cannot be divided
    // out.
    void Stock() {
        Move({"3042", "7", "G12"}, {"304", "1", "G12"}, 80, 10);
        Move({"3042", "7", "G12"}, {"378", "7", "G12"}, 20, 0);
        Move({"3042", "7", "G12"}, {"4532", "7", "G12"}, 20, 0);
        Move({"304", "1", "G12"}, {"3042", "7", "G12"}, 16, 2);
        Move({"378", "7", "G12"}, {"3042", "7", "G12"}, 4, 0);
        Move({"4532", "7", "G12"}, {"3042", "7", "G12"}, 4, 0);
        Move({"3042", "7", "G13"}, {"378", "7", "G13"}, 5, 0);
    }
    // Registers the answer in advance, so call it before the step that opens the dialog. The text
    // is copied, but field is kept as a pointer and must stay valid until then; a string literal
    // does.
    void Answer(const char* dialog, const char* field, const std::string& text) {
        driver_.OnModal(dialog, [this, field, text](ui::Form& f) {
            driver_.SetText(*f.FindControl(field), text);
            // Dialogs differ in the name of their confirming button: OkBtn is taken if present,
            // otherwise BitBtn1.
            driver_.Click(*f.FindControl(f.FindControl("OkBtn") ? "OkBtn" : "BitBtn1"));
        });
    }

    common::CatalogLookupImpl lookup_;
};

} // namespace shop
