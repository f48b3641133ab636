-- The rows a cash-flow build returns (the older kind with its preceding-year column, the current
-- kind with receipts and payments) and the rows of an annex report.
CREATE TABLE SOtchPPSt (
    RowId INTEGER NOT NULL PRIMARY KEY,
    IPotok VARCHAR(200) COLLATE BG,
    TekG FLOAT, PrG FLOAT,
    OInSum VARCHAR(60) COLLATE BG
);

CREATE TABLE SOtchPPSt_NEW (
    RowId INTEGER NOT NULL PRIMARY KEY,
    IPotok VARCHAR(200) COLLATE BG,
    TP_IN FLOAT, TP_OUT FLOAT, PP_IN FLOAT, PP_OUT FLOAT,
    OInSum VARCHAR(60) COLLATE BG
);

CREATE TABLE SOtcheti (
    RowId INTEGER NOT NULL PRIMARY KEY,
    Pokazatel VARCHAR(200) COLLATE BG,
    P1 FLOAT, P2 FLOAT, P3 FLOAT, P4 FLOAT, P5 FLOAT, P6 FLOAT, P7 FLOAT, P8 FLOAT,
    P9 FLOAT, P10 FLOAT, P11 FLOAT, P12 FLOAT, P13 FLOAT, P14 FLOAT, P15 FLOAT, P16 FLOAT,
    RInSum VARCHAR(60) COLLATE BG
);
