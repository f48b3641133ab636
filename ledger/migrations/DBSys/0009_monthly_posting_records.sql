-- The monthly posting records: posting lines that month-end procedures prepare, one set per
-- year, month and information kind (NInf), later posted as one document. The debit side is
-- columns 9 to 16 and the credit side 17 to 24, in this order.
CREATE TABLE IF NOT EXISTS MesO (
    Godina INTEGER NOT NULL,
    Mesec INTEGER NOT NULL,
    NInf VARCHAR(10) NOT NULL COLLATE BG,
    GroupInf VARCHAR(10) NOT NULL DEFAULT '' COLLATE BG,
    NStat INTEGER NOT NULL,
    TextInf VARCHAR(100) COLLATE BG,
    TextGroup VARCHAR(100) COLLATE BG,
    StopOp VARCHAR(100) COLLATE BG,
    SmDt VARCHAR(20) COLLATE BG,
    DtAn1 VARCHAR(20) COLLATE BG,
    DtAn2 VARCHAR(20) COLLATE BG,
    DtAn3 VARCHAR(20) COLLATE BG,
    DtAn4 VARCHAR(20) COLLATE BG,
    DtAn5 VARCHAR(20) COLLATE BG,
    KolDt REAL NOT NULL DEFAULT 0,
    SumDt REAL NOT NULL DEFAULT 0,
    SmKt VARCHAR(20) COLLATE BG,
    KtAn1 VARCHAR(20) COLLATE BG,
    KtAn2 VARCHAR(20) COLLATE BG,
    KtAn3 VARCHAR(20) COLLATE BG,
    KtAn4 VARCHAR(20) COLLATE BG,
    KtAn5 VARCHAR(20) COLLATE BG,
    KolKt REAL NOT NULL DEFAULT 0,
    SumKt REAL NOT NULL DEFAULT 0,
    PRIMARY KEY (Godina, Mesec, NInf, GroupInf, NStat)
);
