-- The firm's pictures (logos 1 and 2 of the settings window): one row per picture number.
CREATE TABLE Logo (
    ID INTEGER NOT NULL PRIMARY KEY,
    Pic BLOB
);
