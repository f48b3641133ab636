// The layout texts of the export documents and their preview.
#include "printing/ExportTemplates.h"

#include "platform/core/Error.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Form.h"
#include "reporting/TPreviewFR_form.h"

namespace printing {

namespace {

// The two letterhead logos (small PNG pictures).
#define PELVA_KUVANT_LOGO                                                                          \
    "89504e470d0a1a0a0000000d494844520000003c0000001408020000005e61c97e000000364944415478da6310b1" \
    "e919728861d4d1a38e1e75f42076f4ff410c461d3deae851478f3a9aca8e1ead5c461d3deae851470f3f47030052" \
    "f90e96a0df84c50000000049454e44ae426082"
// Hex text placed inside the Dunovarta_Logo picture of the order confirmation and the invoice; the
// dispatch note prints no logo. The logos and the bank expressions are macros, not constants,
// because the layouts join them to the raw-string pieces around them by literal concatenation,
// which works only on literals. Keep the space between a closing quote and the macro name: without
// it the name would be read as a literal suffix. This logo is the fallback: it shows for any
// PrintType other than 'Kuvant', an empty one included, so exactly one of the two pictures is
// visible.
#define PELVA_DUNOVARTA_LOGO                                                                       \
    "89504e470d0a1a0a0000000d494844520000003c0000001408020000005e61c97e000000364944415478da6390cb" \
    "b319728861d4d1a38e1e75f42076f4ff410c461d3deae851478f3a9aca8e1ead5c461d3deae851470f3f4703004f" \
    "1dcd37526e09dd0000000049454e44ae426082"

// BankCode2 holds "BIC/IBAN"; without "/" the bank fields keep the variables BIC and IBAN.
#define PELVA_BIC                                                                                  \
    "IF(POS('/', HeadTB.BankCode2) &gt; 0, "                                                       \
    "COPY(HeadTB.BankCode2, 1, POS('/', HeadTB.BankCode2) - 1), BIC)"
// Both halves split at the first "/". For "ABCD/12345" POS gives 5, so the BIC is COPY from 1 for
// 4 characters, "ABCD", and the IBAN is COPY from 6 for up to 30 characters, "12345". Without a
// "/" POS gives 0 and the expression yields the report variable instead, so a caller whose
// HeadTB.BankCode2 holds no pair must set BIC and IBAN. The layouts put the macro between [ and ],
// as they do with their other expressions, and the comparison sign is written as an entity because
// the text is part of an XML layout.
#define PELVA_IBAN                                                                                 \
    "IF(POS('/', HeadTB.BankCode2) &gt; 0, "                                                       \
    "COPY(HeadTB.BankCode2, POS('/', HeadTB.BankCode2) + 1, 30), IBAN)"

// DocType is a code here: '710' turns the page into a purchase order, changing the title and the
// code caption and hiding the PO reference, PO date and delivery address. For '610' a PONo such as
// "A12!B7" is split at "!" (position 4) and printed as "A12 / B7"; other values print unchanged.
// Empty variables have fallbacks: DeliveryDate gives way to HeadTB.SrokPL, UslDost to 'Delivery:',
// PriceFormat to '%2.5n'; CreatorName gives way to HeadTB.Creator only when it is '@@'. Rows of
// RowType 24 still print quantity and price, but their value is hidden and left out of the total.
constexpr const char* kOrderConfirm = R"xml(<layout title="Order Confirmation">
  <page paper="A4" orientation="portrait" top="10" bottom="10" left="10" right="10"/>
  <dataset name="HeadTB"/>
  <dataset name="RPrn"/>
  <variable name="CompanyName"/>
  <variable name="WebAddres"/>
  <variable name="Telefon"/>
  <variable name="Fax"/>
  <variable name="Addres_L1"/>
  <variable name="Addres_L2"/>
  <variable name="DocType"/>
  <variable name="PrintType"/>
  <variable name="CurrencyName"/>
  <variable name="PriceFormat"/>
  <variable name="DeliveryDate"/>
  <variable name="UslDost"/>
  <variable name="PaymentCondition"/>
  <variable name="CreatorName"/>
  <variable name="CP_Email"/>
  <variable name="BIC"/>
  <variable name="IBAN"/>
  <variable name="BankName"/>
  <variable name="BankAddress"/>
  <band type="pageheader" name="PageHeader1" height="126">
    <picture name="Kuvant_Logo" left="0" top="0" width="210" height="70" stretch="1" visible="PrintType = 'Kuvant'">)xml" PELVA_KUVANT_LOGO
                                      R"xml(</picture>
    <picture name="Dunovarta_Logo" left="0" top="0" width="210" height="70" stretch="1" visible="PrintType &lt;&gt; 'Kuvant'">)xml" PELVA_DUNOVARTA_LOGO
                                      R"xml(</picture>
    <text name="SellerName" left="420" top="0" width="298" height="16" bold="1">[CompanyName]</text>
    <text name="SellerAddr1" left="420" top="16" width="298" height="15">[Addres_L1]</text>
    <text name="SellerAddr2" left="420" top="31" width="298" height="15">[Addres_L2]</text>
    <text name="SellerCountry" left="420" top="46" width="298" height="15">Bulgaria</text>
    <text name="SellerVat" left="420" top="61" width="298" height="15">VAT [HeadTB.DanN2]</text>
    <text name="SellerTel" left="420" top="76" width="298" height="15">Tel.: [Telefon]</text>
    <text name="SellerFax" left="420" top="91" width="298" height="15">Fax: [Fax]</text>
    <text name="SellerWeb" left="420" top="106" width="298" height="15">[WebAddres]</text>
  </band>
  <band type="child" name="DocInfo" parent="PageHeader1" height="196" visible="PAGENUMBER = 1">
    <text name="Title" left="0" top="4" width="718" height="26" size="16" bold="1" align="center">[IF(DocType = '710', 'Purchase Order', 'Order Confirmation')]</text>
    <text name="DocInfoCap" left="0" top="36" width="300" height="16" bold="1">Document Information</text>
    <text name="DocNoCap" left="0" top="54" width="130" height="15">Doc. No./Date</text>
    <text name="DocNo" left="130" top="54" width="240" height="15">[HeadTB.NoDoc] / [HeadTB.DateDoc]</text>
    <text name="PORefCap" left="0" top="70" width="130" height="15" visible="DocType &lt;&gt; '710'">PO/Reference No.</text>
    <text name="PORef" left="130" top="70" width="240" height="15" wrap="1" visible="DocType &lt;&gt; '710'">[IF(DocType = '610' AND POS('!', HeadTB.PONo) &gt; 0, COPY(HeadTB.PONo, 1, POS('!', HeadTB.PONo) - 1) + ' / ' + COPY(HeadTB.PONo, POS('!', HeadTB.PONo) + 1, 200), HeadTB.PONo)]</text>
    <text name="PODateCap" left="0" top="86" width="130" height="15" visible="DocType &lt;&gt; '710'">PO Date</text>
    <text name="PODate" left="130" top="86" width="240" height="15" visible="DocType &lt;&gt; '710'">[HeadTB.DataDost]</text>
    <text name="CustCodeCap" left="0" top="102" width="130" height="15">[IF(DocType = '710', 'Supplyer Code:', 'Customer Code:')]</text>
    <text name="CustCode" left="130" top="102" width="240" height="15">[HeadTB.NoCustK]</text>
    <text name="DeliveryDateCap" left="0" top="118" width="130" height="15">Delivery Date:</text>
    <text name="DeliveryDateMemo" left="130" top="118" width="240" height="15">[IF(DeliveryDate &lt;&gt; '', DeliveryDate, HeadTB.SrokPL)]</text>
    <text name="ContactCap" left="0" top="134" width="130" height="15">Contact Person:</text>
    <text name="Contact" left="130" top="134" width="240" height="15">[IF(CreatorName = '@@', HeadTB.Creator, CreatorName)]</text>
    <text name="EmailCap" left="0" top="150" width="130" height="15">e-mail:</text>
    <text name="Email" left="130" top="150" width="240" height="15">[CP_Email]</text>
    <text name="DeliveryCond" left="0" top="166" width="370" height="15">[IF(UslDost &lt;&gt; '', UslDost, 'Delivery:')]</text>
    <text name="RecipientName" left="400" top="54" width="318" height="15" bold="1">[HeadTB.Nm1]</text>
    <text name="RecipientAddr" left="400" top="70" width="318" height="30" wrap="1">[HeadTB.Addr1]</text>
    <text name="DeliveryAddrCap" left="400" top="102" width="318" height="15" bold="1" visible="DocType &lt;&gt; '710'">Delivery address</text>
    <text name="DeliveryAddr" left="400" top="118" width="318" height="45" wrap="1" visible="DocType &lt;&gt; '710'">[HeadTB.PoluchilAddr]</text>
  </band>
  <band type="columnheader" name="Columns" height="50">
    <text name="DetailsCap" left="0" top="2" width="300" height="16" bold="1">Order Details</text>
    <shape name="HeadLine" left="0" top="20" width="718" height="1" kind="hline"/>
    <text name="ItemCap" left="0" top="22" width="80" height="15" bold="1">Item</text>
    <text name="MaterialCap" left="84" top="22" width="250" height="13" bold="1">Material</text>
    <text name="DescriptionCap" left="84" top="34" width="250" height="13">Description</text>
    <text name="QuantityCap" left="338" top="22" width="90" height="15" bold="1" align="right">Quantity</text>
    <text name="PriceCap" left="432" top="22" width="100" height="15" bold="1" align="right">Price</text>
    <text name="PriceUnitCap" left="540" top="22" width="60" height="15" bold="1">Price Unit</text>
    <text name="ValueCap" left="604" top="22" width="114" height="13" bold="1" align="right">Value</text>
    <text name="WithoutVatCap" left="604" top="34" width="114" height="13" align="right">Without VAT</text>
    <shape name="HeadLine2" left="0" top="48" width="718" height="1" kind="hline"/>
  </band>
  <band type="masterdata" name="MasterData1" height="18" dataset="RPrn">
    <text name="RowId" left="0" top="1" width="80" height="15">[RPrn.ID]</text>
    <text name="RowText" left="84" top="1" width="250" height="15" wrap="1" stretch="1">[RPrn.Text]</text>
    <expr name="RowKol" left="338" top="1" width="90" height="15" align="right" mask="# ##0.000">RPrn.Kol1</expr>
    <text name="RowPrice" left="432" top="1" width="100" height="15" align="right">[FORMATNUMERIC(IF(PriceFormat &lt;&gt; '', PriceFormat, '%2.5n'), RPrn.EdCena)]</text>
    <text name="RowUnit" left="540" top="1" width="60" height="15">[RPrn.Mrka1]</text>
    <text name="RowValue" left="604" top="1" width="114" height="15" align="right" visible="RPrn.RowType &lt;&gt; 24">[FORMATNUMERIC('%2.2n', RPrn.SumBezDDS)] [CurrencyName]</text>
  </band>
  <band type="summary" name="Summary1" height="24">
    <shape name="TotalLine" left="0" top="1" width="718" height="1" kind="hline"/>
    <text name="TotalCap" left="432" top="4" width="100" height="16" bold="1">Total:</text>
    <expr name="TotalValue" left="540" top="4" width="178" height="16" bold="1" align="right">FORMATNUMERIC('%2.2n', SUM(IF(RPrn.RowType &lt;&gt; 24, RPrn.SumBezDDS, 0))) + ' ' + CurrencyName</expr>
  </band>
  <band type="child" name="ConditionsChild" parent="Summary1" height="84">
    <text name="ConditionsCap" left="0" top="6" width="300" height="16" bold="1">Conditions</text>
    <text name="WeightCap" left="0" top="24" width="300" height="15">Weight - Volume</text>
    <text name="PaymentCap" left="0" top="40" width="80" height="15">Payment:</text>
    <text name="Payment" left="80" top="40" width="638" height="15">[PaymentCondition]</text>
    <text name="Incoterms" left="0" top="56" width="300" height="15">INCOTERMS 2010</text>
  </band>
  <band type="pagefooter" name="PageFooter1" height="56">
    <shape name="FooterLine" left="0" top="1" width="718" height="1" kind="hline"/>
    <text name="IBANCap" left="0" top="4" width="60" height="15" bold="1">IBAN:</text>
    <text name="IBANMemo" left="60" top="4" width="260" height="15">[)xml" PELVA_IBAN R"xml(]</text>
    <text name="BICCap" left="330" top="4" width="40" height="15" bold="1">BIC:</text>
    <text name="BICMemo" left="370" top="4" width="180" height="15">[)xml" PELVA_BIC R"xml(]</text>
    <text name="BankAddressCap" left="0" top="20" width="120" height="15" bold="1">BANK ADDRESS:</text>
    <text name="BankNameMemo" left="120" top="20" width="598" height="15" visible="BankName &lt;&gt; ''">[BankName]</text>
    <text name="BankAddressMemo" left="120" top="36" width="598" height="15" visible="BankAddress &lt;&gt; ''">[BankAddress]</text>
  </band>
</layout>
)xml";

// PrnKind and RowType decide what a row shows. A RowType 24 row appears only when PrnKind is 'USL'
// or its Partida is '_MANUAL', and then as text alone: its other cells are hidden and both totals
// count it as 0. With rows of 100.00 (type 22) and 50.00 (type 24) the total is 100.00. Type 22
// text is ID, Text and DostKod, type 23 Text and DostKod, others Text alone. 'USL' also hides the
// weights and pallets. An empty VODText prints the Bulgarian origin line. Page 1 carries the full
// DocData band, later pages a one-line caption in the page header.
constexpr const char* kInvoice = R"xml(<layout title="Invoice">
  <page paper="A4" orientation="portrait" top="10" bottom="10" left="10" right="10"/>
  <dataset name="HeadTB"/>
  <dataset name="RPrn"/>
  <variable name="CompanyName"/>
  <variable name="WebAddres"/>
  <variable name="Telefon"/>
  <variable name="Fax"/>
  <variable name="Addres_Ln1"/>
  <variable name="Addres_Ln2"/>
  <variable name="Place"/>
  <variable name="DocType"/>
  <variable name="PrintType"/>
  <variable name="CurrencyName"/>
  <variable name="PaymentCondition"/>
  <variable name="BIC"/>
  <variable name="IBAN"/>
  <variable name="BankName"/>
  <variable name="BankAddress"/>
  <variable name="TruckNom"/>
  <variable name="TransportType"/>
  <variable name="DLVCond"/>
  <variable name="Contract"/>
  <variable name="KolNetto"/>
  <variable name="KolBrutto"/>
  <variable name="BrPaleti"/>
  <variable name="InWords"/>
  <variable name="SrokPL"/>
  <variable name="PrnKind"/>
  <variable name="VODText"/>
  <band type="pageheader" name="PageHeader1" height="148">
    <picture name="Kuvant_Logo" left="0" top="0" width="210" height="70" stretch="1" visible="PrintType = 'Kuvant'">)xml" PELVA_KUVANT_LOGO
                                 R"xml(</picture>
    <picture name="Dunovarta_Logo" left="0" top="0" width="210" height="70" stretch="1" visible="PrintType &lt;&gt; 'Kuvant'">)xml" PELVA_DUNOVARTA_LOGO
                                 R"xml(</picture>
    <text name="SellerName" left="420" top="0" width="298" height="16" bold="1">[CompanyName]</text>
    <text name="SellerAddr1" left="420" top="16" width="298" height="15">[Addres_Ln1]</text>
    <text name="SellerAddr2" left="420" top="31" width="298" height="15">[Addres_Ln2]</text>
    <text name="SellerCountry" left="420" top="46" width="298" height="15">Bulgaria</text>
    <text name="SellerVat" left="420" top="61" width="298" height="15">VAT  [HeadTB.DanN2]</text>
    <text name="SellerTel" left="420" top="76" width="298" height="15">Tel.: [Telefon]</text>
    <text name="SellerFax" left="420" top="91" width="298" height="15">Fax: [Fax]</text>
    <text name="SellerWeb" left="420" top="106" width="298" height="15">[WebAddres]</text>
    <text name="PageNo" left="418" top="126" width="240" height="15" align="right">Page No.: [PAGENUMBER] / </text>
    <sysdata name="PageCount" left="658" top="126" width="60" height="15" kind="pagecount"/>
    <text name="CompactCaption" left="0" top="126" width="410" height="18" bold="1" visible="PAGENUMBER &gt; 1">[DocType] [HeadTB.NoDoc] / [HeadTB.DateDoc]</text>
  </band>
  <band type="child" name="DocData" parent="PageHeader1" height="150" visible="PAGENUMBER = 1">
    <text name="DocTypeMemo" left="0" top="2" width="718" height="22" size="14" bold="1">[DocType]</text>
    <text name="DocNoMemo" left="0" top="26" width="400" height="16" bold="1">[HeadTB.NoDoc] / [HeadTB.DateDoc]</text>
    <text name="BuyerCap" left="0" top="48" width="340" height="15" bold="1"> buyer /importer/</text>
    <text name="BuyerName" left="0" top="64" width="340" height="15">[HeadTB.Nm1]</text>
    <text name="BuyerAddr" left="0" top="80" width="340" height="30" wrap="1">[HeadTB.Addr1]</text>
    <text name="BuyerVat" left="0" top="112" width="340" height="15">VAT No: [HeadTB.DanN1]</text>
    <text name="DestinationCap" left="380" top="48" width="338" height="15" bold="1"> destination</text>
    <text name="Destination" left="380" top="64" width="338" height="48" wrap="1">[HeadTB.PoluchilAddr]</text>
    <text name="ContractCap" left="380" top="112" width="70" height="15" visible="Contract &lt;&gt; ''">Contract:</text>
    <text name="ContractMemo" left="450" top="112" width="268" height="15" visible="Contract &lt;&gt; ''">[Contract]</text>
  </band>
  <band type="columnheader" name="Columns" height="22">
    <shape name="HeadLine" left="0" top="1" width="718" height="1" kind="hline"/>
    <text name="DescriptionCap" left="0" top="4" width="380" height="15" bold="1">Description</text>
    <text name="QuantityCap" left="384" top="4" width="80" height="15" bold="1" align="right">Quantity</text>
    <text name="UnitCap" left="470" top="4" width="40" height="15" bold="1">Unit</text>
    <text name="PriceCap" left="512" top="4" width="90" height="15" bold="1" align="right">Unit price</text>
    <text name="ValueCap" left="606" top="4" width="112" height="15" bold="1" align="right">Value</text>
    <shape name="HeadLine2" left="0" top="20" width="718" height="1" kind="hline"/>
  </band>
  <band type="masterdata" name="MasterData1" height="33" dataset="RPrn" visible="PrnKind = 'USL' OR RPrn.RowType &lt;&gt; 24 OR RPrn.Partida = '_MANUAL'">
    <text name="RowText" left="0" top="1" width="380" height="15" wrap="1">[IF(RPrn.RowType = 22, RPrn.ID + ' ' + RPrn.Text + ' ' + RPrn.DostKod, IF(RPrn.RowType = 23, RPrn.Text + ' ' + RPrn.DostKod, RPrn.Text))]</text>
    <text name="RowOrder" left="10" top="16" width="160" height="15" visible="RPrn.RowType &lt;&gt; 24">P.O: [RPrn.Partida]</text>
    <text name="RowTariff" left="175" top="16" width="205" height="15" visible="RPrn.RowType &lt;&gt; 24">Tariff code: [RPrn.SKod]</text>
    <expr name="RowKol" left="384" top="1" width="80" height="15" align="right" mask="# ##0.000" visible="RPrn.RowType &lt;&gt; 24">RPrn.Kol1</expr>
    <text name="RowUnit" left="470" top="1" width="40" height="15" visible="RPrn.RowType &lt;&gt; 24">[RPrn.Mrka1]</text>
    <expr name="RowPrice" left="512" top="1" width="90" height="15" align="right" mask="%2.5n" visible="RPrn.RowType &lt;&gt; 24">RPrn.EdCena</expr>
    <text name="RowValue" left="606" top="1" width="112" height="15" align="right" visible="RPrn.RowType &lt;&gt; 24">[FORMATNUMERIC('%2.2n', RPrn.SumBezDDS)] [CurrencyName]</text>
  </band>
  <band type="summary" name="Summary1" height="24">
    <shape name="TotalLine" left="0" top="1" width="718" height="1" kind="hline"/>
    <text name="TotalCap" left="0" top="4" width="200" height="16" bold="1">Total:</text>
    <expr name="TotalKol" left="384" top="4" width="80" height="16" bold="1" align="right" mask="# ##0.000">SUM(IF(RPrn.RowType &lt;&gt; 24, RPrn.Kol1, 0))</expr>
    <expr name="TotalValue" left="540" top="4" width="178" height="16" bold="1" align="right">FORMATNUMERIC('%2.2n', SUM(IF(RPrn.RowType &lt;&gt; 24, RPrn.SumBezDDS, 0))) + ' ' + CurrencyName</expr>
  </band>
  <band type="child" name="TermsChild" parent="Summary1" height="150">
    <text name="TransportCap" left="0" top="6" width="150" height="15">Means of transport:</text>
    <text name="TransportMemo" left="150" top="6" width="220" height="15">[TransportType]</text>
    <text name="TruckCap" left="380" top="6" width="80" height="15">Truck No:</text>
    <text name="TruckMemo" left="460" top="6" width="258" height="15">[TruckNom]</text>
    <text name="DeliveryCap" left="0" top="22" width="150" height="15">Terms of delivery:</text>
    <text name="DeliveryMemo" left="150" top="22" width="568" height="15">[DLVCond]</text>
    <text name="NettoCap" left="0" top="38" width="150" height="15" visible="PrnKind &lt;&gt; 'USL'">Net weight:</text>
    <text name="NettoMemo" left="150" top="38" width="220" height="15" visible="PrnKind &lt;&gt; 'USL'">[KolNetto]</text>
    <text name="BruttoCap" left="380" top="38" width="110" height="15" visible="PrnKind &lt;&gt; 'USL'">Gross weight:</text>
    <text name="BruttoMemo" left="490" top="38" width="228" height="15" visible="PrnKind &lt;&gt; 'USL'">[KolBrutto]</text>
    <text name="PalletsMemo" left="0" top="54" width="370" height="15" visible="PrnKind &lt;&gt; 'USL'">[BrPaleti]</text>
    <text name="SayMemo" left="0" top="72" width="718" height="30" wrap="1">Say: [InWords]</text>
    <text name="PaymentCap" left="0" top="104" width="80" height="15">Payment:</text>
    <text name="PaymentMemo" left="80" top="104" width="638" height="15">[PaymentCondition]  [HeadTB.SrokPL]</text>
    <text name="OriginMemo" left="0" top="122" width="718" height="15" bold="1">[IF(VODText &lt;&gt; '', VODText, 'THE GOODS ARE OF BULGARIAN ORIGIN')]</text>
  </band>
  <band type="child" name="BankChild" parent="TermsChild" height="120">
    <text name="PayToCap" left="0" top="4" width="300" height="15" bold="1">Payment to be done to:</text>
    <text name="BankNameMemo" left="0" top="20" width="500" height="15" visible="BankName &lt;&gt; ''">[BankName]</text>
    <text name="IBANCap" left="0" top="36" width="150" height="15">IBAN:</text>
    <text name="IBANMemo" left="150" top="36" width="350" height="15">[)xml" PELVA_IBAN
                                 R"xml(]</text>
    <text name="BICCap" left="0" top="52" width="150" height="15">BIC / SWIFT CODE:</text>
    <text name="BICMemo" left="150" top="52" width="350" height="15">[)xml" PELVA_BIC R"xml(]</text>
    <text name="BankAddressCap" left="0" top="68" width="150" height="15">Bank Address::</text>
    <text name="BankAddressMemo" left="150" top="68" width="568" height="15" visible="BankAddress &lt;&gt; ''">[BankAddress]</text>
    <text name="IssueDate" left="0" top="90" width="300" height="15">Date of issue:  [HeadTB.DateDoc]</text>
    <text name="PlaceMemo" left="0" top="106" width="300" height="15">Place: [Place]</text>
    <text name="SignatureCap" left="400" top="106" width="318" height="15">Signature:</text>
  </band>
</layout>
)xml";

// The DBDisp names are those of MakeDispatchTable; renaming a field there means renaming it here,
// in the row band and, for the summed columns, in the summary band. Rows are printed and counted
// without a RowType test, unlike in the other layouts. The page carries neither logo nor bank data
// and ends with the two signature blocks. DocData is limited to page 1, and from page 2
// CompactCaption repeats type, number and date. An empty DeliveryDate hides its line instead of
// falling back to a HeadTB field as in the order confirmation. The columns fill 718 units: the
// last starts at 668 and is 50 wide.
constexpr const char* kDispatch = R"xml(<layout title="Dispatch note">
  <page paper="A4" orientation="portrait" top="10" bottom="10" left="10" right="10"/>
  <dataset name="HeadTB"/>
  <dataset name="DBDisp"/>
  <variable name="CompanyName"/>
  <variable name="DocType"/>
  <variable name="DeliveryDate"/>
  <variable name="CreatorName"/>
  <variable name="CP_Email"/>
  <variable name="TruckNom"/>
  <variable name="TransportType"/>
  <variable name="DLVCond"/>
  <variable name="Contract"/>
  <variable name="PrnKind"/>
  <band type="pageheader" name="PageHeader1" height="100">
    <text name="SellerName" left="420" top="0" width="298" height="16" bold="1">[CompanyName]</text>
    <text name="SellerCountry" left="420" top="16" width="298" height="15">Bulgaria</text>
    <text name="PageNo" left="418" top="78" width="240" height="15" align="right">Page No.: [PAGENUMBER] / </text>
    <sysdata name="PageCount" left="658" top="78" width="60" height="15" kind="pagecount"/>
    <text name="CompactCaption" left="0" top="78" width="410" height="18" bold="1" visible="PAGENUMBER &gt; 1">[DocType] [HeadTB.NoDoc] / [HeadTB.DateDoc]</text>
  </band>
  <band type="child" name="DocData" parent="PageHeader1" height="118" visible="PAGENUMBER = 1">
    <text name="DocTypeMemo" left="0" top="2" width="718" height="22" size="14" bold="1">[DocType]</text>
    <text name="DocNoMemo" left="0" top="26" width="400" height="16" bold="1">[HeadTB.NoDoc] / [HeadTB.DateDoc]</text>
    <text name="BuyerCap" left="0" top="48" width="340" height="15" bold="1"> buyer /importer/</text>
    <text name="BuyerName" left="0" top="64" width="340" height="15">[HeadTB.Nm1]</text>
    <text name="BuyerAddr" left="0" top="80" width="340" height="30" wrap="1">[HeadTB.Addr1]</text>
    <text name="DestinationCap" left="380" top="48" width="338" height="15" bold="1"> destination</text>
    <text name="Destination" left="380" top="64" width="338" height="32" wrap="1">[HeadTB.PoluchilAddr]</text>
    <text name="DeliveryDateMemo" left="380" top="98" width="338" height="15" visible="DeliveryDate &lt;&gt; ''">Delivery date: [DeliveryDate]</text>
  </band>
  <band type="columnheader" name="Columns" height="36">
    <shape name="HeadLine" left="0" top="1" width="718" height="1" kind="hline"/>
    <text name="PONumCap" left="0" top="4" width="100" height="15" bold="1">Customer PO:</text>
    <text name="MatNameCap" left="104" top="4" width="200" height="15" bold="1">Description of goods</text>
    <text name="ZNumCap" left="308" top="4" width="80" height="15" bold="1">Internal PO:</text>
    <text name="BBCountCap" left="392" top="4" width="70" height="15" bold="1" align="right">Quantity</text>
    <text name="PerPalletCap" left="392" top="18" width="70" height="15" align="right">per Pallet</text>
    <text name="MrNameCap" left="466" top="4" width="40" height="15" bold="1">U.M.</text>
    <text name="NettoCap" left="510" top="4" width="70" height="30" bold="1" wrap="1" align="right">Net weight kg</text>
    <text name="BruttoCap" left="584" top="4" width="80" height="30" bold="1" wrap="1" align="right">Gross weight kg</text>
    <text name="PaletCap" left="668" top="4" width="50" height="15" bold="1" align="right">Pallets</text>
    <shape name="HeadLine2" left="0" top="34" width="718" height="1" kind="hline"/>
  </band>
  <band type="masterdata" name="MasterData1" height="18" dataset="DBDisp">
    <text name="PONum" left="0" top="1" width="100" height="15">[DBDisp.PONum]</text>
    <text name="MatName" left="104" top="1" width="200" height="15" wrap="1" stretch="1">[DBDisp.MatName]</text>
    <text name="ZNum" left="308" top="1" width="80" height="15">[DBDisp.ZNum]</text>
    <expr name="BBCount" left="392" top="1" width="70" height="15" align="right" mask="# ##0.000">DBDisp.BBCount</expr>
    <text name="MrName" left="466" top="1" width="40" height="15">[DBDisp.MrName]</text>
    <expr name="Netto" left="510" top="1" width="70" height="15" align="right" mask="%2.2n">DBDisp.Netto</expr>
    <expr name="Brutto" left="584" top="1" width="80" height="15" align="right" mask="%2.2n">DBDisp.Brutto</expr>
    <expr name="Palet" left="668" top="1" width="50" height="15" align="right">DBDisp.Palet</expr>
  </band>
  <band type="summary" name="Summary1" height="24">
    <shape name="TotalLine" left="0" top="1" width="718" height="1" kind="hline"/>
    <text name="TotalCap" left="0" top="4" width="200" height="16" bold="1">Total:</text>
    <expr name="TotalBBCount" left="392" top="4" width="70" height="16" bold="1" align="right" mask="# ##0.000">SUM(DBDisp.BBCount)</expr>
    <expr name="TotalNetto" left="510" top="4" width="70" height="16" bold="1" align="right" mask="%2.2n">SUM(DBDisp.Netto)</expr>
    <expr name="TotalBrutto" left="584" top="4" width="80" height="16" bold="1" align="right" mask="%2.2n">SUM(DBDisp.Brutto)</expr>
    <expr name="TotalPalet" left="668" top="4" width="50" height="16" bold="1" align="right">SUM(DBDisp.Palet)</expr>
  </band>
  <band type="child" name="TermsChild" parent="Summary1" height="150">
    <text name="TransportCap" left="0" top="6" width="150" height="15">Means of transport:</text>
    <text name="TransportMemo" left="150" top="6" width="220" height="15">[TransportType]</text>
    <text name="TruckCap" left="380" top="6" width="80" height="15">Truck No:</text>
    <text name="TruckMemo" left="460" top="6" width="258" height="15">[TruckNom]</text>
    <text name="DeliveryCap" left="0" top="22" width="150" height="15">Terms of delivery:</text>
    <text name="DeliveryMemo" left="150" top="22" width="568" height="15">[DLVCond]</text>
    <text name="ContractCap" left="0" top="38" width="150" height="15">Contract:</text>
    <text name="ContractMemo" left="150" top="38" width="568" height="15">[Contract]</text>
    <text name="DispatchedBy" left="0" top="70" width="340" height="15">Dispatched by: [CreatorName]</text>
    <text name="DispatchedLine" left="0" top="90" width="340" height="15">..........................................</text>
    <text name="DispatchedSign" left="0" top="106" width="340" height="15">(name and signiture)</text>
    <text name="ReceivedBy" left="380" top="70" width="338" height="15">Received by: </text>
    <text name="ReceivedLine" left="380" top="90" width="338" height="15">..........................................</text>
    <text name="ReceivedSign" left="380" top="106" width="338" height="15">(name and signiture)</text>
  </band>
</layout>
)xml";

#undef PELVA_KUVANT_LOGO
#undef PELVA_DUNOVARTA_LOGO
#undef PELVA_BIC
#undef PELVA_IBAN

} // namespace

// The view points at a string literal, so it stays valid for the whole run and nobody has to free
// it. To show it, pass sets named HeadTB and RPrn and variables named as this layout declares
// them: the address lines are Addres_L1 and Addres_L2 here but Addres_Ln1 and Addres_Ln2 in the
// invoice.
std::string_view OrderConfirmTemplate() {
    // The length is found by scanning to the terminating null, which is enough because the layout
    // is plain text without null characters. The test for RowType 24 stands twice in it, in
    // RowValue and in the SUM of TotalValue; change both together, or the total counts values that
    // no row shows.
    return kOrderConfirm;
}

// Needs the same datasets as the order confirmation, HeadTB and RPrn, but not the same variables.
// DocType is printed as it stands, as the heading on page 1 and in the caption of later pages, so
// it must be readable text; the order confirmation compares it with '710' and '610' instead.
std::string_view InvoiceTemplate() {
    // TermsChild hangs on Summary1 and BankChild on TermsChild, so the terms and the bank block
    // are chained to the totals in that order; a renamed band must be renamed in the parent
    // attribute of its child too.
    return kInvoice;
}

// Uses DBDisp where the other two layouts use RPrn, so the set passed for the rows must have that
// name; HeadTB is needed as well for the number, date, buyer and destination. DocType is printed
// as text, as in the invoice.
std::string_view DispatchTemplate() {
    // No copy is made here: calls share the same read-only text, and ShowExportTemplate builds its
    // own std::string from the view.
    return kDispatch;
}

// Gives the table its nine fields in a fixed order of steps: close, drop the old definitions, add
// the new ones, create. Each name but PackNom is read by kDispatch as DBDisp followed by the field
// name. The layout refers to the fields only through these strings, so the compiler does not
// notice when the two sides differ.
void MakeDispatchTable(data::MemTable& table) {
    // Closed before its structure is touched, since the caller may hand in a table that is still
    // open from an earlier document.
    table.Close();
    // Without this a second call would add the same nine definitions to those already there.
    table.FieldDefs().clear();
    // Printed under "Customer PO:"; the other order number, ZNum, goes under "Internal PO:", so
    // the two must not be swapped when rows are filled.
    table.AddFieldDef("PONum", data::FieldType::String, 30);
    // The one field kDispatch does not print, so changing it leaves the paper as it is.
    table.AddFieldDef("PackNom", data::FieldType::String, 10);
    // The size 200 is a text length and has nothing to do with the cell width of 200 in the
    // layout. That cell wraps and stretches, so a long name is not held to one line.
    table.AddFieldDef("MatName", data::FieldType::String, 200);
    // Its cell is 80 units wide and, unlike that of MatName, has neither wrap nor stretch.
    table.AddFieldDef("ZNum", data::FieldType::String, 20);
    // Whole pallets: the row and SUM(DBDisp.Palet) both print without a mask, and rows of 2 and 3
    // give 5. A fractional type here would call for a mask in the layout.
    table.AddFieldDef("Palet", data::FieldType::Integer);
    // A float so that fractional quantities can be held; the mask "# ##0.000" gives three decimals
    // in the row and in the total, so 12.5 prints as 12.500.
    table.AddFieldDef("BBCount", data::FieldType::Float);
    // The unit printed beside BBCount, under "U.M."; the total line carries no unit.
    table.AddFieldDef("MrName", data::FieldType::String, 10);
    // The totals add the stored values and are rounded only when printed with "%2.2n": two rows of
    // 10.004 print as 10.00 each, while their total 20.008 prints as 20.01. Values that must add
    // up on paper have to be rounded before they are put in the table.
    table.AddFieldDef("Netto", data::FieldType::Float);
    // Filled on its own: the layout neither derives it from Netto nor compares the two, so whoever
    // adds the rows supplies both.
    table.AddFieldDef("Brutto", data::FieldType::Float);
    // Must come last: the table is built from the definitions present at this moment, so a new
    // field has to be added above this call. It leaves no rows; the caller appends them
    // afterwards.
    table.CreateDataSet();
}

// Runs in a strict order: variables, layout, rendering, then the modal window. The datasets behind
// sets may be read at any point of this, so they must stay alive and unchanged until it returns.
// The text is copied, so the view need only be valid during the call. A false result means the
// modal window was not opened; the caller needs no message of its own, since by then one has been
// shown.
bool ShowExportTemplate(std::string_view text, const report::LayoutDataSets& sets,
                        const TemplateVariables& variables) {
    // A new form for each call, so variables of an earlier document do not show up in this one.
    auto window = ui::MakeForm<reporting::TPreviewFR_form>();
    // Set before the layout is loaded and rendered, because band visibility, captions and
    // fallbacks are expressions over these names. The pairs go in vector order, so for a name
    // given twice the later value is set last. A name that differs from the layout's own, such as
    // Addres_L1 given to the invoice, does not fill its Addres_Ln1.
    for (const auto& [name, value] : variables)
        window->SetVariable(name, value);
    // The || stops at the first failure: when the layout does not load, ShowReport is not called,
    // so nothing is rendered from an unusable layout. When it loads but ShowReport refuses, for
    // example for lack of rows, the function leaves without opening the modal window.
    if (!window->LoadTemplate(std::string(text), sets) || !window->ShowReport())
        return false;
    // Blocks until the user closes the preview; its result is not used.
    window->ShowModal();
    // True means the preview was shown and closed again, not that anything was printed or saved.
    return true;
}

} // namespace printing
