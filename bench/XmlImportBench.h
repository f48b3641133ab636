// What the XML import benchmarks share: a first-file text imported as the window does it, and
// the bare save of a built record set.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "documents/SaveDocumentViaServer.h"
#include "exchange/xmlimport/DocumentPipeline.h"
#include "exchange/xmlimport/ImportFileA.h"
#include "platform/data/Database.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"

namespace benchxml {

inline void ImportFileA(const std::string& file, const std::string& text) {
    exchange::XmlImportRun run(file);
    const exchange::ImportFileA reader(exchange::ParseImportXml(text), run.Separator());
    exchange::ImportXmlDocuments(run, reader);
}

// The session's year, book prices by warehouse and article, and the firm's masks.
inline void UseYear(common::ClientSession& s, int year) {
    s.WorkYear = year;
    s.Nastr_1_703_788_788 = 5;
    s.AmountMask = "0.00";
    s.PriceMask = "0.00";
    s.QuantityMask = "0.000";
}

// SOBRA of the set as a document of type ned, as the import calls it.
inline void SaveSet(std::unique_ptr<data::MemTable>& set, int ned) {
    data::MemoryStream stream;
    const std::int64_t size = data::SaveClientDataSetToStream(set, stream, false);
    std::int64_t sar1 = 0, sar2 = 0;
    documents::SaveDocumentViaServer(stream, common::CurrentSession().CurrentUserNo, ned, size,
                                     sar1, sar2, 0, core::DateTime(), 0, 0, nullptr, 0, false, 1,
                                     core::DateTime());
}

// The rows of every document of type ned the import stored, one record set each.
inline std::vector<std::unique_ptr<data::MemTable>> BuiltSets(data::Database& db, int ned) {
    std::vector<std::unique_ptr<data::MemTable>> sets;
    auto st = db.Prepare("SELECT SAR2, BelR, SUD FROM DbSysD.SYS_VR_D WHERE NED = ? ORDER BY "
                         "SAR2, SARN");
    st.Bind({data::Value(ned)});
    std::int64_t last = -1, no = 0;
    while (st.Step()) {
        if (st.ColumnInt(0) != last) {
            last = st.ColumnInt(0);
            no = 0;
            std::unique_ptr<data::MemoryStream> stream;
            sets.emplace_back();
            data::CreateDocumentRecordSet(sets.back(), stream);
        }
        std::string sud = st.ColumnText(2);
        data::ReplaceAtAtWithCRLF(sud);
        sets.back()->AppendRecord({++no, st.ColumnInt(1), sud + "\r\n"});
    }
    return sets;
}

} // namespace benchxml
