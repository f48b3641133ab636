-- The account types of the chart (MS_Status): 1 a debit-type, 2 a credit-type account.
CREATE TABLE IF NOT EXISTS MsStatus (
    ID INTEGER NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(40) COLLATE BG,
    Text_TextGB VARCHAR(40) COLLATE BG
);

INSERT INTO MsStatus (ID, Text_Text, Text_TextGB)
SELECT 1, 'Дебитна', 'Debit' WHERE NOT EXISTS (SELECT 1 FROM MsStatus WHERE ID = 1);
INSERT INTO MsStatus (ID, Text_Text, Text_TextGB)
SELECT 2, 'Кредитна', 'Credit' WHERE NOT EXISTS (SELECT 1 FROM MsStatus WHERE ID = 2);
