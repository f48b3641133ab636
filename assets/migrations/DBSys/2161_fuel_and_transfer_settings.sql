-- The fuel settings (one record, key Nastr "1"): the fuel cost accounts and the fuel-source codes
-- of own fuel, of stations in Bulgaria and of stations abroad, each a comma list; and the one
-- record of the transfer of production costs' settings.
CREATE TABLE SprGorivoNastr (
    Nastr VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Sm VARCHAR(50) COLLATE BG NOT NULL DEFAULT '',
    OwnF VARCHAR(50) COLLATE BG NOT NULL DEFAULT '',
    BGF VARCHAR(50) COLLATE BG NOT NULL DEFAULT '',
    NOBG VARCHAR(50) COLLATE BG NOT NULL DEFAULT ''
);

CREATE TABLE VTransNastr (
    Nom INTEGER PRIMARY KEY,
    SM VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    An1 VARCHAR(50) COLLATE BG NOT NULL DEFAULT '',
    An2 VARCHAR(50) COLLATE BG NOT NULL DEFAULT '',
    An3 VARCHAR(50) COLLATE BG NOT NULL DEFAULT '',
    An4 VARCHAR(50) COLLATE BG NOT NULL DEFAULT '',
    An5 VARCHAR(50) COLLATE BG NOT NULL DEFAULT '',
    UseAn VARCHAR(2) COLLATE BG NOT NULL DEFAULT ''
);
