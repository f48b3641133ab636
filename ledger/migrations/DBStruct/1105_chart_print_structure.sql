-- The rows of the chart of accounts' print: a caption, a code and a text.
CREATE TABLE IF NOT EXISTS Rep_Ms (
    Text VARCHAR(40) COLLATE BG,
    Zip VARCHAR(20) COLLATE BG,
    Text_Text VARCHAR(120) COLLATE BG
);
