// The fixed-width records of the VAT files for the revenue agency, in the MIK code page (the
// older files) or in Windows-1251 (the current ones): the field forms, the zero padding and the
// date form, and the refusal that names the record and the field.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/DateTime.h"
#include "platform/core/Error.h"

namespace vat {

// A value that cannot be written; the message names the record and the field.
class VatFileError : public core::Error {
public:
    using core::Error::Error;
};

// Text preceded by "0"s up to Width characters; unchanged when it has Width or more.
std::string ZeroPadding(std::string_view Text, int Width);
// "dd/MM/yyyy"; a zero date is "  /  /    ".
std::string FormatVatFileDate(core::DateTime Date);
// The MIK bytes of a text: printable ASCII stays, the Cyrillic letters А..я become 128..191;
// nullopt for anything else (no MIK form, or a control character that would break the record).
std::optional<std::string> ToMikBytes(std::string_view Text);
// The Windows-1251 bytes of a text; nullopt for a character the code page lacks or a control
// character.
std::optional<std::string> ToAnsiBytes(std::string_view Text);

// The code page of a file's records.
enum class VatCodePage { Mik, Ansi };

// One record: fields appended left to right, each converted and checked. Texts are free texts
// (names, subjects, persons) cut to their width at a character; values are numbers and
// identifiers, refused when longer than their width.
class VatRecord {
public:
    // Where names the record in messages ("ПРОДАЖБИ, ред 3").
    explicit VatRecord(std::string Where, VatCodePage Page = VatCodePage::Mik)
        : where_(std::move(Where)), page_(Page) {}

    enum class Align { Right, Left };
    VatRecord& Text(std::string_view Value, int Width, Align A, std::string_view Field);
    VatRecord& Value(std::string_view Value, int Width, Align A, std::string_view Field);
    // Written as it is, without width.
    VatRecord& Free(std::string_view Value, std::string_view Field);
    // N: fixed, two decimals, "." separator, right-justified in Width.
    VatRecord& Amount(double Value, std::string_view Field, int Width = 15);
    // D.
    VatRecord& Date(core::DateTime Value);
    // K: two digits, refused above 99 or below 0.
    VatRecord& Kind(int Value, std::string_view Field);
    VatRecord& Blanks(int Count);

    // The record's bytes followed by CR LF.
    std::string Line() const { return bytes_ + "\r\n"; }
    void AppendLineTo(std::string& Out) const {
        Out += bytes_;
        Out += "\r\n";
    }
    // Starts the next record over, keeping the room of the one before.
    void Restart(std::string_view Where) {
        where_.assign(Where);
        bytes_.clear();
    }

private:
    std::string Mik(std::string_view Value, std::string_view Field) const;
    [[noreturn]] void TooLong(std::string_view Value, int Width, std::string_view Field) const;
    void Put(std::string_view bytes, int Width, Align A);

    std::string where_;
    VatCodePage page_;
    std::string bytes_;
    std::string text_; // a text field's bytes; its room is kept from field to field
};

// The amount as N writes it, without the padding: "-1234.50".
std::string VatFileAmountText(double Value);

} // namespace vat
