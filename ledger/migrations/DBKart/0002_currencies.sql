-- Kinds of currency: the name printed after an amount, the name of the fraction unit and the
-- short name. Code 1 is the lev, the base currency of a new firm.
CREATE TABLE Wid_Valuta (
    Id INTEGER NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(40) COLLATE BG,
    Text_TextGB VARCHAR(40) COLLATE BG,
    Text_Drop VARCHAR(40) COLLATE BG,
    SText VARCHAR(10) COLLATE BG
);

INSERT INTO Wid_Valuta (Id, Text_Text, Text_TextGB, Text_Drop, SText) VALUES
    (1, 'лева', 'leva', 'стотинки', 'лв.'),
    (2, 'евро', 'euro', 'евроцента', 'EUR'),
    (3, 'щатски долара', 'US dollars', 'цента', 'USD');
