-- The templates of the trade reports' work tables: Struct_vd the columns of a stored document's
-- header (SYS_VD), temp409 the goods invoiced and not yet issued per customer, invoice, article
-- and account, CNal the consigned goods' balances per account path and correspondent account.
CREATE TABLE Struct_vd (
    Godina INTEGER,
    Mesec INTEGER,
    NED INTEGER,
    SAR1 BIGINT,
    SAR2 BIGINT,
    NDoc VARCHAR(20) COLLATE BG,
    DataDoc DATE,
    DataSch DATE,
    KWidDoc INTEGER,
    KStopOp VARCHAR(20) COLLATE BG,
    StopOp VARCHAR(250) COLLATE BG,
    SPOT INTEGER,
    NPapka INTEGER,
    KVidVal INTEGER,
    VKurs REAL,
    BelStorno INTEGER,
    Star1 BIGINT,
    Star2 BIGINT,
    DataW DATE,
    TimeW TIME,
    ImpExpInd INTEGER,
    DataImpexp DATETIME,
    ImpExpUsr INTEGER
);

CREATE TABLE temp409 (
    Cust VARCHAR(10) COLLATE BG NOT NULL,
    Fakt VARCHAR(10) COLLATE BG NOT NULL,
    Stoka VARCHAR(30) COLLATE BG NOT NULL,
    Smetka VARCHAR(20) COLLATE BG NOT NULL,
    ObDt REAL,
    ObKt REAL,
    Ost REAL,
    PRIMARY KEY (Cust, Fakt, Stoka, Smetka)
);

CREATE TABLE CNal (
    Smetka VARCHAR(20) COLLATE BG NOT NULL,
    An1 VARCHAR(30) COLLATE BG NOT NULL,
    An2 VARCHAR(30) COLLATE BG NOT NULL,
    An3 VARCHAR(30) COLLATE BG NOT NULL,
    An4 VARCHAR(30) COLLATE BG NOT NULL,
    An5 VARCHAR(30) COLLATE BG NOT NULL,
    KorSm VARCHAR(20) COLLATE BG NOT NULL,
    SUMDT REAL,
    SUMKT REAL,
    KolDT REAL,
    KolKT REAL,
    Ext1 VARCHAR(30) COLLATE BG,
    Ext2 VARCHAR(30) COLLATE BG,
    PRIMARY KEY (Smetka, An1, An2, An3, An4, An5, KorSm)
);
