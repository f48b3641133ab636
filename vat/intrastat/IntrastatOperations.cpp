// The Intrastat operations registered with the application server.
#include "vat/intrastat/IntrastatOperations.h"

#include "vat/intrastat/IntrastatDeclarations.h"
#include "vat/intrastat/IntrastatEditing.h"
#include "vat/intrastat/IntrastatMonth.h"

namespace vat {

// Binds seven operation keys to the functions that serve them: the month's generation, the open,
// fetch, apply and close calls of an edit, the counter draw and the recording of a declaration. It
// only fills the registry it is given and runs none of them.
void RegisterIntrastatOperations(server::TServerMethods1Registry& registry) {
    registry.Register<server::TServerMethods1Ops::GenIntraStat>(&GenIntraStat);
    registry.Register<server::TServerMethods1Ops::OpenIntraStat>(&OpenIntraStat);
    registry.Register<server::TServerMethods1Ops::FetchIntraStat>(&FetchIntraStat);
    registry.Register<server::TServerMethods1Ops::ApplyIntraStat>(&ApplyIntraStat);
    registry.Register<server::TServerMethods1Ops::CloseIntraStat>(&CloseIntraStat);
    registry.Register<server::TServerMethods1Ops::NextIntrastatNumber>(&NextIntrastatNumber);
    registry.Register<server::TServerMethods1Ops::RecordIntrastatDeclaration>(
        &RecordIntrastatDeclaration);
}

} // namespace vat
