// The layout texts of the packaging production's labels, packing lists and protocols. The
// buyers' variants are visibility conditions and expressions; the texts computed from a row
// (the readable barcode lines, the pallet date) are variables the module fills.
#include "warehouse/packaging/PackagingLayouts.h"

namespace warehouse {

namespace {
// Each FRCds row gives one label on its own page, and BarCode decides which of three caption sets
// it gets. If PMICode is not empty and BarCode starts with an FNC1 mark, 240, that code, another
// FNC1 mark and 10, POS returns 1 and the label shows the PO number, an expiry date and LOT.
// Failing that, #95, Vendor and # found after the first character select the width/length and
// batch captions; any other row gets the general ones. CaptionLine hides itself in the first case
// because PONumCap and PONum print in the same place. The same test is repeated in many
// expressions, so change all of them together.
constexpr const char* kfrxBobinLabel = R"xml(<layout title="Етикет на бобина">
  <page paper="110x43" top="1" bottom="1" left="1" right="1"/>
  <dataset name="FRCds"/>
  <variable name="VAZFlag"/>
  <variable name="BarcodeLine"/>
  <band type="masterdata" name="LabelBand" height="152" newPage="1" dataset="FRCds">
    <text name="CaptionLine" left="0" top="0" width="210" height="14" size="7" bold="1" visible="NOT (POS('&amp;FNC1;240' + FRCds.PMICode + '&amp;FNC1;10', FRCds.BarCode) = 1 AND FRCds.PMICode &lt;&gt; '') AND IF((POS('&amp;FNC1;240' + FRCds.PMICode + '&amp;FNC1;10', FRCds.BarCode) = 1 AND FRCds.PMICode &lt;&gt; ''), 'PO Number', IF((NOT (POS('&amp;FNC1;240' + FRCds.PMICode + '&amp;FNC1;10', FRCds.BarCode) = 1 AND FRCds.PMICode &lt;&gt; '') AND POS('#95' + FRCds.Vendor + '#', FRCds.BarCode) &gt; 1), 'Width/Length', IF((FRCds.Vendor = 'VAZ') OR (COPY(FRCds.RURedu, 1, 1) = 'T' OR COPY(FRCds.RURedu, 1, 1) = 'V'), FRCds.MatName, ''))) &lt;&gt; ''">[IF((POS('&amp;FNC1;240' + FRCds.PMICode + '&amp;FNC1;10', FRCds.BarCode) = 1 AND FRCds.PMICode &lt;&gt; ''), 'PO Number', IF((NOT (POS('&amp;FNC1;240' + FRCds.PMICode + '&amp;FNC1;10', FRCds.BarCode) = 1 AND FRCds.PMICode &lt;&gt; '') AND POS('#95' + FRCds.Vendor + '#', FRCds.BarCode) &gt; 1), 'Width/Length', IF((FRCds.Vendor = 'VAZ') OR (COPY(FRCds.RURedu, 1, 1) = 'T' OR COPY(FRCds.RURedu, 1, 1) = 'V'), FRCds.MatName, '')))]</text>
    <text name="PONumCap" left="0" top="0" width="80" height="14" size="7" bold="1" visible="(POS('&amp;FNC1;240' + FRCds.PMICode + '&amp;FNC1;10', FRCds.BarCode) = 1 AND FRCds.PMICode &lt;&gt; '')">PO Number</text>
    <text name="PONum" left="82" top="0" width="128" height="14" size="7" visible="(POS('&amp;FNC1;240' + FRCds.PMICode + '&amp;FNC1;10', FRCds.BarCode) = 1 AND FRCds.PMICode &lt;&gt; '')">[FRCds.PONUM]</text>
    <text name="ItemCap" left="0" top="15" width="80" height="14" size="7">[IF((NOT (POS('&amp;FNC1;240' + FRCds.PMICode + '&amp;FNC1;10', FRCds.BarCode) = 1 AND FRCds.PMICode &lt;&gt; '') AND POS('#95' + FRCds.Vendor + '#', FRCds.BarCode) &gt; 1), 'BAT Mat. Code', 'ITEM CODE')]</text>
    <text name="ItemCode" left="82" top="15" width="128" height="14" size="8" bold="1">[IF((FRCds.Vendor = 'VAZ'), FRCds.PMICode + '.' + FRCds.Perforacia, FRCds.PMICode)]</text>
    <text name="FirmCode" left="0" top="30" width="200" height="14" size="7" visible="NOT (FRCds.Vendor = 'VAZ') AND NOT (POS('&amp;FNC1;240' + FRCds.PMICode + '&amp;FNC1;10', FRCds.BarCode) = 1 AND FRCds.PMICode &lt;&gt; '')">[FRCds.RURedu]</text>
    <text name="Dimensions" left="0" top="45" width="200" height="14" size="7" visible="IF((POS('&amp;FNC1;240' + FRCds.PMICode + '&amp;FNC1;10', FRCds.BarCode) = 1 AND FRCds.PMICode &lt;&gt; ''), FRCds.MatName, IF((FRCds.Vendor = 'VAZ'), IF(VAZFlag = 'True', 'DT code', ''), FRCds.Dimention)) &lt;&gt; ''">[IF((POS('&amp;FNC1;240' + FRCds.PMICode + '&amp;FNC1;10', FRCds.BarCode) = 1 AND FRCds.PMICode &lt;&gt; ''), FRCds.MatName, IF((FRCds.Vendor = 'VAZ'), IF(VAZFlag = 'True', 'DT code', ''), FRCds.Dimention))]</text>
    <text name="DateCap" left="0" top="60" width="80" height="14" size="7">[IF((POS('&amp;FNC1;240' + FRCds.PMICode + '&amp;FNC1;10', FRCds.BarCode) = 1 AND FRCds.PMICode &lt;&gt; ''), 'Exp. date:', IF((NOT (POS('&amp;FNC1;240' + FRCds.PMICode + '&amp;FNC1;10', FRCds.BarCode) = 1 AND FRCds.PMICode &lt;&gt; '') AND POS('#95' + FRCds.Vendor + '#', FRCds.BarCode) &gt; 1), 'Batch', 'DATE'))]</text>
    <text name="DateText" left="82" top="60" width="128" height="14" size="7" visible="NOT (NOT (POS('&amp;FNC1;240' + FRCds.PMICode + '&amp;FNC1;10', FRCds.BarCode) = 1 AND FRCds.PMICode &lt;&gt; '') AND POS('#95' + FRCds.Vendor + '#', FRCds.BarCode) &gt; 1)">[FRCds.PDate]</text>
    <text name="VendorCap" left="0" top="75" width="80" height="14" size="7">[IF((POS('&amp;FNC1;240' + FRCds.PMICode + '&amp;FNC1;10', FRCds.BarCode) = 1 AND FRCds.PMICode &lt;&gt; ''), 'Dunovarta Code', IF((COPY(FRCds.RURedu, 1, 1) = 'T' OR COPY(FRCds.RURedu, 1, 1) = 'V') AND FRCds.Vendor = '469', 'Batch ID', 'VENDOR'))]</text>
    <text name="VendorText" left="82" top="75" width="128" height="14" size="7">[IF((POS('&amp;FNC1;240' + FRCds.PMICode + '&amp;FNC1;10', FRCds.BarCode) = 1 AND FRCds.PMICode &lt;&gt; ''), FRCds.RURedu, IF((FRCds.Vendor = 'VAZ'), 'Dunovarta', IF((COPY(FRCds.RURedu, 1, 1) = 'T' OR COPY(FRCds.RURedu, 1, 1) = 'V') AND FRCds.Vendor = '469', FRCds.PONUM, FRCds.Vendor)))]</text>
    <text name="LotCap" left="0" top="90" width="80" height="14" size="7">[IF((POS('&amp;FNC1;240' + FRCds.PMICode + '&amp;FNC1;10', FRCds.BarCode) = 1 AND FRCds.PMICode &lt;&gt; ''), 'LOT:', IF((NOT (POS('&amp;FNC1;240' + FRCds.PMICode + '&amp;FNC1;10', FRCds.BarCode) = 1 AND FRCds.PMICode &lt;&gt; '') AND POS('#95' + FRCds.Vendor + '#', FRCds.BarCode) &gt; 1), '-', 'MFG. REF.'))]</text>
    <text name="LotText" left="82" top="90" width="128" height="14" size="7">[FRCds.LotNum]</text>
    <text name="Perforation" left="0" top="105" width="200" height="14" size="7" visible="IF((FRCds.Vendor = 'VAZ'), FRCds.Dimention, FRCds.Perforacia) &lt;&gt; ''">[IF((FRCds.Vendor = 'VAZ'), FRCds.Dimention, FRCds.Perforacia)]</text>
    <text name="LeftArrow" left="0" top="120" width="40" height="14" size="8" bold="1" visible="FRCds.Vendor &lt;&gt; 'Dunovarta' AND NOT (FRCds.Vendor = 'VAZ') AND FRCds.Direction = 'L'">&lt;--</text>
    <text name="RightArrow" left="170" top="120" width="40" height="14" size="8" bold="1" visible="FRCds.Vendor &lt;&gt; 'Dunovarta' AND NOT (FRCds.Vendor = 'VAZ') AND FRCds.Direction = 'R'">--&gt;</text>
    <barcode name="BarCode" type="code128" showtext="0" left="215" top="10" width="190" height="53" visible="NOT ((FRCds.Vendor = 'VAZ') AND VAZFlag = 'True') AND COPY(FRCds.BarCode, 1, 1) &lt;&gt; '^'">[FRCds.BarCode]</barcode>
    <barcode name="NarrowBarCode" type="code128" showtext="0" left="222" top="10" width="175" height="53" visible="NOT ((FRCds.Vendor = 'VAZ') AND VAZFlag = 'True') AND COPY(FRCds.BarCode, 1, 1) = '^'">[COPY(FRCds.BarCode, 2, 200)]</barcode>
    <barcode name="ShortBarCode" type="code128" showtext="0" left="215" top="10" width="190" height="25" visible="((FRCds.Vendor = 'VAZ') AND VAZFlag = 'True')">[FRCds.BarCode]</barcode>
    <barcode name="PMIBarCode" type="code128" showtext="0" left="215" top="38" width="190" height="25" visible="((FRCds.Vendor = 'VAZ') AND VAZFlag = 'True')">[FRCds.PMICode]</barcode>
    <text name="BarCodeText" left="215" top="66" width="190" height="14" size="7" align="center">[BarcodeLine]</text>
  </band>
</layout>)xml";

// This shorter label uses the same three BarCode cases as the bobbin label but declares no
// VAZFlag, so it has no stacked pair of barcodes, and for Vendor 'VAZ' the Dimensions line is
// blank and hidden. Since 1 = 0 is never true, the first character of BarCode alone picks the
// barcode: 'ABC' prints whole at width 190, while '^ABC' prints as 'ABC' at width 175, because
// COPY from position 2 drops the marker. For 'VAZ' the item line joins PMICode and Perforacia with
// a dot, and the Perforation line then shows Dimention, so neither value is printed twice.
constexpr const char* kfrxVLabel = R"xml(<layout title="Етикет V">
  <page paper="110x32" top="1" bottom="1" left="1" right="1"/>
  <dataset name="FRCds"/>
  <variable name="BarcodeLine"/>
  <band type="masterdata" name="LabelBand" height="110" newPage="1" dataset="FRCds">
    <text name="CaptionLine" left="0" top="0" width="210" height="14" size="7" bold="1" visible="NOT (POS('&amp;FNC1;240' + FRCds.PMICode + '&amp;FNC1;10', FRCds.BarCode) = 1 AND FRCds.PMICode &lt;&gt; '') AND IF((POS('&amp;FNC1;240' + FRCds.PMICode + '&amp;FNC1;10', FRCds.BarCode) = 1 AND FRCds.PMICode &lt;&gt; ''), 'PO Number', IF((NOT (POS('&amp;FNC1;240' + FRCds.PMICode + '&amp;FNC1;10', FRCds.BarCode) = 1 AND FRCds.PMICode &lt;&gt; '') AND POS('#95' + FRCds.Vendor + '#', FRCds.BarCode) &gt; 1), 'Width/Length', IF((FRCds.Vendor = 'VAZ') OR (COPY(FRCds.RURedu, 1, 1) = 'T' OR COPY(FRCds.RURedu, 1, 1) = 'V'), FRCds.MatName, ''))) &lt;&gt; ''">[IF((POS('&amp;FNC1;240' + FRCds.PMICode + '&amp;FNC1;10', FRCds.BarCode) = 1 AND FRCds.PMICode &lt;&gt; ''), 'PO Number', IF((NOT (POS('&amp;FNC1;240' + FRCds.PMICode + '&amp;FNC1;10', FRCds.BarCode) = 1 AND FRCds.PMICode &lt;&gt; '') AND POS('#95' + FRCds.Vendor + '#', FRCds.BarCode) &gt; 1), 'Width/Length', IF((FRCds.Vendor = 'VAZ') OR (COPY(FRCds.RURedu, 1, 1) = 'T' OR COPY(FRCds.RURedu, 1, 1) = 'V'), FRCds.MatName, '')))]</text>
    <text name="PONumCap" left="0" top="0" width="80" height="14" size="7" bold="1" visible="(POS('&amp;FNC1;240' + FRCds.PMICode + '&amp;FNC1;10', FRCds.BarCode) = 1 AND FRCds.PMICode &lt;&gt; '')">PO Number</text>
    <text name="PONum" left="82" top="0" width="128" height="14" size="7" visible="(POS('&amp;FNC1;240' + FRCds.PMICode + '&amp;FNC1;10', FRCds.BarCode) = 1 AND FRCds.PMICode &lt;&gt; '')">[FRCds.PONUM]</text>
    <text name="ItemCap" left="0" top="15" width="80" height="14" size="7">[IF((NOT (POS('&amp;FNC1;240' + FRCds.PMICode + '&amp;FNC1;10', FRCds.BarCode) = 1 AND FRCds.PMICode &lt;&gt; '') AND POS('#95' + FRCds.Vendor + '#', FRCds.BarCode) &gt; 1), 'BAT Mat. Code', 'ITEM CODE')]</text>
    <text name="ItemCode" left="82" top="15" width="128" height="14" size="8" bold="1">[IF((FRCds.Vendor = 'VAZ'), FRCds.PMICode + '.' + FRCds.Perforacia, FRCds.PMICode)]</text>
    <text name="FirmCode" left="0" top="30" width="200" height="14" size="7" visible="NOT (FRCds.Vendor = 'VAZ') AND NOT (POS('&amp;FNC1;240' + FRCds.PMICode + '&amp;FNC1;10', FRCds.BarCode) = 1 AND FRCds.PMICode &lt;&gt; '')">[FRCds.RURedu]</text>
    <text name="Dimensions" left="0" top="45" width="200" height="14" size="7" visible="IF((POS('&amp;FNC1;240' + FRCds.PMICode + '&amp;FNC1;10', FRCds.BarCode) = 1 AND FRCds.PMICode &lt;&gt; ''), FRCds.MatName, IF((FRCds.Vendor = 'VAZ'), '', FRCds.Dimention)) &lt;&gt; ''">[IF((POS('&amp;FNC1;240' + FRCds.PMICode + '&amp;FNC1;10', FRCds.BarCode) = 1 AND FRCds.PMICode &lt;&gt; ''), FRCds.MatName, IF((FRCds.Vendor = 'VAZ'), '', FRCds.Dimention))]</text>
    <text name="DateCap" left="0" top="60" width="80" height="14" size="7">[IF((POS('&amp;FNC1;240' + FRCds.PMICode + '&amp;FNC1;10', FRCds.BarCode) = 1 AND FRCds.PMICode &lt;&gt; ''), 'Exp. Date', IF((NOT (POS('&amp;FNC1;240' + FRCds.PMICode + '&amp;FNC1;10', FRCds.BarCode) = 1 AND FRCds.PMICode &lt;&gt; '') AND POS('#95' + FRCds.Vendor + '#', FRCds.BarCode) &gt; 1), 'Batch', 'DATE'))]</text>
    <text name="DateText" left="82" top="60" width="128" height="14" size="7" visible="NOT (NOT (POS('&amp;FNC1;240' + FRCds.PMICode + '&amp;FNC1;10', FRCds.BarCode) = 1 AND FRCds.PMICode &lt;&gt; '') AND POS('#95' + FRCds.Vendor + '#', FRCds.BarCode) &gt; 1)">[FRCds.PDate]</text>
    <text name="VendorCap" left="0" top="75" width="80" height="14" size="7">[IF((POS('&amp;FNC1;240' + FRCds.PMICode + '&amp;FNC1;10', FRCds.BarCode) = 1 AND FRCds.PMICode &lt;&gt; ''), 'Dunovarta Code', IF((COPY(FRCds.RURedu, 1, 1) = 'T' OR COPY(FRCds.RURedu, 1, 1) = 'V') AND FRCds.Vendor = '469', 'Batch ID', 'VENDOR'))]</text>
    <text name="VendorText" left="82" top="75" width="128" height="14" size="7">[IF((POS('&amp;FNC1;240' + FRCds.PMICode + '&amp;FNC1;10', FRCds.BarCode) = 1 AND FRCds.PMICode &lt;&gt; ''), FRCds.RURedu, IF((FRCds.Vendor = 'VAZ'), 'Dunovarta', IF((COPY(FRCds.RURedu, 1, 1) = 'T' OR COPY(FRCds.RURedu, 1, 1) = 'V') AND FRCds.Vendor = '469', FRCds.PONUM, FRCds.Vendor)))]</text>
    <text name="LotCap" left="0" top="90" width="80" height="14" size="7">[IF((POS('&amp;FNC1;240' + FRCds.PMICode + '&amp;FNC1;10', FRCds.BarCode) = 1 AND FRCds.PMICode &lt;&gt; ''), 'LOT:', IF((NOT (POS('&amp;FNC1;240' + FRCds.PMICode + '&amp;FNC1;10', FRCds.BarCode) = 1 AND FRCds.PMICode &lt;&gt; '') AND POS('#95' + FRCds.Vendor + '#', FRCds.BarCode) &gt; 1), '-', 'MFG. REF.'))]</text>
    <text name="LotText" left="82" top="90" width="128" height="14" size="7">[FRCds.LotNum]</text>
    <text name="Perforation" left="0" top="105" width="200" height="14" size="7" visible="IF((FRCds.Vendor = 'VAZ'), FRCds.Dimention, FRCds.Perforacia) &lt;&gt; ''">[IF((FRCds.Vendor = 'VAZ'), FRCds.Dimention, FRCds.Perforacia)]</text>
    <text name="LeftArrow" left="0" top="120" width="40" height="14" size="8" bold="1" visible="FRCds.Vendor &lt;&gt; 'Dunovarta' AND NOT (FRCds.Vendor = 'VAZ') AND FRCds.Direction = 'L'">&lt;--</text>
    <text name="RightArrow" left="170" top="120" width="40" height="14" size="8" bold="1" visible="FRCds.Vendor &lt;&gt; 'Dunovarta' AND NOT (FRCds.Vendor = 'VAZ') AND FRCds.Direction = 'R'">--&gt;</text>
    <barcode name="BarCode" type="code128" showtext="0" left="215" top="10" width="190" height="53" visible="NOT (1 = 0) AND COPY(FRCds.BarCode, 1, 1) &lt;&gt; '^'">[FRCds.BarCode]</barcode>
    <barcode name="NarrowBarCode" type="code128" showtext="0" left="222" top="10" width="175" height="53" visible="NOT (1 = 0) AND COPY(FRCds.BarCode, 1, 1) = '^'">[COPY(FRCds.BarCode, 2, 200)]</barcode>
    <text name="BarCodeText" left="215" top="66" width="190" height="14" size="7" align="center">[BarcodeLine]</text>
  </band>
</layout>)xml";

// BCType changes what the fields mean, not just their captions. With 'CYL', MatLength is printed
// as the printing circumference, MatWeight as the ink area, DostID as the code of the metal base
// and DostPart as the diameter; with any other value they are length, unit weight, supplier's code
// and supplier's lot. Whatever fills FRMatCDS must therefore follow the same BCType, or correct
// values appear under wrong captions. The track count and step rows show only for 'CYL'. They end
// at 192 and the barcode starts at 210, so hiding them leaves the barcode where it is.
constexpr const char* kfrxMaterialLabel = R"xml(<layout title="Етикет на материал">
  <page paper="100x120" top="3" bottom="3" left="3" right="3"/>
  <dataset name="FRMatCDS"/>
  <variable name="BCType"/>
  <band type="masterdata" name="LabelBand" height="420" newPage="1" dataset="FRMatCDS">
    <text name="IdCap" left="0" top="0" width="150" height="16" size="8">Означение / Designation:</text>
    <text name="MatID" left="152" top="0" width="200" height="16" size="10" bold="1">[FRMatCDS.MatID]</text>
    <text name="NameCap" left="0" top="20" width="150" height="16" size="8">Наименование / Name:</text>
    <text name="MatName" left="152" top="20" width="200" height="32" size="8" wrap="1">[FRMatCDS.MatName]</text>
    <text name="LengthCap" left="0" top="56" width="150" height="16" size="8">[IF(BCType = 'CYL', 'Печ. Обиколка:', 'Дължина / Length:')]</text>
    <text name="MatLength" left="152" top="56" width="200" height="16" size="8">[FRMatCDS.MatLength]</text>
    <text name="WeightCap" left="0" top="76" width="150" height="16" size="8">[IF(BCType = 'CYL', 'Площ мастило:', 'Тегло за ед. / Weight p.u:')]</text>
    <text name="MatWeight" left="152" top="76" width="200" height="16" size="8">[FRMatCDS.MatWeight]</text>
    <text name="SupplierCap" left="0" top="96" width="150" height="16" size="8">Доставчик / Supplier:</text>
    <text name="Supplier" left="152" top="96" width="200" height="16" size="8">[FRMatCDS.Supplier]</text>
    <text name="DostIDCap" left="0" top="116" width="150" height="16" size="8">[IF(BCType = 'CYL', 'Код на метална база:', 'Код на дост. / Suppliers code:')]</text>
    <text name="DostID" left="152" top="116" width="200" height="16" size="8">[FRMatCDS.DostID]</text>
    <text name="DostPartCap" left="0" top="136" width="150" height="16" size="8">[IF(BCType = 'CYL', 'Диаметър/Diameter:', 'Дост. партида / Suppliers lot:')]</text>
    <text name="DostPart" left="152" top="136" width="200" height="16" size="8">[FRMatCDS.DostPart]</text>
    <text name="TracksCap" left="0" top="156" width="150" height="16" size="8" visible="BCType = 'CYL'">Брой писти:</text>
    <text name="BrPisti" left="152" top="156" width="200" height="16" size="8" visible="BCType = 'CYL'">[FRMatCDS.BrPisti]</text>
    <text name="StepCap" left="0" top="176" width="150" height="16" size="8" visible="BCType = 'CYL'">Стъпка:</text>
    <text name="Step" left="152" top="176" width="200" height="16" size="8" visible="BCType = 'CYL'">[FRMatCDS.Step]</text>
    <barcode name="Barcode" type="code128" left="20" top="210" width="320" height="80" size="9">[FRMatCDS.Barcode]</barcode>
  </band>
</layout>)xml";

// FRMatCDS feeds this raw material label too, but here the captions are fixed and do not depend on
// BCType, so Supplier, DostID and DostPart must hold the supplier's name, code and lot. PacksNum
// takes the place that length and weight have on the general material label. The name box is 32
// high and wraps, running from 44 to 76, so it can take a second line before the packing row at
// 80; a taller box would need every row below it moved down. One row makes one page, so several
// copies of a label need several rows in the dataset.
constexpr const char* kfrxKuvant_Material = R"xml(<layout title="Етикет на суровина">
  <page paper="105x120" top="3" bottom="3" left="3" right="3"/>
  <dataset name="FRMatCDS"/>
  <variable name="BCType"/>
  <band type="masterdata" name="LabelBand" height="420" newPage="1" dataset="FRMatCDS">
    <text name="Heading" left="0" top="0" width="370" height="18" size="10" bold="1" align="center">Основни материали / Raw meterials</text>
    <text name="IdCap" left="0" top="24" width="150" height="16" size="8">Означение / Designation:</text>
    <text name="MatID" left="152" top="24" width="210" height="16" size="10" bold="1">[FRMatCDS.MatID]</text>
    <text name="NameCap" left="0" top="44" width="150" height="16" size="8">Наименование / Name:</text>
    <text name="MatName" left="152" top="44" width="210" height="32" size="8" wrap="1">[FRMatCDS.MatName]</text>
    <text name="PacksCap" left="0" top="80" width="150" height="16" size="8">Вид опаковка / Packing:</text>
    <text name="PacksNum" left="152" top="80" width="210" height="16" size="8">[FRMatCDS.PacksNum]</text>
    <text name="SupplierCap" left="0" top="100" width="150" height="16" size="8">Доставчик / Supplier:</text>
    <text name="Supplier" left="152" top="100" width="210" height="16" size="8">[FRMatCDS.Supplier]</text>
    <text name="DostIDCap" left="0" top="120" width="150" height="16" size="8">Код на дост. / Suppliers code:</text>
    <text name="DostID" left="152" top="120" width="210" height="16" size="8">[FRMatCDS.DostID]</text>
    <text name="DostPartCap" left="0" top="140" width="150" height="16" size="8">Дост. партида / Suppliers lot:</text>
    <text name="DostPart" left="152" top="140" width="210" height="16" size="8">[FRMatCDS.DostPart]</text>
    <barcode name="Barcode" type="code128" left="20" top="180" width="330" height="80" size="9">[FRMatCDS.Barcode]</barcode>
  </band>
</layout>)xml";

// Two fields carry something other than their names say: Supplier is printed under the expiry date
// caption and DostPart under the batch number caption. A dataset filled for the raw material label
// would therefore show the supplier's name as the expiry date here. Supplier is printed as plain
// text with no mask, so the date has to arrive already formatted. The product name has no caption
// and spans the full width of 362, the same right edge as the value column, which starts at 152
// and is 210 wide.
constexpr const char* kfrxKuvant_Product = R"xml(<layout title="Етикет на продукт">
  <page paper="105x120" top="3" bottom="3" left="3" right="3"/>
  <dataset name="FRMatCDS"/>
  <variable name="BCType"/>
  <band type="masterdata" name="LabelBand" height="420" newPage="1" dataset="FRMatCDS">
    <text name="IdCap" left="0" top="0" width="150" height="16" size="8">Product ID:</text>
    <text name="MatID" left="152" top="0" width="210" height="16" size="10" bold="1">[FRMatCDS.MatID]</text>
    <text name="MatName" left="0" top="20" width="362" height="32" size="9" bold="1" wrap="1">[FRMatCDS.MatName]</text>
    <text name="PacksCap" left="0" top="56" width="150" height="16" size="8">Вид опаковка / Packing:</text>
    <text name="PacksNum" left="152" top="56" width="210" height="16" size="8">[FRMatCDS.PacksNum]</text>
    <text name="ExpireCap" left="0" top="76" width="150" height="16" size="8">Срок на годност / Expire date:</text>
    <text name="Supplier" left="152" top="76" width="210" height="16" size="8">[FRMatCDS.Supplier]</text>
    <text name="BatchCap" left="0" top="96" width="150" height="16" size="8">Batch number:</text>
    <text name="DostPart" left="152" top="96" width="210" height="16" size="8">[FRMatCDS.DostPart]</text>
    <barcode name="Barcode" type="code128" left="20" top="130" width="330" height="80" size="9">[FRMatCDS.Barcode]</barcode>
  </band>
</layout>)xml";

// One A4 page per pallet, with captions, number formats and barcodes chosen by PackType, compared
// as text. CallOff is padded to two characters: '7' becomes '07' and is taken from position 1,
// while '12' becomes '012' and is taken from position 2, giving '12'. Kol has no decimals when
// PMICode starts with 'T' and FirstMR is '1', three for other 'T' and 'V' codes, and two for the
// rest. The barcodes print no text of their own, so BC_IText, BC_HText and BC_QText must match the
// codes. '1505' drops the third barcode; '1301' prints its text larger in the same place.
constexpr const char* kfrxPalet = R"xml(<layout title="Палетен етикет">
  <page paper="A4" orientation="portrait" top="8" bottom="8" left="8" right="8"/>
  <dataset name="frxPaletiCDS"/>
  <variable name="CustID"/>
  <variable name="Name_1452"/>
  <variable name="PalletDate"/>
  <variable name="BC_IText"/>
  <variable name="BC_HText"/>
  <variable name="BC_QText"/>
  <band type="masterdata" name="PalletBand" height="1000" newPage="1" dataset="frxPaletiCDS">
    <text name="Title" left="0" top="0" width="715" height="30" size="18" bold="1" align="center">Pallet Label</text>
    <text name="VendorCap" left="0" top="40" width="250" height="30" size="11" wrap="1">[IF(frxPaletiCDS.PackType = '1452', 'Seller', 'Vendor (Supplier group)')]</text>
    <text name="Vendor" left="255" top="40" width="460" height="30" size="14" bold="1" wrap="1">[frxPaletiCDS.Vendor]</text>
    <text name="MFCap" left="0" top="74" width="250" height="30" size="11" wrap="1">Vendor (Manufacturing center)</text>
    <text name="MF_Id" left="255" top="74" width="460" height="30" size="14" bold="1" wrap="1">[frxPaletiCDS.MF_Id]</text>
    <text name="ReceiverCap" left="0" top="108" width="250" height="30" size="11" wrap="1">[IF(frxPaletiCDS.PackType = '1452', 'Buyer', 'Receiver')]</text>
    <text name="Receiver" left="255" top="108" width="460" height="30" size="14" bold="1" wrap="1">[IF(frxPaletiCDS.PackType = '1452', Name_1452, frxPaletiCDS.Receiver)]</text>
    <text name="ItemCap" left="0" top="142" width="250" height="30" size="11" wrap="1">[IF(frxPaletiCDS.PackType = '1124', 'PMI Item Code', IF(frxPaletiCDS.PackType = '1301', 'BAT Item Code', 'Item Code'))]</text>
    <text name="PMICode" left="255" top="142" width="460" height="30" size="14" bold="1" wrap="1">[IF(frxPaletiCDS.PackType = '1452' AND frxPaletiCDS.PerfoInfo &lt;&gt; '' AND COPY(frxPaletiCDS.PerfoInfo, 1, 4) &lt;&gt; 'None', frxPaletiCDS.PMICode + ' ' + frxPaletiCDS.PerfoInfo, frxPaletiCDS.PMICode)]</text>
    <text name="OrderCap" left="0" top="176" width="250" height="30" size="11" wrap="1">[IF(frxPaletiCDS.PackType = '1452', 'Contract ZDT-182/1505', IF(frxPaletiCDS.PackType = '1124', 'PMI Order Number', IF(frxPaletiCDS.PackType = '1301', 'BAT Order Number', IF(frxPaletiCDS.PackType = '1505', 'PO Number', 'Order Number'))))]</text>
    <text name="PMIOrder" left="255" top="176" width="460" height="30" size="14" bold="1" wrap="1">[frxPaletiCDS.PMIOrder]</text>
    <text name="CallOffCap" left="0" top="210" width="250" height="30" size="11" wrap="1">[IF(frxPaletiCDS.PackType = '1505', 'Line Item', 'Call off Number')]</text>
    <text name="CallOff" left="255" top="210" width="460" height="30" size="14" bold="1" wrap="1">[COPY('0' + frxPaletiCDS.CallOff, IF(COPY(frxPaletiCDS.CallOff, 2, 1) = '', 1, 2), 2)]</text>
    <text name="DateCap" left="0" top="244" width="250" height="30" size="11" wrap="1">[IF(frxPaletiCDS.PackType = '1505', 'Exp. Date', 'Pallet Date')]</text>
    <text name="PDate" left="255" top="244" width="460" height="30" size="14" bold="1" wrap="1">[PalletDate]</text>
    <text name="DescrCap" left="0" top="278" width="250" height="30" size="11" wrap="1">Product Description</text>
    <text name="PDescr" left="255" top="278" width="460" height="30" size="14" bold="1" wrap="1">[IF(frxPaletiCDS.PackType = '1452', frxPaletiCDS.MatName + ' ' + frxPaletiCDS.BBDimension, frxPaletiCDS.PDescr)]</text>
    <text name="BrutoCap" left="0" top="312" width="250" height="30" size="11" wrap="1">Gross Weight (kg)</text>
    <text name="Bruto" left="255" top="312" width="460" height="30" size="14" bold="1" wrap="1">[FORMATNUMERIC(IF(frxPaletiCDS.PackType = '1124', '0.00', '# ##0.000'), frxPaletiCDS.Bruto)]</text>
    <text name="NetoCap" left="0" top="346" width="250" height="30" size="11" wrap="1">Net Weight (kg)</text>
    <text name="Neto" left="255" top="346" width="460" height="30" size="14" bold="1" wrap="1">[FORMATNUMERIC(IF(frxPaletiCDS.PackType = '1124', '0.00', '# ##0.000'), frxPaletiCDS.Neto)]</text>
    <text name="PIDCap" left="0" top="380" width="250" height="30" size="11" wrap="1">Pallet Identification Number</text>
    <text name="PID" left="255" top="380" width="460" height="30" size="14" bold="1" wrap="1">[FORMATNUMERIC('000', frxPaletiCDS.PID)]</text>
    <text name="BatchCap" left="0" top="414" width="250" height="30" size="11" wrap="1">Manufactoring Batch ID</text>
    <text name="MFBatchID" left="255" top="414" width="460" height="30" size="14" bold="1" wrap="1">[frxPaletiCDS.MFBatchID]</text>
    <text name="CFOCap" left="0" top="448" width="250" height="30" size="11" wrap="1">Certificate of Analysis</text>
    <text name="CFOAnalysis" left="255" top="448" width="460" height="30" size="14" bold="1" wrap="1">[frxPaletiCDS.CFOAnalysis]</text>
    <text name="KolCap" left="0" top="482" width="250" height="30" size="11" wrap="1">[IF(frxPaletiCDS.PackType = '1525', 'Quantity on the Pallet / Thousand pcs.', 'Quantity on the Pallet')]</text>
    <text name="Kol" left="255" top="482" width="460" height="30" size="14" bold="1" wrap="1">[FORMATNUMERIC(IF(COPY(frxPaletiCDS.PMICode, 1, 1) = 'T' AND frxPaletiCDS.FirstMR = '1', '0', IF(COPY(frxPaletiCDS.PMICode, 1, 1) = 'T' OR COPY(frxPaletiCDS.PMICode, 1, 1) = 'V', '0.000', '0.00')), frxPaletiCDS.Kol)]</text>
    <text name="RemarkCap" left="0" top="516" width="250" height="30" size="11" wrap="1">Remarks (Supplier Use)</text>
    <text name="Remark" left="255" top="516" width="460" height="30" size="14" bold="1" wrap="1">[frxPaletiCDS.Remark]</text>
    <text name="CountCap" left="0" top="550" width="250" height="30" size="11" wrap="1">Number of Pallets in the PO</text>
    <text name="PaletsCount" left="255" top="550" width="460" height="30" size="14" bold="1" wrap="1">[frxPaletiCDS.PaletsCount]</text>
    <text name="Units" left="255" top="588" width="460" height="20" size="12" visible="COPY(frxPaletiCDS.PMICode, 1, 1) = 'T' AND frxPaletiCDS.FirstMR = '1'">Units: [frxPaletiCDS.BBCount]</text>
    <text name="BarcodeCap" left="0" top="615" width="715" height="22" size="12" bold="1">[IF(frxPaletiCDS.PackType = '1301', 'Identification', IF(frxPaletiCDS.PackType = '1505', 'SSCC Barcode', 'Barcode Information'))]</text>
    <barcode name="BC_I" type="code128" showtext="0" left="40" top="640" width="640" height="70">[frxPaletiCDS.BC_I]</barcode>
    <text name="BC_IText" left="40" top="712" width="640" height="16" size="10" align="center">[BC_IText]</text>
    <text name="BC_HCap" left="0" top="730" width="715" height="18" size="11" bold="1" visible="frxPaletiCDS.PackType = '1301' OR frxPaletiCDS.PackType = '1505'">[IF(frxPaletiCDS.PackType = '1301', 'Product Information', 'Material Barcode')]</text>
    <barcode name="BC_H" type="code128" showtext="0" left="40" top="750" width="640" height="70">[frxPaletiCDS.BC_H]</barcode>
    <text name="BC_HText" left="40" top="822" width="640" height="16" size="10" align="center">[BC_HText]</text>
    <text name="BC_QCap" left="0" top="840" width="715" height="18" size="11" bold="1" visible="frxPaletiCDS.PackType = '1301'">Quantity</text>
    <barcode name="BC_Q" type="code128" showtext="0" left="40" top="860" width="640" height="70" visible="frxPaletiCDS.PackType &lt;&gt; '1505'">[frxPaletiCDS.BC_Q]</barcode>
    <text name="BC_QText" left="40" top="932" width="640" height="16" size="10" align="center" visible="frxPaletiCDS.PackType &lt;&gt; '1505' AND frxPaletiCDS.PackType &lt;&gt; '1301'">[BC_QText]</text>
    <text name="BC_QTextLarge" left="40" top="932" width="640" height="22" size="14" align="center" visible="frxPaletiCDS.PackType = '1301'">[BC_QText]</text>
  </band>
</layout>)xml";

// The title band takes Vendor, Receiver and PMICode straight from frxPaletiCDS, so one list suits
// pallets of one receiver and one item. The document barcode holds only the part of PackNumAndDate
// before the first space: '1234 / 05.06' gives position 5 and so '1234'. The space appended inside
// POS keeps a number without a date working, since POS would otherwise return 0. A NoteTxt of '_'
// means no note; an empty text would still print the caption. Packing weight is Bruto minus Neto,
// so 512.5 and 480 print 32.500, and the height joins the size only when it is not 0.
constexpr const char* kfrxPackingList = R"xml(<layout title="Packing list">
  <page paper="A4" orientation="landscape" top="8" bottom="8" left="8" right="8"/>
  <dataset name="frxPaletiCDS"/>
  <variable name="ZOVazuved"/>
  <variable name="ReceiverAddr"/>
  <variable name="InvoiceNum"/>
  <variable name="PackNumAndDate"/>
  <variable name="ProductName"/>
  <variable name="NoteTxt"/>
  <band type="title" name="Head" height="160">
    <text name="Title" left="0" top="0" width="600" height="26" size="16" bold="1">PACKING LIST  №[PackNumAndDate]</text>
    <barcode name="DocBarcode" type="gs1-128" showtext="0" left="620" top="0" width="300" height="40">[COPY(PackNumAndDate, 1, POS(' ', PackNumAndDate + ' ') - 1)]</barcode>
    <text name="VendorCap" left="0" top="40" width="110" height="16" size="9">Vendor:</text>
    <text name="Vendor" left="112" top="40" width="500" height="16" size="9" bold="1">[frxPaletiCDS.Vendor]</text>
    <text name="MFCap" left="0" top="58" width="110" height="16" size="9">Manufacturer:</text>
    <text name="MF_Id" left="112" top="58" width="500" height="16" size="9">[frxPaletiCDS.MF_Id]</text>
    <text name="ReceiverCap" left="0" top="76" width="110" height="16" size="9">Receiver:</text>
    <text name="Receiver" left="112" top="76" width="500" height="16" size="9" bold="1">[frxPaletiCDS.Receiver]</text>
    <text name="ZOVazuved" left="620" top="58" width="440" height="16" size="9">[ZOVazuved]</text>
    <text name="ReceiverAddr" left="620" top="76" width="440" height="32" size="9" wrap="1">[ReceiverAddr]</text>
    <text name="ItemCap" left="0" top="94" width="110" height="16" size="9">Item code:</text>
    <text name="Item" left="112" top="94" width="500" height="16" size="9" bold="1">[frxPaletiCDS.PMICode + '  ' + ProductName]</text>
    <text name="InvoiceCap" left="0" top="112" width="110" height="16" size="9">Invoice No:</text>
    <text name="Invoice" left="112" top="112" width="300" height="16" size="9">[InvoiceNum]</text>
    <text name="NoteCap" left="0" top="130" width="110" height="16" size="9" visible="NoteTxt &lt;&gt; '_'">Note :</text>
    <text name="Note" left="112" top="130" width="940" height="16" size="9" visible="NoteTxt &lt;&gt; '_'">[NoteTxt]</text>
  </band>
  <band type="pageheader" name="PageHead" height="18">
    <text name="PageNo" left="900" top="0" width="160" height="16" size="8" align="right">Page [PAGENUMBER]</text>
  </band>
  <band type="columnheader" name="Columns" height="34">
    <text name="PalletCap" left="0" top="2" width="150" height="30" size="8" bold="1" wrap="1" align="center">Pallet</text>
    <text name="POLineCap" left="152" top="2" width="120" height="30" size="8" bold="1" wrap="1" align="center">PO-Line</text>
    <text name="BatchCap" left="274" top="2" width="110" height="30" size="8" bold="1" wrap="1" align="center">MFG Batch ID</text>
    <text name="DateCap" left="386" top="2" width="70" height="30" size="8" bold="1" wrap="1" align="center">Pallet Date</text>
    <text name="KolCap" left="458" top="2" width="70" height="30" size="8" bold="1" wrap="1" align="center">Quantity</text>
    <text name="SamplesCap" left="530" top="2" width="100" height="30" size="8" bold="1" wrap="1" align="center">Sample strips</text>
    <text name="SplicesCap" left="632" top="2" width="100" height="30" size="8" bold="1" wrap="1" align="center">Bobbin with splices</text>
    <text name="NetoCap" left="734" top="2" width="70" height="30" size="8" bold="1" wrap="1" align="center">Net weight</text>
    <text name="BrutoCap" left="806" top="2" width="70" height="30" size="8" bold="1" wrap="1" align="center">Gross weight</text>
    <text name="PackCap" left="878" top="2" width="70" height="30" size="8" bold="1" wrap="1" align="center">Packing weight</text>
    <text name="SizeCap" left="950" top="2" width="110" height="30" size="8" bold="1" wrap="1" align="center">Size LxWxH cm</text>
  </band>
  <band type="masterdata" name="Rows" height="20" dataset="frxPaletiCDS">
    <text name="Pallet" left="0" top="2" width="150" height="16" size="8" wrap="1" stretch="1">[frxPaletiCDS.BBlist] [frxPaletiCDS.PID]</text>
    <text name="POLine" left="152" top="2" width="120" height="16" size="8">[frxPaletiCDS.PMIOrder + ' ' + frxPaletiCDS.CallOff]</text>
    <text name="Batch" left="274" top="2" width="110" height="16" size="8">[frxPaletiCDS.MFBatchID]</text>
    <expr name="PDate" left="386" top="2" width="70" height="16" size="8" mask="dd.mm.yy">frxPaletiCDS.PDate</expr>
    <expr name="Kol" left="458" top="2" width="70" height="16" size="8" align="right" mask="0.000">frxPaletiCDS.Kol</expr>
    <text name="Samples" left="530" top="2" width="100" height="16" size="8" wrap="1" stretch="1">[frxPaletiCDS.Samples]</text>
    <text name="Splices" left="632" top="2" width="100" height="16" size="8" wrap="1" stretch="1">[frxPaletiCDS.BWSplices]</text>
    <expr name="Neto" left="734" top="2" width="70" height="16" size="8" align="right" mask="0.000">frxPaletiCDS.Neto</expr>
    <expr name="Bruto" left="806" top="2" width="70" height="16" size="8" align="right" mask="0.000">frxPaletiCDS.Bruto</expr>
    <expr name="Packing" left="878" top="2" width="70" height="16" size="8" align="right" mask="0.000">frxPaletiCDS.Bruto - frxPaletiCDS.Neto</expr>
    <text name="Size" left="950" top="2" width="110" height="16" size="8">[frxPaletiCDS.PaletSize + IF(frxPaletiCDS.PaletHeight &lt;&gt; 0, ' x ' + STR(frxPaletiCDS.PaletHeight), '')]</text>
  </band>
  <band type="summary" name="Total" height="22">
    <text name="TotalCap" left="0" top="2" width="150" height="16" size="9" bold="1">Total</text>
    <expr name="TotalKol" left="458" top="2" width="70" height="16" size="8" bold="1" align="right" mask="0.000">SUM(frxPaletiCDS.Kol)</expr>
    <expr name="TotalNeto" left="734" top="2" width="70" height="16" size="8" bold="1" align="right" mask="0.000">SUM(frxPaletiCDS.Neto)</expr>
    <expr name="TotalBruto" left="806" top="2" width="70" height="16" size="8" bold="1" align="right" mask="0.000">SUM(frxPaletiCDS.Bruto)</expr>
    <expr name="TotalPacking" left="878" top="2" width="70" height="16" size="8" bold="1" align="right" mask="0.000">SUM(frxPaletiCDS.Bruto) - SUM(frxPaletiCDS.Neto)</expr>
  </band>
</layout>)xml";

// ReceiverID '1452' turns manufacturer and receiver into seller and buyer, and the buyer is then
// put together from ReceiverFirstLine and Name_1452 instead of the Receiver field. The quantity
// caption follows the first letter of PMICode: 'V' means thousands of labels, 'T' means metres
// when FirstMR is '1' and thousands of pieces otherwise, and anything else counts bobbins. The 'T'
// test with FirstMR has to come before the plain 'T' test, or metres would never be shown. There
// is one caption and one total for the whole column, so all rows must share a unit. The printed
// line number comes from RowNumber.
constexpr const char* kfrxNonPMI_Packing = R"xml(<layout title="Packing list">
  <page paper="A4" orientation="landscape" top="8" bottom="8" left="8" right="8"/>
  <dataset name="frxPaletiCDS"/>
  <variable name="ZOVazuved"/>
  <variable name="ReceiverAddr"/>
  <variable name="InvoiceNum"/>
  <variable name="ProductName"/>
  <variable name="PackNumAndDate"/>
  <variable name="RowNum"/>
  <variable name="Name_1452"/>
  <variable name="ReceiverFirstLine"/>
  <variable name="RowNumber"/>
  <band type="title" name="Head" height="190">
    <text name="Title" left="0" top="0" width="600" height="26" size="16" bold="1">PACKING LIST №[PackNumAndDate]</text>
    <barcode name="DocBarcode" type="gs1-128" showtext="0" left="620" top="0" width="300" height="40">[COPY(PackNumAndDate, 1, POS(' ', PackNumAndDate + ' ') - 1)]</barcode>
    <text name="VendorCap" left="0" top="44" width="220" height="16" size="9">[IF(frxPaletiCDS.ReceiverID = '1452', 'Seller / Продавач:', 'Manufacturer / Производител :')]</text>
    <text name="Vendor" left="222" top="44" width="400" height="16" size="9" bold="1">[frxPaletiCDS.Vendor]</text>
    <text name="ReceiverCap" left="0" top="62" width="220" height="16" size="9">[IF(frxPaletiCDS.ReceiverID = '1452', 'Buyer / Купyвач:', 'Receiver / Клиент :')]</text>
    <text name="Receiver" left="222" top="62" width="400" height="32" size="9" bold="1" wrap="1">[IF(frxPaletiCDS.ReceiverID = '1452', ReceiverFirstLine + ' ' + Name_1452, frxPaletiCDS.Receiver)]</text>
    <text name="ZOVazuved" left="640" top="44" width="420" height="16" size="9">[ZOVazuved]</text>
    <text name="ReceiverAddr" left="640" top="62" width="420" height="32" size="9" wrap="1">[ReceiverAddr]</text>
    <text name="CFOAnalysis" left="0" top="96" width="600" height="16" size="9">[frxPaletiCDS.CFOAnalysis]</text>
    <text name="OrderCap" left="0" top="114" width="220" height="16" size="9">Int. Order №/ Поръчка №:</text>
    <text name="InvoiceNum" left="222" top="114" width="300" height="16" size="9">[InvoiceNum]</text>
    <text name="MarkCap" left="0" top="132" width="220" height="16" size="9">Customer ID / Марка :</text>
    <text name="MatName" left="222" top="132" width="400" height="16" size="9">[frxPaletiCDS.MatName]</text>
    <text name="POCap" left="0" top="150" width="220" height="16" size="9">Customer PO/По заявка № </text>
    <text name="PO" left="222" top="150" width="400" height="16" size="9">[frxPaletiCDS.PMIOrder + ' / ' + frxPaletiCDS.PMICode]</text>
    <text name="DimCap" left="640" top="114" width="180" height="16" size="9">Dimensions / Размери :</text>
    <text name="BBDimension" left="822" top="114" width="240" height="16" size="9">[frxPaletiCDS.BBDimension]</text>
    <text name="PerfoCap" left="640" top="132" width="180" height="16" size="9">Perforation / Перфорация :</text>
    <text name="PerfoInfo" left="822" top="132" width="240" height="16" size="9">[frxPaletiCDS.PerfoInfo]</text>
  </band>
  <band type="columnheader" name="Columns" height="46">
    <text name="NoCap" left="0" top="2" width="30" height="42" size="8" bold="1" wrap="1" align="center">№</text>
    <text name="GradeCap" left="32" top="2" width="110" height="42" size="8" bold="1" wrap="1" align="center">Grade № / Клас №</text>
    <text name="BatchCap" left="144" top="2" width="150" height="42" size="8" bold="1" wrap="1" align="center">MFG Batch ID Партиден №</text>
    <text name="KolCap" left="296" top="2" width="150" height="42" size="8" bold="1" wrap="1" align="center">[IF(COPY(frxPaletiCDS.PMICode, 1, 1) = 'V', 'Labels / 1000 pcs.' + ' ' + 'Етикети / хил. бр.', IF(COPY(frxPaletiCDS.PMICode, 1, 1) = 'T' AND frxPaletiCDS.FirstMR = '1', 'Quantity / meters' + ' ' + 'Кол-во / метри', IF(COPY(frxPaletiCDS.PMICode, 1, 1) = 'T', 'Quantity / 1000 pcs.' + ' ' + 'Кол-во / хил. бр.', 'Total number of  bobbins / Бобини бр.')))]</text>
    <text name="PIDCap" left="448" top="2" width="110" height="42" size="8" bold="1" wrap="1" align="center">Pallet №/ Палет № от заявката</text>
    <text name="NetoCap" left="662" top="2" width="90" height="42" size="8" bold="1" wrap="1" align="center">Net Weight Тегло Нето</text>
    <text name="BrutoCap" left="754" top="2" width="90" height="42" size="8" bold="1" wrap="1" align="center">Gross Weight Тегло Бруто</text>
    <text name="PackCap" left="846" top="2" width="90" height="42" size="8" bold="1" wrap="1" align="center">Packing Weight Тегло на пакетаж</text>
    <text name="SizeCap" left="938" top="2" width="120" height="42" size="8" bold="1" wrap="1" align="center">Size LxWxH Размери ДxШxВ</text>
  </band>
  <band type="masterdata" name="Rows" height="20" dataset="frxPaletiCDS">
    <text name="RowNum" left="0" top="2" width="30" height="16" size="8">[RowNumber]</text>
    <text name="MatID" left="32" top="2" width="110" height="16" size="8">[frxPaletiCDS.MatID]</text>
    <text name="BBlist" left="144" top="2" width="150" height="16" size="8" wrap="1" stretch="1">[frxPaletiCDS.BBlist]</text>
    <expr name="Kol" left="296" top="2" width="150" height="16" size="8" align="right" mask="0.###">frxPaletiCDS.Kol</expr>
    <text name="PID" left="448" top="2" width="110" height="16" size="8" align="center">[frxPaletiCDS.PID]</text>
    <expr name="Neto" left="662" top="2" width="90" height="16" size="8" align="right" mask="0.000">frxPaletiCDS.Neto</expr>
    <expr name="Bruto" left="754" top="2" width="90" height="16" size="8" align="right" mask="0.000">frxPaletiCDS.Bruto</expr>
    <expr name="Packing" left="846" top="2" width="90" height="16" size="8" align="right" mask="0.000">frxPaletiCDS.Bruto - frxPaletiCDS.Neto</expr>
    <text name="Size" left="938" top="2" width="120" height="16" size="8">[frxPaletiCDS.PaletSize + IF(frxPaletiCDS.PaletHeight &lt;&gt; 0, ' x ' + STR(frxPaletiCDS.PaletHeight), '')]</text>
  </band>
  <band type="summary" name="Total" height="22">
    <text name="TotalCap" left="144" top="2" width="150" height="16" size="9" bold="1">Total / Общо</text>
    <expr name="TotalKol" left="296" top="2" width="150" height="16" size="8" bold="1" align="right" mask="0.###">SUM(frxPaletiCDS.Kol)</expr>
    <expr name="TotalNeto" left="662" top="2" width="90" height="16" size="8" bold="1" align="right" mask="0.000">SUM(frxPaletiCDS.Neto)</expr>
    <expr name="TotalBruto" left="754" top="2" width="90" height="16" size="8" bold="1" align="right" mask="0.000">SUM(frxPaletiCDS.Bruto)</expr>
    <expr name="TotalPacking" left="846" top="2" width="90" height="16" size="8" bold="1" align="right" mask="0.000">SUM(frxPaletiCDS.Bruto) - SUM(frxPaletiCDS.Neto)</expr>
  </band>
</layout>)xml";

// Head and columns follow the non-PMI packing list, with three differences: a Samples column fills
// the space from 560 to 660 that the other list leaves empty, the perforation line is absent, and
// the buyer's name for ReceiverID '1452' is fixed in the text rather than read from a Name_1452
// variable. The two texts share nothing in code, so a change to a common caption, mask or total
// must be made in both. The quantity mask 0.### drops trailing zeros, so 12.500 prints as 12.5,
// while the weights keep three decimals: 12.5 prints as 12.500.
constexpr const char* kfrxFlexible_Packing = R"xml(<layout title="Packing list">
  <page paper="A4" orientation="landscape" top="8" bottom="8" left="8" right="8"/>
  <dataset name="frxPaletiCDS"/>
  <variable name="ZOVazuved"/>
  <variable name="ReceiverAddr"/>
  <variable name="InvoiceNum"/>
  <variable name="ProductName"/>
  <variable name="PackNumAndDate"/>
  <variable name="RowNum"/>
  <variable name="ReceiverFirstLine"/>
  <variable name="RowNumber"/>
  <band type="title" name="Head" height="190">
    <text name="Title" left="0" top="0" width="600" height="26" size="16" bold="1">PACKING LIST №[PackNumAndDate]</text>
    <barcode name="DocBarcode" type="gs1-128" showtext="0" left="620" top="0" width="300" height="40">[COPY(PackNumAndDate, 1, POS(' ', PackNumAndDate + ' ') - 1)]</barcode>
    <text name="VendorCap" left="0" top="44" width="220" height="16" size="9">[IF(frxPaletiCDS.ReceiverID = '1452', 'Seller / Продавач:', 'Manufacturer / Производител :')]</text>
    <text name="Vendor" left="222" top="44" width="400" height="16" size="9" bold="1">[frxPaletiCDS.Vendor]</text>
    <text name="ReceiverCap" left="0" top="62" width="220" height="16" size="9">[IF(frxPaletiCDS.ReceiverID = '1452', 'Buyer / Купyвач:', 'Receiver / Клиент :')]</text>
    <text name="Receiver" left="222" top="62" width="400" height="32" size="9" bold="1" wrap="1">[IF(frxPaletiCDS.ReceiverID = '1452', ReceiverFirstLine + ' ' + 'CJSC DONSKOY TABAK RUSSIA', frxPaletiCDS.Receiver)]</text>
    <text name="ZOVazuved" left="640" top="44" width="420" height="16" size="9">[ZOVazuved]</text>
    <text name="ReceiverAddr" left="640" top="62" width="420" height="32" size="9" wrap="1">[ReceiverAddr]</text>
    <text name="CFOAnalysis" left="0" top="96" width="600" height="16" size="9">[frxPaletiCDS.CFOAnalysis]</text>
    <text name="OrderCap" left="0" top="114" width="220" height="16" size="9">Int. Order №/ Поръчка №:</text>
    <text name="InvoiceNum" left="222" top="114" width="300" height="16" size="9">[InvoiceNum]</text>
    <text name="MarkCap" left="0" top="132" width="220" height="16" size="9">Customer ID / Марка :</text>
    <text name="MatName" left="222" top="132" width="400" height="16" size="9">[frxPaletiCDS.MatName]</text>
    <text name="POCap" left="0" top="150" width="220" height="16" size="9">Customer PO/По заявка № </text>
    <text name="PO" left="222" top="150" width="400" height="16" size="9">[frxPaletiCDS.PMIOrder + ' / ' + frxPaletiCDS.PMICode]</text>
    <text name="DimCap" left="640" top="114" width="180" height="16" size="9">Dimensions / Размери :</text>
    <text name="BBDimension" left="822" top="114" width="240" height="16" size="9">[frxPaletiCDS.BBDimension]</text>
  </band>
  <band type="columnheader" name="Columns" height="46">
    <text name="NoCap" left="0" top="2" width="30" height="42" size="8" bold="1" wrap="1" align="center">№</text>
    <text name="GradeCap" left="32" top="2" width="110" height="42" size="8" bold="1" wrap="1" align="center">Grade № / Клас №</text>
    <text name="BatchCap" left="144" top="2" width="150" height="42" size="8" bold="1" wrap="1" align="center">MFG Batch ID Партиден №</text>
    <text name="KolCap" left="296" top="2" width="150" height="42" size="8" bold="1" wrap="1" align="center">[IF(COPY(frxPaletiCDS.PMICode, 1, 1) = 'V', 'Labels / 1000 pcs.' + ' ' + 'Етикети / хил. бр.', IF(COPY(frxPaletiCDS.PMICode, 1, 1) = 'T' AND frxPaletiCDS.FirstMR = '1', 'Quantity / meters' + ' ' + 'Кол-во / метри', IF(COPY(frxPaletiCDS.PMICode, 1, 1) = 'T', 'Quantity / 1000 pcs.' + ' ' + 'Кол-во / хил. бр.', 'Total number of  bobbins / Бобини бр.')))]</text>
    <text name="PIDCap" left="448" top="2" width="110" height="42" size="8" bold="1" wrap="1" align="center">Pallet №/ Палет № от заявката</text>
    <text name="SamplesCap" left="560" top="2" width="100" height="42" size="8" bold="1" wrap="1" align="center">Samples  Мостри</text>
    <text name="NetoCap" left="662" top="2" width="90" height="42" size="8" bold="1" wrap="1" align="center">Net Weight Тегло Нето</text>
    <text name="BrutoCap" left="754" top="2" width="90" height="42" size="8" bold="1" wrap="1" align="center">Gross Weight Тегло Бруто</text>
    <text name="PackCap" left="846" top="2" width="90" height="42" size="8" bold="1" wrap="1" align="center">Packing Weight Тегло на пакетаж</text>
    <text name="SizeCap" left="938" top="2" width="120" height="42" size="8" bold="1" wrap="1" align="center">Size LxWxH Размери ДxШxВ</text>
  </band>
  <band type="masterdata" name="Rows" height="20" dataset="frxPaletiCDS">
    <text name="RowNum" left="0" top="2" width="30" height="16" size="8">[RowNumber]</text>
    <text name="MatID" left="32" top="2" width="110" height="16" size="8">[frxPaletiCDS.MatID]</text>
    <text name="BBlist" left="144" top="2" width="150" height="16" size="8" wrap="1" stretch="1">[frxPaletiCDS.BBlist]</text>
    <expr name="Kol" left="296" top="2" width="150" height="16" size="8" align="right" mask="0.###">frxPaletiCDS.Kol</expr>
    <text name="PID" left="448" top="2" width="110" height="16" size="8" align="center">[frxPaletiCDS.PID]</text>
    <text name="Samples" left="560" top="2" width="100" height="16" size="8" wrap="1" stretch="1">[frxPaletiCDS.Samples]</text>
    <expr name="Neto" left="662" top="2" width="90" height="16" size="8" align="right" mask="0.000">frxPaletiCDS.Neto</expr>
    <expr name="Bruto" left="754" top="2" width="90" height="16" size="8" align="right" mask="0.000">frxPaletiCDS.Bruto</expr>
    <expr name="Packing" left="846" top="2" width="90" height="16" size="8" align="right" mask="0.000">frxPaletiCDS.Bruto - frxPaletiCDS.Neto</expr>
    <text name="Size" left="938" top="2" width="120" height="16" size="8">[frxPaletiCDS.PaletSize + IF(frxPaletiCDS.PaletHeight &lt;&gt; 0, ' x ' + STR(frxPaletiCDS.PaletHeight), '')]</text>
  </band>
  <band type="summary" name="Total" height="22">
    <text name="TotalCap" left="144" top="2" width="150" height="16" size="9" bold="1">Total / Общо</text>
    <expr name="TotalKol" left="296" top="2" width="150" height="16" size="8" bold="1" align="right" mask="0.###">SUM(frxPaletiCDS.Kol)</expr>
    <expr name="TotalNeto" left="662" top="2" width="90" height="16" size="8" bold="1" align="right" mask="0.000">SUM(frxPaletiCDS.Neto)</expr>
    <expr name="TotalBruto" left="754" top="2" width="90" height="16" size="8" bold="1" align="right" mask="0.000">SUM(frxPaletiCDS.Bruto)</expr>
    <expr name="TotalPacking" left="846" top="2" width="90" height="16" size="8" bold="1" align="right" mask="0.000">SUM(frxPaletiCDS.Bruto) - SUM(frxPaletiCDS.Neto)</expr>
  </band>
</layout>)xml";

// Three datasets print one after another: the ordered products, the materials they need and a
// sheet for writing down pallet quantities. The frxPaletiCDS fields have other meanings here than
// on the pallet label: Vendor is the customer number, Receiver the customer's name, Neto the count
// per pallet, PMICode the packaging code and CallOff the recipe. The group header follows Vendor,
// so rows of one customer must stand together or the heading repeats. Each frxCrossTab row holds
// two pallets; with five pallets the third row has an empty Pallet2, and the condition on Qty2
// then leaves out its writing line.
constexpr const char* kfrxPackOreder = R"xml(<layout title="Заповед за палетизиране">
  <page paper="A4" orientation="portrait" top="10" bottom="10" left="10" right="10"/>
  <dataset name="frxPaletiCDS"/>
  <dataset name="FRMatCDS"/>
  <dataset name="frxCrossTab"/>
  <variable name="OrderNum"/>
  <variable name="OrderDate"/>
  <variable name="Creator"/>
  <band type="title" name="Head" height="34">
    <text name="Title" left="0" top="0" width="718" height="26" size="14" bold="1" align="center">Заповед за палетизиране №: [OrderNum] от [OrderDate]</text>
  </band>
  <band type="columnheader" name="Columns" height="34">
    <text name="OrderCap" left="0" top="2" width="70" height="30" size="8" bold="1" wrap="1">По заявка</text>
    <text name="DateCap" left="72" top="2" width="70" height="30" size="8" bold="1" wrap="1">Дата за експедиция</text>
    <text name="MatIDCap" left="144" top="2" width="90" height="30" size="8" bold="1" wrap="1">Продукт (означение)</text>
    <text name="MatNameCap" left="236" top="2" width="150" height="30" size="8" bold="1" wrap="1">Продукт Наименование</text>
    <text name="KolCap" left="388" top="2" width="60" height="30" size="8" bold="1" wrap="1">Коли - чество</text>
    <text name="NetoCap" left="450" top="2" width="60" height="30" size="8" bold="1" wrap="1">Брой в палет</text>
    <text name="CountCap" left="512" top="2" width="50" height="30" size="8" bold="1" wrap="1">Брой палети</text>
    <text name="PackCap" left="564" top="2" width="90" height="30" size="8" bold="1" wrap="1">Код на пакетаж</text>
    <text name="RecipeCap" left="656" top="2" width="62" height="30" size="8" bold="1" wrap="1">По  рецепта</text>
  </band>
  <band type="groupheader" name="CustomerGroup" height="20" condition="frxPaletiCDS.Vendor">
    <text name="Customer" left="0" top="2" width="718" height="16" size="9" bold="1">Клиент №: [frxPaletiCDS.Vendor] - [frxPaletiCDS.Receiver]</text>
  </band>
  <band type="masterdata" name="Rows" height="20" dataset="frxPaletiCDS">
    <text name="PMIOrder" left="0" top="2" width="70" height="16" size="8">[frxPaletiCDS.PMIOrder]</text>
    <expr name="PDate" left="72" top="2" width="70" height="16" size="8" mask="dd.mm.yyyy">frxPaletiCDS.PDate</expr>
    <text name="MatID" left="144" top="2" width="90" height="16" size="8">[frxPaletiCDS.MatID]</text>
    <text name="MatName" left="236" top="2" width="150" height="16" size="8" wrap="1" stretch="1">[frxPaletiCDS.MatName]</text>
    <expr name="Kol" left="388" top="2" width="60" height="16" size="8" align="right" mask="0.###">frxPaletiCDS.Kol</expr>
    <expr name="Neto" left="450" top="2" width="60" height="16" size="8" align="right" mask="0.###">frxPaletiCDS.Neto</expr>
    <text name="PaletsCount" left="512" top="2" width="50" height="16" size="8" align="right">[frxPaletiCDS.PaletsCount]</text>
    <text name="PMICode" left="564" top="2" width="90" height="16" size="8">[frxPaletiCDS.PMICode]</text>
    <text name="CallOff" left="656" top="2" width="62" height="16" size="8">[frxPaletiCDS.CallOff]</text>
  </band>
  <band type="summary" name="MaterialsHead" height="40">
    <text name="MaterialsCap" left="0" top="4" width="718" height="16" size="10" bold="1">Необходими материали</text>
    <text name="MatCodeCap" left="0" top="22" width="120" height="16" size="8" bold="1">Код Материал</text>
    <text name="MatTextCap" left="122" top="22" width="400" height="16" size="8" bold="1">Наименование </text>
    <text name="NeedCap" left="524" top="22" width="194" height="16" size="8" bold="1">Необходимо  количество</text>
  </band>
  <band type="masterdata" name="Materials" height="18" dataset="FRMatCDS">
    <text name="MaterialID" left="0" top="1" width="120" height="16" size="8">[FRMatCDS.MatID]</text>
    <text name="MaterialName" left="122" top="1" width="400" height="16" size="8">[FRMatCDS.MatName]</text>
    <text name="Need" left="524" top="1" width="194" height="16" size="8">[FRMatCDS.MatThickness] [FRMatCDS.DostPart]</text>
  </band>
  <band type="summary" name="Signature" height="56">
    <text name="Creator" left="0" top="12" width="400" height="16" size="9">Съставител: [Creator]</text>
    <shape name="CreatorLine" kind="hline" left="420" top="26" width="250" height="2"/>
    <text name="CrossCap1" left="0" top="38" width="100" height="16" size="8" bold="1">палет №</text>
    <text name="CrossCap2" left="102" top="38" width="150" height="16" size="8" bold="1"> Количество </text>
    <text name="CrossCap3" left="300" top="38" width="100" height="16" size="8" bold="1"> палет №</text>
    <text name="CrossCap4" left="402" top="38" width="150" height="16" size="8" bold="1">  Количество </text>
  </band>
  <band type="masterdata" name="CrossTab" height="20" dataset="frxCrossTab">
    <text name="Pallet1" left="0" top="2" width="100" height="16" size="9">[frxCrossTab.Pallet1]</text>
    <shape name="Qty1" kind="hline" left="102" top="16" width="150" height="2"/>
    <text name="Pallet2" left="300" top="2" width="100" height="16" size="9">[frxCrossTab.Pallet2]</text>
    <shape name="Qty2" kind="hline" left="402" top="16" width="150" height="2" visible="frxCrossTab.Pallet2 &lt;&gt; ''"/>
  </band>
  <band type="summary" name="Palletized" height="48">
    <text name="PalletizedBy" left="0" top="12" width="300" height="16" size="9">Палетизирал:</text>
    <text name="Signed" left="360" top="12" width="300" height="16" size="9">Подпис:</text>
  </band>
</layout>)xml";

// DocType completes the heading, so one layout serves several kinds of protocol. The rows come
// from FRCds, the dataset the bobbin label also uses, but with other meanings: RURedu is the
// article code, PMICode is printed as the quantity and Direction as the line number. A caller must
// therefore fill FRCds specially for this protocol; rows prepared for labels would put an item
// code in the quantity column. The quantity is plain text with no mask and no total, so it appears
// exactly as it was stored, including its decimals. A long name wraps and stretches its row.
constexpr const char* kfrxQualityMark = R"xml(<layout title="Протокол">
  <page paper="A4" orientation="portrait" top="10" bottom="10" left="10" right="10"/>
  <dataset name="FRCds"/>
  <variable name="DocType"/>
  <variable name="DocDate"/>
  <variable name="UserID"/>
  <variable name="UserName"/>
  <variable name="DocNum"/>
  <band type="title" name="Head" height="56">
    <text name="Title" left="0" top="0" width="718" height="26" size="14" bold="1" align="center">ПРОТОКОЛ ЗА [DocType]</text>
    <text name="Number" left="0" top="28" width="718" height="18" size="10" align="center">№ [DocNum] от [DocDate]</text>
  </band>
  <band type="columnheader" name="Columns" height="20">
    <text name="CodeCap" left="0" top="2" width="180" height="16" size="9" bold="1">Код / Означение</text>
    <text name="NameCap" left="182" top="2" width="330" height="16" size="9" bold="1">Наименование</text>
    <text name="KolCap" left="514" top="2" width="120" height="16" size="9" bold="1">Количество</text>
    <text name="RowCap" left="636" top="2" width="82" height="16" size="9" bold="1">№ Ред</text>
  </band>
  <band type="masterdata" name="Rows" height="20" dataset="FRCds">
    <text name="RURedu" left="0" top="2" width="180" height="16" size="9">[FRCds.RURedu]</text>
    <text name="MatName" left="182" top="2" width="330" height="16" size="9" wrap="1" stretch="1">[FRCds.MatName]</text>
    <text name="PMICode" left="514" top="2" width="120" height="16" size="9">[FRCds.PMICode]</text>
    <text name="Direction" left="636" top="2" width="82" height="16" size="9">[FRCds.Direction]</text>
  </band>
  <band type="summary" name="Made" height="40">
    <text name="MadeBy" left="0" top="16" width="600" height="16" size="9">Съставил: [UserID]  -  [UserName]</text>
  </band>
</layout>)xml";

// FRMatCDS is reused here with most fields in new roles: BrPisti is the line number, Step the
// quantity, MatWeight the unit of measure, MatLength the old state, MatThickness the new state and
// Barcode the remark, which is printed as ordinary text. Only MatID, MatName, DostID and DostPart
// keep their label meaning. Step must be numeric because it is printed with three decimals and
// added up in the summary: 1.5 and 2.25 print as 1.500 and 2.250, with a total of 3.750. The page
// footer joins two items, the current page with a slash and the page count, as in 2 / 5.
constexpr const char* kfrxQualityCheck = R"xml(<layout title="Протокол за качествен контрол">
  <page paper="A4" orientation="landscape" top="10" bottom="10" left="10" right="10" lastPageFooter="0"/>
  <dataset name="FRMatCDS"/>
  <variable name="PNom"/>
  <variable name="PDate"/>
  <variable name="PUser"/>
  <variable name="PSklad"/>
  <band type="title" name="Head" height="76">
    <text name="Title" left="0" top="0" width="1047" height="24" size="14" bold="1" align="center">П Р О Т О К О Л</text>
    <text name="Number" left="0" top="26" width="1047" height="18" size="10" align="center">за качествен контрол № [PNom] / [PDate] г.</text>
    <text name="Warehouse" left="0" top="50" width="600" height="18" size="10">Склад: [PSklad]</text>
  </band>
  <band type="columnheader" name="Columns" height="34">
    <text name="RowCap" left="0" top="2" width="40" height="30" size="8" bold="1" wrap="1">Ред № </text>
    <text name="CodeCap" left="42" top="2" width="140" height="30" size="8" bold="1" wrap="1">Код и партида на изделието </text>
    <text name="NameCap" left="184" top="2" width="250" height="30" size="8" bold="1" wrap="1">Наименование на изделието</text>
    <text name="KolCap" left="436" top="2" width="80" height="30" size="8" bold="1" wrap="1">Количество</text>
    <text name="UnitCap" left="518" top="2" width="40" height="30" size="8" bold="1" wrap="1">Мяр ка</text>
    <text name="DostCap" left="560" top="2" width="140" height="30" size="8" bold="1" wrap="1">Код и партида на доставчика</text>
    <text name="OldCap" left="702" top="2" width="100" height="30" size="8" bold="1" wrap="1">Старо състояние</text>
    <text name="NewCap" left="804" top="2" width="100" height="30" size="8" bold="1" wrap="1">Ново състояние</text>
    <text name="NoteCap" left="906" top="2" width="141" height="30" size="8" bold="1" wrap="1">Забележка</text>
  </band>
  <band type="masterdata" name="Rows" height="20" dataset="FRMatCDS">
    <text name="BrPisti" left="0" top="2" width="40" height="16" size="8">[FRMatCDS.BrPisti]</text>
    <text name="MatID" left="42" top="2" width="140" height="16" size="8">[FRMatCDS.MatID]</text>
    <text name="MatName" left="184" top="2" width="250" height="16" size="8" wrap="1" stretch="1">[FRMatCDS.MatName]</text>
    <expr name="Step" left="436" top="2" width="80" height="16" size="8" align="right" mask="0.000">FRMatCDS.Step</expr>
    <text name="MatWeight" left="518" top="2" width="40" height="16" size="8">[FRMatCDS.MatWeight]</text>
    <text name="Dost" left="560" top="2" width="140" height="16" size="8">[FRMatCDS.DostID]/[FRMatCDS.DostPart]</text>
    <text name="MatLength" left="702" top="2" width="100" height="16" size="8">[FRMatCDS.MatLength]</text>
    <text name="MatThickness" left="804" top="2" width="100" height="16" size="8">[FRMatCDS.MatThickness]</text>
    <text name="Barcode" left="906" top="2" width="141" height="16" size="8" wrap="1" stretch="1">[FRMatCDS.Barcode]</text>
  </band>
  <band type="summary" name="Total" height="44">
    <text name="TotalCap" left="300" top="4" width="134" height="16" size="9" bold="1">Общо кол-во:</text>
    <expr name="TotalStep" left="436" top="4" width="80" height="16" size="9" bold="1" align="right" mask="0.000">SUM(FRMatCDS.Step)</expr>
    <text name="MadeBy" left="0" top="24" width="500" height="16" size="9">Изготвил: [PUser]</text>
  </band>
  <band type="pagefooter" name="Footer" height="20">
    <text name="PageNo" left="847" top="2" width="140" height="16" size="8" align="right">Стр. [PAGENUMBER] /</text>
    <sysdata name="PageCount" left="990" top="2" width="57" height="16" size="8" kind="pagecount"/>
  </band>
</layout>)xml";

// Pairs a lookup key with its layout text. Both members are bare pointers to string literals,
// which live as long as the program, so an entry owns nothing and can be copied freely. Pointers
// also let the whole table be a compile-time constant with no start-up work. An entry must not
// point at a temporary buffer or at the contents of a std::string.
struct NamedLayout {
    // The key callers pass to PackagingLayoutText, equal to the constant's name without its
    // leading k. It is matched letter for letter, so the spelling is part of the contract:
    // 'frxPackOreder' has to be asked for exactly like that, and correcting it here alone would
    // make existing requests come back empty.
    const char* Name;
    // The complete XML of one layout. It is a raw string, so quotes and line breaks need no C++
    // escaping, but the XML rules still hold: ampersands and angle brackets inside expressions are
    // written as entities, and a bare one would break the document. The text must not contain a
    // closing parenthesis followed by xml and a double quote, since that ends the literal. Field
    // and variable names inside expressions are ordinary text to the compiler, so a misspelt one
    // shows up only when the report is loaded or run.
    const char* Text;
};

// The single register of layouts: both functions below read this table, so a new text becomes
// reachable by adding one row here and needs no other change in them. A constant without a row can
// be neither found nor listed. Names must be unique, because the search stops at the first match
// and a second row with the same name would be listed but never returned. The order of rows is the
// order in which the names are given out. Each name must stand beside its own text, since the
// compiler cannot notice two swapped pointers of the same type.
constexpr NamedLayout kLayouts[] = {
    {"frxBobinLabel", kfrxBobinLabel},
    {"frxVLabel", kfrxVLabel},
    {"frxMaterialLabel", kfrxMaterialLabel},
    {"frxKuvant_Material", kfrxKuvant_Material},
    {"frxKuvant_Product", kfrxKuvant_Product},
    {"frxPalet", kfrxPalet},
    {"frxPackingList", kfrxPackingList},
    {"frxNonPMI_Packing", kfrxNonPMI_Packing},
    {"frxFlexible_Packing", kfrxFlexible_Packing},
    {"frxPackOreder", kfrxPackOreder},
    {"frxQualityMark", kfrxQualityMark},
    {"frxQualityCheck", kfrxQualityCheck},
};

} // namespace

// Finds a layout's XML by its exact name. The result is a view straight onto the literal, with
// nothing copied, so it stays valid for the whole run and the caller has nothing to free. For
// example, 'frxPalet' passes five rows and matches the sixth, returning the pallet label text,
// while 'frxpalet' or 'frxPalet ' with a trailing space match nothing. Callers must be ready for
// an empty result. The function only reads constants, so it may be called from several threads at
// once.
std::string_view PackagingLayoutText(std::string_view name) {
    // A linear search is enough for a table of a dozen short names. The comparison below is
    // between a string_view and a C string, so it compares length and characters, not addresses; a
    // name built at run time matches just as well as a literal. A prefix does not match: 'frxPack'
    // finds neither 'frxPackingList' nor 'frxPackOreder'.
    for (const NamedLayout& l : kLayouts)
        if (name == l.Name)
            return l.Text;
    // An unknown or empty name ends here with an empty view rather than an exception. None of the
    // registered texts is empty, so an empty result can only mean that the name was not found. The
    // data pointer of this view is null, so test empty() before handing data() to anything that
    // expects a C string.
    return {};
}

// Gives the names in table order, from 'frxBobinLabel' to 'frxQualityCheck', and each of them can
// be passed to PackagingLayoutText and will find its text. The list is built from the same table,
// so the two cannot drift apart. Callers get a reference to one shared constant vector: they may
// keep the reference, but must copy the vector if they want to sort or extend it.
const std::vector<std::string>& PackagingLayoutNames() {
    // A local static is initialised on the first call only, and the language guarantees that
    // threads arriving at the same time wait until it is complete. Later calls skip the loop and
    // return the same object. The lambda, called on the spot, allows the vector to be filled in a
    // loop and still be declared const. If an allocation fails during this step, the exception
    // reaches the caller and the next call tries again.
    static const std::vector<std::string> names = [] {
        // A plain working vector, changeable only inside the lambda. Nothing outside can see it
        // half filled, because it becomes the shared list only after the lambda returns.
        std::vector<std::string> v;
        // Every row is taken, without filtering or sorting, so the result has as many entries as
        // the table. Each name is copied from its literal into a std::string of its own, which
        // lets callers use the entries as ordinary strings. The loop variable is a reference, so
        // the pair of pointers itself is not copied.
        for (const NamedLayout& l : kLayouts)
            v.emplace_back(l.Name);
        // Returning the local vector by value moves it or builds it directly in the static, so the
        // strings are not copied a second time.
        return v;
    }();
    // The reference stays good until the static is destroyed at program exit, so code that runs in
    // the destructors of other static objects should not rely on it. Since the vector is const and
    // never changes after it is built, concurrent readers need no lock.
    return names;
}

} // namespace warehouse
