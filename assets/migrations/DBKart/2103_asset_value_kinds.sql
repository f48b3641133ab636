-- The kinds of values entered when an asset is put into service, in the order the entry
-- document carries them: the value, the depreciable value, the accumulated depreciation, the
-- revaluation reserve and the residual value.
CREATE TABLE DA_VidDanni (
    ID INTEGER NOT NULL PRIMARY KEY,
    Ime VARCHAR(40) COLLATE BG
);
INSERT INTO DA_VidDanni (ID, Ime) VALUES (1, 'Отчетна стойност');
INSERT INTO DA_VidDanni (ID, Ime) VALUES (2, 'Амортизируема стойност');
INSERT INTO DA_VidDanni (ID, Ime) VALUES (3, 'Набрано изхабяване');
INSERT INTO DA_VidDanni (ID, Ime) VALUES (4, 'Преоценъчен резерв');
INSERT INTO DA_VidDanni (ID, Ime) VALUES (5, 'Ликвидационна стойност');
