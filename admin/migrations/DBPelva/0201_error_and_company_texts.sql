-- The coded messages (SErrors) and the company texts (SCompC) by number written as text, one
-- text field per language suffix of the login.
CREATE TABLE SErrors (
    Nom VARCHAR(10) NOT NULL PRIMARY KEY,
    SErrors_Text VARCHAR(250) COLLATE BG,
    SErrors_TextGB VARCHAR(250) COLLATE BG
);
INSERT INTO SErrors VALUES ('130', 'Новата парола е записана.', 'The new password is saved.');
INSERT INTO SErrors VALUES ('9005', 'Няма такъв потребител!', 'No such user!');

CREATE TABLE SCompC (
    Nom VARCHAR(10) NOT NULL PRIMARY KEY,
    SCompC_Text VARCHAR(250) COLLATE BG,
    SCompC_TextGB VARCHAR(250) COLLATE BG
);
