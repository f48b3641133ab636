// The pick-list launcher: fills a new pick-list window with the rows of a catalogue (read
// through the server, or from the workstation's own work tables) or of a dataset the caller holds,
// shows it modally and returns the chosen key, empty on cancel. Pick lists open from pick lists
// nest up to 19 deep.
#pragma once
#include <functional>
#include <string>

namespace data {
class DataSet;
}

namespace common {

class TFormHelp;

constexpr int kPickListLimit = 19;
// How many pick-list windows are open (0 to 19).
int OpenPickListCount();
// The innermost open pick-list window; nullptr when none is open.
TFormHelp* TopPickList();

// Alias: "FBDATA" (the firm's catalogues), a local alias ("DBKart", "Temp"; a leading "@" is
// dropped for the query) or "LocalCDS" (the rows of SourceDataSet, no query). Filter: a
// condition on the table's fields, optionally with "order by"; or, after "#", an ordering.
// ExtraFields: fields of the chosen row (separated by ",", ";" or "@") whose values go into
// ExtraResult, joined by "," or ";" or, for "@", by a blank. Caption: the window's caption, #0
// and the catalogue's caption, or the catalogue's caption alone. Width, Height, Left and Top
// apply when not negative; Left or Top -2 centres the window on the screen. ColumnCaptions:
// "Caption#width@..." per grid column; ColumnAlignments: "L", "R" or "C" per column ("@"
// between). With the 19th pick list open the call is refused with a warning and leaves Result
// and ExtraResult as they were; otherwise Result is the chosen key, empty on cancel.
void ShowHelpListEx(const std::string& InitValue, const std::string& Alias,
                    const std::string& Table, const std::string& KeyField,
                    const std::string& ShowFields, const std::string& Filter,
                    const std::string& ExtraFields, std::string& ExtraResult, int Menu1, int Menu2,
                    int Feature, const std::string& Caption, int Width, int Height, int Left,
                    int Top, bool ShowTitles, const std::string& ColumnCaptions,
                    const std::string& ColumnAlignments, const std::string& JoinTable,
                    const std::string& JoinField, bool UseLotQuery,
                    const std::string& JoinLinkField, const std::string& MainLinkField,
                    data::DataSet* SourceDataSet, std::string& Result);

// The short form: height 350, the window placed by itself, titles when ColumnCaptions is not
// empty. A width of 0 or 320 gives way to a larger pick-list width setting (1, 703, 789, 738).
void ShowHelpList(const std::string& InitValue, const std::string& Alias, const std::string& Table,
                  const std::string& KeyField, const std::string& ShowFields,
                  const std::string& JoinTable, const std::string& JoinField,
                  const std::string& Filter, int Menu1, int Menu2, int Feature,
                  const std::string& Caption, const std::string& ColumnCaptions, int Width,
                  std::string& Result);

// Fills the top pick-list window: its rows, statement and grid columns (the key, then each of
// ShowFields), positioned on the first row whose key starts with InitValue. False when the
// server gave nothing ("Няма данни!") or its rows could not be loaded ("Transffer Error"). Other
// errors (a refused filter, a missing field) are shown and the window keeps what it holds.
bool BuildHelpListData(const std::string& InitValue, const std::string& Alias,
                       const std::string& Table, const std::string& KeyField,
                       const std::string& ShowFields, const std::string& JoinTable,
                       const std::string& JoinField, const std::string& Filter,
                       data::DataSet* SourceDataSet, const std::string& JoinLinkField,
                       const std::string& MainLinkField);

// The batch lists belong to the ledger: its builder fills the top window as BuildHelpListData
// does, with the same arguments. Without one installed, batch lists are built as plain lists.
using LotPickListBuilder = std::function<bool(
    const std::string& InitValue, const std::string& Alias, const std::string& Table,
    const std::string& KeyField, const std::string& ShowFields, const std::string& JoinTable,
    const std::string& JoinField, const std::string& Filter, data::DataSet* SourceDataSet,
    const std::string& JoinLinkField, const std::string& MainLinkField)>;
void SetLotPickListBuilder(LotPickListBuilder builder);

} // namespace common
