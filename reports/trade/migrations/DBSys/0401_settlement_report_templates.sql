-- The templates of the balance confirmation letter (3, 315, 3155) and of the customers'
-- receivables not offset (3, 313, 3158). A firm that has its own template under the key keeps it.
INSERT OR IGNORE INTO FastReports (M1, M2, M3, Vid, RepName, Layout)
VALUES (3, 315, 3155, 0, 'Потвърдително писмо', '<layout title="Потвърдително писмо">
  <page paper="A4" orientation="portrait" top="15" bottom="15" left="15" right="15"/>
  <dataset name="frxDBDataset1"/>
  <variable name="F_Name"/>
  <variable name="F_Addres"/>
  <variable name="F_BULSTAT"/>
  <variable name="KymData"/>
  <variable name="Godina"/>
  <variable name="Kod1"/>
  <band type="groupheader" name="Partner" height="212" newPage="1" condition="frxDBDataset1.Kod" footer="PartnerEnd">
    <text name="FirmName" left="0" top="0" width="500" height="18" bold="1">[F_Name]</text>
    <text name="FirmAddress" left="0" top="20" width="500" height="16">[F_Addres]</text>
    <text name="FirmBulstat" left="0" top="38" width="500" height="16">ЕИК: [F_BULSTAT]</text>
    <text name="ToPartner" left="330" top="62" width="350" height="18" bold="1" wrap="1">До: [frxDBDataset1.Kod] [frxDBDataset1.ImeKlient]</text>
    <text name="LetterTitle" left="0" top="96" width="680" height="24" size="14" bold="1" align="center">ПОТВЪРДИТЕЛНО ПИСМО</text>
    <text name="LetterText" left="0" top="126" width="680" height="36" wrap="1">Моля, потвърдете салдата на разчетите ни с Вас към [KymData] г., както са отразени в счетоводството ни:</text>
    <text name="ColCurrency" left="0" top="176" width="90" height="32" bold="1" wrap="1">Валута</text>
    <text name="ColReceivable" left="92" top="176" width="145" height="32" bold="1" align="right" wrap="1">Ваше задължение към нас</text>
    <text name="ColPayable" left="239" top="176" width="145" height="32" bold="1" align="right" wrap="1">Наше задължение към Вас</text>
    <text name="ColAdvanceIn" left="386" top="176" width="145" height="32" bold="1" align="right" wrap="1">Получен аванс от Вас</text>
    <text name="ColAdvanceOut" left="533" top="176" width="147" height="32" bold="1" align="right" wrap="1">Предоставен аванс на Вас</text>
    <shape name="HeadLine" kind="hline" left="0" top="210" width="680" height="1"/>
  </band>
  <band type="masterdata" name="Rows" height="36" dataset="frxDBDataset1">
    <text name="Currency" left="0" top="1" width="90" height="16">[frxDBDataset1.ImeVal]</text>
    <expr name="KDt" left="92" top="1" width="145" height="16" align="right" mask="#,##0.00">frxDBDataset1.KDt</expr>
    <expr name="KKt" left="239" top="1" width="145" height="16" align="right" mask="#,##0.00">frxDBDataset1.KKt</expr>
    <expr name="AKDt" left="386" top="1" width="145" height="16" align="right" mask="#,##0.00">frxDBDataset1.AKDt</expr>
    <expr name="AKKt" left="533" top="1" width="147" height="16" align="right" mask="#,##0.00">frxDBDataset1.AKKt</expr>
    <text name="InLeva" left="0" top="18" width="90" height="16" visible="frxDBDataset1.Val &lt;&gt; ''1''">в лева</text>
    <expr name="SDt" left="92" top="18" width="145" height="16" align="right" mask="#,##0.00" visible="frxDBDataset1.Val &lt;&gt; ''1''">frxDBDataset1.SDt</expr>
    <expr name="SKt" left="239" top="18" width="145" height="16" align="right" mask="#,##0.00" visible="frxDBDataset1.Val &lt;&gt; ''1''">frxDBDataset1.SKt</expr>
    <expr name="ASd" left="386" top="18" width="145" height="16" align="right" mask="#,##0.00" visible="frxDBDataset1.Val &lt;&gt; ''1''">frxDBDataset1.ASd</expr>
    <expr name="ASKt" left="533" top="18" width="147" height="16" align="right" mask="#,##0.00" visible="frxDBDataset1.Val &lt;&gt; ''1''">frxDBDataset1.ASKt</expr>
  </band>
  <band type="groupfooter" name="PartnerEnd" height="120">
    <text name="Confirm" left="0" top="12" width="680" height="36" wrap="1">При несъгласие, моля, посочете Вашите салда и причините за разликата.</text>
    <text name="Issuer" left="0" top="60" width="330" height="18">Изготвил: [Kod1]</text>
    <text name="PartnerSign" left="350" top="60" width="330" height="18">Потвърждаваме: ..............................</text>
    <text name="YearLine" left="0" top="84" width="330" height="18">Година: [Godina]</text>
  </band>
</layout>');

INSERT OR IGNORE INTO FastReports (M1, M2, M3, Vid, RepName, Layout)
VALUES (3, 313, 3158, 0, 'Вземания от клиенти некомпенсирани', '<layout title="Вземания от клиенти некомпенсирани">
  <page paper="A4" orientation="portrait" top="10" bottom="10" left="10" right="10"/>
  <dataset name="frxDBDataset1"/>
  <variable name="F_Name"/>
  <variable name="Spr_Name"/>
  <variable name="Prn_Data"/>
  <variable name="Period"/>
  <band type="pageheader" name="Head" height="66">
    <text name="FirmName" left="0" top="0" width="500" height="18" bold="1">[F_Name]</text>
    <sysdata name="PrintDate" left="518" top="0" width="200" height="18" align="right" kind="date" visible="Prn_Data = ''1''"/>
    <text name="ReportName" left="0" top="22" width="718" height="22" size="13" bold="1" align="center">[Spr_Name]</text>
    <text name="PeriodText" left="0" top="46" width="718" height="18" align="center">[Period]</text>
  </band>
  <band type="columnheader" name="Titles" height="36">
    <text name="TitleIDKl" left="0" top="2" width="70" height="32" bold="1" wrap="1">Клиент №</text>
    <text name="TitleImeKl" left="72" top="2" width="226" height="32" bold="1" wrap="1">Наименование</text>
    <text name="TitleNS" left="300" top="2" width="102" height="32" bold="1" align="right" wrap="1">Начално салдо</text>
    <text name="TitleProd" left="404" top="2" width="102" height="32" bold="1" align="right" wrap="1">Продажби</text>
    <text name="TitleKredit" left="508" top="2" width="102" height="32" bold="1" align="right" wrap="1">Кредитни известия</text>
    <text name="TitlePlateno" left="612" top="2" width="106" height="32" bold="1" align="right" wrap="1">Плащания</text>
    <shape name="TitlesLine" kind="hline" left="0" top="34" width="718" height="1"/>
  </band>
  <band type="masterdata" name="Rows" height="18" dataset="frxDBDataset1">
    <text name="IDKl" left="0" top="1" width="70" height="16">[frxDBDataset1.IDKl]</text>
    <text name="ImeKl" left="72" top="1" width="226" height="16">[frxDBDataset1.ImeKl]</text>
    <expr name="NS" left="300" top="1" width="102" height="16" align="right" mask="#,##0.00">frxDBDataset1.NS</expr>
    <expr name="Prod" left="404" top="1" width="102" height="16" align="right" mask="#,##0.00">frxDBDataset1.Prod</expr>
    <expr name="Kredit" left="508" top="1" width="102" height="16" align="right" mask="#,##0.00">frxDBDataset1.Kredit</expr>
    <expr name="Plateno" left="612" top="1" width="106" height="16" align="right" mask="#,##0.00">frxDBDataset1.Plateno</expr>
  </band>
  <band type="summary" name="Totals" height="22">
    <text name="TotalL" left="72" top="3" width="226" height="16" bold="1">Общо:</text>
    <expr name="SumNS" left="300" top="3" width="102" height="16" align="right" bold="1" mask="#,##0.00">SUM(frxDBDataset1.NS)</expr>
    <expr name="SumProd" left="404" top="3" width="102" height="16" align="right" bold="1" mask="#,##0.00">SUM(frxDBDataset1.Prod)</expr>
    <expr name="SumKredit" left="508" top="3" width="102" height="16" align="right" bold="1" mask="#,##0.00">SUM(frxDBDataset1.Kredit)</expr>
    <expr name="SumPlateno" left="612" top="3" width="106" height="16" align="right" bold="1" mask="#,##0.00">SUM(frxDBDataset1.Plateno)</expr>
  </band>
  <band type="pagefooter" name="Foot" height="20">
    <sysdata name="PageNo" left="518" top="0" width="200" height="18" align="right" kind="pageofpages"/>
  </band>
</layout>');
