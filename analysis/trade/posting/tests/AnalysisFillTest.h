// What the analysis table's tests share: saving a document through the server and the table as
// the window asks for it, in both modes.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"
#include "testing/SavedDocuments.h"

namespace analysis {

class AnalysisFillTest : public testkit::BothModes {
protected:
    void SaveAt(const data::Bytes& stream, int ned, std::int64_t& sar1, std::int64_t& sar2) {
        std::string why;
        ASSERT_TRUE(testkit::SaveThroughSobra(Ws().Proxy(), ned, stream, sar1, sar2, &why)) << why;
    }

    // The table of the sales (`vid` 1) or purchase (2) documents `doc` of the period; nullptr
    // when the server refuses it.
    std::unique_ptr<data::MemTable> FillTable(const std::string& from, const std::string& to,
                                              const std::string& doc, int vid, bool partidi) {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        std::unique_ptr<data::MemTable> rows;
        std::string leftOut;
        if (!Ws().Proxy().Popylvane_Tabl_IntrktvProd(from, to, doc, "Glava1", "1", vid, partidi, -2,
                                                     "", true, stream, size, idx, leftOut) ||
            !stream || !data::StreamToClientDataSet(stream, rows, size, idx, true))
            return nullptr;
        return rows;
    }

    static std::string Text(data::MemTable& t, const char* field) {
        return t.FieldByName(field).AsString();
    }
    static double Number(data::MemTable& t, const char* field) {
        return t.FieldByName(field).AsFloat();
    }
};

} // namespace analysis
