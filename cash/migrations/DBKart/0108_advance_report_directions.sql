-- Directions of the advance report in leva: the debit account, its posting scheme, whether the
-- row pays a supplier invoice (Ekran 1) and the intermediate account variant.
CREATE TABLE KodAVOtchet (
    Id VARCHAR(5) COLLATE BG NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(80) COLLATE BG,
    Smetka VARCHAR(30) COLLATE BG,
    Vari VARCHAR(10) COLLATE BG,
    Ekran INTEGER NOT NULL DEFAULT 0,
    MSmetka VARCHAR(30) COLLATE BG
);
