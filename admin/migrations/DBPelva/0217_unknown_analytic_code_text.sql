-- The coded message of an analytic code that its level's catalogue does not hold (the posting
-- windows and the account dialog show it when a level's code is left).
INSERT INTO SErrors VALUES ('300', 'Няма такъв код в картотеката на аналитичното ниво!',
    'No such code in the catalogue of the analytic level!');
