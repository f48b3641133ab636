-- The template of a customs declaration's cost rows: every row becomes one cost row of a new
-- declaration (Fl_Razpred: -1 import VAT, 0 VAT ledger only, 1 duty, 2 none, 3 exchange
-- difference, 4 new goods value).
CREATE TABLE Mtnt (
    Id VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(40) COLLATE BG,
    Fl_Razpred INTEGER NOT NULL DEFAULT 2,
    Sdel INTEGER,
    FlDDS BOOLEAN,
    Smetka VARCHAR(7) COLLATE BG,
    An1 VARCHAR(20) COLLATE BG,
    An2 VARCHAR(20) COLLATE BG,
    An3 VARCHAR(20) COLLATE BG,
    An4 VARCHAR(20) COLLATE BG,
    An5 VARCHAR(20) COLLATE BG,
    Kontrag VARCHAR(20) COLLATE BG,
    Suma FLOAT,
    DDSCod VARCHAR(20) COLLATE BG,
    DanOsn FLOAT
);

INSERT INTO Mtnt (Id, Text_Text, Fl_Razpred, Sdel, FlDDS, Smetka, DDSCod) VALUES
    ('1', 'Мито', 1, 11, 0, '401', '0'),
    ('2', 'ДДС при внос', -1, 11, 1, '401', '0'),
    ('3', 'Спедиция', 0, 11, 0, '401', '0');
