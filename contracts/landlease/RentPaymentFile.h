// The rent payment file (3/567/573): one fixed-width line of 136 characters per heir with the
// money value of the rent, under a header with the firm and the total, in Windows-1251 with
// CR LF; heirs whose personal number is not valid go to a second file for correction.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace contracts {

// One heir's rent (a quantity, e.g. kilograms of grapes) to be paid at a unit price.
struct RentPayee {
    std::string Egn, Name;
    double Rent = 0;
};

struct RentFirm {
    std::string Bulstat, Name, City, Address;
};

struct RentPaymentOutcome {
    bool Written = false;
    int LastNumber = 0; // the last sequence number written
    int InvalidEgn = 0;
    std::string Error; // why nothing was written
};

// The lines as the file holds them (Windows-1251, without the line end).
std::string RentPaymentHeader(const RentFirm& firm, double total, int year);
std::string RentPaymentLine(int number, const std::string& egn, const std::string& name,
                            double amount);

// The heirs summed by personal number and name, those without a number left out, in the order
// they first appear.
std::vector<RentPayee> SumRentByHeir(const std::vector<RentPayee>& rows);

// Writes <company number>.TXT and <company number>_err_egn.TXT in the folder. Each amount is
// the rent × price rounded up to the amount mask's decimals; the header's total is the sum of
// the lines written. `append` is asked when the payment file exists: true keeps its lines,
// adds their total to the header and continues their numbering.
RentPaymentOutcome WriteRentPaymentFile(const std::string& folder, const RentFirm& firm, int year,
                                        double price, const std::vector<RentPayee>& payees,
                                        const std::string& amountMask,
                                        const std::function<bool()>& append);

} // namespace contracts
