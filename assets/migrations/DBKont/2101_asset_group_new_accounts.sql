-- The new accounts per asset group to which the transfer of asset balances moves the book value,
-- the accumulated depreciation and the revaluation reserve.
CREATE TABLE smChangeDA (
    GR VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    BalSm VARCHAR(6) COLLATE BG NOT NULL DEFAULT '',
    AmSm VARCHAR(6) COLLATE BG NOT NULL DEFAULT '',
    RezSm VARCHAR(6) COLLATE BG NOT NULL DEFAULT ''
);
