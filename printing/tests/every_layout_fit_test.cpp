// Every other layout of the printing folder rendered with long values: the data sets its reports
// print are filled field by field (names, addresses and persons long, figures of six digits) and
// each report of the layout is laid out; no text may be cut at its box or print over another.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <type_traits>

#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/report/TextFit.h"
#include "printing/BreakdownLayouts.h"
#include "printing/CashLayouts.h"
#include "printing/OrderLayouts.h"
#include "printing/ProductionLayouts.h"
#include "printing/ProtocolPrints.h"
#include "printing/RetailChainLayouts.h"
#include "printing/ShopReportAndWarrantyLayouts.h"
#include "printing/StatementSetupLayouts.h"
#include "printing/TCashNull.h"
#include "printing/TFmPrnForMetroFk.h"
#include "printing/TMag_DostPrint.h"
#include "printing/TPrnPlatejno_Frm.h"
#include "printing/TPrnSabreluLabel_Frm.h"
#include "printing/TfmSravnVedom.h"
#include "printing/TransferLayouts.h"
#include "printing/WarehouseLayouts.h"
#include "printing/tests/LayoutFixture.h"
#include "printing/tests/LongLayoutFill.h"

namespace printing {
namespace every_layout_fit_test {

using layouttest::Chars;
using layouttest::kAddress;
using layouttest::kName;
// The longest amounts in words run to about 120 characters.
const std::string kAmountInWords =
    "Деветстотин деветдесет и девет милиона деветстотин деветдесет и девет хиляди деветстотин "
    "деветдесет и девет лева и 99 ст.";
// Shared by every field whose name points to a person, such as one with "mol" or "creator" in it;
// narrower fields take only its beginning, as LongValue cuts it to their size.
const std::string kLongPerson = Chars("Александра Константинова Петрова-Димитрова", 60);

// The value a field gets by what its name says it holds; cut to the field's size.
data::Value LongValue(const data::Field& f) {
    // Names are compared in lower case and the parts listed below are written in lower case, so
    // the spelling of a field name does not matter. A new part must be in lower case too, or it
    // will match nothing.
    const std::string n = core::LowerCase(f.FieldName());
    // A part may stand anywhere in the name, so short parts match widely: "mat" is found in
    // "nmmat" and in "format" alike.
    auto has = [&n](std::initializer_list<const char*> parts) {
        for (const char* p : parts)
            if (n.find(p) != std::string::npos)
                return true;
        return false;
    };
    switch (f.DataType()) {
    case data::FieldType::String:
    case data::FieldType::Memo: {
        // A text field whose name matches nothing gets a number. With a size of 1 to 10 it starts
        // as ten digits, so the cut below still fills the field: size 4 gives "0000" and size 10
        // gives "0000000042". A larger field, or one without a size, gets "1042".
        std::string v = f.Size() > 0 && f.Size() <= 10 ? "0000000042" : "1042";
        // The first match wins, so the order of the branches matters. "SumaText" also contains
        // "text" and "DataDost" also contains "dost"; with the name branch tested earlier both
        // would get kName instead of an amount in words and a date.
        if (has({"sumatext", "slovom"}))
            v = kAmountInWords;
        else if (has({"date", "data"}) && !has({"name"}))
            v = "15.12.2026";
        else if (has({"mol", "creator", "predal", "priel", "sastav", "boss", "glav", "poluch"}))
            v = kLongPerson;
        else if (has({"addr", "adres"}))
            v = kAddress;
        else if (has({"name", "nm", "firm", "text", "dost", "kli", "naim", "mat", "skl", "obekt"}))
            v = kName;
        // A size of 0 means no limit, and the value goes in whole.
        return data::Value(f.Size() > 0 ? core::Copy(v, 1, f.Size()) : v);
    }
    case data::FieldType::SmallInt:
    case data::FieldType::Integer:
    case data::FieldType::Word:
    case data::FieldType::LargeInt:
    case data::FieldType::AutoInc:
        // Quantities take six digits; other whole numbers stay at 42, so the width of a
        // whole-number column is put to the test by the kol and qty fields.
        return data::Value(std::int64_t{has({"kol", "qty"}) ? 123456 : 42});
    case data::FieldType::Boolean:
        return data::Value(false);
    case data::FieldType::Float:
    case data::FieldType::Currency:
        // An amount that is not a quantity gets seven digits before the point and two after it,
        // wider than the quantity's six.
        return data::Value(has({"kol", "qty"}) ? 123456.0 : 1523447.04);
    case data::FieldType::Date:
    case data::FieldType::DateTime:
        return data::Value(core::EncodeDate(2026, 12, 15));
    default:
        return data::Value();
    }
}

// Every report of the form, composite reports aside.
std::vector<report::Report*> Reports(ui::Component& form) {
    // Only the form's own component list is searched. The pointers are borrowed from the form and
    // must not be used once it is gone.
    std::vector<report::Report*> out;
    for (int i = 0; i < form.ComponentCount(); ++i)
        if (auto* r = dynamic_cast<report::Report*>(form.Components(i)))
            out.push_back(r);
    return out;
}

// Fills the empty data sets the report prints from: three rows for its own, one for the rest.
void FillLong(report::Report& rep) {
    std::vector<data::DataSet*> sets;
    // Null pointers and repeats are dropped, because one data set is often reached by several
    // ways: as the report's own, by name and through a text.
    auto add = [&sets](data::DataSet* ds) {
        if (ds && std::find(sets.begin(), sets.end(), ds) == sets.end())
            sets.push_back(ds);
    };
    add(rep.DataSet());
    for (const auto& [name, ds] : rep.DataSets())
        add(ds);
    // A text may be bound to a data set that the report does not list itself, so the texts in the
    // bands are searched as well.
    for (report::QRBand* b : rep.Bands())
        for (report::QRPrintable* p : b->Printables())
            if (auto* d = dynamic_cast<report::QRDBText*>(p))
                add(d->DataSet());
    for (data::DataSet* ds : sets) {
        // A closed memory table gets its structure here. A closed data set of another kind cannot
        // be opened this way and falls out at the next check.
        if (!ds->Active())
            if (auto* m = dynamic_cast<data::MemTable*>(ds))
                m->CreateDataSet();
        // Rows that the layout's setup has put in are kept; only a data set that is open and still
        // empty is filled.
        if (!ds->Active() || !ds->IsEmpty())
            continue;
        const int rows = ds == rep.DataSet() ? 3 : 1;
        for (int r = 0; r < rows; ++r) {
            ds->Append();
            // The value is set while the appended row is being edited, and Post then stores the
            // row. Every field gets a value by its own name, type and size.
            for (int i = 0; i < ds->FieldCount(); ++i)
                ds->Fields(i).SetValue(LongValue(ds->Fields(i)));
            ds->Post();
        }
        // Appending leaves the cursor on the last row, so it is moved back to the start before the
        // report reads the data.
        ds->First();
    }
}

class EveryLayoutFit : public layouttest::LayoutTest {};

// Holds the recipe for a form, not the form itself: `make` runs when the loop reaches the layout,
// so a setup's work tables are not made before that. The name goes into the failure trace and into
// the picture's file name.
struct Layout {
    const char* name;
    std::function<ui::Owned<ui::Form>()> make;
};
// A layout made, then set up by `setup` when it is a function of the form.
template <class T, class S = std::nullptr_t> Layout Case(const char* name, S setup = nullptr) {
    // The setup is captured by copy, since the stored function runs after Case has returned.
    return {name, [setup] {
                auto f = ui::MakeForm<T>();
                // With the default nullptr the condition is false and the form is left as made.
                // The same holds for a setup that does not accept a T&: it is skipped when
                // compiled, without an error, so its parameter type must match the form.
                if constexpr (std::is_invocable_v<S, T&>)
                    setup(*f);
                return ui::Owned<ui::Form>(std::move(f));
            }};
}

TEST_P(EveryLayoutFit, EveryLayoutFitsLongValues) {
    // The open function below refers to these tables, so they must live until the loop over the
    // layouts ends.
    const PrintJobTables& job = LongJob(3);
    auto open = [&job](auto& f) { f.OpenPrintTables(job.HeadTable(), job.RowsTable()); };
    auto create = [](auto& f) { f.CreateTables(); };
    const std::vector<Layout> layouts = {
        Case<TFRepPKO>("TFRepPKO"),
        Case<TFmRKO1Rep>("TFmRKO1Rep"),
        Case<TValPKO_Rep>("TValPKO_Rep"),
        Case<TValRKO_Rep>("TValRKO_Rep"),
        Case<TFmRKO_Rep>("TFmRKO_Rep"),
        Case<TPrnCashFrm>("TPrnCashFrm"),
        Case<TfmRepValOtchet>("TfmRepValOtchet"),
        Case<TfmRepAVOtchet>("TfmRepAVOtchet"),
        Case<TZUQZaiavka>("TZUQZaiavka", layouttest::OnStructureTables),
        Case<TSabreluZaiavka>("TSabreluZaiavka", layouttest::OnStructureTables),
        Case<TNuskFaktFm>("TNuskFaktFm", layouttest::OnStructureTables),
        Case<TFmprotValRep>("TFmprotValRep", layouttest::OnStructureTables),
        Case<TPrn_PackList>("TPrn_PackList", layouttest::OnStructureTables),
        Case<TProtExtendFrm>("TProtExtendFrm", open),
        Case<TFmprotBeck>("TFmprotBeck", [](TFmprotBeck& f) { MakeReturnedGoodsTables(f); }),
        Case<TPrnEFakturaProt_Frm>("TPrnEFakturaProt_Frm",
                                   [](TPrnEFakturaProt_Frm& f) { f.CreateRows(); }),
        Case<TPrnPlatejno_Frm>("TPrnPlatejno_Frm"),
        Case<TZGPRUF>("TZGPRUF", [](TZGPRUF& f) { f.CreateTable(); }),
        Case<TFmPrnFaktMetro>("TFmPrnFaktMetro", layouttest::LongMetroInvoice),
        Case<TPrnStokovaMetro>("TPrnStokovaMetro", layouttest::LongMetroReceipt),
        Case<TFmPrnFaktBilla>("TFmPrnFaktBilla", layouttest::LongBillaInvoice),
        Case<TFmPrnSRBilla>("TFmPrnSRBilla", layouttest::LongBillaReceipt),
        Case<TPrnRamstorRazp>("TPrnRamstorRazp", open),
        Case<TPrintOtsFakt>("TPrintOtsFakt", open),
        Case<TPrintOtsFakt_WithLogo>("TPrintOtsFakt_WithLogo", open),
        Case<TMag_otchetfm>("TMag_otchetfm",
                            [](TMag_otchetfm& f) {
                                // The work table has to exist before the form opens it by the same
                                // name on the next line.
                                layouttest::MakeWorkTable("Mag_Nal", "Mag_NalOTC");
                                f.OpenPrintTable("Mag_Nal");
                            }),
        Case<TfmGar_Karta>("TfmGar_Karta",
                           [](TfmGar_Karta& f) {
                               layouttest::MakeWorkTable("PGar_K", "SPrintFaktP_N");
                               f.OpenPrintTable();
                               // FillLong passes over a data set that has rows, so this one is
                               // emptied to make it take the long values.
                               f.qrFirma.EmptyTable(); // the firm's long name and address
                           }),
        Case<TPrnOtchFrm>("TPrnOtchFrm",
                          [](TPrnOtchFrm& f) { layouttest::LongStatementLines(f, false); }),
        Case<TPrnBalansFrm>("TPrnBalansFrm",
                            [](TPrnBalansFrm& f) { layouttest::LongStatementLines(f, true); }),
        Case<TPrnMatrixSklRazp_Frm>("TPrnMatrixSklRazp_Frm", create),
        Case<TFormPrintIskane>("TFormPrintIskane", create),
        Case<TFormPrintPrem>("TFormPrintPrem", create),
        Case<TMOfm>("TMOfm", create),
        Case<TPremCodePfm>("TPremCodePfm"),
        Case<TPrnRazpadF>("TPrnRazpadF", layouttest::DefineBreakdownRows),
        Case<TPRazpad_Per>("TPRazpad_Per", [this](TPRazpad_Per& f) { LongBreakdownPeriod(f); }),
        Case<TPrnPredRazpadF>("TPrnPredRazpadF", layouttest::DefineRecipeNeeds),
        Case<TCashNull>("TCashNull"),
        Case<TFmPrnForMetroFk>("TFmPrnForMetroFk"),
        Case<TMag_DostPrint>("TMag_DostPrint", layouttest::LongShopTransfer),
        Case<TPrnSabreluLabel_Frm>("TPrnSabreluLabel_Frm"),
        Case<TfmSravnVedom>("TfmSravnVedom", layouttest::LongComparisonSheet),
    };
    // A form lives for one turn of the loop, together with its reports. A text fault is recorded
    // and the loop goes on to the next report and layout.
    for (const Layout& l : layouts) {
        SCOPED_TRACE(l.name);
        auto form = l.make();
        for (report::Report* rep : Reports(*form)) {
            // The data sets must be filled before Prepare, which lays the report out from them.
            FillLong(*rep);
            const auto pages = rep->Prepare();
            // A report that gives no pages object ends the whole test here, as the lines below
            // dereference it; the layouts after it are then not checked.
            ASSERT_TRUE(pages);
            const std::string name = std::string(l.name) + "_" + rep->Name();
            // A report may come out with no page at all, and then there is no picture to keep.
            if (pages->PageCount() > 0)
                KeepPng(*pages, "fit_" + name);
            const auto faults = report::FindTextFaults(*pages);
            EXPECT_TRUE(faults.empty()) << name << ":\n" << report::DescribeFaults(faults);
        }
    }
}

PELVA_BOTH_MODES(EveryLayoutFit);

} // namespace every_layout_fit_test
} // namespace printing
