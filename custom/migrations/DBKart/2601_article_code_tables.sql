-- The serials handed out by the article-code generators, one row per prefix and serial, so that
-- two workstations composing codes of the same group at once never get the same serial.
CREATE TABLE ArticleSerialReservations (
    Prefix VARCHAR(30) COLLATE BG NOT NULL,
    Serial INTEGER NOT NULL,
    UserId INTEGER NOT NULL DEFAULT 0,
    Reserved TIMESTAMP,
    PRIMARY KEY (Prefix, Serial)
);

-- The packing tapes of the tape articles: per corner number and colour number the tape's
-- article.
CREATE TABLE Kart_YulmoLenta (
    CID VARCHAR(10) COLLATE BG NOT NULL,
    Nom VARCHAR(10) COLLATE BG NOT NULL,
    Cod VARCHAR(30) COLLATE BG NOT NULL DEFAULT '',
    Name VARCHAR(120) COLLATE BG NOT NULL DEFAULT '',
    PRIMARY KEY (CID, Nom)
);

-- The codes of a prefix found by their bytes: the serial of a prefix reads only its own codes.
CREATE INDEX Mat_IdBytes ON Mat (Id COLLATE BINARY);
