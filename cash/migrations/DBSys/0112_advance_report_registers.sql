-- The registers of the advance reports, one row per stored report keyed by its number: in leva
-- (MAvOtchet) and in currency (MValOtchet, with the advance currency). Sar1/Sar2 are the archive
-- numbers, Mol the accountable person, Suma the amount reported (leva or advance currency).
CREATE TABLE MAvOtchet (
    NoIsk VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY,
    Godina INTEGER,
    Mesec INTEGER,
    Sar1 INTEGER,
    Sar2 INTEGER,
    Mol VARCHAR(20) COLLATE BG,
    Suma REAL
);

CREATE TABLE MValOtchet (
    NoIsk VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY,
    Godina INTEGER,
    Mesec INTEGER,
    Sar1 INTEGER,
    Sar2 INTEGER,
    Mol VARCHAR(20) COLLATE BG,
    Valuta VARCHAR(10) COLLATE BG,
    Suma REAL
);
