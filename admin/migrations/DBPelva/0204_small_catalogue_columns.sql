-- The column lists of the small catalogues' editors and the titles they name among the
-- company texts.

INSERT INTO SCompC VALUES ('103', 'Сметка', 'Account');
INSERT INTO SCompC VALUES ('104', 'Вариант', 'Variant');
INSERT INTO SCompC VALUES ('105', 'Междинна сметка', 'Intermediate account');
INSERT INTO SCompC VALUES ('106', 'Процент', 'Percent');
INSERT INTO SCompC VALUES ('107', 'Формула', 'Formula');
INSERT INTO SCompC VALUES ('108', 'Вид', 'Kind');
INSERT INTO SCompC VALUES ('109', 'Дата', 'Date');
INSERT INTO SCompC VALUES ('110', 'Документ', 'Document');
INSERT INTO SCompC VALUES ('111', 'Клиент', 'Customer');
INSERT INTO SCompC VALUES ('112', 'Количество', 'Quantity');
INSERT INTO SCompC VALUES ('113', 'Сума', 'Amount');
INSERT INTO SCompC VALUES ('114', 'Година', 'Year');
INSERT INTO SCompC VALUES ('115', 'Начало', 'Start');
INSERT INTO SCompC VALUES ('116', 'Край', 'End');
INSERT INTO SCompC VALUES ('117', 'Ниво МОЛ', 'MOL level');
INSERT INTO SCompC VALUES ('118', 'ДДС', 'VAT');
INSERT INTO SCompC VALUES ('119', 'Валута', 'Currency');
INSERT INTO SCompC VALUES ('120', 'Ниво склад', 'Warehouse level');
INSERT INTO SCompC VALUES ('121', 'Ниво артикул', 'Article level');
INSERT INTO SCompC VALUES ('122', 'Номер', 'Number');
INSERT INTO SCompC VALUES ('123', 'Ниво контрагент', 'Partner level');
INSERT INTO SCompC VALUES ('124', 'Ниво договор', 'Contract level');
INSERT INTO SCompC VALUES ('125', 'Ниво звено', 'Department level');
INSERT INTO SCompC VALUES ('126', 'Данъчна норма', 'Tax rate');
INSERT INTO SCompC VALUES ('127', 'Ед. такса', 'Tax per unit');
INSERT INTO SCompC VALUES ('128', 'Маржа', 'Margin');
INSERT INTO SCompC VALUES ('129', 'Съкращение', 'Short name');
INSERT INTO SCompC VALUES ('130', 'Последен номер', 'Last number');
INSERT INTO SCompC VALUES ('131', 'Вид документ', 'Document kind');
INSERT INTO SCompC VALUES ('132', 'Период', 'Period');

INSERT INTO Cols VALUES ('Spr_EkOpak', 1, 'Data', 0, 109);
INSERT INTO Cols VALUES ('Spr_EkOpak', 2, 'NDoc', 0, 110);
INSERT INTO Cols VALUES ('Spr_EkOpak', 3, 'Cust', 0, 111);
INSERT INTO Cols VALUES ('Spr_EkOpak', 4, 'ID', 0, 1);
INSERT INTO Cols VALUES ('Spr_EkOpak', 5, 'Kol', 0, 112);
INSERT INTO Cols VALUES ('Spr_EkOpak', 6, 'EdCena', 0, 127);
INSERT INTO Cols VALUES ('Spr_EkOpak', 7, 'Suma', 0, 113);

INSERT INTO Cols VALUES ('EmOpak', 1, 'Id', 0, 1);
INSERT INTO Cols VALUES ('EmOpak', 2, 'Text', 1, 2);

INSERT INTO Cols VALUES ('EmMqsto', 1, 'Id', 0, 1);
INSERT INTO Cols VALUES ('EmMqsto', 2, 'Text', 1, 2);

INSERT INTO Cols VALUES ('EmFrank', 1, 'Id', 0, 1);
INSERT INTO Cols VALUES ('EmFrank', 2, 'Text', 1, 2);

INSERT INTO Cols VALUES ('Wid_Valuta', 1, 'Id', 0, 1);
INSERT INTO Cols VALUES ('Wid_Valuta', 2, 'Text', 1, 2);
INSERT INTO Cols VALUES ('Wid_Valuta', 3, 'SText', 0, 129);

INSERT INTO Cols VALUES ('GroupWord', 1, 'GroupWord_Id', 0, 1);
INSERT INTO Cols VALUES ('GroupWord', 2, 'GroupWord', 1, 2);

INSERT INTO Cols VALUES ('MtnProc', 1, 'Vid', 0, 108);
INSERT INTO Cols VALUES ('MtnProc', 2, 'MitoP', 0, 1);
INSERT INTO Cols VALUES ('MtnProc', 3, 'Procent', 0, 106);
INSERT INTO Cols VALUES ('MtnProc', 4, 'Text', 1, 2);

INSERT INTO Cols VALUES ('Shell_Kart', 1, 'Id', 0, 1);
INSERT INTO Cols VALUES ('Shell_Kart', 2, 'Text', 1, 2);

INSERT INTO Cols VALUES ('plt_budj', 1, 'Text_Text', 0, 2);

INSERT INTO Cols VALUES ('MV', 1, 'MV_Id', 0, 1);
INSERT INTO Cols VALUES ('MV', 2, 'MV', 1, 2);

INSERT INTO Cols VALUES ('AGroup', 1, 'AGroup_Id', 0, 1);
INSERT INTO Cols VALUES ('AGroup', 2, 'AGroup', 1, 2);

INSERT INTO Cols VALUES ('MSOper', 1, 'MSOper_Id', 0, 1);
INSERT INTO Cols VALUES ('MSOper', 2, 'MSOper', 1, 2);

INSERT INTO Cols VALUES ('GrSdelki', 1, 'GrSdelki_Id', 0, 1);
INSERT INTO Cols VALUES ('GrSdelki', 2, 'GrSdelki', 1, 2);

INSERT INTO Cols VALUES ('DDS_SDELKI', 1, 'SDID', 0, 1);
INSERT INTO Cols VALUES ('DDS_SDELKI', 2, 'SDELKA', 1, 2);

INSERT INTO Cols VALUES ('DDS_PERIOD', 1, 'PYear', 0, 114);
INSERT INTO Cols VALUES ('DDS_PERIOD', 2, 'PID', 0, 132);
INSERT INTO Cols VALUES ('DDS_PERIOD', 3, 'PStart', 0, 115);
INSERT INTO Cols VALUES ('DDS_PERIOD', 4, 'PFinish', 0, 116);

INSERT INTO Cols VALUES ('Countries', 1, 'Id', 0, 1);
INSERT INTO Cols VALUES ('Countries', 2, 'Text', 1, 2);

INSERT INTO Cols VALUES ('DA_DanNormi', 1, 'ID', 0, 1);
INSERT INTO Cols VALUES ('DA_DanNormi', 2, 'Norma', 0, 126);
INSERT INTO Cols VALUES ('DA_DanNormi', 3, 'Text_Text', 0, 2);

INSERT INTO Cols VALUES ('AND', 1, 'ID', 0, 131);
INSERT INTO Cols VALUES ('AND', 2, 'And', 0, 122);

INSERT INTO Cols VALUES ('Napr_Prod', 1, 'Id', 0, 1);
INSERT INTO Cols VALUES ('Napr_Prod', 2, 'Text', 1, 2);
INSERT INTO Cols VALUES ('Napr_Prod', 3, 'Smetka', 0, 103);
INSERT INTO Cols VALUES ('Napr_Prod', 4, 'Vari', 0, 104);
INSERT INTO Cols VALUES ('Napr_Prod', 5, 'MarjFl', 0, 128);

INSERT INTO Cols VALUES ('NachPr', 1, 'Id', 0, 1);
INSERT INTO Cols VALUES ('NachPr', 2, 'Text_Text', 0, 2);
INSERT INTO Cols VALUES ('NachPr', 3, 'Smetka', 0, 103);
INSERT INTO Cols VALUES ('NachPr', 4, 'Vari', 0, 104);
INSERT INTO Cols VALUES ('NachPr', 5, 'MSmetka', 0, 105);

INSERT INTO Cols VALUES ('KodPri', 1, 'Id', 0, 1);
INSERT INTO Cols VALUES ('KodPri', 2, 'Text', 1, 2);

INSERT INTO Cols VALUES ('KodRaz', 1, 'Id', 0, 1);
INSERT INTO Cols VALUES ('KodRaz', 2, 'Text', 1, 2);

INSERT INTO Cols VALUES ('KodMag', 1, 'Id', 0, 1);
INSERT INTO Cols VALUES ('KodMag', 2, 'Text', 1, 2);

INSERT INTO Cols VALUES ('Variant', 1, 'Id', 0, 1);
INSERT INTO Cols VALUES ('Variant', 2, 'Text_Text', 0, 2);

INSERT INTO Cols VALUES ('DA_KodPrid', 1, 'ID', 0, 1);
INSERT INTO Cols VALUES ('DA_KodPrid', 2, 'Ime', 0, 2);
INSERT INTO Cols VALUES ('DA_KodPrid', 3, 'Smetka', 0, 103);
INSERT INTO Cols VALUES ('DA_KodPrid', 4, 'Variant', 0, 104);

INSERT INTO Cols VALUES ('DA_KodIzh', 1, 'ID', 0, 1);
INSERT INTO Cols VALUES ('DA_KodIzh', 2, 'Ime', 0, 2);

INSERT INTO Cols VALUES ('DA_KodOtpis', 1, 'ID', 0, 1);
INSERT INTO Cols VALUES ('DA_KodOtpis', 2, 'Ime', 0, 2);
INSERT INTO Cols VALUES ('DA_KodOtpis', 3, 'Smetka', 0, 103);
INSERT INTO Cols VALUES ('DA_KodOtpis', 4, 'Variant', 0, 104);
INSERT INTO Cols VALUES ('DA_KodOtpis', 5, 'MSmetka', 0, 105);

INSERT INTO Cols VALUES ('PKONpr501', 1, 'Id', 0, 1);
INSERT INTO Cols VALUES ('PKONpr501', 2, 'Text_Text', 0, 2);
INSERT INTO Cols VALUES ('PKONpr501', 3, 'Smetka', 0, 103);
INSERT INTO Cols VALUES ('PKONpr501', 4, 'Vari', 0, 104);
INSERT INTO Cols VALUES ('PKONpr501', 5, 'MSmetka', 0, 105);

INSERT INTO Cols VALUES ('NPrPS', 1, 'Id', 0, 1);
INSERT INTO Cols VALUES ('NPrPS', 2, 'Text_Text', 0, 2);
INSERT INTO Cols VALUES ('NPrPS', 3, 'Smetka', 0, 103);
INSERT INTO Cols VALUES ('NPrPS', 4, 'Vari', 0, 104);
INSERT INTO Cols VALUES ('NPrPS', 5, 'MSmetka', 0, 105);

INSERT INTO Cols VALUES ('NRazps', 1, 'Id', 0, 1);
INSERT INTO Cols VALUES ('NRazps', 2, 'Text_Text', 0, 2);
INSERT INTO Cols VALUES ('NRazps', 3, 'Smetka', 0, 103);
INSERT INTO Cols VALUES ('NRazps', 4, 'Vari', 0, 104);
INSERT INTO Cols VALUES ('NRazps', 5, 'MSmetka', 0, 105);

INSERT INTO Cols VALUES ('APKONapr', 1, 'Id', 0, 1);
INSERT INTO Cols VALUES ('APKONapr', 2, 'Text_Text', 0, 2);
INSERT INTO Cols VALUES ('APKONapr', 3, 'Smetka', 0, 103);
INSERT INTO Cols VALUES ('APKONapr', 4, 'Vari', 0, 104);
INSERT INTO Cols VALUES ('APKONapr', 5, 'MSmetka', 0, 105);

INSERT INTO Cols VALUES ('ARKONapr', 1, 'Id', 0, 1);
INSERT INTO Cols VALUES ('ARKONapr', 2, 'Text_Text', 0, 2);
INSERT INTO Cols VALUES ('ARKONapr', 3, 'Smetka', 0, 103);
INSERT INTO Cols VALUES ('ARKONapr', 4, 'Vari', 0, 104);
INSERT INTO Cols VALUES ('ARKONapr', 5, 'MSmetka', 0, 105);

INSERT INTO Cols VALUES ('NPRVPKO', 1, 'Id', 0, 1);
INSERT INTO Cols VALUES ('NPRVPKO', 2, 'Text_Text', 0, 2);
INSERT INTO Cols VALUES ('NPRVPKO', 3, 'Smetka', 0, 103);
INSERT INTO Cols VALUES ('NPRVPKO', 4, 'Vari', 0, 104);
INSERT INTO Cols VALUES ('NPRVPKO', 5, 'MSmetka', 0, 105);

INSERT INTO Cols VALUES ('NPRVRKO', 1, 'Id', 0, 1);
INSERT INTO Cols VALUES ('NPRVRKO', 2, 'Text_Text', 0, 2);
INSERT INTO Cols VALUES ('NPRVRKO', 3, 'Smetka', 0, 103);
INSERT INTO Cols VALUES ('NPRVRKO', 4, 'Vari', 0, 104);
INSERT INTO Cols VALUES ('NPRVRKO', 5, 'MSmetka', 0, 105);

INSERT INTO Cols VALUES ('KodValOtchet', 1, 'Id', 0, 1);
INSERT INTO Cols VALUES ('KodValOtchet', 2, 'Text_Text', 0, 2);
INSERT INTO Cols VALUES ('KodValOtchet', 3, 'Smetka', 0, 103);
INSERT INTO Cols VALUES ('KodValOtchet', 4, 'Vari', 0, 104);
INSERT INTO Cols VALUES ('KodValOtchet', 5, 'MSmetka', 0, 105);

INSERT INTO Cols VALUES ('Napr_888', 1, 'Id', 0, 1);
INSERT INTO Cols VALUES ('Napr_888', 2, 'Text_Text', 0, 2);
INSERT INTO Cols VALUES ('Napr_888', 3, 'Smetka', 0, 103);
INSERT INTO Cols VALUES ('Napr_888', 4, 'Vari', 0, 104);
INSERT INTO Cols VALUES ('Napr_888', 5, 'MSmetka', 0, 105);

INSERT INTO Cols VALUES ('Sdelki_fakt', 1, 'Sdelki', 0, 1);
INSERT INTO Cols VALUES ('Sdelki_fakt', 2, 'VidDoc', 0, 131);
INSERT INTO Cols VALUES ('Sdelki_fakt', 3, 'DDS', 0, 118);
INSERT INTO Cols VALUES ('Sdelki_fakt', 4, 'Valuta', 0, 119);

INSERT INTO Cols VALUES ('ForGroup30', 1, 'Smetka', 0, 103);
INSERT INTO Cols VALUES ('ForGroup30', 2, 'Kind', 0, 108);
INSERT INTO Cols VALUES ('ForGroup30', 3, 'Sklad', 0, 120);
INSERT INTO Cols VALUES ('ForGroup30', 4, 'Mat', 0, 121);

INSERT INTO Cols VALUES ('ForMOL', 1, 'Smetka', 0, 103);
INSERT INTO Cols VALUES ('ForMOL', 2, 'NivoMol', 0, 117);

INSERT INTO Cols VALUES ('ForGroup40', 1, 'Smetka', 0, 103);
INSERT INTO Cols VALUES ('ForGroup40', 2, 'Klient', 0, 123);
INSERT INTO Cols VALUES ('ForGroup40', 3, 'Text_Text', 0, 2);

INSERT INTO Cols VALUES ('forDogovori', 1, 'Smetka', 0, 103);
INSERT INTO Cols VALUES ('forDogovori', 2, 'Dogovor', 0, 124);
INSERT INTO Cols VALUES ('forDogovori', 3, 'Zveno', 0, 125);
INSERT INTO Cols VALUES ('forDogovori', 4, 'Mat', 0, 121);

INSERT INTO Cols VALUES ('ForFakt', 1, 'Nom', 0, 122);
INSERT INTO Cols VALUES ('ForFakt', 2, 'Formula', 0, 107);

INSERT INTO Cols VALUES ('MesOKart', 1, 'ID', 0, 1);
INSERT INTO Cols VALUES ('MesOKart', 2, 'Text_Text', 0, 2);

INSERT INTO Cols VALUES ('ASysNums', 1, 'Id', 0, 1);
INSERT INTO Cols VALUES ('ASysNums', 2, 'Text_Text', 0, 2);
INSERT INTO Cols VALUES ('ASysNums', 3, 'Nomer', 0, 130);
