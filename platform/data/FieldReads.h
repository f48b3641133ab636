// A record set's field read where it may be missing or null: a field the set lacks, or a null
// one, reads as empty text or as 0.
#pragma once
#include <string>

#include "platform/data/DataSet.h"

namespace data {

inline std::string TextOrEmpty(DataSet& ds, const std::string& name) {
    const Field* f = ds.FindField(name);
    return f == nullptr || f->IsNull() ? std::string() : f->AsString();
}

inline double NumberOrZero(DataSet& ds, const std::string& name) {
    const Field* f = ds.FindField(name);
    return f == nullptr || f->IsNull() ? 0 : f->AsFloat();
}

} // namespace data
