-- The template of the preliminary production plan (3, 333, 3329): the planned products, then
-- the materials and the semi-products grouped by kind with their shortages in red. A firm
-- that has its own template under the key keeps it.
INSERT OR IGNORE INTO FastReports (M1, M2, M3, Vid, RepName, Layout)
VALUES (3, 333, 3329, 0, 'Предварителен план за производство', '<layout title="Предварителен план за производство">
  <page paper="A4" orientation="portrait" top="10" bottom="10" left="10" right="10"/>
  <dataset name="frxDBDataset1"/>
  <dataset name="frxDBDataset2"/>
  <variable name="F_Name"/>
  <variable name="Spr_Name"/>
  <variable name="Prn_Data"/>
  <variable name="Svira1"/>
  <variable name="Svira2"/>
  <variable name="Svira3"/>
  <variable name="Sklad"/>
  <variable name="PriceList"/>
  <band type="pageheader" name="Head" height="26">
    <text name="FirmName" left="0" top="0" width="600" height="18" bold="1">[F_Name]</text>
    <text name="PageNoC" left="610" top="0" width="50" height="18" align="right">Стр.</text>
    <sysdata name="PageNo" left="662" top="0" width="56" height="18" align="right" kind="pagenumber"/>
    <shape name="HeadLine" kind="hline" left="0" top="22" width="718" height="1"/>
  </band>
  <band type="title" name="Title" height="124">
    <text name="ReportName" left="0" top="0" width="718" height="22" size="13" bold="1" align="center">[Spr_Name]</text>
    <sysdata name="PrintDate" left="518" top="24" width="200" height="16" align="right" kind="date" visible="Prn_Data = ''1''"/>
    <text name="ForText" left="0" top="24" width="500" height="18" bold="1">за призводството на:</text>
    <text name="PriseList" left="0" top="44" width="718" height="18">[PriceList]</text>
    <text name="SklCap" left="0" top="64" width="718" height="18" wrap="1">[Sklad]</text>
    <text name="PIDC" left="0" top="102" width="90" height="18" bold="1" align="left">Код </text>
    <text name="PMatNameC" left="92" top="102" width="236" height="18" bold="1" align="left">Наименование на материал</text>
    <text name="PCustC" left="330" top="102" width="60" height="18" bold="1" align="left">No рец.</text>
    <text name="PRecNameC" left="392" top="102" width="186" height="18" bold="1" align="left">Рецепта</text>
    <text name="PKolC" left="580" top="102" width="74" height="18" bold="1" align="right">количество</text>
    <text name="PNameMqrkaC" left="662" top="102" width="56" height="18" bold="1" align="left">Мярка</text>
    <shape name="ProductsLine" kind="hline" left="0" top="121" width="718" height="1"/>
  </band>
  <band type="masterdata" name="Products" height="18" dataset="frxDBDataset1" first="1">
    <text name="PID" left="0" top="1" width="90" height="16" wrap="1">[frxDBDataset1.ID]</text>
    <text name="PMatName" left="92" top="1" width="236" height="16" wrap="1">[frxDBDataset1.MatName]</text>
    <text name="PCust" left="330" top="1" width="60" height="16" wrap="1">[frxDBDataset1.Cust]</text>
    <text name="PRecName" left="392" top="1" width="186" height="16" wrap="1">[frxDBDataset1.RecName]</text>
    <expr name="PKol" left="580" top="1" width="74" height="16" align="right" mask="#,##0.000">frxDBDataset1.Kol</expr>
    <text name="PNameMqrka" left="662" top="1" width="56" height="16" wrap="1">[frxDBDataset1.NameMqrka]</text>
  </band>
  <band type="groupheader" name="Kind" height="64" condition="frxDBDataset2.SFL" footer="KindEnd">
    <text name="KindName" left="0" top="8" width="718" height="18" bold="1">[IF(frxDBDataset2.SFL = 0, ''Необходими материали'', ''В това число полуфабрикати'')]</text>
    <text name="IDC" left="0" top="28" width="76" height="34" size="8" bold="1" wrap="1" align="left">Код / Означение</text>
    <text name="MatNameC" left="78" top="28" width="164" height="34" size="8" bold="1" wrap="1" align="left">Наименование на материал (полуфабрикат)</text>
    <text name="KolC" left="244" top="28" width="86" height="34" size="8" bold="1" wrap="1" align="right">Необходимо Количество</text>
    <text name="MrNameC" left="332" top="28" width="40" height="34" size="8" bold="1" wrap="1" align="left">Мярка</text>
    <text name="StoinostC" left="374" top="28" width="80" height="34" size="8" bold="1" wrap="1" align="right">Стоиност</text>
    <text name="NalC" left="456" top="28" width="84" height="34" size="8" bold="1" wrap="1" align="right">Налично количество</text>
    <text name="NedostC" left="542" top="28" width="84" height="34" size="8" bold="1" wrap="1" align="right">Недостиг</text>
    <text name="St_NedC" left="628" top="28" width="90" height="34" size="8" bold="1" wrap="1" align="right">Стоиност</text>
  </band>
  <band type="masterdata" name="Rows" height="18" dataset="frxDBDataset2">
    <text name="ID" left="0" top="1" width="76" height="16" align="left" color="black" visible="frxDBDataset2.Nedost &lt;= 0" wrap="1">[frxDBDataset2.ID]</text>
    <text name="MatName" left="78" top="1" width="164" height="16" align="left" color="black" visible="frxDBDataset2.Nedost &lt;= 0" wrap="1">[frxDBDataset2.MatName]</text>
    <expr name="Kol" left="244" top="1" width="86" height="16" align="right" color="black" visible="frxDBDataset2.Nedost &lt;= 0" mask="#,##0.000">frxDBDataset2.Kol</expr>
    <text name="MrName" left="332" top="1" width="40" height="16" align="left" color="black" visible="frxDBDataset2.Nedost &lt;= 0" wrap="1">[frxDBDataset2.MrName]</text>
    <expr name="Stoinost" left="374" top="1" width="80" height="16" align="right" color="black" visible="frxDBDataset2.Nedost &lt;= 0" mask="#,##0.00">frxDBDataset2.Stoinost</expr>
    <expr name="Nal" left="456" top="1" width="84" height="16" align="right" color="black" visible="frxDBDataset2.Nedost &lt;= 0" mask="#,##0.000">frxDBDataset2.Nal</expr>
    <expr name="Nedost" left="542" top="1" width="84" height="16" align="right" color="black" visible="frxDBDataset2.Nedost &lt;= 0" mask="#,##0.000">frxDBDataset2.Nedost</expr>
    <expr name="St_Ned" left="628" top="1" width="90" height="16" align="right" color="black" visible="frxDBDataset2.Nedost &lt;= 0" mask="#,##0.00">frxDBDataset2.St_Ned</expr>
    <text name="IDR" left="0" top="1" width="76" height="16" align="left" color="red" visible="frxDBDataset2.Nedost &gt; 0" wrap="1">[frxDBDataset2.ID]</text>
    <text name="MatNameR" left="78" top="1" width="164" height="16" align="left" color="red" visible="frxDBDataset2.Nedost &gt; 0" wrap="1">[frxDBDataset2.MatName]</text>
    <expr name="KolR" left="244" top="1" width="86" height="16" align="right" color="red" visible="frxDBDataset2.Nedost &gt; 0" mask="#,##0.000">frxDBDataset2.Kol</expr>
    <text name="MrNameR" left="332" top="1" width="40" height="16" align="left" color="red" visible="frxDBDataset2.Nedost &gt; 0" wrap="1">[frxDBDataset2.MrName]</text>
    <expr name="StoinostR" left="374" top="1" width="80" height="16" align="right" color="red" visible="frxDBDataset2.Nedost &gt; 0" mask="#,##0.00">frxDBDataset2.Stoinost</expr>
    <expr name="NalR" left="456" top="1" width="84" height="16" align="right" color="red" visible="frxDBDataset2.Nedost &gt; 0" mask="#,##0.000">frxDBDataset2.Nal</expr>
    <expr name="NedostR" left="542" top="1" width="84" height="16" align="right" color="red" visible="frxDBDataset2.Nedost &gt; 0" mask="#,##0.000">frxDBDataset2.Nedost</expr>
    <expr name="St_NedR" left="628" top="1" width="90" height="16" align="right" color="red" visible="frxDBDataset2.Nedost &gt; 0" mask="#,##0.00">frxDBDataset2.St_Ned</expr>
  </band>
  <band type="groupfooter" name="KindEnd" height="22">
    <shape name="KindLine" kind="hline" left="0" top="1" width="718" height="1"/>
    <text name="KindTotal" left="78" top="3" width="164" height="16" bold="1">[IF(frxDBDataset2.SFL = 0, ''Общо за материали'', ''Общо за полуфабрикати'')]</text>
    <expr name="SumKol" left="244" top="3" width="86" height="16" align="right" bold="1" reset="1" mask="#,##0.000">SUM(frxDBDataset2.Kol)</expr>
    <expr name="SumStoinost" left="374" top="3" width="80" height="16" align="right" bold="1" reset="1" mask="#,##0.00">SUM(frxDBDataset2.Stoinost)</expr>
    <expr name="SumNal" left="456" top="3" width="84" height="16" align="right" bold="1" reset="1" mask="#,##0.000">SUM(frxDBDataset2.Nal)</expr>
    <expr name="SumNedost" left="542" top="3" width="84" height="16" align="right" bold="1" reset="1" mask="#,##0.000">SUM(frxDBDataset2.Nedost)</expr>
    <expr name="SumSt_Ned" left="628" top="3" width="90" height="16" align="right" bold="1" reset="1" mask="#,##0.00">SUM(frxDBDataset2.St_Ned)</expr>
  </band>
</layout>');
