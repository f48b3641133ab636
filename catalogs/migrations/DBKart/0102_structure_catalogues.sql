-- The catalogues the main window reads: the list of card files (KARTMAS), the names of the
-- analytic kinds (Wid: L1 names the branch level), folders (Papki) and units (Zvena).
CREATE TABLE KARTMAS (
    ID INTEGER NOT NULL PRIMARY KEY,
    NAME VARCHAR(40) COLLATE BG NOT NULL,
    Text_Text VARCHAR(100) COLLATE BG
);

CREATE TABLE Wid (
    Id INTEGER NOT NULL PRIMARY KEY,
    L1 VARCHAR(40) COLLATE BG,
    L2 VARCHAR(40) COLLATE BG,
    L3 VARCHAR(40) COLLATE BG
);

CREATE TABLE Papki (
    Id INTEGER NOT NULL PRIMARY KEY,
    Name VARCHAR(100) COLLATE BG
);

CREATE TABLE Zvena (
    Id VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(100) COLLATE BG
);
