-- The register's own tables beside DA_Main: the accounting depreciation rates of each asset
-- (one rate a year, "@@" between the lines), the tax groups' rates by year, the tax data and
-- the value increases of each asset, and its accessories. An asset's rates and accessories go
-- with it when it is deleted.
CREATE TABLE DA_Amortiz (
    INV_N VARCHAR(15) COLLATE BG NOT NULL,
    Srok REAL,
    Danni VARCHAR(240) COLLATE BG,
    Metod INTEGER,
    PRIMARY KEY (INV_N)
);

CREATE TABLE DA_DanGrupi (
    Godina SMALLINT NOT NULL,
    Grupa SMALLINT NOT NULL,
    Ime VARCHAR(60) COLLATE BG,
    Procent REAL,
    PRIMARY KEY (Godina, Grupa)
);

CREATE TABLE DA_DanDanni (
    INV_N VARCHAR(15) COLLATE BG NOT NULL,
    PStoin REAL,
    Amort REAL,
    Likvid REAL,
    PRezerv REAL,
    Dan_Grupa SMALLINT,
    Srok REAL,
    RealDatePV DATE,
    PRIMARY KEY (INV_N)
);

CREATE TABLE DA_Dobavki (
    Godina INTEGER NOT NULL,
    Inv_N VARCHAR(20) COLLATE BG NOT NULL,
    M1 REAL,
    M2 REAL,
    M3 REAL,
    M4 REAL,
    M5 REAL,
    M6 REAL,
    M7 REAL,
    M8 REAL,
    M9 REAL,
    M10 REAL,
    M11 REAL,
    M12 REAL,
    Dap_DSC VARCHAR(240) COLLATE BG,
    PRIMARY KEY (Godina, Inv_N)
);

CREATE TABLE DA_Prinadlej (
    INV_ID VARCHAR(15) COLLATE BG NOT NULL,
    Prin_N VARCHAR(10) COLLATE BG NOT NULL,
    Ime VARCHAR(80) COLLATE BG,
    Opis VARCHAR(80) COLLATE BG,
    Fabr_N VARCHAR(20) COLLATE BG,
    Stoinost REAL,
    PRIMARY KEY (INV_ID, Prin_N)
);

CREATE TRIGGER DA_Main_Delete_Own_Rows AFTER DELETE ON DA_Main
BEGIN
    DELETE FROM DA_Amortiz WHERE INV_N = OLD.INV_N;
    DELETE FROM DA_Prinadlej WHERE INV_ID = OLD.INV_N;
END;
