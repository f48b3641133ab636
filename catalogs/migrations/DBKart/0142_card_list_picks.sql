-- What the pick list of a card file shows when an analytic level takes its codes from it: the
-- alias, key and name fields, the row of the list's settings (T1-T3), its caption, column
-- titles and width; and the card files of the seeded levels.
ALTER TABLE KARTMAS ADD COLUMN Alias VARCHAR(20) COLLATE BG;
ALTER TABLE KARTMAS ADD COLUMN keyF VARCHAR(30) COLLATE BG;
ALTER TABLE KARTMAS ADD COLUMN TFields VARCHAR(60) COLLATE BG;
ALTER TABLE KARTMAS ADD COLUMN T1 INTEGER;
ALTER TABLE KARTMAS ADD COLUMN T2 INTEGER;
ALTER TABLE KARTMAS ADD COLUMN T3 INTEGER;
ALTER TABLE KARTMAS ADD COLUMN Text VARCHAR(100) COLLATE BG;
ALTER TABLE KARTMAS ADD COLUMN HelpCaps VARCHAR(200) COLLATE BG;
ALTER TABLE KARTMAS ADD COLUMN HWidth INTEGER;

INSERT OR IGNORE INTO KARTMAS (ID, NAME, Text_Text, Alias, keyF, TFields, T1, T2, T3, Text,
                               HelpCaps, HWidth) VALUES
    (1, 'Skld', 'Складове', 'FBDATA', 'Id', 'Text_Text', 4, 702, 756, 'Картотека - Складове',
     '№ Склад#100@Наименование#500', 320),
    (2, 'Mat', 'Материали и стоки', 'FBDATA', 'Id', 'Text_Text', 4, 702, 755,
     'Картотека - материали и стоки', 'Означение#150@Наименование#500', 320),
    (3, 'Klienty', 'Контрагенти', 'FBDATA', 'Id', 'Text_Text', 4, 702, 777,
     'Картотека - Контрагенти', '№ Контрагент#100@Наименование#500', 320),
    (4, 'Wid_Valuta', 'Валути', 'FBDATA', 'Id', 'Text_Text', 4, 701, 711, 'Вид валута',
     'Валута Код#60@Наименование#300', 320),
    (5, 'Banks', 'Банки', 'FBDATA', 'ID', 'Text_Text', 4, 702, 789, 'Картотека - Банки',
     'Банков код#100@Име#500', 350),
    (6, 'BankSSm', 'Банкови сметки', 'FBDATA', 'Id', 'IBAN', 4, 702, 790,
     'Картотека - Банкови сметки', 'Номер#100@IBAN#300', 320),
    (7, 'Mol', 'МОЛ', 'FBDATA', 'Id', 'Text_Text', 4, 702, 788,
     'Картотека - МОЛ', 'Номер#80@Наименование#300', 320),
    (8, 'DA_Main', 'Дълготрайни активи', 'FBDATA', 'INV_N', 'Ime', 4, 901, 773,
     'Картотека ДА', 'Инвентарен номер#150@Наименование#500', 550),
    (9, 'Zvena', 'Звена', 'FBDATA', 'Id', 'Text_Text', 4, 330, 343, 'Звена',
     'Звено №#80@Наименование#300', 320);
