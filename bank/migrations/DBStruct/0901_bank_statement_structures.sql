-- The rows of a bank statement being entered, borrowed empty by the entry windows: in leva
-- (ABank1Lv) and in currency (ABank1, with the amounts in the currency).
CREATE TABLE ABank1Lv (
    Text VARCHAR(50) COLLATE BG,
    SumDt FLOAT,
    SumKt FLOAT,
    Dt_Kt VARCHAR(1) COLLATE BG
);
CREATE TABLE ABank1 (
    Text VARCHAR(50) COLLATE BG,
    KolDt FLOAT,
    SumDt FLOAT,
    KolKt FLOAT,
    SumKt FLOAT,
    Dt_Kt VARCHAR(1) COLLATE BG
);
