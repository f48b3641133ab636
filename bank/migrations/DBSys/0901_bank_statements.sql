-- The two-step bank statements as the server keeps them once their documents (7091 in leva,
-- 7092 in currency) are posted: one row per statement and one per statement row. Dates are ISO.

CREATE TABLE ABankIzvlLv (
    Godina INTEGER NOT NULL,
    Num VARCHAR(20) COLLATE BG NOT NULL,
    Bank VARCHAR(10) COLLATE BG NOT NULL,
    BankAcc VARCHAR(10) COLLATE BG NOT NULL,
    DataIzv DATE,
    DataPosl DATE,
    PRIMARY KEY (Godina, Num, Bank, BankAcc)
);
CREATE INDEX ABankIzvlLv_Acc ON ABankIzvlLv (Bank, BankAcc, DataIzv);

CREATE TABLE ABankIzvl (
    Godina INTEGER NOT NULL,
    Num VARCHAR(20) COLLATE BG NOT NULL,
    Bank VARCHAR(10) COLLATE BG NOT NULL,
    BankAcc VARCHAR(10) COLLATE BG NOT NULL,
    DataIzv DATE,
    DataPosl DATE,
    WidValuta VARCHAR(10) COLLATE BG NOT NULL DEFAULT '',
    ValKurs REAL NOT NULL DEFAULT 0,
    PRIMARY KEY (Godina, Num, Bank, BankAcc)
);
CREATE INDEX ABankIzvl_Acc ON ABankIzvl (Bank, BankAcc, DataIzv);

-- Dt_Kt is the bank account's side: "D" money received, "K" money paid out. Done is "Ц" once
-- the row is posted, SAR1/SAR2 the archive numbers of that posting.
CREATE TABLE ABankRedsLv (
    Godina INTEGER NOT NULL,
    Bank VARCHAR(10) COLLATE BG NOT NULL,
    BankAcc VARCHAR(10) COLLATE BG NOT NULL,
    Num VARCHAR(20) COLLATE BG NOT NULL,
    Red INTEGER NOT NULL,
    Text VARCHAR(50) COLLATE BG NOT NULL DEFAULT '',
    Dt_Kt VARCHAR(1) COLLATE BG NOT NULL DEFAULT '',
    Sum REAL NOT NULL DEFAULT 0,
    ADate DATE,
    Done VARCHAR(2) COLLATE BG NOT NULL DEFAULT '',
    SAR1 INTEGER NOT NULL DEFAULT 0,
    SAR2 INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (Godina, Bank, BankAcc, Num, Red)
);
CREATE INDEX ABankRedsLv_ADate ON ABankRedsLv (ADate);

CREATE TABLE ABankReds (
    Godina INTEGER NOT NULL,
    Bank VARCHAR(10) COLLATE BG NOT NULL,
    BankAcc VARCHAR(10) COLLATE BG NOT NULL,
    Num VARCHAR(20) COLLATE BG NOT NULL,
    Red INTEGER NOT NULL,
    Text VARCHAR(50) COLLATE BG NOT NULL DEFAULT '',
    Dt_Kt VARCHAR(1) COLLATE BG NOT NULL DEFAULT '',
    Sum REAL NOT NULL DEFAULT 0,
    Kol REAL NOT NULL DEFAULT 0,
    ADate DATE,
    Done VARCHAR(2) COLLATE BG NOT NULL DEFAULT '',
    SAR1 INTEGER NOT NULL DEFAULT 0,
    SAR2 INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (Godina, Bank, BankAcc, Num, Red)
);
CREATE INDEX ABankReds_ADate ON ABankReds (ADate);
