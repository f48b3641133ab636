-- Kinds of transport, edited in the generic table editor.
CREATE TABLE EmVidTrans (
    Id VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(60) COLLATE BG,
    Text_TextGB VARCHAR(60) COLLATE BG
);
