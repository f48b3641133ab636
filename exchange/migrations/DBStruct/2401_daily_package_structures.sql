-- The structures of the daily-data package's tables, copied empty into a package folder: the
-- rows of the daily export (Struct_VRExp, S_VR_DO) and the postings (Struct_VS, S_VS_DO); the
-- heads (S_VD_DO) take Struct_vd of the trade reports and the rows of the export of marked
-- documents Struct_vr of the warehouse. The column names are those of the posted documents'
-- arrays, so rows are copied by name.
CREATE TABLE Struct_VRExp (
    SAR1 BIGINT NOT NULL,
    SAR2 BIGINT NOT NULL,
    SARN BIGINT NOT NULL,
    Godina INTEGER NOT NULL,
    Mesec INTEGER NOT NULL,
    NED INTEGER NOT NULL,
    BelR BIGINT NOT NULL,
    Sud TEXT COLLATE BG NOT NULL DEFAULT ''
);

CREATE TABLE Struct_VS (
    Godina INTEGER NOT NULL,
    Mesec INTEGER NOT NULL,
    NED INTEGER NOT NULL,
    SAR1 BIGINT NOT NULL,
    SAR2 BIGINT NOT NULL,
    SARN BIGINT NOT NULL,
    NStat INTEGER NOT NULL,
    DtSm VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    DtAN1 VARCHAR(30) COLLATE BG NOT NULL DEFAULT '',
    DtAN2 VARCHAR(30) COLLATE BG NOT NULL DEFAULT '',
    DtAN3 VARCHAR(30) COLLATE BG NOT NULL DEFAULT '',
    DtAN4 VARCHAR(30) COLLATE BG NOT NULL DEFAULT '',
    DtAn5 VARCHAR(30) COLLATE BG NOT NULL DEFAULT '',
    SumDt REAL NOT NULL DEFAULT 0,
    KolDt REAL NOT NULL DEFAULT 0,
    KtSm VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    KtAn1 VARCHAR(30) COLLATE BG NOT NULL DEFAULT '',
    KtAn2 VARCHAR(30) COLLATE BG NOT NULL DEFAULT '',
    KtAn3 VARCHAR(30) COLLATE BG NOT NULL DEFAULT '',
    KtAn4 VARCHAR(30) COLLATE BG NOT NULL DEFAULT '',
    KtAn5 VARCHAR(30) COLLATE BG NOT NULL DEFAULT '',
    SumKt REAL NOT NULL DEFAULT 0,
    KolKt REAL NOT NULL DEFAULT 0,
    Text VARCHAR(250) COLLATE BG NOT NULL DEFAULT '',
    BelS INTEGER NOT NULL DEFAULT 0,
    BelK INTEGER NOT NULL DEFAULT 0,
    BelStorno INTEGER NOT NULL DEFAULT 0
);
