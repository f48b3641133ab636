-- The rows of a cash order in leva being entered, borrowed empty by the order windows: receipts
-- (APKOReds) and payments (ARKOReds, with the second intermediate account).
CREATE TABLE APKOReds (
    Text VARCHAR(50) COLLATE BG,
    Sum FLOAT,
    PoDocWid VARCHAR(10) COLLATE BG,
    PoDocNum VARCHAR(10) COLLATE BG,
    SmDt VARCHAR(110) COLLATE BG,
    SmKt VARCHAR(110) COLLATE BG,
    SmM VARCHAR(110) COLLATE BG,
    Vari VARCHAR(10) COLLATE BG,
    DtKt501 BOOLEAN,
    Kol FLOAT,
    DocTxt VARCHAR(50) COLLATE BG,
    VidVal VARCHAR(10) COLLATE BG,
    PLVal VARCHAR(10) COLLATE BG,
    ValKurs FLOAT,
    PLKol FLOAT
);

CREATE TABLE ARKOReds (
    Text VARCHAR(50) COLLATE BG,
    Sum FLOAT,
    PoDocWid VARCHAR(10) COLLATE BG,
    PoDocNum VARCHAR(10) COLLATE BG,
    SmDt VARCHAR(110) COLLATE BG,
    SmKt VARCHAR(110) COLLATE BG,
    SmM VARCHAR(110) COLLATE BG,
    Vari VARCHAR(10) COLLATE BG,
    DtKt501 BOOLEAN,
    Kol FLOAT,
    DocTxt VARCHAR(100) COLLATE BG,
    MS2 VARCHAR(200) COLLATE BG
);
