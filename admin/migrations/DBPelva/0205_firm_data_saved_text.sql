-- The coded message the firm data window shows after a save.
INSERT INTO SErrors VALUES ('2000', 'Данните са записани успешно!', 'The data are saved.');
