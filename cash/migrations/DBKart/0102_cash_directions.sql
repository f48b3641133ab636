-- Directions of the cash orders in leva (receipts PKONpr501 and APKONapr, payments ARKONapr)
-- and of the currency report (KodValOtchet): the account, its posting variant and the
-- intermediate account.
CREATE TABLE PKONpr501 (
    Id VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(80) COLLATE BG,
    Smetka VARCHAR(30) COLLATE BG,
    Vari VARCHAR(10) COLLATE BG,
    MSmetka VARCHAR(30) COLLATE BG
);

CREATE TABLE APKONapr (
    Id VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(80) COLLATE BG,
    Smetka VARCHAR(30) COLLATE BG,
    Vari VARCHAR(10) COLLATE BG,
    MSmetka VARCHAR(30) COLLATE BG
);

CREATE TABLE ARKONapr (
    Id VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(80) COLLATE BG,
    Smetka VARCHAR(30) COLLATE BG,
    Vari VARCHAR(10) COLLATE BG,
    MSmetka VARCHAR(30) COLLATE BG
);

CREATE TABLE KodValOtchet (
    Id VARCHAR(5) COLLATE BG NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(80) COLLATE BG,
    Smetka VARCHAR(30) COLLATE BG,
    Vari VARCHAR(10) COLLATE BG,
    MSmetka VARCHAR(30) COLLATE BG
);
