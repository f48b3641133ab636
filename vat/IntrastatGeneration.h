// The generation of an Intrastat month (2/891/898): the year, the month and the flows asked, the
// question before a month that has rows is built again, the build on the server, and the editor
// opened on the month.
#pragma once

namespace vat {

void GenerateIntrastatData();

} // namespace vat
