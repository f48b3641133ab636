-- The assets and work units the monthly depreciation leaves out, the tax depreciation plan by
-- year, and the registers of the movement documents of assets (putting into service, write-off,
-- transfer) with their archive numbers.
CREATE TABLE DA_Izkl (
    INV_N VARCHAR(15) COLLATE BG NOT NULL,
    PRIMARY KEY (INV_N)
);

CREATE TABLE DA_ZvenaIzkl (
    Zveno VARCHAR(10) COLLATE BG NOT NULL,
    PRIMARY KEY (Zveno)
);

CREATE TABLE DA_DanPlan (
    Godina INTEGER NOT NULL,
    INV_N VARCHAR(15) COLLATE BG NOT NULL,
    PStoin REAL,
    Amort REAL,
    Procent REAL,
    Kvota REAL,
    PRIMARY KEY (Godina, INV_N)
);

CREATE TABLE DA_PV (
    Number INTEGER NOT NULL,
    Year INTEGER,
    Month INTEGER,
    ArhNo1 INTEGER,
    ArhNo2 INTEGER,
    PRIMARY KEY (Number)
);

CREATE TABLE DA_Otp (
    Number INTEGER NOT NULL,
    Year INTEGER,
    Month INTEGER,
    ArhNo1 INTEGER,
    ArhNo2 INTEGER,
    PRIMARY KEY (Number)
);

CREATE TABLE DA_Prem (
    Number INTEGER NOT NULL,
    Year INTEGER,
    Month INTEGER,
    ArhNo1 INTEGER,
    ArhNo2 INTEGER,
    PRIMARY KEY (Number)
);
