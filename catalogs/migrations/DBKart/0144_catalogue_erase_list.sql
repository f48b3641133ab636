-- The marks of the erasing of chosen catalogues (6/75/749): DelFlag a catalogue to erase, DA_Del
-- the fixed-asset cards erased with them; and the catalogues whose card windows edit Id and
-- Text_Text, numbered after the rows a firm already lists.
ALTER TABLE KARTMAS ADD COLUMN DelFlag BOOLEAN NOT NULL DEFAULT 0;
ALTER TABLE KARTMAS ADD COLUMN DA_Del BOOLEAN NOT NULL DEFAULT 0;

INSERT INTO KARTMAS (ID, NAME, Text_Text, Alias, keyF, TFields, Text, DelFlag, DA_Del)
WITH n (N, Name, Caption) AS (VALUES
    (1, 'Intrastat_3Strana', 'Картотека - Трети страни'),
    (2, 'Strana', 'Картотека - Държави'),
    (3, 'Region', 'Картотека - Региони'),
    (4, 'Vid_Sdelka', 'Картотека - Вид сделка'),
    (5, 'StatProc', 'Картотека - Статистически процедури'),
    (6, 'Usl_Dost', 'Картотека - Условия на доставка'),
    (7, 'Vid_Transport', 'Картотека - Вид транспорт'),
    (8, 'Content', 'Картотека - Съдържание'),
    (9, 'DDSRejim', 'Режими облагане по ЗДДС'),
    (10, 'SvobodenText', 'Свободни текстове'),
    (11, 'DictWords', 'Речник - думи'),
    (12, 'BarcodeType', 'Видове баркод етикети'),
    (13, 'Usl', 'Картотека - Услуги'),
    (14, 'Kart_Dilers', 'Картотека - Дилъри / Дистрибутори'),
    (15, 'Dogovori', 'Договори'),
    (16, 'Color', 'Картотека - Цветове'),
    (17, 'Size', 'Картотека - Размери'),
    (18, 'CustExtend', 'Допълнителни данни за контрагентите'),
    (19, 'Akcizi', 'Картотека - Акцизи'),
    (20, 'IzpZaiavki', 'Изпълнение на заявки'),
    (21, 'MitnicheskiKod', 'Картотека - Митнически кодове'),
    (22, 'Kart_EMail', 'Картотека - Email'))
SELECT (SELECT COALESCE(MAX(ID), 0) FROM KARTMAS) + n.N, n.Name, n.Caption, 'FBDATA', 'Id',
       'Text_Text', n.Caption, 0, 0
FROM n
WHERE NOT EXISTS (SELECT 1 FROM KARTMAS k WHERE UPPER(k.NAME) = UPPER(n.Name))
ORDER BY n.N;
