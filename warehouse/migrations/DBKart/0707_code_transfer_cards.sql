-- The code-to-code transfer's card data: the coefficient that converts a quantity of one article
-- into a quantity of another (ConvertTB, keyed by the incoming and the received code), and the
-- supplier of a batch article made by the transfer (Mat.Dost; its batch is Mat.Partida).
CREATE TABLE ConvertTB (
    OtMat VARCHAR(30) COLLATE BG NOT NULL,
    KumMat VARCHAR(30) COLLATE BG NOT NULL,
    KF REAL NOT NULL DEFAULT 0,
    PRIMARY KEY (OtMat, KumMat)
);

ALTER TABLE Mat ADD COLUMN Dost VARCHAR(20) COLLATE BG;
