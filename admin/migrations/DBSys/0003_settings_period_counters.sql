-- Settings by four-integer key, the accounting year and month, the allowed accounting period,
-- the state of the daily processing and the archive-number counters. Each of the last four
-- holds a single row.
CREATE TABLE ASYS (
    VidRab INTEGER NOT NULL,
    SubRab INTEGER NOT NULL,
    Nomer INTEGER NOT NULL,
    VidNastr INTEGER NOT NULL,
    Nastr TEXT COLLATE BG,
    PRIMARY KEY (VidRab, SubRab, Nomer, VidNastr)
);

CREATE TABLE SchYearMon (
    Year INTEGER,
    Mon INTEGER
);

CREATE TABLE SchPer (
    FDate DATE,
    LDate DATE
);

CREATE TABLE DayState (
    State VARCHAR(10),      -- a whole number as text (800, 801, 806 ... 809, 810)
    FirmaExport VARCHAR(10) -- "True" / "False"
);

-- SAR1..SAR3 are numbered by the document saves; And..And3 are the values the system settings
-- write.
CREATE TABLE SYS_VD (
    ID INTEGER NOT NULL PRIMARY KEY,
    SAR1 BIGINT NOT NULL DEFAULT 0,
    SAR2 BIGINT NOT NULL DEFAULT 0,
    SAR3 BIGINT NOT NULL DEFAULT 0,
    "And" BIGINT NOT NULL DEFAULT 0,
    And2 BIGINT NOT NULL DEFAULT 0,
    And3 BIGINT NOT NULL DEFAULT 0
);
