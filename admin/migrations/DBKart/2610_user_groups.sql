-- The groups of users that share an additional archive counter: the counter's number, its users
-- (numbers separated by commas), the place of deal and the default customer of its invoices.
CREATE TABLE USERS_GROUP (
    SarCounter INTEGER NOT NULL PRIMARY KEY,
    UsersList VARCHAR(255) COLLATE BG,
    PlaceOfDeal VARCHAR(100) COLLATE BG,
    DefCustID VARCHAR(20) COLLATE BG,
    GR_ID INTEGER,
    GR_NAME VARCHAR(100) COLLATE BG
);
