-- The provisions on overdue receivables: numbered settings valid for a period (Proviz_1), their
-- overdue-day ranges mapped to groups (Proviz_2), the groups with their percentage and the
-- analytic code their provisions carry (Proviz_GRP), the accounts to provision (Proviz_4) and
-- the kinds of posting with their accounts and write-off signs (Proviz_3).
CREATE TABLE IF NOT EXISTS Proviz_1 (
    NastrNum INTEGER NOT NULL PRIMARY KEY CHECK (NastrNum >= 0),
    OtDate DATE,
    DoDate DATE,
    Text_text VARCHAR(40) COLLATE BG
);
CREATE TABLE IF NOT EXISTS Proviz_2 (
    NastrNum INTEGER NOT NULL,
    Grupa INTEGER NOT NULL,
    OtDni INTEGER,
    DoDni INTEGER,
    PRIMARY KEY (NastrNum, Grupa)
);
CREATE TABLE IF NOT EXISTS Proviz_GRP (
    Grupa INTEGER NOT NULL PRIMARY KEY,
    Text_text VARCHAR(40) COLLATE BG,
    Percent REAL NOT NULL DEFAULT 0,
    AnNivo VARCHAR(20) COLLATE BG
);
CREATE TABLE IF NOT EXISTS Proviz_4 (
    Smetka VARCHAR(6) COLLATE BG NOT NULL PRIMARY KEY,
    AnDost SMALLINT CHECK (AnDost BETWEEN 1 AND 5),
    AnDoc SMALLINT CHECK (AnDoc BETWEEN 1 AND 5),
    Wid INTEGER
);
CREATE TABLE IF NOT EXISTS Proviz_3 (
    Wid INTEGER NOT NULL PRIMARY KEY,
    Text VARCHAR(40) COLLATE BG,
    NSm VARCHAR(60) COLLATE BG,
    NMSm VARCHAR(60) COLLATE BG,
    OtpSm VARCHAR(60) COLLATE BG,
    OtpMSm VARCHAR(60) COLLATE BG,
    OtpSign INTEGER NOT NULL DEFAULT 0,
    OtpSm1 VARCHAR(60) COLLATE BG,
    OtpMSm1 VARCHAR(60) COLLATE BG,
    OtpSign1 INTEGER NOT NULL DEFAULT 0
);
