-- The table editor of the budget payment templates shows their stored values beside the name.
INSERT INTO SCompC VALUES ('133', 'Съдържание', 'Contents');
INSERT INTO Cols VALUES ('plt_budj', 2, 'SUD', 0, 133);
