-- The grids of the statement posting windows, borrowed empty: the statement's rows with their
-- mark and archive numbers (Bank1RedsLv in leva, Bank1Reds in currency), and the correspondent
-- lines of one row (Bank2RedsLv, Bank2Reds with the amount in the currency).
CREATE TABLE Bank1RedsLv (
    Num INTEGER,
    Text VARCHAR(50) COLLATE BG,
    SumDt FLOAT,
    SumKt FLOAT,
    Dt_Kt VARCHAR(1) COLLATE BG,
    Done VARCHAR(2) COLLATE BG,
    Sar1 INTEGER,
    Sar2 INTEGER
);
CREATE TABLE Bank1Reds (
    Num INTEGER,
    Text VARCHAR(50) COLLATE BG,
    KolDt FLOAT,
    SumDt FLOAT,
    KolKt FLOAT,
    SumKt FLOAT,
    Dt_Kt VARCHAR(1) COLLATE BG,
    Done VARCHAR(2) COLLATE BG,
    Sar1 INTEGER,
    Sar2 INTEGER
);
CREATE TABLE Bank2RedsLv (
    Smetka VARCHAR(110) COLLATE BG,
    Sum FLOAT,
    Kol FLOAT,
    Text VARCHAR(50) COLLATE BG,
    Vari VARCHAR(10) COLLATE BG,
    MSmetka VARCHAR(80) COLLATE BG,
    KorespSM VARCHAR(110) COLLATE BG
);
CREATE TABLE Bank2Reds (
    KolVal FLOAT,
    Smetka VARCHAR(110) COLLATE BG,
    Sum FLOAT,
    Kol FLOAT,
    Text VARCHAR(50) COLLATE BG,
    Vari VARCHAR(10) COLLATE BG,
    MSmetka VARCHAR(80) COLLATE BG,
    KorespSM VARCHAR(110) COLLATE BG
);
