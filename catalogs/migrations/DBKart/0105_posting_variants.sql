-- The posting variant of an account: empty (none), "Q" (the user is asked) or a posting-scheme
-- code.
CREATE TABLE VarMSm (
    Sm VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY,
    Variant VARCHAR(40) COLLATE BG
);
