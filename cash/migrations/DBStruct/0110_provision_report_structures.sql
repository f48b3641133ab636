-- The work tables of the provisions report: a row per account and analytics with its opening
-- and monthly turnovers and the provisions read from them (AProvSpr895), and a row per account,
-- customer and invoice after merging (AProvSpr8951).
CREATE TABLE AProvSpr895 (
    Smetka VARCHAR(20) COLLATE BG,
    An1 VARCHAR(30) COLLATE BG,
    An2 VARCHAR(30) COLLATE BG,
    An3 VARCHAR(30) COLLATE BG,
    An4 VARCHAR(30) COLLATE BG,
    An5 VARCHAR(30) COLLATE BG,
    DtNach FLOAT, KtNach FLOAT,
    DtM1 FLOAT, KtM1 FLOAT,
    DtM2 FLOAT, KtM2 FLOAT,
    DtM3 FLOAT, KtM3 FLOAT,
    DtM4 FLOAT, KtM4 FLOAT,
    DtM5 FLOAT, KtM5 FLOAT,
    DtM6 FLOAT, KtM6 FLOAT,
    DtM7 FLOAT, KtM7 FLOAT,
    DtM8 FLOAT, KtM8 FLOAT,
    DtM9 FLOAT, KtM9 FLOAT,
    DtM10 FLOAT, KtM10 FLOAT,
    DtM11 FLOAT, KtM11 FLOAT,
    DtM12 FLOAT, KtM12 FLOAT,
    Grupa INTEGER,
    Razlika FLOAT,
    Prov1 FLOAT,
    Prov0 FLOAT,
    NDost VARCHAR(30) COLLATE BG,
    NDoc VARCHAR(30) COLLATE BG,
    GrupaProv VARCHAR(30) COLLATE BG
);

CREATE TABLE AProvSpr8951 (
    Smetka VARCHAR(20) COLLATE BG NOT NULL,
    NDost VARCHAR(30) COLLATE BG NOT NULL,
    NDoc VARCHAR(30) COLLATE BG NOT NULL,
    Grupa INTEGER,
    Razlika FLOAT,
    Prov1 FLOAT,
    Prov0 FLOAT,
    GrupaProv VARCHAR(30) COLLATE BG,
    View BOOLEAN,
    PRIMARY KEY (Smetka, NDost, NDoc)
);
