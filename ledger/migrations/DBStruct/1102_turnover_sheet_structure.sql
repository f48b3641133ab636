-- The row of every turnover sheet (SOV): balances and turnovers of one account for a month or a
-- period, with its name and, on the sheet by groups, its group key.
CREATE TABLE SOV (
    Sm VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY,
    Text VARCHAR(100) COLLATE BG,
    SNYDt FLOAT, SNYKt FLOAT,
    SNMDt FLOAT, SNMKt FLOAT,
    SNDayDt FLOAT, SNDayKt FLOAT,
    ObDayDt FLOAT, ObDayKt FLOAT,
    ObNMDt FLOAT, ObNMKt FLOAT,
    SEDayDt FLOAT, SEDayKt FLOAT,
    ObYDt FLOAT, ObYKt FLOAT,
    Gr VARCHAR(3) COLLATE BG
);
