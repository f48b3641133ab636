// What the asset document windows share: the asset's card as they read it, the posting sides
// resolved through the posting schemes, the yearly rates of the rate dialogs, the pick lists,
// the document's number and the save of its rows.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/posting/AssetServiceEntryRowViews.h"
#include "platform/core/DateTime.h"
#include "platform/data/Value.h"

namespace ui {
class Control;
class Edit;
class Form;
} // namespace ui

namespace assets {

class AssetSaldoReader;

// The asset's card as the entry windows read it (DA_Main).
struct EntryCard {
    std::string InvN, Ime, Ekos, FabrN, MejdN, Darjava, Miarka;
    std::string BalSmetka, BalSmVar, AmSmetka, AmVari, RezSmetka;
    std::string Zveno, Mol, DataPV;
    double PStoin = 0, NabrAmort = 0, PRezerv = 0;
};
// The card of invN; nothing when the register has no such asset.
std::optional<EntryCard> ReadEntryCard(const std::string& invN);

// An account and its five analytic values after a posting resolution.
struct EntrySide {
    std::string Account;
    std::array<std::string, 5> Levels;
};
// The posting context set to account and levels, then the variant applied, or, with no variant,
// the user asked for the posting method. Nothing when it was cancelled or the variant is unknown.
std::optional<EntrySide> ResolveEntrySide(const std::string& account,
                                          const std::array<std::string, 5>& levels,
                                          const std::string& variant);
// The balance, depreciation and reserve sides of an asset.
struct AssetSides {
    EntrySide Bal, Am, Rez;
};
// The sides of the card's asset at the unit and person: the balance account with (inventory
// number, unit, person), the depreciation and, when the card has one, the reserve account with
// (balance account, inventory number, unit). False when a resolution was cancelled.
bool ResolveAssetSides(const EntryCard& card, const std::string& zveno, const std::string& mol,
                       const std::string& rezVari, AssetSides& sides);
// The acquisition side of the code (DA_KodPrid) into side. A code without a variant asks the
// user for the posting when the code is left (atSave false) and keeps that answer; a code with
// one is resolved at the save with the levels (inventory number, unit, person). False when the
// code is unknown or the resolution was cancelled.
bool ResolveAcquisition(const std::string& code, const std::string& invN, const std::string& zveno,
                        const std::string& mol, bool atSave, std::optional<EntrySide>& side);

// The straight-line rates of the rate dialog: 100 ÷ years to two decimals, the last taking the
// remainder ("16.67" five times and "16.65" for six years).
std::vector<std::string> StraightLineRates(int years);
// The sum-of-years'-digits rates: (years − i + 1) ÷ (1 + ... + years) × 100 as whole percents,
// halves to even.
std::vector<std::string> SumOfYearsRates(int years);
// The rate lines kept for the asset: each rate and the last once more; nothing when they sum to
// more than 100 %.
std::optional<std::vector<std::string>> KeptRateLines(const std::vector<std::string>& rates);
// The lines as the plan row (7131) carries them.
std::string PlanRateText(const std::vector<std::string>& lines);
// The rates of a tax category of rate r: r written (whole part of 100 ÷ r) + 1 times.
std::vector<std::string> CategoryRates(double rate);

constexpr const char* kRateSumRefusal = "Сумата не може да бъде по-голяма от 100%";
constexpr const char* kCoefficientRefusal = "Коефициента трябва да е между 1.50 и 2.50 !";

// The pick list of a field of the entry windows: double click or F10 opens it; a chosen key goes
// into the field and the focus to next (when given).
void BindPickList(ui::Form& form, ui::Edit& field, std::function<std::string()> choose,
                  ui::Control* next);

// The nameField of the row of table whose idField holds key (a name of the program, never of
// the user); nothing when there is no such row.
std::optional<std::string> CatalogueRowName(const std::string& table, const std::string& idField,
                                            const std::string& nameField, const data::Value& key);

// The balances of an asset through the server's DActiv_GetSaldo (the in-process server in local
// mode).
std::unique_ptr<AssetSaldoReader> ServerAssetBalances();

// An amount as the asset windows show it (the session's amount mask).
std::string AssetAmount(double v);

// The next number of counter that the register does not hold; nothing after the counter's
// message.
std::optional<std::string> DrawDocumentNumber(const char* counter, const char* registerTable);
// Whether the register holds the number.
bool DocumentNumberTaken(const char* registerTable, const std::string& number);
// The number field left blank gets the next number drawn; false when none could be drawn.
bool FillDocumentNumber(ui::Edit& number, const char* counter, const char* registerTable);

// The document's rows saved from form (its Tag the document type): on success the form is closed,
// the after-save step runs for date and message 2015 with menuGroup reopens the window. False,
// with the form left open, when the server refused it.
struct EntryRecord {
    std::int64_t No = 0;
    std::int64_t TipRec = 0;
    std::string Sud;
};
bool SaveAssetDocument(ui::Form& form, const std::vector<EntryRecord>& records, core::DateTime date,
                       int menuGroup);

} // namespace assets
