// The given postings of an imported document, read by name and balanced per document.
#include "ledger/posting/ImportedPostings.h"

#include <cmath>

#include "ledger/posting/DocumentError.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"

namespace ledger {

namespace {

constexpr int kMaxImportedLines = 100000;

AccountPath PathOf(data::DataSet& ds, const char* sm, const char* an) {
    AccountPath p;
    p.Sm = ds.FieldByName(sm).AsString();
    for (int i = 0; i < 5; ++i)
        p.An[static_cast<std::size_t>(i)] =
            ds.FieldByName(std::string(an) + std::to_string(i + 1)).AsString();
    return p;
}

} // namespace

std::vector<PostingLine> ReadImportedPostings(const data::Bytes& stream, ArchiveNumbers arh) {
    std::vector<PostingLine> lines;
    if (stream.empty())
        return lines;
    const std::string which = std::to_string(arh.Sar1) + "-" + std::to_string(arh.Sar2);
    data::MemTable ds;
    try {
        data::LoadDataSetFromBytes(stream, ds);
    } catch (const std::exception&) {
        throw DocumentError("Счетоводните статии на документ " + which +
                            " не могат да бъдат "
                            "прочетени");
    }
    if (ds.RecordCount() > kMaxImportedLines)
        throw DocumentError("Документ " + which + " има твърде много счетоводни статии");
    std::int64_t debit = 0, credit = 0;
    try {
        for (ds.First(); !ds.Eof(); ds.Next()) {
            PostingLine p;
            p.SarN = ds.FieldByName("SARN").AsLargeInt();
            p.Dt = PathOf(ds, "DtSm", "DtAN");
            p.Kt = PathOf(ds, "KtSm", "KtAn");
            p.SumDt = ds.FieldByName("SumDt").AsFloat();
            p.SumKt = ds.FieldByName("SumKt").AsFloat();
            p.KolDt = ds.FieldByName("KolDt").AsFloat();
            p.KolKt = ds.FieldByName("KolKt").AsFloat();
            p.Text = ds.FieldByName("Text").AsString();
            p.BelS = static_cast<int>(ds.FieldByName("BelS").AsLargeInt());
            p.BelK = static_cast<int>(ds.FieldByName("BelK").AsLargeInt());
            if (const data::Field* red = ds.FindField("RedKt"))
                p.creditAsRedDebit = red->AsLargeInt() != 0;
            if (!std::isfinite(p.SumDt) || !std::isfinite(p.SumKt) || !std::isfinite(p.KolDt) ||
                !std::isfinite(p.KolKt) || std::fabs(p.SumDt) > 1e15 || std::fabs(p.SumKt) > 1e15)
                throw DocumentError("Несъответствие в счетоводните статии на документ " + which);
            debit += std::llround(p.SumDt * 100);
            credit += std::llround(p.SumKt * 100);
            lines.push_back(std::move(p));
        }
    } catch (const DocumentError&) {
        throw;
    } catch (const std::exception&) {
        throw DocumentError("Счетоводните статии на документ " + which +
                            " не могат да бъдат "
                            "прочетени");
    }
    if (debit != credit)
        throw DocumentError("Несъответствие в счетоводните статии на документ " + which);
    return lines;
}

} // namespace ledger
