-- The firm's parameter accounts: per parameter number the account and its five analytic levels.
CREATE TABLE ParamAcc (
    No INTEGER NOT NULL PRIMARY KEY,
    Sm VARCHAR(20) COLLATE BG,
    An1 VARCHAR(20) COLLATE BG,
    An2 VARCHAR(20) COLLATE BG,
    An3 VARCHAR(20) COLLATE BG,
    An4 VARCHAR(20) COLLATE BG,
    An5 VARCHAR(20) COLLATE BG
);
