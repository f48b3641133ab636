-- Document counters handed out by the server: one row per counter name, series and account.
CREATE TABLE DocCounters (
    Name VARCHAR(40) COLLATE BG NOT NULL,
    Alt INTEGER NOT NULL DEFAULT 0,
    Sm VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    LastNum BIGINT NOT NULL DEFAULT 0,
    PRIMARY KEY (Name, Alt, Sm)
);
