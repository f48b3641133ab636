-- The settings of the transport efficiency report: per setting the expense and revenue
-- accounts, the analytic levels that hold the vehicle, the expense element, the client and the
-- executor, and the comma-separated vehicles to take, elements to leave out and executors to
-- take.
CREATE TABLE TransportNastr (
    Id VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(60) COLLATE BG,
    RSmetka VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    RTrAn INTEGER NOT NULL DEFAULT 0,
    RDataAn INTEGER NOT NULL DEFAULT 0,
    PrSmetka VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    PRTrAn INTEGER NOT NULL DEFAULT 0,
    PRDataAn INTEGER NOT NULL DEFAULT 0,
    PRKlientAn INTEGER NOT NULL DEFAULT 0,
    PRIzpAn INTEGER NOT NULL DEFAULT 0,
    TrFilt VARCHAR(250) COLLATE BG NOT NULL DEFAULT '',
    DataFilt VARCHAR(250) COLLATE BG NOT NULL DEFAULT '',
    IzpFilt VARCHAR(250) COLLATE BG NOT NULL DEFAULT ''
);
