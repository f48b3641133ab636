// The rights test against the session's rights dataset.
#include "common/FeatureRights.h"

#include "platform/data/MemTable.h"
#include "server/TDataSnapClient_Frm.h"

namespace common {

bool UserHasRight(int Menu1, int Menu2, int Feature) {
    if (DataModule() == nullptr || !DataModule()->CDSPrava)
        return false;
    data::MemTable& prava = *DataModule()->CDSPrava;
    if (!prava.Active())
        return false;
    // Locate leaves the cursor where the menu left it only when it finds nothing; keep it.
    const data::DataSet::Bookmark here = prava.GetBookmark();
    const bool found = prava.Locate("SVIRAL1_id;SVIRAL2_id;SVIRAL3_id",
                                    {data::Value(Menu1), data::Value(Menu2), data::Value(Feature)});
    if (prava.BookmarkValid(here))
        prava.GotoBookmark(here);
    return found;
}

} // namespace common
