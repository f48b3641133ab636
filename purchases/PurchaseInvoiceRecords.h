// The screen document of a purchase invoice: the header record, one record per row with the
// warehouse receipt numbers, and the VAT-ledger record (with a second one for a protocol of kind
// 21 or 22), filled from the window's header and a copy of its rows. Plain code: the window
// gives it what it shows, the tests call it directly.
#pragma once
#include <string>

#include "purchases/PurchaseSaveSteps.h"

namespace data {
class DataSet;
}

namespace purchases {

// The header as the window shows it, and the protocol data the save keeps across attempts.
struct PurchaseSaveHeader {
    std::string SchDate, NDoc, DocDate, Valuta;
    double Rate = 1;
    std::string VidDoc, Deal, NDost;
    std::string DostName, DostCity, DostAddr, DostPhone, DostBank, DostBankCode, DostMol;
    std::string DostVatNo, DostBulstat, KodPrid;
    double Sum = 0, DDS = 0, SumDDS = 0;
    std::string GSmetka, GAn1, GAn2, GAn3, GAn4, GAn5, GMSmetka;
    std::string SrokPl;
    std::string IntrSdelka, IntrUslDost, IntrRegion, IntrTrans, IntrNacTr;
    bool IntrastatFL = false;
    std::string DanData, VidPL, DDSRejim;
    bool RegimeShown = false; // the VAT regime field is shown: its text picks the VAT account
    bool ByProtocol = false;  // "Ф-ра по протокол" is checked
    // The protocol of self-assessed VAT: number, date and kind; the sum is per attempt.
    std::string VopProtN, VopProtData, VopProtSdel;
    double SelfAssessed = 0;
};

// Whether the document kind is "9" with setting 955/0/0/3 on: the invoice gets a protocol of
// self-assessed VAT.
bool SelfAssessedInvoice(const PurchaseSaveHeader& head);

// Draws the number of the protocol of self-assessed VAT once: a number already drawn is kept. The
// counter "Num_VOPProt" is drawn until a number the catalogue Num_VOPProt does not hold. False
// when none could be drawn.
bool NumberVopProtocol(PurchaseSaveHeader& head);

// Appends the records in order: the header (No 1, kind 10), row i as No i + 2 of its kind, the
// VAT-ledger record and, for a protocol of kind 21 or 22, the second one. Draws the warehouse
// receipt numbers into the rows when setting 4/802/700/14 is on. The self-assessed VAT of the
// protocol rows is added to head.SelfAssessed. False, after "Няма въведени стоки или услуги",
// when there are no rows.
bool WriteSM725(PurchaseSaveHeader& head, SaveRows& rows, data::DataSet& records);

// The description of the document: a free-text first row with setting 1/703/789/925 on, else
// after the first other row: "Покупка-стока-" and the material, "Консигн.-стока-" and the
// material (without the prefix when the setting is on), "Покупка-услуга-" and the service,
// "Покупка ДА: " and the asset, or "Покупка".
std::string PurchaseDescription(const SaveRows& rows);

} // namespace purchases
