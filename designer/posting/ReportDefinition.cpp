// A report definition from its stored row.
#include "designer/posting/ReportDefinition.h"

#include "platform/core/Error.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"

namespace designer {

namespace {

// Builds a report definition from its stored row, grid by grid and then the borders. The Bulgarian
// grid must be loaded first, because empty language grids are copied from it and the token grid
// takes its size.
constexpr std::size_t kMaxBorderRows = 200000;

std::vector<BorderRow> ReadBorders(const data::Bytes& bytes) {
    std::vector<BorderRow> rows;
    if (bytes.empty())
        return rows;
    data::MemTable t;
    data::LoadDataSetFromBytes(bytes, t);
    // Tested before any row is copied, so an oversized table is refused without filling the
    // vector.
    if (static_cast<std::size_t>(t.RecordCount()) > kMaxBorderRows)
        throw core::Error("твърде много редове с рамки");
    for (t.First(); !t.Eof(); t.Next())
        rows.push_back({static_cast<int>(t.FieldByName("C").AsInteger()),
                        static_cast<int>(t.FieldByName("R").AsInteger()),
                        static_cast<int>(t.FieldByName("Border").AsInteger()),
                        static_cast<int>(t.FieldByName("Border_Prn").AsInteger())});
    return rows;
}

} // namespace

ReportDefinition BuildReportDefinition(int id, const StoredDefinition& stored) {
    ReportDefinition d;
    d.ID = id;
    // Without a row the defaults stay and only the number is set.
    if (!stored.Found)
        return d;
    d.NameSpr = stored.Name;
    d.VidSpr = stored.VidInfo;
    try {
        d.Bg.Load(stored.Spr);
        if (stored.SprGB.empty())
            d.Gb = d.Bg;
        else
            d.Gb.Load(stored.SprGB);
        if (stored.SprAlt.empty())
            d.Alt = d.Bg;
        else
            d.Alt.Load(stored.SprAlt);
        d.Opz.Load(stored.Opz);
        d.Opz.SetSize(d.Bg.ColCount(), d.Bg.RowCount());
        // Needed after SetSize, which leaves the headers of added columns and rows without
        // numbers.
        d.Opz.Renumber();
        d.Tb_Border = ReadBorders(stored.Borders);
    } catch (const std::exception& e) {
        // Failures in the borders end here too, so the caller gets one error type that names the
        // report.
        throw core::Error("Дефиницията на справка " + std::to_string(id) +
                          " не може да бъде прочетена: " + e.what());
    }
    return d;
}

} // namespace designer
