-- Kinds of currency (DBKart.Wid_Valuta) in the table editor: the code, the name in the login's
-- language, the name of the fraction unit and the short name.
INSERT INTO Cols VALUES ('Wid_Valuta', 1, 'Id', 0, 1);
INSERT INTO Cols VALUES ('Wid_Valuta', 2, 'Text', 1, 2);
INSERT INTO Cols VALUES ('Wid_Valuta', 3, 'Text_Drop', 0, 711);
INSERT INTO Cols VALUES ('Wid_Valuta', 4, 'SText', 0, 712);
INSERT INTO SCompC VALUES ('711', 'Дробна единица', 'Fraction unit');
INSERT INTO SCompC VALUES ('712', 'Съкращение', 'Short name');
