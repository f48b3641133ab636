// The asking operations for choices: data kinds, radio choices of the caller, report subjects,
// groupings, original and copy, check lists and analytic cuts. Plain variants return true on
// "ОК"; step variants return the modal result (1, 2, 4) with "Назад" enabled by AllowBack.
#pragma once
#include <string>
#include <vector>

namespace reporting {

bool AskDataKind(int& Kind);
int AskDataKindStep(int& Kind, bool AllowBack);
bool AskRadioChoice(const std::string& Title, const std::string& Item1, const std::string& Item2,
                    const std::string& Item3, int& Choice, const std::string& Item4);
int AskRadioChoiceStep(const std::string& Title, const std::string& Item1, const std::string& Item2,
                       const std::string& Item3, int& Choice, bool AllowBack,
                       const std::string& Item4);
bool AskListChoice(const std::string& Title, const std::vector<std::string>& Items, int& Choice,
                   int Height, int Width);
int AskListChoiceStep(const std::string& Title, const std::vector<std::string>& Items, int& Choice,
                      bool AllowBack, int Height, int Width);
bool AskMatOrGoods(int& Choice, std::string& ChoiceText);
int AskMatOrGoodsStep(int& Choice, std::string& ChoiceText, bool AllowBack);
// 1 materials, 2 goods, 3 finished products, 4 auxiliary and 5 main work in progress.
bool AskReportSubject(int& Choice, std::string& ChoiceText);
int AskReportSubjectStep(int& Choice, std::string& ChoiceText, bool AllowBack);
bool AskVatJournalKind(int& Kind);
bool AskViewChoice(int& Choice);
bool AskBalanceFilter(int& Choice);
int AskBalanceFilterStep(int& Choice, bool AllowBack);
bool AskUnconfirmedProformasOnly(bool& OnlyUnconfirmed);
bool AskTwoOptions(const std::string& Title, const std::string& Item1, const std::string& Item2,
                   int& Choice);
int AskTwoOptionsStep(const std::string& Title, const std::string& Item1, const std::string& Item2,
                      int& Choice, bool AllowBack);
bool AskTwoOptionsDlg(const std::string& Title, const std::string& Item1, const std::string& Item2,
                      int& Choice);
int AskTwoOptionsDlgStep(const std::string& Title, const std::string& Item1,
                         const std::string& Item2, int& Choice, bool AllowBack);
bool AskDateGrouping(bool& ByEntryDate);
int AskDateGroupingStep(bool& ByEntryDate, bool AllowBack);
bool AskAccountGrouping(int& Grouping);
bool AskOriginalOrCopy(bool& IsOriginal);
int AskOriginalOrCopyStep(bool& IsOriginal, bool AllowBack);
// 1 original, 2 copy, 3 neither.
int AskOriginalCopyOrNoneStep(int& Choice, bool AllowBack);
// After "ОК" Kind: 1 original only, 2 both, 0 copy only; after any other button −1.
int AskOriginalAndCopyStep(int& Kind, bool Original, bool Copy, bool AllowBack);
// Items separated by ","; Result the positions of the ticked items joined by "," (empty unless
// "ОК").
void AskCheckList(const std::string& Title, const std::string& Items, std::string& Result);
bool AskAnalyticCut(const std::string& Account, int Levels, std::string& Cut1, std::string& Cut2,
                    std::string& Cut3, std::string& Cut4, std::string& Cut5);
int AskAnalyticCutStep(const std::string& Account, int Levels, std::string& Cut1, std::string& Cut2,
                       std::string& Cut3, std::string& Cut4, std::string& Cut5, bool AllowBack);
bool AskListSelection(const std::string& Caption, const std::vector<std::string>& Source,
                      std::vector<std::string>& Chosen, const std::string& SourceLabel,
                      const std::string& ChosenLabel);

} // namespace reporting
