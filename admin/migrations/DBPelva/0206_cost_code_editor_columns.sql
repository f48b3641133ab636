-- The cost codes' editor shows their posting: the expense account, its scheme and the account
-- the expense is carried to.
INSERT INTO Cols VALUES ('KodRaz', 3, 'Smetka', 0, 103);
INSERT INTO Cols VALUES ('KodRaz', 4, 'Vari', 0, 104);
INSERT INTO Cols VALUES ('KodRaz', 5, 'MSmetka', 0, 105);
