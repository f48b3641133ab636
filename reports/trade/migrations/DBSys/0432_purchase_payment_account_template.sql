-- The template of the purchase payment account (1, 973, 9713, variant 2): the seller's personal
-- data, the goods bought and the amount paid. A firm that has its own template keeps it.
INSERT OR IGNORE INTO FastReports (M1, M2, M3, Vid, RepName, Layout)
VALUES (1, 973, 9713, 2, 'Покупно-изплащателна сметка', '<layout title="Покупно-изплащателна сметка">
  <page paper="A4" orientation="portrait" top="10" bottom="10" left="10" right="10"/>
  <dataset name="frxDBDataset1"/>
  <variable name="F_Name"/>
  <variable name="F_BULSTAT"/>
  <variable name="Nomer"/>
  <variable name="DataSpr"/>
  <variable name="MqstoSd"/>
  <variable name="ImeKl"/>
  <variable name="Sity"/>
  <variable name="Adr"/>
  <variable name="EGN"/>
  <variable name="LK"/>
  <variable name="Suma"/>
  <variable name="Danyk"/>
  <variable name="SumaPl"/>
  <variable name="Slovom"/>
  <band type="pageheader" name="Head" height="150">
    <text name="Title" left="0" top="0" width="718" height="22" size="13" bold="1" align="center">ПОКУПНО-ИЗПЛАЩАТЕЛНА СМЕТКА № [Nomer]</text>
    <text name="DateText" left="0" top="24" width="718" height="18" align="center">от [DataSpr] г., [MqstoSd]</text>
    <text name="BuyerText" left="0" top="50" width="718" height="18" wrap="1">Купувач: [F_Name], ЕИК [F_BULSTAT]</text>
    <text name="SellerText" left="0" top="72" width="718" height="18" wrap="1">Продавач: [ImeKl], [Sity], [Adr]</text>
    <text name="SellerId" left="0" top="94" width="718" height="18" wrap="1">ЕГН: [EGN]   Лична карта: [LK]</text>
  </band>
  <band type="columnheader" name="Titles" height="22">
    <text name="TitleMat" left="0" top="2" width="90" height="18" bold="1">Код</text>
    <text name="TitleIme" left="92" top="2" width="280" height="18" bold="1">Наименование</text>
    <text name="TitleMrk" left="374" top="2" width="60" height="18" bold="1">Мярка</text>
    <text name="TitleKol" left="436" top="2" width="90" height="18" bold="1" align="right">Количество</text>
    <text name="TitleCena" left="528" top="2" width="90" height="18" bold="1" align="right">Ед. цена</text>
    <text name="TitleSuma" left="620" top="2" width="98" height="18" bold="1" align="right">Стойност</text>
    <shape name="TitlesLine" kind="hline" left="0" top="20" width="718" height="1"/>
  </band>
  <band type="masterdata" name="Rows" height="18" dataset="frxDBDataset1">
    <text name="IdMat" left="0" top="1" width="90" height="16">[frxDBDataset1.IdMat]</text>
    <text name="ImeMat" left="92" top="1" width="280" height="16" wrap="1">[frxDBDataset1.ImeMat]</text>
    <text name="ImeMrk" left="374" top="1" width="60" height="16">[frxDBDataset1.ImeMrk]</text>
    <expr name="Kol" left="436" top="1" width="90" height="16" align="right" mask="#,##0.000">frxDBDataset1.Kol</expr>
    <expr name="EdCena" left="528" top="1" width="90" height="16" align="right" mask="#,##0.00">frxDBDataset1.EdCena</expr>
    <expr name="RowSuma" left="620" top="1" width="98" height="16" align="right" mask="#,##0.00">frxDBDataset1.Suma</expr>
  </band>
  <band type="summary" name="Totals" height="110">
    <text name="SumaText" left="0" top="4" width="718" height="18">Обща стойност: [Suma]   Данък: [Danyk]</text>
    <text name="PaidText" left="0" top="26" width="718" height="18" bold="1">Изплатена сума: [SumaPl]</text>
    <text name="WordsText" left="0" top="48" width="718" height="18" wrap="1">Словом: [Slovom]</text>
    <text name="Signatures" left="0" top="84" width="718" height="18">Получил: ..................        Платил: ..................</text>
  </band>
</layout>');
