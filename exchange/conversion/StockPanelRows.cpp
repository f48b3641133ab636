// The stock panel's rows: plain functions over the loaded rows, so that the window only shows
// what they give.
#include "exchange/conversion/StockPanelRows.h"

#include <cmath>
#include <fstream>
#include <map>

#include "platform/core/Amount.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"

namespace exchange {

namespace stock_panel_rows {

// Reads a device's stock, compares it with the system's, adds price fields to stock rows and
// writes cells to a text file, all without touching a window. DeviceFileRows yields the rows that
// CompareDeviceStock takes, and StockWithPriceFields makes the table with the fields that
// ApplyListPrices fills, so each pair is used in that order. Names and prices come through
// functions passed in. The functions share no state, but those that take a data set move its
// cursor.
std::string QuantityText(double v) {
    return core::FloatToStr(v);
}

// Quotes only where needed and doubles inner quotes: 5" pipe becomes "5"" pipe", while plain text
// goes out unchanged.
std::string CsvField(const std::string& text) {
    if (text.find_first_of(";\"\r\n") == std::string::npos)
        return text;
    std::string out = "\"";
    for (char c : text)
        out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

} // namespace stock_panel_rows

using namespace stock_panel_rows;

std::vector<DeviceStockRow> DeviceFileRows(const std::vector<std::vector<std::string>>& rows,
                                           int firstRow) {
    std::vector<DeviceStockRow> out;
    // A negative firstRow starts at the first row, and one past the end gives an empty result.
    for (std::size_t i = static_cast<std::size_t>(std::max(firstRow, 0)); i < rows.size(); ++i) {
        const auto& r = rows[i];
        // Counted from the start of the file and not from firstRow, so that a message names the
        // line the user finds there.
        const int line = static_cast<int>(i + 1);
        const std::string id = r.empty() ? std::string() : core::Trim(r[0]);
        if (id.empty())
            continue;
        // Tested only when another row is about to be added, so exactly kMaxDeviceStockRows rows
        // still pass.
        if (static_cast<int>(out.size()) >= kMaxDeviceStockRows)
            throw core::Error("Файлът има повече от " + std::to_string(kMaxDeviceStockRows) +
                              " реда!");
        const std::string q = r.size() > 1 ? core::Trim(r[1]) : std::string();
        const double kol = core::ParseAmount(q);
        // A missing or blank quantity is refused outright and not taken as 0. The exception drops
        // the rows read so far, so a caller gets the whole file or nothing.
        if (q.empty() || kol == core::kNotANumber || !std::isfinite(kol))
            throw core::Error("Невалидно количество на ред " + std::to_string(line) + ": \"" + q +
                              "\"");
        out.push_back({line, id, kol});
    }
    return out;
}

std::vector<StockComparisonRow>
CompareDeviceStock(const std::vector<DeviceStockRow>& device, data::DataSet& system,
                   const std::string& warehouse, const std::string& quantityMask,
                   const std::function<std::string(const std::string&)>& nameOf) {
    struct Both {
        double device = 0, system = 0;
        bool onDevice = false, inSystem = false;
    };
    std::map<std::string, Both> byId;
    for (const DeviceStockRow& r : device) {
        // Set and not added, so of several device rows with one Id the last one counts; system
        // rows with the same article are summed below. Device rows 3 and 5 against system rows 2
        // and 4 compare as 5 with 6.
        byId[r.Id].device = r.NalKol;
        byId[r.Id].onDevice = true;
    }
    const std::string w = core::Trim(warehouse);
    for (system.First(); !system.Eof(); system.Next()) {
        // Both sides are trimmed, so padding in the stored code does not hide a warehouse's rows.
        if (core::Trim(system.FieldByName("An1").AsString()) != w)
            continue;
        Both& b = byId[core::Trim(system.FieldByName("An2").AsString())];
        b.system += system.FieldByName("NalKol").AsFloat();
        b.inSystem = true;
    }
    std::vector<StockComparisonRow> out;
    // The map gives the articles in text order, so code 10 comes before code 9.
    for (const auto& [id, b] : byId) {
        StockComparisonRow row;
        row.Id = id;
        row.Name = nameOf ? nameOf(id) : std::string();
        row.Device = b.onDevice ? QuantityText(b.device) : "0";
        row.System = b.inSystem ? QuantityText(b.system) : "0";
        // A side that lacks the article counts as 0, so an article only in the system with 4 gives
        // -4.
        const double diff = b.device - b.system;
        row.Difference = core::FormatFloat(quantityMask, diff);
        // The flag follows what the user sees: when the mask rounds 0.001 to 0.00, the row does
        // not differ. Only if the formatted text cannot be read back as a number does the raw
        // difference decide, with a small tolerance for floating-point noise.
        const auto shown = core::TryStrToFloat(core::Trim(row.Difference));
        row.Differs = shown ? *shown != 0 : std::fabs(diff) > 1e-9;
        out.push_back(std::move(row));
    }
    return out;
}

std::unique_ptr<data::MemTable> StockWithPriceFields(data::DataSet& stock) {
    auto t = std::make_unique<data::MemTable>();
    for (int i = 0; i < stock.FieldCount(); ++i) {
        const data::Field& f = stock.Fields(i);
        t->AddFieldDef(f.FieldName(), f.DataType(), f.Size());
    }
    // Added after the copied fields, so that field i is the same in both tables; the copy by index
    // below depends on it.
    t->AddFieldDef("PrcLst", data::FieldType::String, 20);
    t->AddFieldDef("Price", data::FieldType::Float);
    t->AddFieldDef("PromoFl", data::FieldType::String, 20);
    t->AddFieldDef("PromoPrice", data::FieldType::Float);
    t->AddFieldDef("PromoPeriod", data::FieldType::String, 50);
    t->CreateDataSet();
    for (stock.First(); !stock.Eof(); stock.Next()) {
        t->Append();
        for (int i = 0; i < stock.FieldCount(); ++i)
            t->Fields(i).SetValue(stock.Fields(i).AsValue());
        t->Post();
    }
    // The new table is left on its first row, while the source stays at its end.
    t->First();
    return t;
}

void ApplyListPrices(data::DataSet& rows, const std::string& list,
                     const std::function<const ListPrice*(const std::string&)>& priceOf) {
    for (rows.First(); !rows.Eof(); rows.Next()) {
        // Null means the list has no price for the article. The row is still written, with zero
        // prices and empty promotion texts, so that values from a list applied earlier do not
        // linger.
        const ListPrice* p = priceOf(core::Trim(rows.FieldByName("An2").AsString()));
        rows.Edit();
        rows.FieldByName("PrcLst").SetAsString(list);
        rows.FieldByName("Price").SetAsFloat(p ? p->Price : 0);
        rows.FieldByName("PromoFl").SetAsString(p && p->Promo ? "True" : "");
        rows.FieldByName("PromoPrice").SetAsFloat(p ? p->PromoPrice : 0);
        rows.FieldByName("PromoPeriod").SetAsString(p ? p->FromDate + " - " + p->ToDate : "");
        rows.Post();
    }
    rows.First();
}

void WriteSemicolonFile(const std::string& path,
                        const std::vector<std::vector<std::string>>& rows) {
    // Binary mode keeps the \r\n written below as it is on every platform. An existing file is
    // replaced.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        throw core::Error("Файлът " + path + " не може да бъде записан!");
    for (const auto& r : rows) {
        for (std::size_t c = 0; c < r.size(); ++c)
            out << (c ? ";" : "") << CsvField(r[c]);
        out << "\r\n";
    }
    // Output is buffered, so a full disk may show only at the flush; without this check a cut-off
    // file would pass as written.
    if (!out.flush())
        throw core::Error("Файлът " + path + " не може да бъде записан!");
}

} // namespace exchange
