-- The registers of the bank statements entered in one step: one row per posted statement, in
-- leva (MIzvl, 7098) and in currency (MIzvlVal, 7099). NoIsk is the document's archive number;
-- the same number of an account may stand twice in a year (the window only warns).
CREATE TABLE MIzvl (
    BankAcc VARCHAR(10) COLLATE BG NOT NULL,
    Num VARCHAR(20) COLLATE BG NOT NULL,
    Godina INTEGER NOT NULL,
    NoIsk INTEGER NOT NULL PRIMARY KEY
);
CREATE INDEX MIzvl_Key ON MIzvl (BankAcc, Num, Godina);

CREATE TABLE MIzvlVal (
    BankAcc VARCHAR(10) COLLATE BG NOT NULL,
    Num VARCHAR(20) COLLATE BG NOT NULL,
    Godina INTEGER NOT NULL,
    NoIsk INTEGER NOT NULL PRIMARY KEY
);
CREATE INDEX MIzvlVal_Key ON MIzvlVal (BankAcc, Num, Godina);
