-- The template of the casts, scrap or samples of an order (3, 363, 365). A firm that has its own
-- template under the key keeps it.
INSERT OR IGNORE INTO FastReports (M1, M2, M3, Vid, RepName, Layout)
VALUES (3, 363, 365, 0, 'Слепки по заявка', '<layout title="Слепки по заявка">
  <page paper="A4" orientation="portrait" top="10" bottom="10" left="10" right="10"/>
  <dataset name="frxDBDataset1"/>
  <variable name="F_Name"/>
  <variable name="Name_Spravka"/>
  <variable name="Name_Kol"/>
  <variable name="NZaqvka"/>
  <variable name="Data"/>
  <variable name="N_Kl"/>
  <variable name="Ime_Kl"/>
  <variable name="N_Mat"/>
  <variable name="Ime_Mat"/>
  <variable name="Kol_Mat"/>
  <variable name="Mqrka"/>
  <band type="pageheader" name="Head" height="110">
    <text name="FirmName" left="0" top="0" width="500" height="18" bold="1">[F_Name]</text>
    <sysdata name="PrintDate" left="518" top="0" width="200" height="18" align="right" kind="date"/>
    <text name="ReportName" left="0" top="22" width="718" height="22" size="13" bold="1" align="center">[Name_Spravka]</text>
    <text name="OrderText" left="0" top="46" width="718" height="18" wrap="1">Заявка № [NZaqvka] от [Data]</text>
    <text name="CustomerText" left="0" top="66" width="718" height="18" wrap="1">Клиент: [N_Kl] - [Ime_Kl]</text>
    <text name="ItemText" left="0" top="86" width="718" height="18" wrap="1">Изделие: [N_Mat] - [Ime_Mat], [Kol_Mat] [Mqrka]</text>
  </band>
  <band type="columnheader" name="Titles" height="22">
    <text name="TitlePartida" left="0" top="2" width="300" height="18" bold="1">Партида</text>
    <text name="TitleZapoved" left="302" top="2" width="250" height="18" bold="1">Производствена заповед</text>
    <text name="TitleKol" left="554" top="2" width="164" height="18" bold="1" align="right">[Name_Kol]</text>
    <shape name="TitlesLine" kind="hline" left="0" top="20" width="718" height="1"/>
  </band>
  <band type="masterdata" name="Rows" height="18" dataset="frxDBDataset1">
    <text name="Partida" left="0" top="1" width="300" height="16">[frxDBDataset1.Partida]</text>
    <text name="Zapoved" left="302" top="1" width="250" height="16">[frxDBDataset1.Zapoved]</text>
    <expr name="Kol" left="554" top="1" width="164" height="16" align="right" mask="#,##0.###">frxDBDataset1.Kol</expr>
  </band>
  <band type="summary" name="Totals" height="22">
    <text name="TotalL" left="302" top="3" width="250" height="16" bold="1">ОБЩО :</text>
    <expr name="SumKol" left="554" top="3" width="164" height="16" align="right" bold="1" mask="#,##0.###">SUM(frxDBDataset1.Kol)</expr>
  </band>
  <band type="pagefooter" name="Foot" height="20">
    <sysdata name="PageNo" left="518" top="0" width="200" height="18" align="right" kind="pageofpages"/>
  </band>
</layout>');
