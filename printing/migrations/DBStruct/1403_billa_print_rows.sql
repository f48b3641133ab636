-- The rows of the Billa invoice and goods receipt: numbers are written as texts already formatted
-- with the session's masks; Nomer is renumbered in the order of Billa_id before the preview.
CREATE TABLE SPrnFaktP_Billa (
    Nomer INTEGER,
    ID VARCHAR(40) COLLATE BG,
    Partida VARCHAR(40) COLLATE BG,
    Mrka VARCHAR(20) COLLATE BG,
    Billa_id VARCHAR(40) COLLATE BG,
    SKod VARCHAR(40) COLLATE BG,
    Proizhod VARCHAR(40) COLLATE BG,
    text VARCHAR(255) COLLATE BG,
    PE_DE VARCHAR(30) COLLATE BG,
    DE VARCHAR(30) COLLATE BG,
    PE VARCHAR(30) COLLATE BG,
    EdCena VARCHAR(30) COLLATE BG,
    Suma VARCHAR(30) COLLATE BG,
    Godnost VARCHAR(20) COLLATE BG
);
