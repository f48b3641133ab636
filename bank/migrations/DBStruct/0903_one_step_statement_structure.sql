-- The lines of a bank statement entered in one step (7098 in leva, 7099 in currency), borrowed
-- empty by the statement window: one row per posting line, the lines of one entry sharing Red.
CREATE TABLE SIzvlRed (
    Red SMALLINT,
    Smetka VARCHAR(6) COLLATE BG,
    A1 VARCHAR(20) COLLATE BG,
    A2 VARCHAR(20) COLLATE BG,
    A3 VARCHAR(20) COLLATE BG,
    A4 VARCHAR(20) COLLATE BG,
    A5 VARCHAR(20) COLLATE BG,
    SmetkaKT VARCHAR(6) COLLATE BG,
    A1Kt VARCHAR(20) COLLATE BG,
    A2Kt VARCHAR(20) COLLATE BG,
    A3Kt VARCHAR(20) COLLATE BG,
    A4Kt VARCHAR(20) COLLATE BG,
    A5Kt VARCHAR(20) COLLATE BG,
    KolDT FLOAT,
    Stoin FLOAT,
    Stoin2 FLOAT,
    VDoc VARCHAR(10) COLLATE BG,
    VVal VARCHAR(5) COLLATE BG,
    Vid SMALLINT,
    KolKT FLOAT,
    Text VARCHAR(50) COLLATE BG,
    NIzvl VARCHAR(20) COLLATE BG,
    OtData DATE,
    IzvlVal VARCHAR(20) COLLATE BG,
    IzvlKurs VARCHAR(20) COLLATE BG,
    Prih FLOAT,
    Razh FLOAT
);
CREATE INDEX IdxRed ON SIzvlRed (Red);
