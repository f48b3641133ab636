// The asking operations of the fixed catalogues' codes. Each writes the code back whatever
// button ended the dialog; plain variants return true on "ОК", step variants the modal result.
#pragma once
#include <string>

namespace reporting {

bool AskWarehouse(std::string& Code, const std::string& Caption);
int AskWarehouseStep(std::string& Code, bool AllowBack, const std::string& Caption);
bool AskZveno(std::string& Code);
// After "ОК" a code the MOL catalogue lacks is reported and asked again.
bool AskMol(std::string& Code);
int AskMolStep(std::string& Code, bool AllowBack);
bool AskContragent(const std::string& Label, std::string& Code);
// Filter: a condition on KLIENTY the program builds; with Restrict the contragent must meet it.
int AskContragentStep(const std::string& Label, std::string& Code, bool AllowBack,
                      const std::string& Filter, bool Restrict);
bool AskUser(std::string& Code);
int AskUserStep(std::string& Code, bool AllowBack);
bool AskMaterial(std::string& Code, const std::string& Label);
bool AskMaterialEx(std::string& Code, const std::string& Label, bool NoLots);
int AskMaterialStep(std::string& Code, bool AllowBack, const std::string& Label);
bool AskService(std::string& Code, const std::string& Label);
int AskServiceStep(std::string& Code, const std::string& Label, bool AllowBack);
// Kind "usl" (any case) asks the groups of services.
bool AskGroup(const std::string& Caption, std::string& Code, const std::string& Kind);
int AskGroupStep(const std::string& Caption, std::string& Code, bool AllowBack,
                 const std::string& Kind);
bool AskSubgroup(const std::string& Caption, const std::string& Group, std::string& Code,
                 const std::string& Kind);
int AskSubgroupStep(const std::string& Caption, const std::string& Group, std::string& Code,
                    bool AllowBack, const std::string& Kind);
int AskSubgroupKindStep(const std::string& Caption, const std::string& Group,
                        const std::string& Subgroup, std::string& Code, bool AllowBack,
                        const std::string& Kind);
bool AskPriceKind(const std::string& Caption, std::string& Code);
bool AskZaiavka(std::string& Code, const std::string& Caption);
int AskZaiavkaStep(std::string& Code, bool AllowBack, const std::string& Caption);

} // namespace reporting
