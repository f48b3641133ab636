-- The texts of the users and rights windows: the coded messages of a taken user number and of
-- saved rights, and the captions that follow the login's language. The numbers 110 to 130 are
-- the table editor's column captions already, so the language labels keep their own texts.
INSERT INTO SErrors VALUES ('80', 'Вече съществува потребител с този номер!',
    'A user with this number already exists!');
INSERT INTO SErrors VALUES ('1000', 'Правата на потребителя са записани!',
    'The user''s rights are saved!');

INSERT INTO SCompC VALUES ('80', 'Изход', 'Exit');
INSERT INTO SCompC VALUES ('100', 'Изход', 'Exit');
INSERT INTO SCompC VALUES ('140', 'Запис', 'Save');
INSERT INTO SCompC VALUES ('150', 'Текст', 'Text');
INSERT INTO SCompC VALUES ('200', '№ потребител', 'User No');
INSERT INTO SCompC VALUES ('210', 'Парола', 'Password');
INSERT INTO SCompC VALUES ('220', 'Трите имена', 'Full name');
INSERT INTO SCompC VALUES ('3000', 'Всички права', 'All rights');
INSERT INTO SCompC VALUES ('3010', 'Права на потребителя', 'Rights of the user');
