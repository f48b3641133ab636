// The sale prices through the server's ImportSalePrices.
#include "exchange/SalePrices.h"

#include "common/ServerAccess.h"
#include "platform/core/Error.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "server/TServerMethods1Client.h"

namespace exchange {

std::vector<SalePriceAnswer> SendSalePrices(const std::vector<SalePriceRow>& rows) {
    const data::Bytes sent = data::SaveDataSetToBytes(*SalePriceTable(rows));
    std::unique_ptr<data::Stream> answer;
    std::int64_t size = 0;
    if (!common::ConnectedServer().ImportSalePrices(sent, static_cast<std::int64_t>(sent.size()),
                                                    answer, size))
        throw core::Error("Цените не са импортирани!");
    std::unique_ptr<data::MemTable> table;
    std::int64_t idx = 0;
    if (!answer || !data::StreamToClientDataSet(answer, table, size, idx, true) || !table)
        throw core::Error("Цените не са импортирани!");
    std::vector<SalePriceAnswer> out;
    for (table->First(); !table->Eof(); table->Next())
        out.push_back(
            {table->FieldByName("Written").AsBoolean(), table->FieldByName("Reason").AsString()});
    if (out.size() != rows.size())
        throw core::Error("Цените не са импортирани!");
    return out;
}

} // namespace exchange
